// Reading labels and texts back from what was drawn, glyph bit by glyph bit.
#pragma once

#include <cstring>
#include <sstream>
#include <string>

#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"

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

// Compares the cells of a text drawn with its top-left corner at (x, y), fg
// on bg, with the glyph bits of font f; the first miss is described in `where`.
inline int textMisses(const gfx::Context& c, int x, int y, const char* text, int cells, const gfx::Font& f,
                      gfx::Color fg, gfx::Color bg, std::string& where) {
    int n = 0;
    for (int j = 0; j < f.height; ++j)
        for (int i = 0; i < cells * f.width; ++i) {
            const gfx::Color want = textPixel(text, cells, f, 0, 0, i, j, fg, bg, bg);
            if (c.pixel(x + i, y + j) == want) continue;
            if (n++ == 0) where = "(" + std::to_string(x + i) + "," + std::to_string(y + j) + ")";
        }
    return n;
}

// Reads back characters drawn with a text option: each cell of the screen is
// matched against the 256 glyphs drawn side by side by gfx::drawString with
// the same option. Blank cells read as ' ' (also the cell of a zero byte), a
// cell that matches no glyph as '?'.
class TextReader {
public:
    explicit TextReader(const gfx::TextOption& o) : o_(o), sheet_(256 * o.font->width, o.font->height) {
        char all[256];
        for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
        gfx::drawString(sheet_, all, 256, 0, 0, o);
    }

    std::string read(const gfx::Context& scr, int x, int y, int n) const {
        std::string s;
        for (int k = 0; k < n; ++k) s += cell(scr, x + k * o_.font->width, y);
        return s;
    }

private:
    char cell(const gfx::Context& scr, int x, int y) const {
        // Printable ASCII first, so that look-alike glyphs read as the plain ones.
        for (int code = 0x20; code < 0x7F; ++code)
            if (matches(scr, x, y, code)) return static_cast<char>(code);
        for (int code = 0x80; code < 0x100; ++code)
            if (matches(scr, x, y, code)) return static_cast<char>(code);
        return '?';
    }
    bool matches(const gfx::Context& scr, int x, int y, int code) const {
        const int w = o_.font->width;
        for (int r = 0; r < o_.font->height; ++r)
            for (int c = 0; c < w; ++c)
                if (scr.pixel(x + c, y + r) != sheet_.pixel(code * w + c, r)) return false;
        return true;
    }

    gfx::TextOption o_;
    gfx::Context sheet_;
};

}  // namespace lwtest
