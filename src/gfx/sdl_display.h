// The real window, on SDL2. Only sdl_display.cpp includes SDL.
#pragma once

#include <memory>

#include "gfx/display.h"

namespace gfx {

// Creates the SDL back end (SDL video is initialised on the first setMode).
// Closing the window ends the program with status 0.
std::unique_ptr<Display> makeSdlDisplay(const char* windowTitle);

}  // namespace gfx
