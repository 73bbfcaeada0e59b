// Time and the motion of the systems S0, S1 and S2.
#pragma once

#include <array>

#include "state/constants.h"

namespace lw {

// How a system moves: its speed and the factors and phases of its wave.
struct SystemMotion {
    double v = 0;               // speed
    double beta = 0;            // contraction factor
    double kpv = 0, kmv = 0;    // forward and backward factors
    double phpv = 0, phmv = 0;  // forward and backward phases
    double xv0 = 0;             // offset of its origin at t = 0
};

// One moving system, S1 or S2. Both records carry the names of S1's values;
// S2's are the same names with a T (vT, betaT, xvT0, midvT, nohidesvT, ...).
struct MovingSystem : SystemMotion {
    explicit MovingSystem(int shown = 1) : nohidesv(shown) {}
    SystemMotion& motion() { return *this; }
    const SystemMotion& motion() const { return *this; }

    // Written by the frame prelude, pixels relative to origin unless said.
    double xv = 0, pxv = 0;     // its origin, in units and in pixels
    double lghv = 0;            // half length of its wave, contracted, in units
    double sorr = 0;            // its red point
    double sxxd = 0, sxxf = 0;  // ends of its wave segment
    double Sxxd = 0, Sxxf = 0;  // first and last sampled columns

    double midv = 0;  // row of its line in the wave area
    int nohidesv;     // drawn
    int nohidesvpc = 0;  // keeps its central wave while the plane wave is on (S2's: thirdspc)
};

// The time step at start-up, in screen mode 3 and a line show; the plane
// shows start with nine times more. Other modes scale it by dtmodefactor.
constexpr double kStartTimeStep = 0.0025;
constexpr double kPlaneStepFactor = 9;
constexpr int kStartTimeStepMode = 3;

struct MotionState {
    // Time of S0, the step per frame (0 while paused) and the chosen step.
    double t = 0, dt = 0, sdt = 0;
    double dtline = 0, dtgrid = 0;  // steps kept for the line shows and the plane shows
    double ddt = 0.0001;            // step of keys D, d on sdt
    std::array<double, 5> dtmodefactor{1.5, 2, 2, 3, 3};  // time-step factor per screen mode

    double c = kWaveSpeed;  // speed of the waves
    double orr = 0;   // the red point of each system, in its own units
    double dv = 0;    // speed step
    double bdv = 0, kpdv = 0, kmdv = 0;  // factors of one speed step

    MovingSystem s1{1};  // S1, at speed v, shown
    MovingSystem s2{0};  // S2, the third system, at speed vT, hidden until T
    MovingSystem& system(int n) { return n == 2 ? s2 : s1; }
    const MovingSystem& system(int n) const { return n == 2 ? s2 : s1; }

    int nohides0 = 1;      // S0 drawn
    int nohides0pc = 0;    // S0 keeps its central wave while the plane wave is on
    int thirds = 0;        // the third system is on
    int firstthirds = 1;   // the next switching-on of S2 copies S1
    int followsv = 0;      // origin follows S1's red point

    // S0 in this frame: half length of its wave in units and pixels, and c t.
    double lgh0 = 0, lgh0p = 0;
    double ct = 0;
    int nworr = 3;  // slot for which orr was last aligned
};

}  // namespace lw
