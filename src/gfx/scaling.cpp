/*
 * Lays a picture out in a window in whole-number scales, and copies its pixels there. planWindow
 * picks a size from the desktop before the window's real size is known, while placePicture works
 * from a given window size. The Placement it returns drives toWindow and enlarge one way and
 * toProgram the other, so all three need the same one. Rect corners are inclusive throughout.
 */
#include "gfx/scaling.h"

#include <algorithm>
#include <cstring>

namespace gfx {

int fittingScale(int w, int h, int W, int H) {
    if (w <= 0 || h <= 0) return 1;
    // Integer division rounds down and the tighter axis decides: 640 x 480 in 1920 x 1080 gives
    // min(3, 2) = 2.
    return std::clamp(std::min(W / w, H / h), 1, kMaxScale);
}

Placement placePicture(int w, int h, int W, int H, int wanted) {
    Placement p;
    p.scale = std::min(std::clamp(wanted, 1, kMaxScale), fittingScale(w, h, W, H));
    p.ox = std::max(0, (W - w * p.scale) / 2);
    p.oy = std::max(0, (H - h * p.scale) / 2);
    return p;
}

WindowPlan planWindow(int w, int h, int asked, const Desktop& d) {
    WindowPlan plan;
    asked = std::clamp(asked, 0, kMaxScale);
    const Area& u = d.usable.known() ? d.usable : d.screen;
    if (!u.known()) {
        plan.scale = asked > 0 ? asked : 1;
    } else {
        const int fits = fittingScale(w, h, u.w, u.h);
        plan.scale = asked > 0 ? std::min(asked, fits) : fits;
        // An asked of 0 can never exceed the scale, so an automatic choice is not reported as
        // lowered.
        if (asked > plan.scale) plan.lowered = asked;
    }
    plan.window.w = w * plan.scale;
    plan.window.h = h * plan.scale;
    // Centred, but never with the top left off the desktop: the picture's
    // first column and the title bar are the parts a user needs most.
    plan.window.x = u.x + std::max(0, (u.w - plan.window.w) / 2);
    plan.window.y = u.y + std::max(0, (u.h - plan.window.h) / 2);
    plan.managerFullscreen = d.manager || !d.screen.known();
    plan.fullscreen = plan.managerFullscreen ? plan.window : d.screen;
    return plan;
}

int toProgram(int window, int offset, int scale, int size) {
    const int d = window - offset;
    const int v = d < 0 ? -1 : d / scale;
    return std::clamp(v, 0, size - 1);
}

Rect toWindow(const Rect& r, const Placement& p) {
    const int s = p.scale;
    // With s = 3 and ox = 10, columns 2 to 4 become 16 to 24: nine pixels, the last being one
    // before column 5's block.
    return Rect{p.ox + r.x1 * s, p.oy + r.y1 * s, p.ox + (r.x2 + 1) * s - 1, p.oy + (r.y2 + 1) * s - 1};
}

// Nothing is clipped here: r must lie inside src and its enlarged rectangle inside dst.
void enlarge(const PixelRows& src, const Rect& r, const PixelRows& dst, const Placement& p) {
    const int s = p.scale;
    const int n = r.x2 - r.x1 + 1;
    const std::size_t bytes = static_cast<std::size_t>(n) * static_cast<std::size_t>(s) * sizeof(std::uint32_t);
    for (int y = r.y1; y <= r.y2; ++y) {
        const std::uint32_t* in = src.row(y) + r.x1;
        const int wy = p.oy + y * s;
        std::uint32_t* out = dst.row(wy) + p.ox + r.x1 * s;
        if (s == 1) {
            std::memcpy(out, in, bytes);
        } else if (s == 2) {
            for (int x = 0; x < n; ++x) out[2 * x] = out[2 * x + 1] = in[x];
        } else {
            for (int x = 0; x < n; ++x) std::fill_n(out + x * s, s, in[x]);
        }
        // The other rows of the block are copies of the first.
        for (int k = 1; k < s; ++k) std::memcpy(dst.row(wy + k) + p.ox + r.x1 * s, out, bytes);
    }
}

}  // namespace gfx
