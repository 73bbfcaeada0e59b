#include "wave/motion.h"

#include <cmath>

#include "state/constants.h"
#include "wave/compression.h"

namespace lw {
namespace {

constexpr double kSpeedLimit = 0.99999;  // of c

// A moving system's place in this frame.
void place(const MotionState& m, const WaveState& w, const ShowState& sh, MovingSystem& s) {
    const double ux = w.ux;
    const int show = sh.whatisshow;
    s.xv = s.v * m.t + s.xv0;
    s.pxv = ux * s.xv;
    s.lghv = s.beta * m.lgh0;
    s.sorr = Rd(ux * (s.beta * m.orr + s.xv));
    // The first sampled column lies strictly right of the exact origin, the
    // last strictly left of the exact end.
    s.sxxd = s.sorr - Rd(s.beta * m.orr * ux);
    s.Sxxd = s.sxxd;
    if (s.Sxxd <= ux * s.xv) s.Sxxd += 1;
    s.sxxf = Rd(ux * (s.lghv - s.beta * m.orr)) + s.sorr;
    s.Sxxf = s.sxxf;
    if (s.Sxxf >= ux * (s.lghv + s.xv)) s.Sxxf -= 1;
    if (show == 3) s.sxxf = s.Sxxf = Rd(ux * (sh.lgh0comp - m.orr) * s.beta) + s.sorr;
    if (show > 0) {
        // Central waves span from -L to L about the system's origin.
        s.sxxd = 2 * s.sxxd - s.sxxf;
        s.Sxxd = s.sxxd;
    }
}

// Offsets and phases that put a system's red point at x = orr at t = 0 with
// the wave arguments of S0 there.
void align(const MotionState& m, SystemMotion& s) {
    s.xv0 = m.orr - s.beta * m.orr;
    const double d = m.orr - m.orr / s.beta;
    const double e = s.v * m.orr / (m.c * m.c * s.beta);
    s.phpv = m.c * e - d;
    s.phmv = m.c * e + d;
}

}  // namespace

double wrapColumn(const ScreenState& s, double x) {
    // The exact remainder of q - trunc(q / width) * width, also far away.
    const double q = x + s.origin;
    double r = std::fmod(q, static_cast<double>(s.width));
    if (r < 0) r += s.width;
    return r;
}

void framePrelude(MotionState& m, const WaveState& w, ShowState& sh, ScreenState& s) {
    m.lgh0 = w.nperiod * w.per[w.nw] / 2;
    m.lgh0p = w.ux * m.lgh0;
    computeCompressionRadius(sh, w.ux);
    m.ct = m.c * m.t;

    const double lastRedPoint = m.s1.sorr;
    place(m, w, sh, m.s1);
    // The observer following S1 keeps its red point on the same column.
    if (m.followsv != 0) s.origin -= Rd(m.s1.sorr - lastRedPoint);
    if (m.s2.nohidesv != 0) place(m, w, sh, m.s2);
}

void rescaleTimeStep(MotionState& m, int from, int to) {
    m.dt = m.dt * m.dtmodefactor[to] / m.dtmodefactor[from];
    m.sdt = m.sdt * m.dtmodefactor[to] / m.dtmodefactor[from];
}

double defaultTimeStep(const MotionState& m, int md, bool planeShow) {
    const double step = kStartTimeStep * m.dtmodefactor[md] / m.dtmodefactor[kStartTimeStepMode];
    return planeShow ? kPlaneStepFactor * step : step;
}

bool stepSpeed(MotionState& m, SystemMotion& s, int dir) {
    const bool up = dir > 0;
    if (up ? !(s.v / m.c < kSpeedLimit) : !(s.v / m.c > -kSpeedLimit)) return false;
    const double w = up ? m.dv : -m.dv;
    const double c2 = m.c * m.c;
    const double xr = s.v * m.t + s.xv0 + s.beta * m.orr;
    const double b0 = s.beta;
    const double dx = xr - (xr - w * m.t) / m.bdv;
    const double dtt = m.t - (m.t - w * xr / c2) / m.bdv;
    s.phpv += (m.c * dtt - dx) * s.kpv;
    s.phmv += (m.c * dtt + dx) * s.kmv;
    if (up) {
        s.kpv *= m.kpdv;
        s.kmv *= m.kmdv;
    } else {
        s.kpv *= m.kmdv;
        s.kmv *= m.kpdv;
    }
    s.beta = 2 / (s.kpv + s.kmv);
    const double kp2 = s.kpv * s.kpv;
    const double vn = m.c * (kp2 - 1) / (kp2 + 1);
    s.xv0 = (s.v - vn) * m.t + s.xv0 + (b0 - s.beta) * m.orr;
    s.v = vn;
    return true;
}

void stepRedPoint(MotionState& m, const WaveState& w, int show, int dir) {
    const double per = w.per[w.nw];
    const double step = dir * per / 80;
    if (w.nw != m.nworr) {
        // First onto the step grid of the new slot, toward zero.
        m.nworr = w.nw;
        m.orr = std::trunc(m.orr * 80 / per) * per / 80 + step;
    } else {
        m.orr += step;
    }
    const double lgh0 = w.nperiod * per / 2;
    const bool line = show == 0;
    const double lower = line ? 0 : -lgh0;
    if (m.orr < lower) m.orr = lower;
    if (m.orr > lgh0) m.orr = lgh0;
    if (!line && std::fabs(m.orr) < per / 160) m.orr = 0;
}

void alignSystems(MotionState& m) {
    m.t = 0;
    align(m, m.s1);
    align(m, m.s2);
}

void resetMotion(MotionState& m, ClockState& k) {
    for (MovingSystem* s : {&m.s1, &m.s2}) {
        s->v = 0;
        s->kpv = s->kmv = s->beta = 1;
        s->xv0 = 0;
        s->phpv = s->phmv = 0;
    }
    m.t = 0;
    m.orr = 0;
    k.nclk = 0;
    k.orru = m.orr;
    m.followsv = 0;
    k.nohideclocks = 1;
    k.showunits = 1;
    m.nohides0 = 1;
    m.s1.nohidesv = 1;
}

int keepOneShown(MotionState& m, int preferred) {
    if (m.nohides0 != 0 || m.s1.nohidesv != 0 || m.s2.nohidesv != 0) return -1;
    if (preferred == 0)
        m.nohides0 = 1;
    else
        m.s1.nohidesv = 1;
    return preferred;
}

}  // namespace lw
