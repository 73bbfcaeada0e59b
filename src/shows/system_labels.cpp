#include "shows/system_labels.h"

#include "state/program.h"

namespace lw {

void drawSystemLabel(const Program& p, gfx::Context& sg, int system) {
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    static const char* const kNames[3] = {"So", "S1", "S2"};
    // The small screen mode has no room for the labels of S0 and S1.
    if (system != 2 && s.md == 0) return;
    const double row = system == 0 ? s.mids : p.motion.system(system).midv;
    int y;
    if (sh.whatisshow <= 3)
        y = static_cast<int>(row) - 18;
    else
        y = static_cast<int>(s.milech - (s.milech - row) * sh.sinalpha * sh.reducp) - 10;
    gfx::drawString(sg, kNames[system], 2, 0, y, s.optu);
}

}  // namespace lw
