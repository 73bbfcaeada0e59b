// A drawing context: a rectangle of 32-bit pixels with its own clip box and
// user window. The screen is a context too (the back end shows it).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/color.h"

namespace gfx {

// An inclusive pixel rectangle.
struct Rect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1 || y2 < y1; }
};

enum class BlitOp { Write, Xor };

class Context {
public:
    Context() = default;
    Context(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    bool valid() const { return w_ > 0 && h_ > 0; }

    // Whole context, ignoring the clip box.
    void clear(Color c);

    // Clip box (inclusive corners, brought inside the context).
    void setClipBox(int x1, int y1, int x2, int y2);
    void resetClipBox();
    void clearClipBox(Color c);
    const Rect& clipBox() const { return clip_; }

    // Drawing; everything outside the clip box is dropped.
    void plot(int x, int y, Color c) {
        if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
        px_[static_cast<std::size_t>(y) * w_ + x] = c;
        if (track_) markPoint(x, y);
    }
    // A pixel known to lie inside the context, with no clip test and no
    // damage: the caller marks what it wrote (markDamage) before the frame is
    // copied, for a renderer that writes many pixels inside one known box.
    void setPixel(int x, int y, Color c) { px_[static_cast<std::size_t>(y) * w_ + x] = c; }
    void hline(int x1, int x2, int y, Color c);
    void vline(int x, int y1, int y2, Color c);
    void line(int x1, int y1, int x2, int y2, Color c);
    // Outline covering x1..x2 and y1..y2 inclusive.
    void box(int x1, int y1, int x2, int y2, Color c);
    void filledBox(int x1, int y1, int x2, int y2, Color c);
    void filledCircle(int xc, int yc, int r, Color c);

    // User window: user (x1, y1) maps to pixel (0, 0) and user (x2, y2) to
    // pixel (width - 1, height - 1), linearly with integer arithmetic.
    void setUserWindow(int x1, int y1, int x2, int y2);
    void usrPlot(int ux, int uy, Color c);
    int userToX(int ux) const;
    int userToY(int uy) const;

    // Reading back; outside the context gives 0.
    Color pixel(int x, int y) const;
    const std::uint32_t* row(int y) const { return &px_[static_cast<std::size_t>(y) * w_]; }
    std::uint32_t* row(int y) { return &px_[static_cast<std::size_t>(y) * w_]; }

    // Damage tracking, used by the back ends on the screen context so that only
    // what changed is sent to the window, and on the wave area's context so
    // that a frame clears and copies only what was drawn. Besides the bounding
    // rectangle, each row keeps the columns drawn on it: their outer bounds,
    // and which tiles of kTile columns were drawn, so that a curve crossing a
    // row here and there costs the clear and the copies only its tiles.
    static constexpr int kTileShift = 4;
    static constexpr int kTile = 1 << kTileShift;
    void trackDamage(bool on);
    bool tracksDamage() const { return track_; }
    const Rect& damage() const { return damage_; }
    // The outer columns of row y drawn since the damage was last cleared
    // (x1 > x2: none); every column when damage is not tracked.
    Rect rowDamage(int y) const;
    // Calls f(x1, x2) for each tile of row y drawn on since the damage was
    // last cleared, left to right: kTile columns, fewer in a last tile cut by
    // the context's edge. A tile may hold columns outside rowDamage(y): what
    // was not drawn there is the clear colour, or what the screen showed.
    template <class F>
    void forEachDrawnTile(int y, F&& f) const;
    // The same, f(x1, x2, copied) telling whether a blitChanges into this
    // context found the tile different from what it held and copied it: a
    // present can send it on without comparing it again.
    template <class F>
    void forEachDamagedTile(int y, F&& f) const;
    void clearDamage();
    void markDamage(int x1, int y1, int x2, int y2);
    // All that was drawn since resetTouched() (or since tracking began: then
    // everything), as one rectangle. A present does not forget it: it tells
    // whether anything drew over a part of the screen since a copy there.
    const Rect& touched() const { return touched_; }
    void resetTouched() { touched_ = Rect{}; }

    // Clears to c what was drawn since the last call (everything the first
    // time, or when c is not that call's colour), and forgets the damage. What
    // it cleared is kept: changedSince(y) then gives the outer columns of row
    // y that may differ from the picture before that clear (blitChanges also
    // keeps to its tiles, cleared or drawn on since).
    void clearDrawn(Color c);
    Rect changedSince(int y) const;

private:
    void span(int x1, int x2, int y, Color c);  // already clipped, x1 <= x2
    // markDamage of one pixel inside the context, for the many dots of a
    // frame.
    void markPoint(int x, int y) {
        growTo(damage_, x, y);
        growTo(touched_, x, y);
        Rect& r = rows_[static_cast<std::size_t>(y)];
        if (r.x2 < r.x1) {
            r = Rect{x, 0, x, 0};
        } else {
            r.x1 = std::min(r.x1, x);
            r.x2 = std::max(r.x2, x);
        }
        const int t = x >> kTileShift;
        drawnTiles(y)[t >> 6] |= std::uint64_t{1} << (t & 63);
    }
    static void growTo(Rect& r, int x, int y) {
        if (r.empty()) {
            r = Rect{x, y, x, y};
            return;
        }
        r.x1 = std::min(r.x1, x);
        r.y1 = std::min(r.y1, y);
        r.x2 = std::max(r.x2, x);
        r.y2 = std::max(r.y2, y);
    }
    // The tile words of row y, drawn and cleared.
    std::uint64_t* drawnTiles(int y) { return &drawnTiles_[static_cast<std::size_t>(y) * words_]; }
    const std::uint64_t* drawnTiles(int y) const { return &drawnTiles_[static_cast<std::size_t>(y) * words_]; }
    const std::uint64_t* clearedTiles(int y) const { return &clearedTiles_[static_cast<std::size_t>(y) * words_]; }
    std::uint64_t* copiedTiles(int y) { return &copiedTiles_[static_cast<std::size_t>(y) * words_]; }
    const std::uint64_t* copiedTiles(int y) const { return &copiedTiles_[static_cast<std::size_t>(y) * words_]; }
    // Calls f(x1, x2) for each tile set in a | b (b may be null).
    template <class F>
    void forEachTile(const std::uint64_t* a, const std::uint64_t* b, F&& f) const;
    friend void blitChanges(Context& dst, const Context& src);

    int w_ = 0, h_ = 0;
    std::vector<std::uint32_t> px_;
    Rect clip_;
    int ux1_ = 0, uy1_ = 0, ux2_ = 1, uy2_ = 1;
    bool track_ = false;
    Rect damage_;
    Rect touched_;
    // Per row, the outer columns drawn (rows_) and those the last clearDrawn
    // cleared (cleared_), as x1..x2 with y unused; and their tiles, words_
    // 64-bit words a row, tile i in bit i % 64 of word i / 64.
    std::vector<Rect> rows_, cleared_;
    // copiedTiles_: of the drawn tiles, those a blitChanges copied because
    // they differed; forgotten with the damage.
    std::vector<std::uint64_t> drawnTiles_, clearedTiles_, copiedTiles_;
    int words_ = 0;
    bool clearedOnce_ = false;
    Color clearColour_ = 0;
};

template <class F>
void Context::forEachTile(const std::uint64_t* a, const std::uint64_t* b, F&& f) const {
    for (int k = 0; k < words_; ++k)
        for (std::uint64_t bits = a[k] | (b ? b[k] : 0); bits != 0; bits &= bits - 1) {
            const int x1 = (k * 64 + __builtin_ctzll(bits)) << kTileShift;
            f(x1, std::min(x1 + kTile, w_) - 1);
        }
}

template <class F>
void Context::forEachDrawnTile(int y, F&& f) const {
    if (!track_) {
        for (int x = 0; x < w_; x += kTile) f(x, std::min(x + kTile, w_) - 1);
        return;
    }
    forEachTile(drawnTiles(y), nullptr, f);
}

template <class F>
void Context::forEachDamagedTile(int y, F&& f) const {
    if (!track_) {
        for (int x = 0; x < w_; x += kTile) f(x, std::min(x + kTile, w_) - 1, false);
        return;
    }
    const std::uint64_t* drawn = drawnTiles(y);
    const std::uint64_t* copied = copiedTiles(y);
    for (int k = 0; k < words_; ++k)
        for (std::uint64_t bits = drawn[k]; bits != 0; bits &= bits - 1) {
            const int t = __builtin_ctzll(bits);
            const int x1 = (k * 64 + t) << kTileShift;
            f(x1, std::min(x1 + kTile, w_) - 1, ((copied[k] >> t) & 1) != 0);
        }
}

// Copies into `dst` at (0, 0) the columns of `src` that changed since its
// last clearDrawn, only where they differ from what `dst` holds, and marks
// exactly those on dst. `dst` must hold src's picture of before that clear
// (nothing else drawn over it since); src tracks damage.
void blitChanges(Context& dst, const Context& src);

// Copies the source rectangle (sx1, sy1)-(sx2, sy2) inclusive to (dx, dy) of
// `dst`, clipped to the source and to the destination's clip box.
void bitBlt(Context& dst, int dx, int dy, const Context& src, int sx1, int sy1, int sx2, int sy2,
            BlitOp op = BlitOp::Write);

}  // namespace gfx
