// The key dispatch: one ordered pass over the command table, the codes some
// handlers rewrite for a later row of the same pass, the guards, the keys
// that do nothing, the boxes that give keys while held, and what a long run
// of these keys keeps true.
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
#include <utility>
#include <vector>

#include "commands/dispatch.h"
#include "core/main_loop.h"
#include "gfx/events.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

// The centre of box b on the screen.
lw::Point centreOf(const Harness& h, int b) {
    const lw::Point a = lw::absolutePosition(h.p.panel.bt, b);
    return {a.x + h.p.panel.bt[b].w / 2, a.y + h.p.panel.bt[b].h / 2};
}

// Dispatches one code without running a frame first.
void dispatchKey(Harness& h, int key) {
    h.p.loop.ch = key;
    lw::dispatch(h.p);
}

// Everything the keys of the table may touch, by name, and the screen.
struct Snapshot {
    std::vector<std::pair<std::string, double>> values;
    gfx::Context screen;
};

Snapshot snapshot(Harness& h) {
    const lw::Program& p = h.p;
    const lw::MotionState& m = p.motion;
    const lw::ScreenState& s = p.screen;
    Snapshot n;
    auto& v = n.values;
    v = {{"t", m.t},
         {"dt", m.dt},
         {"sdt", m.sdt},
         {"v", m.s1.v},
         {"vT", m.s2.v},
         {"beta", m.s1.beta},
         {"betaT", m.s2.beta},
         {"orr", m.orr},
         {"kpv", m.s1.kpv},
         {"kmv", m.s1.kmv},
         {"phpv", m.s1.phpv},
         {"phmv", m.s1.phmv},
         {"xv0", m.s1.xv0},
         {"kpvT", m.s2.kpv},
         {"kmvT", m.s2.kmv},
         {"phpvT", m.s2.phpv},
         {"phmvT", m.s2.phmv},
         {"xvT0", m.s2.xv0},
         {"nohides0", m.nohides0},
         {"nohidesv", m.s1.nohidesv},
         {"nohidesvT", m.s2.nohidesv},
         {"thirds", m.thirds},
         {"firstthirds", m.firstthirds},
         {"followsv", m.followsv},
         {"nworr", m.nworr},
         {"md", s.md},
         {"width", s.width},
         {"height", s.height},
         {"mids", s.mids},
         {"midv", h.p.motion.s1.midv},
         {"midvT", h.p.motion.s2.midv},
         {"smids", s.smids},
         {"smidv", s.smidv},
         {"sTmids", s.sTmids},
         {"sTmidv", s.sTmidv},
         {"sTmidvT", s.sTmidvT},
         {"origin", s.origin},
         {"bkw", s.bkw},
         {"coul", s.coul},
         {"coulv", s.coulv},
         {"scoul", s.scoul},
         {"scoulv", s.scoulv},
         {"optc.bg", s.optc.bg},
         {"optu.bg", s.optu.bg},
         {"whatisshow", p.shows.whatisshow},
         {"planewave", p.shows.planewave},
         {"gam", p.shows.gam},
         {"nohides0pc", m.nohides0pc},
         {"nohidesvpc", m.s1.nohidesvpc},
         {"thirdspc", m.s2.nohidesvpc},
         {"ncomp", p.shows.ncomp},
         {"ify", p.shows.ify},
         {"igy", p.shows.igy},
         {"ifx", p.shows.ifx},
         {"igx", p.shows.igx},
         {"nw", p.waves.nw},
         {"nperiod", p.waves.nperiod},
         {"groupofw", p.waves.groupofw},
         {"nclk", p.clocks.nclk},
         {"delai", p.loop.delai},
         {"running", p.loop.running ? 1 : 0},
         {"lastbox", p.panel.lastbox},
         {"inwbcd", p.panel.inwbcd},
         {"modeSets", h.gx.modeSets}};
    for (int b = 0; b < 95; ++b) v.push_back({"isbtinvert[" + std::to_string(b) + "]", p.panel.isbtinvert[b]});
    n.screen = h.gx.screen();
    return n;
}

void expectSame(const Snapshot& before, const Snapshot& after) {
    ASSERT_EQ(before.values.size(), after.values.size());
    for (std::size_t i = 0; i < before.values.size(); ++i)
        EXPECT_EQ(before.values[i].second, after.values[i].second) << before.values[i].first;
    ASSERT_EQ(before.screen.width(), after.screen.width());
    ASSERT_EQ(before.screen.height(), after.screen.height());
    EXPECT_EQ(lwtest::differences(after.screen, before.screen), 0) << "pixels of the screen changed";
}

// Pixels of box 71's place on the screen that are not the window's
// background: none in mode 3 while the third system's panel is not shown.
int pixelsOfTheThirdPanel(Harness& h) {
    const lw::BoxRec& b = h.p.panel.bt[71];
    return lwtest::countOtherIn(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h, h.p.screen.coulfond);
}

// --- Rewritten codes: a later row of the same pass fires -------------------

TEST(KeyDispatch, ResetWithTheThirdSystemOnAlsoSwitchesItOffInTheSamePass) {
    Harness h;
    h.press('T');
    h.press(gfx::K_UP);
    h.press('V');
    ASSERT_EQ(h.p.motion.thirds, 1);
    ASSERT_EQ(h.p.motion.s2.midv, 98);
    ASSERT_GT(pixelsOfTheThirdPanel(h), 0);

    h.press('i');
    const lw::MotionState& m = h.p.motion;
    EXPECT_EQ(m.thirds, 0);
    EXPECT_EQ(m.s2.nohidesv, 0);
    EXPECT_EQ(m.s1.v, 0.0);
    EXPECT_EQ(m.s2.v, 0.0);
    EXPECT_EQ(h.p.screen.mids, 131);
    EXPECT_EQ(h.p.motion.s1.midv, 261);
    // The three-system rows are kept aside for the next switching-on.
    EXPECT_EQ(h.p.screen.sTmids, 196);
    EXPECT_EQ(h.p.screen.sTmidv, 294);
    EXPECT_EQ(h.p.screen.sTmidvT, 98);
    EXPECT_EQ(h.p.panel.isbtinvert[40], 0);
    EXPECT_EQ(h.p.panel.lastbox, 70);
    EXPECT_EQ(h.p.loop.ch, 'T');  // the code of the turn is the rewritten one
    EXPECT_EQ(pixelsOfTheThirdPanel(h), 0);  // what the panel covered is back
    EXPECT_EQ(h.p.screen.md, 3);
}

TEST(KeyDispatch, ResetWithTheThirdSystemOffLeavesItOff) {
    Harness h;
    h.press(gfx::K_UP);
    h.press('i');
    EXPECT_EQ(h.p.motion.thirds, 0);
    EXPECT_EQ(h.p.motion.s1.v, 0.0);
    EXPECT_EQ(h.p.loop.ch, 'i');
    EXPECT_EQ(h.p.panel.isbtinvert[40], 0);
    EXPECT_EQ(h.p.screen.mids, 131);
    EXPECT_EQ(h.p.motion.s1.midv, 261);
    EXPECT_EQ(pixelsOfTheThirdPanel(h), 0);
}

// The rows of S2 answer only while it is on; T then switches it on and off.
TEST(KeyDispatch, TheThirdSystemKeysActOnlyWhileItIsOn) {
    Harness h;
    h.press('T');
    const lw::MotionState& m = h.p.motion;
    EXPECT_EQ(m.thirds, 1);
    h.press('V');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    h.press('v');
    h.press('v');
    EXPECT_NEAR(m.s2.v, -0.02, 1e-12);
    EXPECT_EQ(m.s1.v, 0.0);  // S1 untouched
    h.press(gfx::K_UP);
    h.press('=');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s2.kpv, m.s1.kpv);
    EXPECT_EQ(m.s2.phmv, m.s1.phmv);
    h.press('H');
    EXPECT_EQ(m.s2.nohidesv, 0);
    EXPECT_EQ(h.p.panel.isbtinvert[75], 0);
    h.press('H');
    EXPECT_EQ(m.s2.nohidesv, 1);
    EXPECT_EQ(h.p.panel.isbtinvert[75], 1);
    h.press('T');
    EXPECT_EQ(m.thirds, 0);
}

// --- Codes that do nothing ---------------------------------------------------

struct NoOpCase {
    const char* what;
    std::vector<int> before;  // keys pressed first
    int key;
};

TEST(KeyDispatch, CodesWithoutARowOrWithAFailingGuardChangeNothing) {
    const NoOpCase cases[] = {
        {"Z of hidden box 64", {}, 'Z'},
        {"E of hidden box 66", {}, 'E'},
        {"q of hidden box 68", {}, 'q'},
        {"Q of hidden box 70", {}, 'Q'},
        {"0xFF", {}, 0xFF},
        {"no key", {}, -1},
        {"byte 0", {}, 0},
        {"B with S2 off", {}, 'B'},
        {"V with S2 off", {}, 'V'},
        {"v with S2 off", {}, 'v'},
        {"= with S2 off, S1 moving", {gfx::K_UP}, '='},
        {"H with S2 off", {}, 'H'},
        {"B after S2 was on and off again", {'T', 'T'}, 'B'},
        {"H after S2 was on and off again", {'T', 'T'}, 'H'},
        {"V after S2 was on and off again", {'T', 'T'}, 'V'},
        // The plane wave exists in the plane shows only, and its keys act
        // only while it is on.
        {"n in show 1/7", {}, 'n'},
        {"n in show 2/7", {'L'}, 'n'},
        {"J with the plane wave off", {'L', 'L'}, 'J'},
        {"j with the plane wave off", {'L', 'L'}, 'j'},
        {", with the plane wave off", {'L', 'L'}, ','},
        {"; with the plane wave off", {'L', 'L'}, ';'},
        {": with the plane wave off, S2 on", {'T', 'L', 'L'}, ':'},
    };
    for (const NoOpCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        for (int k : c.before) h.press(k);
        const Snapshot before = snapshot(h);
        dispatchKey(h, c.key);
        expectSame(before, snapshot(h));
        EXPECT_EQ(h.p.loop.ch, c.key);  // nothing rewrote it
    }
}

// --- Held boxes ----------------------------------------------------------------

// The Up box gives its key at the press, again after 500000 uclock units and
// then every 25000, one key per turn at most; each key is one speed step.
TEST(KeyDispatchMouse, HoldingTheUpBoxRepeatsTheSpeedStep) {
    Harness h(Start::Quiet);
    const lw::Point up = centreOf(h, 21);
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
        EXPECT_EQ(h.p.panel.isbtinvert[21], 1);
    }
    h.gx.clockStep(1000000);
    h.gx.leftUp(up.x, up.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(h.p.loop.ch, -1);
    EXPECT_NEAR(m.s1.v, afterSteps(7), 1e-12);
    EXPECT_EQ(h.p.panel.isbtinvert[21], 0);
    EXPECT_EQ(h.p.panel.inwbcd, -1);
}

TEST(KeyDispatchMouse, TheTBoxOpensTheBoxesOfTheThirdSystem) {
    Harness h(Start::Quiet);
    const lw::Point vUp = centreOf(h, 72);
    const lw::Point tBox = centreOf(h, 40);
    const lw::MotionState& m = h.p.motion;

    // Before: box 72's place lies beyond the boxes clicks are tested against.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(h.p.loop.ch, -1);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(h.p.loop.ch, -1);

    // T is a release key: lit at the press, its key at the release.
    h.gx.leftDown(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(m.thirds, 0);
    EXPECT_EQ(h.p.panel.isbtinvert[40], 1);
    h.gx.leftUp(tBox.x, tBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(h.p.loop.ch, 'T');
    EXPECT_EQ(m.thirds, 1);
    EXPECT_EQ(h.p.panel.lastbox, 75);
    EXPECT_EQ(h.p.panel.isbtinvert[40], 1);  // unlit by the release, lit again by T

    // Now box 72 speeds S2 up at the press.
    h.gx.leftDown(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(h.p.loop.ch, 'V');
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(m.s1.v, 0.0);
    h.gx.leftUp(vUp.x, vUp.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_NEAR(m.s2.v, 0.02, 1e-12);
    EXPECT_EQ(h.p.panel.isbtinvert[72], 0);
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
            ASSERT_EQ(pn.isbtinvert[75], m.s2.nohidesv);
            ASSERT_GT(pixelsOfTheThirdPanel(h), 0);
        } else {
            ASSERT_EQ(pn.lastbox, 70);
            ASSERT_EQ(m.s2.nohidesv, 0);
            ASSERT_EQ(s.mids, H / 2 - H / 6);
            ASSERT_EQ(h.p.motion.s1.midv, H / 2 + H / 6);
        }
        ASSERT_EQ(pn.isbtinvert[40], m.thirds);
        if (md != 0) {
            // (Mode 0 draws no panel highlights for these.)
            ASSERT_EQ(pn.isbtinvert[57], m.nohides0);
            ASSERT_EQ(pn.isbtinvert[58], m.s1.nohidesv);
            ASSERT_EQ(pn.isbtinvert[52], m.followsv);
        }
        ASSERT_EQ(pn.isbtinvert[35 + md], 1);
        ASSERT_EQ(pn.isbtinvert[41 + h.p.shows.ncomp], 1);
        ASSERT_EQ(pn.isbtinvert[h.p.waves.nw - h.p.waves.groupofw], 1);

        ASSERT_NEAR(m.s1.kpv * m.s1.kmv, 1, 1e-9);
        ASSERT_NEAR(m.s2.kpv * m.s2.kmv, 1, 1e-9);
        ASSERT_LT(std::fabs(m.s1.v), m.c);
        ASSERT_LT(std::fabs(m.s2.v), m.c);
        ASSERT_NEAR(m.s1.beta, std::sqrt(1 - m.s1.v * m.s1.v / (m.c * m.c)), 1e-9);

        // The background cycles through three colours; on white the lines are
        // black and the moving systems black or dark blue.
        if (s.bkw == s.blanc) {
            ASSERT_EQ(s.coul, s.noir);
            ASSERT_TRUE(s.coulv == s.noir || s.coulv == s.bk);
        } else {
            ASSERT_TRUE(s.bkw == s.bk || s.bkw == s.noir);
            ASSERT_EQ(s.coul, white);
            ASSERT_TRUE(s.coulv == white || s.coulv == s.coul2);
        }
        ASSERT_EQ(s.optc.bg, s.bkw);
        ASSERT_EQ(s.optu.bg, s.bkw);
    }
    for (int md = 0; md < 5; ++md) EXPECT_GT(inMode[md], 100) << md;
    EXPECT_GT(withS2[0], 100);
    EXPECT_GT(withS2[1], 100);
}

}  // namespace
