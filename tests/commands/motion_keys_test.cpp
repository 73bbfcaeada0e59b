// What the motion keys do beyond the maths of the model: the fields they
// rewrite, the boxes they light, nothing drawn in screen mode 0, the reset i,
// the observer g and the visibility keys s and S.
#include <gtest/gtest.h>

#include <string>

#include "commands/motion_keys.h"
#include "commands/third_system_keys.h"
#include "core/main_loop.h"
#include "gfx/context.h"
#include "display/events.h"
#include "gfx/text.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/screen_modes.h"
#include "screen/wave_area_layout.h"
#include "support/harness.h"
#include "support/key_effects.h"
#include "support/panel_text.h"
#include "support/pixels.h"
#include "support/speeds.h"

namespace {

using lwtest::Harness;
using lwtest::Start;
using lwtest::fieldMisses;

// The speed keys reach S1 through the dispatch and write its v= and b= fields.
TEST(MotionKeys, SpeedKeysWriteTheSpeedFields) {
    Harness h(Start::Quiet);
    const gfx::TextOption& o = h.p.screen.panelOption;
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 0, "0.000000", 6, o), 0);
    h.press(gfx::K_UP);
    EXPECT_NEAR(h.p.motion.s1.v, 0.02, 1e-15);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 0, "0.020000", 6, o), 0);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 2, "0.999992", 6, o), 0);
    h.press(gfx::K_DOWN);
    h.press(gfx::K_DOWN);
    EXPECT_NEAR(h.p.motion.s1.v, -0.02, 1e-12);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 0, "-0.020000", 6, o), 0);
}

TEST(MotionKeys, RedPointKeysRewriteTheOrField) {
    Harness h(Start::Quiet);
    const gfx::TextOption& o = h.p.screen.panelOption;
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxOrigin, 0, "0.000", 5, o), 0);
    h.press(gfx::K_RIGHT);
    h.press(gfx::K_RIGHT);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxOrigin, 0, "0.250", 5, o), 0);
    h.press(gfx::K_LEFT);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxOrigin, 0, "0.125", 5, o), 0);
}

// Screen mode 0 has no fields and no lit boxes: the motion keys draw nothing.
TEST(MotionKeys, InScreenMode0DrawNothing) {
    struct Case {
        const char* name;
        void (*key)(lw::Program&);
    } cases[] = {
        {"Up", lw::speedUp},           {"Down", lw::speedDown},       {"V", lw::speedUpS2},
        {"v", lw::speedDownS2},         {"Right", lw::redPointRight},  {"Left", lw::redPointLeft},
        {"o", lw::alignOrigins},       {"g", lw::observerFollows},    {"s", lw::toggleS0},
        {"S", lw::toggleS1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        lw::enterScreenMode(h.p, 0);
        lw::showLitBoxes(h.p);  // as a mode key does
        h.p.motion.thirdSystemOn = true;  // V and v act
        h.p.motion.redPoint = 0.5;
        h.p.motion.t = 1.0;
        const gfx::Context before = h.gx.screen();
        const auto lit = h.p.panel.boxLit;
        const lw::MotionState m0 = h.p.motion;
        c.key(h.p);
        EXPECT_EQ(lwtest::differences(h.gx.screen(), before), 0);
        EXPECT_TRUE(lit == h.p.panel.boxLit);
        // ... while the key itself did act.
        const lw::MotionState& m = h.p.motion;
        EXPECT_TRUE(m.s1.v != m0.s1.v || m.s2.v != m0.s2.v || m.redPoint != m0.redPoint || m.t != m0.t ||
                    m.followS1 != m0.followS1 || m.s0Visible != m0.s0Visible || m.s1.visible != m0.s1.visible);
    }
}

// ---------------------------------------------------------------------------
// Reset (i)

TEST(MotionReset, EverythingOfTheMotionBackToTheStart) {
    for (int show : {0, 1}) {
        SCOPED_TRACE("show " + std::to_string(show));
        Harness h(Start::Quiet);
        lw::MotionState& m = h.p.motion;
        lw::ScreenState& s = h.p.screen;
        lw::PanelState& pn = h.p.panel;
        h.p.shows.showIndex = static_cast<lw::Show>(show);
        h.p.shows.componentMode = 1;
        h.p.waves.currentSlot = 5;
        h.p.waves.halfPeriods = 3;
        m.t = 2.0;
        for (int i = 0; i < 7; ++i) lw::speedUp(h.p);
        m.thirdSystemOn = true;
        for (int i = 0; i < 4; ++i) lw::speedDownS2(h.p);
        m.thirdSystemOn = false;
        m.redPoint = 1.5;
        m.copyS1OnSwitchOn = false;
        m.dt = m.chosenDt = 0.004;
        lw::observerFollows(h.p);
        // S0 hidden, then S1: S0 comes back; the same again leaves S1 hidden.
        for (int i = 0; i < 2; ++i) {
            lw::toggleS0(h.p);
            lw::toggleS1(h.p);
        }
        ASSERT_EQ(m.s0Visible, 1);
        ASSERT_EQ(m.s1.visible, 0);
        lw::ClockState& k = h.p.clocks;
        k.timeLabelsShown = false;
        k.unitLabelsShown = false;
        k.unitLabelOrigin = 3.0;
        k.clockCount = 2;
        for (double& o : s.showOrigins) o = 123;
        s.origin = 77;
        s.s0LineRow = 140;
        h.p.motion.s1.lineRow = 250;
        lw::drawDistanceCaption(h.p, 1);

        h.press('i');

        {
            SCOPED_TRACE("S1");
            lwtest::expectAtRest(m.s1);
        }
        EXPECT_EQ(m.t, 0.0);
        EXPECT_EQ(m.redPoint, 0.0);
        {
            SCOPED_TRACE("S2");
            lwtest::expectAtRest(m.s2);
        }
        EXPECT_EQ(k.clockCount, 0);
        EXPECT_EQ(k.unitLabelOrigin, 0.0);
        EXPECT_EQ(s.showOrigins[0], 250);
        for (int i = 1; i < 7; ++i) EXPECT_EQ(s.showOrigins[i], 500) << i;
        EXPECT_EQ(s.origin, show == 0 ? 250 : 500);
        // Flags back on (followS1 off) with their boxes.
        EXPECT_EQ(m.followS1, 0);
        EXPECT_EQ(pn.boxLit[lw::kBoxFollow], 0);
        // No clock left: the boxes of their labels are dark.
        EXPECT_EQ(k.timeLabelsShown, 1);
        EXPECT_EQ(pn.boxLit[lw::kBoxClocks], 0);
        EXPECT_EQ(k.unitLabelsShown, 1);
        EXPECT_EQ(pn.boxLit[lw::kBoxUnits], 0);
        EXPECT_EQ(m.s0Visible, 1);
        EXPECT_EQ(pn.boxLit[lw::kBoxS0], 1);
        EXPECT_EQ(m.s1.visible, 1);
        EXPECT_EQ(pn.boxLit[lw::kBoxS1], 1);
        // Two-system rows from the height of the wave area.
        EXPECT_EQ(s.s0LineRow, 131);
        EXPECT_EQ(h.p.motion.s1.lineRow, 261);
        // Fields and the blanked caption.
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 0, "0.000000", 6, s.panelOption), 0);
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 2, "1.000000", 6, s.panelOption), 0);
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxOrigin, 0, "0.000", 5, s.panelOption), 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 35 * 8; ++x)
                ASSERT_COLOUR(h.screenAt(s.s1DistanceCaptionX + x, s.s1DistanceY + y), s.smallOption.bg) << x << "," << y;
        // What the reset leaves alone.
        EXPECT_DOUBLE_EQ(m.dt, 0.004);
        EXPECT_DOUBLE_EQ(m.chosenDt, 0.004);
        EXPECT_EQ(h.p.waves.currentSlot, 5);
        EXPECT_EQ(h.p.waves.halfPeriods, 3);
        EXPECT_EQ(h.p.shows.showIndex, show);
        EXPECT_EQ(h.p.shows.componentMode, 1);
        EXPECT_EQ(m.copyS1OnSwitchOn, 0);
        EXPECT_EQ(m.thirdSystemOn, 0);
        EXPECT_KEY(h.p.loop.keyCode, 'i');
    }
}

TEST(MotionReset, SetFlagsStaySetAndTheirBoxesLit) {
    Harness h(Start::Quiet);
    const auto lit = h.p.panel.boxLit;
    ASSERT_EQ(lit[lw::kBoxS0], 1);
    ASSERT_EQ(lit[lw::kBoxS1], 1);
    h.press('i');
    EXPECT_TRUE(lit == h.p.panel.boxLit);
}

// With the third system on, i rewrites its code for the row of T further on
// in the same pass: the key turn ends with S2 off, its panel gone and the
// rows of two systems.
TEST(MotionReset, WithTheThirdSystemOnAlsoSwitchesItOffInTheSamePass) {
    Harness h(Start::Quiet);
    lw::ScreenState& s = h.p.screen;
    lw::PanelState& pn = h.p.panel;
    const lw::BoxRec& b = pn.boxes[lw::kBoxS2Panel];
    const gfx::Context under = lwtest::copyArea(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h);
    h.press(gfx::K_UP);
    h.press('T');
    h.press('V');
    ASSERT_EQ(h.p.motion.thirdSystemOn, 1);
    ASSERT_EQ(h.p.motion.s2.lineRow, 98);
    ASSERT_GT(lwtest::pixelsOfTheThirdPanel(h), 0);
    s.s0LineRow = 180;  // moved by hand while on
    h.p.motion.s2.lineRow = 60;
    h.press('i');
    EXPECT_KEY(h.p.loop.keyCode, 'T');  // the code of the turn is the rewritten one
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_EQ(h.p.motion.s2.visible, 0);
    EXPECT_EQ(h.p.motion.s1.v, 0.0);
    EXPECT_EQ(h.p.motion.s2.v, 0.0);
    EXPECT_EQ(s.s0LineRow, 131);
    EXPECT_EQ(h.p.motion.s1.lineRow, 261);
    // The three-system rows kept for the next switch-on are the fresh ones.
    EXPECT_EQ(s.threeSystemS0Row, 196);
    EXPECT_EQ(s.threeSystemS1Row, 294);
    EXPECT_EQ(s.threeSystemS2Row, 98);
    EXPECT_EQ(pn.boxLit[lw::kBoxThird], 0);
    EXPECT_EQ(pn.lastClickableBox, 70);
    EXPECT_EQ(s.screenMode, 3);
    // What the panel covered is back.
    EXPECT_EQ(lwtest::pixelsOfTheThirdPanel(h), 0);
    std::string where;
    EXPECT_EQ(lwtest::differencesAt(h.gx.screen(), b.x, b.y, under, &where), 0) << where;
}

// With the third system off the code stays i: S2 stays off and its panel
// away.
TEST(MotionReset, WithTheThirdSystemOffLeavesItOff) {
    Harness h;
    h.press(gfx::K_UP);
    h.press('i');
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_EQ(h.p.motion.s1.v, 0.0);
    EXPECT_KEY(h.p.loop.keyCode, 'i');
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxThird], 0);
    EXPECT_EQ(h.p.screen.s0LineRow, 131);
    EXPECT_EQ(h.p.motion.s1.lineRow, 261);
    EXPECT_EQ(lwtest::pixelsOfTheThirdPanel(h), 0);
}

// ---------------------------------------------------------------------------
// Observer (g) and visibility (s, S, H)

TEST(MotionObserver, GTogglesFollowingAndItsBox) {
    Harness h(Start::Quiet);
    for (int i = 1; i <= 4; ++i) {
        h.press('g');
        EXPECT_EQ(h.p.motion.followS1, i % 2) << i;
        EXPECT_EQ(h.p.panel.boxLit[lw::kBoxFollow], i % 2) << i;
    }
}

// Each system's box shows whether it is drawn, and some system always stays
// drawn: hiding the last one brings another back.
TEST(MotionVisibility, SomeSystemAlwaysStaysShown) {
    struct Case {
        const char* keys;
        int s0, s1, s2;  // s0Visible, visible, visibleS2 afterwards
    } cases[] = {
        {"s", 0, 1, 0},
        {"ss", 1, 1, 0},
        {"S", 1, 0, 0},
        {"sS", 1, 0, 0},   // hiding S1 brings S0 back
        {"Ss", 0, 1, 0},   // hiding S0 brings S1 back
        {"H", 1, 1, 0},    // S2 is off: H does nothing
        {"TsS", 0, 0, 1},  // S2 is enough
        {"TsSH", 1, 0, 0}, // hiding S2 then brings S0 back
        {"THsS", 1, 0, 0},
        {"THSs", 0, 1, 0},
        {"THH", 1, 1, 1},
        {"TSsT", 1, 0, 0}, // switching S2 off brings S0 back
        {"TTT", 1, 1, 1},  // S2 back on: its box lit again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Harness h(Start::Quiet);
        for (const char* k = c.keys; *k; ++k) h.press(*k);
        const lw::MotionState& m = h.p.motion;
        const auto& lit = h.p.panel.boxLit;
        EXPECT_EQ(m.s0Visible, c.s0);
        EXPECT_EQ(m.s1.visible, c.s1);
        EXPECT_EQ(m.s2.visible, c.s2);
        EXPECT_EQ(lit[lw::kBoxS0], c.s0);
        EXPECT_EQ(lit[lw::kBoxS1], c.s1);
        if (m.thirdSystemOn) {
            EXPECT_EQ(lit[lw::kBoxS2], c.s2);
        }
    }
}

}  // namespace
