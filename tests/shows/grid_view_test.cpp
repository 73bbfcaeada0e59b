// Show 3/7: which dots each system's wave moves and by how much, the place
// and time of a dot in a moving system, the wrap of the area, the plane
// wave's band, and the red marks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/mismatches.h"
#include "support/pixels.h"
#include "shows/plane_fixture.h"
#include "wave/motion.h"

namespace {

using lw::PlaneGrid;
using lw::PlaneWaveKind;
using lwtest::PlaneShow;

constexpr auto kT = PlaneWaveKind::Transverse;

bool moved(const lw::Shift& s) { return s.dx != 0 || s.dy != 0; }

TEST(GridView, OnlySlotsWithAnXProfileMoveDotsSideways) {
    for (int n = 0; n < 24; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        PlaneShow h(2);
        h.slot(n);
        h.at(0.63);
        h.prelude();
        bool sideways = false, upDown = false;
        for (const lwtest::Dot& d : lwtest::gridDots(h.p, kT))
            for (const lw::Shift& s : d.s) {
                sideways |= std::lround(25 * s.dx) != 0;
                upDown |= std::lround(25 * s.dy) != 0;
            }
        EXPECT_TRUE(upDown);
        EXPECT_EQ(sideways, n >= 10);
    }
}

TEST(GridView, WithoutAnXProfileEveryDotStaysInItsColumn) {
    // The dots lie every 5 pixels from the origin's column; slot 10 moves
    // some of them off it.
    for (int n : {3, 10}) {
        SCOPED_TRACE("slot " + std::to_string(n));
        PlaneShow h(2);
        h.slot(n);
        h.at(0.7);
        h.frame();
        const int w0 = static_cast<int>(h.p.screen.origin) % h.p.screen.width;
        int offColumn = 0, dots = 0;
        for (int y = 0; y < h.p.screen.height; ++y)
            for (int x = 0; x < h.p.screen.width; ++x)
                if (h.lit(x, y)) {
                    ++dots;
                    offColumn += ((x - w0) % 5 + 5) % 5 != 0;
                }
        EXPECT_GT(dots, 4000);
        if (n < 10)
            EXPECT_EQ(offColumn, 0);
        else
            EXPECT_GT(offColumn, 100);
    }
}

TEST(GridView, TheDotAtTheCentreTakesEpsilonForItsDistance) {
    // Slot 3 at c t = 1: (builtinProfile3(0.95) - builtinProfile3(1.05)) / 0.05 = (-2.48 + 2.32) / 0.05
    // = -3.2 units, times the amplitude factor 0.5: 1.6 units down, 40 rows.
    PlaneShow h(2);
    h.onlyS0();
    h.at(0.2);
    h.prelude();
    const PlaneGrid g(h.p, kT);
    const double x = h.p.screen.origin;
    const lw::Shift s = g.shift(0, g.column(0, x, g.system(0).rowsThreshold), 0);
    EXPECT_NEAR(s.dy, -1.6, 1e-12);
    EXPECT_EQ(s.dx, 0);
    h.frame();
    EXPECT_TRUE(h.lit(static_cast<int>(x), static_cast<int>(h.p.screen.s0LineRow) + 40));
}

TEST(GridView, OutsideTheWaveTheGridStaysRegular) {
    // S0 alone: slot 3's wave reaches 10 units, 250 pixels, from its centre.
    PlaneShow h(2);
    h.onlyS0();
    h.at(0.7);
    h.frame();
    const lw::ScreenState& s = h.p.screen;
    int inside = 0, outside = 0;
    lwtest::Mismatches still, drawn;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, kT)) {
        const double r = std::hypot(d.x - s.origin, d.y - s.s0LineRow);
        if (r <= 250) {
            inside += moved(d.s[0]);
            continue;
        }
        ++outside;
        const auto where = [&] { return std::to_string(d.x) + "," + std::to_string(d.y); };
        still.check(!moved(d.s[0]), where);
        const int x = static_cast<int>(d.x) % s.width;
        if (d.y >= 0 && d.y < s.height) drawn.check(h.lit(x, static_cast<int>(d.y)), where);
    }
    EXPECT_TRUE(still.none()) << "dots moved outside the wave";
    EXPECT_TRUE(drawn.none()) << "dots not drawn where they are";
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 2000);
}

TEST(GridView, ADotPushedPastOneEdgeReappearsAtTheOther) {
    // Slot 10 moves dots sideways; S0's centre 10 pixels from the right edge.
    PlaneShow h(2);
    h.slot(10);
    h.onlyS0();
    h.p.screen.origin = 990;
    h.at(0.63);
    h.frame();
    const double width = h.p.screen.width;
    int right = 0, left = 0;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, kT)) {
        const double X = d.x + lw::Rd(25 * d.s[0].dx);
        const double Y = d.y - lw::Rd(25 * d.s[0].dy);
        if (Y < 0 || Y >= h.p.screen.height || (X >= 0 && X < width)) continue;
        (X >= width ? right : left) += 1;
        const double wrapped = X >= width ? X - width : X + width;
        EXPECT_TRUE(h.lit(static_cast<int>(wrapped), static_cast<int>(Y))) << X << "," << Y;
    }
    EXPECT_GT(right, 10);
    EXPECT_GT(left, 10);
}

TEST(GridView, AMovingSystemPlacesADotByTheLorentzFormulas) {
    // Speed stepped up from rest at t = 0 (no offset, no phases): a column at
    // X units lies at x1 = (X - v t) / b in S1, at c t1 = (c t - v X / c) / b.
    PlaneShow h(2);
    for (int i = 0; i < 25; ++i) lw::stepSpeed(h.p.motion, h.p.motion.s1, 1);
    h.at(2);
    h.prelude();
    const lw::MovingSystem& s1 = h.p.motion.s1;
    const double v = s1.v, b = s1.beta, c = 5;
    ASSERT_NEAR(v, 0.5, 0.05);
    const PlaneGrid g(h.p, kT);
    for (double x : {0.0, 335.0, 500.0, 740.0, 1000.0}) {
        const lw::ColumnPlace cp = g.column(1, x, g.system(1).rowsThreshold);
        EXPECT_NEAR(cp.place, (cp.X - v * 2) / b, 1e-9) << x;
        EXPECT_NEAR(cp.ctime, (c * 2 - v * cp.X / c) / b, 1e-9) << x;
    }
    // Its centre rides at S1's origin.
    const lw::ColumnPlace centre{s1.originX, 0, 0};
    EXPECT_NEAR(g.system(1).a * centre.X + g.system(1).b * 2 + g.system(1).pp, 0, 1e-9);
}

TEST(GridView, AtRestS1CarriesS0sWaveAboutItsOwnRow) {
    // Row coordinates are taken from each system's own row; at v = 0 and zero
    // phases the same place gives the same displacement. Once S1 moves it
    // does not.
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "S1 moving" : "S1 at rest");
        PlaneShow h(2);
        if (moving) lw::stepSpeed(h.p.motion, h.p.motion.s1, 1);
        h.at(0.7);
        h.prelude();
        const PlaneGrid g(h.p, kT);
        int differ = 0, movedDots = 0;
        for (int i = 0; i <= 200; ++i)
            for (int j = -12; j <= 12; ++j) {
                const double x = 5.0 * i, q = 0.4 * j;
                const lw::Shift a = g.shift(0, g.column(0, x, g.system(0).rowsThreshold), q);
                const lw::Shift b = g.shift(1, g.column(1, x, g.system(1).rowsThreshold), q);
                differ += a.dx != b.dx || a.dy != b.dy;
                movedDots += moved(a);
            }
        EXPECT_GT(movedDots, 1000);
        if (moving)
            EXPECT_GT(differ, 1000);
        else
            EXPECT_EQ(differ, 0);
    }
}

TEST(GridView, ThePlaneWaveStaysInItsBandAndStripAndTravelsAlongItsDirection) {
    PlaneShow h(2);
    h.onlyS0();
    h.p.shows.planeWave = true;
    h.enter(2);
    h.at(0.7);
    h.prelude();
    const lw::ShowState& sh = h.p.shows;
    const double band = (h.p.screen.width / 2 - 25) / 25.0, s0HalfLength = h.p.motion.s0HalfLength;
    int inBand = 0;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, kT)) {
        if (!moved(d.s[0])) continue;
        ++inBand;
        const double X = (d.x - h.p.screen.origin) / 25, q = (h.p.screen.s0LineRow - d.y) / 25;
        EXPECT_LE(std::fabs(X), band) << d.x << "," << d.y;
        EXPECT_LE(std::fabs(X * sh.cosPlaneAngle + q * sh.sinPlaneAngle), s0HalfLength) << d.x << "," << d.y;
    }
    EXPECT_GT(inBand, 2000);

    // The outgoing component alone: what is at d at c t is at d + D at
    // c t + D, D taken along planeAngle.
    h.p.shows.incomingY = lwtest::kZero;
    const PlaneGrid g(h.p, kT);
    for (double D : {0.5, 1.25, 3.0})
        for (double p : {-4.0, -1.0, 2.5})
            for (double q : {-3.0, 0.5, 2.0}) {
                const lw::Shift a = g.shift(0, {p, p, 2.0}, q);
                const double p2 = p + D * sh.cosPlaneAngle, q2 = q + D * sh.sinPlaneAngle;
                const lw::Shift b = g.shift(0, {p2, p2, 2.0 + D}, q2);
                EXPECT_NEAR(a.dy, b.dy, 1e-9) << D << " " << p << " " << q;
            }
}

TEST(GridView, ASystemWithItsCentralFlagKeepsItsCentralWaveInPlaneWaveMode) {
    PlaneShow h(2);
    h.at(0.7);
    h.prelude();
    const PlaneGrid central(h.p, kT);
    h.p.shows.planeWave = true;
    h.p.motion.s0KeepsCentralWave = true;
    h.enter(2);
    const PlaneGrid mixed(h.p, kT);
    EXPECT_TRUE(mixed.system(0).central);
    EXPECT_FALSE(mixed.system(1).central);
    int same = 0, differ1 = 0;
    for (double x = 0; x <= 1000; x += 5)
        for (double q = -6; q <= 6; q += 0.5) {
            const lw::Shift a = central.shift(0, central.column(0, x, 1e9), q);
            const lw::Shift b = mixed.shift(0, mixed.column(0, x, 1e9), q);
            same += a.dx == b.dx && a.dy == b.dy;
            const lw::Shift c = central.shift(1, central.column(1, x, 1e9), q);
            const lw::Shift d = mixed.shift(1, mixed.column(1, x, 1e9), q);
            differ1 += c.dy != d.dy;
        }
    EXPECT_EQ(same, 201 * 25);
    EXPECT_GT(differ1, 500);
}

TEST(GridView, RedMarksOfTheShownSystemsWhileClocksAreLaid) {
    struct Case {
        int clockCount;
        bool s1Shown;
        const char* what;
    } cases[] = {{0, true, "no clocks"}, {1, true, "clocks"}, {1, false, "clocks, S1 hidden"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaneShow h(2);
        h.p.clocks.clockCount = c.clockCount;
        h.p.motion.s1.visible = c.s1Shown;
        h.p.motion.redPoint = 2;
        lw::stepSpeed(h.p.motion, h.p.motion.s1, 1);
        h.at(3);
        h.frame();
        const lw::ScreenState& s = h.p.screen;
        const int x0 = 550, x1 = static_cast<int>(h.p.motion.s1.redPointPixels + s.origin);
        ASSERT_NE(x0, x1);
        const int red = lwtest::countColour(s.waveArea, s.redColour);
        if (c.clockCount == 0) {
            EXPECT_EQ(red, 0);
            continue;
        }
        // Seven rows from tickHalfHeight above to tickHalfHeight below each system's row.
        EXPECT_EQ(lwtest::rowsOfColour(s.waveArea, x0, s.redColour),
                  (std::vector<int>{128, 129, 130, 131, 132, 133, 134}));
        const auto r1 = lwtest::rowsOfColour(s.waveArea, x1, s.redColour);
        if (c.s1Shown)
            EXPECT_EQ(r1, (std::vector<int>{258, 259, 260, 261, 262, 263, 264}));
        else
            EXPECT_TRUE(r1.empty());
        EXPECT_EQ(red, c.s1Shown ? 14 : 7);
    }
}

}  // namespace
