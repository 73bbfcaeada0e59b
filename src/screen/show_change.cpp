#include "screen/show_change.h"

#include "screen/box_highlight.h"
#include "screen/function_plot.h"
#include "screen/status_fields.h"
#include "state/program.h"
#include "wave/show_switch.h"

namespace lw {

void changewhatisshow(Program& p, int md, int step) {
    const bool planeEnded = switchShow(p.screen, p.motion, p.shows, p.waves, step);
    if (md != 0) {
        ecritnperiod(p);
        ecritdt(p);
    }
    if (planeEnded) showPlaneWaveBox(p);
    drawxyfct(p, md);
    if (md > 2) ecritview(p, md);
}

void showPlaneWaveBox(Program& p) {
    showLitBoxes(p);
}

}  // namespace lw
