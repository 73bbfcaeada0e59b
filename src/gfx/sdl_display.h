// The real window, on SDL2. Only sdl_display.cpp includes SDL.
#pragma once

#include <memory>

#include "gfx/display.h"

namespace gfx {

// Creates the SDL back end (SDL video is initialised on the first setMode).
// Closing the window throws WindowClosed out of the poll; a window that cannot
// be opened, DisplayError.
std::unique_ptr<Display> makeSdlDisplay(const char* windowTitle);

}  // namespace gfx
