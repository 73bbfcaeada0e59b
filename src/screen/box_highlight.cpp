/*
 * Keeps a lit flag per box in isbtinvert and repaints a box when its flag flips. Setting changes
 * go through invertb, which flips the flag and picks one of three ways to paint, while the
 * functions for waves, settings and clocks decide which boxes to flip. Since a flip is relative,
 * the flags must match the settings beforehand, or a box ends up showing the opposite.
 */
#include "screen/box_highlight.h"

#include "screen/box_panel.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "state/program.h"

namespace lw {

void invertb(Program& p, int b) {
    PanelState& pn = p.panel;
    const Point a = absolutePosition(pn.bt, b);
    pn.sbt.clear(p.screen.coulforinvert);
    // Flipped before painting, because both redraw functions use the flag as an index into the
    // colour pairs.
    pn.isbtinvert[b] = 1 - pn.isbtinvert[b];
    if (isHiddenBox(b)) {
        // A hidden box flashes green where it lies; a second call restores it.
        const BoxRec& r = pn.bt[b];
        gfx::bitBlt(p.scr(), a.x + 1, a.y + 1, pn.sbt, 1, 1, r.w - 1, r.h - 1, gfx::BlitOp::Xor);
    } else if (b <= kBoxWaveLast) {
        newinvertfctsinboxes(p, p.waves.nw, b);
    } else {
        newinvertb(p, b, a.x, a.y);
    }
}

void newinvertb(Program& p, int b, int ax, int ay) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    const int lit = pn.isbtinvert[b];
    // Boxes of the stored panels always carry their text.
    composeLabel(p, b, s.coulfgbta[lit], s.coulbkbta[lit], b > kBoxMainLast || s.md != 0);
    // In screen mode 0 nothing from box 47 up is painted here; only its flag changes.
    if (s.md != 0 || b < kBoxFirstSmall) gfx::bitBlt(p.scr(), ax + 1, ay + 1, pn.sbt, 0, 0, pn.bt[b].w - 2, pn.bt[b].h - 2);
}

void newinvertfctsinboxes(Program& p, int wave, int b) {
    const ScreenState& s = p.screen;
    const int lit = p.panel.isbtinvert[b];
    drawMiniature(p, wave, b, s.coulfgbtfct[lit], s.coulbkbtfct[lit], s.md);
}

void lightCurrentWaveAndComponent(Program& p) {
    invertb(p, kBoxWave0 + p.waves.nw - p.waves.groupofw);
    invertb(p, kBoxComponent0 + p.shows.ncomp);
}

// Expects these boxes unlit; a second call with unchanged settings would turn them off again.
void lightSettingBoxes(Program& p, int md) {
    invertb(p, p.motion.dt == 0 ? kBoxPause : kBoxMove);
    invertb(p, kBoxMode0 + md);
    // These conditions must agree with clockBoxes, or relightClockBoxes would later toggle out of
    // step.
    if (p.clocks.nclk > 0 && md != 0) {
        if (p.clocks.showunits == 0) invertb(p, kBoxUnits);
        if (p.clocks.nohideclocks == 0) invertb(p, kBoxClocks);
    }
    if (md != 0) {
        if (p.motion.nohides0 != 0) invertb(p, kBoxS0);
        if (p.motion.s1.nohidesv != 0) invertb(p, kBoxS1);
    }
    if (md != 0 && p.shows.planewave != 0) invertb(p, kBoxPlaneWave);
}

ClockBoxes clockBoxes(const Program& p) {
    const ClockState& k = p.clocks;
    const bool any = p.screen.md != 0 && k.nclk > 0;
    return {any && k.showunits == 0, any && k.nohideclocks == 0};
}

void relightClockBoxes(Program& p, ClockBoxes before) {
    const ClockBoxes now = clockBoxes(p);
    if (now.units != before.units) invertb(p, kBoxUnits);
    if (now.clocks != before.clocks) invertb(p, kBoxClocks);
}

}  // namespace lw
