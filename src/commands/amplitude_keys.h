// Keys x, X, y, Y: the amplitude factors of the current show and slot, or,
// on the central compression wave, its frequency and amplitude.
#pragma once

namespace lw {

struct Program;

// axis 0 for x and X, 1 for y and Y; dir -1 for the small letter, +1 for the
// capital.
void amplitudeKey(Program& p, int axis, int dir);

}  // namespace lw
