/*
 * Puts the construction dialog into its phases. Each phase limits the pointer to a part of the
 * panel, outlines that part and sets the box range that clicks and typed keys are matched against,
 * then moves the pointer to a starting box. The source and work phases do not clean the panel
 * themselves, so their callers run cleanPanel first to remove the previous outline.
 */
#include "construct/dialog_phases.h"

#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "state/program.h"

namespace lw {
namespace {

// The pointer kept inside (x1, y1) - (x2, y2), that rectangle outlined in
// orange, and the boxes first..last the clicks are tested against.
void confine(Program& p, int x1, int y1, int x2, int y2, int outlineX2, int outlineY2, int first, int last) {
    p.gx.mouseSetLimits(x1, y1, x2, y2);
    p.scr().box(x1, y1, outlineX2, outlineY2, p.screen.orangeColour);
    p.construct.dialogFirstBox = first;
    p.construct.dialogLastBox = last;
}

}  // namespace

DialogPlace dialogPlace(const Program& p) {
    // The other boxes of the dialog are placed relative to this one, hence the d.x and d.y added
    // to their positions below.
    const BoxRec& d = p.panel.boxes[kBoxDialog];
    return {d.x, d.y, d.w, d.h};
}

void warpPointer(Program& p, int x, int y) {
    if (p.gx.input().x() == x && p.gx.input().y() == y) return;
    p.gx.mouseWarp(x, y);
}

void warpToBox(Program& p, int b) {
    const Point a = absolutePosition(p.panel.boxes, b);
    // Aims at the middle of the box: at x 100 with width 41 the pointer goes to 120.
    warpPointer(p, a.x + p.panel.boxes[b].w / 2, a.y + p.panel.boxes[b].h / 2);
}

void cleanPanel(Program& p) {
    const DialogPlace d = dialogPlace(p);
    gfx::bitBlt(p.scr(), d.x, d.y, p.panel.dialogContext, 0, 0, d.width - 1, d.height - 1);
    forgetLitBoxes(p, kBoxDialog, kBoxDialogLast);  // the stored panel is unlit
}

void enterSourcePhase(Program& p) {
    const DialogPlace d = dialogPlace(p);
    const auto& boxes = p.panel.boxes;
    const WaveState& w = p.waves;
    const int m = w.markedSlot;
    int bottom = 0, last = 0;
    // With no marked slot there is nothing to pick up, so the range ends at the drawing box.
    if (m < 0) {
        bottom = d.y + boxes[kBoxDrawY].y + boxes[kBoxDrawY].h + 1;
        last = kBoxDrawY;
    } else if ((w.markedConstructed != 0 ? w.constructedXProfiles[m] : w.builtinXProfiles[m]) == kZeroProfile) {
        // The marked wave has no profile along the string, so only its transverse part is offered.
        bottom = d.y + boxes[kBoxPickUpY].y + boxes[kBoxPickUpY].h + 2;
        last = kBoxPickUpY;
    } else {
        bottom = d.y + d.height - 2;
        last = kBoxPickUpXY;
    }
    // Starts 2 pixels above the Exit box: with d.y 400 and the box at 30, top is 428.
    const int top = d.y + boxes[kBoxDialogExit].y - 2;
    confine(p, d.x, top, d.x + d.width / 2, bottom, d.x + d.width / 2, bottom, kBoxDialogExit, last);
    p.construct.phase = DialogPhase::Source;
    warpToBox(p, kBoxDrawY);
}

void enterWorkPhase(Program& p) {
    const DialogPlace d = dialogPlace(p);
    // Takes the right half of the panel. The outline stops 2 pixels short of the far edges, which
    // keeps it inside the area that cleanPanel repaints.
    confine(p, d.x + d.width / 2, d.y, d.x + d.width, d.y + d.height, d.x + d.width - 2, d.y + d.height - 2, kBoxSmooth,
            kBoxDialogLast);
    p.construct.phase = DialogPhase::Work;
    warpToBox(p, kBoxRotateRight);
}

void enterLongitudinalChoice(Program& p) {
    const DialogPlace d = dialogPlace(p);
    const BoxRec& e = p.panel.boxes[kBoxDialogExit];
    const int bottom = d.y + e.y + e.h + 2;
    p.gx.mouseSetLimits(d.x, d.y, d.x + d.width / 2, bottom);
    cleanPanel(p);
    showLitBoxes(p);
    // Has to follow cleanPanel, whose copy of the stored panel would wipe out the new outline.
    confine(p, d.x, d.y, d.x + d.width / 2, bottom, d.x + d.width / 2, bottom, kBoxDrawX, kBoxDialogExit);
    p.construct.phase = DialogPhase::LongitudinalChoice;
    warpToBox(p, kBoxDialogExit);
}

}  // namespace lw
