// Show 4/7: the node radius, the central compression wave cut there and
// still at the centre and on its node circle, one dot pushed by a value
// worked by hand, and the plane compression wave along its direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "screen/screen_modes.h"
#include "shows/plane_fixture.h"
#include "support/pixels.h"

namespace {

using lw::PlaneGrid;
using lwtest::PlaneShow;

// Runs the plane show at index 3 and checks how far the compression wave pushes each dot of the
// grid. A test sets the systems, flags and time first, then calls prelude or frame, and only then
// asks PlaneGrid or gridDots for shifts, since these work from the state prepared there. Shifts
// and distances are in units of 25 pixels; checks on lit or copied pixels need a whole frame.
constexpr auto kC = lw::PlaneWaveKind::Compression;

TEST(CompressionView, TheWaveIsCutAtItsNodeCircleWhateverTheScreenMode) {
    struct Case {
        int screenMode;
        int compressionNodes;
        // The radial derivative of the standing wave vanishes where tan(omega r) = omega r. With
        // omega pi/4 the first two roots, 4.4934 and 7.7253, give 5.721 and 9.836 units.
        double radius;  // units
    } cases[] = {{3, 2, 9.836}, {0, 1, 5.721}};
    for (const Case& c : cases) {
        SCOPED_TRACE("screen mode " + std::to_string(c.screenMode));
        PlaneShow h(3);
        if (c.screenMode != h.p.screen.screenMode) {
            h.p.screen.screenMode = static_cast<lw::ScreenMode>(c.screenMode);
            lw::enterScreenMode(h.p, c.screenMode);
            // The show was first entered under the fixture's own screen mode, so it is entered
            // again for the new one.
            h.enter(3);
        }
        h.onlyS0();
        h.at(0.9);
        h.prelude();
        EXPECT_EQ(h.p.shows.compressionNodes, c.compressionNodes);
        EXPECT_NEAR(h.p.shows.compressionRadius, c.radius, 5e-4);
        EXPECT_LE(2 * h.p.shows.compressionRadiusPixels, h.p.screen.width - 1);
        int inside = 0;
        for (const lwtest::Dot& d : lwtest::gridDots(h.p, kC)) {
            const double r = std::hypot(d.x - h.p.screen.origin, d.y - h.p.screen.s0LineRow) / 25;
            const bool moved = d.s[0].dx != 0 || d.s[0].dy != 0;
            // The margin leaves a dot lying on the circle, give or take rounding, out of the
            // strict check. Inside, a dot may rightly stand still, so moved ones are only counted.
            if (r > h.p.shows.compressionRadius + 1e-9)
                EXPECT_FALSE(moved) << d.x << "," << d.y;
            else
                inside += moved;
        }
        EXPECT_GT(inside, 100);
    }
}

TEST(CompressionView, ADotIsPushedAwayFromTheCentreByTheRadialDerivative) {
    // Both components, c t = 1, a dot 2 units right of S0's centre, omega
    // pi/4: (cos(-pi/4) - cos(3 pi/4)) / 4 = 0.3535534, the sine terms
    // cancel; times 2.5: 0.8838835 units to the right, 22 pixels.
    PlaneShow h(3);
    h.onlyS0();
    h.at(0.2);
    h.frame();
    const PlaneGrid g(h.p, kC);
    const double x = h.p.screen.origin + 50;
    const lw::Shift s = g.shift(0, g.column(0, x, g.system(0).rowsThreshold), 0);
    EXPECT_NEAR(s.dx, 0.8838835, 1e-6);
    EXPECT_NEAR(s.dy, 0, 1e-12);
    // 0.8838835 units times 25 is 22.1, drawn 22 pixels to the right on the same row.
    EXPECT_TRUE(h.lit(static_cast<int>(x) + 22, static_cast<int>(h.p.screen.s0LineRow)));
}

TEST(CompressionView, TheCentreAndTheNodeCircleNeverMove) {
    for (int componentMode = 0; componentMode <= 2; ++componentMode)
        for (double ct : {0.3, 1.7, 4.2}) {
            SCOPED_TRACE("componentMode " + std::to_string(componentMode) + ", c t " + std::to_string(ct));
            PlaneShow h(3);
            h.p.shows.componentMode = componentMode;
            h.prelude();
            const PlaneGrid g(h.p, kC);
            const lw::Shift centre = g.shift(0, {0, 0, ct}, 0);
            // Exactly 0, not nearly: at distance 0 there is no direction to push in.
            EXPECT_EQ(centre.dx, 0);
            EXPECT_EQ(centre.dy, 0);
            const double R = h.p.shows.compressionRadius;
            // 0.6 and 0.8 of R put the point at distance R but off both axes, so dx and dy both
            // take part; the next point lies at R / 2 in the same direction. That one must move,
            // or a wave passing through zero everywhere would satisfy the node check.
            const lw::Shift node = g.shift(0, {0, R * 0.6, ct}, R * 0.8);
            const lw::Shift half = g.shift(0, {0, R * 0.3, ct}, R * 0.4);
            EXPECT_GT(std::hypot(half.dx, half.dy), 1e-3);
            // The standing wave's node; a single component does move there.
            if (componentMode == 2)
                EXPECT_NEAR(std::hypot(node.dx, node.dy), 0, 1e-9);
            else
                EXPECT_GT(std::hypot(node.dx, node.dy), 1e-3);
        }
}

TEST(CompressionView, TheWaveKeysLeaveTheCentralCompressionWaveUnchanged) {
    PlaneShow h(3);
    h.at(0.9);
    h.frame();
    // Copied because the next frame draws over the same area.
    const gfx::Context slot3 = lwtest::copyArea(h.p.screen.waveArea, 0, 0, h.p.screen.width - 1, h.p.screen.height - 1);
    h.slot(10);
    h.frame();
    EXPECT_EQ(lwtest::differencesAt(h.p.screen.waveArea, 0, 0, slot3), 0);
}

TEST(CompressionView, ThePlaneCompressionWavePushesDotsAlongItsDirection) {
    PlaneShow h(3);
    h.onlyS0();
    h.p.shows.planeWave = true;
    h.enter(3);
    h.at(0.9);
    h.prelude();
    const lw::ShowState& sh = h.p.shows;
    int moved = 0;
    for (const lwtest::Dot& d : lwtest::gridDots(h.p, kC)) {
        const lw::Shift& s = d.s[0];
        if (s.dx == 0 && s.dy == 0) continue;
        // The cross product of the shift and the wave's direction, 0 when they are parallel
        // whichever way the dot is pushed.
        ++moved;
        // Parallel to (cos planeAngle, sin planeAngle).
        EXPECT_NEAR(s.dx * sh.sinPlaneAngle - s.dy * sh.cosPlaneAngle, 0, 1e-12) << d.x << "," << d.y;
        // Rows grow downward, so q is the height above S0's line: a dot 50 pixels right and 25
        // above has X = 2 and q = 1.
        const double X = (d.x - h.p.screen.origin) / 25, q = (h.p.screen.s0LineRow - d.y) / 25;
        EXPECT_LE(std::fabs(X * sh.cosPlaneAngle + q * sh.sinPlaneAngle), h.p.motion.s0HalfLength);
    }
    EXPECT_GT(moved, 1000);
}

}  // namespace
