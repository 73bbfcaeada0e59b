// The current slot's two profiles, its half-periods and the two groups, on
// the wave table alone.
#include <gtest/gtest.h>

#include <string>

#include "state/constants.h"
#include "wave/profiles.h"
#include "wave/selection.h"
#include "wave/wave_table.h"

namespace {

// The table as the program starts it in screen mode 3 (1000 pixels), with a
// wave of period 8 constructed for slot 5 that moves the string along too,
// showing its built-in profile.
lw::WaveState tableWithConstructedSlot5() {
    lw::WaveState w;
    lw::fillWaveTable(w, 5.0);
    w.ux = w.uy = 25;
    w.hasSamples[5] = w.hasSamples[5 + 24] = true;
    w.constructedPeriods[5] = 8;
    w.constructedXProfiles[5] = 39;
    w.constructedHalfPeriods[5] = 2;
    lw::computeMaxPeriods(w, 1000);
    return w;
}

TEST(WaveSelectionModel, ToggleSwapsEveryFieldOfTheSlot) {
    lw::WaveState w = tableWithConstructedSlot5();
    ASSERT_EQ(w.constructedMaxHalfPeriods[5], 9);   // 999 / (25 * 8 / 2)
    ASSERT_EQ(w.builtinMaxHalfPeriods[5], 19);  // 999 / (25 * 4 / 2)
    lw::toggleProfile(w, 5);
    EXPECT_FALSE(lw::showsBuiltin(w, 5));
    EXPECT_EQ(w.profiles[5], &lw::sampledTransverse);
    EXPECT_EQ(w.xProfiles[5], 39);
    EXPECT_EQ(w.periods[5], 8);
    EXPECT_EQ(w.slotHalfPeriods[5], 2);
    EXPECT_EQ(w.maxHalfPeriods[5], 9);
    lw::toggleProfile(w, 5);
    EXPECT_TRUE(lw::showsBuiltin(w, 5));
    EXPECT_EQ(w.xProfiles[5], lw::kZeroProfile);
    EXPECT_EQ(w.periods[5], 4);
    EXPECT_EQ(w.maxHalfPeriods[5], 19);
    // No other slot moved.
    for (int n = 0; n < 24; ++n) {
        if (n != 5) {
            EXPECT_TRUE(lw::showsBuiltin(w, n)) << n;
        }
    }
}

// What + and - set on one side is found again when the slot comes back to it.
TEST(WaveSelectionModel, EachSideKeepsItsOwnHalfPeriods) {
    lw::WaveState w = tableWithConstructedSlot5();
    w.currentSlot = 5;
    lw::takeHalfPeriods(w, 5);
    for (int i = 0; i < 3; ++i) lw::moreHalfPeriods(w);  // built-in: 2 -> 5
    lw::toggleProfile(w, 5);
    lw::takeHalfPeriods(w, 5);
    EXPECT_EQ(w.halfPeriods, 2);
    lw::fewerHalfPeriods(w);  // constructed: 2 -> 1
    lw::toggleProfile(w, 5);
    lw::takeHalfPeriods(w, 5);
    EXPECT_EQ(w.halfPeriods, 5);
    lw::toggleProfile(w, 5);
    lw::takeHalfPeriods(w, 5);
    EXPECT_EQ(w.halfPeriods, 1);
}

TEST(WaveSelectionModel, HalfPeriodsStayWithinOneAndTheLimit) {
    const struct Case {
        const char* name;
        int maxHalfPeriods, halfPeriodDivisor, start, presses, dir, want;
    } cases[] = {
        {"+ in show 1/7 reaches the limit", 8, 1, 2, 20, +1, 8},
        {"+ in the other shows stops at half of it", 8, 2, 2, 20, +1, 4},
        {"+ with an odd limit", 9, 2, 1, 20, +1, 4},
        {"- stops at 1", 8, 1, 5, 20, -1, 1},
        {"- from 1", 8, 2, 1, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lw::WaveState w;
        w.currentSlot = 7;
        w.maxHalfPeriods[7] = c.maxHalfPeriods;
        w.halfPeriodDivisor = c.halfPeriodDivisor;
        w.halfPeriods = w.slotHalfPeriods[7] = c.start;
        for (int i = 0; i < c.presses; ++i) c.dir > 0 ? lw::moreHalfPeriods(w) : lw::fewerHalfPeriods(w);
        EXPECT_EQ(w.halfPeriods, c.want);
        EXPECT_EQ(w.slotHalfPeriods[7], c.want);  // the slot remembers it
    }
}

// Taking a slot's count cuts it to what the show allows, and leaves the
// slot's own count alone.
TEST(WaveSelectionModel, TakingASlotCutsItsCountToTheLimit) {
    lw::WaveState w;
    w.slotHalfPeriods[0] = 10;
    w.maxHalfPeriods[0] = 12;
    w.halfPeriodDivisor = 2;
    lw::takeHalfPeriods(w, 0);
    EXPECT_EQ(w.halfPeriods, 6);
    EXPECT_EQ(w.slotHalfPeriods[0], 10);
    w.halfPeriodDivisor = 1;
    lw::takeHalfPeriods(w, 0);
    EXPECT_EQ(w.halfPeriods, 10);
}

TEST(WaveSelectionModel, GroupSwitchKeepsThePlace) {
    const struct {
        int currentSlot, groupStart, wantNw, wantGroup;
    } cases[] = {{3, 0, 15, 12}, {15, 12, 3, 0}, {0, 0, 12, 12}, {23, 12, 11, 0}};
    for (const auto& c : cases) {
        lw::WaveState w;
        w.currentSlot = c.currentSlot;
        w.groupStart = c.groupStart;
        lw::switchGroup(w);
        EXPECT_EQ(w.currentSlot, c.wantNw) << c.currentSlot;
        EXPECT_EQ(w.groupStart, c.wantGroup) << c.currentSlot;
    }
}

}  // namespace
