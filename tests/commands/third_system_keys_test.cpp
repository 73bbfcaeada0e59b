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
    const lw::BoxRec& b = h.p.panel.boxes[lw::kBoxS2Panel];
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
    const auto& lit = h.p.panel.boxLit;
    ASSERT_NE(m.s1.forwardPhase, 0.0);  // the steps came at nonzero times
    ASSERT_EQ(lit[lw::kBoxThird], 0);
    ASSERT_EQ(h.p.panel.lastClickableBox, 70);
    h.press('T');
    EXPECT_EQ(m.thirdSystemOn, 1);
    EXPECT_EQ(m.s2.visible, 1);
    EXPECT_EQ(m.copyS1OnSwitchOn, 0);
    EXPECT_EQ(lit[lw::kBoxThird], 1);
    EXPECT_EQ(lit[lw::kBoxS2], 1);
    EXPECT_EQ(h.p.panel.lastClickableBox, 75);
    EXPECT_EQ(s.s0LineRow, 196);
    EXPECT_EQ(h.p.motion.s1.lineRow, 294);
    EXPECT_EQ(h.p.motion.s2.lineRow, 98);
    EXPECT_EQ(s.twoSystemS0Row, 131);
    EXPECT_EQ(s.twoSystemS1Row, 261);
    EXPECT_EQ(s.screenMode, 3);
    EXPECT_DOUBLE_EQ(m.dt, 0.0025);
    expectTwins(m);
    // The next frame places S2 where S1 is.
    lw::frame(h.p);
    EXPECT_EQ(m.s2.redPointPixels, m.s1.redPointPixels);
    EXPECT_EQ(m.s2.waveStart, m.s1.waveStart);
    EXPECT_EQ(m.s2.lastSampledColumn, m.s1.lastSampledColumn);
}

TEST(ThirdSystemSwitch, CopiesS1OnlyOnTheFirstSwitchOn) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    h.press(gfx::K_UP);
    h.press('T');
    const double speedS2 = m.s2.v, forwardPhaseS2 = m.s2.forwardPhase, startOffsetS2 = m.s2.startOffset;
    h.press('T');
    EXPECT_EQ(m.thirdSystemOn, 0);
    for (int i = 0; i < 4; ++i) h.press(gfx::K_UP);
    h.press('T');
    EXPECT_EQ(m.thirdSystemOn, 1);
    EXPECT_EQ(m.s2.v, speedS2);
    EXPECT_EQ(m.s2.forwardPhase, forwardPhaseS2);
    EXPECT_EQ(m.s2.startOffset, startOffsetS2);
    EXPECT_NE(m.s1.v, m.s2.v);
}

// S2's panel covers box 71 while it is on; switching it off gives back
// exactly what was there.
TEST(ThirdSystemSwitch, PanelOfS2CoversBox71AndLeavesNoTrace) {
    Harness h;
    lw::PanelState& pn = h.p.panel;
    const lw::BoxRec& b = pn.boxes[lw::kBoxS2Panel];
    ASSERT_EQ(b.parent, -1);
    lw::speedUp(h.p);
    paintStripes(h, b.x, b.y, b.w + 1, b.h + 1);
    const gfx::Context before = screenFrom(h, 0);
    const gfx::Context under = box71(h);
    ASSERT_GT(differences(under, pn.thirdPanelContext), (b.w * b.h) / 2);

    lw::thirdSystem(h.p);
    ASSERT_EQ(h.p.motion.thirdSystemOn, 1);
    // The panel image, but for the values written into it and the lit H box.
    const gfx::Context shown = box71(h);
    const lw::Point h75 = lw::absolutePosition(pn.boxes, lw::kBoxS2);
    const int vx = b.text[0].tx;  // value places start after the captions
    int outside = 0, inside = 0;
    for (int y = 0; y <= b.h; ++y)
        for (int x = 0; x <= b.w; ++x) {
            const bool diff = shown.pixel(x, y) != pn.thirdPanelContext.pixel(x, y);
            bool value = false;
            for (int j = 0; j < 3; ++j)
                value = value || (x >= vx && x < b.w && y >= b.text[j].ty && y < b.text[j].ty + 20);
            const bool inH = b.x + x >= h75.x && b.x + x <= h75.x + pn.boxes[lw::kBoxS2].w && b.y + y >= h75.y &&
                             b.y + y <= h75.y + pn.boxes[lw::kBoxS2].h;
            if (value || inH)
                inside += diff;
            else if (diff && outside++ == 0)
                ADD_FAILURE() << "first difference at (" << x << "," << y << ")";
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0);
    const lw::ScreenState& s = h.p.screen;
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[0].tx, b.y + b.text[0].ty, "0.020000", 6, s.panelOption), 0);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[2].tx, b.y + b.text[2].ty, "0.999992", 6, s.panelOption), 0);
    gfx::TextOption small = s.panelOption;
    small.font = s.squareFont;
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[1].tx, b.y + b.text[1].ty + 4, "5.000", 3, small), 0);

    lw::thirdSystem(h.p);
    ASSERT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_EQ(differences(box71(h), under), 0);
    // Box 40 lit and unlit again, the caption of S2 wiped: nothing else moved.
    EXPECT_EQ(differences(screenFrom(h, 0), before), 0);
}

// Rows moved by hand are kept for the layout they belong to.
TEST(ThirdSystemSwitch, EachLayoutKeepsItsRowsAcrossSwitches) {
    Harness h(Start::Quiet);
    lw::ScreenState& s = h.p.screen;
    s.s0LineRow = 140;  // two systems, moved by hand
    h.p.motion.s1.lineRow = 250;
    h.press('T');
    EXPECT_EQ(s.twoSystemS0Row, 140);
    EXPECT_EQ(s.twoSystemS1Row, 250);
    s.s0LineRow = 200;
    h.p.motion.s1.lineRow = 300;
    h.p.motion.s2.lineRow = 90;
    h.press('T');
    EXPECT_EQ(s.s0LineRow, 140);
    EXPECT_EQ(h.p.motion.s1.lineRow, 250);
    EXPECT_EQ(s.threeSystemS0Row, 200);
    EXPECT_EQ(s.threeSystemS1Row, 300);
    EXPECT_EQ(s.threeSystemS2Row, 90);
    h.press('T');
    EXPECT_EQ(s.s0LineRow, 200);
    EXPECT_EQ(h.p.motion.s1.lineRow, 300);
    EXPECT_EQ(h.p.motion.s2.lineRow, 90);
}

// The third system needs screen mode F4 or F5: from the small modes T goes
// to F4, rescaling the time step, and lights the wave and component boxes
// again.
TEST(ThirdSystemSwitch, FromTheSmallScreenModesGoesToMode3) {
    const struct {
        int screenMode;
        double factor;  // of dt and chosenDt
        int mdAfter;
    } cases[] = {{0, 2.0, 3}, {1, 1.5, 3}, {2, 1.5, 3}, {3, 1.0, 3}, {4, 1.0, 4}};
    for (auto c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.screenMode));
        Harness h;
        lw::MotionState& m = h.p.motion;
        h.p.shows.componentMode = 0;
        h.p.waves.currentSlot = 5;
        lw::enterScreenMode(h.p, c.screenMode);
        ASSERT_EQ(h.p.screen.screenMode, c.screenMode);
        m.dt = 0.0025;
        m.chosenDt = 0.004;
        const int modeSets = h.gx.modeSets;
        lw::thirdSystem(h.p);
        EXPECT_EQ(h.gx.modeSets, modeSets + (c.screenMode <= 2 ? 1 : 0));  // the large modes are kept
        EXPECT_EQ(h.p.screen.screenMode, c.mdAfter);
        EXPECT_EQ(h.gx.screen().width(), lw::kModes[c.mdAfter].windowWidth);
        EXPECT_DOUBLE_EQ(m.dt, 0.0025 * c.factor);
        EXPECT_DOUBLE_EQ(m.chosenDt, 0.004 * c.factor);
        EXPECT_EQ(m.thirdSystemOn, 1);
        EXPECT_EQ(h.p.panel.lastClickableBox, 75);
        const auto& lit = h.p.panel.boxLit;
        EXPECT_EQ(lit[lw::kBoxThird], 1);
        EXPECT_EQ(lit[lw::kBoxS2], 1);
        EXPECT_EQ(lit[35 + c.mdAfter], 1);
        if (c.screenMode <= 2) {
            EXPECT_EQ(lit[lw::kBoxWave0 + 5], 1);   // the current wave
            EXPECT_EQ(lit[lw::kBoxComponent0], 1);  // outgoing component only
            EXPECT_EQ(lit[lw::kBoxComponent0 + 2], 0);
        }
        EXPECT_EQ(h.p.screen.s0LineRow, 196);
        EXPECT_EQ(h.p.motion.s2.lineRow, 98);
    }
}

TEST(ThirdSystemSwitch, BOnlySwitchesItOff) {
    Harness h(Start::Quiet);
    lw::frame(h.p);
    const auto lit = h.p.panel.boxLit;
    const gfx::Context panel = screenFrom(h, lw::areaHeight(3));
    h.press('B');
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_EQ(h.p.motion.s2.visible, 0);
    EXPECT_KEY(h.p.loop.keyCode, 'B');
    EXPECT_TRUE(lit == h.p.panel.boxLit);
    EXPECT_EQ(differences(screenFrom(h, lw::areaHeight(3)), panel), 0);
    // With S2 on, B goes on to the row of T, which switches it off.
    h.press('T');
    h.press('B');
    EXPECT_KEY(h.p.loop.keyCode, 'T');
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_EQ(h.p.motion.s2.visible, 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxThird], 0);
    EXPECT_EQ(h.p.panel.lastClickableBox, 70);
    EXPECT_EQ(h.p.screen.s0LineRow, 131);
    const lw::BoxRec& b = h.p.panel.boxes[lw::kBoxS2Panel];
    EXPECT_EQ(lwtest::countOtherIn(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h, h.p.screen.windowBackground), 0);
    h.press('B');  // off again: B does not switch it on
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);
    EXPECT_KEY(h.p.loop.keyCode, 'B');
}

// Switching S2 off with S0 and S1 both hidden brings S0 back.
TEST(ThirdSystemSwitch, OffNeverLeavesNothingShown) {
    Harness h(Start::Quiet);
    h.press('T');
    h.press('S');
    h.press('s');
    ASSERT_EQ(h.p.motion.s0Visible, 0);
    ASSERT_EQ(h.p.motion.s1.visible, 0);
    h.press('T');
    EXPECT_EQ(h.p.motion.s0Visible, 1);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxS0], 1);
    EXPECT_EQ(h.p.motion.s1.visible, 0);
}

// The caption of S2's red-point distance comes with S2 when clocks exist.
TEST(ThirdSystemCaption, DrawnWithS2AndWipedWithoutIt) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    h.p.clocks.clockCount = 1;
    auto caption = [&] {
        return drawnTextMisses(h.gx.screen(), s.s2DistanceCaptionX, s.s2DistanceY, "S0 S2 red pts dist.=", 20, s.smallOption);
    };
    auto blank = [&] {
        return drawnTextMisses(h.gx.screen(), s.s2DistanceCaptionX, s.s2DistanceY, "                                   ", 35,
                               s.smallOption);
    };
    ASSERT_EQ(blank(), 0);
    ASSERT_GT(caption(), 0);
    lw::thirdSystem(h.p);
    EXPECT_EQ(caption(), 0);
    lw::toggleS2(h.p);  // hidden
    EXPECT_EQ(h.p.motion.s2.visible, 0);
    EXPECT_EQ(blank(), 0);
    lw::toggleS2(h.p);
    EXPECT_EQ(caption(), 0);
    lw::thirdSystem(h.p);
    EXPECT_EQ(blank(), 0);
    // Without clocks S2 comes back without its caption.
    h.p.clocks.clockCount = 0;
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
    const lw::BoxRec& b = h.p.panel.boxes[lw::kBoxS2Panel];
    h.press('T');
    for (int i = 0; i < 3; ++i) h.press(gfx::K_UP);
    h.press('V');
    h.press('V');
    ASSERT_NE(m.s2.v, m.s1.v);
    h.press('=');
    expectTwins(m);
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", m.s1.v);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[0].tx, b.y + b.text[0].ty, text, 6, h.p.screen.panelOption), 0);
    std::snprintf(text, sizeof text, "%.6f", m.s1.beta);
    EXPECT_EQ(drawnTextMisses(h.gx.screen(), b.x + b.text[2].tx, b.y + b.text[2].ty, text, 6, h.p.screen.panelOption), 0);
    m.redPoint = 1.375;
    for (int i = 0; i < 10; ++i) {
        lw::frame(h.p);
        ASSERT_EQ(m.s2.originX, m.s1.originX) << i;
        ASSERT_EQ(m.s2.redPointPixels, m.s1.redPointPixels) << i;
        ASSERT_EQ(m.s2.waveStart, m.s1.waveStart) << i;
        ASSERT_EQ(m.s2.waveEnd, m.s1.waveEnd) << i;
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
    EXPECT_EQ(m.s2.forwardFactor, 1.0);
    EXPECT_EQ(m.s2.startOffset, 0.0);
    lw::speedUpS2(h.p);  // the handlers check it themselves too
    lw::speedDownS2(h.p);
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
    ASSERT_EQ(m.thirdSystemOn, 1);
    const double v1 = m.s1.v, kp1 = m.s1.forwardFactor, x1 = m.s1.startOffset, ph1 = m.s1.forwardPhase;
    ASSERT_NEAR(m.s2.v, 0.02, 1e-15);  // S2 starts as S1's twin
    h.press('V');
    EXPECT_NEAR(m.s2.v, compose(0.02, kDv), 1e-12);
    h.press('v');
    h.press('v');
    h.press('v');
    EXPECT_NEAR(m.s2.v, -0.02, 1e-12);
    EXPECT_NEAR(m.s2.beta, std::sqrt(1 - 0.0004 / 25), 1e-12);
    EXPECT_NEAR(m.s2.forwardFactor * m.s2.backwardFactor, 1.0, 1e-13);
    // S1 untouched.
    EXPECT_EQ(m.s1.v, v1);
    EXPECT_EQ(m.s1.forwardFactor, kp1);
    EXPECT_EQ(m.s1.startOffset, x1);
    EXPECT_EQ(m.s1.forwardPhase, ph1);
    EXPECT_EQ(fieldMisses(h.p, lw::kBoxS2Panel, 0, "-0.020000", 6, h.p.screen.panelOption), 0);
    h.press('=');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s2.forwardFactor, m.s1.forwardFactor);
    EXPECT_EQ(m.s2.backwardPhase, m.s1.backwardPhase);
    h.press('H');
    EXPECT_EQ(m.s2.visible, 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxS2], 0);
    h.press('H');
    EXPECT_EQ(m.s2.visible, 1);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxS2], 1);
    h.press('T');
    EXPECT_EQ(m.thirdSystemOn, 0);
}

}  // namespace
