/*
 * Steps two rows in opposite directions through references, so one body serves both layouts.
 */
#include "wave/places.h"

#include "state/motion_state.h"
#include "state/screen_state.h"

namespace lw {

bool moveLines(ScreenState& s, MotionState& m, int dir) {
    const bool three = m.thirds != 0;
    double& upper = three ? m.s2.midv : s.mids;
    double& lower = m.s1.midv;
    upper -= dir;
    lower += dir;
    // Only the row that decreases is tested: with dir 1, an upper of 1 becomes 0 and is restored.
    const bool moved = (dir > 0 ? upper : lower) > 0;
    if (!moved) {
        upper += dir;
        lower -= dir;
    }
    if (three) {
        s.sTmidv = lower;
        s.sTmidvT = upper;
    } else {
        s.smids = upper;
        s.smidv = lower;
    }
    return moved;
}

}  // namespace lw
