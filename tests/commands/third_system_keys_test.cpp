// Keys of the third system S2: T switches it on and off, B only off, = makes
// it the twin of S1, H hides and shows it, V and v step its speed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/motion_keys.h"
#include "commands/third_system_keys.h"
#include "core/main_loop.h"
#include "gfx/context.h"
#include "display/events.h"
#include "gfx/text.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/key_effects.h"
#include "support/panel_text.h"
#include "support/pixels.h"
#include "support/speeds.h"
#include "wave/motion.h"

namespace {

using lwtest::Harness;
using lwtest::Start;
using lwtest::copyArea;
using lwtest::differences;
using lwtest::drawnTextMisses;
using lwtest::fieldMisses;
using lwtest::compose;
using lwtest::kDv;

// Stripes of two colours that nothing of the program draws.
void paintStripes(Harness& h, int x0, int y0, int w, int hgt) {
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x)
            h.gx.screen().plot(x0 + x, y0 + y,
                               (x + y) % 3 ? gfx::allocColor(201, 33, 177) : gfx::allocColor(17, 240, 90));
}

// The screen rectangle of box 71, corners included, as the panel keeps it.
gfx::Context box71(Harness& h) {
    const lw::BoxRec& b = h.p.panel.bt[lw::kBoxS2Panel];
    return copyArea(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h);
}

// The screen from row y0 down.
gfx::Context screenFrom(Harness& h, int y0) {
    const gfx::Context& s = h.gx.screen();
    return copyArea(s, 0, y0, s.width() - 1, s.height() - 1);
}

// S2's kinematics equal S1's.
void expectTwins(const lw::MotionState& m) { lwtest::expectSameMotion(m.s2, m.s1); }

TEST(ThirdSystemSwitch, OnInMode3TakesThreeRowsAndCopiesS1) {
    Harness h(Start::Quiet);
    for (int i = 0; i < 3; ++i) h.press(gfx::K_UP);
    h.press(gfx::K_RIGHT);
    const lw::MotionState& m = h.p.motion;
    const lw::ScreenState& s = h.p.screen;
    const auto& lit = h.p.panel.isbtinvert;
    ASSERT_NE(m.s1.phpv, 0.0);  // the steps came at nonzero times
    ASSERT_EQ(lit[lw::kBoxThird], 0);
    ASSERT_EQ(h.p.panel.lastbox, 70);
    h.press('T');
    EXPECT_EQ(m.thirds, 1);
    EXPECT_EQ(m.s2.nohidesv, 1);
    EXPECT_EQ(m.firstthirds, 0);
    EXPECT_EQ(lit[lw::kBoxThird], 1);
    EXPECT_EQ(lit[lw::kBoxS2], 1);
    EXPECT_EQ(h.p.panel.lastbox, 75);
    EXPECT_EQ(s.mids, 196);
    EXPECT_EQ(h.p.motion.s1.midv, 294);
    EXPECT_EQ(h.p.motion.s2.midv, 98);
    EXPECT_EQ(s.smids, 131);
    EXPECT_EQ(s.smidv, 261);
    EXPECT_EQ(s.md, 3);
    EXPECT_DOUBLE_EQ(m.dt, 0.0025);
    expectTwins(m);
    // The next frame places S2 where S1 is.
    lw::frame(h.p);
    EXPECT_EQ(m.s2.sorr, m.s1.sorr);
    EXPECT_EQ(m.s2.sxxd, m.s1.sxxd);
    EXPECT_EQ(m.s2.Sxxf, m.s1.Sxxf);
}

TEST(ThirdSystemSwitch, CopiesS1OnlyOnTheFirstSwitchOn) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    h.press(gfx::K_UP);
    h.press('T');
    const double vT = m.s2.v, phpvT = m.s2.phpv, xvT0 = m.s2.xv0;
    h.press('T');
    EXPECT_EQ(m.thirds, 0);
    for (int i = 0; i < 4; ++i) h.press(gfx::K_UP);
    h.press('T');
    EXPECT_EQ(m.thirds, 1);
    EXPECT_EQ(m.s2.v, vT);
    EXPECT_EQ(m.s2.phpv, phpvT);
    EXPECT_EQ(m.s2.xv0, xvT0);
    EXPECT_NE(m.s1.v, m.s2.v);
}

// S2's panel covers box 71 while it is on; switching it off gives back
// exactly what was there.
TEST(ThirdSystemSwitch, PanelOfS2CoversBox71AndLeavesNoTrace) {
    Harness h;
    lw::PanelState& pn = h.p.panel;
    const lw::BoxRec& b = pn.bt[lw::kBoxS2Panel];
    ASSERT_EQ(b.parent, -1);
    lw::speedUp(h.p);
    paintStripes(h, b.x, b.y, b.w + 1, b.h + 1);
    const gfx::Context before = screenFrom(h, 0);
    const gfx::Context under = box71(h);
    ASSERT_GT(differences(under, pn.sbtT), (b.w * b.h) / 2);

    lw::thirdSystem(h.p);
    ASSERT_EQ(h.p.motion.thirds, 1);
    // The panel image, but for the values written into it and the lit H box.
    const gfx::Context shown = box71(h);
    const lw::Point h75 = lw::absolutePosition(pn.bt, lw::kBoxS2);
    const int vx = b.text[0].tx;  // value places start after the captions
    int outside = 0, inside = 0;
    for (int y = 0; y <= b.h; ++y)
        for (int x = 0; x <= b.w; ++x) {
            const bool diff = shown.pixel(x, y) != pn.sbtT.pixel(x, y);
            bool value = false;
            for (int j = 0; j < 3; ++j)
                value = value || (x >= vx && x < b.w && y >= b.text[j].ty && y < b.text[j].ty + 20);
            const bool inH = b.x + x >= h75.x && b.x + x <= h75.x + pn.bt[lw::kBoxS2].w && b.y + y >= h75.y &&
                             b.y + y <= h75.y + pn.bt[lw::kBoxS2].h;
            if (value || inH)
                inside += diff;
            else if (diff && outside++ == 0)
                ADD_FAILURE() << "first difference at (" << x << "," << y << ")";
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
    const lw::ScreenState& s = h.p.screen;
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[0].tx, b.y + b.text[0].ty, "0.020000", 6, s.opt), 0);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[2].tx, b.y + b.text[2].ty, "0.999992", 6, s.opt), 0);
    gfx::TextOption small = s.opt;
    small.font = s.fonte2;
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[1].tx, b.y + b.text[1].ty + 4, "5.000", 3, small), 0);

    lw::thirdSystem(h.p);
    ASSERT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(differences(box71(h), under), 0);
    // Box 40 lit and unlit again, the caption of S2 wiped: nothing else moved.
    EXPECT_EQ(differences(screenFrom(h, 0), before), 0);
}

// Rows moved by hand are kept for the layout they belong to.
TEST(ThirdSystemSwitch, EachLayoutKeepsItsRowsAcrossSwitches) {
    Harness h(Start::Quiet);
    lw::ScreenState& s = h.p.screen;
    s.mids = 140;  // two systems, moved by hand
    h.p.motion.s1.midv = 250;
    h.press('T');
    EXPECT_EQ(s.smids, 140);
    EXPECT_EQ(s.smidv, 250);
    s.mids = 200;
    h.p.motion.s1.midv = 300;
    h.p.motion.s2.midv = 90;
    h.press('T');
    EXPECT_EQ(s.mids, 140);
    EXPECT_EQ(h.p.motion.s1.midv, 250);
    EXPECT_EQ(s.sTmids, 200);
    EXPECT_EQ(s.sTmidv, 300);
    EXPECT_EQ(s.sTmidvT, 90);
    h.press('T');
    EXPECT_EQ(s.mids, 200);
    EXPECT_EQ(h.p.motion.s1.midv, 300);
    EXPECT_EQ(h.p.motion.s2.midv, 90);
}

// The third system needs screen mode F4 or F5: from the small modes T goes
// to F4, rescaling the time step, and lights the wave and component boxes
// again.
TEST(ThirdSystemSwitch, FromTheSmallScreenModesGoesToMode3) {
    const struct {
        int md;
        double factor;  // of dt and sdt
        int mdAfter;
    } cases[] = {{0, 2.0, 3}, {1, 1.5, 3}, {2, 1.5, 3}, {3, 1.0, 3}, {4, 1.0, 4}};
    for (auto c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.md));
        Harness h;
        lw::MotionState& m = h.p.motion;
        h.p.shows.ncomp = 0;
        h.p.waves.nw = 5;
        lw::ecran(h.p, c.md);
        ASSERT_EQ(h.p.screen.md, c.md);
        m.dt = 0.0025;
        m.sdt = 0.004;
        const int modeSets = h.gx.modeSets;
        lw::thirdSystem(h.p);
        EXPECT_EQ(h.gx.modeSets, modeSets + (c.md <= 2 ? 1 : 0));  // the large modes are kept
        EXPECT_EQ(h.p.screen.md, c.mdAfter);
        EXPECT_EQ(h.gx.screen().width(), lw::kModes[c.mdAfter].windowWidth);
        EXPECT_DOUBLE_EQ(m.dt, 0.0025 * c.factor);
        EXPECT_DOUBLE_EQ(m.sdt, 0.004 * c.factor);
        EXPECT_EQ(m.thirds, 1);
        EXPECT_EQ(h.p.panel.lastbox, 75);
        const auto& lit = h.p.panel.isbtinvert;
        EXPECT_EQ(lit[lw::kBoxThird], 1);
        EXPECT_EQ(lit[lw::kBoxS2], 1);
        EXPECT_EQ(lit[35 + c.mdAfter], 1);
        if (c.md <= 2) {
            EXPECT_EQ(lit[lw::kBoxWave0 + 5], 1);   // the current wave
            EXPECT_EQ(lit[lw::kBoxComponent0], 1);  // outgoing component only
            EXPECT_EQ(lit[lw::kBoxComponent0 + 2], 0);
        }
        EXPECT_EQ(h.p.screen.mids, 196);
        EXPECT_EQ(h.p.motion.s2.midv, 98);
    }
}

TEST(ThirdSystemSwitch, BOnlySwitchesItOff) {
    Harness h(Start::Quiet);
    lw::frame(h.p);
    const auto lit = h.p.panel.isbtinvert;
    const gfx::Context panel = screenFrom(h, lw::heigh(3));
    h.press('B');
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(h.p.motion.s2.nohidesv, 0);
    EXPECT_KEY(h.p.loop.ch, 'B');
    EXPECT_TRUE(lit == h.p.panel.isbtinvert);
    EXPECT_EQ(differences(screenFrom(h, lw::heigh(3)), panel), 0);
    // With S2 on, B goes on to the row of T, which switches it off.
    h.press('T');
    h.press('B');
    EXPECT_KEY(h.p.loop.ch, 'T');
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(h.p.motion.s2.nohidesv, 0);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxThird], 0);
    EXPECT_EQ(h.p.panel.lastbox, 70);
    EXPECT_EQ(h.p.screen.mids, 131);
    const lw::BoxRec& b = h.p.panel.bt[lw::kBoxS2Panel];
    EXPECT_EQ(lwtest::countOtherIn(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h, h.p.screen.coulfond), 0);
    h.press('B');  // off again: B does not switch it on
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_KEY(h.p.loop.ch, 'B');
}

// Switching S2 off with S0 and S1 both hidden brings S0 back.
TEST(ThirdSystemSwitch, OffNeverLeavesNothingShown) {
    Harness h(Start::Quiet);
    h.press('T');
    h.press('S');
    h.press('s');
    ASSERT_EQ(h.p.motion.nohides0, 0);
    ASSERT_EQ(h.p.motion.s1.nohidesv, 0);
    h.press('T');
    EXPECT_EQ(h.p.motion.nohides0, 1);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxS0], 1);
    EXPECT_EQ(h.p.motion.s1.nohidesv, 0);
}

// The caption of S2's red-point distance comes with S2 when clocks exist.
TEST(ThirdSystemCaption, DrawnWithS2AndWipedWithoutIt) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    h.p.clocks.nclk = 1;
    auto caption = [&] {
        return drawnTextMisses(h.gx.screen(), s.xsdistance2, s.ydistance2, "S0 S2 red pts dist.=", 20, s.optd);
    };
    auto blank = [&] {
        return drawnTextMisses(h.gx.screen(), s.xsdistance2, s.ydistance2, "                                   ", 35,
                               s.optd);
    };
    ASSERT_EQ(blank(), 0);
    ASSERT_GT(caption(), 0);
    lw::thirdSystem(h.p);
    EXPECT_EQ(caption(), 0);
    lw::toggleS2(h.p);  // hidden
    EXPECT_EQ(h.p.motion.s2.nohidesv, 0);
    EXPECT_EQ(blank(), 0);
    lw::toggleS2(h.p);
    EXPECT_EQ(caption(), 0);
    lw::thirdSystem(h.p);
    EXPECT_EQ(blank(), 0);
    // Without clocks S2 comes back without its caption.
    h.p.clocks.nclk = 0;
    lw::thirdSystem(h.p);
    EXPECT_EQ(blank(), 0);
    lw::toggleS2(h.p);
    lw::toggleS2(h.p);
    EXPECT_EQ(blank(), 0);
}

// = makes S2 the twin of S1 and writes S2's fields; it needs S2 on.
TEST(ThirdSystemTwins, EqualsCopiesS1AndS2ThenMovesLikeIt) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    const lw::BoxRec& b = h.p.panel.bt[lw::kBoxS2Panel];
    h.press('T');
    for (int i = 0; i < 3; ++i) h.press(gfx::K_UP);
    h.press('V');
    h.press('V');
    ASSERT_NE(m.s2.v, m.s1.v);
    h.press('=');
    expectTwins(m);
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", m.s1.v);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[0].tx, b.y + b.text[0].ty, text, 6, h.p.screen.opt), 0);
    std::snprintf(text, sizeof text, "%.6f", m.s1.beta);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[2].tx, b.y + b.text[2].ty, text, 6, h.p.screen.opt), 0);
    m.orr = 1.375;
    for (int i = 0; i < 10; ++i) {
        lw::frame(h.p);
        ASSERT_EQ(m.s2.xv, m.s1.xv) << i;
        ASSERT_EQ(m.s2.sorr, m.s1.sorr) << i;
        ASSERT_EQ(m.s2.sxxd, m.s1.sxxd) << i;
        ASSERT_EQ(m.s2.sxxf, m.s1.sxxf) << i;
    }
}

// The keys of S2 change nothing at all while it is off, whether S2 was never
// on or was switched on and off again: no value and no pixel.
TEST(ThirdSystemKeys, WhileS2IsOffTheyChangeNothing) {
    const struct {
        const char* what;
        std::vector<int> before;  // keys pressed first
        int key;
    } cases[] = {
        {"B with S2 off", {}, 'B'},
        {"V with S2 off", {}, 'V'},
        {"v with S2 off", {}, 'v'},
        {"= with S2 off, S1 moving", {gfx::K_UP}, '='},
        {"H with S2 off", {}, 'H'},
        {"B after S2 was on and off again", {'T', 'T'}, 'B'},
        {"H after S2 was on and off again", {'T', 'T'}, 'H'},
        {"V after S2 was on and off again", {'T', 'T'}, 'V'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lwtest::expectKeyChangesNothing(c.before, c.key);
    }

    // Pressed in turns with S1 moving: S2 keeps the motion of the start-up.
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    h.press(gfx::K_UP);
    h.press('V');
    h.press('v');
    h.press('v');
    EXPECT_EQ(m.s2.v, 0.0);
    EXPECT_EQ(m.s2.kpv, 1.0);
    EXPECT_EQ(m.s2.xv0, 0.0);
    lw::speedUpT(h.p);  // the handlers check it themselves too
    lw::speedDownT(h.p);
    EXPECT_EQ(m.s2.v, 0.0);
    EXPECT_NEAR(m.s1.v, 0.02, 1e-15);
    h.press(gfx::K_UP);
    const gfx::Context under = box71(h);
    h.press('=');
    lwtest::expectAtRest(m.s2);
    EXPECT_EQ(differences(box71(h), under), 0);
    // The first switch-on still copies S1.
    h.press('T');
    expectTwins(m);
}

// While S2 is on, V and v step S2 alone and write its fields, = makes it S1's
// twin again, H hides and shows it with its box, and T switches it off.
TEST(ThirdSystemKeys, WhileS2IsOnTheyActOnS2Alone) {
    Harness h(Start::Quiet);
    const lw::MotionState& m = h.p.motion;
    h.press(gfx::K_UP);
    h.press('T');
    ASSERT_EQ(m.thirds, 1);
    const double v1 = m.s1.v, kp1 = m.s1.kpv, x1 = m.s1.xv0, ph1 = m.s1.phpv;
    ASSERT_NEAR(m.s2.v, 0.02, 1e-15);  // S2 starts as S1's twin
    h.press('V');
    EXPECT_NEAR(m.s2.v, compose(0.02, kDv), 1e-12);
    h.press('v');
    h.press('v');
    h.press('v');
    EXPECT_NEAR(m.s2.v, -0.02, 1e-12);
    EXPECT_NEAR(m.s2.beta, std::sqrt(1 - 0.0004 / 25), 1e-12);
    EXPECT_NEAR(m.s2.kpv * m.s2.kmv, 1.0, 1e-13);
    // S1 untouched.
    EXPECT_EQ(m.s1.v, v1);
    EXPECT_EQ(m.s1.kpv, kp1);
    EXPECT_EQ(m.s1.xv0, x1);
    EXPECT_EQ(m.s1.phpv, ph1);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxS2Panel, 0, "-0.020000", 6, h.p.screen.opt), 0);
    h.press('=');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s2.kpv, m.s1.kpv);
    EXPECT_EQ(m.s2.phmv, m.s1.phmv);
    h.press('H');
    EXPECT_EQ(m.s2.nohidesv, 0);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxS2], 0);
    h.press('H');
    EXPECT_EQ(m.s2.nohidesv, 1);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxS2], 1);
    h.press('T');
    EXPECT_EQ(m.thirds, 0);
}

}  // namespace
