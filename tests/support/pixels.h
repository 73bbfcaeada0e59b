// Reading what was drawn.
#pragma once

#include "gfx/context.h"

namespace lwtest {

// How many pixels of the context have the colour.
inline int countColour(const gfx::Context& c, gfx::Color col) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == col;
    return n;
}

}  // namespace lwtest
