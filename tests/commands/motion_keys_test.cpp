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
    const gfx::TextOption& o = h.p.screen.opt;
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
    const gfx::TextOption& o = h.p.screen.opt;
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
        {"Up", lw::speedUp},           {"Down", lw::speedDown},       {"V", lw::speedUpT},
        {"v", lw::speedDownT},         {"Right", lw::redPointRight},  {"Left", lw::redPointLeft},
        {"o", lw::alignOrigins},       {"g", lw::observerFollows},    {"s", lw::toggleS0},
        {"S", lw::toggleS1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        lw::ecran(h.p, 0);
        lw::showLitBoxes(h.p);  // as a mode key does
        h.p.motion.thirds = 1;  // V and v act
        h.p.motion.orr = 0.5;
        h.p.motion.t = 1.0;
        const gfx::Context before = h.gx.screen();
        const auto lit = h.p.panel.isbtinvert;
        const lw::MotionState m0 = h.p.motion;
        c.key(h.p);
        EXPECT_EQ(lwtest::differences(h.gx.screen(), before), 0);
        EXPECT_TRUE(lit == h.p.panel.isbtinvert);
        // ... while the key itself did act.
        const lw::MotionState& m = h.p.motion;
        EXPECT_TRUE(m.s1.v != m0.s1.v || m.s2.v != m0.s2.v || m.orr != m0.orr || m.t != m0.t ||
                    m.followsv != m0.followsv || m.nohides0 != m0.nohides0 || m.s1.nohidesv != m0.s1.nohidesv);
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
        h.p.shows.whatisshow = show;
        h.p.shows.ncomp = 1;
        h.p.waves.nw = 5;
        h.p.waves.nperiod = 3;
        m.t = 2.0;
        for (int i = 0; i < 7; ++i) lw::speedUp(h.p);
        m.thirds = 1;
        for (int i = 0; i < 4; ++i) lw::speedDownT(h.p);
        m.thirds = 0;
        m.orr = 1.5;
        m.firstthirds = 0;
        m.dt = m.sdt = 0.004;
        lw::observerFollows(h.p);
        // S0 hidden, then S1: S0 comes back; the same again leaves S1 hidden.
        for (int i = 0; i < 2; ++i) {
            lw::toggleS0(h.p);
            lw::toggleS1(h.p);
        }
        ASSERT_EQ(m.nohides0, 1);
        ASSERT_EQ(m.s1.nohidesv, 0);
        lw::ClockState& k = h.p.clocks;
        k.nohideclocks = 0;
        k.showunits = 0;
        k.orru = 3.0;
        k.nclk = 2;
        for (double& o : s.originshow) o = 123;
        s.origin = 77;
        s.mids = 140;
        h.p.motion.s1.midv = 250;
        lw::drawDistanceCaption(h.p, 1);

        h.press('i');

        {
            SCOPED_TRACE("S1");
            lwtest::expectAtRest(m.s1);
        }
        EXPECT_EQ(m.t, 0.0);
        EXPECT_EQ(m.orr, 0.0);
        {
            SCOPED_TRACE("S2");
            lwtest::expectAtRest(m.s2);
        }
        EXPECT_EQ(k.nclk, 0);
        EXPECT_EQ(k.orru, 0.0);
        EXPECT_EQ(s.originshow[0], 250);
        for (int i = 1; i < 7; ++i) EXPECT_EQ(s.originshow[i], 500) << i;
        EXPECT_EQ(s.origin, show == 0 ? 250 : 500);
        // Flags back on (followsv off) with their boxes.
        EXPECT_EQ(m.followsv, 0);
        EXPECT_EQ(pn.isbtinvert[lw::kBoxFollow], 0);
        // No clock left: the boxes of their labels are dark.
        EXPECT_EQ(k.nohideclocks, 1);
        EXPECT_EQ(pn.isbtinvert[lw::kBoxClocks], 0);
        EXPECT_EQ(k.showunits, 1);
        EXPECT_EQ(pn.isbtinvert[lw::kBoxUnits], 0);
        EXPECT_EQ(m.nohides0, 1);
        EXPECT_EQ(pn.isbtinvert[lw::kBoxS0], 1);
        EXPECT_EQ(m.s1.nohidesv, 1);
        EXPECT_EQ(pn.isbtinvert[lw::kBoxS1], 1);
        // Two-system rows from the height of the wave area.
        EXPECT_EQ(s.mids, 131);
        EXPECT_EQ(h.p.motion.s1.midv, 261);
        // Fields and the blanked caption.
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 0, "0.000000", 6, s.opt), 0);
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxSpeed, 2, "1.000000", 6, s.opt), 0);
        EXPECT_EQ(fieldMisses(h.p, lw::kBoxOrigin, 0, "0.000", 5, s.opt), 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 35 * 8; ++x)
                ASSERT_COLOUR(h.screenAt(s.xsdistance + x, s.ydistance + y), s.optd.bg) << x << "," << y;
        // What the reset leaves alone.
        EXPECT_DOUBLE_EQ(m.dt, 0.004);
        EXPECT_DOUBLE_EQ(m.sdt, 0.004);
        EXPECT_EQ(h.p.waves.nw, 5);
        EXPECT_EQ(h.p.waves.nperiod, 3);
        EXPECT_EQ(h.p.shows.whatisshow, show);
        EXPECT_EQ(h.p.shows.ncomp, 1);
        EXPECT_EQ(m.firstthirds, 0);
        EXPECT_EQ(m.thirds, 0);
        EXPECT_KEY(h.p.loop.ch, 'i');
    }
}

TEST(MotionReset, SetFlagsStaySetAndTheirBoxesLit) {
    Harness h(Start::Quiet);
    const auto lit = h.p.panel.isbtinvert;
    ASSERT_EQ(lit[lw::kBoxS0], 1);
    ASSERT_EQ(lit[lw::kBoxS1], 1);
    h.press('i');
    EXPECT_TRUE(lit == h.p.panel.isbtinvert);
}

// With the third system on, i rewrites its code for the row of T further on
// in the same pass: the key turn ends with S2 off, its panel gone and the
// rows of two systems.
TEST(MotionReset, WithTheThirdSystemOnAlsoSwitchesItOffInTheSamePass) {
    Harness h(Start::Quiet);
    lw::ScreenState& s = h.p.screen;
    lw::PanelState& pn = h.p.panel;
    const lw::BoxRec& b = pn.bt[lw::kBoxS2Panel];
    const gfx::Context under = lwtest::copyArea(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h);
    h.press(gfx::K_UP);
    h.press('T');
    h.press('V');
    ASSERT_EQ(h.p.motion.thirds, 1);
    ASSERT_EQ(h.p.motion.s2.midv, 98);
    ASSERT_GT(lwtest::pixelsOfTheThirdPanel(h), 0);
    s.mids = 180;  // moved by hand while on
    h.p.motion.s2.midv = 60;
    h.press('i');
    EXPECT_KEY(h.p.loop.ch, 'T');  // the code of the turn is the rewritten one
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(h.p.motion.s2.nohidesv, 0);
    EXPECT_EQ(h.p.motion.s1.v, 0.0);
    EXPECT_EQ(h.p.motion.s2.v, 0.0);
    EXPECT_EQ(s.mids, 131);
    EXPECT_EQ(h.p.motion.s1.midv, 261);
    // The three-system rows kept for the next switch-on are the fresh ones.
    EXPECT_EQ(s.sTmids, 196);
    EXPECT_EQ(s.sTmidv, 294);
    EXPECT_EQ(s.sTmidvT, 98);
    EXPECT_EQ(pn.isbtinvert[lw::kBoxThird], 0);
    EXPECT_EQ(pn.lastbox, 70);
    EXPECT_EQ(s.md, 3);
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
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(h.p.motion.s1.v, 0.0);
    EXPECT_KEY(h.p.loop.ch, 'i');
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxThird], 0);
    EXPECT_EQ(h.p.screen.mids, 131);
    EXPECT_EQ(h.p.motion.s1.midv, 261);
    EXPECT_EQ(lwtest::pixelsOfTheThirdPanel(h), 0);
}

// ---------------------------------------------------------------------------
// Observer (g) and visibility (s, S, H)

TEST(MotionObserver, GTogglesFollowingAndItsBox) {
    Harness h(Start::Quiet);
    for (int i = 1; i <= 4; ++i) {
        h.press('g');
        EXPECT_EQ(h.p.motion.followsv, i % 2) << i;
        EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxFollow], i % 2) << i;
    }
}

// Each system's box shows whether it is drawn, and some system always stays
// drawn: hiding the last one brings another back.
TEST(MotionVisibility, SomeSystemAlwaysStaysShown) {
    struct Case {
        const char* keys;
        int s0, s1, s2;  // nohides0, nohidesv, nohidesvT afterwards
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
        const auto& lit = h.p.panel.isbtinvert;
        EXPECT_EQ(m.nohides0, c.s0);
        EXPECT_EQ(m.s1.nohidesv, c.s1);
        EXPECT_EQ(m.s2.nohidesv, c.s2);
        EXPECT_EQ(lit[lw::kBoxS0], c.s0);
        EXPECT_EQ(lit[lw::kBoxS1], c.s1);
        if (m.thirds != 0) {
            EXPECT_EQ(lit[lw::kBoxS2], c.s2);
        }
    }
}

}  // namespace
