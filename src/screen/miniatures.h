// The miniature plots of the wave boxes.
#pragma once

#include "gfx/color.h"

namespace lw {

struct Program;

// Slots first..last into wave boxes firstbox, firstbox + 1, ..., at the common
// scale of those slots.
void drawMiniatures(Program& p, int first, int last, int firstbox, int screenMode);

// The miniature of slot n in wave box b at the current common scale: marks
// and plot in fg on bg. Marks are left out in screen mode screenMode 0.
void drawMiniature(Program& p, int n, int b, gfx::Color fg, gfx::Color bg, int screenMode);

}  // namespace lw
