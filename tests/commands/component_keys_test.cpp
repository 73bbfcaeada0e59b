// Keys >, < and &: which components of the wave are shown, their boxes lit
// and the profiles each component takes.
#include <gtest/gtest.h>

#include <string>

#include "support/names.h"
#include "commands/component_keys.h"
#include "screen/box_table.h"
#include "support/line_harness.h"
#include "support/panel_colours.h"

namespace {

using lwtest::kNone;
using lwtest::Lines;

TEST(ComponentKeys, EachKeyLightsItsBoxAndSetsTheProfiles) {
    struct Step {
        int key;
        int componentMode, outgoingY, incomingY, outgoingX, incomingX;
    } steps[] = {
        {'>', 0, 3, kNone, kNone, kNone},
        {'>', 0, 3, kNone, kNone, kNone},  // again: its box stays lit
        {'<', 1, kNone, 3, kNone, kNone},
        {'&', 2, 3, 3, kNone, kNone},
        {'<', 1, kNone, 3, kNone, kNone},
        {'>', 0, 3, kNone, kNone, kNone},
    };
    Lines h;
    const auto& boxes = h.p.panel.boxes;
    auto expectLit = [&](int componentMode) {
        for (int b = lw::kBoxComponent0; b <= lw::kBoxComponent0 + 2; ++b) {
            const bool lit = b == lw::kBoxComponent0 + componentMode;
            EXPECT_EQ(h.p.panel.boxLit[b], lit ? 1 : 0) << lwtest::boxName(b);
            // The label's background inside the outline shows the state.
            const lw::Point pt = lw::absolutePosition(boxes, b);
            EXPECT_COLOUR(h.screenAt(pt.x + 1, pt.y + 1), lit ? lwtest::kGrey : lwtest::kDefaultBackground) << lwtest::boxName(b);
        }
    };
    expectLit(2);  // start-up: both components
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(1, static_cast<char>(st.key)));
        h.press(st.key);
        EXPECT_EQ(h.p.shows.componentMode, st.componentMode);
        EXPECT_EQ(h.p.shows.outgoingY, st.outgoingY);
        EXPECT_EQ(h.p.shows.incomingY, st.incomingY);
        EXPECT_EQ(h.p.shows.outgoingX, st.outgoingX);
        EXPECT_EQ(h.p.shows.incomingX, st.incomingX);
        expectLit(st.componentMode);
    }
    // A slot with a profile along the string: slot 10 moves along by builtinProfile25.
    h.p.waves.currentSlot = 10;
    h.press('<');
    EXPECT_EQ(h.p.shows.outgoingY, kNone);
    EXPECT_EQ(h.p.shows.incomingY, 10);
    EXPECT_EQ(h.p.shows.outgoingX, kNone);
    EXPECT_EQ(h.p.shows.incomingX, 25);
    expectLit(1);
}

}  // namespace
