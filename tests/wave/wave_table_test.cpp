#include <gtest/gtest.h>

#include <string>

#include "state/constants.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "wave/profiles.h"
#include "state/wave_state.h"
#include "wave/wave_table.h"

namespace {

using lw::pi;
using lwtest::Harness;

// The slots as the wave table lists them: period, longitudinal profile and
// half-periods drawn.
struct Slot {
    double per;
    int xProfiles;
    int slotHalfPeriods;
};
constexpr Slot kSlots[24] = {
    {2, 24, 10},      {10, 24, 2},      {4, 24, 5},  {10, 24, 2}, {2 * pi, 24, 2}, {4, 24, 2},
    {4 * pi, 24, 2},  {2 * pi, 24, 2},  {10, 24, 2}, {8, 24, 2},  {4 * pi, 25, 2}, {10, 26, 2},
    {20, 27, 1},      {20, 28, 1},      {10, 29, 2}, {10, 30, 2}, {10, 31, 2},     {12, 32, 1},
    {12, 33, 1},      {10, 34, 2},      {12, 35, 2}, {10, 36, 2}, {10, 37, 2},     {10, 38, 2},
};

TEST(WaveTable, StartUpFillsTheTableAndItsSavedCopies) {
    Harness h;
    const lw::WaveState& w = h.p.waves;
    for (int i = 0; i < 39; ++i) EXPECT_EQ(w.profiles[i], lw::kBuiltinProfiles[i]) << i;
    EXPECT_EQ(w.profiles[39], &lw::sampledLongitudinal);
    for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        EXPECT_DOUBLE_EQ(w.periods[n], kSlots[n].per);
        EXPECT_EQ(w.xProfiles[n], kSlots[n].xProfiles);
        EXPECT_EQ(w.slotHalfPeriods[n], kSlots[n].slotHalfPeriods);
        EXPECT_EQ(w.builtinProfiles[n], w.profiles[n]);
        EXPECT_EQ(w.builtinPeriods[n], w.periods[n]);
        EXPECT_EQ(w.builtinXProfiles[n], w.xProfiles[n]);
        EXPECT_EQ(w.builtinHalfPeriods[n], w.slotHalfPeriods[n]);
        EXPECT_EQ(w.builtinMaxHalfPeriods[n], w.maxHalfPeriods[n]);  // both recomputed by the mode entry
    }
    EXPECT_EQ(w.currentSlot, 3);
    EXPECT_EQ(w.halfPeriods, 2);
}

// per[n] is a common period of the slot's transverse and longitudinal
// profiles, so a wave of whole periods closes on itself.
TEST(WaveTable, EverySlotRepeatsOverItsPeriod) {
    lw::WaveState w;
    lw::fillWaveTable(w, 5.0);
    for (int n = 0; n < 24; ++n) {
        const double p = w.periods[n];
        for (double u : {0.0, 0.3, 1.1, 2.75, -3.4, 7.77, 15.2}) {
            SCOPED_TRACE("slot " + std::to_string(n) + " u " + std::to_string(u));
            EXPECT_NEAR(w.f(n, n, u + p), w.f(n, n, u), 1e-9);
            EXPECT_NEAR(w.f(w.xProfiles[n], n, u + p), w.f(w.xProfiles[n], n, u), 1e-9);
            EXPECT_NEAR(w.f(n, n, u - 2 * p), w.f(n, n, u), 1e-9);
        }
    }
}

// Half-periods that fit 999 pixels (mode 3, width 1000) and 299 pixels
// (mode 0, width 300) at 25 pixels a unit: (int)((width - 1) / (25 per / 2)).
int fitIn(double per, int screenMode) {
    struct Row {
        double per;
        int mode3, mode0;
    } rows[] = {
        {2, 39, 11},       // 999/25 = 39.96, 299/25 = 11.96
        {4, 19, 5},        // 999/50, 299/50
        {8, 9, 2},         // 999/100, 299/100
        {10, 7, 2},        // 999/125 = 7.99, 299/125 = 2.39
        {12, 6, 1},        // 999/150 = 6.66, 299/150 = 1.99
        {20, 3, 1},        // 999/250 = 3.996, 299/250
        {2 * pi, 12, 3},   // 999/78.54 = 12.7, 299/78.54 = 3.8
        {4 * pi, 6, 1},    // 999/157.08 = 6.4, 299/157.08 = 1.9
    };
    for (const Row& r : rows)
        if (r.per == per) return screenMode == 3 ? r.mode3 : r.mode0;
    ADD_FAILURE() << "no hand value for period " << per;
    return -1;
}

TEST(WaveTable, HalfPeriodsThatFitModes3And0) {
    Harness h;
    for (int screenMode : {3, 0}) {
        lw::enterScreenMode(h.p, screenMode);
        for (int n = 0; n < 24; ++n) {
            SCOPED_TRACE("mode " + std::to_string(screenMode) + " slot " + std::to_string(n));
            EXPECT_EQ(h.p.waves.maxHalfPeriods[n], fitIn(kSlots[n].per, screenMode));
            EXPECT_EQ(h.p.waves.builtinMaxHalfPeriods[n], fitIn(kSlots[n].per, screenMode));
        }
    }
}

// A slot playing its constructed wave: maxHalfPeriods follows its current period,
// builtinMaxHalfPeriods the saved built-in one, constructedMaxHalfPeriods the constructed one, and
// only slots that hold a constructed wave get constructedMaxHalfPeriods.
TEST(WaveTable, ConstructedPeriodsAreFittedToo) {
    Harness h;
    lw::WaveState& w = h.p.waves;
    w.hasSamples[5] = true;
    w.constructedPeriods[5] = 3.2;
    w.periods[5] = 3.2;
    w.constructedMaxHalfPeriods[6] = 77;
    lw::enterScreenMode(h.p, 3);
    EXPECT_EQ(w.maxHalfPeriods[5], 24);  // 999 / 40 = 24.98
    EXPECT_EQ(w.builtinMaxHalfPeriods[5], 19);  // built-in period 4
    EXPECT_EQ(w.constructedMaxHalfPeriods[5], 24);
    EXPECT_EQ(w.constructedMaxHalfPeriods[6], 77);
}

// Entering a mode cuts halfPeriods down to maxHalfPeriods[currentSlot] / halfPeriodDivisor, and
// leaves a count that fits alone.
TEST(WaveTable, ModeEntryCutsTheHalfPeriodsOfTheCurrentWave) {
    const struct {
        int currentSlot, div, before, screenMode, after;
    } cases[] = {
        {3, 1, 50, 0, 2},   // period 10 in mode 0
        {0, 2, 50, 0, 5},   // 11 / 2
        {0, 1, 3, 0, 3},    // fits: unchanged
        {12, 2, 9, 3, 1},   // 3 / 2
        {9, 1, 9, 3, 9},    // exactly the limit stays
        {9, 1, 10, 3, 9},
        {6, 1, 40, 4, 4},   // width 775: 774 / 157.08 = 4.9
        {2, 1, 40, 1, 12},  // width 625: 624 / 50 = 12.48
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.currentSlot) + " mode " + std::to_string(c.screenMode));
        Harness h;
        h.p.waves.currentSlot = c.currentSlot;
        h.p.waves.halfPeriodDivisor = c.div;
        h.p.waves.halfPeriods = c.before;
        lw::enterScreenMode(h.p, c.screenMode);
        EXPECT_EQ(h.p.waves.halfPeriods, c.after);
    }
}

// The extent of the miniatures: miniaturePeriods periods, the x displacement of
// the points (taken at -u, scaled by baseFactorX) widening the span of one period.
TEST(WaveTable, ExtentOfTheMiniatures) {
    Harness h;
    lw::WaveState& w = h.p.waves;
    // Purely transverse slots: x = u over one period, so the extent is
    // about two periods (the last step of 0.025 may stop short of per).
    for (int n : {0, 2, 4, 6, 9}) {
        SCOPED_TRACE(n);
        const double e = lw::computeMiniatureExtent(w, 0.5, n, n);
        EXPECT_NEAR(e, 2 * w.periods[n], 0.025 + 1e-9);
        EXPECT_LE(e, 2 * w.periods[n] + 1e-9);
    }
    // Slot 10: x = u + 3 cos(u/2) over [0, 4 pi]; its least value 2.58766 at
    // u = 2 (pi - asin(2/3)), its largest 15.54990 at the last step, 12.55.
    EXPECT_NEAR(lw::computeMiniatureExtent(w, 0.5, 10, 10), 4 * pi + 15.549900 - 2.587662, 1e-3);
    // Slot 11, an odd x profile, tells -u from u: x = u - 2 sin(pi u / 5) over
    // [0, 10] reaches -0.175866 at u = 5 acos(5 / (2 pi)) / pi = 1.03532 and
    // 10.175866 at 10 - 1.03532 (with u it would span exactly 0 to 10).
    EXPECT_NEAR(lw::computeMiniatureExtent(w, 0.5, 11, 11), 10 + 10.175866 + 0.175866, 1e-3);
    // Over a range, the widest slot wins; with a larger baseFactorX slot 10 widens.
    EXPECT_NEAR(lw::computeMiniatureExtent(w, 0.5, 0, 11), 25.5286, 1e-3);
    EXPECT_GT(lw::computeMiniatureExtent(w, 1.0, 10, 10), lw::computeMiniatureExtent(w, 0.5, 10, 10));

    // A constructed x profile is read from the slot being measured: slot 5 of period 2 whose x samples are 0 but for a spike of 4 at
    // w = 0.4, met at u = 1.6 (the profile is taken at -u, which wraps to
    // 2 - u), so x reaches 1.6 + 2 while it starts at 0.
    w.periods[5] = 2;
    w.xProfiles[5] = 39;
    w.samples[5 + 24].assign(51, 0.0);
    w.samples[5 + 24][10] = 4;
    EXPECT_NEAR(lw::computeMiniatureExtent(w, 0.5, 5, 5), 2 + 3.6 - 0, 1e-6);

    // The panel of the start-up group is drawn at that common extent.
    EXPECT_NEAR(h.p.screen.miniatureExtent, 25.5286, 1e-3);
}

}  // namespace
