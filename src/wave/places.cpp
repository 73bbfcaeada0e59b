/*
 * Shifts two lines in opposite directions through references into the state, then stores both rows
 * for the layout in use.
 */
#include "wave/places.h"

#include "state/motion_state.h"
#include "state/screen_state.h"

namespace lw {

bool moveLines(ScreenState& s, MotionState& m, int dir) {
    const bool three = m.thirdSystemOn;
    double& upper = three ? m.s2.lineRow : s.s0LineRow;
    double& lower = m.s1.lineRow;
    upper -= dir;
    lower += dir;
    // Only the rising line is tested: from row 1 it would reach 0, so both moves are undone.
    const bool moved = (dir > 0 ? upper : lower) > 0;
    if (!moved) {
        upper += dir;
        lower -= dir;
    }
    if (three) {
        s.threeSystemS1Row = lower;
        s.threeSystemS2Row = upper;
    } else {
        s.twoSystemS0Row = upper;
        s.twoSystemS1Row = lower;
    }
    return moved;
}

}  // namespace lw
