// Show 4/7: a compression wave in the plane, the dots of the grid pushed
// along the direction of propagation.
#pragma once

namespace gfx {
class Context;
}

namespace lw {

struct Program;

// The grid moved by each shown system's central compression wave (or its
// plane compression wave), then the red marks.
void drawCompressionView(const Program& p, gfx::Context& waveArea);

}  // namespace lw
