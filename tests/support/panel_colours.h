// The colours of the panel, as the screen must show them.
#pragma once

#include "gfx/color.h"

namespace lwtest {

constexpr gfx::Color kWaveBoxFrame = gfx::allocColor(120, 100, 100);  // wave-box frames, lit miniature background
constexpr gfx::Color kKeyBoxFrame = gfx::allocColor(0, 150, 150);    // every other frame
constexpr gfx::Color kDefaultBackground = gfx::allocColor(0, 0, 140);           // label background
constexpr gfx::Color kGrey = gfx::allocColor(128, 128, 128);     // text, lit label background
constexpr gfx::Color kGreen = gfx::allocColor(0, 255, 0);        // lit text and plots
constexpr gfx::Color kWindowBackground = gfx::allocColor(0, 0, 60);          // window background
constexpr gfx::Color kMiniatureBackground = gfx::allocColor(0, 50, 20);        // miniature background

}  // namespace lwtest
