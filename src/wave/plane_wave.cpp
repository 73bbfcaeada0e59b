#include "wave/plane_wave.h"

#include <cmath>

#include "state/constants.h"
#include "state/motion_state.h"
#include "state/show_state.h"

namespace lw {
namespace {

struct Flags {
    int shown;
    int& central;
};

Flags flagsOf(MotionState& m, int system) {
    switch (system) {
        case 0: return {m.nohides0, m.nohides0pc};
        case 1: return {m.s1.nohidesv, m.s1.nohidesvpc};
        default: return {m.s2.nohidesv, m.s2.nohidesvpc};
    }
}

}  // namespace

void turnPlaneWave(ShowState& sh, int dir) {
    const double right = pi / 2.0;
    sh.gam += dir * sh.pasgam;
    if (sh.gam > right) sh.gam = right;
    if (sh.gam < -right) sh.gam = -right;
    // Stepping through 0 lands on the x axis itself, whatever the rounding
    // of the steps before.
    if (std::fabs(sh.gam) < sh.epsilongam) sh.gam = 0;
    sh.cosgam = std::cos(sh.gam);
    sh.singam = std::sin(sh.gam);
}

bool toggleCentralWave(MotionState& m, int system) {
    Flags me = flagsOf(m, system);
    if (me.shown == 0) return false;
    if (me.central != 0) {
        me.central = 0;
        return true;
    }
    // The last shown system with the plane wave keeps it.
    for (int other = 0; other < 3; ++other) {
        if (other == system) continue;
        const Flags o = flagsOf(m, other);
        if (o.shown != 0 && o.central == 0) {
            me.central = 1;
            return true;
        }
    }
    return false;
}

void clearCentralFlags(MotionState& m) { m.nohides0pc = m.s1.nohidesvpc = m.s2.nohidesvpc = 0; }

}  // namespace lw
