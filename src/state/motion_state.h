// Time and the motion of the systems S0, S1 and S2.
#pragma once

#include <array>

namespace lw {

struct MotionState {
    // Time of S0, the step per frame (0 while paused) and the chosen step.
    double t = 0, dt = 0, sdt = 0;
    double dtline = 0, dtgrid = 0;  // steps kept for the line shows and the plane shows
    double ddt = 0.0001;            // step of keys D, d on sdt
    std::array<double, 5> dtmodefactor{1.5, 2, 2, 3, 3};  // time-step factor per screen mode

    double c = 5.0;          // speed of the waves
    double v = 0, vT = 0;    // speeds of S1 and S2
    double beta = 0, betaT = 0;  // contraction factors
    double orr = 0;          // the red point of each system, in its own units

    int nohides0 = 1, nohidesv = 1, nohidesvT = 0;  // S0, S1, S2 drawn
    int thirds = 0;        // the third system is on
    int firstthirds = 1;   // the next switching-on of S2 copies S1
    int followsv = 0;      // origin follows S1's red point
    int nohides0pc = 0, nohidesvpc = 0, thirdspc = 0;  // central wave kept in plane-wave mode

    // Per-frame positions relative to origin, in pixels.
    double sxxd = 0, sxxf = 0, sorr = 0;
    double sxxdT = 0, sxxfT = 0, sorrT = 0;
    const char* s0s1distance = "S0 S1 red pts dist.=";
    const char* s0s2distance = "S0 S2 red pts dist.=";

    // Kept by the main routine across frames.
    double xv0 = 0, xv = 0, pxv = 0;     // S1's origin offset, origin, and in pixels
    double xvT0 = 0, xvT = 0, pxvT = 0;  // the same for S2
    double kpv = 0, kmv = 0, phpv = 0, phmv = 0;      // S1's forward/backward factors and phases
    double kpvT = 0, kmvT = 0, phpvT = 0, phmvT = 0;  // the same for S2
    double dv = 0;                      // speed step
    double bdv = 0, kpdv = 0, kmdv = 0;  // factors of one speed step
    double lgh0 = 0, lgh0p = 0;         // half length of the drawn wave, units and pixels
    double lghv = 0, lghvT = 0;
    double ct = 0;
    double Sxxd = 0, Sxxf = 0, SxxdT = 0, SxxfT = 0;  // first and last sampled columns
    int nworr = 3;  // slot for which orr was last aligned
};

}  // namespace lw
