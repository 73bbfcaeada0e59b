#include "commands/screen_mode_keys.h"

#include "state/program.h"
#include "screen/box_highlight.h"
#include "screen/screen_modes.h"
#include "wave/motion.h"

namespace lw {

void screenModeKey(Program& p, int n) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    if (s.md == n) {
        // (The key of the current mode goes on to the next show; that comes
        // with the show switch.)
        return;
    }
    rescaleTimeStep(m, s.md, n);
    if (n <= 2) {
        if (m.nohidesv == 0) m.nohides0 = 1;
    } else if (m.thirds != 0) {
        p.loop.ch = 'T';  // switched on again in the new mode, later in this pass
    }
    m.thirds = 0;
    m.nohidesvT = 0;
    p.panel.lastbox = 70;  // the mouse reaches S2's boxes only while it is on
    s.md = n;
    ecran(p, n);
    if (n == 0 || n == 2) ecran(p, n);
    lightCurrentWaveAndComponent(p);
}

}  // namespace lw
