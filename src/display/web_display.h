// The browser back end: the program's screen in a canvas of the page, built
// with emscripten. The page (web/index.html) scales the canvas, gives it the
// keyboard and the mouse, and offers what browsers keep for themselves (full
// screen, a screenshot) as buttons.
#pragma once

#include <memory>

#include "display/display.h"

namespace gfx {

std::unique_ptr<Display> makeWebDisplay();

// Tells the page that the program has ended (the exit question answered, or
// a command line that only prints).
void showProgramEnded();

}  // namespace gfx
