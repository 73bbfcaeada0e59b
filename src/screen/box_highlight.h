// Lit boxes: drawn in inverted colours while held or while their setting is on.
//
// Which boxes are lit follows from the state alone (litBoxes); handlers change
// the state and then call showLitBoxes, which redraws the boxes whose picture
// differs. The panel's record `boxLit` says what is drawn now; whatever
// draws boxes afresh unlit (a mode entry, the wave boxes, a stored panel
// shown again) sets their record back to unlit.
#pragma once

#include <array>

namespace lw {

struct Program;

// For each of the 95 boxes: whether the panel shows it lit.
using LitBoxes = std::array<bool, 95>;

// The lit boxes that the state calls for: the current wave's box, pause or
// move, the screen mode, the component choice, the third system and S2, the
// boxes of the settings the panel shows outside screen mode 0 (clock labels,
// following, S0, S1, plane wave), the construction dialog's boxes while it
// runs, and the box the mouse holds, which shows the other way round.
LitBoxes litBoxes(const Program& p);

// Brings the panel in line with litBoxes: each box drawn otherwise is drawn
// again, lit or unlit.
void showLitBoxes(Program& p);

// A mode entry's part of that: every box but the current wave's and the
// component's, which whoever entered the mode lights afterwards.
void showSettingBoxes(Program& p);

// Toggles the lit state of box b and redraws it; a wave box shows the slot of
// the group shown in that place.
void toggleBoxLit(Program& p, int b);
// The label of key box b at (ax, ay) in the colours of its state.
void drawKeyLabel(Program& p, int b, int ax, int ay);
// The miniature of slot wave in wave box b in the colours of its state.
void drawLitMiniature(Program& p, int wave, int b);

// The record of boxes first..last set to unlit, after they were drawn afresh.
void forgetLitBoxes(Program& p, int first, int last);

}  // namespace lw
