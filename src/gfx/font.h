// The PC bitmap fonts, indexed by code page 437 bytes.
#pragma once

#include <cstdint>

namespace gfx {

// A fixed-width bitmap font of 256 glyphs. Each glyph is `height` rows of one
// byte, bit 7 the leftmost pixel; a font narrower than 8 uses the top bits.
struct Font {
    int width = 8;
    int height = 16;
    const std::uint8_t* bits = nullptr;  // 256 * height bytes

    const std::uint8_t* glyph(std::uint8_t code) const { return bits + static_cast<int>(code) * height; }
    bool pixelOn(std::uint8_t code, int col, int row) const {
        return (glyph(code)[row] >> (7 - col)) & 1;
    }
};

const Font& font8x16();
const Font& font8x14();  // the default font
const Font& font8x8();
const Font& font6x8();
inline const Font& defaultFont() { return font8x14(); }

}  // namespace gfx
