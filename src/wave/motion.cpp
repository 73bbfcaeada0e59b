#include "wave/motion.h"

#include <cmath>

#include "state/constants.h"
#include "state/program.h"
#include "screen/box_highlight.h"
#include "screen/status_fields.h"
#include "wave/compression.h"

namespace lw {
namespace {

// A moving system's place in this frame.
struct Segment {
    double xv, pxv, lghv;    // origin in units and pixels, contracted length
    double s;                // red point, pixels from origin
    double sxxd, sxxf;       // ends of the wave segment
    double Sxxd, Sxxf;       // first and last sampled columns
};

Segment place(const Program& p, double v, double xv0, double beta) {
    const MotionState& m = p.motion;
    const double ux = p.waves.ux;
    const int show = p.shows.whatisshow;
    Segment g;
    g.xv = v * m.t + xv0;
    g.pxv = ux * g.xv;
    g.lghv = beta * m.lgh0;
    g.s = Rd(ux * (beta * m.orr + g.xv));
    // The first sampled column lies strictly right of the exact origin, the
    // last strictly left of the exact end.
    g.sxxd = g.s - Rd(beta * m.orr * ux);
    g.Sxxd = g.sxxd;
    if (g.Sxxd <= ux * g.xv) g.Sxxd += 1;
    g.sxxf = Rd(ux * (g.lghv - beta * m.orr)) + g.s;
    g.Sxxf = g.sxxf;
    if (g.Sxxf >= ux * (g.lghv + g.xv)) g.Sxxf -= 1;
    if (show == 3) g.sxxf = g.Sxxf = Rd(ux * (p.shows.lgh0comp - m.orr) * beta) + g.s;
    if (show > 0) {
        // Central waves span from -L to L about the system's origin.
        g.sxxd = 2 * g.sxxd - g.sxxf;
        g.Sxxd = g.sxxd;
    }
    return g;
}

// One speed step w of a system, keeping its red point where it is and the
// two wave arguments there unchanged.
struct Kinematics {
    double &v, &beta, &xv0, &kpv, &kmv, &phpv, &phmv;
};

void speedStep(Program& p, Kinematics k, bool up) {
    const MotionState& m = p.motion;
    const double w = up ? m.dv : -m.dv;
    const double c2 = m.c * m.c;
    const double xr = k.v * m.t + k.xv0 + k.beta * m.orr;
    const double b0 = k.beta;
    const double dx = xr - (xr - w * m.t) / m.bdv;
    const double dtt = m.t - (m.t - w * xr / c2) / m.bdv;
    k.phpv += (m.c * dtt - dx) * k.kpv;
    k.phmv += (m.c * dtt + dx) * k.kmv;
    if (up) {
        k.kpv *= m.kpdv;
        k.kmv *= m.kmdv;
    } else {
        k.kpv *= m.kmdv;
        k.kmv *= m.kpdv;
    }
    k.beta = 2 / (k.kpv + k.kmv);
    const double kp2 = k.kpv * k.kpv;
    const double vn = m.c * (kp2 - 1) / (kp2 + 1);
    k.xv0 = (k.v - vn) * m.t + k.xv0 + (b0 - k.beta) * m.orr;
    k.v = vn;
}

constexpr double kSpeedLimit = 0.99999;  // of c

Kinematics s1(MotionState& m) { return {m.v, m.beta, m.xv0, m.kpv, m.kmv, m.phpv, m.phmv}; }
Kinematics s2(MotionState& m) { return {m.vT, m.betaT, m.xvT0, m.kpvT, m.kmvT, m.phpvT, m.phmvT}; }

// The red point one step of per/80 on (dir 1) or back (dir -1).
void redPointStep(Program& p, int dir) {
    MotionState& m = p.motion;
    const WaveState& w = p.waves;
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
    const bool line = p.shows.whatisshow == 0;
    const double lower = line ? 0 : -lgh0;
    if (m.orr < lower) m.orr = lower;
    if (m.orr > lgh0) m.orr = lgh0;
    if (!line && std::fabs(m.orr) < per / 160) m.orr = 0;
    if (p.screen.md != 0) ecritorr(p);
}

// Offsets and phases that put a system's red point at x = orr at t = 0 with
// the wave arguments of S0 there.
void align(const MotionState& m, double v, double beta, double& xv0, double& phpv, double& phmv) {
    xv0 = m.orr - beta * m.orr;
    const double d = m.orr - m.orr / beta;
    const double e = v * m.orr / (m.c * m.c * beta);
    phpv = m.c * e - d;
    phmv = m.c * e + d;
}

}  // namespace

double wrapColumn(const ScreenState& s, double x) {
    // The exact remainder of q - trunc(q / width) * width, also far away.
    const double q = x + s.origin;
    double r = std::fmod(q, static_cast<double>(s.width));
    if (r < 0) r += s.width;
    return r;
}

void framePrelude(Program& p) {
    MotionState& m = p.motion;
    ShowState& sh = p.shows;
    const WaveState& w = p.waves;
    m.lgh0 = w.nperiod * w.per[w.nw] / 2;
    m.lgh0p = w.ux * m.lgh0;
    computeCompressionRadius(sh, w.ux);
    m.ct = m.c * m.t;

    const Segment g = place(p, m.v, m.xv0, m.beta);
    m.xv = g.xv;
    m.pxv = g.pxv;
    m.lghv = g.lghv;
    m.sxxd = g.sxxd;
    m.sxxf = g.sxxf;
    m.Sxxd = g.Sxxd;
    m.Sxxf = g.Sxxf;
    // The observer following S1 keeps its red point on the same column.
    if (m.followsv != 0) p.screen.origin -= Rd(g.s - m.sorr);
    m.sorr = g.s;

    if (m.nohidesvT != 0) {
        const Segment gT = place(p, m.vT, m.xvT0, m.betaT);
        m.xvT = gT.xv;
        m.pxvT = gT.pxv;
        m.lghvT = gT.lghv;
        m.sorrT = gT.s;
        m.sxxdT = gT.sxxd;
        m.sxxfT = gT.sxxf;
        m.SxxdT = gT.Sxxd;
        m.SxxfT = gT.Sxxf;
    }
}

void rescaleTimeStep(MotionState& m, int from, int to) {
    m.dt = m.dt * m.dtmodefactor[to] / m.dtmodefactor[from];
    m.sdt = m.sdt * m.dtmodefactor[to] / m.dtmodefactor[from];
}

void speedUp(Program& p) {
    MotionState& m = p.motion;
    if (!(m.v / m.c < kSpeedLimit)) return;
    speedStep(p, s1(m), true);
    if (p.screen.md != 0) ecritvb(p);
}

void speedDown(Program& p) {
    MotionState& m = p.motion;
    if (!(m.v / m.c > -kSpeedLimit)) return;
    speedStep(p, s1(m), false);
    if (p.screen.md != 0) ecritvb(p);
}

void speedUpT(Program& p) {
    MotionState& m = p.motion;
    if (m.thirds == 0 || !(m.vT / m.c < kSpeedLimit)) return;
    speedStep(p, s2(m), true);
    if (p.screen.md != 0) ecritvbT(p, p.screen.md);
}

void speedDownT(Program& p) {
    MotionState& m = p.motion;
    if (m.thirds == 0 || !(m.vT / m.c > -kSpeedLimit)) return;
    speedStep(p, s2(m), false);
    if (p.screen.md != 0) ecritvbT(p, p.screen.md);
}

void redPointRight(Program& p) { redPointStep(p, 1); }
void redPointLeft(Program& p) { redPointStep(p, -1); }

void alignOrigins(Program& p) {
    MotionState& m = p.motion;
    m.t = 0;
    align(m, m.v, m.beta, m.xv0, m.phpv, m.phmv);
    align(m, m.vT, m.betaT, m.xvT0, m.phpvT, m.phmvT);
    if (p.screen.md != 0) ecritorr(p);
}

void resetOrigins(ScreenState& s) {
    for (double& o : s.originshow) o = s.width / 2;
    s.originshow[0] = s.width / 4;
}

void computeLayouts(ScreenState& s, int height) {
    const int h = height;
    s.smids = h / 2 - h / 6;
    s.smidv = h / 2 + h / 6;
    s.sTmids = h / 2;
    s.sTmidv = h / 2 + h / 4;
    s.sTmidvT = h / 2 - h / 4;
}

void takeTwoSystemRows(ScreenState& s) {
    s.mids = s.smids;
    s.midv = s.smidv;
}

void takeThreeSystemRows(ScreenState& s) {
    s.mids = s.sTmids;
    s.midv = s.sTmidv;
    s.midvT = s.sTmidvT;
}

void resetMotion(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    ClockState& k = p.clocks;
    const int md = s.md;

    m.v = 0;
    m.kpv = m.kmv = m.beta = 1;
    m.xv0 = 0;
    m.t = 0;
    m.phpv = m.phmv = 0;
    m.orr = 0;
    k.nclk = 0;
    m.vT = 0;
    m.kpvT = m.kmvT = m.betaT = 1;
    m.xvT0 = 0;
    m.phpvT = m.phmvT = 0;
    k.orru = m.orr;

    resetOrigins(s);
    s.origin = s.originshow[p.shows.whatisshow];

    // Each setting goes back to its start value, its box with it.
    auto restore = [&p](int& flag, int start, int box) {
        if (flag != start) {
            flag = start;
            invertb(p, box);
        }
    };
    restore(m.followsv, 0, 52);
    restore(k.nohideclocks, 1, 51);
    restore(k.showunits, 1, 48);
    restore(m.nohides0, 1, 57);
    restore(m.nohidesv, 1, 58);

    if (md != 0) {
        ecritvb(p);
        ecritorr(p);
        if (m.thirds != 0) ecritvbT(p, md);
        blankDistanceCaption(p, 1);
        if (m.thirds != 0) blankDistanceCaption(p, 2);
    }

    computeLayouts(s, s.height);
    if (m.thirds != 0) {
        // The same turn goes on as key T, which switches the third system off
        // and brings the two-system rows back.
        takeThreeSystemRows(s);
        p.loop.ch = 'T';
    } else {
        takeTwoSystemRows(s);
    }
}

void observerFollows(Program& p) {
    MotionState& m = p.motion;
    m.followsv = m.followsv == 0 ? 1 : 0;
    if (p.screen.md != 0) invertb(p, 52);
}

void toggleS0(Program& p) {
    MotionState& m = p.motion;
    const bool panel = p.screen.md != 0;
    m.nohides0 = m.nohides0 == 0 ? 1 : 0;
    if (panel) invertb(p, 57);
    // Some system always stays shown.
    if (m.nohidesv == 0 && m.nohidesvT == 0) {
        m.nohidesv = 1;
        if (panel) invertb(p, 58);
    }
}

void toggleS1(Program& p) {
    MotionState& m = p.motion;
    const bool panel = p.screen.md != 0;
    m.nohidesv = m.nohidesv == 0 ? 1 : 0;
    if (panel) invertb(p, 58);
    if (m.nohides0 == 0 && m.nohidesvT == 0) {
        m.nohides0 = 1;
        if (panel) invertb(p, 57);
    }
}

void drawDistanceCaption(Program& p, int system) {
    const ScreenState& s = p.screen;
    const MotionState& m = p.motion;
    if (system == 1)
        gfx::drawString(p.scr(), m.s0s1distance, 20, s.xsdistance, s.ydistance, s.optd);
    else
        gfx::drawString(p.scr(), m.s0s2distance, 20, s.xsdistance2, s.ydistance2, s.optd);
}

void blankDistanceCaption(Program& p, int system) {
    static const char kBlank[] = "                                   ";  // 35 blanks
    const ScreenState& s = p.screen;
    if (system == 1)
        gfx::drawString(p.scr(), kBlank, 35, s.xsdistance, s.ydistance, s.optd);
    else
        gfx::drawString(p.scr(), kBlank, 35, s.xsdistance2, s.ydistance2, s.optd);
}

}  // namespace lw
