// Time and the motion of the systems S0, S1 and S2.
#pragma once

#include <array>

#include "state/constants.h"

namespace lw {

// How a system moves: its speed and the factors and phases of its wave.
struct SystemMotion {
    double v = 0;               // speed
    double beta = 0;            // contraction factor
    double forwardFactor = 0, backwardFactor = 0;    // forward and backward factors
    double forwardPhase = 0, backwardPhase = 0;  // forward and backward phases
    double startOffset = 0;             // offset of its origin at t = 0
};

// One moving system, S1 or S2: both records have the same fields.
struct MovingSystem : SystemMotion {
    explicit MovingSystem(bool shown = true) : visible(shown) {}
    SystemMotion& motion() { return *this; }
    const SystemMotion& motion() const { return *this; }

    // Written by the frame prelude, pixels relative to origin unless said.
    double originX = 0, originPixels = 0;     // its origin, in units and in pixels
    double halfLength = 0;            // half length of its wave, contracted, in units
    double redPointPixels = 0;            // its red point
    double waveStart = 0, waveEnd = 0;  // ends of its wave segment
    double firstSampledColumn = 0, lastSampledColumn = 0;  // first and last sampled columns

    double lineRow = 0;  // row of its line in the wave area
    bool visible;     // drawn
    bool keepsCentralWave = false;  // keeps its central wave while the plane wave is on
};

// The time step at start-up, in screen mode 3 and a line show; the plane
// shows start with nine times more. Other modes scale it by dtModeFactors.
constexpr double kStartTimeStep = 0.0025;
constexpr double kPlaneStepFactor = 9;
constexpr int kStartTimeStepMode = 3;

struct MotionState {
    // Time of S0, the step per frame (0 while paused) and the chosen step.
    double t = 0, dt = 0, chosenDt = 0;
    double lineShowDt = 0, planeShowDt = 0;  // steps kept for the line shows and the plane shows
    double dtStep = 0.0001;            // step of keys D, d on chosenDt
    std::array<double, 5> dtModeFactors{1.5, 2, 2, 3, 3};  // time-step factor per screen mode

    double c = kWaveSpeed;  // speed of the waves
    double redPoint = 0;   // the red point of each system, in its own units
    double speedStep = 0;    // speed step
    double stepBeta = 0, stepForwardFactor = 0, stepBackwardFactor = 0;  // factors of one speed step

    MovingSystem s1{true};  // S1, at speed v, shown
    MovingSystem s2{false};  // S2, the third system, hidden until T
    MovingSystem& system(int n) { return n == 2 ? s2 : s1; }
    const MovingSystem& system(int n) const { return n == 2 ? s2 : s1; }

    bool s0Visible = true;      // S0 drawn
    bool s0KeepsCentralWave = false;    // S0 keeps its central wave while the plane wave is on
    bool thirdSystemOn = false;        // the third system is on
    bool copyS1OnSwitchOn = true;   // the next switching-on of S2 copies S1
    bool followS1 = false;      // origin follows S1's red point

    // S0 in this frame: half length of its wave in units and pixels, and c t.
    double s0HalfLength = 0, s0HalfLengthPixels = 0;
    double ct = 0;
    int redPointGridSlot = 3;  // slot for which redPoint was last aligned
};

}  // namespace lw
