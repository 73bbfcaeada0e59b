// Shows 6/7 and 7/7: the grey of a height, the grey map at rest and in
// motion, and the small picture of the lattice lifted by its heights.
#include <gtest/gtest.h>

#include <cmath>

#include "support/mismatches.h"
#include "shows/lattice_views.h"
#include "shows/plane_fixture.h"
#include "shows/surface_view.h"
#include "support/pixels.h"

namespace {

using lwtest::PlaneShow;

TEST(GreyView, AHeightTakesItsGreyWithinTheRamp) {
    struct Case {
        double z;
        int index;
    } cases[] = {{0, 128}, {40, 168}, {-40, 88}, {127, 255}, {128, 255}, {130, 255},
                 {-128, 0}, {-129, 0}, {-200, 0}, {1e300, 255}, {-1e300, 0}};
    for (const Case& c : cases) EXPECT_EQ(lw::greyIndex(c.z), c.index) << c.z;
    // The full ramp of a true-colour display: black and white at its ends.
    PlaneShow h(6);
    const lw::ScreenState& s = h.p.screen;
    EXPECT_COLOUR(s.greyRamp[0], s.blackColour);
    EXPECT_COLOUR(s.greyRamp[255], s.whiteColour);
    EXPECT_COLOUR(s.greyRamp[128], gfx::allocColor(128, 128, 128));
    EXPECT_COLOUR(s.greyRamp[168], gfx::allocColor(168, 168, 168));
}

TEST(GreyView, AtRestEverySampleIsMiddleGreyAndInMotionTheGreyOfItsHeight) {
    for (bool rest : {true, false}) {
        SCOPED_TRACE(rest ? "at rest" : "in motion");
        PlaneShow h(6);
        if (rest) h.p.shows.factorX = h.p.shows.factorY = 0;
        h.at(0.7);
        h.frame();
        const lw::ScreenState& s = h.p.screen;
        int samples = 0, notMiddle = 0;
        for (const lwtest::Dot& d : lwtest::gridDots(h.p, lw::PlaneWaveKind::Transverse, true)) {
            const lw::ScreenPoint q = lw::project(h.p, d.x, d.y, 0);
            const int gi = lw::greyIndex(lw::surfaceHeight(d.s, 25, 25));
            EXPECT_EQ(h.px(static_cast<int>(q.x), static_cast<int>(q.y)), s.greyRamp[gi]) << d.x << "," << d.y;
            ++samples;
            notMiddle += gi != 128;
        }
        // The lattice fills the middle 0.4 of the area, 2 pixels apart.
        EXPECT_GT(samples, 200 * 80);
        if (rest)
            EXPECT_EQ(notMiddle, 0);
        else
            EXPECT_GT(notMiddle, 3000);
        EXPECT_EQ(lwtest::countColourIn(s.waveArea, 0, 0, 290, 100, s.greyRamp[128]), 0);
    }
}

TEST(SmallScreenView, TheLatticeIsDrawnReducedAboutTheCentreAndLifted) {
    PlaneShow h(5);
    h.at(0.7);
    h.frame();
    const lw::ScreenState& s = h.p.screen;
    // Straight from above at 0.4: the flat lattice point (x, y) would be at
    // (500 + 0.4 (x - 500), 196 - 0.4 (196 - y)).
    const lw::ScreenPoint corner = lw::project(h.p, 0, 0, 0);
    EXPECT_NEAR(corner.x, 300, 1e-9);
    EXPECT_NEAR(corner.y, 117.6, 1e-9);
    int lifted = 0;
    lwtest::Mismatches placed, drawn;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, lw::PlaneWaveKind::Transverse, true)) {
        const double z = lw::surfaceHeight(d.s, 25, 25);
        lifted += z != 0;
        const lw::ScreenPoint q = lw::project(h.p, d.x, d.y, z);
        const double wx = 500 + 0.4 * (d.x - 500), wy = 196 - 0.4 * (196 - d.y) - z;
        const auto where = [&] {
            return "dot " + std::to_string(d.x) + "," + std::to_string(d.y) + " at " + std::to_string(q.x) + "," +
                   std::to_string(q.y) + ", want " + std::to_string(wx) + "," + std::to_string(wy);
        };
        placed.check(std::abs(q.x - wx) <= 1e-9 && std::abs(q.y - wy) <= 1e-9, where);
        if (q.y >= 0) drawn.check(h.lit(static_cast<int>(q.x), static_cast<int>(q.y)), where);
    }
    EXPECT_TRUE(placed.none()) << "dots projected elsewhere";
    EXPECT_TRUE(drawn.none()) << "dots not drawn where they are projected";
    EXPECT_GT(lifted, 3000);
    // No red mark without clocks.
    EXPECT_EQ(lwtest::countColour(s.waveArea, s.redColour), 0);
}

}  // namespace
