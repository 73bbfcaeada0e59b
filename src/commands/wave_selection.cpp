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

void drawGroup(Program& p, int md) {
    const int first = p.waves.groupofw;
    drawfctsinboxes(p, first, first + numberofwaves - 1, kBoxWave0, md);
    forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);  // drawn again unlit
}

}  // namespace

void changewshow(Program& p, int wave, int ncomp, int md) {
    WaveState& w = p.waves;
    ShowState& sh = p.shows;
    if (p.loop.ch == w.clicked && w.iscalloc[wave] != 0) {
        toggleProfile(w, wave);
        // The common scale of the miniatures may have changed.
        drawGroup(p, md);
    }
    effectiveFactors(p.screen, sh, w);
    takeHalfPeriods(w, wave);
    const Components c = componentIndices(w, wave, ncomp);
    sh.ify = c.ify;
    sh.igy = c.igy;
    sh.ifx = c.ifx;
    sh.igx = c.igx;
    if (md != 0) ecritnperiod(p);
    drawxyfct(p, md);
}

void waveKey(Program& p, int k) {
    WaveState& w = p.waves;
    w.nw = w.groupofw + k;
    changewshow(p, w.nw, p.shows.ncomp, p.screen.md);
    showLitBoxes(p);
    w.clicked = p.loop.ch;
}

void switchGroupKey(Program& p) {
    WaveState& w = p.waves;
    const int md = p.screen.md;
    switchGroup(w);
    // The boxes are drawn again, with the new group's slots.
    drawGroup(p, md);
    changewshow(p, w.nw, p.shows.ncomp, md);
    showLitBoxes(p);
}

bool secondGroupShown(const Program& p) { return p.waves.groupofw > 0; }

void firstGroupKey(Program& p) { p.loop.ch = 'F'; }

}  // namespace lw
