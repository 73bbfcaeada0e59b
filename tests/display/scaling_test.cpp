// The screen enlarged by whole scales: where the picture stands, how the
// desktop pointer maps back to program pixels, and the enlarged pixels.
#include "display/scaling.h"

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
                const lw::Point a = lw::absolutePosition(p.panel.boxes, b);
                const lw::BoxRec& r = p.panel.boxes[b];
                const int cx = a.x + r.w / 2, cy = a.y + r.h / 2;
                // The middle of that pixel's block on the window...
                const int wx = pl.ox + cx * s + s / 2, wy = pl.oy + cy * s + s / 2;
                // ...and every pixel of the block map back to it.
                for (int dx = 0; dx < s; ++dx) {
                    EXPECT_EQ(gfx::toProgram(pl.ox + cx * s + dx, pl.ox, s, 1024), cx);
                    EXPECT_EQ(gfx::toProgram(pl.oy + cy * s + dx, pl.oy, s, 768), cy);
                }
                p.loop.lastEvent.x = gfx::toProgram(wx, pl.ox, s, 1024);
                p.loop.lastEvent.y = gfx::toProgram(wy, pl.oy, s, 768);
                EXPECT_EQ(lw::boxUnderPointer(p, lw::kBoxFirstKey, lw::kBoxMainLast), b) << lwtest::boxName(b) << " at scale " << s;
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

namespace {

// The window for each screen mode on a few desktops: the scale asked for or
// the largest that fits, never a window larger than the desktop unless even
// scale 1 is, and then with its top left on the desktop; full screen by the
// window manager, or without one by the program's own window over the screen.
TEST(WindowPlan, TheWindowFitsTheDesktopInEveryCase) {
    struct Case {
        const char* name;
        int sw, sh;      // the screen
        int top;         // a panel of this height at the top of the screen
        bool manager;
        int w, h;        // the mode's picture
        int asked;       // --scale, 0 when not given
        int scale, lowered, x, y;
    };
    const Case cases[] = {
        {"default on 1920x1080", 1920, 1080, 0, true, 1024, 768, 0, 1, 0, 448, 156},
        {"default on 4K", 3840, 2160, 0, true, 1024, 768, 0, 2, 0, 896, 312},
        {"F1 without --scale on 1920x1080", 1920, 1080, 0, true, 320, 200, 0, 5, 0, 160, 40},
        {"F1 on 1920x1080 below a panel", 1920, 1080, 40, true, 320, 200, 0, 5, 0, 160, 60},
        {"F1 without --scale on 1024x768", 1024, 768, 0, false, 320, 200, 0, 3, 0, 32, 84},
        {"--scale 2 on 1920x1080 is lowered", 1920, 1080, 0, true, 1024, 768, 2, 1, 2, 448, 156},
        {"--scale 2 that fits", 2560, 1600, 0, true, 1024, 768, 2, 2, 0, 256, 32},
        {"--scale 8 on 1024x768", 1024, 768, 0, false, 1024, 768, 8, 1, 8, 0, 0},
        {"--scale 8 with F1 on 4K, where more would fit", 3840, 2160, 0, true, 320, 200, 8, 8, 0, 640, 280},
        {"--scale 3 with F5 on 1920x1080", 1920, 1080, 0, true, 800, 600, 3, 1, 3, 560, 240},
        {"1024x768 on an 800x600 screen", 800, 600, 0, false, 1024, 768, 0, 1, 0, 0, 0},
        {"1024x768 on 800x600 below a panel", 800, 600, 30, true, 1024, 768, 0, 1, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Desktop d;
        d.screen = gfx::Area{0, 0, c.sw, c.sh};
        d.usable = gfx::Area{0, c.top, c.sw, c.sh - c.top};
        d.manager = c.manager;
        const gfx::WindowPlan p = gfx::planWindow(c.w, c.h, c.asked, d);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.lowered, c.lowered);
        EXPECT_EQ(p.window.w, c.w * c.scale);
        EXPECT_EQ(p.window.h, c.h * c.scale);
        EXPECT_EQ(p.window.x, c.x);
        EXPECT_EQ(p.window.y, c.y);
        // The top left is always on the usable desktop.
        EXPECT_GE(p.window.x, d.usable.x);
        EXPECT_GE(p.window.y, d.usable.y);
        if (c.w <= d.usable.w && c.h <= d.usable.h) {
            EXPECT_LE(p.window.x + p.window.w, d.usable.x + d.usable.w);
            EXPECT_LE(p.window.y + p.window.h, d.usable.y + d.usable.h);
        }
        // Full screen: the manager's, or our own window over the whole screen.
        EXPECT_EQ(p.managerFullscreen, c.manager);
        if (!c.manager) {
            EXPECT_EQ(p.fullscreen.x, 0);
            EXPECT_EQ(p.fullscreen.y, 0);
            EXPECT_EQ(p.fullscreen.w, c.sw);
            EXPECT_EQ(p.fullscreen.h, c.sh);
        }
    }
}

// Where the window system cannot say how large the desktop is, the request
// stands; on a screen not at the desktop's origin the window is on that screen.
TEST(WindowPlan, AnUnknownDesktopTakesTheRequestAndASecondScreenItsOwnOrigin) {
    const gfx::WindowPlan unknown = gfx::planWindow(1024, 768, 3, gfx::Desktop{});
    EXPECT_EQ(unknown.scale, 3);
    EXPECT_EQ(unknown.lowered, 0);
    EXPECT_TRUE(unknown.managerFullscreen);
    EXPECT_EQ(gfx::planWindow(1024, 768, 0, gfx::Desktop{}).scale, 1);

    gfx::Desktop right;
    right.screen = right.usable = gfx::Area{1920, 0, 800, 600};
    right.manager = false;
    const gfx::WindowPlan p = gfx::planWindow(1024, 768, 0, right);
    EXPECT_EQ(p.window.x, 1920);
    EXPECT_EQ(p.fullscreen.x, 1920);
    EXPECT_EQ(p.fullscreen.w, 800);
}

// The picture in the window as the server really has it: a full-screen
// request nobody carried out leaves the window at its size, and the picture
// must lie wholly inside it; a window the user enlarged takes the largest
// whole scale, centred.
TEST(WindowPlan, ThePictureLiesInsideTheRealWindow) {
    struct Case { int w, h, W, H, scale, ox, oy; };
    for (const Case& c : {Case{1024, 768, 1024, 768, 1, 0, 0}, Case{800, 600, 1024, 768, 1, 112, 84},
                          Case{1024, 768, 2100, 1600, 2, 26, 32}, Case{1024, 768, 1500, 1000, 1, 238, 116},
                          Case{320, 200, 1280, 1024, 4, 0, 112}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " in " + std::to_string(c.W) + "x" +
                     std::to_string(c.H));
        const gfx::Placement p = gfx::placePicture(c.w, c.h, c.W, c.H, gfx::kMaxScale);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.ox, c.ox);
        EXPECT_EQ(p.oy, c.oy);
        EXPECT_LE(p.ox + c.w * p.scale, c.W);
        EXPECT_LE(p.oy + c.h * p.scale, c.H);
    }
}

}  // namespace

namespace {

// With the window manager's frame: the scale is the largest at which the
// window and its frame fit the usable desktop, and the frame is centred on it
// (or has its top left on it where even scale 1 does not fit).
TEST(WindowPlan, TheFrameCountsInTheScaleAndThePlace) {
    struct Case {
        const char* name;
        int sw, sh, top;  // the screen, a panel of that height at its top
        int w, h;         // the mode's picture
        gfx::Frame f;
        int scale, x, y;  // the window's inside
    };
    const gfx::Frame openbox{1, 20, 1, 5};
    const Case cases[] = {
        {"F1 on 1280x800: 4 would fill the screen, 3 fits with the frame", 1280, 800, 0, 320, 200, openbox, 3, 160, 107},
        {"F5 on 1600x1200", 1600, 1200, 0, 800, 600, openbox, 1, 400, 307},
        {"F1 on 2560x1600", 2560, 1600, 0, 320, 200, openbox, 7, 160, 107},
        {"no frame known yet: the whole desktop", 1280, 800, 0, 320, 200, gfx::Frame{}, 4, 0, 0},
        {"F4 on 1024x768: the frame's top left on the screen", 1024, 768, 0, 1024, 768, openbox, 1, 1, 20},
        {"F4 on 1366x768 below a panel", 1366, 768, 30, 1024, 768, openbox, 1, 171, 50},
        {"F5 on 1366x768 below a panel", 1366, 768, 30, 800, 600, openbox, 1, 283, 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Desktop d;
        d.screen = gfx::Area{0, 0, c.sw, c.sh};
        d.usable = gfx::Area{0, c.top, c.sw, c.sh - c.top};
        d.frame = c.f;
        const gfx::WindowPlan p = gfx::planWindow(c.w, c.h, 0, d);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.window.x, c.x);
        EXPECT_EQ(p.window.y, c.y);
        EXPECT_GE(p.window.x - c.f.left, d.usable.x);
        EXPECT_GE(p.window.y - c.f.top, d.usable.y);
    }
}

// A mode change keeps the window where it is, moved in only as far as its
// frame must be to stay on the desktop; where the frame is larger than the
// desktop, its top left stays on it.
TEST(WindowPlan, AModeChangeMovesTheWindowInOnlyAsFarAsItsFrameNeeds) {
    const gfx::Frame f{1, 20, 1, 5};
    const gfx::Area usable{0, 30, 1600, 1170};
    struct Case {
        const char* name;
        gfx::Area window;
        int x, y;
    };
    const Case cases[] = {
        {"inside: not moved", {100, 200, 800, 600}, 100, 200},
        {"past the right and bottom: moved in", {1200, 900, 800, 600}, 799, 595},
        {"title bar above the desktop: moved down", {300, 30, 800, 600}, 300, 50},
        {"left of the desktop: moved right", {-50, 200, 800, 600}, 1, 200},
        {"larger than the desktop: the frame's top left on it", {500, 500, 2048, 1536}, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gfx::Area a = gfx::keepOnDesktop(c.window, f, usable);
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.w, c.window.w);
        EXPECT_EQ(a.h, c.window.h);
    }
}

}  // namespace
