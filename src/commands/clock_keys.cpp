#include "commands/clock_keys.h"

#include "screen/box_highlight.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/clocks.h"

namespace lw {
namespace {

// The captions of the red points' distances go with the clocks: drawn while
// there are clocks, S2's only while S2 is shown, and wiped when the last
// clock goes (S2's too when `blankS2`).
void clockCaptions(Program& p, bool blankS2) {
    if (p.screen.md == 0) return;
    if (p.clocks.nclk != 0) {
        drawDistanceCaption(p, 1);
        if (p.motion.s2.nohidesv != 0) drawDistanceCaption(p, 2);
    } else {
        blankDistanceCaption(p, 1);
        if (blankS2) blankDistanceCaption(p, 2);
    }
}

}  // namespace

void clockAtRedPoint(Program& p) {
    toggleClockAtRedPoint(p.clocks, p.motion.orr, p.waves.ux);
    showLitBoxes(p);
    clockCaptions(p, true);
}

void clockSet(Program& p) {
    ClockState& k = p.clocks;
    if (k.nclk != 0) {
        // All clocks go; the labels will be shown with the next ones.
        k.nclk = 0;
        k.nohideclocks = 1;
        k.showunits = 1;
    } else {
        layClockSet(k, p.waves, p.shows);
    }
    showLitBoxes(p);
    clockCaptions(p, p.motion.thirds != 0);
}

namespace {

// A setting of the clock labels turned, while there are clocks, with its box.
void toggleLabels(Program& p, int& flag) {
    if (p.clocks.nclk == 0) return;
    flag = flag == 0 ? 1 : 0;
    showLitBoxes(p);
}

}  // namespace

void toggleTimeLabels(Program& p) { toggleLabels(p, p.clocks.nohideclocks); }
void toggleUnitLabels(Program& p) { toggleLabels(p, p.clocks.showunits); }

void unitsOrigin(Program& p) { p.clocks.orru = p.motion.orr; }

}  // namespace lw
