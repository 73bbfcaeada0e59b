/*
 * Key handlers that change the delay and time step in place; sdt keeps the chosen step, while dt
 * is 0 when paused.
 */
#include "core/frame_timing.h"

#include "core/program.h"

namespace lw {

void delayUp(Program& p) {
    LoopState& lp = p.loop;
    lp.delai += lp.ddelai;
    // With ddelai 2 the delay stops at 500.
    if (lp.delai > 250 * lp.ddelai) lp.delai = 250 * lp.ddelai;
}

void delayDown(Program& p) {
    LoopState& lp = p.loop;
    lp.delai -= lp.ddelai;
    if (lp.delai < 0) lp.delai = 0;
}

void stepUp(Program& p) {
    MotionState& m = p.motion;
    m.sdt += m.ddt;
    // A paused dt stays 0 until move copies sdt into it.
    if (m.dt != 0) m.dt = m.sdt;
}

void stepDown(Program& p) {
    MotionState& m = p.motion;
    m.sdt -= m.ddt;
    // The floor is one ddt, since a dt of 0 would read as paused.
    if (m.sdt <= m.ddt) m.sdt = m.ddt;
    if (m.dt != 0) m.dt = m.sdt;
}

void pauseOrStep(Program& p) {
    MotionState& m = p.motion;
    if (m.dt == 0) {
        m.t += m.sdt;  // one single step while paused
    } else {
        m.dt = 0;
    }
}

void move(Program& p) {
    MotionState& m = p.motion;
    m.dt = m.sdt;
}

}  // namespace lw
