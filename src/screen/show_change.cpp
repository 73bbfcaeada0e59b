#include "screen/show_change.h"

#include "screen/box_highlight.h"
#include "screen/box_names.h"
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
    // Set to match rather than toggled: screen mode 0's entry leaves the box
    // unmarked even while the plane wave is on, and a toggle there would then
    // mark it while the plane wave is off.
    if (p.panel.isbtinvert[kBoxPlaneWave] != p.shows.planewave) invertb(p, kBoxPlaneWave);
}

}  // namespace lw
