/*
 * Makes a slot current and brings its profile, components, half-periods field, plot and boxes into
 * line. Both the wave keys and the group switch set the slot first, pass it through selectWave,
 * and light the boxes last, because drawing a group leaves its boxes unlit.
 */
#include "commands/wave_selection.h"

#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/function_plot.h"
#include "screen/miniatures.h"
#include "screen/status_fields.h"
#include "state/program.h"
#include "wave/selection.h"
#include "wave/show_switch.h"

namespace lw {
namespace {

void drawGroup(Program& p, int screenMode) {
    const int first = p.waves.groupStart;
    drawMiniatures(p, first, first + kSlotsPerGroup - 1, kBoxWave0, screenMode);
    forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);  // drawn again unlit
}

}  // namespace

void selectWave(Program& p, int wave, int componentMode, int screenMode) {
    WaveState& w = p.waves;
    ShowState& sh = p.shows;
    // waveKey records lastWaveKey only after this call, so the first press of a key selects the
    // slot and the next press of the same key swaps the profile. The swap comes before the
    // half-periods and components are taken, so that they are read after it.
    if (p.loop.keyCode == w.lastWaveKey && w.hasSamples[wave]) {
        toggleProfile(w, wave);
        // The common scale of the miniatures may have changed.
        drawGroup(p, screenMode);
    }
    effectiveFactors(p.screen, sh, w);
    takeHalfPeriods(w, wave);
    const Components c = componentIndices(w, wave, componentMode);
    sh.outgoingY = c.outgoingY;
    sh.incomingY = c.incomingY;
    sh.outgoingX = c.outgoingX;
    sh.incomingX = c.incomingX;
    if (screenMode != 0) writeHalfPeriods(p);
    drawFunctionPlot(p, screenMode);
}

void waveKey(Program& p, int k) {
    WaveState& w = p.waves;
    // k counts within the displayed group: with groupStart at 12, k = 3 gives slot 15.
    w.currentSlot = w.groupStart + k;
    selectWave(p, w.currentSlot, p.shows.componentMode, p.screen.screenMode);
    showLitBoxes(p);
    // Must stay after selectWave; set earlier, it would make every press look like a repeat.
    w.lastWaveKey = p.loop.keyCode;
}

void switchGroupKey(Program& p) {
    WaveState& w = p.waves;
    const int screenMode = p.screen.screenMode;
    switchGroup(w);
    // The boxes are drawn again, with the new group's slots.
    drawGroup(p, screenMode);
    selectWave(p, w.currentSlot, p.shows.componentMode, screenMode);
    showLitBoxes(p);
}

bool secondGroupShown(const Program& p) { return p.waves.groupStart > 0; }

void firstGroupKey(Program& p) { p.loop.keyCode = 'F'; }

}  // namespace lw
