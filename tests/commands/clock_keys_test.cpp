// The clock keys: one clock on the red point (k), the set along the wave or
// none (K), the labels hidden or shown (h, u), the units origin (z), and the
// red-point distance captions that come and go with the clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/clock_keys.h"
#include "commands/third_system_keys.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

std::vector<double> table(const lw::ClockState& k) { return {k.clockPlaces.begin(), k.clockPlaces.begin() + k.clockCount}; }

void expectPlaces(const lw::ClockState& k, const std::vector<double>& want) {
    ASSERT_EQ(k.clockCount, static_cast<int>(want.size()));
    for (int i = 0; i < k.clockCount; ++i) EXPECT_NEAR(k.clockPlaces[i], want[i], 1e-12) << i;
}

TEST(ClockKey, PutsAClockOnTheRedPointOrTakesTheOneWithinAPixel) {
    Harness h(Start::Quiet);
    lw::ClockState& k = h.p.clocks;
    lw::MotionState& m = h.p.motion;
    for (int i = 0; i < 8; ++i) h.press(gfx::K_RIGHT);  // redPoint 1 (slot 3: steps of 10/80)
    ASSERT_DOUBLE_EQ(m.redPoint, 1.0);
    h.press('k');
    m.redPoint = 3;
    h.press('k');
    m.redPoint = 0.5;
    h.press('k');
    expectPlaces(k, {0.5, 1, 3});  // in ascending order
    // A second k at the same red point gives the table back as it was.
    const std::vector<double> before = table(k);
    m.redPoint = 2;
    h.press('k');
    expectPlaces(k, {0.5, 1, 2, 3});
    h.press('k');
    EXPECT_EQ(table(k), before);

    // Less than a pixel (1/25 unit) away is the same clock, on either side.
    struct Case {
        double redPoint;
        int clockCount;
    } cases[] = {{1.03, 2}, {0.97, 2}, {1.0399, 2}, {1.05, 4}, {0.95, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redPoint);
        k.clockCount = 3;
        k.clockPlaces[0] = 0.5, k.clockPlaces[1] = 1, k.clockPlaces[2] = 3;
        m.redPoint = c.redPoint;
        h.press('k');
        EXPECT_EQ(k.clockCount, c.clockCount);
        for (int i = 1; i < k.clockCount; ++i) EXPECT_LT(k.clockPlaces[i - 1], k.clockPlaces[i]);
    }
}

TEST(ClockKey, AFullTableRefusesANewClockButStillGivesOneUp) {
    Harness h(Start::Quiet);
    lw::ClockState& k = h.p.clocks;
    k.clockCount = lw::kMaxClocks;
    for (int i = 0; i < lw::kMaxClocks; ++i) k.clockPlaces[i] = i * 0.1;
    const std::vector<double> full = table(k);
    h.p.motion.redPoint = 3.45;  // between two clocks
    h.press('k');
    EXPECT_EQ(table(k), full);
    h.p.motion.redPoint = 3.0;  // on one
    h.press('k');
    EXPECT_EQ(k.clockCount, lw::kMaxClocks - 1);
    h.p.motion.redPoint = 3.45;
    h.press('k');
    EXPECT_EQ(k.clockCount, lw::kMaxClocks);
    EXPECT_DOUBLE_EQ(k.clockPlaces[33], 3.4);  // 3.0 is gone
    EXPECT_DOUBLE_EQ(k.clockPlaces[34], 3.45);
    EXPECT_DOUBLE_EQ(k.clockPlaces[35], 3.5);
}

TEST(ClockSetKey, LaysTheSetOfTheShowAndTakesEveryClockAway) {
    Harness h(Start::Quiet);
    lw::ClockState& k = h.p.clocks;
    lw::ShowState& sh = h.p.shows;
    ASSERT_EQ(h.p.waves.currentSlot, 3);  // period 10
    h.p.waves.halfPeriods = 2;

    sh.showIndex = lw::kShowString;
    h.press('K');
    expectPlaces(k, {0, 2.5, 5, 7.5, 10});
    h.press('K');
    EXPECT_EQ(k.clockCount, 0);

    sh.showIndex = lw::kShowCentralLine;
    h.press('K');
    expectPlaces(k, {-10, -7.5, -5, -2.5, 0, 2.5, 5, 7.5, 10});
    h.press('K');

    // The compression wave: its nodes on both sides of the centre.
    sh.showIndex = lw::kShowCompression;
    sh.compressionNodes = 2;
    h.press('K');
    const double n1 = sh.tanRoots[1] / sh.omega, n2 = sh.tanRoots[2] / sh.omega;
    ASSERT_GT(n1, 0);
    expectPlaces(k, {-n2, -n1, 0, n1, n2});
    h.press('K');
    // With the plane wave, the quarter periods as in the other plane shows.
    sh.planeWave = true;
    h.press('K');
    EXPECT_EQ(k.clockCount, 9);
    EXPECT_DOUBLE_EQ(k.clockPlaces[0], -10);
}

TEST(ClockSetKey, ALongWaveKeepsToTheTable) {
    Harness h(Start::Quiet);
    h.p.shows.showIndex = lw::kShowCentralLine;
    h.p.waves.halfPeriods = 200;  // more than any wave of the program fits
    h.press('K');
    EXPECT_EQ(h.p.clocks.clockCount, lw::kMaxClocks);
    EXPECT_DOUBLE_EQ(h.p.clocks.clockPlaces[0], -100 * 10.0);
}

// h and u need clocks; with them they hide and show the labels and light
// their boxes while the labels are hidden; K and i show them again. Each step
// is a key and what it leaves: the clocks, the time labels and unit labels
// shown, and the boxes h and u lit.
TEST(ClockLabelKeys, HideAndShowTheLabelsWithTheirBoxes) {
    Harness h(Start::Quiet);
    const lw::ClockState& k = h.p.clocks;
    const auto& lit = h.p.panel.boxLit;
    struct Step {
        int key;
        bool clocks, timeLabels, unitLabels, hLit, uLit;
    };
    const auto play = [&](std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            h.press(s.key);
            SCOPED_TRACE("after " + lwtest::keyName(s.key));
            EXPECT_EQ(k.clockCount > 0, s.clocks);
            EXPECT_EQ(k.timeLabelsShown, s.timeLabels);
            EXPECT_EQ(k.unitLabelsShown, s.unitLabels);
            EXPECT_EQ(lit[lw::kBoxClocks] == 1, s.hLit) << lwtest::boxName(lw::kBoxClocks);
            EXPECT_EQ(lit[lw::kBoxUnits] == 1, s.uLit) << lwtest::boxName(lw::kBoxUnits);
        }
    };
    play({
        // Without clocks h and u do nothing.
        {'h', false, true, true, false, false},
        {'u', false, true, true, false, false},
        {'k', true, true, true, false, false},
        {'h', true, false, true, true, false},
        {'u', true, false, false, true, true},
        {'u', true, false, true, true, false},
        {'u', true, false, false, true, true},
        // The last clock taken away: the boxes go out with it, the settings
        // stay and light them again with the next clock.
        {'k', false, false, false, false, false},
        {'k', true, false, false, true, true},
        // K and i take the clocks away and show both labels again.
        {'K', false, true, true, false, false},
        {'k', true, true, true, false, false},
        {'h', true, false, true, true, false},
        {'u', true, false, false, true, true},
        {'i', false, true, true, false, false},
        // A screen mode entered while the labels are hidden and there are no
        // clocks leaves the boxes out until a clock comes.
        {'k', true, true, true, false, false},
        {'h', true, false, true, true, false},
        {'k', false, false, true, false, false},
        {gfx::K_F5, false, false, true, false, false},
        {'k', true, false, true, true, false},
        {'h', true, true, true, false, false},
    });
}

TEST(UnitsOriginKey, TheRedPointBecomesTheOriginOfTheUnits) {
    Harness h(Start::Quiet);
    h.p.motion.redPoint = 2.5;
    h.press('z');
    EXPECT_EQ(h.p.clocks.unitLabelOrigin, 2.5);
    h.press('i');
    EXPECT_EQ(h.p.clocks.unitLabelOrigin, 0.0);
}

// The captions of the red points' distances below the wave area.
TEST(ClockCaptions, ComeWithTheFirstClockAndGoWithTheLast) {
    Harness h(Start::Quiet);
    const lw::ScreenState& s = h.p.screen;
    auto caption = [&](int system) {
        const char* text = system == 1 ? "S0 S1 red pts dist.=" : "S0 S2 red pts dist.=";
        return system == 1 ? lwtest::drawnTextMisses(h.gx.screen(), s.s1DistanceCaptionX, s.s1DistanceY, text, 20, s.smallOption)
                           : lwtest::drawnTextMisses(h.gx.screen(), s.s2DistanceCaptionX, s.s2DistanceY, text, 20, s.smallOption);
    };
    // 35 blanks, as far as the window reaches.
    auto blank = [&](int system) {
        const int x = system == 1 ? s.s1DistanceCaptionX : s.s2DistanceCaptionX;
        const int end = std::min(x + 35 * 8, h.gx.screen().width()) - 1;
        return lwtest::countOtherIn(h.gx.screen(), x, s.s1DistanceY, end, s.s1DistanceY + 7, s.smallOption.bg);
    };
    ASSERT_EQ(blank(1), 0);
    h.press('k');
    EXPECT_EQ(caption(1), 0);
    EXPECT_EQ(blank(2), 0);
    h.press('k');
    EXPECT_EQ(blank(1), 0);

    h.press('T');
    EXPECT_EQ(blank(2), 0);  // no clocks yet
    h.press('K');
    EXPECT_EQ(caption(1), 0);
    EXPECT_EQ(caption(2), 0);
    h.press('H');  // S2 hidden
    EXPECT_EQ(blank(2), 0);
    h.press('k');  // the captions of the systems shown
    EXPECT_EQ(blank(2), 0);
    h.press('H');
    EXPECT_EQ(caption(2), 0);
    // A mode entry redraws them.
    h.press(gfx::K_F5);
    EXPECT_EQ(caption(1), 0);
    EXPECT_EQ(caption(2), 0);
    h.press('K');  // none left
    EXPECT_EQ(blank(1), 0);
    EXPECT_EQ(blank(2), 0);
    h.press('K');
    h.press('T');  // S2 off
    EXPECT_EQ(blank(2), 0);
    EXPECT_EQ(caption(1), 0);
    h.press('i');
    EXPECT_EQ(blank(1), 0);
}

// The small screen mode has no status line: the keys draw no caption there.
TEST(ClockCaptions, NoneInTheSmallScreenMode) {
    Harness h(Start::Quiet);
    h.press(gfx::K_F1);
    // Everything below the wave area.
    auto below = [&] { return lwtest::copyArea(h.gx.screen(), 0, lw::areaHeight(0), 319, lw::screenHeight(0) - 1); };
    const gfx::Context before = below();
    h.press('K');
    EXPECT_GT(h.p.clocks.clockCount, 0);
    h.press('h');
    h.press('u');
    EXPECT_EQ(h.p.clocks.unitLabelsShown, 0);
    EXPECT_EQ(lwtest::differences(below(), before), 0);
}

}  // namespace
