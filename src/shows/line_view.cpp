#include "shows/line_view.h"

#include <cmath>

#include "state/constants.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

// Displacements of one point of a line: y across it, x along it.
struct Displacement {
    double Y, X;
};

// The four profiles of the drawn components at the two wave arguments, for
// the current wave's slot.
struct Profiles {
    const WaveState& w;
    int slot;
    int ify, igy, ifx, igx;

    double f(int i, double u) const { return w.f(i, slot, u); }

    // The wave on a string.
    Displacement line(double up, double um) const {
        return {f(ify, up) - f(igy, um), f(ifx, up) - f(igx, um)};
    }
    // A central wave at distance r from its centre: on the far side the
    // outgoing and incoming profiles change places.
    Displacement central(double up, double um, double r) const {
        if (r > 0) {
            const Displacement d = line(up, um);
            return {d.Y / r, d.X / r};
        }
        return {(f(igy, up) - f(ify, um)) / r, (f(igx, up) - f(ifx, um)) / r};
    }
};

// S0 as a system: at rest, factors 1, phases 0, its origin at x = 0.
MovingSystem restSystem() {
    MovingSystem s0;
    s0.beta = s0.kpv = s0.kmv = 1;
    return s0;
}

struct Line {
    const Program& p;
    gfx::Context& sg;
    Profiles f;
    bool central;  // show 2/7
    double ct, ux, uy, reducx, reducy;

    // The displacement at world coordinate x of the system.
    Displacement at(const MovingSystem& sy, double x) const {
        const double epsilon = p.shows.epsilon;
        if (!central) return f.line((ct - x) * sy.kpv + sy.phpv, (ct + x) * sy.kmv + sy.phmv);
        double r = (x - sy.xv) / sy.beta;
        if (r == 0) {
            // The exact centre is taken a little beside it.
            x = sy.xv + epsilon;
            r = epsilon / sy.beta;
        }
        return f.central((ct - x) * sy.kpv + sy.phpv, (ct + x) * sy.kmv + sy.phmv, r);
    }

    int column(double x) const { return static_cast<int>(wrapColumn(p.screen, x)); }

    // The string at rest outside the segment between columns xa and xb, and
    // the ticks at its ends.
    void rest(int xa, int xb, double row, gfx::Color lineColour) const {
        const int y = static_cast<int>(row);
        if (xb < xa) {
            sg.hline(xb, xa, y, lineColour);  // the segment wraps across the edge
        } else {
            sg.hline(0, xa, y, lineColour);
            sg.hline(xb, p.screen.width, y, lineColour);
        }
        tick(xa, row, p.screen.coul);
        tick(xb, row, p.screen.coul);
    }

    void tick(int x, double row, gfx::Color c) const {
        const double hpl = p.screen.hpl;
        sg.vline(x, static_cast<int>(row - hpl), static_cast<int>(row + hpl), c);
    }

    void point(double a, const Displacement& d, double row, gfx::Color c) const {
        const double py = row - Rd(d.Y * reducy * uy);
        sg.plot(column(a + Rd(d.X * reducx * ux)), toPixel(py), c);
    }

    void dot(double a, const Displacement& d, double row) const {
        const double py = row - Rd(d.Y * reducy * uy);
        sg.filledCircle(column(a + Rd(d.X * reducx * ux)), toPixel(py), 2, p.screen.coul1);
    }

    // S1 or S2: samples from Sxxd to Sxxf, the rest of the string, its ticks
    // and its red point.
    void moving(const MovingSystem& sy) const {
        const gfx::Color c = p.screen.coulv;
        const long n = static_cast<long>(sy.Sxxf - sy.Sxxd);
        for (long i = 0; i <= n; ++i) {
            const double a = sy.Sxxd + i;
            point(a, at(sy, a / ux), sy.midv, c);
        }
        rest(column(sy.sxxd), column(sy.sxxf), sy.midv, c);
        tick(column(sy.sorr), sy.midv, p.screen.coul1);
        dot(sy.sorr, at(sy, sy.xv + sy.beta * p.motion.orr), sy.midv);
    }

    // S0: its segment starts at its origin (or is centred there) and keeps
    // both exact end columns.
    void atRest(double row) const {
        const MotionState& m = p.motion;
        const MovingSystem s0 = restSystem();
        const gfx::Color c = p.screen.coul;
        double e = Rd(m.lgh0p);
        if (e > m.lgh0p) e -= 1;
        const double a0 = central ? -e : 0;
        const long n = static_cast<long>(e - a0);
        for (long i = 0; i <= n; ++i) {
            const double a = a0 + i;
            point(a, at(s0, a / ux), row, c);
        }
        rest(column(a0), column(m.lgh0p), row, c);
        tick(column(Rd(ux * m.orr)), row, p.screen.coul1);
        dot(Rd(ux * m.orr), at(s0, m.orr), row);
    }
};

}  // namespace

void drawLineShow(const Program& p, gfx::Context& sg) {
    const MotionState& m = p.motion;
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const Line ln{p,
                  sg,
                  {p.waves, p.waves.nw, sh.ify, sh.igy, sh.ifx, sh.igx},
                  sh.whatisshow == 1,
                  m.ct,
                  static_cast<double>(p.waves.ux),
                  static_cast<double>(p.waves.uy),
                  sh.reducx,
                  sh.reducy};
    // Later systems are drawn over earlier ones.
    if (m.s2.nohidesv != 0) ln.moving(m.s2);
    if (m.s1.nohidesv != 0) ln.moving(m.s1);
    if (m.nohides0 != 0) ln.atRest(s.mids);
}

}  // namespace lw
