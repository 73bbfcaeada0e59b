#include "screen/mouse_keys.h"

#include "display/events.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "screen/show_change.h"
#include "state/program.h"

namespace lw {

int boxUnderPointer(const Program& p, int first, int last) {
    const gfx::MouseEvent& e = p.loop.lastEvent;
    int hit = -1;
    for (int b = first; b <= last; ++b) {
        const Point a = absolutePosition(p.panel.boxes, b);
        const BoxRec& r = p.panel.boxes[b];
        if (a.x < e.x && e.x < a.x + r.w && a.y < e.y && e.y < a.y + r.h) hit = b;
    }
    return hit;
}

int mouseKey(Program& p, int first, int last) {
    PanelState& pn = p.panel;
    const gfx::MouseEvent& e = p.loop.lastEvent;
    const int held = pn.heldBox;
    const int hit = held >= 0 ? boxUnderPointer(p, held, held) : boxUnderPointer(p, first, last);

    if (hit < 0) {
        // The pointer has left the held box: it is let go without its key.
        letGoHeldBox(p);
        return -1;
    }

    const int kind = pn.boxes[hit].kind;
    if (e.flags & gfx::M_LEFT_DOWN) {
        pn.heldBox = hit;
        switch (kind) {
            case kWaveBox: return boxKeys[hit];
            case kReleaseKey: showLitBoxes(p); return -1;
            case kRepeatKey:
                showLitBoxes(p);
                pn.lastRepeat = p.gx.uclock();
                pn.repeating = false;
                return boxKeys[hit];
            default: return -1;
        }
    }

    if (e.buttons & gfx::M_LEFT) {
        if (hit != held || kind != kRepeatKey) return -1;
        const std::int64_t elapsed = p.gx.uclock() - pn.lastRepeat;
        if (!pn.repeating && elapsed >= pn.repeatDelays[0]) {
            pn.repeating = true;
            pn.lastRepeat = p.gx.uclock();
            return boxKeys[hit];
        }
        if (pn.repeating && elapsed >= pn.repeatDelays[1]) {
            pn.lastRepeat = p.gx.uclock();
            return boxKeys[hit];
        }
        return -1;
    }

    if (e.flags & gfx::M_LEFT_UP) {
        if (hit != held) {
            pn.heldBox = -1;
            pn.repeating = false;
            return -1;
        }
        pn.heldBox = -1;
        switch (kind) {
            case kReleaseKey: showLitBoxes(p); return boxKeys[hit];
            case kRepeatKey:
                showLitBoxes(p);
                pn.repeating = false;
                return -1;
            default: return -1;
        }
    }
    return -1;
}

void letGoHeldBox(Program& p) {
    PanelState& pn = p.panel;
    const int held = pn.heldBox;
    if (held < 0) return;
    pn.heldBox = -1;
    showLitBoxes(p);
}

void rightButtonRules(Program& p) {
    if (!(p.loop.lastEvent.flags & gfx::M_RIGHT_DOWN)) return;
    WaveState& w = p.waves;
    const int screenMode = p.screen.screenMode;

    // The current wave's box: its mark goes on, or off when it was marked in
    // the profile it shows now.
    const int b = kBoxWave0 + w.currentSlot - w.groupStart;
    if (boxUnderPointer(p, b, b) == b) {
        const int s = w.profiles[w.currentSlot] != w.builtinProfiles[w.currentSlot] ? 1 : 0;
        if (w.markedSlot == w.currentSlot && w.markedConstructed == s)
            w.markedSlot = -1;
        else
            w.markedSlot = w.currentSlot;
        w.markedConstructed = s;
        drawMiniatures(p, w.groupStart, w.groupStart + kBoxWaveLast, kBoxWave0, screenMode);
        forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);
        showLitBoxes(p);
    }
    // The current screen mode's box goes back one show; its left click goes on
    // to the next.
    const int mode = kBoxMode0 + screenMode;
    if (boxUnderPointer(p, mode, mode) == mode) changeShow(p, screenMode, -1);
    // The s, S and H boxes choose the central wave of S0, S1 or S2 while the
    // plane wave is on.
    if (boxUnderPointer(p, kBoxS2, kBoxS2) == kBoxS2) p.loop.keyCode = ':';
    if (boxUnderPointer(p, kBoxS0, kBoxS0) == kBoxS0) p.loop.keyCode = ',';
    if (boxUnderPointer(p, kBoxS1, kBoxS1) == kBoxS1) p.loop.keyCode = ';';
}

}  // namespace lw
