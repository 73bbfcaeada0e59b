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
    gfx::TextOption o = p.screen.opt;
    o.bg = p.screen.bkw;
    gfx::drawString(p.scr(), text, static_cast<int>(std::strlen(text)), xm, 0, o);
}

void redraw(Program& p) {
    const ConstructState& k = p.construct;
    drawgridcw(p, p.waves.lenwbpy, k.hasx, k.showxy);
}

// The samples the smoothing and the rotation act on.
std::vector<double>& workedSamples(Program& p) {
    WaveState& w = p.waves;
    return w.wbp[p.construct.workx ? w.nw + 24 : w.nw];
}

void accept(Program& p) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    k.lastwdrawn = w.nw;
    w.markedwave = w.nw;
    w.cordmarkedwave = 1;
    k.done = 1;
}

void drawTransverse(Program& p, int xm) {
    ConstructState& k = p.construct;
    cleanPanel(p);
    k.capturing = 0;
    showLitBoxes(p);
    drawgridcw(p, 0, 0, 0);
    message(p, xm, tr(p, kDrawYMessage));
    if (!constructwxy(p, 0)) {
        // Nothing drawn: the dialog is as it was opened.
        cleanPanel(p);
        enterSourcePhase(p);
        drawgridcw(p, 0, 0, 0);
        return;
    }
    k.dsmoothy = 0;
    k.hasy = k.ydrawn = true;
    showLitBoxes(p);
}

void drawLongitudinal(Program& p, int xm) {
    ConstructState& k = p.construct;
    cleanPanel(p);
    k.capturing = 1;
    showLitBoxes(p);
    drawgridcw(p, p.waves.lenwbpy, 0, 0);
    message(p, xm, tr(p, kDrawXMessage));
    constructwxy(p, 1);
    k.dsmoothx = 0;
    k.hasx = 1;
    k.workx = true;
    k.alongFrom = AlongSource::Drawn;
    showLitBoxes(p);
}

// The profile along the string taken equal to the transverse one.
void longitudinalAsTransverse(Program& p) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    const int nw = w.nw, n = w.lenwbpy;
    cleanPanel(p);
    k.hasx = 1;
    k.workx = true;
    k.alongFrom = AlongSource::AsTransverse;
    showLitBoxes(p);
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    w.wbp[nw + 24].assign(size, 0.0);
    w.swbpx.assign(size, 0.0);
    for (int i = 0; i <= n; ++i) {
        w.wbp[nw + 24][i] = w.wbp[nw][i] * w.uy / w.ux;
        w.swbpx[i] = w.swbpy[i] * w.uy / w.ux;
    }
    w.iscalloc[nw + 24] = 1;
    w.wbpx.assign(size, 0.0);
    w.iscallocwbpx = 1;
    w.lxw[nw] = w.slxwc[nw] = kXSamplesProfile;
    w.per[kXSamplesProfile] = w.per[nw];
    enterWorkPhase(p);
    drawgridcw(p, n, 1, k.showxy);
    k.dsmoothx = k.dsmoothy;
    ecritsmooth(p, k.dsmoothy);
}

void pickUpMarked(Program& p, bool both) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    cleanPanel(p);
    pickUp(w, k, both, p.screen.width);
    w.lxw[w.nw] = w.slxwc[w.nw] = both ? kXSamplesProfile : kZeroProfile;
    if (both) w.per[kXSamplesProfile] = w.per[w.nw];
    k.hasx = both ? 1 : 0;
    k.hasy = true;
    k.workx = false;
    k.alongFrom = both ? AlongSource::PickedUp : AlongSource::None;
    showLitBoxes(p);
    enterWorkPhase(p);
    drawgridcw(p, w.lenwbpy, k.hasx, k.showxy);
    ecritsmooth(p, k.dsmoothy);
}

// The rows of the dialog's loop for key `key`, in their order; each row's
// condition is read as it stands when the row is reached.
void dialogKey(Program& p, int key, int xm) {
    WaveState& w = p.waves;
    ConstructState& k = p.construct;
    const int n = w.lenwbpy;
    if (key == 'y') drawTransverse(p, xm);
    if (key == 'x' && k.hasy) drawLongitudinal(p, xm);
    if (key == 'd' && k.hasy) longitudinalAsTransverse(p);
    if (key == 'P') pickUpMarked(p, true);
    if (key == 'p') pickUpMarked(p, false);
    if (key == 's') {
        if (!k.workx) {
            smoothwy(w, w.nw, n);
            ++k.dsmoothy;
        } else {
            smoothwx(w, w.nw + 24, n);
            ++k.dsmoothx;
        }
        redraw(p);
        ecritsmooth(p, k.workx ? k.dsmoothx : k.dsmoothy);
    }
    if (key == 'c') {
        if (!k.workx) {
            restoreSamples(w.wbp[w.nw], w.swbpy, n);
            k.dsmoothy = 0;
        } else {
            restoreSamples(w.wbp[w.nw + 24], w.swbpx, n);
            k.dsmoothx = 0;
        }
        redraw(p);
        ecritsmooth(p, 0);
    }
    if (key == 'Y' && k.workx) {
        k.workx = false;
        showLitBoxes(p);
        ecritsmooth(p, k.dsmoothy);
    }
    if (key == 'X' && k.hasx != 0 && !k.workx) {
        k.workx = true;
        showLitBoxes(p);
        ecritsmooth(p, k.dsmoothx);
    }
    if (key == '&' && k.hasy && k.hasx != 0) {
        k.showxy = 1 - k.showxy;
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
    if (key == 'o' && k.hasx == 0) enterLongitudinalChoice(p);
    else if (key == 'o' && k.hasx == 1) accept(p);
    if (key == 'e' && k.hasy && k.hasx == 0) accept(p);
    else if (key == 'e' && !k.hasy && k.hasx == 0) k.done = 1;
}

// The box of the phase's reachable ones that a typed key stands for: the one
// whose key it is, else the one whose label shows it as its only letter (E
// for Exit, y and x for the component worked on); -1 for none.
int boxOfTypedKey(const Program& p, int key) {
    const ConstructState& k = p.construct;
    for (int b = k.bouton81; b <= k.bouton94; ++b)
        if (boxkey[b] == key) return b;
    for (int b = k.bouton81; b <= k.bouton94; ++b) {
        const char* label = p.panel.bt[b].text[0].str;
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
        if (p.construct.hasy) accept(p);
        else p.construct.done = 1;
        return;
    }
    const int b = boxOfTypedKey(p, key);
    if (b >= 0) dialogKey(p, boxkey[b], xm);
}

}  // namespace

void ecritsmooth(Program& p, int count) {
    char text[32];
    std::snprintf(text, sizeof text, "%d      ", count);
    const DialogPlace d = dialogPlace(p);
    const BoxText& t = p.panel.bt[kBoxDialog].text[4];
    gfx::drawString(p.scr(), text, 4, d.X + t.tx, d.Y + t.ty, p.screen.opt);
}

void dialogwc(Program& p, int md) {
    ConstructState& k = p.construct;
    ScreenState& s = p.screen;
    k.hasy = k.ydrawn = k.workx = false;
    k.hasx = k.showxy = k.done = 0;
    k.capturing = -1;
    k.alongFrom = AlongSource::None;
    gfx::ModalScope modal(p.gx);

    const int xm = (s.width - gfx::textWidth(s.opt, static_cast<int>(std::strlen(tr(p, kDrawYMessage))))) / 2;
    const DialogPlace d = dialogPlace(p);
    gfx::bitBlt(p.panel.ssbtcw, 0, 0, p.scr(), d.X, d.Y, d.X + d.Wd - 1, d.Y + d.Hd - 1);
    cleanPanel(p);
    enterSourcePhase(p);
    drawgridcw(p, 0, 0, 0);

    while (k.done == 0) {
        p.loop.evt = p.loop.pacer.modalEvent(p.gx);
        const int clicked = givemousekey(p, k.bouton81, k.bouton94);
        // A key press wins over the mouse in the same event.
        if (p.loop.evt.flags & gfx::M_KEYPRESS) typedKey(p, p.loop.evt.key, xm);
        else dialogKey(p, clicked, xm);
    }

    k.bouton81 = kBoxDialogFirstKey;
    k.bouton94 = kBoxDialogLast;
    k.phase = DialogPhase::Closed;
    gfx::bitBlt(p.scr(), d.X, d.Y, p.panel.ssbtcw, 0, 0, d.Wd - 1, d.Hd - 1);
    forgetLitBoxes(p, kBoxDialog, kBoxDialogLast);  // the dialog's panel is gone
    p.gx.mouseSetLimits(0, heigh(md) + 12, widt(md) - 1, scrh(md) - 1);
}

}  // namespace lw
