// Where the waves stand in the wave area: the rows of the system lines.
#pragma once

namespace lw {

struct ScreenState;
struct MotionState;

// Keys m (dir +1) and M (dir -1): the line of S1 and the line above it (S0's,
// or S2's while the third system is on) one row apart or together. A step
// that would take the upper line (m) or S1's line (M) to row 0 is not made.
// The rows are kept as those of the layout in use. Returns whether the
// lines moved.
bool moveLines(ScreenState& s, MotionState& m, int dir);

}  // namespace lw
