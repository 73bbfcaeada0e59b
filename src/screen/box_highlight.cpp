#include "screen/box_highlight.h"

#include "screen/box_names.h"
#include "screen/box_panel.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "state/program.h"

namespace lw {
namespace {

// The box the transverse profile came from: drawn, or picked up alone or
// with its profile along the string.
int transverseSourceBox(const ConstructState& k) {
    if (k.transverseDrawn) return kBoxDrawY;
    return k.alongFrom == AlongSource::PickedUp ? kBoxPickUpXY : kBoxPickUpY;
}

// The dialog's boxes: the source of each profile made so far, the component
// worked on, and the path of the string's points while it is shown.
void litDialogBoxes(const ConstructState& k, LitBoxes& lit) {
    if (k.capturing == 0) {
        lit[kBoxDrawY] = true;
        return;
    }
    if (!k.hasTransverse) return;
    lit[transverseSourceBox(k)] = true;
    if (k.capturing == 1) {
        lit[kBoxDrawX] = true;
        return;
    }
    if (k.alongFrom == AlongSource::Drawn) lit[kBoxDrawX] = true;
    if (k.alongFrom == AlongSource::AsTransverse) lit[kBoxXEqualsY] = true;
    lit[k.workOnLongitudinal ? kBoxWorkX : kBoxWorkY] = true;
    if (k.showPointPaths) lit[kBoxShowXY] = true;
}

// The panel the box belongs to is on the screen now.
bool panelShown(const Program& p, int b) {
    if (b >= kBoxDialog) return p.construct.phase != DialogPhase::Closed;
    if (b > kBoxMainLast) return p.motion.thirdSystemOn;
    return true;
}

}  // namespace

LitBoxes litBoxes(const Program& p) {
    const MotionState& m = p.motion;
    const WaveState& w = p.waves;
    const ClockState& k = p.clocks;
    const int screenMode = p.screen.screenMode;
    LitBoxes lit{};

    const int wave = w.currentSlot - w.groupStart;
    if (wave >= 0 && wave <= kBoxWaveLast) lit[kBoxWave0 + wave] = true;
    lit[m.dt == 0 ? kBoxPause : kBoxMove] = true;
    if (screenMode >= 0 && screenMode < 5) lit[kBoxMode0 + screenMode] = true;
    if (p.shows.componentMode >= 0 && p.shows.componentMode < 3) lit[kBoxComponent0 + p.shows.componentMode] = true;
    // The third system runs in the large screen modes only.
    const bool third = m.thirdSystemOn && screenMode > 2;
    lit[kBoxThird] = third;
    lit[kBoxS2] = third && m.s2.visible;
    // Screen mode 0 draws none of these small boxes.
    if (screenMode != 0) {
        lit[kBoxUnits] = k.clockCount > 0 && !k.unitLabelsShown;
        lit[kBoxClocks] = k.clockCount > 0 && !k.timeLabelsShown;
        lit[kBoxFollow] = m.followS1;
        lit[kBoxS0] = m.s0Visible;
        lit[kBoxS1] = m.s1.visible;
        lit[kBoxPlaneWave] = p.shows.planeWave;
    }
    if (p.construct.phase != DialogPhase::Closed) litDialogBoxes(p.construct, lit);

    // A key box held with the mouse shows the other way round until it is let go.
    const int held = p.panel.heldBox;
    if (held >= 0 && held < kBoxCount && panelShown(p, held)) {
        const int kind = p.panel.boxes[held].kind;
        if (kind == kReleaseKey || kind == kRepeatKey) lit[held] = !lit[held];
    }
    return lit;
}

namespace {

void showLitBoxesAmong(Program& p, const LitBoxes& among) {
    const LitBoxes lit = litBoxes(p);
    for (int b = 0; b < kBoxCount; ++b)
        if (among[b] && p.panel.boxLit[b] != lit[b]) toggleBoxLit(p, b);
}

}  // namespace

void showLitBoxes(Program& p) {
    LitBoxes every;
    every.fill(true);
    showLitBoxesAmong(p, every);
}

void showSettingBoxes(Program& p) {
    LitBoxes settings;
    settings.fill(true);
    for (int b = kBoxWave0; b <= kBoxWaveLast; ++b) settings[b] = false;
    for (int b = kBoxComponent0; b < kBoxComponent0 + 3; ++b) settings[b] = false;
    showLitBoxesAmong(p, settings);
}

void forgetLitBoxes(Program& p, int first, int last) {
    for (int b = first; b <= last; ++b) p.panel.boxLit[b] = false;
}

void toggleBoxLit(Program& p, int b) {
    PanelState& pn = p.panel;
    const Point a = absolutePosition(pn.boxes, b);
    pn.labelContext.clear(p.screen.litColour);
    pn.boxLit[b] = !pn.boxLit[b];
    if (isHiddenBox(b)) {
        // A hidden box flashes green where it lies; a second call restores it.
        const BoxRec& r = pn.boxes[b];
        gfx::bitBlt(p.scr(), a.x + 1, a.y + 1, pn.labelContext, 1, 1, r.w - 1, r.h - 1, gfx::BlitOp::Xor);
    } else if (b <= kBoxWaveLast) {
        drawLitMiniature(p, p.waves.groupStart + b - kBoxWave0, b);
    } else {
        drawKeyLabel(p, b, a.x, a.y);
    }
}

void drawKeyLabel(Program& p, int b, int ax, int ay) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    const int lit = pn.boxLit[b];
    // Boxes of the stored panels always carry their text.
    composeLabel(p, b, s.labelForegrounds[lit], s.labelBackgrounds[lit], b > kBoxMainLast || s.screenMode != kModeF1);
    if (s.screenMode != kModeF1 || b < kBoxFirstSmall) gfx::bitBlt(p.scr(), ax + 1, ay + 1, pn.labelContext, 0, 0, pn.boxes[b].w - 2, pn.boxes[b].h - 2);
}

void drawLitMiniature(Program& p, int wave, int b) {
    const ScreenState& s = p.screen;
    const int lit = p.panel.boxLit[b];
    drawMiniature(p, wave, b, s.miniatureForegrounds[lit], s.miniatureBackgrounds[lit], s.screenMode);
}

}  // namespace lw
