// Show 5/7: the flat grid drawn as a parallelogram, dots lifted by their
// height and not moved sideways, and the red marks in the projected plane.
#include <gtest/gtest.h>

#include <cmath>

#include "support/mismatches.h"
#include "shows/plane_fixture.h"
#include "shows/surface_view.h"
#include "support/pixels.h"

namespace {

using lwtest::PlaneShow;

// The projection worked from its definition, for mode 3's area (centre
// 500, 196), alpha pi/3 and reduction 0.8.
lw::ScreenPoint expected(const lw::Program& p, double x, double y, double z) {
    const lw::ScreenState& s = p.screen;
    const lw::ShowState& sh = p.shows;
    return {(sh.cosAlpha * (s.halfHeight - y) + (x - s.halfWidth)) * sh.projectionScale + s.halfWidth,
            s.halfHeight - ((s.halfHeight - y) * sh.sinAlpha * sh.projectionScale + z)};
}

TEST(SurfaceView, AFlatSurfaceIsTheGridAsAParallelogram) {
    PlaneShow h(4);
    h.p.shows.factorX = h.p.shows.factorY = 0;  // zero table factors
    h.at(0.7);
    h.frame();
    // Rows above the centre row shift right by 0.4 of their height above it
    // and rise by 0.6928 of it; the row two grid rows above the area lands
    // inside it. (x, y) -> about (Px, Py).
    struct Case {
        double x, y, px, py;
    } cases[] = {{500, 131, 526, 150.97}, {0, 131, 126, 150.97}, {1000, 381, 826, 324.17},
                 {500, -44, 596, 29.72},  {250, 406, 216, 341.49}};
    for (const Case& c : cases) {
        const lw::ScreenPoint q = expected(h.p, c.x, c.y, 0);
        EXPECT_NEAR(q.x, c.px, 0.01) << c.x << "," << c.y;
        EXPECT_NEAR(q.y, c.py, 0.01) << c.x << "," << c.y;
        EXPECT_TRUE(h.lit(static_cast<int>(q.x), static_cast<int>(q.y))) << c.x << "," << c.y;
    }
    // Every dot lies where the projection puts it, and nothing else is
    // white: the area's corners outside the parallelogram stay empty.
    int dots = 0;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, lw::PlaneWaveKind::Transverse)) {
        const lw::ScreenPoint q = expected(h.p, d.x, d.y, 0);
        EXPECT_TRUE(h.lit(static_cast<int>(q.x), static_cast<int>(q.y))) << d.x << "," << d.y;
        ++dots;
    }
    EXPECT_GT(dots, 7000);
    const lw::ScreenState& s = h.p.screen;
    EXPECT_EQ(lwtest::countColourIn(s.waveArea, 0, 0, 120, 20, s.waveColour), 0);
    EXPECT_EQ(lwtest::countColourIn(s.waveArea, 880, 370, 999, 391, s.waveColour), 0);
}

TEST(SurfaceView, ADotIsLiftedByItsHeightAndNotMovedSideways) {
    // S0's centre at c t = 1 moves 1.6 units down in the grid view: 40 pixels
    // lower here.
    PlaneShow h(4);
    h.onlyS0();
    h.at(0.2);
    h.frame();
    const double x = h.p.screen.origin, y = h.p.screen.s0LineRow;
    const lw::ScreenPoint q = expected(h.p, x, y, -40);
    EXPECT_TRUE(h.lit(static_cast<int>(q.x), static_cast<int>(q.y)));
    int lifted = 0;
    lwtest::Mismatches drawn;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, lw::PlaneWaveKind::Transverse)) {
        const double z = lw::surfaceHeight(d.s, 25, 25);
        lifted += z != 0;
        const lw::ScreenPoint r = expected(h.p, d.x, d.y, z);
        if (r.y >= 0)
            drawn.check(h.lit(static_cast<int>(r.x), static_cast<int>(r.y)),
                        [&] { return std::to_string(d.x) + "," + std::to_string(d.y); });
    }
    EXPECT_TRUE(drawn.none()) << "dots not drawn where they are lifted to";
    EXPECT_GT(lifted, 500);
}

TEST(SurfaceView, RedMarksStandInTheProjectedPlaneAtHeightZero) {
    PlaneShow h(4);
    h.p.clocks.clockCount = 1;
    h.p.motion.redPoint = 2;
    h.at(0.7);
    h.frame();
    const lw::ScreenState& s = h.p.screen;
    // S0's mark at column 550 on row 131, half length 3 x 0.8.
    const lw::ScreenPoint q = expected(h.p, 550, s.s0LineRow, 0);
    const auto rows = lwtest::rowsOfColour(s.waveArea, static_cast<int>(q.x), s.redColour);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), static_cast<int>(q.y - 2.4));
    EXPECT_EQ(rows.back(), static_cast<int>(q.y + 2.4));
    EXPECT_EQ(lwtest::countColour(s.waveArea, s.redColour), 2 * static_cast<int>(rows.size()));  // S0's and S1's
}

}  // namespace
