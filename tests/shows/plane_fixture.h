// A started program showing one of the plane shows, for the tests of the
// plane views: time standing still, the amplitude factors and the projection
// of the show taken as switching to it takes them.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "shows/plane_grid.h"
#include "state/constants.h"
#include "support/harness.h"
#include "wave/motion.h"

namespace lwtest {

constexpr int kZero = 24;  // the zero profile

struct PlaneShow : Harness {
    explicit PlaneShow(int show) : Harness(Start::Quiet) {
        p.motion.dt = 0;
        enter(show);
    }

    // The show's table factors for the current slot and its projection.
    void enter(int show) {
        lw::ShowState& sh = p.shows;
        const lw::ScreenState& s = p.screen;
        const int nw = p.waves.nw;
        sh.whatisshow = show;
        p.screen.origin = s.originshow[show];
        sh.reducx = s.reduix * sh.reductabondex[0][show][nw];
        sh.reducy = s.reduiy * sh.reductabondey[0][show][nw];
        sh.reducxpl = s.reduix * sh.reductabondex[1][show][nw];
        sh.reducypl = s.reduiy * sh.reductabondey[1][show][nw];
        if (show < 5) {
            sh.cosalpha = std::cos(sh.alpha);
            sh.sinalpha = std::sin(sh.alpha);
            sh.reducp = sh.reducpersp;
        } else {
            sh.cosalpha = 0.0;
            sh.sinalpha = 1.0;
            sh.reducp = sh.reducpgris;
        }
    }

    // Slot n with both components, as selecting it does.
    void slot(int n) {
        p.waves.nw = n;
        p.waves.nperiod = p.waves.nperiodi[n];
        p.shows.ify = p.shows.igy = n;
        p.shows.ifx = p.shows.igx = p.waves.lxw[n];
        enter(p.shows.whatisshow);
    }

    void onlyS0() { p.motion.s1.nohidesv = 0; }
    void onlyS1() { p.motion.nohides0 = 0; }
    void at(double t) { p.motion.t = t; }

    // The frame's per-frame values without drawing it.
    void prelude() { lw::framePrelude(p.motion, p.waves, p.shows, p.screen); }
    void frame() { lw::frame(p); }

    gfx::Color px(int x, int y) const { return p.screen.sg.pixel(x, y); }
    bool lit(int x, int y) const { return px(x, y) == p.screen.coul; }
};

// Every dot of the grid passes (or of the lattice) with its shifts.
struct Dot {
    double x, y;
    lw::Shifts s;
};

inline std::vector<Dot> gridDots(const lw::Program& p, lw::PlaneWaveKind kind, bool lattice = false) {
    std::vector<Dot> d;
    const lw::PlaneGrid g(p, kind);
    auto keep = [&](double x, double y, const lw::Shifts& s) { d.push_back({x, y, s}); };
    if (lattice)
        g.latticePass(keep);
    else
        g.gridPasses(keep);
    return d;
}

}  // namespace lwtest
