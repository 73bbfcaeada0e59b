#include "screen/mouse_keys.h"

#include "display/events.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "screen/show_change.h"
#include "state/program.h"

namespace lw {

int minwb(const Program& p, int first, int last) {
    const gfx::MouseEvent& e = p.loop.evt;
    int hit = -1;
    for (int b = first; b <= last; ++b) {
        const Point a = absolutePosition(p.panel.bt, b);
        const BoxRec& r = p.panel.bt[b];
        if (a.x < e.x && e.x < a.x + r.w && a.y < e.y && e.y < a.y + r.h) hit = b;
    }
    return hit;
}

int givemousekey(Program& p, int first, int last) {
    PanelState& pn = p.panel;
    const gfx::MouseEvent& e = p.loop.evt;
    const int held = pn.inwbcd;
    const int hit = held >= 0 ? minwb(p, held, held) : minwb(p, first, last);

    if (hit < 0) {
        // The pointer has left the held box: it is let go without its key.
        letGoHeldBox(p);
        return -1;
    }

    const int kind = pn.bt[hit].kind;
    if (e.flags & gfx::M_LEFT_DOWN) {
        pn.inwbcd = hit;
        switch (kind) {
            case kWaveBox: return boxkey[hit];
            case kReleaseKey: showLitBoxes(p); return -1;
            case kRepeatKey:
                showLitBoxes(p);
                pn.tempom = p.gx.uclock();
                pn.scdtime = 0;
                return boxkey[hit];
            default: return -1;
        }
    }

    if (e.buttons & gfx::M_LEFT) {
        if (hit != held || kind != kRepeatKey) return -1;
        const std::int64_t elapsed = p.gx.uclock() - pn.tempom;
        if (pn.scdtime == 0 && elapsed >= pn.clkdly[0]) {
            pn.scdtime = 1;
            pn.tempom = p.gx.uclock();
            return boxkey[hit];
        }
        if (pn.scdtime == 1 && elapsed >= pn.clkdly[1]) {
            pn.tempom = p.gx.uclock();
            return boxkey[hit];
        }
        return -1;
    }

    if (e.flags & gfx::M_LEFT_UP) {
        if (hit != held) {
            pn.inwbcd = -1;
            pn.scdtime = 0;
            return -1;
        }
        pn.inwbcd = -1;
        switch (kind) {
            case kReleaseKey: showLitBoxes(p); return boxkey[hit];
            case kRepeatKey:
                showLitBoxes(p);
                pn.scdtime = 0;
                return -1;
            default: return -1;
        }
    }
    return -1;
}

void letGoHeldBox(Program& p) {
    PanelState& pn = p.panel;
    const int held = pn.inwbcd;
    if (held < 0) return;
    pn.inwbcd = -1;
    showLitBoxes(p);
}

void rightButtonRules(Program& p) {
    if (!(p.loop.evt.flags & gfx::M_RIGHT_DOWN)) return;
    WaveState& w = p.waves;
    const int md = p.screen.md;

    // The current wave's box: its mark goes on, or off when it was marked in
    // the profile it shows now.
    const int b = kBoxWave0 + w.nw - w.groupofw;
    if (minwb(p, b, b) == b) {
        const int s = w.l[w.nw] != w.sl[w.nw] ? 1 : 0;
        if (w.markedwave == w.nw && w.cordmarkedwave == s)
            w.markedwave = -1;
        else
            w.markedwave = w.nw;
        w.cordmarkedwave = s;
        drawfctsinboxes(p, w.groupofw, w.groupofw + kBoxWaveLast, kBoxWave0, md);
        forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);
        showLitBoxes(p);
    }
    // The current screen mode's box goes back one show; its left click goes on
    // to the next.
    const int mode = kBoxMode0 + md;
    if (minwb(p, mode, mode) == mode) changewhatisshow(p, md, -1);
    // The s, S and H boxes choose the central wave of S0, S1 or S2 while the
    // plane wave is on.
    if (minwb(p, kBoxS2, kBoxS2) == kBoxS2) p.loop.ch = ':';
    if (minwb(p, kBoxS0, kBoxS0) == kBoxS0) p.loop.ch = ',';
    if (minwb(p, kBoxS1, kBoxS1) == kBoxS1) p.loop.ch = ';';
}

}  // namespace lw
