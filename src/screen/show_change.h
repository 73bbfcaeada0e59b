// Changing the show, and what a change redraws outside the wave area.
#pragma once

namespace lw {

struct Program;

// The show `step` (+1, -1, or 0 to stay and derive everything again) away
// from the current one, in screen mode screenMode: the number-of-periods and
// time-step fields (screenMode not 0), the function plot panel, the show caption
// (screenMode above 2) and the box of the plane wave are redrawn.
void changeShow(Program& p, int screenMode, int step);

// The panel brought in line after the plane wave went on or off.
void showPlaneWaveBox(Program& p);

}  // namespace lw
