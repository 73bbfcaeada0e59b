#include "display/scaling.h"

#include <algorithm>
#include <cstring>

namespace gfx {

int fittingScale(int w, int h, int W, int H) {
    if (w <= 0 || h <= 0) return 1;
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
    const Frame& f = d.frame;
    const int frameW = f.left + f.right, frameH = f.top + f.bottom;
    if (!u.known()) {
        plan.scale = asked > 0 ? asked : 1;
    } else {
        const int fits = fittingScale(w, h, u.w - frameW, u.h - frameH);
        plan.scale = asked > 0 ? std::min(asked, fits) : fits;
        if (asked > plan.scale) plan.lowered = asked;
    }
    plan.window.w = w * plan.scale;
    plan.window.h = h * plan.scale;
    // Centred with its frame, but never with the frame's top left off the
    // desktop: the title bar and the picture's first column are the parts a
    // user needs most.
    plan.window.x = u.x + f.left + std::max(0, (u.w - plan.window.w - frameW) / 2);
    plan.window.y = u.y + f.top + std::max(0, (u.h - plan.window.h - frameH) / 2);
    plan.managerFullscreen = d.manager || !d.screen.known();
    plan.fullscreen = plan.managerFullscreen ? plan.window : d.screen;
    return plan;
}

Area keepOnDesktop(const Area& window, const Frame& f, const Area& usable) {
    if (!usable.known()) return window;
    // Along one axis: the window's inside at pos, `size` long, with `before`
    // and `after` pixels of frame, moved so that the frame lies in [lo, hi);
    // the frame's start wins where it cannot fit.
    const auto along = [](int pos, int before, int size, int after, int lo, int hi) {
        const int end = pos + size + after;
        if (end > hi) pos -= end - hi;
        if (pos - before < lo) pos = lo + before;
        return pos;
    };
    Area a = window;
    a.x = along(window.x, f.left, window.w, f.right, usable.x, usable.x + usable.w);
    a.y = along(window.y, f.top, window.h, f.bottom, usable.y, usable.y + usable.h);
    return a;
}

int toProgram(int window, int offset, int scale, int size) {
    const int d = window - offset;
    const int v = d < 0 ? -1 : d / scale;
    return std::clamp(v, 0, size - 1);
}

Rect toWindow(const Rect& r, const Placement& p) {
    const int s = p.scale;
    return Rect{p.ox + r.x1 * s, p.oy + r.y1 * s, p.ox + (r.x2 + 1) * s - 1, p.oy + (r.y2 + 1) * s - 1};
}

Rect toWindow(const Rect& r, const Placement& p, int W, int H) {
    const Rect w = toWindow(r, p);
    return Rect{std::max(w.x1, 0), std::max(w.y1, 0), std::min(w.x2, W - 1), std::min(w.y2, H - 1)};
}

namespace {

// enlarge() where the enlarged rectangle is cut by the window's edges:
// pixel by pixel, each block as much of it as lies inside.
void enlargeCut(const PixelRows& src, const Rect& r, const PixelRows& dst, const Placement& p) {
    const int s = p.scale;
    const Rect out = toWindow(r, p, dst.width, dst.height);
    if (out.empty()) return;
    for (int wy = out.y1; wy <= out.y2; ++wy) {
        const std::uint32_t* in = src.row((wy - p.oy) / s);
        std::uint32_t* line = dst.row(wy);
        for (int wx = out.x1; wx <= out.x2; ++wx) line[wx] = in[(wx - p.ox) / s];
    }
}

}  // namespace

void enlarge(const PixelRows& src, const Rect& r, const PixelRows& dst, const Placement& p) {
    const Rect whole = toWindow(r, p);
    if (whole.x1 < 0 || whole.y1 < 0 || whole.x2 >= dst.width || whole.y2 >= dst.height) {
        enlargeCut(src, r, dst, p);
        return;
    }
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
