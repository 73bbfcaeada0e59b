// Reading labels and texts back from what was drawn, glyph bit by glyph bit.
#pragma once

#include <cstring>
#include <sstream>
#include <string>

#include "gfx/context.h"
#include "gfx/font.h"

namespace lwtest {

// What a text of `cells` character cells of font f, drawn with its top-left
// corner at (ox, oy), puts at (i, j): fg on a set glyph bit, bg elsewhere in
// its cells (byte 0 and the end of a short string are blank cells), `outside`
// beyond them.
inline gfx::Color textPixel(const char* text, int cells, const gfx::Font& f, int ox, int oy, int i, int j,
                            gfx::Color fg, gfx::Color bg, gfx::Color outside) {
    const int c = i - ox, r = j - oy;
    if (c < 0 || r < 0 || c >= cells * f.width || r >= f.height) return outside;
    // Cells past the string's end are blank, as byte 0 draws.
    const std::size_t cell = static_cast<std::size_t>(c / f.width);
    if (cell >= std::strlen(text)) return bg;
    const auto code = static_cast<unsigned char>(text[cell]);
    return f.pixelOn(code, c % f.width, r) ? fg : bg;
}

// Compares the interior of the box outline at (ax, ay), w x h, with a label of
// `cells` cells drawn at (ox, oy) of the label context on bg: the label
// context's (0, 0) lies at (ax + 1, ay + 1).
inline int labelMisses(const gfx::Context& c, int ax, int ay, int w, int h, const char* text, int cells,
                       const gfx::Font& f, int ox, int oy, gfx::Color fg, gfx::Color bg, std::string& where) {
    int n = 0;
    for (int j = 0; j <= h - 2; ++j)
        for (int i = 0; i <= w - 2; ++i) {
            const gfx::Color want = textPixel(text, cells, f, ox, oy, i, j, fg, bg, bg);
            const gfx::Color got = c.pixel(ax + 1 + i, ay + 1 + j);
            if (got == want) continue;
            if (n++ == 0) {
                std::ostringstream s;
                s << "(" << ax + 1 + i << "," << ay + 1 + j << ") got " << std::hex << got << " want " << want;
                where = s.str();
            }
        }
    return n;
}

}  // namespace lwtest
