// The model of the motion: speed steps and the factors they keep consistent,
// align, red-point steps and their clamps, and the frame prelude that places
// each system's segment and wraps it onto the screen.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "commands/motion_keys.h"
#include "commands/third_system_keys.h"
#include "core/main_loop.h"
#include "display/events.h"
#include "support/harness.h"
#include "support/speeds.h"
#include "wave/motion.h"

namespace {

using lwtest::Harness;
using lwtest::Start;
using lwtest::kC;
using lwtest::kDv;
using lwtest::compose;

// S1 at speed v with the start-up formulas for its factors.
void setSpeed(lw::MotionState& m, double v) {
    m.s1.v = v;
    m.s1.beta = std::sqrt(1 - v * v / (m.c * m.c));
    m.s1.forwardFactor = (1 + v / m.c) / m.s1.beta;
    m.s1.backwardFactor = (1 - v / m.c) / m.s1.beta;
}

// Where S1's red point lies in S0, and the arguments of S1's two travelling
// waves at the world position x.
double redPointS1(const lw::MotionState& m) { return m.s1.startOffset + m.s1.v * m.t + m.s1.beta * m.redPoint; }
double redPointS2(const lw::MotionState& m) { return m.s2.startOffset + m.s2.v * m.t + m.s2.beta * m.redPoint; }
double forwardArg(const lw::MotionState& m, double x) { return m.s1.forwardFactor * (m.c * m.t - x) + m.s1.forwardPhase; }
double backwardArg(const lw::MotionState& m, double x) { return m.s1.backwardFactor * (m.c * m.t + x) + m.s1.backwardPhase; }
double forwardArgS2(const lw::MotionState& m, double x) { return m.s2.forwardFactor * (m.c * m.t - x) + m.s2.forwardPhase; }
double backwardArgS2(const lw::MotionState& m, double x) { return m.s2.backwardFactor * (m.c * m.t + x) + m.s2.backwardPhase; }

// ---------------------------------------------------------------------------
// Speed steps of S1

TEST(MotionSpeedStep, UpFromRestGivesOneStepAndLeavesOffsetsAndPhasesAtZero) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    // The step factors come from speedStep = 0.02 and c = 5.
    EXPECT_NEAR(m.stepBeta, 0.99999199997, 1e-11);
    EXPECT_NEAR(m.stepForwardFactor, 1.00400803210, 1e-11);
    EXPECT_NEAR(m.stepBackwardFactor, 0.99600796810, 1e-11);
    ASSERT_EQ(m.t, 0.0);
    ASSERT_EQ(m.redPoint, 0.0);
    lw::speedUp(h.p);
    EXPECT_NEAR(m.s1.v, 0.02, 1e-15);
    EXPECT_NEAR(m.s1.beta, 0.999992, 1e-9);
    EXPECT_NEAR(m.s1.beta, std::sqrt(1 - 0.02 * 0.02 / 25), 1e-15);
    EXPECT_EQ(m.s1.forwardFactor, m.stepForwardFactor);
    EXPECT_EQ(m.s1.backwardFactor, m.stepBackwardFactor);
    EXPECT_EQ(m.s1.startOffset, 0.0);
    EXPECT_EQ(m.s1.forwardPhase, 0.0);
    EXPECT_EQ(m.s1.backwardPhase, 0.0);
    lw::speedUp(h.p);
    EXPECT_NEAR(m.s1.v, 0.0399993600102398, 1e-15);  // 0.04/1.000016
    lw::speedDown(h.p);
    lw::speedDown(h.p);
    EXPECT_NEAR(m.s1.v, 0.0, 1e-15);
    EXPECT_NEAR(m.s1.beta, 1.0, 1e-15);
    EXPECT_NEAR(m.s1.forwardFactor, 1.0, 1e-15);
    EXPECT_NEAR(m.s1.backwardFactor, 1.0, 1e-15);
}

// One step from several speeds: Up adds speedStep, Down subtracts it, relativistically.
TEST(MotionSpeedStep, OneStepComposesWithTheCurrentSpeed) {
    for (double v0 : {0.0, 0.02, 1.0, -2.5, 3.0, 4.9, -4.99}) {
        for (bool up : {true, false}) {
            Harness h;
            lw::MotionState& m = h.p.motion;
            setSpeed(m, v0);
            up ? lw::speedUp(h.p) : lw::speedDown(h.p);
            SCOPED_TRACE("v0 " + std::to_string(v0) + (up ? " Up" : " Down"));
            const double want = compose(v0, up ? kDv : -kDv);
            EXPECT_NEAR(m.s1.v, want, 1e-12);
            EXPECT_NEAR(m.s1.beta, std::sqrt(1 - want * want / 25), 1e-12);
            EXPECT_NEAR(m.s1.forwardFactor, (1 + want / kC) / std::sqrt(1 - want * want / 25), 1e-10);
            EXPECT_NEAR(m.s1.backwardFactor, (1 - want / kC) / std::sqrt(1 - want * want / 25), 1e-10);
        }
    }
}

// A thousand steps, Up and Down mixed: the speed follows the relativistic
// sum, and the factors keep forwardFactor backwardFactor = 1, beta = 2/(forwardFactor + backwardFactor) and
// v = c (forwardFactor^2 - 1)/(forwardFactor^2 + 1). Steps add rapidities, so after n net steps
// up forwardFactor = exp(n atanh(speedStep/c)).
TEST(MotionSpeedStep, AThousandMixedStepsKeepTheFactorsConsistent) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    const double rapidity = std::atanh(kDv / kC);
    double want = 0;
    int net = 0;
    for (int i = 0; i < 1000; ++i) {
        // Three up for one down, then a run down past rest.
        const bool up = i < 800 ? (i % 4 != 3) : false;
        up ? lw::speedUp(h.p) : lw::speedDown(h.p);
        want = compose(want, up ? kDv : -kDv);
        net += up ? 1 : -1;
        ASSERT_NEAR(m.s1.forwardFactor * m.s1.backwardFactor, 1.0, 1e-12) << i;
        ASSERT_NEAR(m.s1.beta, 2 / (m.s1.forwardFactor + m.s1.backwardFactor), 1e-12) << i;
        ASSERT_NEAR(m.s1.v, kC * (m.s1.forwardFactor * m.s1.forwardFactor - 1) / (m.s1.forwardFactor * m.s1.forwardFactor + 1), 1e-12) << i;
        ASSERT_NEAR(m.s1.v, want, 1e-10) << i;
        ASSERT_NEAR(m.s1.beta, std::sqrt(1 - m.s1.v * m.s1.v / 25), 1e-10) << i;
        ASSERT_NEAR(std::log(m.s1.forwardFactor), net * rapidity, 1e-10) << i;
    }
    EXPECT_EQ(net, 200);
    EXPECT_NEAR(m.s1.v, kC * std::tanh(200 * rapidity), 1e-10);
}

// A step keeps S1's red point where it is in S0 and both wave arguments
// there, whatever the time, the red point and the speed reached before.
TEST(MotionSpeedStep, RedPointAndItsWaveArgumentsDoNotJump) {
    struct Case {
        double t0, orr0;  // when and where the speed was built up
        int ups0;
        double t, redPoint;    // the step under test
        int key;
    } cases[] = {
        {0, 0, 0, 1.7, 2.5, gfx::K_UP},
        {0, 0, 0, 3.0, -1.25, gfx::K_DOWN},
        {0.8, 1.0, 10, 12.3, 4.0, gfx::K_UP},
        {0.8, 1.0, 10, 12.3, 4.0, gfx::K_DOWN},
        {5.5, 7.5, 200, 40.0, 3.0, gfx::K_UP},
        {2.0, -3.0, -150, 100.0, -9.875, gfx::K_DOWN},
        {2.0, -3.0, -150, 100.0, -9.875, gfx::K_UP},
    };
    for (const Case& c : cases) {
        Harness h;
        lw::MotionState& m = h.p.motion;
        m.t = c.t0;
        m.redPoint = c.orr0;
        for (int i = 0; i < std::abs(c.ups0); ++i) c.ups0 > 0 ? lw::speedUp(h.p) : lw::speedDown(h.p);
        m.t = c.t;
        m.redPoint = c.redPoint;
        const double x = redPointS1(m), p0 = forwardArg(m, x), q0 = backwardArg(m, x), v0 = m.s1.v;
        c.key == gfx::K_UP ? lw::speedUp(h.p) : lw::speedDown(h.p);
        SCOPED_TRACE("t " + std::to_string(c.t) + " redPoint " + std::to_string(c.redPoint) + " ups " +
                     std::to_string(c.ups0) + (c.key == gfx::K_UP ? " Up" : " Down"));
        EXPECT_NE(m.s1.v, v0);
        EXPECT_NEAR(redPointS1(m), x, 1e-9);
        EXPECT_NEAR(forwardArg(m, x), p0, 1e-9);
        EXPECT_NEAR(backwardArg(m, x), q0, 1e-9);
    }
}

TEST(MotionSpeedStep, NeitherDirectionGoesBeyondTheLimitSpeed) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "Up" : "Down");
        Harness h;
        lw::MotionState& m = h.p.motion;
        auto step = [&] { up ? lw::speedUp(h.p) : lw::speedDown(h.p); };
        for (int i = 0; i < 1525; ++i) step();
        EXPECT_LT(std::fabs(m.s1.v) / kC, 0.99999);
        step();  // the 1526th passes the limit
        EXPECT_GE(std::fabs(m.s1.v) / kC, 0.99999);
        EXPECT_LT(std::fabs(m.s1.v), kC);
        EXPECT_GT(m.s1.beta, 0.0);
        const lw::MotionState before = m;
        for (int i = 0; i < 5; ++i) step();
        lwtest::expectSameMotion(m.s1, before.s1);
        // The other direction still acts.
        up ? lw::speedDown(h.p) : lw::speedUp(h.p);
        EXPECT_LT(std::fabs(m.s1.v), std::fabs(before.s1.v));
    }
}

TEST(MotionSpeedStep, StepOfS2KeepsItsRedPointAndWaveArguments) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    m.thirdSystemOn = true;  // S2's kinematics alone, without its panel
    m.t = 0.5;
    m.redPoint = 1.5;
    for (int i = 0; i < 30; ++i) lw::speedDownS2(h.p);
    m.t = 9.25;
    m.redPoint = -2.0;
    const double x = redPointS2(m), a = forwardArgS2(m, x), b = backwardArgS2(m, x);
    lw::speedUpS2(h.p);
    EXPECT_NEAR(m.s2.v, compose(kC * std::tanh(-30 * std::atanh(kDv / kC)), kDv), 1e-10);
    EXPECT_NEAR(redPointS2(m), x, 1e-9);
    EXPECT_NEAR(forwardArgS2(m, x), a, 1e-9);
    EXPECT_NEAR(backwardArgS2(m, x), b, 1e-9);
    EXPECT_EQ(m.s1.v, 0.0);  // S1 untouched
}

// ---------------------------------------------------------------------------
// Align (o)

TEST(MotionAlign, RedPointsMeetAtOrrWithS0sWaveArgumentsAndClocksAtZero) {
    struct Case {
        int ups, upsS2;
        double redPoint, t;
    } cases[] = {
        {0, 0, 0, 3.0},  {1, -1, 1.25, 0.7}, {25, 60, -3.5, 12.0},
        {-80, 5, 7.0, 4.4}, {500, -900, 2.0, 0.01},
    };
    for (const Case& c : cases) {
        Harness h;
        lw::MotionState& m = h.p.motion;
        m.thirdSystemOn = true;
        m.t = 1.1;
        m.redPoint = 0.5;
        for (int i = 0; i < std::abs(c.ups); ++i) c.ups > 0 ? lw::speedUp(h.p) : lw::speedDown(h.p);
        for (int i = 0; i < std::abs(c.upsS2); ++i) c.upsS2 > 0 ? lw::speedUpS2(h.p) : lw::speedDownS2(h.p);
        m.t = c.t;
        m.redPoint = c.redPoint;
        lw::alignOrigins(h.p);
        SCOPED_TRACE("ups " + std::to_string(c.ups) + " upsS2 " + std::to_string(c.upsS2) + " redPoint " +
                     std::to_string(c.redPoint));
        EXPECT_EQ(m.t, 0.0);
        EXPECT_EQ(m.redPoint, c.redPoint);
        const double tol = 1e-9 * (1 + std::fabs(c.redPoint) / m.s1.beta / m.s2.beta);
        EXPECT_NEAR(redPointS1(m), c.redPoint, tol);
        EXPECT_NEAR(redPointS2(m), c.redPoint, tol);
        EXPECT_NEAR(forwardArg(m, c.redPoint), -c.redPoint, tol);
        EXPECT_NEAR(backwardArg(m, c.redPoint), c.redPoint, tol);
        EXPECT_NEAR(forwardArgS2(m, c.redPoint), -c.redPoint, tol);
        EXPECT_NEAR(backwardArgS2(m, c.redPoint), c.redPoint, tol);
        // A clock on S1's red point: (t - v x/c^2)/beta plus the time offset.
        const double local1 = (m.t - m.s1.v * c.redPoint / 25) / m.s1.beta + (m.s1.forwardPhase + m.s1.backwardPhase) / (2 * kC);
        const double local2 = (m.t - m.s2.v * c.redPoint / 25) / m.s2.beta + (m.s2.forwardPhase + m.s2.backwardPhase) / (2 * kC);
        EXPECT_NEAR(local1, 0.0, tol);
        EXPECT_NEAR(local2, 0.0, tol);
    }
}

TEST(MotionAlign, KeyLeavesSpeedsAlone) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    for (int i = 0; i < 3; ++i) h.press(gfx::K_UP);
    for (int i = 0; i < 8; ++i) h.press(gfx::K_RIGHT);
    const double v = m.s1.v, beta = m.s1.beta, forwardFactor = m.s1.forwardFactor;
    h.press('o');
    EXPECT_EQ(m.t, 0.0);
    EXPECT_EQ(m.s1.v, v);
    EXPECT_EQ(m.s1.beta, beta);
    EXPECT_EQ(m.s1.forwardFactor, forwardFactor);
    EXPECT_NEAR(redPointS1(m), 1.0, 1e-12);
    lw::frame(h.p);
    // In the next frame S1's red point stands on S0's: 25 pixels per unit.
    EXPECT_EQ(m.s1.redPointPixels, 25.0);
}

// ---------------------------------------------------------------------------
// Red point (Right, Left)

TEST(MotionRedPoint, StepsAndClampsInShow1) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    ASSERT_EQ(h.p.waves.currentSlot, 3);  // period 10: steps of 0.125, s0HalfLength = 10
    h.press(gfx::K_RIGHT);
    EXPECT_DOUBLE_EQ(m.redPoint, 0.125);
    h.press(gfx::K_LEFT);
    EXPECT_DOUBLE_EQ(m.redPoint, 0.0);
    h.press(gfx::K_LEFT);
    EXPECT_DOUBLE_EQ(m.redPoint, 0.0);  // never negative in show 1/7
    for (int i = 0; i < 79; ++i) lw::redPointRight(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, 9.875);
    lw::redPointRight(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, 10.0);
    lw::redPointRight(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, 10.0);  // the end of the string
    // Off the grid, a step that would pass the end stops at it.
    m.redPoint = 9.95;
    lw::redPointRight(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, 10.0);
    // Near 0 show 1/7 does not snap.
    m.redPoint = -0.1;
    lw::redPointRight(h.p);
    EXPECT_NEAR(m.redPoint, 0.025, 1e-15);
}

TEST(MotionRedPoint, OtherShowsReachMinusLgh0AndSnapToZero) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    h.p.shows.showIndex = lw::kShowCentralLine;  // show 2/7
    lw::redPointLeft(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, -0.125);
    for (int i = 0; i < 100; ++i) lw::redPointLeft(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, -10.0);
    m.redPoint = -0.1;  // 0.025 after the step: below per/160 = 0.0625
    lw::redPointRight(h.p);
    EXPECT_EQ(m.redPoint, 0.0);
    m.redPoint = 0.1;
    lw::redPointLeft(h.p);
    EXPECT_EQ(m.redPoint, 0.0);
    m.redPoint = -0.19;  // -0.065 after the step: just beyond the snap
    lw::redPointRight(h.p);
    EXPECT_NEAR(m.redPoint, -0.065, 1e-15);
    h.p.waves.halfPeriods = 3;  // s0HalfLength 15
    m.redPoint = 14.9;
    lw::redPointRight(h.p);
    EXPECT_DOUBLE_EQ(m.redPoint, 15.0);
}

// After a change of slot the red point first goes onto the new slot's grid of
// per/80, toward zero, then steps; later steps do not align again.
TEST(MotionRedPoint, NewSlotAlignsOntoItsGridTowardZero) {
    const double twoPi = 2 * 3.141592653589793;
    struct Case {
        int show, currentSlot;
        double orr0;
        bool right;
        double want, wantNext;  // after the first and a second press of the same key
    } cases[] = {
        // Slot 0, period 2: steps of 0.025; 1.23 lies between 49 and 50 steps.
        {0, 0, 1.23, true, 1.25, 1.275},
        {0, 0, 1.23, false, 1.2, 1.175},
        {1, 0, -1.23, true, -1.2, -1.175},  // toward zero, not down
        {1, 0, -1.23, false, -1.25, -1.275},
        // Slot 4, period 2 pi: 12 whole steps below 1.0.
        {0, 4, 1.0, true, 13 * twoPi / 80, 14 * twoPi / 80},
        // Slot 9, period 8: steps of 0.1; already on the grid.
        {1, 9, 0.5, false, 0.4, 0.3},
        // Slot 0 with its two half-periods: s0HalfLength = 2.
        {0, 0, 5.0, true, 2.0, 2.0},
    };
    for (const Case& c : cases) {
        Harness h(Start::Quiet);
        lw::MotionState& m = h.p.motion;
        h.p.shows.showIndex = static_cast<lw::Show>(c.show);
        h.p.waves.currentSlot = c.currentSlot;  // by hand, as the slot keys would
        m.redPoint = c.orr0;
        ASSERT_NE(m.redPointGridSlot, c.currentSlot);
        auto step = [&] { c.right ? lw::redPointRight(h.p) : lw::redPointLeft(h.p); };
        SCOPED_TRACE("show " + std::to_string(c.show) + " slot " + std::to_string(c.currentSlot) + " redPoint " +
                     std::to_string(c.orr0) + (c.right ? " Right" : " Left"));
        step();
        EXPECT_EQ(m.redPointGridSlot, c.currentSlot);
        EXPECT_NEAR(m.redPoint, c.want, 1e-12);
        step();
        EXPECT_NEAR(m.redPoint, c.wantNext, 1e-12);
    }
}

// ---------------------------------------------------------------------------
// Frame prelude

TEST(MotionPrelude, ScreenWrapBringsColumnsIntoTheWaveArea) {
    Harness h;
    h.p.screen.origin = 250;
    ASSERT_EQ(h.p.screen.width, 1000);
    const struct {
        double x, col;
    } cases[] = {{0, 250}, {749, 999}, {750, 0}, {800, 50}, {-250, 0}, {-251, 999},
                 {-300, 950}, {-1250, 0}, {2760, 10}, {-2260, 990}};
    for (auto c : cases) EXPECT_EQ(lw::wrapColumn(h.p.screen, c.x), c.col) << c.x;
}

struct PreludeCase {
    const char* name;
    int show;
    double v, beta, startOffset, t, redPoint;
    double redPointPixels, waveStart, firstSampledColumn, waveEnd, lastSampledColumn;
};

// Slot 3 with two half-periods: s0HalfLength = 10 units, 250 pixels. The moving
// cases take v = 3, beta = 0.8: halfLength = 8; at t = 2.01 originX = 6.23 (155.75
// pixels) and the red point 25 (1.2 + 6.23) = 185.75 rounds to 186.
// Show 4/7's radius is the second root of tan x = x over pi/4: 9.83610 units.
const PreludeCase kPrelude[] = {
    {"rest", 0, 0, 1, 0, 0, 0, 0, 0, 1, 250, 249},
    {"rest, red point 0.375", 0, 0, 1, 0, 0, 0.375, 9, 0, 1, 250, 249},
    // 37.5 and 212.5 both round up: the segment ends one pixel further.
    {"rest, red point 1.5", 0, 0, 1, 0, 0, 1.5, 38, 0, 1, 251, 250},
    {"moving", 0, 3, 0.8, 0.2, 2.01, 1.5, 186, 156, 156, 356, 355},
    {"moving, first column bumped", 0, 3, 0.8, 0.2, 2.003, 1.5, 185, 155, 156, 355, 355},
    {"moving left", 0, -3, 0.8, 0.2, 2.01, 1.5, -116, -146, -145, 54, 54},
    {"show 2/7 at rest", 1, 0, 1, 0, 0, 0, 0, -250, -250, 250, 249},
    {"show 2/7 moving", 1, 3, 0.8, 0.2, 2.01, 1.5, 186, -44, -44, 356, 355},
    {"show 4/7 at rest", 3, 0, 1, 0, 0, 0, 0, -246, -246, 246, 246},
    {"show 4/7 moving", 3, 3, 0.8, 0.2, 2.01, 1.5, 186, -41, -41, 353, 353},
    {"show 3/7 moving", 2, 3, 0.8, 0.2, 2.01, 1.5, 186, -44, -44, 356, 355},
};

// A failing case prints its name, not the bytes of the record.
void PrintTo(const PreludeCase& c, std::ostream* os) { *os << c.name; }

class MotionPreludeCases : public ::testing::TestWithParam<PreludeCase> {};

TEST_P(MotionPreludeCases, SegmentOfS1) {
    const PreludeCase& c = GetParam();
    Harness h;
    lw::MotionState& m = h.p.motion;
    h.p.shows.showIndex = static_cast<lw::Show>(c.show);
    m.s1.v = c.v;
    m.s1.beta = c.beta;
    m.s1.startOffset = c.startOffset;
    m.t = c.t;
    m.redPoint = c.redPoint;
    lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
    EXPECT_DOUBLE_EQ(m.s0HalfLength, 10.0);
    EXPECT_DOUBLE_EQ(m.s0HalfLengthPixels, 250.0);
    EXPECT_DOUBLE_EQ(m.s1.halfLength, 10 * c.beta);
    EXPECT_DOUBLE_EQ(m.s1.originX, c.v * c.t + c.startOffset);
    EXPECT_DOUBLE_EQ(m.s1.originPixels, 25 * (c.v * c.t + c.startOffset));
    EXPECT_DOUBLE_EQ(m.ct, 5 * c.t);
    EXPECT_NEAR(h.p.shows.compressionRadius, 9.83610, 1e-5);
    EXPECT_EQ(m.s1.redPointPixels, c.redPointPixels);
    EXPECT_EQ(m.s1.waveStart, c.waveStart);
    EXPECT_EQ(m.s1.firstSampledColumn, c.firstSampledColumn);
    EXPECT_EQ(m.s1.waveEnd, c.waveEnd);
    EXPECT_EQ(m.s1.lastSampledColumn, c.lastSampledColumn);
}

INSTANTIATE_TEST_SUITE_P(MotionPrelude, MotionPreludeCases, ::testing::ValuesIn(kPrelude),
                         [](const ::testing::TestParamInfo<PreludeCase>& i) {
                             std::string n;
                             for (const char* c = i.param.name; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                             return n;
                         });

// S2's values follow the same rules, and only while S2 is shown.
TEST(MotionPrelude, S2IsPlacedOnlyWhileShown) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    m.s2.v = 3;
    m.s2.beta = 0.8;
    m.s2.startOffset = 0.2;
    m.t = 2.01;
    m.redPoint = 1.5;
    m.s2.waveStart = m.s2.waveEnd = m.s2.redPointPixels = m.s2.firstSampledColumn = m.s2.lastSampledColumn = m.s2.originX = m.s2.originPixels = m.s2.halfLength = -777;
    lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
    for (double v : {m.s2.waveStart, m.s2.waveEnd, m.s2.redPointPixels, m.s2.firstSampledColumn, m.s2.lastSampledColumn, m.s2.originX, m.s2.originPixels, m.s2.halfLength}) EXPECT_EQ(v, -777);
    m.s2.visible = true;
    lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
    EXPECT_DOUBLE_EQ(m.s2.originX, 6.23);
    EXPECT_DOUBLE_EQ(m.s2.originPixels, 155.75);
    EXPECT_DOUBLE_EQ(m.s2.halfLength, 8.0);
    EXPECT_EQ(m.s2.redPointPixels, 186);
    EXPECT_EQ(m.s2.waveStart, 156);
    EXPECT_EQ(m.s2.firstSampledColumn, 156);
    EXPECT_EQ(m.s2.waveEnd, 356);
    EXPECT_EQ(m.s2.lastSampledColumn, 355);
    // S1 at rest meanwhile.
    EXPECT_EQ(m.s1.redPointPixels, 38);
    EXPECT_EQ(m.s1.waveStart, 0);
    EXPECT_EQ(m.s1.lastSampledColumn, 250);
    h.p.shows.showIndex = lw::kShowCentralLine;
    lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
    EXPECT_EQ(m.s2.waveStart, -44);
    EXPECT_EQ(m.s2.firstSampledColumn, -44);
}

// With the observer following S1, origin moves so that S1's red point stays
// on its screen column; the observer never follows S2.
TEST(MotionPrelude, ObserverFollowingS1KeepsItsRedPointOnOneColumn) {
    Harness h(Start::Quiet);
    lw::MotionState& m = h.p.motion;
    lw::ScreenState& s = h.p.screen;
    for (int i = 0; i < 100; ++i) lw::speedUp(h.p);  // about 2 units per time unit
    m.redPoint = 2.5;
    m.dt = 0.05;
    lw::frame(h.p);
    const double origin0 = s.origin;
    EXPECT_EQ(origin0, 250);  // not following yet
    lw::frame(h.p);
    EXPECT_EQ(s.origin, origin0);
    h.press('g');
    ASSERT_EQ(m.followS1, 1);
    const double column = s.origin + m.s1.redPointPixels;
    double last = s.origin;
    int moves = 0;
    for (int i = 0; i < 200; ++i) {
        lw::frame(h.p);
        ASSERT_EQ(s.origin + m.s1.redPointPixels, column) << i;
        moves += s.origin != last;
        ASSERT_LE(s.origin, last) << i;  // S0 scrolls back while S1 runs on
        last = s.origin;
    }
    EXPECT_GT(moves, 100);
    EXPECT_LT(s.origin, origin0 - 400);
    // S2 racing the other way changes nothing of it.
    m.thirdSystemOn = true;
    m.s2.visible = true;
    for (int i = 0; i < 50; ++i) lw::speedDownS2(h.p);
    for (int i = 0; i < 20; ++i) {
        lw::frame(h.p);
        ASSERT_EQ(s.origin + m.s1.redPointPixels, column) << i;
    }
}

}  // namespace
