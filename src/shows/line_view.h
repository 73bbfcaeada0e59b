// The line shows 1/7 (a wave on a string) and 2/7 (a central wave seen along
// a line through its centre).
#pragma once

namespace gfx {
class Context;
}

namespace lw {

struct Program;

// Every shown system as one line of the wave area: S2, then S1, then S0.
void drawLineShow(const Program& p, gfx::Context& waveArea);

}  // namespace lw
