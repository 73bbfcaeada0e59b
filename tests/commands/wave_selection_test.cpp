// The profiles of a wave chosen for showing: one of each pair of directions
// for one component, all four for both; the wave keys, the group keys and a
// slot swapping its built-in profile for the wave constructed for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/dispatch.h"
#include "commands/wave_selection.h"
#include "gfx/font.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/miniatures.h"
#include "support/key_effects.h"
#include "support/label_pixels.h"
#include "support/line_harness.h"
#include "support/panel_colours.h"
#include "support/panel_text.h"
#include "support/pixels.h"
#include "wave/profiles.h"

namespace {

using lwtest::kNone;
using lwtest::Lines;

TEST(WaveSelection, ChangewshowSetsTheFourProfilesByTheTable) {
    struct Case {
        int slot, lx;  // the slot and its profile along the string
    } slots[] = {{3, kNone}, {10, 25}, {17, 32}, {23, 38}};
    for (const Case& c : slots) {
        Lines h;
        h.p.waves.currentSlot = c.slot;
        struct Want {
            int componentMode, outgoingY, incomingY, outgoingX, incomingX;
        } wants[] = {
            {0, c.slot, kNone, c.lx, kNone},
            {1, kNone, c.slot, kNone, c.lx},
            {2, c.slot, c.slot, c.lx, c.lx},
        };
        for (const Want& w : wants) {
            SCOPED_TRACE("slot " + std::to_string(c.slot) + " componentMode " + std::to_string(w.componentMode));
            lw::selectWave(h.p, c.slot, w.componentMode, h.p.screen.screenMode);
            EXPECT_EQ(h.p.shows.outgoingY, w.outgoingY);
            EXPECT_EQ(h.p.shows.incomingY, w.incomingY);
            EXPECT_EQ(h.p.shows.outgoingX, w.outgoingX);
            EXPECT_EQ(h.p.shows.incomingX, w.incomingX);
        }
    }
}

// Lit wave boxes: the miniature's background is waveBoxFrame while lit, miniatureBackground
// otherwise.
std::vector<int> litWaveBoxes(lwtest::Harness& h) {
    std::vector<int> lit;
    for (int b = 0; b < 12; ++b) {
        const lw::BoxRec& r = h.p.panel.boxes[b];
        const int shown = lwtest::countColourIn(h.gx.screen(), r.x + 2, r.y + 2, r.x + r.w - 2, r.y + r.h - 2,
                                                lwtest::kWaveBoxFrame);
        EXPECT_EQ(shown > 0, h.p.panel.boxLit[b]) << lwtest::boxName(b);
        if (h.p.panel.boxLit[b]) lit.push_back(b);
    }
    return lit;
}

// The picture of the twelve wave boxes.
gfx::Context waveBoxes(lwtest::Harness& h) {
    const lw::BoxRec& first = h.p.panel.boxes[lw::kBoxWave0];
    int x2 = 0, y2 = 0;
    for (int b = 0; b < 12; ++b) {
        const lw::BoxRec& r = h.p.panel.boxes[b];
        x2 = std::max(x2, r.x + r.w);
        y2 = std::max(y2, r.y + r.h);
    }
    return lwtest::copyArea(h.gx.screen(), first.x, first.y, x2, y2);
}

std::string nhpField(lwtest::Harness& h) { return lwtest::readAt(h.gx.screen(), 570, 421, 2, 16); }

TEST(WaveSelection, EachWaveKeyMakesItsSlotCurrentInEitherGroup) {
    const char keys[] = "0123456789ab";
    for (int group : {0, 12}) {
        Lines h;
        if (group != 0) h.press('F');
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(std::string("group ") + std::to_string(group) + " key " + keys[k]);
            h.press(keys[k]);
            const lw::WaveState& w = h.p.waves;
            const int n = group + k;
            EXPECT_EQ(w.currentSlot, n);
            EXPECT_EQ(w.lastWaveKey, keys[k]);
            EXPECT_EQ(litWaveBoxes(h), std::vector<int>{k});
            // Show 1/7 allows every half-period that fits.
            const int want = std::min(w.slotHalfPeriods[n], w.maxHalfPeriods[n]);
            EXPECT_EQ(w.halfPeriods, want);
            EXPECT_EQ(nhpField(h), (std::to_string(want) + " ").substr(0, 2));
            EXPECT_EQ(h.p.shows.outgoingY, n);
            EXPECT_EQ(h.p.shows.outgoingX, w.xProfiles[n]);
        }
    }
}

TEST(WaveSelection, KeysThatChangeNothing) {
    // The key of the current slot again, on a slot without constructed wave.
    lwtest::expectKeyChangesNothing({'3'}, '3');
    lwtest::expectKeyChangesNothing({'F', 'a'}, 'a');
    // N while the first group is shown.
    lwtest::expectKeyChangesNothing({}, 'N');
    lwtest::expectKeyChangesNothing({'7'}, 'N');
}

TEST(WaveSelection, FAndNSwitchGroupsAtTheSamePlace) {
    Lines h;
    const gfx::Context start = waveBoxes(h);
    h.press('F');
    EXPECT_EQ(h.p.waves.currentSlot, 15);
    EXPECT_EQ(h.p.waves.groupStart, 12);
    EXPECT_EQ(litWaveBoxes(h), std::vector<int>{3});
    EXPECT_EQ(h.p.shows.outgoingY, 15);
    EXPECT_EQ(h.p.shows.outgoingX, 30);
    // Box 0 now shows slot 12 (a cosine moving the string along), not slot 0.
    const lw::BoxRec& b0 = h.p.panel.boxes[lw::kBoxWave0];
    EXPECT_GT(lwtest::differencesAt(h.gx.screen(), b0.x, b0.y, lwtest::copyArea(start, 0, 0, b0.w, b0.h)), 0);
    // Back with F, or with N, which hands its work on to F: the panel as it
    // was at the start.
    for (int key : {'F', 'N'}) {
        SCOPED_TRACE(std::string(1, static_cast<char>(key)));
        if (key == 'N') h.press('F');
        h.press(key);
        EXPECT_KEY(h.p.loop.keyCode, 'F');
        EXPECT_EQ(h.p.waves.currentSlot, 3);
        EXPECT_EQ(h.p.waves.groupStart, 0);
        EXPECT_EQ(litWaveBoxes(h), std::vector<int>{3});
        EXPECT_EQ(lwtest::differences(waveBoxes(h), start), 0);
    }
}

// A wave of period 8 constructed for slot 5, left as the construction leaves
// it: the slot shows it, with two half-periods, moving the string along by
// its x samples; the wave boxes drawn again and slot 5 made current.
void constructForSlot5(lwtest::Harness& h) {
    lw::WaveState& w = h.p.waves;
    const int n = 5;
    w.samples[n].assign(201, 0.0);
    w.samples[n + 24].assign(201, 0.0);
    for (int i = 0; i <= 200; ++i) {
        w.samples[n][i] = i < 100 ? 3.0 : -3.0;
        w.samples[n + 24][i] = i < 50 ? 1.0 : 0.0;
    }
    w.hasSamples[n] = w.hasSamples[n + 24] = true;
    w.profiles[n] = lw::sampledTransverse;
    w.periods[n] = w.constructedPeriods[n] = 8;
    w.xProfiles[n] = w.constructedXProfiles[n] = 39;
    w.builtinHalfPeriods[n] = w.slotHalfPeriods[n];
    w.slotHalfPeriods[n] = w.constructedHalfPeriods[n] = 2;
    w.maxHalfPeriods[n] = w.constructedMaxHalfPeriods[n] = static_cast<int>((h.p.screen.width - 1) / (w.ux * 8 / 2.0));
    w.currentSlot = n;
    lw::drawMiniatures(h.p, 0, 11, 0, h.p.screen.screenMode);
    for (int b = 0; b < 12; ++b) h.p.panel.boxLit[b] = false;
    h.p.loop.keyCode = 'f';
    lw::selectWave(h.p, n, h.p.shows.componentMode, h.p.screen.screenMode);
    lw::toggleBoxLit(h.p, 5);
}

// The mark of box 5 in its lit colours: "c" while the built-in profile is
// shown, "d" while the constructed wave is.
int markMisses(lwtest::Harness& h, const char* mark) {
    const lw::BoxRec& r = h.p.panel.boxes[lw::kBoxWave0 + 5];
    std::string where;
    return lwtest::textMisses(h.gx.screen(), r.x + 10, r.y + 1, mark, 1, gfx::font8x16(), lwtest::kGreen,
                              lwtest::kWaveBoxFrame, where);
}

TEST(WaveSelection, TheSlotKeyAgainSwapsAConstructedWaveAndEachKeepsItsHalfPeriods) {
    Lines h;
    h.press('5');
    constructForSlot5(h);
    const lw::WaveState& w = h.p.waves;
    ASSERT_EQ(markMisses(h, "d"), 0);
    struct Step {
        int key;
        bool builtin;  // slot 5 shows its built-in profile
        int halfPeriods;
    } steps[] = {
        {'5', true, 2},   // the key that chose it: the built-in profile, "c"
        {'+', true, 3},
        {'+', true, 4},
        {'5', false, 2},  // the constructed wave with its own count
        {'-', false, 1},
        {'5', true, 4},
        {'3', true, 2},   // another slot
        {'5', true, 4},   // chosen again by a new key: no swap
        {'5', false, 1},
        {'>', false, 1},  // the component keys never swap
        {'5', true, 4},
    };
    int i = 0;
    for (const Step& st : steps) {
        SCOPED_TRACE("step " + std::to_string(i++) + " key " + std::string(1, static_cast<char>(st.key)));
        h.press(st.key);
        if (w.currentSlot != 5) continue;
        EXPECT_EQ(w.profiles[5] == w.builtinProfiles[5], st.builtin);
        EXPECT_EQ(w.periods[5], st.builtin ? 4 : 8);
        EXPECT_EQ(w.halfPeriods, st.halfPeriods);
        EXPECT_EQ(h.p.shows.outgoingY, 5);
        EXPECT_EQ(h.p.shows.outgoingX, st.builtin ? kNone : 39);
        EXPECT_EQ(markMisses(h, st.builtin ? "c" : "d"), 0);
        EXPECT_EQ(litWaveBoxes(h), std::vector<int>{5});
        EXPECT_EQ(nhpField(h), std::to_string(st.halfPeriods) + " ");
    }
}

}  // namespace
