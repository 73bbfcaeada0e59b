#include "commands/plane_wave_keys.h"

#include "screen/function_plot.h"
#include "screen/show_change.h"
#include "state/program.h"
#include "wave/plane_wave.h"

namespace lw {

void togglePlaneWave(Program& p) {
    ShowState& sh = p.shows;
    sh.planeWave = !sh.planeWave;
    // The show stays; its factors and fields follow the wave now drawn.
    changeShow(p, p.screen.screenMode, 0);
    showPlaneWaveBox(p);
    clearCentralFlags(p.motion);
}

void turnPlaneWaveKey(Program& p, int dir) {
    turnPlaneWave(p.shows, dir);
    drawFunctionPlot(p, p.screen.screenMode);
}

void centralWaveKey(Program& p, int system) { toggleCentralWave(p.motion, system); }

}  // namespace lw
