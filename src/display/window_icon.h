// The program's icon for its window's title bar and the desktop's task
// switcher: the installed icon's pixels, compiled in at build time (the build
// renders data/lorentzwaves.svg and tools/window_icon.cpp turns one size into
// a table). Only the desktop build has it.
#pragma once

#include <cstdint>

namespace gfx {

struct WindowIcon {
    int width;
    int height;
    const std::uint32_t* pixels;  // width x height ARGB words (alpha in the top byte), row by row
};

extern const WindowIcon kWindowIcon;

}  // namespace gfx
