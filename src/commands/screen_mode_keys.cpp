#include "commands/screen_mode_keys.h"

#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/screen_modes.h"
#include "screen/show_change.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {

void screenModeKey(Program& p, int n) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    if (s.screenMode == n) {
        // The key of the current mode goes on to the next show.
        changeShow(p, n, +1);
        return;
    }
    rescaleTimeStep(m, s.screenMode, n);
    const bool thirdAgain = n > 2 && m.thirdSystemOn;
    m.thirdSystemOn = false;
    m.s2.visible = false;
    if (thirdAgain)
        p.loop.keyCode = 'T';  // switched on again in the new mode, later in this pass
    else if (n <= 2)
        keepOneShown(m, 0);  // the small modes have no third system
    p.panel.lastClickableBox = kBoxMainLast;  // the mouse reaches S2's boxes only while it is on
    s.screenMode = static_cast<ScreenMode>(n);
    enterScreenMode(p, n);
    if (n == 0 || n == 2) enterScreenMode(p, n);
    showLitBoxes(p);
}

}  // namespace lw
