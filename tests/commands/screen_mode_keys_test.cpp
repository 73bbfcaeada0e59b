// Keys F1 to F5 (screen modes), alone and with the third system on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_loop.h"
#include "display/events.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/key_effects.h"
#include "support/names.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;

struct ModeCase {
    int key;
    int screenMode;
    int windowWidth, windowHeight;
    int width;      // of the wave area: the mode's, down to whole grid cells of 25
    double dt;      // from 0.0025 in mode 3
    int modeSets;   // window openings
};

void expectModeBoxesLit(const Harness& h) {
    const lw::PanelState& pn = h.p.panel;
    EXPECT_EQ(pn.boxLit[lw::kBoxWave0 + 3], 1);   // the current wave, slot 3
    EXPECT_EQ(pn.boxLit[lw::kBoxComponent0 + 2], 1);  // both components
    EXPECT_EQ(pn.boxLit[lw::kBoxMode0 + static_cast<int>(h.p.screen.screenMode)], 1);
    for (const int b : std::initializer_list<int>{0, 1, 2, 4, lw::kBoxComponent0, lw::kBoxComponent0 + 1})
        EXPECT_EQ(pn.boxLit[b], 0) << lwtest::boxName(b);
}

TEST(ScreenModeKeys, EachKeyFromMode3) {
    const ModeCase cases[] = {
        {gfx::K_F1, 0, 320, 200, 300, 0.00125, 2},
        {gfx::K_F2, 1, 640, 480, 625, 0.0025 * 2 / 3, 1},
        {gfx::K_F3, 2, 640, 480, 625, 0.0025 * 2 / 3, 2},
        {gfx::K_F5, 4, 800, 600, 775, 0.0025, 1},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("key " + lwtest::keyName(c.key));
        Harness h;
        const int sets = h.gx.modeSets;
        h.press(c.key);
        EXPECT_EQ(h.p.screen.screenMode, c.screenMode);
        EXPECT_EQ(h.gx.screen().width(), c.windowWidth);
        EXPECT_EQ(h.gx.screen().height(), c.windowHeight);
        EXPECT_EQ(h.gx.modeSets - sets, c.modeSets);
        EXPECT_NEAR(h.p.motion.dt, c.dt, 1e-15);
        EXPECT_NEAR(h.p.motion.chosenDt, c.dt, 1e-15);
        EXPECT_EQ(h.p.screen.width, c.width);
        EXPECT_EQ(h.p.panel.lastClickableBox, 70);
        expectModeBoxesLit(h);
    }
}

TEST(ScreenModeKeys, SmallestModeAndBackKeepTheStepOnScreen) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    int sets = h.gx.modeSets;
    h.press(gfx::K_F1);
    EXPECT_DOUBLE_EQ(m.dt, 0.00125);  // 0.0025 x 1.5 / 3
    EXPECT_DOUBLE_EQ(m.chosenDt, 0.00125);
    EXPECT_EQ(h.gx.modeSets - sets, 2);
    sets = h.gx.modeSets;
    h.press(gfx::K_F4);
    EXPECT_DOUBLE_EQ(m.dt, 0.0025);  // x 3 / 1.5
    EXPECT_DOUBLE_EQ(m.chosenDt, 0.0025);
    EXPECT_EQ(h.gx.modeSets - sets, 1);
    EXPECT_EQ(h.p.screen.screenMode, 3);
    EXPECT_EQ(h.gx.screen().width(), 1024);
    expectModeBoxesLit(h);

    // While paused only the chosen step changes; dt stays 0.
    h.press('p');
    ASSERT_EQ(m.dt, 0.0);
    h.press(gfx::K_F2);
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_DOUBLE_EQ(m.chosenDt, 0.0025 * 2 / 3);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxPause], 1);  // the pause box, lit by the mode entry
}

// The key of the current mode goes on to the next show; until the show switch
// exists it leaves everything as it was.
// After the keys `before` from start-up, the third system on or off and the
// visibility of S0 and S1 as given, then the mode key.
struct ThirdCase {
    const char* what;
    std::vector<int> before;
    int key;
    int screenMode;
    int thirdSystemOn;
    int s0Visible, visible;
};

TEST(ScreenModeKeys, TheThirdSystemAcrossAModeChange) {
    using namespace gfx;
    const ThirdCase cases[] = {
        {"F5: on again in mode 4", {'T'}, K_F5, 4, 1, 1, 1},
        {"F4 from mode 4: on again in mode 3", {'T', K_F5}, K_F4, 3, 1, 1, 1},
        {"F1: off in mode 0", {'T'}, K_F1, 0, 0, 1, 1},
        {"F2: off in mode 1", {'T'}, K_F2, 1, 0, 1, 1},
        {"F3: off in mode 2", {'T'}, K_F3, 2, 0, 1, 1},
        {"F2 with only S2 shown: S0 shown again", {'T', 's', 'S'}, K_F2, 1, 0, 1, 0},
        {"F1 with only S2 shown", {'T', 's', 'S'}, K_F1, 0, 0, 1, 0},
        {"F3 with S0 and S2 shown", {'T', 'S'}, K_F3, 2, 0, 1, 0},
        {"F5 with only S2 shown: S2 stays the one shown", {'T', 's', 'S'}, K_F5, 4, 1, 0, 0},
        {"F2 with S1 hidden, third system off", {'S'}, K_F2, 1, 0, 1, 0},
        {"F5 with the third system off stays off", {}, K_F5, 4, 0, 1, 1},
    };
    for (const ThirdCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        for (int k : c.before) h.press(k);
        h.press(c.key);
        const lw::MotionState& m = h.p.motion;
        const lw::ScreenState& s = h.p.screen;
        const lw::PanelState& pn = h.p.panel;
        const int H = s.height;
        EXPECT_EQ(s.screenMode, c.screenMode);
        EXPECT_EQ(m.thirdSystemOn, c.thirdSystemOn);
        EXPECT_EQ(m.s2.visible, c.thirdSystemOn);
        EXPECT_EQ(m.s0Visible, c.s0Visible);
        EXPECT_EQ(m.s1.visible, c.visible);
        EXPECT_EQ(pn.boxLit[lw::kBoxThird], c.thirdSystemOn);
        EXPECT_EQ(pn.lastClickableBox, c.thirdSystemOn ? 75 : 70);
        if (c.screenMode != 0) {
            EXPECT_EQ(pn.boxLit[lw::kBoxS0], c.s0Visible);
            EXPECT_EQ(pn.boxLit[lw::kBoxS1], c.visible);
        }
        if (c.thirdSystemOn) {
            EXPECT_EQ(pn.boxLit[lw::kBoxS2], 1);
            EXPECT_EQ(s.s0LineRow, H / 2);
            EXPECT_EQ(h.p.motion.s1.lineRow, H / 2 + H / 4);
            EXPECT_EQ(h.p.motion.s2.lineRow, H / 2 - H / 4);
            EXPECT_KEY(h.p.loop.keyCode, 'T');
        } else {
            EXPECT_EQ(s.s0LineRow, H / 2 - H / 6);
            EXPECT_EQ(h.p.motion.s1.lineRow, H / 2 + H / 6);
            EXPECT_KEY(h.p.loop.keyCode, c.key);
        }
        EXPECT_EQ(h.gx.screen().width(), lw::kModes[c.screenMode].windowWidth);
        expectModeBoxesLit(h);
    }
}

// The mode key's rewrite reaches T later in the pass: S2 comes back with its
// own motion (not copied from S1 again), its panel drawn at box 71's place,
// and its keys reachable.
TEST(ScreenModeKeys, F5KeepsTheMotionAndThePanelOfTheThirdSystem) {
    Harness h(lwtest::Start::Quiet);
    const lw::MotionState& m = h.p.motion;
    h.press('T');
    ASSERT_EQ(m.copyS1OnSwitchOn, 0);
    h.press('V');
    h.press(gfx::K_UP);
    h.press(gfx::K_UP);
    const double speedS2 = m.s2.v, forwardFactorS2 = m.s2.forwardFactor, forwardPhaseS2 = m.s2.forwardPhase, startOffsetS2 = m.s2.startOffset;
    ASSERT_NEAR(speedS2, 0.02, 1e-12);
    ASSERT_NE(m.s1.v, speedS2);
    const int sets = h.gx.modeSets;

    h.press(gfx::K_F5);
    EXPECT_EQ(h.gx.modeSets - sets, 1);  // T in mode 4 opens no window of its own
    EXPECT_EQ(h.p.screen.screenMode, 4);
    EXPECT_EQ(m.thirdSystemOn, 1);
    EXPECT_EQ(m.s2.visible, 1);
    EXPECT_EQ(m.copyS1OnSwitchOn, 0);
    EXPECT_EQ(m.s2.v, speedS2);
    EXPECT_EQ(m.s2.forwardFactor, forwardFactorS2);
    EXPECT_EQ(m.s2.forwardPhase, forwardPhaseS2);
    EXPECT_EQ(m.s2.startOffset, startOffsetS2);
    EXPECT_DOUBLE_EQ(m.dt, 0.0025);

    // The keys of the stored panel and its outline are on the screen.
    const lw::PanelState& pn = h.p.panel;
    const gfx::Context& stored = pn.thirdPanelContext;
    const lw::BoxRec& b71 = pn.boxes[lw::kBoxS2Panel];
    ASSERT_EQ(stored.width(), b71.w + 1);
    int compared = 0, differ = 0;
    auto compare = [&](int x0, int y0, int x1, int y1) {
        compared += (x1 - x0 + 1) * (y1 - y0 + 1);
        differ += lwtest::differencesAt(h.gx.screen(), b71.x + x0, b71.y + y0, lwtest::copyArea(stored, x0, y0, x1, y1));
    };
    for (int b : {72, 73}) compare(pn.boxes[b].x, pn.boxes[b].y, pn.boxes[b].x + pn.boxes[b].w, pn.boxes[b].y + pn.boxes[b].h);
    compare(0, 0, b71.w, 0);
    compare(0, 0, 0, b71.h);
    EXPECT_GT(compared, 800);
    EXPECT_EQ(differ, 0);

    // The panel's V box answers in the new mode.
    const lw::Point a = lw::absolutePosition(pn.boxes, lw::kBoxS2SpeedUp);
    h.gx.leftDown(a.x + pn.boxes[lw::kBoxS2SpeedUp].w / 2, a.y + pn.boxes[lw::kBoxS2SpeedUp].h / 2);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'V');
    EXPECT_GT(m.s2.v, speedS2);
}

}  // namespace
