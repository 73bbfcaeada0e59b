// The program's screen in a window of any size, through the same view the
// desktop's back end presents with: the picture where the layout puts it,
// black around it, cut at the window's edges, and nothing written or sent
// outside the window's pixels (the headless window is exactly its size, so
// the sanitizers see any write beyond it).
#include "display/window_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "support/harness.h"
#include "support/mismatches.h"

namespace {

struct WindowCase {
    const char* name;
    int W, H;
    int scale, ox, oy;  // where the picture must stand
};

// The window pixels checked against the screen at the placement, black
// outside the picture.
lwtest::Mismatches windowMismatches(const gfx::Context& screen, const gfx::PixelRows& win, const gfx::Placement& p) {
    lwtest::Mismatches m;
    for (int y = 0; y < win.height; ++y)
        for (int x = 0; x < win.width; ++x) {
            const int px = x - p.ox, py = y - p.oy;
            const bool inside = px >= 0 && py >= 0 && px < screen.width() * p.scale && py < screen.height() * p.scale;
            const std::uint32_t want = inside ? screen.pixel(px / p.scale, py / p.scale) : 0u;
            const std::uint32_t got = win.row(y)[x] & 0xFFFFFFu;
            m.check(got == want, [&] {
                return "window pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
                       lwtest::colourName(got) + ", not " + lwtest::colourName(want);
            });
        }
    return m;
}

class WindowSizes : public ::testing::TestWithParam<WindowCase> {};

// Each size laid out, presented whole, then presented again after keys that
// change the panel and the waves, and after an expose: the window equals the
// screen each time and the program goes on answering.
TEST_P(WindowSizes, ThePictureStandsWhereTheLayoutSaysAndNothingSpills) {
    const WindowCase& c = GetParam();
    lwtest::Harness h;
    h.unpaced();
    h.gx.mouseDisplayCursor();
    h.gx.openWindow(c.W, c.H);
    lw::frame(h.p);
    h.press(gfx::K_UP);
    const gfx::Placement& pl = h.gx.windowView().placement();
    EXPECT_EQ(pl.scale, c.scale);
    EXPECT_EQ(pl.ox, c.ox);
    EXPECT_EQ(pl.oy, c.oy);
    for (const char* step : {"after the first present", "after keys", "after an expose"}) {
        const std::string s = step;
        if (s == "after keys") {
            h.press('L');
            h.press(gfx::K_DOWN);
        } else if (s == "after an expose") {
            h.gx.exposeWindow();
            h.press('p');
        }
        lw::frame(h.p);
        h.press(gfx::K_PGDN);
        // What the last key drew shown, without the pointer, which is drawn
        // on the window only.
        h.gx.mouseUninit();
        (void)h.gx.getEvent();
        EXPECT_TRUE(windowMismatches(h.gx.screen(), h.gx.windowPixels(), pl).none()) << step;
        h.gx.mouseInit(512);
        h.gx.mouseDisplayCursor();
    }
    EXPECT_GT(h.gx.windowPresents, 0);
}

// The 1024x768 picture of the start in windows of every shape: wider and
// shorter, narrower and taller, both smaller, the least there is, exactly its
// size, and four times larger.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowSizes,
    ::testing::Values(WindowCase{"exact", 1024, 768, 1, 0, 0}, WindowCase{"wider_and_shorter", 1200, 400, 1, 88, 0},
                      WindowCase{"wider_and_shorter_2", 2000, 700, 1, 488, 0},
                      WindowCase{"wider_and_a_little_shorter", 1100, 700, 1, 38, 0},
                      WindowCase{"narrower_and_taller", 300, 780, 1, 0, 6},
                      WindowCase{"narrower_and_taller_2", 393, 841, 1, 0, 36},
                      WindowCase{"both_smaller", 500, 300, 1, 0, 0}, WindowCase{"one_pixel", 1, 1, 1, 0, 0},
                      WindowCase{"one_column", 1, 2000, 1, 0, 616}, WindowCase{"one_row", 3000, 1, 1, 988, 0},
                      WindowCase{"four_times", 4096, 3072, 4, 0, 0},
                      WindowCase{"four_times_wider_only", 4096, 768, 1, 1536, 0},
                      WindowCase{"twice_and_a_bit", 2100, 1600, 2, 26, 32}),
    [](const ::testing::TestParamInfo<WindowCase>& i) { return std::string(i.param.name); });

// A resize in the middle of what the program does, in every screen mode:
// the window is laid out anew for the mode's picture each time, and a mode
// change in a window of any size stays inside it.
TEST(WindowView, ModeChangesAndResizesInAnyOrderStayInsideTheWindow) {
    lwtest::Harness h;
    h.unpaced();
    h.gx.openWindow(900, 500);
    const int sizes[][2] = {{900, 500}, {1, 1}, {640, 200}, {320, 2000}, {4096, 3072}, {799, 601}, {1024, 767}};
    int i = 0;
    for (int key : {gfx::K_F5, gfx::K_F1, gfx::K_F2, gfx::K_F3, gfx::K_F4, gfx::K_F5, gfx::K_F4}) {
        h.gx.resizeWindow(sizes[i % 7][0], sizes[i % 7][1]);
        ++i;
        h.press(key);
        lw::frame(h.p);
        h.press('p');
        h.gx.mouseUninit();
        (void)h.gx.getEvent();
        const gfx::Placement& pl = h.gx.windowView().placement();
        const gfx::PixelRows win = h.gx.windowPixels();
        EXPECT_TRUE(windowMismatches(h.gx.screen(), win, pl).none())
            << lwtest::keyName(key) << " in " << win.width << "x" << win.height;
        h.gx.mouseInit(512);
    }
}

}  // namespace
