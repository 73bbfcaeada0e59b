#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "state/constants.h"
#include "display/events.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/mismatches.h"

namespace {

using lwtest::Harness;

// What the first frame shows and the first keys do follow from the start-up
// settings: screen mode 3, both systems at rest, slot 3 with two half-periods,
// a time step of 0.0025 and no delay, 25 pixels a unit (the automatic show is
// stopped here: its own start is tested with it).
TEST(Startup, TheFirstFrameAndKeysShowTheStartUpSettings) {
    Harness h;
    const lw::Program& p = h.p;
    EXPECT_EQ(h.gx.screen().width(), 1024);
    EXPECT_EQ(h.gx.screen().height(), 768);
    // The value fields of the panel, grey on the window background.
    gfx::TextOption o;
    o.font = &gfx::font8x16();
    o.fg = p.screen.textColour;
    o.bg = p.screen.windowBackground;
    const lwtest::TextReader text(o);
    const gfx::Context& scr = h.gx.screen();
    EXPECT_EQ(text.read(scr, 452, 405, 6), "0.0000");  // v of S1
    EXPECT_EQ(text.read(scr, 452, 435, 6), "1.0000");  // its beta
    EXPECT_EQ(text.read(scr, 460, 525, 5), ".0025");   // dt
    EXPECT_EQ(text.read(scr, 570, 473, 4), "0   ");    // the delay
    // The first frame moves time by the step.
    EXPECT_FALSE(h.runTurn(1));
    EXPECT_EQ(p.motion.t, 0.0025);
    // The first Up is one step from rest: S1 and S2 start unmoved.
    h.press(gfx::K_UP);
    EXPECT_NEAR(p.motion.s1.v, 0.02, 1e-15);
    EXPECT_EQ(p.motion.s1.forwardFactor, p.motion.stepForwardFactor);
    EXPECT_EQ(p.motion.s1.backwardFactor, p.motion.stepBackwardFactor);
    EXPECT_NEAR(p.motion.s1.beta, p.motion.stepBeta, 1e-15);
    EXPECT_DOUBLE_EQ(p.motion.stepBeta, std::sqrt(1 - 0.02 * 0.02 / 25));
    EXPECT_EQ(p.motion.s2.beta, 1.0);
    for (double k : {p.motion.s2.forwardFactor, p.motion.s2.backwardFactor}) EXPECT_EQ(k, 1.0);
    // Slot 3 has a period of 10: the red point steps by 10 / 80 up to the end
    // of two half-periods, 10 units, which stand 250 pixels from S0's origin.
    h.press(gfx::K_DOWN);
    for (int i = 0; i < 8; ++i) h.press(gfx::K_RIGHT);
    EXPECT_DOUBLE_EQ(p.motion.redPoint, 1.0);
    lw::frame(h.p);
    EXPECT_EQ(p.motion.s1.redPointPixels, 25.0);  // 25 pixels a unit
    EXPECT_EQ(p.motion.s1.waveEnd - p.motion.s1.waveStart, 250);
    EXPECT_EQ(p.screen.origin, 250);  // show 1/7's origin
    // W from no delay gives one step of it.
    h.press('W');
    EXPECT_EQ(p.loop.frameDelay, 1000);
}

// Values of the start-up state that nothing shown yet depends on.
// Values that start-up leaves as the program loads them: what a program
// just started holds before its first frame.
TEST(Startup, ValuesKeptFromTheLoad) {
    Harness h(lwtest::Start::Normal);
    const lw::Program& p = h.p;
    const lw::MotionState& m = p.motion;
    const struct {
        const char* name;
        double got, want;
    } cases[] = {
        {"t", m.t, 0},
        {"step of D, d", m.dtStep, 0.0001},
        {"red point", m.redPoint, 0},
        {"slot last aligned", double(m.redPointGridSlot), 3},
        {"S1 origin at t=0", m.s1.startOffset, 0},
        {"S1 forward phase", m.s1.forwardPhase, 0},
        {"S1 backward phase", m.s1.backwardPhase, 0},
        {"S2 origin at t=0", m.s2.startOffset, 0},
        {"S2 forward phase", m.s2.forwardPhase, 0},
        {"S2 backward phase", m.s2.backwardPhase, 0},
        {"S2 origin", m.s2.originX, 0},
        {"mode factor F1", m.dtModeFactors[0], 1.5},
        {"mode factor F2", m.dtModeFactors[1], 2},
        {"mode factor F3", m.dtModeFactors[2], 2},
        {"mode factor F4", m.dtModeFactors[3], 3},
        {"mode factor F5", m.dtModeFactors[4], 3},
        {"last box clicked", double(p.panel.lastClickableBox), 70},
        {"origin of the unit labels", p.clocks.unitLabelOrigin, 0},
        {"outgoing profile of y", double(p.shows.outgoingY), 3},
        {"incoming profile of y", double(p.shows.incomingY), 3},
        {"components drawn", double(p.shows.componentMode), 2},
        {"launch script playing", double(p.autoshow.launchPlaying), 0},
        {"launch entry", double(p.autoshow.launchEntry), 0},
        {"launch repetitions", double(p.autoshow.launchRepeats), 0},
    };
    lwtest::Mismatches differ;
    for (const auto& c : cases)
        differ.check(c.got == c.want, [&] {
            return std::string(c.name) + " is " + std::to_string(c.got) + ", not " + std::to_string(c.want);
        });
    for (int i = 0; i < static_cast<int>(p.waves.hasSamples.size()); ++i)
        differ.check(!p.waves.hasSamples[i], [&] { return "sample buffer " + std::to_string(i) + " exists"; });
    EXPECT_TRUE(differ.none());
}

TEST(Startup, SettingsOfTheShowsNotYetDrawn) {
    Harness h(lwtest::Start::Normal);
    const lw::Program& p = h.p;
    EXPECT_DOUBLE_EQ(p.motion.lineShowDt, 0.0025);
    EXPECT_DOUBLE_EQ(p.motion.planeShowDt, 0.0225);
    EXPECT_EQ(p.shows.outgoingY, 3);
    EXPECT_EQ(p.shows.incomingY, 3);
    EXPECT_EQ(p.shows.outgoingX, 24);  // slot 3 has no x displacement
    EXPECT_EQ(p.shows.incomingX, 24);
    EXPECT_EQ(p.waves.markedSlot, -1);
    EXPECT_EQ(p.waves.uy, 25);
    EXPECT_EQ(p.autoshow.showRunning, 1);
    EXPECT_DOUBLE_EQ(p.shows.planeAngle, -lw::pi / 6);
    EXPECT_DOUBLE_EQ(p.shows.planeAngleSnap, lw::pi / 360);
    EXPECT_DOUBLE_EQ(p.shows.cosAlpha, std::cos(lw::pi / 3));
}

TEST(Startup, AmplitudeTablesFavourNothingButSlotZero) {
    Harness h;
    const lw::ShowState& sh = h.p.shows;
    for (const lw::ReducTable* t : {&sh.builtinFactorsX, &sh.builtinFactorsY, &sh.constructedFactorsX, &sh.constructedFactorsY}) {
        for (int s = 0; s < 7; ++s)
            for (int n = 0; n < 24; ++n) {
                EXPECT_EQ((*t)[1][s][n], 0.2);
                double want = 1.0;
                if (n == 0 && (t == &sh.builtinFactorsX || (t == &sh.builtinFactorsY && s != 6))) want = 0.4;
                EXPECT_EQ((*t)[0][s][n], want) << s << " " << n;
            }
    }
    // The current wave's factors in mode 3: base 0.5 times the table factor.
    EXPECT_DOUBLE_EQ(sh.factorX, 0.5);
    EXPECT_DOUBLE_EQ(sh.factorY, 0.5);
    EXPECT_DOUBLE_EQ(sh.planeFactorX, 0.1);
    EXPECT_DOUBLE_EQ(sh.planeFactorY, 0.1);
}

TEST(Startup, RootsOfTanXEqualsX) {
    Harness h;
    const auto& r = h.p.shows.tanRoots;
    EXPECT_EQ(r[0], 0.0);
    const double known[] = {4.493409457909064, 7.725251836937707, 10.904121659428899, 14.066193912831473};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(r[k], known[k - 1], 1e-12) << k;
    for (int k = 1; k < 100; ++k) {
        EXPECT_GT(r[k], k * lw::pi);
        EXPECT_LT(r[k], k * lw::pi + lw::pi / 2);
        EXPECT_NEAR(std::tan(r[k]), r[k], 1e-6 * r[k] * r[k]) << k;
    }
    // The start radius of the compression wave: 9.836 units, about 246 pixels.
    EXPECT_NEAR(h.p.shows.compressionRadius, 9.836, 0.001);
    EXPECT_NEAR(h.p.shows.compressionRadiusPixels, 245.9, 0.1);
}

TEST(Startup, NearestIntegerGoesAwayFromZeroOnHalves) {
    struct { double x; int r; } cases[] = {{0.5, 1}, {-0.5, -1}, {1.49, 1}, {-1.49, -1}, {2.5, 3}, {-2.5, -3}, {0, 0}};
    for (auto c : cases) EXPECT_EQ(lw::R(c.x), c.r) << c.x;
}

}  // namespace
