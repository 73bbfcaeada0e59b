#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "state/constants.h"
#include "wave/profiles.h"
#include "state/wave_state.h"

namespace {

using lw::kBuiltinProfiles;
using lw::pi;
using lw::WaveState;

// The built-in profiles read nothing from the table; an empty one will do.
double builtin(int i, double u) {
    static const WaveState none;
    return kBuiltinProfiles[i](none, 0, u);
}

// Values worked out by hand from each profile's formula, with the corners of
// the triangle, the trapezoid and the pulse where the tests of their
// reductions matter.
TEST(Profiles, ValuesAtChosenArguments) {
    const struct {
        int f;
        double u;
        double want;
    } cases[] = {
        {0, 0.5, 4},  // 4 sin(pi/2)
        {0, 1.5, -4},
        {1, 0, 4},
        {1, 5, -4},  // 4 cos(pi)
        // The triangle: -4 at 0, 0 at 1, 4 at 2, 0 at 3, and even.
        {2, 0, -4},
        {2, 1, 0},
        {2, 2, 4},
        {2, 3, 0},
        {2, 4, -4},
        {2, 0.5, -2},
        {2, 2.5, 2},
        {2, 5, 0},
        {2, -0.5, -2},
        {2, -2, 4},
        {2, -2.5, 2},
        {2, -5, 0},
        {2, -6, 4},
        {3, 5, 4},  // builtinProfile2(2)
        {3, 2.5, 0},
        {3, -5, 4},
        {4, 0, 6},
        {4, pi, -2},  // -3 + 2 - 1
        {5, 0, -1.9609308625908355},  // 3 cos(-4)
        {5, 2, 3},                    // 3 cos(builtinProfile2(1)) = 3 cos 0
        {6, 0, 7.38905609893065},     // e^2
        {6, 2 * pi, 0.1353352832366127},  // e^-2
        {7, 0, 4},
        {7, pi, 0},
        // The trapezoid: the rising edge includes w = 1, the flat top and the
        // falling edge exclude 5 and 6.
        {8, 0, 0},
        {8, 0.5, 2},
        {8, 1, 4},
        {8, 3, 4},
        {8, 5, 4},  // 24 - 4*5
        {8, 5.5, 2},
        {8, 6, 0},
        {8, 8, 0},
        {8, 9, 0},
        {8, -1, 0},  // wraps to 9
        {8, -9.5, 2},
        {8, 10.5, 2},
        {8, 25, 4},
        // The pulse: half a sine of width pi/3 at the start of each period of 8.
        {9, 0, 0},
        {9, pi / 6, 4},
        {9, pi / 3, 0},
        {9, 2, 0},
        {9, 7.9, 0},
        {9, -8, 0},
        {9, -8 + pi / 6, 4},
        {9, 16 + pi / 6, 4},
        {10, pi / 2, 3},
        {11, 0, 4},
        {11, 5, -4},
        {12, 0, 3},
        {12, 5, 1},    // k u = pi/2: 2 cos(pi/2) + cos(2 pi)
        {12, 10, -1},  // 2 cos(pi) + cos(4 pi)
        {13, 0, 2},
        {13, 5, -1},   // 0 - 1 + cos(7 pi/2)
        {13, 10, -4},  // -2 - 1 + cos(7 pi)
        {14, 0, 5},
        {14, 5, -3},
        {15, 0, 4.125},
        {15, 0.5, 3.679226065180614},  // 4 cos(pi/10) - 1/8
        {16, 0, 3},
        {16, 5, -3},
        {17, 0, -3},
        {17, 6, 1},
        {18, 0, 4},
        {18, 2, -4},
        {19, 0, 1},
        {19, 5, -1},
        {20, 1, -3},
        {21, 0, 1},
        {21, 1, -3},
        {21, 0.5, 1},
        {22, 0, 2},
        {22, 2.5, -1},
        {23, 0, 4},
        {23, 1.25, 2.8284271247461903},  // 4 cos(pi/4) + sin(pi)
        {24, 0, 0},
        {24, 1.7, 0},
        {24, -123.4, 0},
        {24, 1e9, 0},
        {25, 0, 6},
        {25, 2 * pi, -6},
        {26, 2.5, 4},
        {27, 5, 2},
        {28, 5, -3},
        {29, 2.5, -4},
        {30, 2.5, 2},
        {30, 0.25, 0.43786893008046174},  // 2 sin(pi/20) + 1/8
        {31, 0.5, 1},
        {32, 1, 2.1339745962155614},  // 3 - sin(pi/3)
        {33, 1.5, 1},
        {34, 0.5, 2.3090169943749474},  // 2 + sin(pi/10)
        {35, 1, 2.3660254037844386},    // sin(pi/3) + 1/2 + 1
        {36, 2.5, 4},
        {37, 0.25, 1.1564344650402309},  // 1 + sin(pi/20)
        {38, 2.5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("l" + std::to_string(c.f) + "(" + std::to_string(c.u) + ")");
        EXPECT_NEAR(builtin(c.f, c.u), c.want, 1e-12);
    }
}

// Where a profile is 0 by its test rather than by its formula, it is exactly 0:
// the pulse stops before pi/3 (4 sin(pi) would leave a rounding residue) and
// the trapezoid's falling edge ends before 6.
TEST(Profiles, ZeroOutsideThePulseAndTheTrapezoidIsExact) {
    for (double u : {pi / 3, -8.0, 0.0, 2.0, 7.5}) EXPECT_EQ(builtin(9, u), 0.0) << u;
    for (double u : {6.0, -1.0, 9.0, 16.0}) EXPECT_EQ(builtin(8, u), 0.0) << u;
    for (double u : {0.0, -3.5, 2.0, 1e300}) EXPECT_EQ(builtin(24, u), 0.0) << u;
}

TEST(Profiles, TriangleIsEven) {
    for (double u : {0.1, 0.9, 1.3, 2.0, 2.7, 3.99, 4.5, 7.25, 13.0, 101.6}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(builtin(2, -u), builtin(2, u));
        EXPECT_EQ(builtin(3, -u), builtin(3, u));
    }
}

TEST(Signe, SignOfAnInteger) {
    const struct {
        int n, want;
    } cases[] = {{0, 0}, {-7, -1}, {3, 1}, {-1, -1}, {1, 1}, {INT_MIN, -1}, {INT_MAX, 1}};
    for (const auto& c : cases) EXPECT_EQ(lw::sign(c.n), c.want) << c.n;
}

// A constructed wave of slot 7 put together by hand: eight samples a period
// and the closing one, with ux = 4 so that every sample place is exact. The
// closing sample differs from the first so that a read of it shows.
class SampledProfile : public ::testing::Test {
protected:
    static constexpr int kSlot = 7;
    const std::vector<double> ys{1, 3, -2, 5, 0, 4, 6, -1, 10};
    const std::vector<double> xs{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4};
    WaveState w;

    void SetUp() override {
        w.ux = 4;
        w.periods[kSlot] = 8.0 / w.ux;
        w.samples[kSlot] = ys;
        w.samples[kSlot + 24] = xs;
        // Another slot's samples, which must never be read for slot 7.
        w.periods[3] = 0.5;
        w.samples[3] = {100, 200, 300};
        w.samples[3 + 24] = {-100, -200, -300};
    }
};

TEST_F(SampledProfile, InterpolatesWrapsAndReadsTheSlotGiven) {
    const struct {
        double u, y, x;
    } cases[] = {
        {0, 1, 0},
        {0.5, -2, 1},         // sample 2
        {0.625, 1.5, 1.25},   // midway between samples 2 and 3
        {0.1875, 2.5, 0.375}, // three quarters of the way from 0 to 1
        {2, 1, 0},            // the period maps back to sample 0
        {1.984375, 9.3125, 3.96875},  // just below the period: towards the closing sample
        {-0.5, 6, 3},         // negative arguments wrap: 1.5
        {-0.375, 2.5, 3.25},  // 1.625, between samples 6 and 7
        {-2, 1, 0},
        {4.625, 1.5, 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.u);
        EXPECT_NEAR(lw::sampledTransverse(w, kSlot, c.u), c.y, 1e-12);
        EXPECT_NEAR(lw::sampledLongitudinal(w, kSlot, c.u), c.x, 1e-12);
    }
}

TEST_F(SampledProfile, ReadsAnotherSlotWithItsOwnPeriod) {
    // Slot 3: period 0.5, samples 100, 200, 300.
    EXPECT_NEAR(lw::sampledTransverse(w, 3, 0.125), 150, 1e-12);
    EXPECT_NEAR(lw::sampledLongitudinal(w, 3, 0.125), -150, 1e-12);
    EXPECT_NEAR(lw::sampledTransverse(w, 3, 0.5), 100, 1e-12);
}

// Rounding at the end of the period must keep every read inside the samples
// (the sanitizer build reports any read past the end) and give a value of the
// last interval.
TEST_F(SampledProfile, RoundingAtTheEndOfThePeriodStaysInsideTheSamples) {
    // A period a hair longer than its samples: ux * w passes the last sample.
    w.periods[kSlot] = 2 + 1e-9;
    const double y = lw::sampledTransverse(w, kSlot, 2 + 5e-10);
    EXPECT_NEAR(y, ys[8], 1e-6);
    EXPECT_GE(y, ys[7] - 1e-6);
    EXPECT_NEAR(lw::sampledLongitudinal(w, kSlot, 2 + 5e-10), xs[8], 1e-6);

    // A tiny negative argument reduces to the period itself; it is read as
    // the start of the period.
    w.periods[kSlot] = 2;
    EXPECT_EQ(lw::sampledTransverse(w, kSlot, -1e-20), ys[0]);
    EXPECT_EQ(lw::sampledLongitudinal(w, kSlot, -1e-20), xs[0]);

    // With ux = 25, five samples span 0.2 and the largest double below 0.2
    // times 25 rounds to exactly 5: i would be the closing sample itself.
    WaveState v;
    v.ux = 25;
    v.periods[0] = 5.0 / 25;
    v.samples[0] = {0, 1, 2, 3, 4, 7};
    v.samples[24] = {0, -1, -2, -3, -4, -7};
    const double u = std::nextafter(v.periods[0], 0.0);
    ASSERT_GE(v.ux * u, 5.0);  // the case really arises on this machine
    const double y2 = lw::sampledTransverse(v, 0, u);
    EXPECT_GE(y2, 4.0);
    EXPECT_LE(y2, 7.0 + 1e-9);
    EXPECT_NEAR(y2, 7.0, 1e-9);
    EXPECT_NEAR(lw::sampledLongitudinal(v, 0, u), -7.0, 1e-9);
}

}  // namespace
