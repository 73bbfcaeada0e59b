#include "commands/timing_keys.h"

#include "screen/box_highlight.h"
#include "screen/status_fields.h"
#include "state/program.h"

namespace lw {
void delayUp(Program& p) {
    LoopState& lp = p.loop;
    lp.delai += lp.ddelai;
    if (lp.delai > 250 * lp.ddelai) lp.delai = 250 * lp.ddelai;
    if (p.screen.md != 0) ecritdelai(p);
}

void delayDown(Program& p) {
    LoopState& lp = p.loop;
    lp.delai -= lp.ddelai;
    if (lp.delai < 0) lp.delai = 0;
    if (p.screen.md != 0) ecritdelai(p);
}

void stepUp(Program& p) {
    MotionState& m = p.motion;
    m.sdt += m.ddt;
    if (m.dt != 0) m.dt = m.sdt;
    if (p.screen.md != 0) ecritdt(p);
}

void stepDown(Program& p) {
    MotionState& m = p.motion;
    m.sdt -= m.ddt;
    if (m.sdt <= m.ddt) m.sdt = m.ddt;
    if (m.dt != 0) m.dt = m.sdt;
    if (p.screen.md != 0) ecritdt(p);
}

void pauseOrStep(Program& p) {
    MotionState& m = p.motion;
    if (m.dt == 0) {
        m.t += m.sdt;  // one single step while paused
    } else {
        m.dt = 0;
        showLitBoxes(p);
    }
}

void resumeMotion(Program& p) {
    MotionState& m = p.motion;
    m.dt = m.sdt;
    showLitBoxes(p);
    if (p.screen.md != 0) ecritdt(p);
}

}  // namespace lw
