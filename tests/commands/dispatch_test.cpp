// The key dispatch: one ordered pass over the command table, the codes that
// have no row, the boxes that give keys while held, and what a long run of
// the keys keeps true. What each key does is tested with its family, the
// codes that i, B, F4 and F5 rewrite for the row of T further on included.
//
// Rows of the wave area in screen modes 3 and 4 (392 pixels high): two
// systems at 196 - 65 = 131 (S0) and 196 + 65 = 261 (S1); three systems at
// 196 (S0), 196 + 98 = 294 (S1) and 196 - 98 = 98 (S2).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "core/main_loop.h"
#include "display/events.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/key_effects.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;
using lwtest::Start;
using lwtest::pixelsOfTheThirdPanel;

// The centre of box b on the screen.
lw::Point centreOf(const Harness& h, int b) {
    const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
    return {a.x + h.p.panel.boxes[b].w / 2, a.y + h.p.panel.boxes[b].h / 2};
}

// --- Codes that do nothing ---------------------------------------------------

TEST(KeyDispatch, CodesWithoutARowChangeNothing) {
    const struct {
        const char* what;
        int key;
    } cases[] = {
        {"Z of hidden box 64", 'Z'},
        {"E of hidden box 66", 'E'},
        {"q of hidden box 68", 'q'},
        {"Q of hidden box 70", 'Q'},
        {"0xFF", 0xFF},
        {"0x200, beyond every key", 0x200},
        {"no key", -1},
        {"byte 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lwtest::expectKeyChangesNothing({}, c.key);
    }
}

// --- Held boxes ----------------------------------------------------------------

// The Up box gives its key at the press, again after 500000 uclock units and
// then every 25000, one key per turn at most; each key is one speed step.
TEST(KeyDispatchMouse, HoldingTheUpBoxRepeatsTheSpeedStep) {
    Harness h(Start::Quiet);
    h.unpaced();  // the clock moves by the waits below alone
    const lw::Point up = centreOf(h, lw::kBoxSpeedUp);
    struct Step {
        std::int64_t wait;  // processor time passing before the event
        int steps;          // speed steps of S1 so far
    };
    const Step holds[] = {
        {0, 1},           // the press
        {250000, 1},      {249999, 1}, {1, 2},  // the first repeat after 500000
        {24999, 2},       {1, 3},                // then every 25000
        {25000, 4},       {30000, 5},  {10000, 5}, {15000, 6},
        {1000000, 7},     // a long wait still gives one key
        {0, 7},
    };
    const lw::MotionState& m = h.p.motion;
    // One speed step from v is (v + speedStep) / (1 + v speedStep / c^2): n steps from rest
    // give c tanh(n atanh(speedStep / c)).
    auto afterSteps = [&](int n) { return m.c * std::tanh(n * std::atanh(m.speedStep / m.c)); };
    int changes = 0;
    double last = m.s1.v;
    for (std::size_t i = 0; i < std::size(holds); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        h.gx.clockStep(holds[i].wait);
        if (i == 0)
            h.gx.leftDown(up.x, up.y);
        else
            h.gx.move(up.x, up.y);
        ASSERT_TRUE(h.runTurn(1));
        changes += m.s1.v != last;
        last = m.s1.v;
        EXPECT_EQ(changes, holds[i].steps);
        EXPECT_NEAR(m.s1.v, afterSteps(holds[i].steps), 1e-12);
        EXPECT_EQ(h.p.panel.boxLit[lw::kBoxSpeedUp], 1);
    }
    h.gx.clockStep(1000000);
    h.gx.leftUp(up.x, up.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_NEAR(m.s1.v, afterSteps(7), 1e-12);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxSpeedUp], 0);
    EXPECT_EQ(h.p.panel.heldBox, -1);
}

TEST(KeyDispatchMouse, TheTBoxOpensTheBoxesOfTheThirdSystem) {
    Harness h(Start::Quiet);
    const lw::Point vUp = centreOf(h, lw::kBoxS2SpeedUp);
    const lw::Point tBox = centreOf(h, lw::kBoxThird);
    const lw::MotionState& m = h.p.motion;

    // Before: box 72's place lies beyond the boxes clicks are tested against.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);

    // T is a release key: lit at the press, its key at the release.
    h.gx.leftDown(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(m.thirdSystemOn, 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxThird], 1);
    h.gx.leftUp(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'T');
    EXPECT_EQ(m.thirdSystemOn, 1);
    EXPECT_EQ(h.p.panel.lastClickableBox, 75);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxThird], 1);  // unlit by the release, lit again by T

    // Now box 72 speeds S2 up at the press.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'V');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s1.v, 0.0);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxS2SpeedUp], 0);
}

// --- A long run of the keys of the motion, colours and screen modes ------------

TEST(KeyDispatchInvariants, ARandomRunOfKeysKeepsTheSystemsConsistent) {
    using namespace gfx;
    // T and F5 twice: more of the run with S2 on, in both large modes.
    const int keys[] = {K_UP, K_DOWN, 'V', 'v',  K_RIGHT, K_LEFT, 'o',  'i',  'g',  's',  'S',  'T', 'T', 'B',
                        '=',  'H',    'c', 'C',  '>',     '<',    '&',  K_F1, K_F2, K_F3, K_F4, K_F5, K_F5};
    Harness h;
    const lw::MotionState& m = h.p.motion;
    const lw::ScreenState& s = h.p.screen;
    const lw::PanelState& pn = h.p.panel;
    const gfx::Color white = s.whiteColour;  // the line colour of every mode entry
    // Without D and d the time step only follows the screen mode.
    const double dtPerFactor = m.dt / m.dtModeFactors[s.screenMode];
    std::mt19937 rng(20240611);
    // Steps spent in each mode, and with S2 on in modes 3 and 4: the run must
    // have gone through all of them for its checks to mean something.
    std::array<int, 5> inMode{};
    std::array<int, 2> withS2{};
    for (int step = 0; step < 3000; ++step) {
        const int key = keys[rng() % std::size(keys)];
        // The key of the current mode goes on to the next show, which loads
        // its own family's time step; this run stays in show 1/7.
        if (key == K_F1 + s.screenMode) continue;
        h.press(key);
        SCOPED_TRACE("step " + std::to_string(step) + ", key " + std::to_string(key));
        const int screenMode = s.screenMode;
        const int H = s.height;
        ++inMode[screenMode];
        if (m.thirdSystemOn && screenMode >= 3) ++withS2[screenMode - 3];

        ASSERT_TRUE(m.s0Visible || m.s1.visible || m.s2.visible);
        ASSERT_EQ(h.gx.screen().width(), lw::kModes[screenMode].windowWidth);
        ASSERT_EQ(H, lw::areaHeight(screenMode));
        ASSERT_NEAR(m.dt / m.dtModeFactors[screenMode], dtPerFactor, 1e-15);
        ASSERT_EQ(m.chosenDt, m.dt);
        if (m.thirdSystemOn) {
            ASSERT_GE(screenMode, 3);
            ASSERT_EQ(pn.lastClickableBox, 75);
            ASSERT_EQ(m.copyS1OnSwitchOn, 0);
            ASSERT_EQ(s.s0LineRow, H / 2);
            ASSERT_EQ(h.p.motion.s1.lineRow, H / 2 + H / 4);
            ASSERT_EQ(h.p.motion.s2.lineRow, H / 2 - H / 4);
            ASSERT_EQ(pn.boxLit[lw::kBoxS2], m.s2.visible);
            ASSERT_GT(pixelsOfTheThirdPanel(h), 0);
        } else {
            ASSERT_EQ(pn.lastClickableBox, 70);
            ASSERT_EQ(m.s2.visible, 0);
            ASSERT_EQ(s.s0LineRow, H / 2 - H / 6);
            ASSERT_EQ(h.p.motion.s1.lineRow, H / 2 + H / 6);
        }
        ASSERT_EQ(pn.boxLit[lw::kBoxThird], m.thirdSystemOn);
        if (screenMode != 0) {
            // (Mode 0 draws no panel highlights for these.)
            ASSERT_EQ(pn.boxLit[lw::kBoxS0], m.s0Visible);
            ASSERT_EQ(pn.boxLit[lw::kBoxS1], m.s1.visible);
            ASSERT_EQ(pn.boxLit[lw::kBoxFollow], m.followS1);
        }
        ASSERT_EQ(pn.boxLit[lw::kBoxMode0 + screenMode], 1);
        ASSERT_EQ(pn.boxLit[lw::kBoxComponent0 + h.p.shows.componentMode], 1);
        ASSERT_EQ(pn.boxLit[h.p.waves.currentSlot - h.p.waves.groupStart], 1);

        ASSERT_NEAR(m.s1.forwardFactor * m.s1.backwardFactor, 1, 1e-9);
        ASSERT_NEAR(m.s2.forwardFactor * m.s2.backwardFactor, 1, 1e-9);
        ASSERT_LT(std::fabs(m.s1.v), m.c);
        ASSERT_LT(std::fabs(m.s2.v), m.c);
        ASSERT_NEAR(m.s1.beta, std::sqrt(1 - m.s1.v * m.s1.v / (m.c * m.c)), 1e-9);

        // The background cycles through three colours; on white the lines are
        // black and the moving systems black or dark blue.
        if (s.areaBackground == s.whiteColour) {
            ASSERT_COLOUR(s.waveColour, s.blackColour);
            ASSERT_TRUE(s.movingColour == s.blackColour || s.movingColour == s.defaultBackground);
        } else {
            ASSERT_TRUE(s.areaBackground == s.defaultBackground || s.areaBackground == s.blackColour);
            ASSERT_COLOUR(s.waveColour, white);
            ASSERT_TRUE(s.movingColour == white || s.movingColour == s.orangeColour);
        }
        ASSERT_COLOUR(s.clockOption.bg, s.areaBackground);
        ASSERT_COLOUR(s.unitOption.bg, s.areaBackground);
    }
    for (int screenMode = 0; screenMode < 5; ++screenMode) EXPECT_GT(inMode[screenMode], 100) << screenMode;
    EXPECT_GT(withS2[0], 100);
    EXPECT_GT(withS2[1], 100);
}

}  // namespace
