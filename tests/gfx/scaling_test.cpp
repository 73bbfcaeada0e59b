// The screen enlarged by whole scales: where the picture stands, how the
// desktop pointer maps back to program pixels, and the enlarged pixels.
#include "gfx/scaling.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/main_loop.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/mouse_keys.h"
#include "support/harness.h"

namespace {

TEST(Scaling, TheLargestScaleThatFits) {
    struct Case { int w, h, W, H, want; };
    for (const Case& c : {Case{1024, 768, 1920, 1080, 1}, Case{1024, 768, 3840, 2160, 2}, Case{1024, 768, 2048, 1536, 2},
                          Case{1024, 768, 2047, 1536, 1}, Case{320, 200, 3840, 2160, 8}, Case{640, 480, 1920, 1200, 2},
                          Case{1024, 768, 800, 600, 1}, Case{0, 0, 100, 100, 1}}) {
        EXPECT_EQ(gfx::fittingScale(c.w, c.h, c.W, c.H), c.want) << c.w << "x" << c.h << " in " << c.W << "x" << c.H;
    }
    // Full screen centres the picture; a window of exactly the wanted size has no border.
    const gfx::Placement f = gfx::placePicture(1024, 768, 2560, 1600, gfx::kMaxScale);
    EXPECT_EQ(f.scale, 2);
    EXPECT_EQ(f.ox, 256);
    EXPECT_EQ(f.oy, 32);
    const gfx::Placement w = gfx::placePicture(800, 600, 2400, 1800, 3);
    EXPECT_EQ(w.scale, 3);
    EXPECT_EQ(w.ox, 0);
    EXPECT_EQ(w.oy, 0);
    // A window the desktop made smaller than asked gets the scale that fits.
    EXPECT_EQ(gfx::placePicture(1024, 768, 1500, 1100, 2).scale, 1);
}

// A click at the middle of a box's enlarged block hits that box, at every
// scale and with the picture centred; the edges map to the edges.
TEST(Scaling, ThePointerMapsBackToProgramPixels) {
    lwtest::Harness h;
    lw::Program& p = h.p;
    for (int s = 1; s <= 3; ++s) {
        for (int border : {0, 37}) {
            const gfx::Placement pl{s, border, border / 2};
            for (int b = lw::kBoxFirstKey; b <= lw::kBoxMainLast; ++b) {
                const lw::Point a = lw::absolutePosition(p.panel.bt, b);
                const lw::BoxRec& r = p.panel.bt[b];
                const int cx = a.x + r.w / 2, cy = a.y + r.h / 2;
                // The middle of that pixel's block on the window...
                const int wx = pl.ox + cx * s + s / 2, wy = pl.oy + cy * s + s / 2;
                // ...and every pixel of the block map back to it.
                for (int dx = 0; dx < s; ++dx) {
                    EXPECT_EQ(gfx::toProgram(pl.ox + cx * s + dx, pl.ox, s, 1024), cx);
                    EXPECT_EQ(gfx::toProgram(pl.oy + cy * s + dx, pl.oy, s, 768), cy);
                }
                p.loop.evt.x = gfx::toProgram(wx, pl.ox, s, 1024);
                p.loop.evt.y = gfx::toProgram(wy, pl.oy, s, 768);
                EXPECT_EQ(lw::minwb(p, lw::kBoxFirstKey, lw::kBoxMainLast), b) << lwtest::boxName(b) << " at scale " << s;
            }
            // Outside the picture: its edge.
            EXPECT_EQ(gfx::toProgram(0, pl.ox, s, 1024), 0);
            EXPECT_EQ(gfx::toProgram(pl.ox + 1024 * s, pl.ox, s, 1024), 1023);
            EXPECT_EQ(gfx::toProgram(100000, pl.ox, s, 1024), 1023);
            EXPECT_EQ(gfx::toProgram(-5, pl.ox, s, 1024), 0);
            EXPECT_EQ(gfx::toProgram(pl.ox + 1024 * s - 1, pl.ox, s, 1024), 1023);
        }
    }
}

// The enlarged window equals the program's screen block for block, and the
// rectangles to send cover exactly the blocks written.
TEST(Scaling, TheEnlargedPictureIsTheScreenBlockForBlock) {
    lwtest::Harness h;
    h.press('L');
    h.press(gfx::K_UP);
    lw::frame(h.p);
    const gfx::Context& scr = h.gx.screen();
    const int w = scr.width(), hh = scr.height();
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(w) * hh);
    const gfx::PixelRows src{frame.data(), w, hh, w * 4};
    for (int y = 0; y < hh; ++y) std::copy(scr.row(y), scr.row(y) + w, src.row(y));
    for (int s = 1; s <= 3; ++s) {
        const gfx::Placement pl{s, 5, 3};
        const int W = w * s + 10, H = hh * s + 6;
        std::vector<std::uint32_t> win(static_cast<std::size_t>(W) * H, 0xABCDEF);
        const gfx::PixelRows dst{win.data(), W, H, W * 4};
        // A whole present, then a small change.
        gfx::enlarge(src, gfx::Rect{0, 0, w - 1, hh - 1}, dst, pl);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inside = x >= pl.ox && x < pl.ox + w * s && y >= pl.oy && y < pl.oy + hh * s;
                const std::uint32_t want = inside ? scr.pixel((x - pl.ox) / s, (y - pl.oy) / s) : 0xABCDEF;
                wrong += dst.row(y)[x] != want;
            }
        EXPECT_EQ(wrong, 0) << "scale " << s;
        const gfx::Rect r{100, 200, 109, 203};
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) src.row(y)[x] = 0x123456;
        gfx::enlarge(src, r, dst, pl);
        const gfx::Rect out = gfx::toWindow(r, pl);
        EXPECT_EQ(out.x1, pl.ox + 100 * s);
        EXPECT_EQ(out.y2, pl.oy + 204 * s - 1);
        for (int y = out.y1 - 1; y <= out.y2 + 1; ++y)
            for (int x = out.x1 - 1; x <= out.x2 + 1; ++x) {
                const bool in = x >= out.x1 && x <= out.x2 && y >= out.y1 && y <= out.y2;
                EXPECT_EQ(dst.row(y)[x] == 0x123456u, in) << x << "," << y << " scale " << s;
            }
        for (int y = r.y1; y <= r.y2; ++y) std::copy(scr.row(y) + r.x1, scr.row(y) + r.x2 + 1, src.row(y) + r.x1);
    }
}

}  // namespace
