#include "commands/plane_wave_keys.h"

#include "screen/function_plot.h"
#include "screen/show_change.h"
#include "state/program.h"
#include "wave/plane_wave.h"

namespace lw {

void togglePlaneWave(Program& p) {
    ShowState& sh = p.shows;
    sh.planewave = 1 - sh.planewave;
    // The show stays; its factors and fields follow the wave now drawn.
    changewhatisshow(p, p.screen.md, 0);
    showPlaneWaveBox(p);
    clearCentralFlags(p.motion);
}

void turnPlaneWaveKey(Program& p, int dir) {
    turnPlaneWave(p.shows, dir);
    drawxyfct(p, p.screen.md);
}

void centralWaveKey(Program& p, int system) { toggleCentralWave(p.motion, system); }

}  // namespace lw
