// Smoothing passes and rotations of a period of samples.
#include <gtest/gtest.h>

#include <vector>

#include "construct/smoothing.h"

namespace {

// Each case runs through both smoothers, so the two must agree. In the first, entries 1, 2 and 3
// each become (0 + 0 + 3) / 3 = 1. Averaging in place would give entry 2 (1 + 3 + 0) / 3 instead,
// so each mean has to be taken from the values before the pass.
TEST(Smoothing, OnePassAveragesThreeNeighboursAndLeavesBothEnds) {
    struct Case {
        std::vector<double> in, out;
    } cases[] = {
        {{0, 0, 3, 0, 0}, {0, 1, 1, 1, 0}},
        {{6, 0, 0, 0, 6}, {6, 2, 0, 2, 6}},  // the ends are never smoothed across
        {{2, 2, 2, 2}, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        lw::WaveState w;
        w.samples[4] = c.in;
        w.samples[4 + 24] = c.in;
        // n is the index of the closing entry, not the number of entries: five samples give n = 4,
        // and entries 0 and 4 are the ends left alone.
        const int n = static_cast<int>(c.in.size()) - 1;
        lw::smoothTransverse(w, 4, n);
        lw::smoothLongitudinal(w, 4 + 24, n);
        for (int i = 0; i <= n; ++i) {
            EXPECT_DOUBLE_EQ(w.samples[4][i], c.out[i]) << i;
            EXPECT_DOUBLE_EQ(w.samples[4 + 24][i], c.out[i]) << i;
        }
        // The scratch copies hold the samples before the pass.
        EXPECT_EQ(w.workY, c.in);
        EXPECT_EQ(w.workX, c.in);
    }
}

TEST(Smoothing, RotationsTurnThePeriodAndNOfThemGiveItBack) {
    const std::vector<double> start{1, 2, 3, 4, 5, 1};  // n = 5, entry 5 closes the period
    const int n = 5;
    std::vector<double> s = start;
    lw::rotateTowardZero(s, n);
    // The closing entry is written anew from the new entry 0. A plain shift of all six values
    // would carry the old duplicate 1 into the middle of the period.
    EXPECT_EQ(s, (std::vector<double>{2, 3, 4, 5, 1, 2}));
    lw::rotateAwayFromZero(s, n);
    EXPECT_EQ(s, start);
    lw::rotateAwayFromZero(s, n);
    EXPECT_EQ(s, (std::vector<double>{5, 1, 2, 3, 4, 5}));
    s = start;
    for (int i = 0; i < n; ++i) lw::rotateTowardZero(s, n);
    EXPECT_EQ(s, start);
    for (int i = 0; i < n; ++i) lw::rotateAwayFromZero(s, n);
    EXPECT_EQ(s, start);

    std::vector<double> saved = start;
    lw::rotateTowardZero(s, n);
    // One turn leaves s different from saved in all its entries, so the comparison proves that the
    // closing entry is copied back too.
    lw::restoreSamples(s, saved, n);
    EXPECT_EQ(s, start);
}

}  // namespace
