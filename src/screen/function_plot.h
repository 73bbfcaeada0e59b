// The function plot panel right of the component keys (screen modes 3 and 4).
#pragma once

namespace lw {

struct Program;

// Redraws the function plot panel of screen mode md. Every change that the
// panel reflects calls it: a show switch, a screen-mode entry, the amplitude
// keys and the plane-wave keys n, J, j.
void drawxyfct(Program& p, int md);

}  // namespace lw
