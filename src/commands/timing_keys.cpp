/*
 * Sets the pace through frameDelay and the time step. A dt of 0 means paused, while chosenDt keeps
 * the step that single steps and resumeMotion use.
 */
#include "commands/timing_keys.h"

#include "screen/box_highlight.h"
#include "screen/status_fields.h"
#include "state/program.h"

namespace lw {
void delayUp(Program& p) {
    LoopState& lp = p.loop;
    lp.frameDelay += lp.frameDelayStep;
    // The ceiling scales with the step: with a frameDelayStep of 2 the delay stops at 500.
    if (lp.frameDelay > 250 * lp.frameDelayStep) lp.frameDelay = 250 * lp.frameDelayStep;
    if (p.screen.screenMode != kModeF1) writeFrameDelay(p);
}

void delayDown(Program& p) {
    LoopState& lp = p.loop;
    lp.frameDelay -= lp.frameDelayStep;
    if (lp.frameDelay < 0) lp.frameDelay = 0;
    if (p.screen.screenMode != kModeF1) writeFrameDelay(p);
}

void stepUp(Program& p) {
    MotionState& m = p.motion;
    m.chosenDt += m.dtStep;
    // While paused only chosenDt changes, since writing dt here would set the motion going again.
    if (m.dt != 0) m.dt = m.chosenDt;
    if (p.screen.screenMode != kModeF1) writeTimeStep(p);
}

void stepDown(Program& p) {
    MotionState& m = p.motion;
    m.chosenDt -= m.dtStep;
    // The floor is one dtStep, because a chosenDt of 0 would read as paused once copied to dt.
    if (m.chosenDt <= m.dtStep) m.chosenDt = m.dtStep;
    if (m.dt != 0) m.dt = m.chosenDt;
    if (p.screen.screenMode != kModeF1) writeTimeStep(p);
}

void pauseOrStep(Program& p) {
    MotionState& m = p.motion;
    if (m.dt == 0) {
        m.t += m.chosenDt;  // one single step while paused
    } else {
        m.dt = 0;
        showLitBoxes(p);
    }
}

void resumeMotion(Program& p) {
    MotionState& m = p.motion;
    m.dt = m.chosenDt;
    showLitBoxes(p);
    if (p.screen.screenMode != kModeF1) writeTimeStep(p);
}

}  // namespace lw
