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
    int outgoingY, incomingY, outgoingX, incomingX;

    double f(int i, double u) const { return w.f(i, slot, u); }

    // The wave on a string.
    Displacement line(double up, double um) const {
        return {f(outgoingY, up) - f(incomingY, um), f(outgoingX, up) - f(incomingX, um)};
    }
    // A central wave at distance r from its centre: on the far side the
    // outgoing and incoming profiles change places.
    Displacement central(double up, double um, double r) const {
        if (r > 0) {
            const Displacement d = line(up, um);
            return {d.Y / r, d.X / r};
        }
        return {(f(incomingY, up) - f(outgoingY, um)) / r, (f(incomingX, up) - f(outgoingX, um)) / r};
    }
};

// S0 as a system: at rest, factors 1, phases 0, its origin at x = 0.
MovingSystem restSystem() {
    MovingSystem s0;
    s0.beta = s0.forwardFactor = s0.backwardFactor = 1;
    return s0;
}

struct Line {
    const Program& p;
    gfx::Context& waveArea;
    Profiles f;
    bool central;  // show 2/7
    double ct, ux, uy, factorX, factorY;

    // The displacement at world coordinate x of the system.
    Displacement at(const MovingSystem& sy, double x) const {
        const double epsilon = p.shows.epsilon;
        if (!central) return f.line((ct - x) * sy.forwardFactor + sy.forwardPhase, (ct + x) * sy.backwardFactor + sy.backwardPhase);
        double r = (x - sy.originX) / sy.beta;
        if (r == 0) {
            // The exact centre is taken a little beside it.
            x = sy.originX + epsilon;
            r = epsilon / sy.beta;
        }
        return f.central((ct - x) * sy.forwardFactor + sy.forwardPhase, (ct + x) * sy.backwardFactor + sy.backwardPhase, r);
    }

    int column(double x) const { return static_cast<int>(wrapColumn(p.screen, x)); }

    // The string at rest outside the segment between columns xa and xb, and
    // the ticks at its ends.
    void rest(int xa, int xb, double row, gfx::Color lineColour) const {
        const int y = static_cast<int>(row);
        if (xb < xa) {
            waveArea.hline(xb, xa, y, lineColour);  // the segment wraps across the edge
        } else {
            waveArea.hline(0, xa, y, lineColour);
            waveArea.hline(xb, p.screen.width, y, lineColour);
        }
        tick(xa, row, p.screen.waveColour);
        tick(xb, row, p.screen.waveColour);
    }

    void tick(int x, double row, gfx::Color c) const {
        const double tickHalfHeight = p.screen.tickHalfHeight;
        waveArea.vline(x, static_cast<int>(row - tickHalfHeight), static_cast<int>(row + tickHalfHeight), c);
    }

    void point(double a, const Displacement& d, double row, gfx::Color c) const {
        const double py = row - Rd(d.Y * factorY * uy);
        waveArea.plot(column(a + Rd(d.X * factorX * ux)), toPixel(py), c);
    }

    void dot(double a, const Displacement& d, double row) const {
        const double py = row - Rd(d.Y * factorY * uy);
        waveArea.filledCircle(column(a + Rd(d.X * factorX * ux)), toPixel(py), 2, p.screen.redColour);
    }

    // S1 or S2: samples from firstSampledColumn to lastSampledColumn, the rest of the string, its ticks
    // and its red point.
    void moving(const MovingSystem& sy) const {
        const gfx::Color c = p.screen.movingColour;
        const long n = static_cast<long>(sy.lastSampledColumn - sy.firstSampledColumn);
        for (long i = 0; i <= n; ++i) {
            const double a = sy.firstSampledColumn + i;
            point(a, at(sy, a / ux), sy.lineRow, c);
        }
        rest(column(sy.waveStart), column(sy.waveEnd), sy.lineRow, c);
        tick(column(sy.redPointPixels), sy.lineRow, p.screen.redColour);
        dot(sy.redPointPixels, at(sy, sy.originX + sy.beta * p.motion.redPoint), sy.lineRow);
    }

    // S0: its segment starts at its origin (or is centred there) and keeps
    // both exact end columns.
    void atRest(double row) const {
        const MotionState& m = p.motion;
        const MovingSystem s0 = restSystem();
        const gfx::Color c = p.screen.waveColour;
        double e = Rd(m.s0HalfLengthPixels);
        if (e > m.s0HalfLengthPixels) e -= 1;
        const double a0 = central ? -e : 0;
        const long n = static_cast<long>(e - a0);
        for (long i = 0; i <= n; ++i) {
            const double a = a0 + i;
            point(a, at(s0, a / ux), row, c);
        }
        rest(column(a0), column(m.s0HalfLengthPixels), row, c);
        tick(column(Rd(ux * m.redPoint)), row, p.screen.redColour);
        dot(Rd(ux * m.redPoint), at(s0, m.redPoint), row);
    }
};

}  // namespace

void drawLineShow(const Program& p, gfx::Context& waveArea) {
    const MotionState& m = p.motion;
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const Line ln{p,
                  waveArea,
                  {p.waves, p.waves.currentSlot, sh.outgoingY, sh.incomingY, sh.outgoingX, sh.incomingX},
                  sh.showIndex == kShowCentralLine,
                  m.ct,
                  static_cast<double>(p.waves.ux),
                  static_cast<double>(p.waves.uy),
                  sh.factorX,
                  sh.factorY};
    // Later systems are drawn over earlier ones.
    if (m.s2.visible) ln.moving(m.s2);
    if (m.s1.visible) ln.moving(m.s1);
    if (m.s0Visible) ln.atRest(s.s0LineRow);
}

}  // namespace lw
