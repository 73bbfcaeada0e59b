/*
 * Works out where the panel's boxes go in a screen mode and records their sizes, parents, kinds
 * and texts; nothing is drawn here. placeBoxes takes the mode's measures from boxGeometry, sets
 * the large boxes, resolves the symbolic places of kSubBoxes through colX and rowY, and writes the
 * captions last. Sub-box places are relative to their parent, and absolutePosition turns them into
 * screen places. One box number links boxKeys, kSubBoxes and the records, so the three have to
 * change together.
 */
#include "screen/box_table.h"

#include <cstring>

#include "display/events.h"
#include "state/screen_state.h"

namespace lw {

using namespace gfx;

// Goes from box to key only: 'x' belongs to both 59 and 81, so a search by key is ambiguous. The
// label is no guide either, since box 46 shows x and gives Escape.
const std::array<int, 95> boxKeys{
    // 0-11: the wave boxes
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b',
    // 12-20: containers
    -1, -1, -1, -1, -1, -1, -1, -1, -1,
    // 21-46: key sub-boxes
    K_UP, K_DOWN, K_RIGHT, K_LEFT, 'D', 'd', '+', '-', 'W', 'w', 'p', 'P', 'o', 'i',
    K_F1, K_F2, K_F3, K_F4, K_F5, 'T', '>', '<', '&', 'f', 'F', K_ESC,
    // 47-70: mini sub-boxes
    'k', 'u', 'K', 'z', 'h', 'g', 'r', 'R', 'm', 'M', 's', 'S',
    'x', 'X', 'y', 'Y', 'z', 'Z', 'n', 'E', 'j', 'q', 'J', 'Q',
    // 71-75: the third system's panel
    -1, 'V', 'v', '=', 'H',
    // 76-79: unused
    -1, -1, -1, -1,
    // 80-94: the construction dialog's panel
    -1, 'x', 'd', 'e', 'y', 'p', 'P', 's', 'c', K_RIGHT, K_LEFT, 'Y', 'X', 'o', '&',
};

// Divisions drop the remainder, and later fields build on earlier ones, so the order of the lines
// matters. A grid box of 100 by 60 gives keys of 22 by 22, mini boxes 15 high and mini columns at
// 28, 52 and 76.
BoxGeometry boxGeometry(int screenMode) {
    BoxGeometry g{};
    g.gridBoxWidth = boxWidth(screenMode);
    g.gridBoxHeight = boxHeight(screenMode);
    g.panelTop = areaHeight(screenMode) + 12;
    g.keyWidth = g.gridBoxWidth / 5 + 2;
    g.keyHeight = g.gridBoxHeight / 3 + 2;
    // The height left by two key rows is shared among the gaps above, between and below: (60 - 44)
    // / 3 is 5, so the keys cover 5 to 27 and 32 to 54, and the remainder falls to the lowest gap.
    g.upperKeyRow = (g.gridBoxHeight - 2 * g.keyHeight) / 3;
    g.lowerKeyRow = 2 * g.upperKeyRow + g.keyHeight;
    // The box width less 2 at each side and three keys, split over two gaps: (100 - 4 - 66) / 2 is
    // 15.
    g.keyGapInBox19 = (g.gridBoxWidth - 4 - 3 * g.keyWidth) / 2;
    g.miniWidth = g.keyWidth - 2;
    g.miniWidthThirdColumn = g.keyWidth - 3;
    g.miniHeight = g.gridBoxHeight / 4;
    g.miniColumn0 = g.keyWidth + 6;
    g.miniColumn1 = 2 * g.keyWidth + 8;
    g.miniColumn2 = 3 * g.keyWidth + 10;
    g.top = g.upperKeyRow - 1;
    g.bottom = g.lowerKeyRow + g.keyHeight - g.gridBoxHeight / 4 + 2;
    g.dialogRightColumn = (3 * g.gridBoxWidth + 5) / 2 + 2;
    g.dialogSecondColumn = (3 * g.gridBoxWidth + 5) / 2 + g.keyWidth + 7;
    return g;
}

namespace {

// Where a sub-box sits in its parent, and its size, in terms of the geometry.
enum Col { X2, XMid, XRight, XC0, XC1, XC2, XR, XR2 };
// The endings 1 and 2 move a row down by one or two grid-box heights, which gives the dialog panel
// six key rows.
enum Row { YA, YB, YTop, YBottom, YA1, YB1, YA2, YB2 };
enum Size { Key, Mini, Mini3 };

// One line of the layout, the same in all screen modes, since column, row and size are names that
// placeBoxes resolves against the geometry.
struct SubBox {
    int box, parent, kind;
    Col col;
    Row row;
    Size size;
    const char* label;
};

// Labels are two character cells; a one-character label ends in a blank cell.
constexpr SubBox kSubBoxes[] = {
    {21, 12, kRepeatKey, X2, YA, Key, "+\x1E"},
    {22, 12, kRepeatKey, X2, YB, Key, "-\x1F"},
    {23, 13, kRepeatKey, X2, YA, Key, "+\x10"},
    {24, 13, kRepeatKey, X2, YB, Key, "-\x11"},
    {25, 14, kRepeatKey, X2, YA, Key, "+D"},
    {26, 14, kRepeatKey, X2, YB, Key, "-d"},
    {27, 15, kReleaseKey, X2, YA, Key, "++"},
    {28, 15, kReleaseKey, X2, YB, Key, "--"},
    {29, 16, kRepeatKey, X2, YA, Key, "+W"},
    {30, 16, kRepeatKey, X2, YB, Key, "-w"},
    {31, 17, kRepeatKey, X2, YA, Key, "p"},
    {32, 17, kReleaseKey, X2, YB, Key, "P"},
    {33, 18, kReleaseKey, X2, YA, Key, "o"},
    {34, 18, kReleaseKey, X2, YB, Key, "i"},
    {35, 19, kReleaseKey, X2, YA, Key, "F1"},
    {36, 19, kReleaseKey, X2, YB, Key, "F2"},
    {37, 19, kReleaseKey, XMid, YA, Key, "F3"},
    {38, 19, kReleaseKey, XMid, YB, Key, "F4"},
    {39, 19, kReleaseKey, XRight, YA, Key, "F5"},
    {40, 19, kReleaseKey, XRight, YB, Key, "T"},
    {41, 20, kReleaseKey, X2, YA, Key, " >"},
    {42, 20, kReleaseKey, X2, YB, Key, "< "},
    {43, 20, kReleaseKey, XMid, YA, Key, "&"},
    {44, 20, kReleaseKey, XMid, YB, Key, "f"},
    {45, 20, kReleaseKey, XRight, YA, Key, "F"},
    {46, 20, kReleaseKey, XRight, YB, Key, "x"},
    {47, 13, kReleaseKey, XC0, YTop, Mini, "k"},
    {48, 13, kReleaseKey, XC0, YBottom, Mini, "u"},
    {49, 13, kReleaseKey, XC1, YTop, Mini, "K"},
    {50, 13, kReleaseKey, XC1, YBottom, Mini, "z"},
    {51, 13, kReleaseKey, XC2, YTop, Mini3, "h"},
    {52, 13, kReleaseKey, XC2, YBottom, Mini3, "g"},
    {53, 15, kRepeatKey, XC0, YTop, Mini, "r"},
    {54, 15, kRepeatKey, XC0, YBottom, Mini, "R"},
    {55, 15, kRepeatKey, XC1, YTop, Mini, "m"},
    {56, 15, kRepeatKey, XC1, YBottom, Mini, "M"},
    {57, 15, kReleaseKey, XC2, YTop, Mini3, "s"},
    {58, 15, kReleaseKey, XC2, YBottom, Mini3, "S"},
    {59, 14, kRepeatKey, XC0, YTop, Mini, "x"},
    {60, 14, kRepeatKey, XC0, YBottom, Mini, "X"},
    {61, 14, kRepeatKey, XC1, YTop, Mini, "y"},
    {62, 14, kRepeatKey, XC1, YBottom, Mini, "Y"},
    {63, 14, kRepeatKey, XC2, YTop, Mini3, "z"},
    {64, 14, kRepeatKey, XC2, YBottom, Mini3, "Z"},
    {65, 16, kReleaseKey, XC0, YTop, Mini, "n"},
    {66, 16, kReleaseKey, XC0, YBottom, Mini, "E"},
    {67, 16, kRepeatKey, XC1, YTop, Mini, "j"},
    {68, 16, kReleaseKey, XC1, YBottom, Mini, "q"},
    {69, 16, kRepeatKey, XC2, YTop, Mini3, "J"},
    {70, 16, kReleaseKey, XC2, YBottom, Mini3, "Q"},
    {72, 71, kRepeatKey, X2, YA, Key, "+\x1E"},
    {73, 71, kRepeatKey, X2, YB, Key, "-\x1F"},
    {81, 80, kReleaseKey, X2, YA, Key, " x"},
    {82, 80, kReleaseKey, X2, YB, Key, " d"},
    {83, 80, kReleaseKey, X2, YA1, Key, " E"},
    {84, 80, kReleaseKey, X2, YB1, Key, " y"},
    {85, 80, kReleaseKey, X2, YA2, Key, " p"},
    {86, 80, kReleaseKey, X2, YB2, Key, " P"},
    {87, 80, kRepeatKey, XR, YA, Key, " s"},
    {88, 80, kReleaseKey, XR, YB, Key, " c"},
    {89, 80, kRepeatKey, XR, YA1, Key, "+\x10"},
    {90, 80, kRepeatKey, XR2, YA1, Key, "-\x11"},
    {91, 80, kReleaseKey, XR, YB1, Key, " y"},
    {92, 80, kReleaseKey, XR2, YB1, Key, " x"},
    {93, 80, kReleaseKey, XR, YA2, Key, "Ok"},
    {94, 80, kReleaseKey, XR2, YA2, Key, "xy"},
};

int colX(const BoxGeometry& g, Col c) {
    switch (c) {
        case X2: return 2;
        case XMid: return g.keyWidth + g.keyGapInBox19 + 2;
        case XRight: return 2 * (g.keyWidth + g.keyGapInBox19) + 2;
        case XC0: return g.miniColumn0;
        case XC1: return g.miniColumn1;
        case XC2: return g.miniColumn2;
        case XR: return g.dialogRightColumn;
        case XR2: return g.dialogSecondColumn;
    }
    return 0;
}

int rowY(const BoxGeometry& g, Row r) {
    switch (r) {
        case YA: return g.upperKeyRow;
        case YB: return g.lowerKeyRow;
        case YTop: return g.top;
        case YBottom: return g.bottom;
        case YA1: return g.gridBoxHeight + g.upperKeyRow;
        case YB1: return g.gridBoxHeight + g.lowerKeyRow;
        case YA2: return 2 * g.gridBoxHeight + g.upperKeyRow;
        case YB2: return 2 * g.gridBoxHeight + g.lowerKeyRow;
    }
    return 0;
}

void setText(BoxRec& b, int j, const char* s, int tx, int ty) {
    BoxText& t = b.text[j];
    // The zero fill and the copy limit keep a terminator in place, so a text that is too long is
    // cut. drawBoxPanel passes eight cells of a caption whatever its length, so nothing of an
    // earlier text may remain behind a short one.
    std::memset(t.str, 0, sizeof t.str);
    std::strncpy(t.str, s, sizeof t.str - 1);
    t.tx = tx;
    t.ty = ty;
}

// Resets the whole record first, texts and frame colour included, so setText and the frame colour
// have to come after it.
void setBox(BoxRec& b, int x, int y, int w, int h, int kind, int parent, int textCount) {
    b = BoxRec{};
    b.x = x;
    b.y = y;
    b.w = w;
    b.h = h;
    b.kind = kind;
    b.parent = parent;
    b.textCount = textCount;
}

// The captions of the speed fields of boxes 12 and 71.
void speedCaptions(BoxRec& b, const BoxGeometry& g, gfx::Language lang) {
    b.textCount = 3;
    // The lines are a third of the height less 4 apart: 18 for a height of 60, which puts them at
    // 1, 19 and 37.
    setText(b, 0, gfx::translate(lang, "v="), g.miniColumn0, 1);
    setText(b, 1, gfx::translate(lang, "c="), g.miniColumn0, (g.gridBoxHeight - 4) / 3 + 1);
    setText(b, 2, gfx::translate(lang, "b="), g.miniColumn0, 2 * ((g.gridBoxHeight - 4) / 3) + 1);
}

// Text entry j of the dialog panel, just right of box b, so that the box's
// label and the text read as one word.
void besideBox(std::array<BoxRec, 95>& boxes, const BoxGeometry& g, int j, int b, const char* s, gfx::Language lang) {
    // Box b must already be placed, since its coordinates are read. They are relative to box 80,
    // as the text's are, so no parent is added.
    setText(boxes[80], j, gfx::translate(lang, s), boxes[b].x + g.keyWidth + 2, boxes[b].y + 2);
}

}  // namespace

// Large boxes come first, then sub-boxes, then captions, because setBox wipes the texts and
// besideBox reads finished places. drawBoxPanel moves some text places after drawing, and
// refilling the table puts them back. Boxes 76 to 79 are left as they are.
void placeBoxes(PanelState& pn, int screenMode, gfx::Color frame0, gfx::Color frame, gfx::Language lang) {
    std::array<BoxRec, 95>& boxes = pn.boxes;
    const BoxGeometry g = boxGeometry(screenMode);

    // The main grid, seven columns of three rows, and the third system's box
    // in the eighth column.
    for (int k = 0; k < 21; ++k) {
        // Numbers run down each column: box 13 is in column 4, row 1, so with boxes of 100 by 60
        // it sits at x 408 and 62 below the panel's top.
        setBox(boxes[k], (k / 3) * (g.gridBoxWidth + 2), g.panelTop + (k % 3) * (g.gridBoxHeight + 2), g.gridBoxWidth, g.gridBoxHeight, k < 12 ? kWaveBox : kContainer,
               -1, 1);
        boxes[k].frameColour = k < 12 ? frame0 : frame;
    }
    setBox(boxes[71], 7 * (g.gridBoxWidth + 2), g.panelTop, g.gridBoxWidth, g.gridBoxHeight, kContainer, -1, 1);
    // Covers boxes 12 to 20: three widths, two gaps of 2 and one pixel for the closing outline,
    // 305 for a width of 100. Box 12's place is copied, so the loop above has to run first.
    setBox(boxes[80], boxes[12].x, boxes[12].y, 3 * g.gridBoxWidth + 5, 3 * g.gridBoxHeight + 5, kContainer, -1, 12);

    for (const SubBox& s : kSubBoxes) {
        const bool mini = s.size != Key;
        const int w = s.size == Key ? g.keyWidth : (s.size == Mini ? g.miniWidth : g.miniWidthThirdColumn);
        const int h = mini ? g.miniHeight : g.keyHeight;
        setBox(boxes[s.box], colX(g, s.col), rowY(g, s.row), w, h, s.kind, s.parent, 1);
        const int t = mini ? 0 : 1;
        setText(boxes[s.box], 0, s.label, t, t);
    }

    // The small = and H keys of the third system's panel.
    const int sw3 = (g.keyWidth - 3) / 2;
    const int y74 = (g.gridBoxHeight - g.gridBoxHeight / 4) / 2 - 2;
    // The two keys share the third mini column: for a grid box 100 wide sw3 is 9, box 75 runs from
    // 73 to 84 and this one from 86 to 97.
    setBox(boxes[74], g.miniColumn2 + sw3 + 1, y74, sw3 + 2, g.miniHeight, kReleaseKey, 71, 1);
    setText(boxes[74], 0, "=", 0, 0);
    setBox(boxes[75], g.miniColumn2 - 3, y74, sw3 + 2, g.miniHeight, kReleaseKey, 71, 1);
    setText(boxes[75], 0, "H", 0, 0);

    // Captions of the value fields.
    speedCaptions(boxes[12], g, lang);
    speedCaptions(boxes[71], g, lang);
    const int ymid = (g.gridBoxHeight - 16) / 2;
    setText(boxes[13], 0, gfx::translate(lang, "or="), g.miniColumn0, ymid);
    setText(boxes[14], 0, gfx::translate(lang, "dt="), g.miniColumn0, ymid);
    setText(boxes[15], 0, gfx::translate(lang, "nhp="), g.miniColumn0, ymid);
    setText(boxes[16], 0, gfx::translate(lang, "dly="), g.miniColumn0, ymid);
    boxes[17].textCount = boxes[18].textCount = 2;
    setText(boxes[17], 0, gfx::translate(lang, "pause"), g.miniColumn0, g.upperKeyRow + 1);
    setText(boxes[17], 1, gfx::translate(lang, "move"), g.miniColumn0, g.lowerKeyRow + 1);
    setText(boxes[18], 0, gfx::translate(lang, " t=0"), g.miniColumn0, g.upperKeyRow + 1);
    setText(boxes[18], 1, gfx::translate(lang, "t=v=or=0"), g.miniColumn0, g.lowerKeyRow + 1);

    // The dialog panel's texts.
    besideBox(boxes, g, 0, 81, "wave,draw 2\xF8", lang);
    besideBox(boxes, g, 1, 82, "o x=y if y", lang);
    besideBox(boxes, g, 2, 83, "xit", lang);
    besideBox(boxes, g, 3, 84, "wave,draw 1\xF8", lang);
    // dialogPanel moves entry 4 on by 72, nine characters of 8 pixels, to make room for the count,
    // so the smoothing text has to keep this entry number.
    besideBox(boxes, g, 4, 87, "moothing:", lang);
    besideBox(boxes, g, 5, 88, "ancel s.and r.", lang);
    besideBox(boxes, g, 6, 90, "rotate w.", lang);
    besideBox(boxes, g, 7, 92, "worked w.", lang);
    besideBox(boxes, g, 8, 94, "show xy w.", lang);
    setText(boxes[80], 9, gfx::translate(lang, " Wave drawing"), (3 * g.gridBoxWidth + 5) / 2, (3 * g.gridBoxHeight + 5) - g.gridBoxHeight / 2);
    besideBox(boxes, g, 10, 85, "ick-up y w.", lang);
    besideBox(boxes, g, 11, 86, "ick-up xy w.", lang);
}

// A box with parent -1 is returned as recorded. With boxes of 100 by 60, box 21 adds its (2, 5) to
// box 12's (400, panelTop). b itself is not checked and must be from 0 to 94.
Point absolutePosition(const std::array<BoxRec, 95>& boxes, int b) {
    Point p{boxes[b].x, boxes[b].y};
    // One level of parents only; the guard keeps a bad record from looping.
    for (int q = boxes[b].parent, n = 0; q >= 0 && q < 95 && n < 2; q = boxes[q].parent, ++n) {
        p.x += boxes[q].x;
        p.y += boxes[q].y;
    }
    return p;
}

}  // namespace lw
