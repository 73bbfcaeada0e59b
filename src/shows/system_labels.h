// The labels of the systems in the wave area, drawn every frame by the clock
// block before the show draws its waves.
#pragma once

namespace gfx {
class Context;
}

namespace lw {

struct Program;

// "So", "S1" or "S2" (system 0, 1, 2) at the left end of the system's line,
// in the wave area, whether the system is shown or not.
void drawSystemLabel(const Program& p, gfx::Context& waveArea, int system);

}  // namespace lw
