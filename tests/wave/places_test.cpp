// Keys m and M on the rows of the system lines, with two systems and with
// three.
#include <gtest/gtest.h>

#include "state/motion_state.h"
#include "state/screen_state.h"
#include "wave/places.h"

namespace {

struct Rows {
    double upper, lower;  // S0's (or S2's) row and S1's
};

TEST(Places, LinesStopBeforeRowZero) {
    const struct Case {
        const char* name;
        bool three;
        Rows start;
        int dir;
        int moves;  // presses that move the lines
        Rows stop;  // where the lines stand once a press no longer moves them
    } cases[] = {
        // m until the upper line is on row 1; the lines keep their sum.
        {"m, two systems", false, {131, 261}, +1, 130, {1, 391}},
        {"m, three systems", true, {98, 294}, +1, 97, {1, 391}},
        // M does not stop where the lines meet: they cross, until S1's line
        // is on row 1.
        {"M, two systems", false, {131, 261}, -1, 260, {391, 1}},
        {"M, three systems", true, {98, 294}, -1, 293, {391, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lw::ScreenState s;
        lw::MotionState m;
        m.thirdSystemOn = c.three ? 1 : 0;
        s.s0LineRow = c.three ? 196 : c.start.upper;
        m.s2.lineRow = c.three ? c.start.upper : 0;
        m.s1.lineRow = c.start.lower;
        double& upper = c.three ? m.s2.lineRow : s.s0LineRow;
        int moves = 0;
        while (lw::moveLines(s, m, c.dir) && moves < 1000) ++moves;
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(upper, c.stop.upper);
        EXPECT_EQ(m.s1.lineRow, c.stop.lower);
        // The refused press leaves the rows as they were, and the rows are
        // kept as those of the layout in use; S0 stays while S2 is on.
        EXPECT_FALSE(lw::moveLines(s, m, c.dir));
        EXPECT_EQ(upper, c.stop.upper);
        if (c.three) {
            EXPECT_EQ(s.s0LineRow, 196);
            EXPECT_EQ(s.threeSystemS2Row, c.stop.upper);
            EXPECT_EQ(s.threeSystemS1Row, c.stop.lower);
            EXPECT_EQ(s.twoSystemS0Row, 0);
        } else {
            EXPECT_EQ(s.twoSystemS0Row, c.stop.upper);
            EXPECT_EQ(s.twoSystemS1Row, c.stop.lower);
            EXPECT_EQ(s.threeSystemS2Row, 0);
        }
    }
}

}  // namespace
