// Whole frames of the plane shows: each draws its own picture (saved for a
// person to look at) and allocates nothing.
#include <gtest/gtest.h>

#include <string>

#include "commands/third_system_keys.h"
#include "support/alloc_counter.h"
#include "support/picture.h"
#include "support/pixels.h"
#include "shows/plane_fixture.h"

namespace {

TEST(PlaneShowFrames, EachShowDrawsItsPictureWithCentralAndPlaneWaves) {
    // showIndex counts from 0, so 2 to 6 are the shows named 3/7 to 7/7.
    for (int show = 2; show <= 6; ++show)
        for (int plane = 0; plane <= 1; ++plane) {
            const std::string name =
                "plane_show_" + std::to_string(show + 1) + "_of_7" + (plane ? "_plane_wave" : "_central") + ".png";
            SCOPED_TRACE(name);
            lwtest::PlaneShow h(show);
            lw::thirdSystem(h.p);
            // A frame advances t by dt, so with 0 the picture is drawn at exactly the time set by
            // at() below.
            h.p.motion.dt = 0;
            h.p.motion.redPoint = 2;
            h.p.clocks.clockCount = 1;  // the red marks
            h.p.shows.planeWave = plane;
            // enter() works the factors out once, from the base factors and slot as they stand, so
            // it runs again after the setup above.
            h.enter(show);
            // S1 under way and a little time gone.
            for (int i = 0; i < 25; ++i) lw::stepSpeed(h.p.motion, h.p.motion.s1, 1);
            h.at(1.3);
            h.frame();
            const lw::ScreenState& s = h.p.screen;
            // Only rules out an almost empty picture; the corners are inclusive, hence the - 1.
            EXPECT_GT(lwtest::countOtherIn(s.waveArea, 0, 0, s.width - 1, s.height - 1, s.areaBackground), 1000);
            EXPECT_TRUE(lwtest::savePicture(s.waveArea, name));
        }
}

TEST(PlaneShowFrames, NoFrameOfAPlaneShowAllocates) {
    for (int show = 2; show <= 6; ++show)
        for (int plane = 0; plane <= 1; ++plane) {
            SCOPED_TRACE("show " + std::to_string(show + 1) + (plane ? ", plane wave" : ", central waves"));
            lwtest::PlaneShow h(show);
            lw::thirdSystem(h.p);
            h.p.shows.planeWave = plane;
            h.p.clocks.clockCount = 1;
            h.enter(show);
            h.p.motion.dt = 0.0225;
            // Frames drawn before the scope opens, so that first-use allocations are not counted.
            for (int i = 0; i < 3; ++i) h.frame();
            long n = 0;
            {
                lwtest::AllocationScope scope;
                for (int i = 0; i < 20; ++i) h.frame();
                // Read while the scope still lives; the check itself stays outside it.
                n = scope.count();
            }
            EXPECT_EQ(n, 0);
            // 3 uncounted and 20 counted frames bring t from 0 to 0.5175; frames that did nothing
            // would also allocate nothing.
            EXPECT_NEAR(h.p.motion.t, 23 * 0.0225, 1e-9);  // the frames did run
        }
}

}  // namespace
