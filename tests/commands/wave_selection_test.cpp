// The profiles of a wave chosen for showing: one of each pair of directions
// for one component, all four for both.
#include <gtest/gtest.h>

#include <string>

#include "commands/wave_selection.h"
#include "support/line_harness.h"

namespace {

using lwtest::kNone;
using lwtest::Lines;

TEST(WaveSelection, ChangewshowSetsTheFourProfilesByTheTable) {
    struct Case {
        int slot, lx;  // the slot and its profile along the string
    } slots[] = {{3, kNone}, {10, 25}, {17, 32}, {23, 38}};
    for (const Case& c : slots) {
        Lines h;
        struct Want {
            int ncomp, ify, igy, ifx, igx;
        } wants[] = {
            {0, c.slot, kNone, c.lx, kNone},
            {1, kNone, c.slot, kNone, c.lx},
            {2, c.slot, c.slot, c.lx, c.lx},
        };
        for (const Want& w : wants) {
            SCOPED_TRACE("slot " + std::to_string(c.slot) + " ncomp " + std::to_string(w.ncomp));
            lw::changewshow(h.p, c.slot, w.ncomp, h.p.screen.md);
            EXPECT_EQ(h.p.shows.ify, w.ify);
            EXPECT_EQ(h.p.shows.igy, w.igy);
            EXPECT_EQ(h.p.shows.ifx, w.ifx);
            EXPECT_EQ(h.p.shows.igx, w.igx);
        }
    }
}

}  // namespace
