// Keys W, w (extra delay of a frame), D, d (time step), p (pause or one step)
// and P (move again): the values they set and the fields they rewrite.
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "screen/box_highlight.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/panel_text.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

// Keys of the frame timing, each pressed n times from the start-up state.
TEST(TimingKeys, StepsAndClamps) {
    struct Case {
        int key, times;
        int frameDelay;
        double chosenDt, dt;
    } cases[] = {
        {'W', 1, 1000, 0.0025, 0.0025},
        {'W', 260, 250000, 0.0025, 0.0025},  // clamped at 250 steps
        {'w', 3, 0, 0.0025, 0.0025},         // never below 0
        {'D', 1, 0, 0.0026, 0.0026},
        {'D', 100, 0, 0.0125, 0.0125},       // no upper bound
        {'d', 1, 0, 0.0024, 0.0024},
        {'d', 50, 0, 0.0001, 0.0001},        // down to exactly dtStep, no lower
    };
    for (const Case& c : cases) {
        Harness h;
        for (int i = 0; i < c.times; ++i) h.press(c.key);
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) + " x" + std::to_string(c.times));
        EXPECT_EQ(h.p.loop.frameDelay, c.frameDelay);
        EXPECT_NEAR(h.p.motion.chosenDt, c.chosenDt, 1e-12);
        EXPECT_NEAR(h.p.motion.dt, c.dt, 1e-12);
    }
}

TEST(TimingKeys, WThenWBackToZero) {
    Harness h;
    for (int i = 0; i < 5; ++i) h.press('W');
    for (int i = 0; i < 7; ++i) h.press('w');
    EXPECT_EQ(h.p.loop.frameDelay, 0);
}

TEST(TimingKeys, PauseStepsAndMoveAgain) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    h.press('p');
    EXPECT_EQ(m.dt, 0.0);
    const double t0 = m.t;
    for (int i = 0; i < 20; ++i) lw::frame(h.p);
    EXPECT_EQ(m.t, t0);  // frames go on, time stands
    h.press('p');
    h.press('p');
    EXPECT_DOUBLE_EQ(m.t - t0, 2 * 0.0025);
    h.press('D');  // changes the chosen step only while paused
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_NEAR(m.chosenDt, 0.0026, 1e-12);
    h.press('P');
    EXPECT_NEAR(m.dt, 0.0026, 1e-12);
    h.press('P');  // already moving: stays
    EXPECT_NEAR(m.dt, 0.0026, 1e-12);
}

// Keys W, w, D, d and P rewrite their field; p does not.
TEST(TimingKeys, RewriteTheirFields) {
    Harness h(Start::Quiet);
    const gfx::Context& scr = h.gx.screen();
    h.press('W');
    EXPECT_EQ(readAt(scr, 570, 473, 4, 16), "1   ");
    h.press('W');
    EXPECT_EQ(readAt(scr, 570, 473, 4, 16), "2   ");
    h.press('w');
    EXPECT_EQ(readAt(scr, 570, 473, 4, 16), "1   ");
    h.press('D');
    EXPECT_EQ(readAt(scr, 460, 525, 5, 16), ".0026");
    h.press('d');
    h.press('d');
    EXPECT_EQ(readAt(scr, 460, 525, 5, 16), ".0024");
    h.p.motion.chosenDt = 0.5;
    h.press('p');  // pauses, writes nothing
    EXPECT_EQ(readAt(scr, 460, 525, 5, 16), ".0024");
    h.press('P');
    EXPECT_EQ(readAt(scr, 460, 525, 5, 16), ".5000");
}

// Screen mode 0 has no status fields: the same keys change their values and
// draw nothing outside the wave area.
TEST(TimingKeys, InScreenMode0DrawNothing) {
    Harness h(Start::Quiet);
    lw::enterScreenMode(h.p, 0);
    lw::showLitBoxes(h.p);  // as a mode key does
    h.p.screen.screenMode = lw::kModeF1;
    lw::frame(h.p);
    const int panelTop = lw::areaHeight(0);
    const gfx::Context before = copyArea(h.gx.screen(), 0, panelTop, h.gx.screen().width() - 1, h.gx.screen().height() - 1);
    for (int k : {'W', 'W', 'w', 'D', 'd', 'P'}) h.press(k);
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
    EXPECT_NEAR(h.p.motion.chosenDt, 0.0025, 1e-12);
    EXPECT_EQ(differencesAt(h.gx.screen(), 0, panelTop, before), 0);
}

}  // namespace
}  // namespace lwtest
