#include "commands/automatic_show_keys.h"

#include "screen/function_plot.h"
#include "state/program.h"

namespace lw {

void restartAutomaticShow(Program& p) {
    AutoShowState& a = p.autoshow;
    a.showRunning = true;
    a.showWantsKey = true;
    a.showEntry = 0;
    a.showRepeats = 0;
    a.pauseStart = p.gx.pauseClockMs();
    a.pauseLength = 0;
    // The plot panel says at once that the show runs again.
    drawFunctionPlot(p, p.screen.screenMode);
}

}  // namespace lw
