// Shows 6/7 and 7/7: the height of show 5/7 sampled on a dense lattice and
// drawn as a reduced picture seen from above in the middle of the wave area.
#pragma once

namespace gfx {
class Context;
}

namespace lw {

struct Program;

// Show 6/7: every lattice point lifted by its height.
void drawSmallScreenView(const Program& p, gfx::Context& waveArea);
// Show 7/7: every lattice point at its place, in a grey that grows with its
// height, middle grey at rest.
void drawGreyView(const Program& p, gfx::Context& waveArea);

// The grey index of a height: 128 at rest, within 0..255.
int greyIndex(double z);

}  // namespace lw
