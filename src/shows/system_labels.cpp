#include "shows/system_labels.h"

#include "state/program.h"

namespace lw {

void drawSystemLabel(const Program& p, gfx::Context& waveArea, int system) {
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    static const char* const kNames[3] = {"So", "S1", "S2"};
    // The small screen mode has no room for the labels of S0 and S1.
    if (system != 2 && s.screenMode == kModeF1) return;
    const double row = system == 0 ? s.s0LineRow : p.motion.system(system).lineRow;
    int y;
    if (sh.showIndex <= 3)
        y = static_cast<int>(row) - 18;
    else
        y = static_cast<int>(s.halfHeight - (s.halfHeight - row) * sh.sinAlpha * sh.projectionScale) - 10;
    gfx::drawString(waveArea, kNames[system], 2, 0, y, s.unitOption);
}

}  // namespace lw
