// The colours of the panel, as the screen must show them.
#pragma once

#include "gfx/color.h"

namespace lwtest {

constexpr gfx::Color kCoulbox = gfx::allocColor(120, 100, 100);  // wave-box frames, lit miniature background
constexpr gfx::Color kCoulkey = gfx::allocColor(0, 150, 150);    // every other frame
constexpr gfx::Color kBk = gfx::allocColor(0, 0, 140);           // label background
constexpr gfx::Color kGrey = gfx::allocColor(128, 128, 128);     // text, lit label background
constexpr gfx::Color kGreen = gfx::allocColor(0, 255, 0);        // lit text and plots
constexpr gfx::Color kFond = gfx::allocColor(0, 0, 60);          // window background
constexpr gfx::Color kBkbox = gfx::allocColor(0, 50, 20);        // miniature background

}  // namespace lwtest
