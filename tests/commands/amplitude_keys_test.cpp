// Keys x, X, y, Y: the amplitude factors each show keeps per wave slot, and,
// on the central compression wave of show 4/7, its frequency and amplitude;
// + and - on that wave's node circles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "display/events.h"
#include "state/constants.h"
#include "support/harness.h"
#include "support/label_pixels.h"

namespace lwtest {
namespace {

void toShow(Harness& h, int show) {
    while (h.p.shows.showIndex != show) h.press('L');
}

TEST(AmplitudeKeys, AFactorStaysBetween0And4) {
    Harness h(Start::Quiet);
    const lw::ShowState& sh = h.p.shows;
    const double& factor = sh.builtinFactorsX[0][0][3];
    ASSERT_EQ(factor, 1.0);
    for (int i = 0; i < 80; ++i) h.press('x');
    EXPECT_NEAR(factor, 0, 1e-12);
    h.press('x');
    EXPECT_EQ(factor, 0.0);
    EXPECT_EQ(sh.factorX, 0.0);
    h.press('x');
    EXPECT_EQ(factor, 0.0);
    for (int i = 0; i < 330; ++i) {
        h.press('X');
        ASSERT_LE(factor, 4.0) << "press " << i;
    }
    EXPECT_EQ(factor, 4.0);
    EXPECT_EQ(sh.factorX, 4.0 * 0.5);
    // y and Y the same on the y table.
    h.press('Y');
    EXPECT_DOUBLE_EQ(sh.builtinFactorsY[0][0][3], 1.0125);
    EXPECT_DOUBLE_EQ(sh.factorY, 1.0125 * 0.5);
}

// Exactly one table entry moves: the one of the show, the slot, built-in
// profile or constructed wave, central or plane wave.
struct FactorCase {
    const char* what;
    int show;
    bool plane, constructed;
    int key;
    lw::ReducTable lw::ShowState::*table;
    int p;
    double after;
};

TEST(AmplitudeKeys, EachShowSlotAndWaveKeepsItsOwnFactor) {
    using S = lw::ShowState;
    const FactorCase cases[] = {
        {"show 5/7, slot 3", 4, false, false, 'X', &S::builtinFactorsX, 0, 1.0125},
        {"show 6/7, slot 3", 5, false, false, 'y', &S::builtinFactorsY, 0, 0.9875},
        {"show 5/7, plane wave", 4, true, false, 'Y', &S::builtinFactorsY, 1, 0.2125},
        {"show 1/7, constructed wave", 0, false, true, 'x', &S::constructedFactorsX, 0, 0.9875},
        {"show 3/7, constructed wave, plane wave", 2, true, true, 'X', &S::constructedFactorsX, 1, 0.2125},
        {"show 4/7 with the plane wave", 3, true, false, 'x', &S::builtinFactorsX, 1, 0.1875},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(Start::Quiet);
        lw::Program& p = h.p;
        toShow(h, c.show);
        if (c.plane) h.press('n');
        if (c.constructed) p.waves.profiles[3] = p.waves.profiles[lw::kZeroProfile];
        const lw::ShowState before = p.shows;
        h.press(c.key);
        int moved = 0;
        for (auto t : {&S::builtinFactorsX, &S::builtinFactorsY, &S::constructedFactorsX, &S::constructedFactorsY})
            for (int pl = 0; pl < 2; ++pl)
                for (int s = 0; s < 7; ++s)
                    for (int w = 0; w < 24; ++w) {
                        if ((p.shows.*t)[pl][s][w] == (before.*t)[pl][s][w]) continue;
                        ++moved;
                        EXPECT_TRUE(t == c.table && pl == c.p && s == c.show && w == 3)
                            << "moved: plane " << pl << " show " << s << " slot " << w;
                    }
        EXPECT_EQ(moved, 1);
        EXPECT_DOUBLE_EQ((p.shows.*c.table)[c.p][c.show][3], c.after);
        // The effective factor follows; the other ones stay.
        const double effective = c.after * 0.5;
        const bool x = c.key == 'x' || c.key == 'X';
        const double got = x ? (c.plane ? p.shows.planeFactorX : p.shows.factorX)
                             : (c.plane ? p.shows.planeFactorY : p.shows.factorY);
        EXPECT_DOUBLE_EQ(got, effective);
        EXPECT_EQ(x ? p.shows.factorY : p.shows.factorX, x ? before.factorY : before.factorX);
    }
}

// The plane wave's amplitude is kept apart from the central wave's.
TEST(AmplitudeKeys, ThePlaneWavesFactorIsNotTheCentralWaves) {
    Harness h(Start::Quiet);
    toShow(h, 2);
    h.press('n');
    h.press('X');
    EXPECT_DOUBLE_EQ(h.p.shows.planeFactorX, 0.2125 * 0.5);
    h.press('n');
    EXPECT_EQ(h.p.shows.factorX, 0.5);
    h.press('n');
    EXPECT_DOUBLE_EQ(h.p.shows.planeFactorX, 0.2125 * 0.5);
}

// On the central compression wave x X change the frequency with the
// amplitude omega^2 compressionAmplitude kept, y Y that amplitude, within their bounds;
// no amplitude table moves.
TEST(CompressionKeys, FrequencyAndAmplitudeWithinTheirBounds) {
    Harness h(Start::Quiet);
    toShow(h, 3);
    const lw::ShowState& sh = h.p.shows;
    const lw::ReducTable tx = sh.builtinFactorsX, ty = sh.builtinFactorsY;
    const double kept = sh.omega * sh.omega * sh.compressionAmplitude;
    h.press('X');
    EXPECT_DOUBLE_EQ(sh.omega, lw::pi / 4 + lw::pi / 100);
    EXPECT_NEAR(sh.omega * sh.omega * sh.compressionAmplitude, kept, 1e-12);
    for (int i = 0; i < 200; ++i) h.press('X');
    EXPECT_EQ(sh.omega, 2 * lw::pi);
    for (int i = 0; i < 200; ++i) h.press('x');
    EXPECT_EQ(sh.omega, lw::pi / 5);
    EXPECT_NEAR(sh.omega * sh.omega * sh.compressionAmplitude, kept, 1e-9);
    h.press('y');
    EXPECT_NEAR(sh.omega * sh.omega * sh.compressionAmplitude, kept - 0.025, 1e-9);
    for (int i = 0; i < 400; ++i) h.press('y');
    EXPECT_EQ(sh.compressionInvariant, 0.0);
    EXPECT_EQ(sh.compressionAmplitude, 0.0);
    for (int i = 0; i < 400; ++i) h.press('Y');
    EXPECT_EQ(sh.compressionInvariant, 7.0);
    EXPECT_EQ(sh.builtinFactorsX, tx);
    EXPECT_EQ(sh.builtinFactorsY, ty);
}

// + adds a node circle only while the wave fits the area; - takes one away,
// never below 1; the field shows the count.
TEST(CompressionKeys, NodeCirclesAndTheirField) {
    Harness h(Start::Quiet);
    toShow(h, 3);
    const lw::ShowState& sh = h.p.shows;
    gfx::TextOption o;
    o.font = &gfx::font8x16();
    o.fg = gfx::allocColor(128, 128, 128);
    o.bg = gfx::allocColor(0, 0, 60);
    const TextReader field(o);
    auto shown = [&] { return field.read(h.gx.screen(), 570, 421, 2); };
    // At pi/4 the fourth circle is 896 pixels across, the fifth 1096: too
    // wide for the 1000 of screen mode 3.
    for (int want : {3, 4, 4, 4}) {
        h.press('+');
        EXPECT_EQ(sh.compressionNodes, want);
        EXPECT_EQ(shown(), std::to_string(want) + " ");
    }
    for (int want : {3, 2, 1, 1}) {
        h.press('-');
        EXPECT_EQ(sh.compressionNodes, want);
        EXPECT_EQ(shown(), std::to_string(want) + " ");
    }
    // The half-periods of the wave are not these keys' business here.
    EXPECT_EQ(h.p.waves.halfPeriods, 2);
    // With the plane wave on, the field shows the half-periods again, and +
    // and - count those, leaving the node circles alone.
    h.press('n');
    EXPECT_EQ(shown(), "2 ");
    h.press('+');
    EXPECT_EQ(sh.compressionNodes, 1);
    EXPECT_EQ(h.p.waves.halfPeriods, 3);
    EXPECT_EQ(shown(), "3 ");
}

// In screen mode 0 (300 pixels wide) the second x from the start frequency
// leaves not even the first circle room: the wave goes; - brings the first
// circle back, + is refused.
TEST(CompressionKeys, ALowerFrequencyInMode0DropsTheCircles) {
    Harness h(Start::Quiet);
    h.press(gfx::K_F1);
    toShow(h, 3);
    const lw::ShowState& sh = h.p.shows;
    ASSERT_EQ(sh.compressionNodes, 1);
    h.press('x');
    EXPECT_EQ(sh.compressionNodes, 1);
    h.press('x');
    EXPECT_EQ(sh.compressionNodes, 0);
    EXPECT_EQ(sh.compressionRadiusPixels, 0.0);
    h.press('-');
    EXPECT_EQ(sh.compressionNodes, 1);
    h.press('+');
    EXPECT_EQ(sh.compressionNodes, 1);
}

}  // namespace
}  // namespace lwtest
