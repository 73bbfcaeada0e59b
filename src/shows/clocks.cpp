#include "shows/clocks.h"

#include "state/program.h"
#include "shows/line_view.h"

namespace lw {

void clockBlock(Program& p) {
    const MotionState& m = p.motion;
    // (The clocks of each system and their unit labels follow its label.)
    if (m.nohides0 != 0) drawSystemLabel(p, 0);
    if (m.nohidesvT != 0) drawSystemLabel(p, 2);
    if (m.nohidesv != 0) drawSystemLabel(p, 1);
}

}  // namespace lw
