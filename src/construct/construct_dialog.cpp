#include "construct/construct_dialog.h"

#include <cstdio>
#include <cstring>

#include "construct/dialog_phases.h"
#include "construct/drawing_grid.h"
#include "construct/freehand_capture.h"
#include "construct/pick_up.h"
#include "construct/smoothing.h"
#include "display/events.h"
#include "gfx/text.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/mouse_keys.h"
#include "state/program.h"

namespace lw {
namespace {

constexpr char kDrawYMessage[] = "Hit a key, or click right button to end";
constexpr char kDrawXMessage[] = "x wave drawn , automatic end here";

// A message at the top of the wave area, on its background.
void message(Program& p, int xm, const char* text) {
    gfx::TextOption o = p.screen.panelOption;
    o.bg = p.screen.areaBackground;
    gfx::drawString(p.scr(), text, static_cast<int>(std::strlen(text)), xm, 0, o);
}

void redraw(Program& p) {
    const ConstructState& k = p.construct;
    drawDrawingGrid(p, p.waves.captureLength, k.hasLongitudinal, k.showPointPaths);
}

// The samples the smoothing and the rotation act on.
std::vector<double>& workedSamples(Program& p) {
    WaveState& w = p.waves;
    return w.samples[p.construct.workOnLongitudinal ? w.currentSlot + 24 : w.currentSlot];
}

void accept(Program& p) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    k.lastAcceptedSlot = w.currentSlot;
    w.markedSlot = w.currentSlot;
    w.markedConstructed = 1;
    k.done = true;
}

void drawTransverse(Program& p, int xm) {
    ConstructState& k = p.construct;
    cleanPanel(p);
    k.capturing = 0;
    showLitBoxes(p);
    drawDrawingGrid(p, 0, false, false);
    message(p, xm, tr(p, kDrawYMessage));
    if (!captureFreehand(p, 0)) {
        // Nothing drawn: the dialog is as it was opened.
        cleanPanel(p);
        enterSourcePhase(p);
        drawDrawingGrid(p, 0, false, false);
        return;
    }
    k.smoothPassesY = 0;
    k.hasTransverse = k.transverseDrawn = true;
    showLitBoxes(p);
}

void drawLongitudinal(Program& p, int xm) {
    ConstructState& k = p.construct;
    cleanPanel(p);
    k.capturing = 1;
    showLitBoxes(p);
    drawDrawingGrid(p, p.waves.captureLength, false, false);
    message(p, xm, tr(p, kDrawXMessage));
    captureFreehand(p, 1);
    k.smoothPassesX = 0;
    k.hasLongitudinal = true;
    k.workOnLongitudinal = true;
    k.alongFrom = AlongSource::Drawn;
    showLitBoxes(p);
}

// The profile along the string taken equal to the transverse one.
void longitudinalAsTransverse(Program& p) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    const int currentSlot = w.currentSlot, n = w.captureLength;
    cleanPanel(p);
    k.hasLongitudinal = true;
    k.workOnLongitudinal = true;
    k.alongFrom = AlongSource::AsTransverse;
    showLitBoxes(p);
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    w.samples[currentSlot + 24].assign(size, 0.0);
    w.savedX.assign(size, 0.0);
    for (int i = 0; i <= n; ++i) {
        w.samples[currentSlot + 24][i] = w.samples[currentSlot][i] * w.uy / w.ux;
        w.savedX[i] = w.savedY[i] * w.uy / w.ux;
    }
    w.hasSamples[currentSlot + 24] = true;
    w.workX.assign(size, 0.0);
    w.hasWorkX = true;
    w.xProfiles[currentSlot] = w.constructedXProfiles[currentSlot] = kXSamplesProfile;
    w.periods[kXSamplesProfile] = w.periods[currentSlot];
    enterWorkPhase(p);
    drawDrawingGrid(p, n, true, k.showPointPaths);
    k.smoothPassesX = k.smoothPassesY;
    writeSmoothCount(p, k.smoothPassesY);
}

void pickUpMarked(Program& p, bool both) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    cleanPanel(p);
    pickUp(w, k, both, p.screen.width);
    w.xProfiles[w.currentSlot] = w.constructedXProfiles[w.currentSlot] = both ? kXSamplesProfile : kZeroProfile;
    if (both) w.periods[kXSamplesProfile] = w.periods[w.currentSlot];
    k.hasLongitudinal = both;
    k.hasTransverse = true;
    k.workOnLongitudinal = false;
    k.alongFrom = both ? AlongSource::PickedUp : AlongSource::None;
    showLitBoxes(p);
    enterWorkPhase(p);
    drawDrawingGrid(p, w.captureLength, k.hasLongitudinal, k.showPointPaths);
    writeSmoothCount(p, k.smoothPassesY);
}

// The rows of the dialog's loop for key `key`, in their order; each row's
// condition is read as it stands when the row is reached.
void dialogKey(Program& p, int key, int xm) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    const int n = w.captureLength;
    if (key == 'y') drawTransverse(p, xm);
    if (key == 'x' && k.hasTransverse) drawLongitudinal(p, xm);
    if (key == 'd' && k.hasTransverse) longitudinalAsTransverse(p);
    if (key == 'P') pickUpMarked(p, true);
    if (key == 'p') pickUpMarked(p, false);
    if (key == 's') {
        if (!k.workOnLongitudinal) {
            smoothTransverse(w, w.currentSlot, n);
            ++k.smoothPassesY;
        } else {
            smoothLongitudinal(w, w.currentSlot + 24, n);
            ++k.smoothPassesX;
        }
        redraw(p);
        writeSmoothCount(p, k.workOnLongitudinal ? k.smoothPassesX : k.smoothPassesY);
    }
    if (key == 'c') {
        if (!k.workOnLongitudinal) {
            restoreSamples(w.samples[w.currentSlot], w.savedY, n);
            k.smoothPassesY = 0;
        } else {
            restoreSamples(w.samples[w.currentSlot + 24], w.savedX, n);
            k.smoothPassesX = 0;
        }
        redraw(p);
        writeSmoothCount(p, 0);
    }
    if (key == 'Y' && k.workOnLongitudinal) {
        k.workOnLongitudinal = false;
        showLitBoxes(p);
        writeSmoothCount(p, k.smoothPassesY);
    }
    if (key == 'X' && k.hasLongitudinal && !k.workOnLongitudinal) {
        k.workOnLongitudinal = true;
        showLitBoxes(p);
        writeSmoothCount(p, k.smoothPassesX);
    }
    if (key == '&' && k.hasTransverse && k.hasLongitudinal) {
        k.showPointPaths = !k.showPointPaths;
        showLitBoxes(p);
        redraw(p);
    }
    if (key == gfx::K_RIGHT) {
        rotateTowardZero(workedSamples(p), n);
        redraw(p);
    }
    if (key == gfx::K_LEFT) {
        rotateAwayFromZero(workedSamples(p), n);
        redraw(p);
    }
    if (key == 'o' && !k.hasLongitudinal) enterLongitudinalChoice(p);
    else if (key == 'o' && k.hasLongitudinal) accept(p);
    if (key == 'e' && k.hasTransverse && !k.hasLongitudinal) accept(p);
    else if (key == 'e' && !k.hasTransverse && !k.hasLongitudinal) k.done = true;
}

// The box of the phase's reachable ones that a typed key stands for: the one
// whose key it is, else the one whose label shows it as its only letter (E
// for Exit, y and x for the component worked on); -1 for none.
int boxOfTypedKey(const Program& p, int key) {
    const ConstructState& k = p.construct;
    for (int b = k.dialogFirstBox; b <= k.dialogLastBox; ++b)
        if (boxKeys[b] == key) return b;
    for (int b = k.dialogFirstBox; b <= k.dialogLastBox; ++b) {
        const char* label = p.panel.boxes[b].text[0].str;
        if (label[0] == ' ' && static_cast<unsigned char>(label[1]) == key && label[2] == '\0') return b;
    }
    return -1;
}

// A key typed while the dialog waits: the click on the box it stands for, or
// with Esc the end of the dialog from any phase. Nothing built, the slot is as
// it was; once a profile exists the slot already holds it, and it is accepted,
// as Exit and Ok accept it.
void typedKey(Program& p, int key, int xm) {
    // A box held by the mouse is let go first: the key may change the panel.
    letGoHeldBox(p);
    if (key == gfx::K_ESC) {
        if (p.construct.hasTransverse) accept(p);
        else p.construct.done = true;
        return;
    }
    const int b = boxOfTypedKey(p, key);
    if (b >= 0) dialogKey(p, boxKeys[b], xm);
}

}  // namespace

void writeSmoothCount(Program& p, int count) {
    char text[32];
    std::snprintf(text, sizeof text, "%d      ", count);
    const DialogPlace d = dialogPlace(p);
    const BoxText& t = p.panel.boxes[kBoxDialog].text[4];
    gfx::drawString(p.scr(), text, 4, d.x + t.tx, d.y + t.ty, p.screen.panelOption);
}

void runConstructDialog(Program& p, int screenMode) {
    ConstructState& k = p.construct;
    ScreenState& s = p.screen;
    k.hasTransverse = k.transverseDrawn = k.workOnLongitudinal = false;
    k.hasLongitudinal = k.showPointPaths = k.done = false;
    k.capturing = -1;
    k.alongFrom = AlongSource::None;
    gfx::ModalScope modal(p.gx);

    const int xm = (s.width - gfx::textWidth(s.panelOption, static_cast<int>(std::strlen(tr(p, kDrawYMessage))))) / 2;
    const DialogPlace d = dialogPlace(p);
    gfx::bitBlt(p.panel.underDialogContext, 0, 0, p.scr(), d.x, d.y, d.x + d.width - 1, d.y + d.height - 1);
    cleanPanel(p);
    enterSourcePhase(p);
    drawDrawingGrid(p, 0, false, false);

    while (!k.done) {
        p.loop.lastEvent = p.loop.pacer.modalEvent(p.gx);
        const int clicked = mouseKey(p, k.dialogFirstBox, k.dialogLastBox);
        // A key press wins over the mouse in the same event.
        if (p.loop.lastEvent.flags & gfx::M_KEYPRESS) typedKey(p, p.loop.lastEvent.key, xm);
        else dialogKey(p, clicked, xm);
    }

    k.dialogFirstBox = kBoxDialogFirstKey;
    k.dialogLastBox = kBoxDialogLast;
    k.phase = DialogPhase::Closed;
    gfx::bitBlt(p.scr(), d.x, d.y, p.panel.underDialogContext, 0, 0, d.width - 1, d.height - 1);
    forgetLitBoxes(p, kBoxDialog, kBoxDialogLast);  // the dialog's panel is gone
    p.gx.mouseSetLimits(0, areaHeight(screenMode) + 12, areaWidth(screenMode) - 1, screenHeight(screenMode) - 1);
}

}  // namespace lw
