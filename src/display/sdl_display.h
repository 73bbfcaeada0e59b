// The real window, on SDL2. Only sdl_display.cpp includes SDL.
#pragma once

#include <memory>

#include "display/display.h"

namespace gfx {

struct SdlOptions {
    int scale = 0;            // each program pixel a scale x scale block; 0: the largest that fits the desktop
    bool fullscreen = false;  // start in a desktop full-screen window
};

// Creates the SDL back end (SDL video is initialised on the first setMode).
// Closing the window throws WindowClosed out of the poll; a window that cannot
// be opened, DisplayError. F11 (full screen) and F12 (screenshot) are handled
// here and never reach the program.
std::unique_ptr<Display> makeSdlDisplay(const char* windowTitle, const SdlOptions& options = {});

}  // namespace gfx
