// Keys + and - on the half-periods of the current wave, within what the show
// allows, and on the node circles of the central compression wave, within
// their table.
#include <gtest/gtest.h>

#include <string>

#include "commands/dispatch.h"
#include "support/harness.h"
#include "support/panel_text.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

void toShow(Harness& h, int show) {
    for (int i = 0; i < 7 && h.p.shows.showIndex != show; ++i) h.press('L');
    ASSERT_EQ(h.p.shows.showIndex, show);
}

std::string nhpField(Harness& h) { return lwtest::readAt(h.gx.screen(), 570, 421, 2, 16); }

TEST(PeriodKeys, HalfPeriodsWithinOneAndTheShowsLimit) {
    const struct Case {
        const char* name;
        int show, planeWave;
        int top;  // where + stops with 8 half-periods fitting the area
    } cases[] = {
        {"show 1/7 takes all that fit", 0, 0, 8},
        {"show 2/7 half of them", 1, 0, 4},
        {"show 3/7", 2, 0, 4},
        {"show 4/7 with the plane wave", 3, 1, 4},
        {"show 7/7", 6, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Start::Quiet);
        toShow(h, c.show);
        if (c.planeWave) h.press('n');
        lw::WaveState& w = h.p.waves;
        w.maxHalfPeriods[w.currentSlot] = 8;
        const int nodes = h.p.shows.compressionNodes;
        for (int i = 0; i < 10; ++i) h.press('+');
        EXPECT_EQ(w.halfPeriods, c.top);
        EXPECT_EQ(w.slotHalfPeriods[w.currentSlot], c.top);
        EXPECT_EQ(nhpField(h), std::to_string(c.top) + " ");
        for (int i = 0; i < 10; ++i) h.press('-');
        EXPECT_EQ(w.halfPeriods, 1);
        EXPECT_EQ(w.slotHalfPeriods[w.currentSlot], 1);
        EXPECT_EQ(nhpField(h), "1 ");
        EXPECT_EQ(h.p.shows.compressionNodes, nodes);
        // The count belongs to the slot: another slot and back finds it.
        h.press('4');
        h.press('3');
        EXPECT_EQ(w.halfPeriods, 1);
    }
}

// However wide the area, + in the central compression show stops at the last
// root of the table.
TEST(PeriodKeys, NodeCirclesNeverGoPastTheirTable) {
    Harness h(Start::Quiet);
    toShow(h, 3);
    lw::ShowState& sh = h.p.shows;
    h.p.screen.width = 1 << 30;
    for (int i = 0; i < 150; ++i) {
        h.p.loop.keyCode = '+';
        lw::dispatch(h.p);
    }
    EXPECT_EQ(sh.compressionNodes, static_cast<int>(sh.tanRoots.size()) - 1);
    EXPECT_DOUBLE_EQ(sh.compressionRadius, sh.tanRoots.back() / sh.omega);
    EXPECT_EQ(h.p.waves.halfPeriods, 2);
}

}  // namespace
