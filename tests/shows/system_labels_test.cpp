// The labels of the systems: each shown system named at the left of its line,
// in the line shows and the plane shows.
#include <gtest/gtest.h>

#include "commands/third_system_keys.h"
#include "gfx/context.h"
#include "gfx/text.h"
#include "screen/screen_modes.h"
#include "shows/clocks.h"
#include "support/line_harness.h"
#include "support/pixels.h"
#include "wave/motion.h"

namespace {

using gfx::Context;
using lwtest::Lines;

TEST(SystemLabels, EachShownSystemIsNamedAtTheLeftOfItsLine) {
    struct Case {
        int screenMode, show;
        bool three;
        int y0, y1, y2;  // top row of "So", "S1", "S2"; -1 not drawn
        const char* what;
    } cases[] = {
        {3, 0, false, 113, 243, -1, "show 1/7"},
        {3, 0, true, 178, 276, 80, "show 1/7, three systems"},
        {3, 1, false, 113, 243, -1, "show 2/7"},
        {3, 3, true, 178, 276, 80, "show 4/7 keeps the line rows"},
        // trunc(196 - (196 - row) * 0.5 * 0.8) - 10
        {3, 4, false, 160, 212, -1, "show 5/7, projected rows"},
        {3, 6, true, 186, 225, 146, "show 7/7, three systems, projected and truncated"},
        {4, 0, false, 113, 243, -1, "screen mode F5"},
        {0, 0, false, -1, -1, -1, "screen mode F1 has no room for them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines h;
        if (c.screenMode != 3) lw::enterScreenMode(h.p, c.screenMode);
        if (c.three) lw::thirdSystem(h.p);
        lw::ScreenState& s = h.p.screen;
        h.p.shows.showIndex = static_cast<lw::Show>(c.show);
        h.p.shows.sinAlpha = 0.5;
        h.p.shows.projectionScale = 0.8;
        if (c.show <= 1) {
            s.origin = s.showOrigins[c.show];
            lw::frame(h.p);
        } else {
            // Only the labels of a plane show: its renderer is not under test.
            s.waveArea.clear(s.areaBackground);
            lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
            lw::drawClockBlock(h.p, h.p.screen.waveArea);
        }
        const char* names[3] = {"So", "S1", "S2"};
        const int ys[3] = {c.y0, c.y1, c.y2};
        const double rows[3] = {s.s0LineRow, h.p.motion.s1.lineRow, h.p.motion.s2.lineRow};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(names[k]);
            Context want(s.width, s.height);
            want.clear(s.areaBackground);
            // Where it is drawn, or where it would be in show 1/7.
            const int y = ys[k] >= 0 ? ys[k] : static_cast<int>(rows[k]) - 18;
            if (ys[k] >= 0) gfx::drawString(want, names[k], 2, 0, y, s.unitOption);
            int misses = 0;
            for (int j = y - 1; j <= y + 16; ++j)
                for (int i = 0; i <= 8; ++i) misses += h.at(i, j) != want.pixel(i, j);
            EXPECT_EQ(misses, 0) << "label box at 0," << y;
            if (ys[k] >= 0) {
                EXPECT_GT(lwtest::countColour(want, s.unitColour), 10);
            }
        }
    }
}

}  // namespace
