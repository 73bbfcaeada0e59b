// The 95 boxes of the panel: their keys, kinds and places in a screen mode.
#pragma once

#include <array>

#include "language/language.h"
#include "screen/box_names.h"
#include "state/panel_state.h"

namespace lw {

enum BoxKind { kContainer = 0, kWaveBox = 1, kReleaseKey = 2, kRepeatKey = 3 };

// The key each box stands for; -1 for boxes that give none.
extern const std::array<int, 95> boxKeys;

// Sizes and places shared by the boxes of one screen mode.
struct BoxGeometry {
    int gridBoxWidth, gridBoxHeight;  // a box of the main grid
    int panelTop;                     // top of the panel
    int keyWidth, keyHeight;          // a key sub-box
    int upperKeyRow, lowerKeyRow;     // rows of the sub-boxes in their box
    int keyGapInBox19;                // gap between the sub-box columns of boxes 19 and 20
    int miniWidth, miniWidthThirdColumn, miniHeight;  // mini sub-boxes: width, width in the third column, height
    int miniColumn0, miniColumn1, miniColumn2;        // columns of the mini sub-boxes
    int top, bottom;                  // rows of the mini sub-boxes
    int dialogRightColumn, dialogSecondColumn;  // the right-hand columns of the dialog panel
};
BoxGeometry boxGeometry(int screenMode);

// Fills every record of the table for screen mode screenMode: sizes, places,
// parents, kinds, labels and captions, with the value fields not yet moved
// past their captions. frame0 and frame are the outline colours recorded for
// the wave boxes and for the other boxes of the main grid. The captions and
// the dialog's texts are in `lang`; key labels are the same in every language.
void placeBoxes(PanelState& pn, int screenMode, gfx::Color frame0, gfx::Color frame, gfx::Language lang = {});

struct Point {
    int x, y;
};
// Screen position of a box, adding its parent's place.
Point absolutePosition(const std::array<BoxRec, 95>& boxes, int b);

// Boxes that respond to clicks but are never drawn.
constexpr bool isHiddenBox(int b) { return b == 63 || b == 64 || b == 66 || b == 68 || b == 70; }

}  // namespace lw
