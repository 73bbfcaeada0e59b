// Drawing one period of a wave with the mouse on the drawing grid.
#pragma once

#include <vector>

namespace lw {

struct Program;
struct WaveState;

// Captures a profile of slot currentSlot: mode 0 the transverse one, mode 1 the one
// along the string over it, as long as the transverse one. While the left
// button is held, one sample is taken every 60000 uclock units at the
// pointer's row and the pointer is moved one column on; a click right of the
// last sample joins it to the click by a straight line (and the next sample
// waits 400000 units). A key or a right click ends a transverse drawing
// early; the drawing along the string always runs to its end.
//
// Returns whether a wave came of it, and then leaves the dialog in its work
// phase. A transverse drawing ended before its first sample changes nothing:
// the slot keeps what it had.
bool captureFreehand(Program& p, int mode);

// The captured screen rows s[0..count - 1] of a drawing made on a grid with
// its axis at row cy, stored as slot currentSlot's samples, in units of `unit`
// pixels: entry i comes from column count - i (column count being column 0
// one period on), so that the profile, drawn as f(ct - x), appears where it
// was drawn; entries 0 and count both close the period.
void storeCapture(std::vector<double>& samples, const std::vector<double>& s, int count, int cy, double unit);

}  // namespace lw
