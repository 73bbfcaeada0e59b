// Presenting the screen on a window surface in memory: what is copied must make
// the window exactly the screen (with the cursor on top), and what is reported
// for sending must cover every pixel that changed, so that a display server
// that copies only the reported rectangles shows the same.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "display/present.h"
#include "support/harness.h"

namespace {

using gfx::Color;
using gfx::Context;
using gfx::CursorLook;
using gfx::Presenter;
using gfx::Rect;
using gfx::SentRects;

constexpr Color kWhite = gfx::allocColor(255, 255, 255);
constexpr Color kRed = gfx::allocColor(255, 0, 0);
constexpr Color kBlue = gfx::allocColor(0, 0, 140);

// A window surface in memory, with rows padded like a real one, and the display
// server's copy of it that receives only the rectangles sent.
struct Window {
    int w, h, pitchPixels;
    std::vector<std::uint32_t> pixels, server;
    Window(int width, int height)
        : w(width), h(height), pitchPixels(width + 5),
          pixels(static_cast<std::size_t>(pitchPixels * height), 0xDEADBEEF),
          server(pixels) {}

    gfx::PixelRows rows() { return gfx::PixelRows{pixels.data(), w, h, pitchPixels * 4}; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * pitchPixels + x)]; }
    std::uint32_t shown(int x, int y) const { return server[static_cast<std::size_t>(y * pitchPixels + x)]; }

    void send(const SentRects& s) {
        for (int i = 0; i < s.n; ++i) {
            const Rect& r = s.r[static_cast<std::size_t>(i)];
            ASSERT_TRUE(r.x1 >= 0 && r.y1 >= 0 && r.x2 < w && r.y2 < h && !r.empty())
                << "rectangle " << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2;
            for (int y = r.y1; y <= r.y2; ++y)
                for (int x = r.x1; x <= r.x2; ++x)
                    server[static_cast<std::size_t>(y * pitchPixels + x)] = at(x, y);
        }
    }
};

// What the window must show: the screen (black beyond it), the cursor on top,
// as a fresh window that is sent everything gets it.
std::vector<std::uint32_t> expected(const Context& screen, const CursorLook& c, int w, int h) {
    Window fresh(w, h);
    Presenter p;
    fresh.send(p.present(screen, Rect{}, c, fresh.rows()));
    return fresh.server;
}

// The first pixel where the server's picture is not the expected one.
std::string firstDifference(const Window& win, const std::vector<std::uint32_t>& want) {
    for (int y = 0; y < win.h; ++y)
        for (int x = 0; x < win.w; ++x)
            if (win.shown(x, y) != want[static_cast<std::size_t>(y * win.pitchPixels + x)]) {
                std::ostringstream s;
                s << "pixel (" << x << ", " << y << ") shows " << std::hex << win.shown(x, y) << ", expected "
                  << want[static_cast<std::size_t>(y * win.pitchPixels + x)];
                return s.str();
            }
    return "";
}

int sentPixels(const SentRects& s) {
    int n = 0;
    for (int i = 0; i < s.n; ++i) {
        const Rect& r = s.r[static_cast<std::size_t>(i)];
        n += (r.x2 - r.x1 + 1) * (r.y2 - r.y1 + 1);
    }
    return n;
}

bool overlaps(const SentRects& s, const Rect& b) {
    for (int i = 0; i < s.n; ++i) {
        const Rect& r = s.r[static_cast<std::size_t>(i)];
        if (r.x1 <= b.x2 && b.x1 <= r.x2 && r.y1 <= b.y2 && b.y1 <= r.y2) return true;
    }
    return false;
}

TEST(CopyChanged, CopiesOnlyTheDifferingSpansAndGroupsRowsIntoBands) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed;  // pixels that differ from the window
        std::vector<Rect> want;
    };
    const Rect four{0, 0, 99, 99};
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one pixel", {{37, 12}}, {{37, 12, 37, 12}}},
        {"a row's first and last pixel", {{0, 5}, {99, 5}}, {{0, 5, 99, 5}}},
        {"rows a gap apart join", {{10, 20}, {30, 20 + gfx::kRowGap}}, {{10, 20, 30, 20 + gfx::kRowGap}}},
        {"rows further apart stay apart",
         {{10, 20}, {30, 21 + gfx::kRowGap}},
         {{10, 20, 10, 20}, {30, 21 + gfx::kRowGap, 30, 21 + gfx::kRowGap}}},
        // Five bands for four rectangles: the two with the fewest rows between
        // them (rows 50 and 62) become one.
        {"too many bands",
         {{1, 0}, {2, 25}, {3, 50}, {4, 62}, {5, 90}},
         {{1, 0, 1, 0}, {2, 25, 2, 25}, {3, 50, 4, 62}, {5, 90, 5, 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Context screen(100, 100);
        screen.clear(kBlue);
        Window win(100, 100);
        gfx::copyArea(screen, four, win.rows());
        for (auto [x, y] : c.changed) screen.plot(x, y, kRed);
        std::array<Rect, gfx::kMaxChangedRects> out;
        const int n = gfx::copyChanged(screen, four, win.rows(), out.data());
        ASSERT_EQ(n, static_cast<int>(c.want.size()));
        for (int i = 0; i < n; ++i) {
            const Rect& r = out[static_cast<std::size_t>(i)];
            const Rect& w = c.want[static_cast<std::size_t>(i)];
            EXPECT_TRUE(r.x1 == w.x1 && r.y1 == w.y1 && r.x2 == w.x2 && r.y2 == w.y2)
                << "rectangle " << i << " is " << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2;
        }
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_EQ(win.at(x, y), screen.pixel(x, y)) << x << "," << y;
        // Past the end of each row, in the padding, nothing was written.
        EXPECT_EQ(win.pixels[100], 0xDEADBEEFu);
    }
}

TEST(CopyChanged, LeavesThePixelsOutsideTheAreaAlone) {
    Context screen(20, 10);
    screen.clear(kRed);
    Window win(20, 10);
    std::array<Rect, gfx::kMaxChangedRects> out;
    ASSERT_EQ(gfx::copyChanged(screen, Rect{5, 2, 9, 3}, win.rows(), out.data()), 1);
    EXPECT_EQ(win.at(5, 2), kRed);
    EXPECT_EQ(win.at(9, 3), kRed);
    EXPECT_EQ(win.at(4, 2), 0xDEADBEEFu);
    EXPECT_EQ(win.at(10, 3), 0xDEADBEEFu);
    EXPECT_EQ(win.at(5, 4), 0xDEADBEEFu);
}

TEST(Presenter, FirstPresentSendsAllWithTheCursorOnTopAndBlackAroundTheScreen) {
    Context screen(30, 20);
    screen.clear(kBlue);
    Window win(40, 25);
    Presenter p;
    const CursorLook cursor{true, 5, 6, kWhite, kRed};
    const SentRects s = p.present(screen, Rect{}, cursor, win.rows());
    ASSERT_EQ(s.n, 1);
    EXPECT_TRUE(s.r[0].x1 == 0 && s.r[0].y1 == 0 && s.r[0].x2 == 39 && s.r[0].y2 == 24);
    EXPECT_EQ(win.at(5, 6), kRed);     // the tip is outline
    EXPECT_EQ(win.at(6, 9), kWhite);   // inside is fill
    EXPECT_EQ(win.at(15, 6), kBlue);   // right of the cursor's 11 columns
    EXPECT_EQ(win.at(4, 10), kBlue);   // left of it
    EXPECT_EQ(win.at(29, 19), kBlue);  // the screen's last pixel
    EXPECT_EQ(win.at(30, 0), 0u);
    EXPECT_EQ(win.at(0, 20), 0u);
    EXPECT_EQ(win.at(39, 24), 0u);
}

// The whole chain against a server that copies only what is sent: random
// drawing, a cursor that moves, hides, changes colour and goes off the edge,
// and frames that change nothing, on windows smaller and larger than the screen.
TEST(Presenter, TheServerShowsExactlyTheScreenAndCursorAfterEveryPresent) {
    for (auto [ww, wh] : {std::pair{64, 48}, {80, 60}, {50, 40}}) {
        SCOPED_TRACE("window " + std::to_string(ww) + "x" + std::to_string(wh));
        std::mt19937 rng(12345);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        Context screen(64, 48);
        screen.trackDamage(true);
        screen.clear(kBlue);
        Window win(ww, wh);
        Presenter p;
        CursorLook cursor{true, 10, 10, kWhite, 0};
        for (int step = 0; step < 400; ++step) {
            switch (pick(6)) {
                case 0: screen.filledBox(pick(64), pick(48), pick(64), pick(48), pick(2) ? kRed : kBlue); break;
                case 1: screen.plot(pick(64), pick(48), static_cast<Color>(rng() & 0xFFFFFF)); break;
                case 2: screen.markDamage(0, 0, 63, 47); break;  // redrawn the same
                case 3: cursor.x = pick(ww + 10) - 5; cursor.y = pick(wh + 10) - 5; break;
                case 4: cursor.shown = !cursor.shown; break;
                default: cursor.fg = static_cast<Color>(rng() & 0xFFFFFF); break;
            }
            if (step % 97 == 0) p.forget();
            win.send(p.present(screen, screen.damage(), cursor, win.rows()));
            screen.clearDamage();
            const std::string diff = firstDifference(win, expected(screen, cursor, ww, wh));
            ASSERT_EQ(diff, "") << "after step " << step;
        }
    }
}

TEST(Presenter, SendsNothingForAnUnchangedFrameAndTheCursorOnlyWhenItMovedOrWasDrawnOver) {
    Context screen(200, 100);
    screen.trackDamage(true);
    screen.clear(kBlue);
    Window win(200, 100);
    Presenter p;
    const CursorLook cursor{true, 50, 40, kWhite, 0};
    const Rect cursorRect{50, 40, 50 + gfx::kCursorW - 1, 40 + gfx::kCursorH - 1};
    win.send(p.present(screen, screen.damage(), cursor, win.rows()));
    screen.clearDamage();

    screen.clear(kBlue);  // the whole screen redrawn as it was, cursor included
    EXPECT_EQ(p.present(screen, screen.damage(), cursor, win.rows()).n, 0);
    screen.clearDamage();

    screen.plot(150, 10, kRed);  // far from the cursor
    SentRects s = p.present(screen, Rect{0, 0, 199, 99}, cursor, win.rows());
    win.send(s);
    EXPECT_EQ(sentPixels(s), 1);
    EXPECT_FALSE(overlaps(s, cursorRect));

    screen.plot(58, 41, kRed);  // under the cursor's see-through part
    s = p.present(screen, Rect{0, 0, 199, 99}, cursor, win.rows());
    win.send(s);
    EXPECT_EQ(sentPixels(s), 1);
    EXPECT_EQ(win.shown(58, 41), kRed);

    CursorLook moved = cursor;
    moved.x += 1;
    s = p.present(screen, Rect{}, moved, win.rows());
    win.send(s);
    EXPECT_EQ(s.n, 2);  // where it was and where it is
    EXPECT_EQ(firstDifference(win, expected(screen, moved, 200, 100)), "");
}

// Frames of the real program: a moving wave changes a few rows of the wave area
// that every frame redraws whole, and a paused one changes nothing.
TEST(Presenter, AMovingWaveSendsFarLessThanTheAreaAndAPausedOneNothing) {
    lwtest::Harness h(lwtest::Start::Quiet);
    h.gx.keepDamage = true;  // presented here
    Context& screen = h.gx.screen();
    screen.trackDamage(true);
    Window win(screen.width(), screen.height());
    Presenter p;
    const CursorLook cursor{true, 500, 500, kWhite, 0};
    const int area = h.p.screen.width * h.p.screen.height;
    lw::frame(h.p);  // the first picture of the wave area
    win.send(p.present(screen, Rect{}, cursor, win.rows()));
    screen.clearDamage();
    for (int f = 0; f < 20; ++f) {
        lw::frame(h.p);
        const SentRects s = p.present(screen, screen.damage(), cursor, win.rows());
        win.send(s);
        screen.clearDamage();
        EXPECT_GT(sentPixels(s), 0) << "frame " << f;
        EXPECT_LT(sentPixels(s), area / 2) << "frame " << f;
    }
    EXPECT_EQ(firstDifference(win, expected(screen, cursor, win.w, win.h)), "");

    h.p.motion.dt = 0;
    lw::frame(h.p);  // the last change of the fields that follow t
    win.send(p.present(screen, screen.damage(), cursor, win.rows()));
    screen.clearDamage();
    for (int f = 0; f < 3; ++f) {
        lw::frame(h.p);
        // The area was redrawn the same: the copy to the screen changed no
        // row, and the whole area compared with the window sends nothing.
        EXPECT_TRUE(screen.damage().empty());
        const Rect whole{0, 0, screen.width() - 1, screen.height() - 1};
        EXPECT_EQ(p.present(screen, whole, cursor, win.rows()).n, 0);
        screen.clearDamage();
    }
}

}  // namespace
