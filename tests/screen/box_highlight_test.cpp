// Lit boxes: which boxes a mode entry and the start-up light, what a lit box
// looks like, and that lighting is undone exactly by a second toggle.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/mismatches.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/names.h"
#include "support/panel_colours.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

using gfx::Color;
using gfx::Context;
using gfx::Font;

std::set<int> litBoxes(const lwtest::Harness& h) {
    std::set<int> lit;
    for (int b = 0; b < lw::kBoxCount; ++b)
        if (h.p.panel.boxLit[b]) lit.insert(b);
    return lit;
}

// The area of box b and a margin of two pixels around its outline.
Area around(lwtest::Harness& h, int b) {
    const lw::Point p = lw::absolutePosition(h.p.panel.boxes, b);
    return grab(h.gx.screen(), p.x - 2, p.y - 2, h.p.panel.boxes[b].w + 5, h.p.panel.boxes[b].h + 5);
}

TEST(BoxHighlight, StartupLightsTheCurrentWaveComponentAndSettings) {
    Harness h;
    // Box 3 for currentSlot = 3, & for componentMode = 2, P while moving, F4 for mode 3, s and
    // S while S0 and S1 are shown.
    EXPECT_EQ(litBoxes(h), (std::set<int>{3, 32, 38, 43, 57, 58}));
}

struct SettingCase {
    const char* name;
    int screenMode;
    bool paused, clocks, unitsHidden, timesHidden, s0Hidden, s1Hidden, plane;
    std::set<int> lit;
};

// A mode entry clears every lit box and lights those of the settings that
// are on; most of them only outside mode 0.
TEST(BoxHighlight, ModeEntryLightsTheBoxesOfTheSettings) {
    const SettingCase cases[] = {
        {"load values, mode 4", 4, false, false, false, false, false, false, false, {32, 39, 57, 58}},
        {"paused", 3, true, false, false, false, false, false, false, {31, 38, 57, 58}},
        {"clocks, labels shown", 3, false, true, false, false, false, false, false, {32, 38, 57, 58}},
        {"clocks, units and times hidden", 3, false, true, true, true, false, false, false, {32, 38, 48, 51, 57, 58}},
        {"units hidden without clocks", 3, false, false, true, true, false, false, false, {32, 38, 57, 58}},
        {"S0 and S1 hidden, plane wave", 2, false, false, false, false, true, true, true, {32, 37, 65}},
        {"mode 0 shows only pause and mode", 0, true, true, true, true, false, false, true, {31, 35}},
        {"mode 1", 1, false, false, false, false, false, true, false, {32, 36, 57}},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        if (c.paused) h.p.motion.dt = 0;
        h.p.clocks.clockCount = c.clocks ? 3 : 0;
        h.p.clocks.unitLabelsShown = c.unitsHidden ? 0 : 1;
        h.p.clocks.timeLabelsShown = c.timesHidden ? 0 : 1;
        h.p.motion.s0Visible = c.s0Hidden ? 0 : 1;
        h.p.motion.s1.visible = c.s1Hidden ? 0 : 1;
        h.p.shows.planeWave = c.plane;
        lw::enterScreenMode(h.p, c.screenMode);
        EXPECT_EQ(litBoxes(h), c.lit);
    }
}

struct KeysCase {
    const char* name;
    std::vector<int> keys;
    std::set<int> lit;
};

// The boxes that the state calls for after a few keys, and the panel showing
// just those: the settings of the start-up, then each main key's own box.
TEST(BoxHighlight, EachSettingKeyLightsItsBox) {
    using namespace lw;
    const std::set<int> start{3, kBoxMove, kBoxMode0 + 3, kBoxComponent0 + 2, kBoxS0, kBoxS1};
    auto with = [&](std::initializer_list<int> add, std::initializer_list<int> drop) {
        std::set<int> s = start;
        for (int b : drop) s.erase(b);
        s.insert(add.begin(), add.end());
        return s;
    };
    const KeysCase cases[] = {
        {"start-up", {}, start},
        {"p: paused", {'p'}, with({kBoxPause}, {kBoxMove})},
        {"p P: moving again", {'p', 'P'}, start},
        {"5: the wave of slot 5", {'5'}, with({5}, {3})},
        {"F: the other group, the same place", {'F'}, start},
        {"> : the forward component", {'>'}, with({kBoxComponent0}, {kBoxComponent0 + 2})},
        {"g: following S1", {'g'}, with({kBoxFollow}, {})},
        {"g g: not following", {'g', 'g'}, start},
        {"s: S0 hidden", {'s'}, with({}, {kBoxS0})},
        {"s S: S1 hidden, S0 back", {'s', 'S'}, with({}, {kBoxS1})},
        {"T: the third system with S2", {'T'}, with({kBoxThird, kBoxS2}, {})},
        {"T H: S2 hidden", {'T', 'H'}, with({kBoxThird}, {})},
        {"T T: the third system off", {'T', 'T'}, start},
        {"h: no clocks, no box", {'h'}, start},
        {"F2: screen mode 1", {gfx::K_F2}, with({kBoxMode0 + 1}, {kBoxMode0 + 3})},
        {"F1: mode 0 lights no small box", {gfx::K_F1, 'g'}, with({kBoxMode0}, {kBoxMode0 + 3, kBoxS0, kBoxS1})},
    };
    for (const KeysCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(Start::Quiet);
        for (int k : c.keys) h.press(k);
        const LitBoxes computed = litBoxes(h.p);
        std::set<int> lit;
        for (int b = 0; b < 95; ++b)
            if (computed[b]) lit.insert(b);
        Mismatches wrong;
        for (int b = 0; b < 95; ++b)
            wrong.check(lit.count(b) == c.lit.count(b), [&] { return boxName(b) + (lit.count(b) ? " lit" : " dark"); });
        EXPECT_TRUE(wrong.none());
        EXPECT_EQ(litBoxes(h), lit) << "the panel shows other boxes than the state calls for";
    }
}

struct LabelCase {
    int box;
    const char* label;
    bool small;  // 8x8 font
};

// One toggle draws the label in the other state's colours inside the outline;
// the outline and everything around stay.
TEST(BoxHighlight, ToggleRedrawsTheLabelInsideTheOutline) {
    const LabelCase cases[] = {
        {21, "+\x1E", false}, {27, "++", false}, {31, "p", false}, {32, "P", false}, {38, "F4", false},
        {42, "< ", false},    {46, "x", false},  {47, "k", true},  {51, "h", true},  {58, "S", true},
        {69, "J", true},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(lwtest::boxName(c.box));
        Harness h;
        const auto& boxes = h.p.panel.boxes;
        const lw::Point a = lw::absolutePosition(boxes, c.box);
        const int w = boxes[c.box].w, hh = boxes[c.box].h;
        const Area outside = grab(h.gx.screen(), a.x - 2, a.y - 2, w + 5, hh + 5);
        const int before = h.p.panel.boxLit[c.box];
        lw::toggleBoxLit(h.p, c.box);
        const int lit = h.p.panel.boxLit[c.box];
        EXPECT_EQ(lit, 1 - before);
        const Font& f = c.small ? gfx::font8x8() : gfx::font8x16();
        std::string where;
        EXPECT_EQ(labelMisses(h.gx.screen(), a.x, a.y, w, hh, c.label, 2, f, 2, 1, lit ? kGreen : kGrey,
                              lit ? kGrey : kDefaultBackground, where),
                  0)
            << where;
        // Outside the interior nothing changed: compare the margin only.
        for (int j = 0; j < outside.h; ++j)
            for (int i = 0; i < outside.w; ++i) {
                const int x = outside.x + i, y = outside.y + j;
                if (x > a.x && x < a.x + w && y > a.y && y < a.y + hh) continue;
                EXPECT_COLOUR(h.screenAt(x, y), outside.at(i, j)) << x << "," << y;
            }
    }
}

// Two toggles of any box leave the screen and the record as they were, in a
// mode with text and in mode 0.
TEST(BoxHighlight, TwoTogglesRestoreEveryBox) {
    for (int screenMode : {3, 0}) {
        Harness h;
        if (screenMode != 3) lw::enterScreenMode(h.p, screenMode);
        std::vector<int> boxes{h.p.waves.currentSlot - h.p.waves.groupStart};
        for (int b = lw::kBoxFirstKey; b <= lw::kBoxMainLast; ++b) boxes.push_back(b);
        for (int b : boxes) {
            const Area a = around(h, b);
            const auto record = h.p.panel.boxLit;
            lw::toggleBoxLit(h.p, b);
            EXPECT_NE(h.p.panel.boxLit[b], record[b]) << lwtest::boxName(b);
            lw::toggleBoxLit(h.p, b);
            EXPECT_EQ(firstDifference(h.gx.screen(), a), "") << "mode " << screenMode << " " << lwtest::boxName(b);
            EXPECT_EQ(h.p.panel.boxLit, record) << "mode " << screenMode << " " << lwtest::boxName(b);
        }
    }
}

// A hidden box flashes its interior green by XOR and the second toggle puts
// back every pixel.
TEST(BoxHighlight, HiddenBoxFlashesByXor) {
    Harness h;
    const Context& scr = h.gx.screen();
    for (int b : {63, 64, 66, 68, 70}) {
        SCOPED_TRACE(lwtest::boxName(b));
        const lw::Point p = lw::absolutePosition(h.p.panel.boxes, b);
        const int w = h.p.panel.boxes[b].w, hh = h.p.panel.boxes[b].h;
        const Area before = grab(scr, p.x - 2, p.y - 2, w + 5, hh + 5);
        lw::toggleBoxLit(h.p, b);
        EXPECT_EQ(h.p.panel.boxLit[b], 1);
        int flashed = 0, wrong = 0;
        for (int j = 0; j < before.h; ++j)
            for (int i = 0; i < before.w; ++i) {
                const int x = before.x + i, y = before.y + j;
                const Color was = before.at(i, j);
                const bool inside = x > p.x && x < p.x + w && y > p.y && y < p.y + hh;
                const Color want = inside ? was ^ kGreen : was;
                flashed += inside;
                wrong += scr.pixel(x, y) != want;
            }
        EXPECT_EQ(flashed, (w - 1) * (hh - 1));
        EXPECT_EQ(wrong, 0);
        lw::toggleBoxLit(h.p, b);
        EXPECT_EQ(h.p.panel.boxLit[b], 0);
        EXPECT_EQ(firstDifference(scr, before), "");
    }
}

// Mode 0: a lit key box is a plain grey rectangle; the small boxes do not
// change on the screen at all.
TEST(BoxHighlight, Mode0LitKeyBoxIsPlainGrey) {
    Harness h;
    lw::enterScreenMode(h.p, 0);
    h.p.screen.screenMode = lw::kModeF1;
    const auto& boxes = h.p.panel.boxes;
    for (int b : {21, 27, 46}) {
        lw::toggleBoxLit(h.p, b);
        const lw::Point a = lw::absolutePosition(boxes, b);
        std::string where;
        EXPECT_EQ(labelMisses(h.gx.screen(), a.x, a.y, boxes[b].w, boxes[b].h, "", 2, gfx::font8x16(), 2, 1, kGreen, kGrey,
                              where),
                  0)
            << lwtest::boxName(b) << " " << where;
    }
    for (int b : {47, 52, 57, 65}) {
        const Area a = around(h, b);
        lw::toggleBoxLit(h.p, b);
        EXPECT_EQ(h.p.panel.boxLit[b], 1);
        EXPECT_EQ(firstDifference(h.gx.screen(), a), "") << lwtest::boxName(b);
    }
}

// A lit wave box is its miniature in green on the frame colour: the same
// drawing as unlit with the two colours swapped for the lit pair.
TEST(BoxHighlight, LitWaveBoxRecoloursItsMiniature) {
    Harness h;
    const Context& scr = h.gx.screen();
    const lw::BoxRec& r = h.p.panel.boxes[lw::kBoxWave0 + 5];
    const Area unlit = grab(scr, r.x + 1, r.y + 1, r.w - 1, r.h - 1);
    // Select slot 5 the way the wave keys do: unlight 3, light 5.
    lw::toggleBoxLit(h.p, 3);
    h.p.waves.currentSlot = 5;
    lw::toggleBoxLit(h.p, 5);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 5], 1);
    int wrong = 0, green = 0;
    for (int j = 0; j < unlit.h; ++j)
        for (int i = 0; i < unlit.w; ++i) {
            const Color was = unlit.at(i, j);
            ASSERT_TRUE(was == kGrey || was == kMiniatureBackground) << i << "," << j;
            const Color now = scr.pixel(unlit.x + i, unlit.y + j);
            wrong += now != (was == kGrey ? kGreen : kWaveBoxFrame);
            green += now == kGreen;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(green, 60);
    // Box 3 is back in the normal colours.
    const lw::BoxRec& r3 = h.p.panel.boxes[lw::kBoxWave0 + 3];
    for (int y = r3.y + 1; y < r3.y + r3.h; ++y)
        for (int x = r3.x + 1; x < r3.x + r3.w; ++x) {
            const Color c = scr.pixel(x, y);
            ASSERT_TRUE(c == kGrey || c == kMiniatureBackground) << x << "," << y;
        }
}

struct PanelKeyCase {
    int box;
    const char* label;
    int cells, ox, oy;
    bool small;
};

// The keys of the stored panels are lit on the screen where the panel is
// shown; the stored images stay unlit.
TEST(BoxHighlight, KeysOfTheStoredPanelsLightOnTheScreen) {
    const PanelKeyCase cases[] = {
        {72, "+\x1E", 2, 2, 1, false}, {74, "=", 1, 1, 1, true}, {75, "H", 1, 1, 1, true},
        {87, " s", 2, 2, 1, false},    {93, "Ok", 2, 2, 1, false}, {94, "xy", 2, 2, 1, false},
    };
    lwtest::Mismatches outlines;
    for (const PanelKeyCase& c : cases) {
        SCOPED_TRACE(lwtest::boxName(c.box));
        Harness h;
        lw::PanelState& pn = h.p.panel;
        // Show the panel the box belongs to at its place, as its owner does.
        const int owner = c.box < lw::kBoxDialog ? lw::kBoxS2Panel : lw::kBoxDialog;
        const Context& stored = owner == lw::kBoxS2Panel ? pn.thirdPanelContext : pn.dialogContext;
        gfx::bitBlt(h.gx.screen(), pn.boxes[owner].x, pn.boxes[owner].y, stored, 0, 0, stored.width() - 1,
                    stored.height() - 1);
        const Context image = stored;
        lw::toggleBoxLit(h.p, c.box);
        EXPECT_EQ(pn.boxLit[c.box], 1);
        const lw::Point a = lw::absolutePosition(pn.boxes, c.box);
        const Font& f = c.small ? gfx::font8x8() : gfx::font8x16();
        std::string where;
        EXPECT_EQ(labelMisses(h.gx.screen(), a.x, a.y, pn.boxes[c.box].w, pn.boxes[c.box].h, c.label, c.cells, f, c.ox,
                              c.oy, kGreen, kGrey, where),
                  0)
            << where;
        // The outline stays, and so does the stored image.
        const auto corner = [&](int x, int y) {
            outlines.check(h.screenAt(x, y) == kKeyBoxFrame, [&] {
                return lwtest::boxName(c.box) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       lwtest::colourName(h.screenAt(x, y)) + ", want " + lwtest::colourName(kKeyBoxFrame);
            });
        };
        corner(a.x, a.y);
        corner(a.x + pn.boxes[c.box].w, a.y + pn.boxes[c.box].h);
        int changed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) changed += image.pixel(x, y) != stored.pixel(x, y);
        EXPECT_EQ(changed, 0);
    }
    EXPECT_TRUE(outlines.none()) << "the outline corners of the lit boxes";
}

}  // namespace
}  // namespace lwtest
