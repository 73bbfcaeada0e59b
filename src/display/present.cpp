#include "display/present.h"

#include <algorithm>
#include <cstring>

#include "gfx/row_diff.h"

namespace gfx {

namespace {

// The program's pointer, drawn by us and not by the desktop so that it follows
// the program's limits and colours: 'o' outline, 'f' fill, ' ' see-through.
// The tip is the top-left pixel.
constexpr std::array<const char*, kCursorH> kCursor = {
    "o          ",
    "oo         ",
    "ofo        ",
    "offo       ",
    "offfo      ",
    "offffo     ",
    "offfffo    ",
    "offffffo   ",
    "offfffffo  ",
    "offffffffo ",
    "offfffooooo",
    "offoffo    ",
    "ofo offo   ",
    "oo  offo   ",
    "o    offo  ",
    "     ooo   ",
};

Rect intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

Rect unite(const Rect& a, const Rect& b) {
    return Rect{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

// Adds a band below the others; with one too many, the two bands with the
// fewest rows between them become one.
void addBand(Rect* bands, int& n, const Rect& b) {
    bands[n++] = b;
    if (n <= kMaxChangedRects) return;
    int best = 0;
    for (int i = 1; i + 1 < n; ++i)
        if (bands[i + 1].y1 - bands[i].y2 < bands[best + 1].y1 - bands[best].y2) best = i;
    bands[best] = unite(bands[best], bands[best + 1]);
    for (int i = best + 1; i + 1 < n; ++i) bands[i] = bands[i + 1];
    --n;
}

}  // namespace

int copyChanged(const Context& screen, const Rect& area, const PixelRows& win, Rect* out) {
    if (area.empty()) return 0;
    std::array<Rect, kMaxChangedRects + 1> bands;
    int n = 0;
    Rect band;  // the band being gathered, empty until a row differs
    for (int y = area.y1; y <= area.y2; ++y) {
        // Only the columns drawn on this row can differ, tile by tile.
        const Rect drawn = screen.rowDamage(y);
        if (std::max(area.x1, drawn.x1) > std::min(area.x2, drawn.x2)) continue;
        const std::uint32_t* s = screen.row(y);
        std::uint32_t* d = win.row(y);
        Rect line{area.x2 + 1, y, area.x1 - 1, y};  // the row's copied columns
        screen.forEachDamagedTile(y, [&](int x1, int x2, bool copied) {
            x1 = std::max(x1, std::max(area.x1, drawn.x1));
            x2 = std::min(x2, std::min(area.x2, drawn.x2));
            if (x1 > x2) return;
            int a = x1, b = x2;
            if (!copied) {
                // Drawn, but perhaps the same as before.
                const int n = x2 - x1 + 1;
                const unsigned m =
                    n == Context::kTile ? differingTile(s + x1, d + x1) : differingPixels(s + x1, d + x1, n);
                if (m == 0) return;
                a = x1 + __builtin_ctz(m);
                b = x1 + 31 - __builtin_clz(m);
            }
            std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a + 1) * sizeof *s);
            line.x1 = std::min(line.x1, a);
            line.x2 = b;
        });
        if (line.x1 > line.x2) continue;
        if (!band.empty() && y - band.y2 <= kRowGap) {
            band = unite(band, line);
        } else {
            if (!band.empty()) addBand(bands.data(), n, band);
            band = line;
        }
    }
    if (!band.empty()) addBand(bands.data(), n, band);
    std::copy(bands.begin(), bands.begin() + n, out);
    return n;
}

void copyArea(const Context& screen, const Rect& area, const PixelRows& win) {
    if (area.empty()) return;
    const std::size_t bytes = static_cast<std::size_t>(area.x2 - area.x1 + 1) * sizeof(std::uint32_t);
    for (int y = area.y1; y <= area.y2; ++y) std::memcpy(win.row(y) + area.x1, screen.row(y) + area.x1, bytes);
}

void Presenter::drawCursor(const CursorLook& c, const PixelRows& win) {
    rect_ = intersect(Rect{c.x, c.y, c.x + kCursorW - 1, c.y + kCursorH - 1},
                      Rect{0, 0, win.width - 1, win.height - 1});
    for (int y = rect_.y1; y <= rect_.y2; ++y) {
        std::uint32_t* line = win.row(y);
        const char* sprite = kCursor[static_cast<std::size_t>(y - c.y)];
        for (int x = rect_.x1; x <= rect_.x2; ++x) {
            under_[static_cast<std::size_t>((y - c.y) * kCursorW + (x - c.x))] = line[x];
            const char k = sprite[x - c.x];
            if (k != ' ') line[x] = (k == 'f' ? c.fg : c.outline) & 0xFFFFFFu;
        }
    }
    drawn_ = true;
}

void Presenter::removeCursor(const PixelRows& win) {
    if (!drawn_) return;
    for (int y = rect_.y1; y <= rect_.y2; ++y) {
        std::uint32_t* line = win.row(y);
        for (int x = rect_.x1; x <= rect_.x2; ++x)
            line[x] = under_[static_cast<std::size_t>((y - look_.y) * kCursorW + (x - look_.x))];
    }
    drawn_ = false;
}

SentRects Presenter::present(const Context& screen, const Rect& damage, const CursorLook& cursor,
                             const PixelRows& win) {
    SentRects sent;
    if (!screen.valid() || win.width <= 0 || win.height <= 0) return sent;
    const Rect visible{0, 0, std::min(screen.width(), win.width) - 1, std::min(screen.height(), win.height) - 1};
    const Rect whole{0, 0, win.width - 1, win.height - 1};

    if (all_) {
        if (win.width > screen.width() || win.height > screen.height())
            for (int y = 0; y < win.height; ++y) std::fill_n(win.row(y), win.width, 0u);
        copyArea(screen, visible, win);
        drawn_ = false;
        if (cursor.shown) drawCursor(cursor, win);
        look_ = cursor;
        all_ = false;
        sent.r[sent.n++] = whole;
        return sent;
    }

    const Rect area = intersect(damage, visible);
    const bool moved = cursor.shown != drawn_ || (cursor.shown && !(cursor == look_));
    if (area.empty() && !moved) return sent;

    // The cursor comes off while the screen is compared, so that the window
    // holds nothing but the screen there; it goes back on unchanged unless it
    // moved, and is sent only then (a change under it is among the changes).
    const bool lift = moved || (drawn_ && !intersect(area, rect_).empty());
    const bool wasDrawn = drawn_;
    const Rect was = rect_;
    if (lift) removeCursor(win);
    sent.n = copyChanged(screen, area, win, sent.r.data());
    if (lift && cursor.shown) drawCursor(cursor, win);
    look_ = cursor;
    if (moved) {
        if (wasDrawn && !was.empty()) sent.r[sent.n++] = was;
        if (drawn_ && !rect_.empty()) sent.r[sent.n++] = rect_;
    }
    return sent;
}

}  // namespace gfx
