/*
 * Steers the plane wave and records for each system whether it keeps its central wave instead.
 * Turning updates angle, cosine and sine together, and toggling goes through flagsOf so that one
 * rule serves all three systems.
 */
#include "wave/plane_wave.h"

#include <cmath>

#include "state/constants.h"
#include "state/motion_state.h"
#include "state/show_state.h"

namespace lw {
namespace {

struct Flags {
    bool shown;
    // Bound to the field in MotionState, so assigning it changes the state; shown is only a copy.
    bool& central;
};

Flags flagsOf(MotionState& m, int system) {
    switch (system) {
        case 0: return {m.s0Visible, m.s0KeepsCentralWave};
        case 1: return {m.s1.visible, m.s1.keepsCentralWave};
        default: return {m.s2.visible, m.s2.keepsCentralWave};
    }
}

}  // namespace

void turnPlaneWave(ShowState& sh, int dir) {
    const double right = pi / 2.0;
    sh.planeAngle += dir * sh.planeAngleStep;
    if (sh.planeAngle > right) sh.planeAngle = right;
    if (sh.planeAngle < -right) sh.planeAngle = -right;
    // Stepping through 0 lands on the x axis itself, whatever the rounding
    // of the steps before.
    if (std::fabs(sh.planeAngle) < sh.planeAngleSnap) sh.planeAngle = 0;
    // Computed after the clamp and the snap, so that an angle of 0 gives a sine of exactly 0.
    sh.cosPlaneAngle = std::cos(sh.planeAngle);
    sh.sinPlaneAngle = std::sin(sh.planeAngle);
}

bool toggleCentralWave(MotionState& m, int system) {
    Flags me = flagsOf(m, system);
    if (!me.shown) return false;
    // Giving up the central wave needs no check, as it only adds a carrier of the plane wave.
    if (me.central) {
        me.central = false;
        return true;
    }
    // The last shown system with the plane wave keeps it.
    for (int other = 0; other < 3; ++other) {
        if (other == system) continue;
        const Flags o = flagsOf(m, other);
        if (o.shown && !o.central) {
            me.central = true;
            return true;
        }
    }
    return false;
}

void clearCentralFlags(MotionState& m) { m.s0KeepsCentralWave = m.s1.keepsCentralWave = m.s2.keepsCentralWave = false; }

}  // namespace lw
