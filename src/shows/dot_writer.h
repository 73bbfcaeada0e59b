// The dots of the plane shows written straight into the wave area: a dot
// inside the clip box goes in with no further test, the columns drawn on each
// row are kept here and marked as damage once, when the writer is done. The
// context ends up as plotting every dot would leave it, damage included.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/context.h"

namespace lw {

class DotWriter {
public:
    explicit DotWriter(gfx::Context& waveArea) : waveArea_(waveArea), clip_(waveArea.clipBox()) {
        const gfx::Rect& c = clip_;
        // Rows beyond the store, or columns beyond its numbers, go through
        // the plain plot.
        direct_ = !c.empty() && c.y2 - c.y1 < kRows && c.x2 < INT16_MAX && c.x1 >= 0;
    }
    DotWriter(const DotWriter&) = delete;
    DotWriter& operator=(const DotWriter&) = delete;
    ~DotWriter() { finish(); }

    void plot(int x, int y, gfx::Color colour) {
        if (!direct_) {
            waveArea_.plot(x, y, colour);
            return;
        }
        if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
        waveArea_.setPixel(x, y, colour);
        Span& s = rows_[static_cast<std::size_t>(y - clip_.y1)];
        const auto c = static_cast<std::int16_t>(x);
        if (c < s.x1) s.x1 = c;
        if (c > s.x2) s.x2 = c;
    }

    // Marks the rows written on; nothing more to mark afterwards.
    void finish() {
        if (!direct_) return;
        for (int y = clip_.y1; y <= clip_.y2; ++y) {
            Span& s = rows_[static_cast<std::size_t>(y - clip_.y1)];
            if (s.x1 <= s.x2) waveArea_.markDamage(s.x1, y, s.x2, y);
            s = Span{};
        }
    }

private:
    static constexpr int kRows = 2048;
    // Columns x1 to x2 of a row drawn on; none while x1 > x2.
    struct Span {
        std::int16_t x1 = INT16_MAX, x2 = -1;
    };

    gfx::Context& waveArea_;
    const gfx::Rect clip_;
    bool direct_ = false;
    std::array<Span, kRows> rows_;
};

}  // namespace lw
