/*
 * Draws into a buffer of 32-bit pixels and, once tracking is on, notes for each row which columns
 * and tiles were written. The fills clip their area, write the pixels and then report them through
 * markDamage. For one picture the order is clearDrawn, drawing, blitChanges: clearDrawn wipes the
 * marked tiles and hands their marks over to the cleared set, drawing builds a new drawn set, and
 * blitChanges compares only the union of both with the target. The rectangle touched_ grows with
 * the same marks as damage_, but clearDrawn and clearDamage leave it alone.
 */
#include "gfx/context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gfx/row_diff.h"

namespace gfx {

// A negative size becomes 0, which leaves an empty clip box of 0..-1, so the clipped fills draw
// nothing. The buffer's size is computed from w_ and h_, so both must be declared before px_ in
// the class.
Context::Context(int width, int height)
    : w_(std::max(width, 0)), h_(std::max(height, 0)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_), 0u) {
    resetClipBox();
    ux2_ = std::max(w_ - 1, 1);
    uy2_ = std::max(h_ - 1, 1);
}

namespace {

// The columns of a row, x1..x2; y1 = y2 = 0 while it has any.
bool noColumns(const Rect& r) { return r.x2 < r.x1; }

// Grows the rectangle r to cover d too.
void include(Rect& r, const Rect& d) {
    // An empty rectangle is replaced, not merged: its coordinates mean nothing, and min and max
    // would stretch the result to them.
    if (r.empty()) {
        r = d;
        return;
    }
    r.x1 = std::min(r.x1, d.x1);
    r.y1 = std::min(r.y1, d.y1);
    r.x2 = std::max(r.x2, d.x2);
    r.y2 = std::max(r.y2, d.y2);
}

// Widens the columns of a row by x1..x2.
void widen(Rect& r, int x1, int x2) {
    if (noColumns(r)) {
        r = Rect{x1, 0, x2, 0};
        return;
    }
    r.x1 = std::min(r.x1, x1);
    r.x2 = std::max(r.x2, x2);
}

}  // namespace

namespace {

// Sets tiles t1..t2 of a row's words.
void setTiles(std::uint64_t* words, int t1, int t2) {
    // Bit t of a row is bit t & 63 of word t >> 6. Tiles 3..5 lie in one word, so the two masks
    // are intersected to bits 3..5. Tiles 60..130 set bits 60..63 of word 0, the whole of word 1
    // and bits 0..2 of word 2.
    const int k1 = t1 >> 6, k2 = t2 >> 6;
    const std::uint64_t all = ~std::uint64_t{0};
    const std::uint64_t head = all << (t1 & 63), tail = all >> (63 - (t2 & 63));
    if (k1 == k2) {
        words[k1] |= head & tail;
        return;
    }
    words[k1] |= head;
    for (int k = k1 + 1; k < k2; ++k) words[k] = all;
    words[k2] |= tail;
}

// Takes the lowest run of set bits off `bits`: its first bit and its length.
void takeRun(std::uint64_t& bits, int& first, int& n) {
    // `bits` must not be zero, for which the count of trailing zeros is undefined. With bits 1, 2,
    // 4, 5 and 6 set, the first call gives first = 1 and n = 2 and leaves bits 4..6 for the next.
    first = __builtin_ctzll(bits);
    const std::uint64_t from = bits >> first;
    // ~from is zero only for a full word, whose run is 64 long. The next line likewise avoids a
    // shift by 64, which is undefined, when the run reaches the top bit.
    n = ~from == 0 ? 64 - first : __builtin_ctzll(~from);
    bits = first + n >= 64 ? 0 : bits & (~std::uint64_t{0} << (first + n));
}

// Fills a tile, four pixels at a time.
void fillTile(std::uint32_t* p, Color c) {
    static_assert(Context::kTile % 4 == 0, "a tile is quads");
    using Quad = std::uint32_t __attribute__((vector_size(16)));
    const Quad q{c, c, c, c};
    // memcpy stores the quad without requiring p to be aligned to 16 bytes.
    for (int i = 0; i < Context::kTile; i += 4) std::memcpy(p + i, &q, sizeof q);
}

}  // namespace

// Each call resets all the bookkeeping. Switching on declares every row cleared and the whole area
// touched, so the first blitChanges compares everything, since nothing is known yet of what the
// target holds.
void Context::trackDamage(bool on) {
    track_ = on;
    const std::size_t rows = on ? static_cast<std::size_t>(h_) : 0u;
    // Tiles are rounded up so that a partial one at the right edge has its bit, then words are
    // rounded up: 80 tiles need (80 + 63) / 64 = 2 words.
    words_ = on ? ((w_ + kTile - 1) / kTile + 63) / 64 : 0;
    rows_.assign(rows, Rect{});
    cleared_.assign(rows, Rect{0, 0, w_ - 1, 0});
    drawnTiles_.assign(rows * static_cast<std::size_t>(words_), 0);
    clearedTiles_.assign(rows * static_cast<std::size_t>(words_), ~std::uint64_t{0});
    copiedTiles_.assign(rows * static_cast<std::size_t>(words_), 0);
    damage_ = Rect{};
    touched_ = on ? Rect{0, 0, w_ - 1, h_ - 1} : Rect{};
    clearedOnce_ = false;
}

// The row y must lie inside the context. Without tracking the whole row counts as damaged; with
// it, the columns come back as they were marked, not cut to the width.
Rect Context::rowDamage(int y) const {
    if (!track_) return Rect{0, y, w_ - 1, y};
    const Rect& r = rows_[static_cast<std::size_t>(y)];
    return Rect{r.x1, y, r.x2, y};
}

// Rows outside damage_ hold no marks, so only its rows are reset. They are clamped because
// markDamage takes rectangles that reach past the edges.
void Context::clearDamage() {
    if (!damage_.empty())
        for (int y = std::max(damage_.y1, 0); y <= std::min(damage_.y2, h_ - 1); ++y) {
            rows_[static_cast<std::size_t>(y)] = Rect{};
            std::fill_n(drawnTiles(y), words_, 0);
            std::fill_n(copiedTiles(y), words_, 0);
        }
    damage_ = Rect{};
}

// The rectangles and the row's columns keep the coordinates as given; only the rows visited and
// the tile bits are cut to the context.
void Context::markDamage(int x1, int y1, int x2, int y2) {
    if (!track_) return;
    const Rect r{x1, y1, x2, y2};
    include(damage_, r);
    include(touched_, r);
    // The tiles only of columns inside the context.
    const int t1 = std::max(x1, 0) >> kTileShift, t2 = std::min(x2, w_ - 1) >> kTileShift;
    // A rectangle wholly to the left or right of the context has no tile to set.
    if (t1 > t2) return;
    for (int y = std::max(y1, 0); y <= std::min(y2, h_ - 1); ++y) {
        widen(rows_[static_cast<std::size_t>(y)], x1, x2);
        setTiles(drawnTiles(y), t1, t2);
    }
}

void Context::clear(Color c) {
    std::fill(px_.begin(), px_.end(), c);
    markDamage(0, 0, w_ - 1, h_ - 1);
}

// Relies on the pixels outside the drawn tiles still holding the colour of the last clear.
// Anything that writes pixels without marking them would therefore leave traces on the screen.
void Context::clearDrawn(Color c) {
    if (!track_) {
        clear(c);
        return;
    }
    // On the first clear after tracking starts, or with another colour, the unmarked pixels cannot
    // be assumed to hold c, so every row is filled and marked as drawn.
    const bool all = !clearedOnce_ || c != clearColour_;
    const std::size_t n = static_cast<std::size_t>(words_);
    for (int y = 0; y < h_; ++y) {
        Rect& drawn = rows_[static_cast<std::size_t>(y)];
        Rect& cleared = cleared_[static_cast<std::size_t>(y)];
        std::uint64_t* tiles = drawnTiles(y);
        if (all) {
            drawn = Rect{0, 0, w_ - 1, 0};
            std::fill_n(tiles, n, ~std::uint64_t{0});
        }
        if (all) {
            span(0, w_ - 1, y, c);
        } else if (!noColumns(drawn)) {
            // Run by run of neighbouring tiles.
            std::uint32_t* r = row(y);
            for (int k = 0; k < words_; ++k) {
                std::uint64_t bits = tiles[k];
                while (bits != 0) {
                    int t0, n;
                    takeRun(bits, t0, n);
                    // The last tile may reach past the right edge, so the end of the run is cut to
                    // the width.
                    const int x1 = (k * 64 + t0) * kTile, x2 = std::min(x1 + n * kTile, w_);
                    if (n == 1 && x2 - x1 == kTile)
                        fillTile(r + x1, c);
                    else
                        std::fill(r + x1, r + x2, c);
                }
            }
        }
        // The old marks must be saved before they are wiped: blitChanges still has to erase on the
        // target what was cleared here and may not be drawn again.
        cleared = drawn;
        drawn = Rect{};
        std::copy_n(tiles, n, &clearedTiles_[static_cast<std::size_t>(y) * n]);
        std::fill_n(tiles, n, 0);
    }
    damage_ = Rect{};
    clearedOnce_ = true;
    clearColour_ = c;
}

// Joins what was cleared with what was drawn since: cleared columns 100..140 and drawn columns
// 120..160 give 100..160. A row with neither stays empty after the clamping, as x1 can only grow
// and x2 only shrink.
Rect Context::changedSince(int y) const {
    if (!track_) return Rect{0, y, w_ - 1, y};
    Rect r = cleared_[static_cast<std::size_t>(y)];
    const Rect& d = rows_[static_cast<std::size_t>(y)];
    if (!noColumns(d)) widen(r, d.x1, d.x2);
    return Rect{std::max(r.x1, 0), y, std::min(r.x2, w_ - 1), y};
}

// The corners may come in either order. A box wholly outside the context leaves x1 > x2 or y1 >
// y2, and the clipped fills then draw nothing.
void Context::setClipBox(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    clip_ = Rect{std::max(x1, 0), std::max(y1, 0), std::min(x2, w_ - 1), std::min(y2, h_ - 1)};
}

void Context::resetClipBox() { clip_ = Rect{0, 0, w_ - 1, h_ - 1}; }

void Context::clearClipBox(Color c) { filledBox(clip_.x1, clip_.y1, clip_.x2, clip_.y2, c); }

// Neither clips nor marks: callers pass columns and a row inside the context and mark the area
// themselves. clearDrawn depends on this, as its fill must not count as drawing.
void Context::span(int x1, int x2, int y, Color c) {
    std::uint32_t* r = row(y);
    std::fill(r + x1, r + x2 + 1, c);
}

void Context::hline(int x1, int x2, int y, Color c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y < clip_.y1 || y > clip_.y2) return;
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    if (x1 > x2) return;
    span(x1, x2, y, c);
    markDamage(x1, y, x2, y);
}

void Context::vline(int x, int y1, int y2, Color c) {
    if (y1 > y2) std::swap(y1, y2);
    if (x < clip_.x1 || x > clip_.x2) return;
    y1 = std::max(y1, clip_.y1);
    y2 = std::min(y2, clip_.y2);
    if (y1 > y2) return;
    for (int y = y1; y <= y2; ++y) px_[static_cast<size_t>(y) * w_ + x] = c;
    markDamage(x, y1, x, y2);
}

void Context::line(int x1, int y1, int x2, int y2, Color c) {
    // Bresenham, both ends included; each point goes through the clip test.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // dy is kept negative, so err carries both distances and the two tests below can both pass in
    // one turn, giving a diagonal step. From (0,0) to (4,2) the points are (0,0), (1,1), (2,1),
    // (3,2) and (4,2).
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Context::box(int x1, int y1, int x2, int y2, Color c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    hline(x1, x2, y1, c);
    hline(x1, x2, y2, c);
    vline(x1, y1, y2, c);
    vline(x2, y1, y2, c);
}

void Context::filledBox(int x1, int y1, int x2, int y2, Color c) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    y1 = std::max(y1, clip_.y1);
    y2 = std::min(y2, clip_.y2);
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y) span(x1, x2, y, c);
    markDamage(x1, y1, x2, y2);
}

// Radius 0 gives one pixel and a negative radius nothing. Radius 2 fills rows 3, 5, 5, 5 and 3
// pixels wide. Some rows are filled more than once, which is harmless as the colour simply
// replaces what is there.
void Context::filledCircle(int xc, int yc, int r, Color c) {
    if (r < 0) return;
    // Midpoint circle, each octant pair filled by horizontal spans.
    int x = 0, y = r, d = 1 - r;
    while (x <= y) {
        hline(xc - y, xc + y, yc + x, c);
        hline(xc - y, xc + y, yc - x, c);
        hline(xc - x, xc + x, yc + y, c);
        hline(xc - x, xc + x, yc - y, c);
        if (d < 0) {
            d += 2 * x + 3;
        } else {
            d += 2 * (x - y) + 5;
            --y;
        }
        ++x;
    }
}

void Context::setUserWindow(int x1, int y1, int x2, int y2) {
    ux1_ = x1;
    uy1_ = y1;
    ux2_ = x2;
    uy2_ = y2;
}

int Context::userToX(int ux) const {
    long long span = static_cast<long long>(ux2_) - ux1_;
    if (span == 0) return 0;
    return static_cast<int>((static_cast<long long>(ux) - ux1_) * (w_ - 1) / span);
}

int Context::userToY(int uy) const {
    long long span = static_cast<long long>(uy2_) - uy1_;
    if (span == 0) return 0;
    return static_cast<int>((static_cast<long long>(uy) - uy1_) * (h_ - 1) / span);
}

void Context::usrPlot(int ux, int uy, Color c) { plot(userToX(ux), userToY(uy), c); }

// Outside the context the result is 0, the same as a black pixel. The clip box plays no part in
// reading.
Color Context::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[static_cast<size_t>(y) * w_ + x];
}

void bitBlt(Context& dst, int dx, int dy, const Context& src, int sx1, int sy1, int sx2, int sy2,
            BlitOp op) {
    // Whatever is cut from the left or top of the source shifts the destination by as much, so the
    // remaining pixels keep their places: sx1 = -3 with dx = 10 becomes sx1 = 0 with dx = 13.
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    // Clip to the source.
    if (sx1 < 0) { dx -= sx1; sx1 = 0; }
    if (sy1 < 0) { dy -= sy1; sy1 = 0; }
    sx2 = std::min(sx2, src.width() - 1);
    sy2 = std::min(sy2, src.height() - 1);
    // Clip to the destination's clip box.
    const Rect& cb = dst.clipBox();
    if (dx < cb.x1) { sx1 += cb.x1 - dx; dx = cb.x1; }
    if (dy < cb.y1) { sy1 += cb.y1 - dy; dy = cb.y1; }
    sx2 = std::min(sx2, sx1 + (cb.x2 - dx));
    sy2 = std::min(sy2, sy1 + (cb.y2 - dy));
    if (sx1 > sx2 || sy1 > sy2) return;
    const int n = sx2 - sx1 + 1;
    const int rows = sy2 - sy1 + 1;
    // Within one context the areas may overlap: walk rows bottom-up when moving
    // down, and let memmove handle overlap inside a row.
    const bool up = (&dst == &src) && dy > sy1;
    const std::size_t bytes = static_cast<size_t>(n) * sizeof(std::uint32_t);
    if (op == BlitOp::Write && dst.tracksDamage() && &dst != &src) {
        // Into a screen that is sent to a window: rows that already hold what
        // is copied are left alone and not marked, so that an animation
        // whose picture changes in a few rows costs the window only those.
        int first = -1, last = -1;
        for (int r = 0; r < rows; ++r) {
            const std::uint32_t* s = src.row(sy1 + r) + sx1;
            std::uint32_t* d = dst.row(dy + r) + dx;
            if (std::memcmp(d, s, bytes) == 0) continue;
            std::memcpy(d, s, bytes);
            if (first < 0) first = r;
            last = r;
        }
        // One rectangle covers the first to the last changed row, so equal rows between them are
        // marked too.
        if (first >= 0) dst.markDamage(dx, dy + first, dx + n - 1, dy + last);
        return;
    }
    for (int k = 0; k < rows; ++k) {
        const int r = up ? rows - 1 - k : k;
        const std::uint32_t* s = src.row(sy1 + r) + sx1;
        std::uint32_t* d = dst.row(dy + r) + dx;
        if (op == BlitOp::Write) {
            std::memmove(d, s, bytes);
        } else if (d > s) {
            // Inside one context a move to the right must run from the end, or it would read
            // source pixels that the exclusive or has already altered.
            for (int i = n - 1; i >= 0; --i) d[i] ^= s[i];
        } else {
            for (int i = 0; i < n; ++i) d[i] ^= s[i];
        }
    }
    dst.markDamage(dx, dy, dx + n - 1, dy + (sy2 - sy1));
}

// Correct only if dst still holds the previous picture of src wherever src has no marks; after
// anything else has drawn there, a full bitBlt is needed. Both pictures are aligned at their top
// left corners and the clip box of dst is not consulted.
void blitChanges(Context& dst, const Context& src) {
    static_assert(Context::kTile == kTilePixels, "a tile is compared at once");
    constexpr int kTile = Context::kTile;
    // A run of this many tiles or more is compared as one span, from its
    // first to its last difference: a dense picture (the plane shows) marks
    // whole rows, where tile by tile would only add work.
    constexpr int kLongRun = 4;
    const int rows = std::min(dst.height(), src.height());
    const int cols = std::min(dst.width(), src.width());
    const int fullTiles = cols / kTile;  // tiles wholly inside both
    for (int y = 0; y < rows; ++y) {
        const Rect changed = src.changedSince(y);
        if (changed.x1 > changed.x2) continue;
        const std::uint32_t* s = src.row(y);
        std::uint32_t* d = dst.row(y);
        if (!src.track_) {
            // No tiles: the whole row, from its first to its last difference.
            const int a = firstDifference(s, d, 0, cols - 1);
            if (a >= cols) continue;
            const int b = lastDifference(s, d, a, cols - 1);
            std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a + 1) * sizeof *s);
            dst.markDamage(a, y, b, y);
            continue;
        }
        std::uint64_t* marks = dst.track_ ? dst.drawnTiles(y) : nullptr;
        std::uint64_t* copiedMarks = dst.track_ ? dst.copiedTiles(y) : nullptr;
        const std::uint64_t* drawn = src.drawnTiles(y);
        const std::uint64_t* cleared = src.clearedTiles(y);
        int first = cols, last = -1;  // the row's first and last differing pixels
        for (int k = 0; k < src.words_; ++k) {
            std::uint64_t copied = 0;  // the tiles of this word that were copied
            // Both sets are needed: the drawn tiles bring the new picture and the cleared ones
            // erase the old.
            std::uint64_t bits = drawn[k] | cleared[k];
            while (bits != 0) {
                int t0, n;
                takeRun(bits, t0, n);
                const int x0 = (k * 64 + t0) * kTile;
                // After a full clear all bits of a word are set, including those of tiles beyond
                // the right edge.
                if (x0 >= cols) break;
                if (n >= kLongRun) {
                    const int x2 = std::min(x0 + n * kTile, cols) - 1;
                    const int a = firstDifference(s, d, x0, x2);
                    if (a > x2) continue;
                    const int b = lastDifference(s, d, a, x2);
                    std::memcpy(d + a, s + a, static_cast<std::size_t>(b - a + 1) * sizeof *s);
                    // The tiles from a to b: copying a pixel that is the same
                    // changes nothing.
                    const int ta = a / kTile - k * 64, tb = b / kTile - k * 64;
                    // a and b lie in a run of this word, so ta and tb are within 0..63. For ta = 2
                    // and tb = 5 the masks keep bits 0..5 and bits 2 and up, leaving 2..5.
                    copied |= (~std::uint64_t{0} >> (63 - tb)) & (~std::uint64_t{0} << ta);
                    // `first` still equal to cols means that no difference was found yet. Runs go
                    // from left to right, so `last` can simply be overwritten.
                    if (first == cols) first = a;
                    last = b;
                    continue;
                }
                for (int t = k * 64 + t0; t < k * 64 + t0 + n; ++t) {
                    const int x = t * kTile;
                    unsigned m;
                    if (t < fullTiles) {
                        m = differingTile(s + x, d + x);
                        if (m == 0) continue;
                        std::memcpy(d + x, s + x, kTile * sizeof *s);
                    } else {
                        // The tile at the right edge is compared and copied only up to cols, as
                        // reading a whole one would run into the next row or past the buffer.
                        const int w = cols - x;
                        if (w <= 0) break;
                        m = differingPixels(s + x, d + x, w);
                        if (m == 0) continue;
                        std::memcpy(d + x, s + x, static_cast<std::size_t>(w) * sizeof *s);
                    }
                    copied |= std::uint64_t{1} << (t & 63);
                    // Bit i of m stands for pixel i of the tile, and m is not zero here, as both
                    // counts require. With x = 80 and bits 1 and 2 set, the differences run from
                    // 81 to 82.
                    if (first == cols) first = x + __builtin_ctz(m);
                    last = x + 31 - __builtin_clz(m);
                }
            }
            if (marks && copied) {
                marks[k] |= copied;
                copiedMarks[k] |= copied;
            }
        }
        if (last < 0 || !dst.track_) continue;
        const Rect r{first, y, last, y};
        // The rectangles are updated directly because markDamage would set every tile between
        // first and last, also those that were equal and not copied.
        include(dst.damage_, r);
        include(dst.touched_, r);
        widen(dst.rows_[static_cast<std::size_t>(y)], first, last);
    }
}

}  // namespace gfx
