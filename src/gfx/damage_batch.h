// The damage of many small drawings marked with few markDamage calls.
#pragma once

#include <algorithm>
#include <array>
#include <utility>

#include "gfx/context.h"

namespace gfx {

// Boxes over the same rows whose tiles meet or touch are joined into one box
// across them before they are marked. That marks exactly what marking each
// box would: the outer columns of a row and the bounding rectangle only grow,
// and the joined box covers no tile that the boxes leave out. What is kept is
// marked when the batch ends, or sooner when it holds as many boxes as it has
// room for.
class DamageBatch {
public:
    explicit DamageBatch(Context& ctx) : ctx_(ctx) {}
    ~DamageBatch() { flush(); }
    DamageBatch(const DamageBatch&) = delete;
    DamageBatch& operator=(const DamageBatch&) = delete;

    void add(const Rect& r) {
        if (r.empty()) return;
        for (int i = 0; i < n_; ++i) {
            Rect& k = kept_[static_cast<std::size_t>(i)];
            if (k.y1 == r.y1 && k.y2 == r.y2 && tile(r.x1) <= tile(k.x2) + 1 && tile(k.x1) <= tile(r.x2) + 1) {
                if (r.x1 < k.x1) k.x1 = r.x1;
                if (r.x2 > k.x2) k.x2 = r.x2;
                return;
            }
        }
        if (n_ == static_cast<int>(kept_.size())) flush();
        kept_[static_cast<std::size_t>(n_++)] = r;
    }
    void flush() {
        for (int i = 0; i < n_; ++i) {
            const Rect& k = kept_[static_cast<std::size_t>(i)];
            ctx_.markDamage(k.x1, k.y1, k.x2, k.y2);
        }
        n_ = 0;
    }

private:
    static int tile(int x) { return x >> Context::kTileShift; }

    Context& ctx_;
    std::array<Rect, 8> kept_{};
    int n_ = 0;
};

// Context::vline with its damage given to `damage`.
inline void vline(Context& ctx, int x, int y1, int y2, Color c, DamageBatch& damage) {
    if (y1 > y2) std::swap(y1, y2);
    const Rect& clip = ctx.clipBox();
    if (x < clip.x1 || x > clip.x2) return;
    y1 = std::max(y1, clip.y1);
    y2 = std::min(y2, clip.y2);
    if (y1 > y2) return;
    for (int y = y1; y <= y2; ++y) ctx.setPixel(x, y, c);
    damage.add(Rect{x, y1, x, y2});
}

}  // namespace gfx
