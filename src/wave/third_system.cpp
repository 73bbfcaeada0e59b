/*
 * Runs the third system S2 beside S1. thirdSystem first makes sure of a large screen mode, then
 * lets m.thirds choose between switchOn and switchOff, which undo each other's changes to rows,
 * panel and box 40. The nohides flags say which systems are shown, and each change of one goes
 * with its box.
 */
#include "wave/third_system.h"

#include "state/program.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "screen/status_fields.h"
#include "wave/motion.h"

namespace lw {
namespace {

void switchOn(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    const int md = s.md;

    invertb(p, 40);
    pn.lastbox = 75;
    // The two-system rows are saved before takeThreeSystemRows puts others in their place;
    // switchOff saves the three-system rows in the same way.
    s.smidv = s.midv;
    s.smids = s.mids;
    takeThreeSystemRows(s);
    if (m.firstthirds != 0) {
        copyS1IntoS2(p);
        m.firstthirds = 0;
    }
    // S2's speed panel covers box 71's place; what it covers is kept.
    const BoxRec& b = pn.bt[71];
    // Save first, then cover: the other order would keep S2's own panel, and switchOff would put
    // that back. The last four arguments are two corners, not a size.
    gfx::bitBlt(pn.ssbtT, 0, 0, p.scr(), b.x, b.y, b.x + b.w, b.y + b.h);
    gfx::bitBlt(p.scr(), b.x, b.y, pn.sbtT, 0, 0, b.w, b.h);
    m.thirds = 1;
    ecritvbT(p, md);
    ecritcT(p, md);
    m.nohidesvT = 1;
    // Cleared first so that invertb starts from an unlit box, whatever state an earlier use left,
    // and agrees with nohidesvT = 1.
    pn.isbtinvert[75] = 0;
    invertb(p, 75);
    if (p.clocks.nclk != 0) drawDistanceCaption(p, 2);
}

void switchOff(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    PanelState& pn = p.panel;

    m.nohidesvT = 0;
    m.thirds = 0;
    invertb(p, 40);
    const BoxRec& b = pn.bt[71];
    gfx::bitBlt(p.scr(), b.x, b.y, pn.ssbtT, 0, 0, b.w, b.h);
    s.sTmids = s.mids;
    s.sTmidv = s.midv;
    s.sTmidvT = s.midvT;
    takeTwoSystemRows(s);
    pn.lastbox = 70;
    blankDistanceCaption(p, 2);
    // With S2 gone and both other flags 0, no system would be shown, so nohides0 is set again.
    if (m.nohides0 == 0 && m.nohidesv == 0) {
        m.nohides0 = 1;
        invertb(p, 57);
    }
}

}  // namespace

void copyS1IntoS2(Program& p) {
    MotionState& m = p.motion;
    m.vT = m.v;
    m.kpvT = m.kpv;
    m.kmvT = m.kmv;
    m.phpvT = m.phpv;
    m.phmvT = m.phmv;
    m.xvT0 = m.xv0;
    m.betaT = m.beta;
}

void thirdSystem(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    // rescaleTimeStep needs the old mode as well as the new one, so it runs before s.md changes.
    if (s.md <= 2) {
        // The third system needs one of the two large screen modes.
        rescaleTimeStep(m, s.md, 3);
        s.md = 3;
        ecran(p, 3);
        lightCurrentWaveAndComponent(p);
    }
    if (m.thirds == 0)
        switchOn(p);
    else
        switchOff(p);
}

void twins(Program& p) {
    copyS1IntoS2(p);
    ecritvbT(p, p.screen.md);
}

void toggleS2(Program& p) {
    MotionState& m = p.motion;
    m.nohidesvT = m.nohidesvT == 0 ? 1 : 0;
    invertb(p, 75);
    if (m.nohidesv == 0 && m.nohides0 == 0) {
        m.nohides0 = 1;
        if (p.screen.md != 0) invertb(p, 57);
    }
    if (m.nohidesvT == 0)
        blankDistanceCaption(p, 2);
    else if (p.clocks.nclk != 0)
        drawDistanceCaption(p, 2);
}

}  // namespace lw
