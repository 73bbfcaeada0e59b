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
    const lw::Point a = lw::absolutePosition(h.p.panel.bt, b);
    return {a.x + h.p.panel.bt[b].w / 2, a.y + h.p.panel.bt[b].h / 2};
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
    // One speed step from v is (v + dv) / (1 + v dv / c^2): n steps from rest
    // give c tanh(n atanh(dv / c)).
    auto afterSteps = [&](int n) { return m.c * std::tanh(n * std::atanh(m.dv / m.c)); };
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
        EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxSpeedUp], 1);
    }
    h.gx.clockStep(1000000);
    h.gx.leftUp(up.x, up.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.ch, -1);
    EXPECT_NEAR(m.s1.v, afterSteps(7), 1e-12);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxSpeedUp], 0);
    EXPECT_EQ(h.p.panel.inwbcd, -1);
}

TEST(KeyDispatchMouse, TheTBoxOpensTheBoxesOfTheThirdSystem) {
    Harness h(Start::Quiet);
    const lw::Point vUp = centreOf(h, lw::kBoxS2SpeedUp);
    const lw::Point tBox = centreOf(h, lw::kBoxThird);
    const lw::MotionState& m = h.p.motion;

    // Before: box 72's place lies beyond the boxes clicks are tested against.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.ch, -1);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.ch, -1);

    // T is a release key: lit at the press, its key at the release.
    h.gx.leftDown(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(m.thirds, 0);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxThird], 1);
    h.gx.leftUp(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.ch, 'T');
    EXPECT_EQ(m.thirds, 1);
    EXPECT_EQ(h.p.panel.lastbox, 75);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxThird], 1);  // unlit by the release, lit again by T

    // Now box 72 speeds S2 up at the press.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.ch, 'V');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s1.v, 0.0);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(h.p.panel.isbtinvert[lw::kBoxS2SpeedUp], 0);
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
    const gfx::Color white = s.blanc;  // the line colour of every mode entry
    // Without D and d the time step only follows the screen mode.
    const double dtPerFactor = m.dt / m.dtmodefactor[s.md];
    std::mt19937 rng(20240611);
    // Steps spent in each mode, and with S2 on in modes 3 and 4: the run must
    // have gone through all of them for its checks to mean something.
    std::array<int, 5> inMode{};
    std::array<int, 2> withS2{};
    for (int step = 0; step < 3000; ++step) {
        const int key = keys[rng() % std::size(keys)];
        // The key of the current mode goes on to the next show, which loads
        // its own family's time step; this run stays in show 1/7.
        if (key == K_F1 + s.md) continue;
        h.press(key);
        SCOPED_TRACE("step " + std::to_string(step) + ", key " + std::to_string(key));
        const int md = s.md;
        const int H = s.height;
        ++inMode[md];
        if (m.thirds && md >= 3) ++withS2[md - 3];

        ASSERT_TRUE(m.nohides0 || m.s1.nohidesv || m.s2.nohidesv);
        ASSERT_EQ(h.gx.screen().width(), lw::kModes[md].windowWidth);
        ASSERT_EQ(H, lw::heigh(md));
        ASSERT_NEAR(m.dt / m.dtmodefactor[md], dtPerFactor, 1e-15);
        ASSERT_EQ(m.sdt, m.dt);
        if (m.thirds) {
            ASSERT_GE(md, 3);
            ASSERT_EQ(pn.lastbox, 75);
            ASSERT_EQ(m.firstthirds, 0);
            ASSERT_EQ(s.mids, H / 2);
            ASSERT_EQ(h.p.motion.s1.midv, H / 2 + H / 4);
            ASSERT_EQ(h.p.motion.s2.midv, H / 2 - H / 4);
            ASSERT_EQ(pn.isbtinvert[lw::kBoxS2], m.s2.nohidesv);
            ASSERT_GT(pixelsOfTheThirdPanel(h), 0);
        } else {
            ASSERT_EQ(pn.lastbox, 70);
            ASSERT_EQ(m.s2.nohidesv, 0);
            ASSERT_EQ(s.mids, H / 2 - H / 6);
            ASSERT_EQ(h.p.motion.s1.midv, H / 2 + H / 6);
        }
        ASSERT_EQ(pn.isbtinvert[lw::kBoxThird], m.thirds);
        if (md != 0) {
            // (Mode 0 draws no panel highlights for these.)
            ASSERT_EQ(pn.isbtinvert[lw::kBoxS0], m.nohides0);
            ASSERT_EQ(pn.isbtinvert[lw::kBoxS1], m.s1.nohidesv);
            ASSERT_EQ(pn.isbtinvert[lw::kBoxFollow], m.followsv);
        }
        ASSERT_EQ(pn.isbtinvert[lw::kBoxMode0 + md], 1);
        ASSERT_EQ(pn.isbtinvert[lw::kBoxComponent0 + h.p.shows.ncomp], 1);
        ASSERT_EQ(pn.isbtinvert[h.p.waves.nw - h.p.waves.groupofw], 1);

        ASSERT_NEAR(m.s1.kpv * m.s1.kmv, 1, 1e-9);
        ASSERT_NEAR(m.s2.kpv * m.s2.kmv, 1, 1e-9);
        ASSERT_LT(std::fabs(m.s1.v), m.c);
        ASSERT_LT(std::fabs(m.s2.v), m.c);
        ASSERT_NEAR(m.s1.beta, std::sqrt(1 - m.s1.v * m.s1.v / (m.c * m.c)), 1e-9);

        // The background cycles through three colours; on white the lines are
        // black and the moving systems black or dark blue.
        if (s.bkw == s.blanc) {
            ASSERT_COLOUR(s.coul, s.noir);
            ASSERT_TRUE(s.coulv == s.noir || s.coulv == s.bk);
        } else {
            ASSERT_TRUE(s.bkw == s.bk || s.bkw == s.noir);
            ASSERT_COLOUR(s.coul, white);
            ASSERT_TRUE(s.coulv == white || s.coulv == s.coul2);
        }
        ASSERT_COLOUR(s.optc.bg, s.bkw);
        ASSERT_COLOUR(s.optu.bg, s.bkw);
    }
    for (int md = 0; md < 5; ++md) EXPECT_GT(inMode[md], 100) << md;
    EXPECT_GT(withS2[0], 100);
    EXPECT_GT(withS2[1], 100);
}

}  // namespace
