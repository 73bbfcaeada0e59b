// A drawing context: a rectangle of 32-bit pixels with its own clip box and
// user window. The screen is a context too (the back end shows it).
#pragma once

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
    void plot(int x, int y, Color c);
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
    // what changed is sent to the window.
    void trackDamage(bool on) { track_ = on; }
    bool tracksDamage() const { return track_; }
    const Rect& damage() const { return damage_; }
    void clearDamage() { damage_ = Rect{}; }
    void markDamage(int x1, int y1, int x2, int y2);

private:
    void span(int x1, int x2, int y, Color c);  // already clipped, x1 <= x2

    int w_ = 0, h_ = 0;
    std::vector<std::uint32_t> px_;
    Rect clip_;
    int ux1_ = 0, uy1_ = 0, ux2_ = 1, uy2_ = 1;
    bool track_ = false;
    Rect damage_;
};

// Copies the source rectangle (sx1, sy1)-(sx2, sy2) inclusive to (dx, dy) of
// `dst`, clipped to the source and to the destination's clip box.
void bitBlt(Context& dst, int dx, int dy, const Context& src, int sx1, int sy1, int sx2, int sy2,
            BlitOp op = BlitOp::Write);

}  // namespace gfx
