// The function plot panel right of the component keys (screen modes 3 and 4).
#pragma once

namespace lw {

struct Program;

// Redraws the function plot panel of screen mode screenMode (nothing in modes 0 to 2)
// and the plane wave's angle field below it. Every change that the panel
// reflects calls it: a show switch, a screen-mode entry, the amplitude keys,
// the plane-wave keys n, J, j, a change of wave, and the start and stop of the
// automatic show; never a frame.
void drawFunctionPlot(Program& p, int screenMode);

}  // namespace lw
