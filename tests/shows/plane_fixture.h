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
        const int currentSlot = p.waves.currentSlot;
        sh.showIndex = static_cast<lw::Show>(show);
        p.screen.origin = s.showOrigins[show];
        sh.factorX = s.baseFactorX * sh.builtinFactorsX[0][show][currentSlot];
        sh.factorY = s.baseFactorY * sh.builtinFactorsY[0][show][currentSlot];
        sh.planeFactorX = s.baseFactorX * sh.builtinFactorsX[1][show][currentSlot];
        sh.planeFactorY = s.baseFactorY * sh.builtinFactorsY[1][show][currentSlot];
        if (show < 5) {
            sh.cosAlpha = std::cos(sh.alpha);
            sh.sinAlpha = std::sin(sh.alpha);
            sh.projectionScale = sh.surfaceScale;
        } else {
            sh.cosAlpha = 0.0;
            sh.sinAlpha = 1.0;
            sh.projectionScale = sh.latticeScale;
        }
    }

    // Slot n with both components, as selecting it does.
    void slot(int n) {
        p.waves.currentSlot = n;
        p.waves.halfPeriods = p.waves.slotHalfPeriods[n];
        p.shows.outgoingY = p.shows.incomingY = n;
        p.shows.outgoingX = p.shows.incomingX = p.waves.xProfiles[n];
        enter(p.shows.showIndex);
    }

    void onlyS0() { p.motion.s1.visible = false; }
    void onlyS1() { p.motion.s0Visible = false; }
    void at(double t) { p.motion.t = t; }

    // The frame's per-frame values without drawing it.
    void prelude() { lw::framePrelude(p.motion, p.waves, p.shows, p.screen); }
    void frame() { lw::frame(p); }

    gfx::Color px(int x, int y) const { return p.screen.waveArea.pixel(x, y); }
    bool lit(int x, int y) const { return px(x, y) == p.screen.waveColour; }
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
