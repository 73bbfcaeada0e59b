// Keys r R m M: the waves moved sideways and the system lines apart or
// together, seen by the next frame.
#include <gtest/gtest.h>

#include "commands/dispatch.h"
#include "core/main_loop.h"
#include "support/key_effects.h"
#include "support/line_harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Lines;

void dispatchKey(Lines& h, int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        h.p.loop.keyCode = key;
        lw::dispatch(h.p);
    }
}

// The wave on the string with time standing still: ten r move the picture 20
// pixels left, ten R bring it back. The system labels at the left edge stay.
TEST(PlaceKeys, RMovesTheWavesTwoPixelsAPress) {
    Lines h;
    lw::frame(h.p);
    const gfx::Context before = h.waveArea();
    const double origin = h.p.screen.origin;
    const gfx::Context screen = h.gx.screen();
    dispatchKey(h, 'r', 10);
    EXPECT_EQ(h.p.screen.origin, origin - 20);
    EXPECT_EQ(lwtest::differences(h.gx.screen(), screen), 0);  // nothing until the next frame
    lw::frame(h.p);
    const int w = h.p.screen.width;
    int moved = 0, wrong = 0;
    for (int y = 0; y < h.p.screen.height; ++y)
        for (int x = 60; x < w; ++x) {
            const gfx::Color was = before.pixel(x, y);
            moved += was != h.p.screen.areaBackground;
            wrong += h.at((x - 20 + w) % w, y) != was;
        }
    EXPECT_GT(moved, 100);
    EXPECT_EQ(wrong, 0);
    dispatchKey(h, 'R', 10);
    EXPECT_EQ(h.p.screen.origin, origin);
    lw::frame(h.p);
    EXPECT_EQ(lwtest::differences(h.waveArea(), before), 0);
}

// Screen mode 3: S0 on row 131 and S1 on 261; m 130 times brings S0 to row
// 1, where the next m is refused.
TEST(PlaceKeys, MStopsWithS0OnRow1) {
    Lines h;
    dispatchKey(h, 'm', 130);
    EXPECT_EQ(h.p.screen.s0LineRow, 1);
    EXPECT_EQ(h.p.motion.s1.lineRow, 391);
    std::vector<int> keys(130, 'm');
    lwtest::expectKeyChangesNothing(keys, 'm');
    // A mode entry puts the lines back.
    h.press(gfx::K_F5);
    EXPECT_EQ(h.p.screen.s0LineRow, 131);
    EXPECT_EQ(h.p.motion.s1.lineRow, 261);
}

// With the third system the lines of S2 and S1 move, S0's stays; switching
// S2 off and on again finds the rows as they were left.
TEST(PlaceKeys, WithTheThirdSystemS2AndS1Move) {
    Lines h;
    h.press('T');
    ASSERT_EQ(h.p.motion.thirdSystemOn, 1);
    dispatchKey(h, 'm', 5);
    dispatchKey(h, 'M', 2);
    EXPECT_EQ(h.p.motion.s2.lineRow, 95);
    EXPECT_EQ(h.p.motion.s1.lineRow, 297);
    EXPECT_EQ(h.p.screen.s0LineRow, 196);
    h.press('T');
    EXPECT_EQ(h.p.screen.s0LineRow, 131);
    h.press('T');
    EXPECT_EQ(h.p.motion.s2.lineRow, 95);
    EXPECT_EQ(h.p.motion.s1.lineRow, 297);
}

}  // namespace
