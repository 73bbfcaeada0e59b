#include "commands/automatic_show_keys.h"

#include "screen/function_plot.h"
#include "state/program.h"

namespace lw {

void restartAutomaticShow(Program& p) {
    AutoShowState& a = p.autoshow;
    a.automatic = 1;
    a.suitesh = 1;
    a.iskey = 0;
    a.irskey = 0;
    a.tempd = p.gx.pauseClockMs();
    a.tempmax = 0;
    // The plot panel says at once that the show runs again.
    drawxyfct(p, p.screen.md);
}

}  // namespace lw
