// The box table: the sizes derived from a mode's box size, where every box
// lands, what it is and which key it gives, and where the value fields and the
// dialog texts end up once the panel has been drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/events.h"
#include "screen/box_table.h"
#include "state/panel_state.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/names.h"
#include "core/main_loop.h"

namespace {

using lw::BoxGeometry;
using lw::PanelState;
using lwtest::Harness;

struct GeometryCase {
    int screenMode;
    BoxGeometry want;
};

// Worked out by hand from the grid box's size with truncating division.
TEST(BoxGeometry, DerivedSizesForEachBoxSize) {
    const GeometryCase cases[] = {
        // grid box w, h; panel top; key w, h; upper, lower key row; gap in 19; mini w, w in the
        // third column, h; mini columns 0..2; mini top, bottom; the dialog's right columns
        {3, {100, 50, 404, 22, 18, 4, 26, 15, 20, 19, 12, 28, 52, 76, 3, 34, 154, 181}},
        {1, {89, 42, 347, 19, 16, 3, 22, 14, 17, 16, 10, 25, 46, 67, 2, 30, 138, 162}},
        {2, {89, 42, 300, 19, 16, 3, 22, 14, 17, 16, 10, 25, 46, 67, 2, 30, 138, 162}},
        {4, {89, 42, 404, 19, 16, 3, 22, 14, 17, 16, 10, 25, 46, 67, 2, 30, 138, 162}},
        // (5 - 6) / 3 truncates to 0, and the mini rows start above the box.
        {0, {35, 5, 177, 9, 3, 0, 3, 2, 7, 6, 1, 15, 26, 37, -1, 7, 57, 71}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.screenMode));
        const BoxGeometry g = lw::boxGeometry(c.screenMode);
        const BoxGeometry& e = c.want;
        EXPECT_EQ(g.gridBoxWidth, e.gridBoxWidth);
        EXPECT_EQ(g.gridBoxHeight, e.gridBoxHeight);
        EXPECT_EQ(g.panelTop, e.panelTop);
        EXPECT_EQ(g.keyWidth, e.keyWidth);
        EXPECT_EQ(g.keyHeight, e.keyHeight);
        EXPECT_EQ(g.upperKeyRow, e.upperKeyRow);
        EXPECT_EQ(g.lowerKeyRow, e.lowerKeyRow);
        EXPECT_EQ(g.keyGapInBox19, e.keyGapInBox19);
        EXPECT_EQ(g.miniWidth, e.miniWidth);
        EXPECT_EQ(g.miniWidthThirdColumn, e.miniWidthThirdColumn);
        EXPECT_EQ(g.miniHeight, e.miniHeight);
        EXPECT_EQ(g.miniColumn0, e.miniColumn0);
        EXPECT_EQ(g.miniColumn1, e.miniColumn1);
        EXPECT_EQ(g.miniColumn2, e.miniColumn2);
        EXPECT_EQ(g.top, e.top);
        EXPECT_EQ(g.bottom, e.bottom);
        EXPECT_EQ(g.dialogRightColumn, e.dialogRightColumn);
        EXPECT_EQ(g.dialogSecondColumn, e.dialogSecondColumn);
    }
}

struct Placed {
    int screenMode, box, x, y, w, h;
};

PanelState placed(int screenMode) {
    PanelState pn;
    lw::placeBoxes(pn, screenMode, 1, 2);
    return pn;
}

// Absolute rectangles, each worked out from the grid cell of the box or of its
// parent plus the sub-box's place in it.
TEST(BoxTable, AbsoluteRectanglesInModes3And4) {
    const Placed cases[] = {
        // Mode 3: 100 x 50 boxes, 102 apart across, 52 down, from y 404.
        {3, 0, 0, 404, 100, 50},    {3, 1, 0, 456, 100, 50},    {3, 2, 0, 508, 100, 50},
        {3, 3, 102, 404, 100, 50},  {3, 5, 102, 508, 100, 50},  {3, 6, 204, 404, 100, 50},
        {3, 9, 306, 404, 100, 50},  {3, 11, 306, 508, 100, 50}, {3, 12, 408, 404, 100, 50},
        {3, 14, 408, 508, 100, 50}, {3, 16, 510, 456, 100, 50}, {3, 20, 612, 508, 100, 50},
        {3, 71, 714, 404, 100, 50},
        {3, 21, 410, 408, 22, 18},  {3, 22, 410, 430, 22, 18},  {3, 27, 512, 408, 22, 18},
        {3, 28, 512, 430, 22, 18},  {3, 31, 512, 512, 22, 18},  {3, 32, 512, 534, 22, 18},
        {3, 35, 614, 460, 22, 18},  {3, 37, 651, 460, 22, 18},  {3, 38, 651, 482, 22, 18},
        {3, 39, 688, 460, 22, 18},  {3, 40, 688, 482, 22, 18},  {3, 43, 651, 512, 22, 18},
        {3, 46, 688, 534, 22, 18},
        {3, 47, 436, 459, 20, 12},  {3, 48, 436, 490, 20, 12},  {3, 50, 460, 490, 20, 12},
        {3, 51, 484, 459, 19, 12},  {3, 52, 484, 490, 19, 12},  {3, 57, 586, 407, 19, 12},
        {3, 58, 586, 438, 19, 12},  {3, 59, 436, 511, 20, 12},  {3, 62, 460, 542, 20, 12},
        {3, 63, 484, 511, 19, 12},  {3, 66, 538, 490, 20, 12},  {3, 70, 586, 490, 19, 12},
        {3, 72, 716, 408, 22, 18},  {3, 73, 716, 430, 22, 18},  {3, 74, 800, 421, 11, 12},
        {3, 75, 787, 421, 11, 12},
        {3, 80, 408, 404, 305, 155}, {3, 81, 410, 408, 22, 18}, {3, 84, 410, 480, 22, 18},
        {3, 86, 410, 530, 22, 18},  {3, 87, 562, 408, 22, 18},  {3, 90, 589, 458, 22, 18},
        {3, 93, 562, 508, 22, 18},  {3, 94, 589, 508, 22, 18},
        // Mode 4: 89 x 42 boxes, 91 apart across, 44 down, from y 404.
        {4, 0, 0, 404, 89, 42},     {4, 11, 273, 492, 89, 42},  {4, 20, 546, 492, 89, 42},
        {4, 71, 637, 404, 89, 42},
        {4, 21, 366, 407, 19, 16},  {4, 22, 366, 426, 19, 16},  {4, 27, 457, 407, 19, 16},
        {4, 38, 581, 470, 19, 16},  {4, 39, 614, 451, 19, 16},  {4, 46, 614, 514, 19, 16},
        {4, 47, 389, 450, 17, 10},  {4, 52, 431, 478, 16, 10},  {4, 66, 480, 478, 17, 10},
        {4, 74, 713, 418, 10, 10},  {4, 75, 701, 418, 10, 10},
        {4, 80, 364, 404, 272, 131}, {4, 87, 502, 407, 19, 16}, {4, 90, 526, 449, 19, 16},
        {4, 94, 526, 491, 19, 16},
        // Mode 0: the tiny panel, whose mini boxes stick out of their parents.
        {0, 20, 222, 191, 35, 5},   {0, 21, 150, 177, 9, 3},    {0, 39, 246, 184, 9, 3},
        {0, 47, 163, 183, 7, 1},    {0, 52, 185, 191, 6, 1},    {0, 74, 300, 177, 5, 1},
        {0, 80, 148, 177, 110, 20}, {0, 94, 219, 187, 9, 3},
        // Modes 1 and 2 only move the panel's top.
        {1, 0, 0, 347, 89, 42},     {1, 21, 366, 350, 19, 16},  {1, 47, 389, 393, 17, 10},
        {2, 21, 366, 303, 19, 16},  {2, 86, 366, 300 + 84 + 22, 19, 16},
    };
    for (const Placed& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.screenMode) + " box " + std::to_string(c.box));
        const PanelState pn = placed(c.screenMode);
        const lw::Point a = lw::absolutePosition(pn.boxes, c.box);
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(pn.boxes[c.box].w, c.w);
        EXPECT_EQ(pn.boxes[c.box].h, c.h);
    }
}

// Modes 1, 2 and 4 share the box size: every sub-box keeps its size and place
// in its parent, and the boxes of the grid move with the panel's top.
TEST(BoxTable, Modes1And2DifferFromMode4OnlyByThePanelTop) {
    const PanelState m4 = placed(4);
    for (const auto& [screenMode, y0] : {std::pair{1, 347}, std::pair{2, 300}}) {
        const PanelState m = placed(screenMode);
        for (int b = 0; b < 95; ++b) {
            if (b >= 76 && b <= 79) continue;
            SCOPED_TRACE("mode " + std::to_string(screenMode) + " box " + std::to_string(b));
            const lw::BoxRec& r = m.boxes[b];
            const lw::BoxRec& r4 = m4.boxes[b];
            EXPECT_EQ(r.parent, r4.parent);
            EXPECT_EQ(r.x, r4.x);
            EXPECT_EQ(r.w, r4.w);
            EXPECT_EQ(r.h, r4.h);
            if (r.parent < 0) {
                EXPECT_EQ(r.y - y0, r4.y - 404);
            } else {
                EXPECT_EQ(r.y, r4.y);
            }
        }
    }
}

// What each box of the panel stands for, as the user meets it: the label
// drawn in it and the key a click on it gives. Wave boxes and repeat keys
// answer the press, release keys the release; the hidden boxes answer too.
struct BoxUse {
    int box, key, kind;
    const char* label;  // drawn in the box; nullptr for the wave and hidden boxes
};

constexpr int Wv = lw::kWaveBox, Rl = lw::kReleaseKey, Rp = lw::kRepeatKey;

const BoxUse kBoxUses[] = {
    {0, '0', Wv, nullptr},           {1, '1', Wv, nullptr},         {2, '2', Wv, nullptr},
    {3, '3', Wv, nullptr},           {4, '4', Wv, nullptr},         {5, '5', Wv, nullptr},
    {6, '6', Wv, nullptr},           {7, '7', Wv, nullptr},         {8, '8', Wv, nullptr},
    {9, '9', Wv, nullptr},           {10, 'a', Wv, nullptr},        {11, 'b', Wv, nullptr},
    {21, gfx::K_UP, Rp, "+\x1E"},    {22, gfx::K_DOWN, Rp, "-\x1F"}, {23, gfx::K_RIGHT, Rp, "+\x10"},
    {24, gfx::K_LEFT, Rp, "-\x11"},  {25, 'D', Rp, "+D"},           {26, 'd', Rp, "-d"},
    {27, '+', Rl, "++"},             {28, '-', Rl, "--"},           {29, 'W', Rp, "+W"},
    {30, 'w', Rp, "-w"},             {31, 'p', Rp, "p"},            {32, 'P', Rl, "P"},
    {33, 'o', Rl, "o"},              {34, 'i', Rl, "i"},            {35, gfx::K_F1, Rl, "F1"},
    {36, gfx::K_F2, Rl, "F2"},       {37, gfx::K_F3, Rl, "F3"},     {38, gfx::K_F4, Rl, "F4"},
    {39, gfx::K_F5, Rl, "F5"},       {40, 'T', Rl, "T"},            {41, '>', Rl, " >"},
    {42, '<', Rl, "< "},             {43, '&', Rl, "&"},            {44, 'f', Rl, "f"},
    {45, 'F', Rl, "F"},              {46, gfx::K_ESC, Rl, "x"},     {47, 'k', Rl, "k"},
    {48, 'u', Rl, "u"},              {49, 'K', Rl, "K"},            {50, 'z', Rl, "z"},
    {51, 'h', Rl, "h"},              {52, 'g', Rl, "g"},            {53, 'r', Rp, "r"},
    {54, 'R', Rp, "R"},              {55, 'm', Rp, "m"},            {56, 'M', Rp, "M"},
    {57, 's', Rl, "s"},              {58, 'S', Rl, "S"},            {59, 'x', Rp, "x"},
    {60, 'X', Rp, "X"},              {61, 'y', Rp, "y"},            {62, 'Y', Rp, "Y"},
    {63, 'z', Rp, nullptr},          {64, 'Z', Rp, nullptr},        {65, 'n', Rl, "n"},
    {66, 'E', Rl, nullptr},          {67, 'j', Rp, "j"},            {68, 'q', Rl, nullptr},
    {69, 'J', Rp, "J"},              {70, 'Q', Rl, nullptr},        {72, 'V', Rp, "+\x1E"},
    {73, 'v', Rp, "-\x1F"},          {74, '=', Rl, "="},            {75, 'H', Rl, "H"},
};

// Every box of the panel, the third system's included, clicked in its middle
// in screen mode 3: the key it gives, and the label the user reads in it.
TEST(BoxTable, EveryBoxShowsItsLabelAndGivesItsKeyWhenClicked) {
    Harness h(lwtest::Start::Quiet);
    h.press('T');  // the third system's panel and its boxes
    const auto& boxes = h.p.panel.boxes;
    for (const BoxUse& c : kBoxUses) {
        SCOPED_TRACE(lwtest::boxName(c.box));
        EXPECT_EQ(boxes[c.box].kind, c.kind);
        const lw::Point a = lw::absolutePosition(boxes, c.box);
        if (c.label != nullptr) {
            // Large key boxes carry a two-cell label in 8x16 at (2, 1); the
            // small ones 8x8, and = and H of the third system a single cell
            // at (1, 1).
            const bool single = c.box == lw::kBoxTwins || c.box == lw::kBoxS2;
            const bool small = (c.box >= lw::kBoxFirstSmall && c.box <= lw::kBoxMainLast) || single;
            const lw::ScreenState& s = h.p.screen;
            const bool lit = h.p.panel.boxLit[c.box];
            std::string where;
            EXPECT_EQ(lwtest::labelMisses(h.gx.screen(), a.x, a.y, boxes[c.box].w, boxes[c.box].h, c.label, single ? 1 : 2,
                                          small ? gfx::font8x8() : gfx::font8x16(), single ? 1 : 2, 1,
                                          lit ? s.litColour : s.textColour, lit ? s.textColour : s.defaultBackground, where),
                      0)
                << where;
        }
        const int x = a.x + boxes[c.box].w / 2, y = a.y + boxes[c.box].h / 2;
        const bool onPress = c.kind != Rl;
        h.gx.leftDown(x, y);
        lw::frame(h.p);
        lw::takeKey(h.p);
        EXPECT_KEY(h.p.loop.keyCode, onPress ? c.key : -1);
        h.gx.leftUp(x, y);
        lw::frame(h.p);
        lw::takeKey(h.p);
        EXPECT_KEY(h.p.loop.keyCode, onPress ? -1 : c.key);
    }
}

// The construction dialog's panel is drawn and clicked only while the dialog
// runs; until then its boxes are what the table makes of them.
TEST(BoxTable, DialogBoxesKeysKindsAndLabels) {
    struct Identity {
        int box, key, kind;
        const char* label;
    };
    const Identity cases[] = {
        {81, 'x', Rl, " x"}, {82, 'd', Rl, " d"},           {83, 'e', Rl, " E"},          {84, 'y', Rl, " y"},
        {85, 'p', Rl, " p"}, {86, 'P', Rl, " P"},           {87, 's', Rp, " s"},          {88, 'c', Rl, " c"},
        {89, gfx::K_RIGHT, Rp, "+\x10"}, {90, gfx::K_LEFT, Rp, "-\x11"}, {91, 'Y', Rl, " y"}, {92, 'X', Rl, " x"},
        {93, 'o', Rl, "Ok"}, {94, '&', Rl, "xy"},
    };
    const PanelState pn = placed(3);
    EXPECT_EQ(lw::boxKeys[lw::kBoxDialog], -1);
    EXPECT_EQ(pn.boxes[lw::kBoxDialog].kind, lw::kContainer);
    for (const Identity& c : cases) {
        SCOPED_TRACE(lwtest::boxName(c.box));
        EXPECT_EQ(lw::boxKeys[c.box], c.key);
        EXPECT_EQ(pn.boxes[c.box].kind, c.kind);
        EXPECT_EQ(pn.boxes[c.box].parent, 80);
        EXPECT_STREQ(pn.boxes[c.box].text[0].str, c.label);
    }
    // Boxes 76 to 79 and the containers give no key.
    for (int b : {12, 13, 14, 15, 16, 17, 18, 19, 20, 71, 76, 77, 78, 79})
        EXPECT_EQ(lw::boxKeys[b], -1) << lwtest::boxName(b);
}

TEST(BoxTable, HiddenBoxesAreExactlyTheFiveUndrawnOnes) {
    for (int b = 0; b < 95; ++b) {
        const bool hidden = b == 63 || b == 64 || b == 66 || b == 68 || b == 70;
        EXPECT_EQ(lw::isHiddenBox(b), hidden) << lwtest::boxName(b);
    }
}

// The outline colour is kept for the boxes of the grid only.
TEST(BoxTable, FrameColoursRecordedForTheGrid) {
    PanelState pn;
    lw::placeBoxes(pn, 3, 0x111111, 0x222222);
    for (int b = 0; b <= lw::kBoxGridLast; ++b)
        EXPECT_EQ(pn.boxes[b].frameColour, b <= lw::kBoxWaveLast ? 0x111111u : 0x222222u) << lwtest::boxName(b);
    for (int b : {21, 46, 47, 70, 71, 80, 94}) EXPECT_EQ(pn.boxes[b].frameColour, 0u) << lwtest::boxName(b);
}

struct Field {
    int box, entry;
    const char* caption;
    int tx, ty;
};

// Where the values go once the panel is drawn in mode 3 (mini column 0 = 28, grid box height 50):
// past the caption for boxes 12 to 16 and 71, at the caption for 17 and 18.
TEST(BoxTable, ValueFieldsAfterTheCaptionShift) {
    Harness h;
    const Field cases[] = {
        {12, 0, "v=", 44, 1},     {12, 1, "c=", 44, 16},      {12, 2, "b=", 44, 31},
        {13, 0, "or=", 52, 17},   {14, 0, "dt=", 52, 17},     {15, 0, "nhp=", 60, 17},
        {16, 0, "dly=", 60, 17},  {17, 0, "pause", 28, 5},    {17, 1, "move", 28, 27},
        {18, 0, " t=0", 28, 5},   {18, 1, "t=v=or=0", 28, 27}, {71, 0, "v=", 44, 1},
        {71, 1, "c=", 44, 16},    {71, 2, "b=", 44, 31},
    };
    for (const Field& c : cases) {
        SCOPED_TRACE(lwtest::boxName(c.box) + " entry " + std::to_string(c.entry));
        const lw::BoxText& t = h.p.panel.boxes[c.box].text[c.entry];
        EXPECT_STREQ(t.str, c.caption);
        EXPECT_EQ(t.tx, c.tx);
        EXPECT_EQ(t.ty, c.ty);
    }
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxSpeed].textCount, 3);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxS2Panel].textCount, 3);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxPauseMove].textCount, 2);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxResets].textCount, 2);

    // A second mode entry rebuilds the table: the shift is not applied twice.
    lw::enterScreenMode(h.p, 4);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxSpeed].text[0].tx, 25 + 16);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxHalfPeriods].text[0].tx, 25 + 32);
    EXPECT_EQ(h.p.panel.boxes[lw::kBoxHalfPeriods].text[0].ty, (42 - 16) / 2);
}

struct DialogText {
    int entry;
    const char* text;
    int tx, ty;
};

// The dialog panel's texts in mode 3 (key width 22): just right of their box, at
// (b.x + 24, b.y + 2), the smoothing field 72 further on, the title at the
// bottom.
TEST(BoxTable, DialogTextsRightOfTheirBoxes) {
    Harness h;
    const DialogText cases[] = {
        {0, "wave,draw 2\xF8", 26, 6},  {1, "o x=y if y", 26, 28},     {2, "xit", 26, 56},
        {3, "wave,draw 1\xF8", 26, 78}, {4, "moothing:", 178 + 72, 6}, {5, "ancel s.and r.", 178, 28},
        {6, "rotate w.", 205, 56},      {7, "worked w.", 205, 78},     {8, "show xy w.", 205, 106},
        {9, " Wave drawing", 152, 130}, {10, "ick-up y w.", 26, 106},  {11, "ick-up xy w.", 26, 128},
    };
    const lw::BoxRec& d = h.p.panel.boxes[lw::kBoxDialog];
    EXPECT_EQ(d.textCount, 12);
    EXPECT_EQ(d.kind, lw::kContainer);
    for (const DialogText& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        EXPECT_STREQ(d.text[c.entry].str, c.text);
        EXPECT_EQ(d.text[c.entry].tx, c.tx);
        EXPECT_EQ(d.text[c.entry].ty, c.ty);
    }
}

}  // namespace
