/*
 * Moves the program to another show and then redraws what depends on it: switchShow runs first
 * because the fields, plot and caption written afterwards read the state it leaves.
 */
#include "screen/show_change.h"

#include "screen/box_highlight.h"
#include "screen/function_plot.h"
#include "screen/status_fields.h"
#include "state/program.h"
#include "wave/show_switch.h"

namespace lw {

void changeShow(Program& p, int screenMode, int step) {
    const bool planeEnded = switchShow(p.screen, p.motion, p.shows, p.waves, step);
    if (screenMode != 0) {
        writeHalfPeriods(p);
        writeTimeStep(p);
    }
    if (planeEnded) showPlaneWaveBox(p);
    drawFunctionPlot(p, screenMode);
    if (screenMode > 2) writeShowCaption(p, screenMode);
}

void showPlaneWaveBox(Program& p) {
    showLitBoxes(p);
}

}  // namespace lw
