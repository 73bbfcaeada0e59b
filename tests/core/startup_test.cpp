#include <gtest/gtest.h>

#include <cmath>

#include "core/constants.h"
#include "support/harness.h"

namespace {

using lwtest::Harness;

TEST(Startup, StateRightAfterStartUp) {
    Harness h;
    const lw::Program& p = h.p;
    EXPECT_EQ(p.motion.beta, 1.0);
    EXPECT_EQ(p.motion.betaT, 1.0);
    for (double k : {p.motion.kpv, p.motion.kmv, p.motion.kpvT, p.motion.kmvT}) EXPECT_EQ(k, 1.0);
    EXPECT_EQ(p.waves.nw, 3);
    EXPECT_EQ(p.waves.nperiod, 2);
    EXPECT_EQ(p.screen.md, 3);
    EXPECT_EQ(p.shows.whatisshow, 0);
    EXPECT_DOUBLE_EQ(p.motion.dt, 0.0025);
    EXPECT_DOUBLE_EQ(p.motion.sdt, 0.0025);
    EXPECT_DOUBLE_EQ(p.motion.dtline, 0.0025);
    EXPECT_DOUBLE_EQ(p.motion.dtgrid, 0.0225);
    EXPECT_EQ(p.autoshow.automatic, 1);
    EXPECT_EQ(p.autoshow.suitesh, 1);
    EXPECT_EQ(p.shows.ify, 3);
    EXPECT_EQ(p.shows.igy, 3);
    EXPECT_EQ(p.shows.ifx, 24);  // slot 3 has no x displacement
    EXPECT_EQ(p.shows.igx, 24);
    EXPECT_EQ(p.shows.ncomp, 2);
    EXPECT_EQ(p.panel.lastbox, 70);
    EXPECT_EQ(p.waves.markedwave, -1);
    EXPECT_EQ(p.loop.delai, 0);
    EXPECT_DOUBLE_EQ(p.motion.bdv, std::sqrt(1 - 0.02 * 0.02 / 25));
    EXPECT_DOUBLE_EQ(p.shows.gam, -lw::pi / 6);
    EXPECT_DOUBLE_EQ(p.shows.epsilongam, lw::pi / 360);
    EXPECT_DOUBLE_EQ(p.shows.cosalpha, std::cos(lw::pi / 3));
    EXPECT_EQ(p.waves.ux, 25);
    EXPECT_EQ(p.waves.uy, 25);
    // The window of screen mode 3.
    EXPECT_EQ(h.gx.screen().width(), 1024);
    EXPECT_EQ(h.gx.screen().height(), 768);
}

TEST(Startup, AmplitudeTablesFavourNothingButSlotZero) {
    Harness h;
    const lw::ShowState& sh = h.p.shows;
    for (const lw::ReducTable* t : {&sh.reductabondex, &sh.reductabondey, &sh.reductabondecx, &sh.reductabondecy}) {
        for (int s = 0; s < 7; ++s)
            for (int n = 0; n < 24; ++n) {
                EXPECT_EQ((*t)[1][s][n], 0.2);
                double want = 1.0;
                if (n == 0 && (t == &sh.reductabondex || (t == &sh.reductabondey && s != 6))) want = 0.4;
                EXPECT_EQ((*t)[0][s][n], want) << s << " " << n;
            }
    }
    // The current wave's factors in mode 3: base 0.5 times the table factor.
    EXPECT_DOUBLE_EQ(sh.reducx, 0.5);
    EXPECT_DOUBLE_EQ(sh.reducy, 0.5);
    EXPECT_DOUBLE_EQ(sh.reducxpl, 0.1);
    EXPECT_DOUBLE_EQ(sh.reducypl, 0.1);
}

TEST(Startup, RootsOfTanXEqualsX) {
    Harness h;
    const auto& r = h.p.shows.tanxegx;
    EXPECT_EQ(r[0], 0.0);
    const double known[] = {4.493409457909064, 7.725251836937707, 10.904121659428899, 14.066193912831473};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(r[k], known[k - 1], 1e-12) << k;
    for (int k = 1; k < 100; ++k) {
        EXPECT_GT(r[k], k * lw::pi);
        EXPECT_LT(r[k], k * lw::pi + lw::pi / 2);
        EXPECT_NEAR(std::tan(r[k]), r[k], 1e-6 * r[k] * r[k]) << k;
    }
    // The start radius of the compression wave: 9.836 units, about 246 pixels.
    EXPECT_NEAR(h.p.shows.lgh0comp, 9.836, 0.001);
    EXPECT_NEAR(h.p.shows.lgh0compp, 245.9, 0.1);
}

TEST(Startup, NearestIntegerGoesAwayFromZeroOnHalves) {
    struct { double x; int r; } cases[] = {{0.5, 1}, {-0.5, -1}, {1.49, 1}, {-1.49, -1}, {2.5, 3}, {-2.5, -3}, {0, 0}};
    for (auto c : cases) EXPECT_EQ(lw::R(c.x), c.r) << c.x;
}

}  // namespace
