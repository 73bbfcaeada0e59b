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
    if (p.screen.screenMode == kModeF1) return;
    if (p.clocks.clockCount != 0) {
        drawDistanceCaption(p, 1);
        if (p.motion.s2.visible) drawDistanceCaption(p, 2);
    } else {
        blankDistanceCaption(p, 1);
        if (blankS2) blankDistanceCaption(p, 2);
    }
}

}  // namespace

void clockAtRedPoint(Program& p) {
    toggleClockAtRedPoint(p.clocks, p.motion.redPoint, p.waves.ux);
    showLitBoxes(p);
    clockCaptions(p, true);
}

void clockSet(Program& p) {
    ClockState& k = p.clocks;
    if (k.clockCount != 0) {
        // All clocks go; the labels will be shown with the next ones.
        k.clockCount = 0;
        k.timeLabelsShown = true;
        k.unitLabelsShown = true;
    } else {
        layClockSet(k, p.waves, p.shows);
    }
    showLitBoxes(p);
    clockCaptions(p, p.motion.thirdSystemOn);
}

namespace {

// A setting of the clock labels turned, while there are clocks, with its box.
void toggleLabels(Program& p, bool& flag) {
    if (p.clocks.clockCount == 0) return;
    flag = flag == 0 ? 1 : 0;
    showLitBoxes(p);
}

}  // namespace

void toggleTimeLabels(Program& p) { toggleLabels(p, p.clocks.timeLabelsShown); }
void toggleUnitLabels(Program& p) { toggleLabels(p, p.clocks.unitLabelsShown); }

void unitsOrigin(Program& p) { p.clocks.unitLabelOrigin = p.motion.redPoint; }

}  // namespace lw
