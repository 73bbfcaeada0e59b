// Colours of the drawing layer: packed 24-bit RGB, as on a true-colour display.
#pragma once

#include <cstdint>

namespace gfx {

// 0x00RRGGBB. Allocating a colour simply packs it; nothing is ever used up.
using Color = std::uint32_t;

constexpr Color allocColor(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
           static_cast<Color>(b & 0xFF);
}

constexpr int red(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int green(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(Color c) { return static_cast<int>(c & 0xFF); }

// What the colour information reports: a palette of `ncolors` with `nfree`
// still free. A true-colour display has every cell free, so a program that
// sizes a grey ramp from (ncolors - nfree) gets the full ramp.
struct ColorInfo {
    int ncolors = 256;
    int nfree = 256;
};

constexpr ColorInfo colorInfo() { return ColorInfo{}; }

}  // namespace gfx
