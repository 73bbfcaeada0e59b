// The plane wave: n on and off, its direction (J, j), and the central waves
// the systems may keep meanwhile (, ; : and the right clicks on s, S, H).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "state/constants.h"
#include "support/harness.h"
#include "support/key_effects.h"

namespace lwtest {
namespace {

void toPlaneWave(Harness& h, int show = 2) {
    while (h.p.shows.showIndex != show) h.press('L');
    h.press('n');
    ASSERT_EQ(h.p.shows.planeWave, 1);
}

TEST(PlaneWaveKeys, TheDirectionStepsByDegreesAndStopsAtRightAngles) {
    Harness h(Start::Quiet);
    const lw::ShowState& sh = h.p.shows;
    toPlaneWave(h);
    for (int i = 0; i < 30; ++i) h.press('J');
    EXPECT_EQ(sh.planeAngle, 0.0);
    EXPECT_EQ(sh.cosPlaneAngle, 1.0);
    EXPECT_EQ(sh.sinPlaneAngle, 0.0);
    h.press('J');
    EXPECT_NEAR(sh.planeAngle, lw::pi / 180, 1e-15);
    for (int i = 0; i < 100; ++i) {
        h.press('J');
        ASSERT_LE(sh.planeAngle, lw::pi / 2);
    }
    EXPECT_EQ(sh.planeAngle, lw::pi / 2);
    for (int i = 0; i < 200; ++i) {
        h.press('j');
        ASSERT_GE(sh.planeAngle, -lw::pi / 2);
    }
    EXPECT_EQ(sh.planeAngle, -lw::pi / 2);
    EXPECT_EQ(sh.sinPlaneAngle, -1.0);
    // The direction outlives the plane wave, its show and the screen mode.
    h.press('n');
    h.press('I');
    h.press(gfx::K_F2);
    EXPECT_EQ(sh.planeAngle, -lw::pi / 2);
}

TEST(PlaneWaveKeys, NLightsItsBoxAndGivesEverySystemThePlaneWave) {
    Harness h(Start::Quiet);
    lw::Program& p = h.p;
    toPlaneWave(h);
    EXPECT_EQ(p.panel.boxLit[lw::kBoxPlaneWave], 1);
    h.press(',');
    ASSERT_EQ(p.motion.s0KeepsCentralWave, 1);
    h.press('n');
    EXPECT_EQ(p.shows.planeWave, 0);
    EXPECT_EQ(p.panel.boxLit[lw::kBoxPlaneWave], 0);
    EXPECT_EQ(p.motion.s0KeepsCentralWave, 0);
    h.press('n');
    EXPECT_EQ(p.motion.s0KeepsCentralWave, 0);
    // The screen-mode entry lights the box again (and mode 0 draws none).
    h.press(gfx::K_F2);
    EXPECT_EQ(p.panel.boxLit[lw::kBoxPlaneWave], 1);
    h.press(gfx::K_F1);
    EXPECT_EQ(p.panel.boxLit[lw::kBoxPlaneWave], 0);
    h.press('n');
    h.press(gfx::K_F4);
    EXPECT_EQ(p.shows.planeWave, 0);
    EXPECT_EQ(p.panel.boxLit[lw::kBoxPlaneWave], 0);
}

// A system may take its central wave only while another shown system keeps
// the plane wave; a hidden system's key changes nothing.
struct FlagCase {
    const char* what;
    int shown0, shown1, shown2;
    int pc0, pc1, pc2;  // before
    int key;
    int want0, want1, want2;
};

TEST(PlaneWaveKeys, TheLastSystemWithThePlaneWaveKeepsIt) {
    const FlagCase cases[] = {
        {"S0 takes its central wave", 1, 1, 0, 0, 0, 0, ',', 1, 0, 0},
        {"and gives it back", 1, 1, 0, 1, 0, 0, ',', 0, 0, 0},
        {"only S0 shown", 1, 0, 0, 0, 0, 0, ',', 0, 0, 0},
        {"S1 already central, S2 hidden", 1, 1, 0, 0, 1, 0, ',', 0, 1, 0},
        {"S1 hidden, S2 plane", 1, 0, 1, 0, 0, 0, ',', 1, 0, 0},
        {"S0 hidden", 0, 1, 0, 0, 0, 0, ',', 0, 0, 0},
        {"S0 hidden keeps a flag set before", 0, 1, 0, 1, 0, 0, ',', 1, 0, 0},
        {"S1 while S0 is plane", 1, 1, 0, 0, 0, 0, ';', 0, 1, 0},
        {"S1 while S0 is central", 1, 1, 0, 1, 0, 0, ';', 1, 0, 0},
        {"S2 while S0 and S1 are central", 1, 1, 1, 1, 1, 0, ':', 1, 1, 0},
        {"S2 while S1 is plane", 1, 1, 1, 1, 0, 0, ':', 1, 0, 1},
        {"S2 hidden", 1, 1, 0, 0, 0, 0, ':', 0, 0, 0},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(Start::Quiet);
        lw::MotionState& m = h.p.motion;
        if (c.shown2) h.press('T');
        toPlaneWave(h);
        m.s0Visible = c.shown0;
        m.s1.visible = c.shown1;
        m.s2.visible = c.shown2;
        m.s0KeepsCentralWave = c.pc0;
        m.s1.keepsCentralWave = c.pc1;
        m.s2.keepsCentralWave = c.pc2;
        h.press(c.key);
        EXPECT_EQ(m.s0KeepsCentralWave, c.want0);
        EXPECT_EQ(m.s1.keepsCentralWave, c.want1);
        EXPECT_EQ(m.s2.keepsCentralWave, c.want2);
    }
}

// The right clicks on the boxes of s, S and H give , ; and :.
TEST(PlaneWaveKeys, RightClicksOnTheBoxesOfTheSystems) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    h.press('T');
    toPlaneWave(h);
    auto rightClick = [&](int b) {
        const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
        h.gx.rightDown(a.x + h.p.panel.boxes[b].w / 2, a.y + h.p.panel.boxes[b].h / 2);
        ASSERT_TRUE(h.runTurn(1));
    };
    rightClick(lw::kBoxS0);
    EXPECT_EQ(m.s0KeepsCentralWave, 1);
    EXPECT_EQ(m.s0Visible, 1);  // the right button does not hide S0
    rightClick(lw::kBoxS1);
    EXPECT_EQ(m.s1.keepsCentralWave, 1);
    rightClick(lw::kBoxS2);
    EXPECT_EQ(m.s2.keepsCentralWave, 0);  // S2 is the last with the plane wave
    rightClick(lw::kBoxS0);
    rightClick(lw::kBoxS2);
    EXPECT_EQ(m.s0KeepsCentralWave, 0);
    EXPECT_EQ(m.s2.keepsCentralWave, 1);
}

// The plane wave exists in the plane shows only, and its keys act only while
// it is on.
TEST(PlaneWaveKeys, OutsideThePlaneWaveTheyChangeNothing) {
    const struct {
        const char* what;
        std::vector<int> before;  // keys pressed first
        int key;
    } cases[] = {
        {"n in show 1/7", {}, 'n'},
        {"n in show 2/7", {'L'}, 'n'},
        {"J with the plane wave off", {'L', 'L'}, 'J'},
        {"j with the plane wave off", {'L', 'L'}, 'j'},
        {", with the plane wave off", {'L', 'L'}, ','},
        {"; with the plane wave off", {'L', 'L'}, ';'},
        {": with the plane wave off, S2 on", {'T', 'L', 'L'}, ':'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectKeyChangesNothing(c.before, c.key);
    }
}

}  // namespace
}  // namespace lwtest
