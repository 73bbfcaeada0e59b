// Where things stand in and just below the wave area: the rows of the system
// lines, the origin each show starts from, and the distances between the red
// points written below the area.
#pragma once

#include "state/program.h"

namespace lw {

// Both layouts of the system lines for a wave area `height` pixels high, kept
// aside: two systems (S0 above S1) and three (S2 on top).
void computeLayouts(ScreenState& s, int height);
void takeTwoSystemRows(ScreenState& s, MotionState& m);
void takeThreeSystemRows(ScreenState& s, MotionState& m);
// The third system switched on or off: the rows in use are kept as the
// layout being left, and the other layout is taken.
void switchToThreeSystemRows(ScreenState& s, MotionState& m);
void switchToTwoSystemRows(ScreenState& s, MotionState& m);

// Every show's remembered origin: the middle of the wave area, and a quarter
// of its width for the wave on a string.
void resetOrigins(ScreenState& s);

// Mode entry: the places of the distance captions and values, and the
// captions drawn while there are clocks.
void placeDistanceCaptions(Program& p, int screenMode);
// The caption of the distance between S0's red point and that of system 1
// or 2: drawn, or wiped with blanks.
void drawDistanceCaption(Program& p, int system);
void blankDistanceCaption(Program& p, int system);
// End of every frame: the distances themselves, in units, while there are
// clocks.
void drawDistanceValues(Program& p);

}  // namespace lw
