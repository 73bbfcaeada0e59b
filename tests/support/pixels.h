// Reading what was drawn: counting colours, copying areas to compare before
// and after, and comparing areas with what they must hold. Rectangles are
// given by their corners x1..x2, y1..y2, both included.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/context.h"
#include "gfx/text.h"
#include "support/names.h"

namespace lwtest {

// How many pixels of the context have the colour.
inline int countColour(const gfx::Context& c, gfx::Color col) {
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) == col;
    return n;
}

// How many pixels of the rectangle have the colour.
inline int countColourIn(const gfx::Context& c, int x1, int y1, int x2, int y2, gfx::Color col) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += c.pixel(x, y) == col;
    return n;
}

// How many pixels of the rectangle have another colour than col.
inline int countOtherIn(const gfx::Context& c, int x1, int y1, int x2, int y2, gfx::Color col) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += c.pixel(x, y) != col;
    return n;
}

// Pixels of the rectangle that are not col, leaving out the cells cx..cx+cw-1,
// cy..cy+ch-1 inside it: what a writer drew outside the cells it owns.
inline int countOtherOutside(const gfx::Context& c, int x1, int y1, int x2, int y2, gfx::Color col, int cx, int cy,
                             int cw, int ch) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const bool inCells = x >= cx && x < cx + cw && y >= cy && y < cy + ch;
            n += !inCells && c.pixel(x, y) != col;
        }
    return n;
}

// The rows of column x that have the colour, top to bottom, within y0..y1.
inline std::vector<int> rowsOfColour(const gfx::Context& c, int x, gfx::Color col, int y0 = 0, int y1 = 100000) {
    std::vector<int> r;
    for (int y = std::max(y0, 0); y <= std::min(y1, c.height() - 1); ++y)
        if (c.pixel(x, y) == col) r.push_back(y);
    return r;
}

// A copy of the rectangle, to compare with later.
inline gfx::Context copyArea(const gfx::Context& c, int x1, int y1, int x2, int y2) {
    gfx::Context a(x2 - x1 + 1, y2 - y1 + 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) a.plot(x - x1, y - y1, c.pixel(x, y));
    return a;
}

// How many pixels of c, from (x, y) on, differ from `want` laid there; the
// first one is described in *where when asked.
inline int differencesAt(const gfx::Context& c, int x, int y, const gfx::Context& want,
                         std::string* where = nullptr) {
    int n = 0;
    for (int j = 0; j < want.height(); ++j)
        for (int i = 0; i < want.width(); ++i) {
            const gfx::Color got = c.pixel(x + i, y + j), w = want.pixel(i, j);
            if (got == w) continue;
            if (n++ == 0 && where) {
                std::ostringstream s;
                s << "(" << x + i << "," << y + j << ") got " << colourName(got) << " want " << colourName(w);
                *where = s.str();
            }
        }
    return n;
}

// How many pixels differ between two contexts of one size (every pixel counts
// as different when the sizes differ).
inline int differences(const gfx::Context& a, const gfx::Context& b) {
    if (a.width() != b.width() || a.height() != b.height()) return std::max(a.width() * a.height(), 1);
    return differencesAt(a, 0, 0, b);
}

// A copy of a rectangle of w x h pixels from (x, y) on, that remembers
// where it was taken.
struct Area {
    int x, y, w, h;
    gfx::Context px;
    gfx::Color at(int i, int j) const { return px.pixel(i, j); }
};

inline Area grab(const gfx::Context& c, int x, int y, int w, int h) {
    return Area{x, y, w, h, copyArea(c, x, y, x + w - 1, y + h - 1)};
}

// The first pixel of c that differs from what the area held, or "" when none
// does.
inline std::string firstDifference(const gfx::Context& c, const Area& a) {
    std::string where;
    differencesAt(c, a.x, a.y, a.px, &where);
    return where;
}

// How many pixels of c differ from the text of n cells drawn with option o
// with its top-left corner at (x, y).
inline int drawnTextMisses(const gfx::Context& c, int x, int y, const char* text, int n, const gfx::TextOption& o) {
    gfx::Context want(n * o.font->width, o.font->height);
    gfx::drawString(want, text, n, 0, 0, o);
    return differencesAt(c, x, y, want);
}

// Counts the pixels of the outline x..x+w, y..y+h that are not `col`; the
// first one is described in `where`.
inline int outlineMisses(const gfx::Context& c, int x, int y, int w, int h, gfx::Color col, std::string& where) {
    int n = 0;
    auto check = [&](int px, int py) {
        if (c.pixel(px, py) == col) return;
        if (n++ == 0) where = "(" + std::to_string(px) + "," + std::to_string(py) + ")";
    };
    for (int i = x; i <= x + w; ++i) {
        check(i, y);
        check(i, y + h);
    }
    for (int j = y + 1; j < y + h; ++j) {
        check(x, j);
        check(x + w, j);
    }
    return n;
}

}  // namespace lwtest
