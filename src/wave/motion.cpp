/*
 * Turns the motion state into pixel positions once a frame, and changes that state in steps. A
 * system's speed is carried by two factors from which stepSpeed recomputes beta and v, while
 * startOffset and the two phases absorb the change at the red point. framePrelude sets the half
 * length and the compression radius before place reads them. The red point column that place
 * leaves behind is what the next frame compares with when the observer follows S1.
 */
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
    const int show = sh.showIndex;
    s.originX = s.v * m.t + s.startOffset;
    s.originPixels = ux * s.originX;
    s.halfLength = s.beta * m.s0HalfLength;
    s.redPointPixels = Rd(ux * (s.beta * m.redPoint + s.originX));
    // The first sampled column lies strictly right of the exact origin, the
    // last strictly left of the exact end.
    s.waveStart = s.redPointPixels - Rd(s.beta * m.redPoint * ux);
    s.firstSampledColumn = s.waveStart;
    // Exactly on the origin also counts as outside, hence <= rather than <.
    if (s.firstSampledColumn <= ux * s.originX) s.firstSampledColumn += 1;
    s.waveEnd = Rd(ux * (s.halfLength - s.beta * m.redPoint)) + s.redPointPixels;
    s.lastSampledColumn = s.waveEnd;
    if (s.lastSampledColumn >= ux * (s.halfLength + s.originX)) s.lastSampledColumn -= 1;
    if (show == 3) s.waveEnd = s.lastSampledColumn = Rd(ux * (sh.compressionRadius - m.redPoint) * s.beta) + s.redPointPixels;
    // Comes after show 3 has set its own waveEnd, because the start is mirrored from it: a start
    // of 100 and an end of 180 give a new start of 20.
    if (show > 0) {
        // Central waves span from -L to L about the system's origin.
        s.waveStart = 2 * s.waveStart - s.waveEnd;
        s.firstSampledColumn = s.waveStart;
    }
}

// Offsets and phases that put a system's red point at x = redPoint at t = 0 with
// the wave arguments of S0 there.
void align(const MotionState& m, SystemMotion& s) {
    s.startOffset = m.redPoint - s.beta * m.redPoint;
    const double d = m.redPoint - m.redPoint / s.beta;
    const double e = s.v * m.redPoint / (m.c * m.c * s.beta);
    // The two phases add up to 2 * c * e, which makes clockTime read -e + e = 0 at the red point
    // when t = 0.
    s.forwardPhase = m.c * e - d;
    s.backwardPhase = m.c * e + d;
}

}  // namespace

double wrapColumn(const ScreenState& s, double x) {
    // The exact remainder of q - trunc(q / width) * width, also far away.
    const double q = x + s.origin;
    // fmod keeps the sign of q, so a negative remainder needs one width added: q = -30 in a width
    // of 640 becomes 610.
    double r = std::fmod(q, static_cast<double>(s.width));
    if (r < 0) r += s.width;
    return r;
}

void framePrelude(MotionState& m, const WaveState& w, ShowState& sh, ScreenState& s) {
    m.s0HalfLength = w.halfPeriods * w.periods[w.currentSlot] / 2;
    m.s0HalfLengthPixels = w.ux * m.s0HalfLength;
    computeCompressionRadius(sh, w.ux);
    m.ct = m.c * m.t;

    // Read before place overwrites it; the difference is how far the red point moved since the
    // last frame.
    const double lastRedPoint = m.s1.redPointPixels;
    place(m, w, sh, m.s1);
    // The observer following S1 keeps its red point on the same column.
    if (m.followS1) s.origin -= Rd(m.s1.redPointPixels - lastRedPoint);
    // S1 is placed even while hidden, because the observer may follow it; a hidden S2 keeps the
    // pixel fields of the last frame that placed it.
    if (m.s2.visible) place(m, w, sh, m.s2);
}

void rescaleTimeStep(MotionState& m, int from, int to) {
    m.dt = m.dt * m.dtModeFactors[to] / m.dtModeFactors[from];
    m.chosenDt = m.chosenDt * m.dtModeFactors[to] / m.dtModeFactors[from];
}

double defaultTimeStep(const MotionState& m, int screenMode, bool planeShow) {
    // The ratio is 1 in kStartTimeStepMode, where a line show gets kStartTimeStep itself.
    const double step = kStartTimeStep * m.dtModeFactors[screenMode] / m.dtModeFactors[kStartTimeStepMode];
    return planeShow ? kPlaneStepFactor * step : step;
}

bool stepSpeed(MotionState& m, SystemMotion& s, int dir) {
    const bool up = dir > 0;
    // Tests the speed before the step, so the step itself may pass kSpeedLimit; v still stays
    // below c in size, since kp2 - 1 is smaller in size than kp2 + 1.
    if (up ? !(s.v / m.c < kSpeedLimit) : !(s.v / m.c > -kSpeedLimit)) return false;
    const double w = up ? m.speedStep : -m.speedStep;
    const double c2 = m.c * m.c;
    const double xr = s.v * m.t + s.startOffset + s.beta * m.redPoint;
    const double b0 = s.beta;
    const double dx = xr - (xr - w * m.t) / m.stepBeta;
    const double dtt = m.t - (m.t - w * xr / c2) / m.stepBeta;
    // The phases need the factors from before the step, so they are updated ahead of the
    // multiplications.
    s.forwardPhase += (m.c * dtt - dx) * s.forwardFactor;
    s.backwardPhase += (m.c * dtt + dx) * s.backwardFactor;
    if (up) {
        s.forwardFactor *= m.stepForwardFactor;
        s.backwardFactor *= m.stepBackwardFactor;
    } else {
        s.forwardFactor *= m.stepBackwardFactor;
        s.backwardFactor *= m.stepForwardFactor;
    }
    // Factors 3 and 1/3 give beta = 2 / 3.333 = 0.6, and kp2 = 9 then gives v = 8/10 of c.
    s.beta = 2 / (s.forwardFactor + s.backwardFactor);
    const double kp2 = s.forwardFactor * s.forwardFactor;
    const double vn = m.c * (kp2 - 1) / (kp2 + 1);
    // Solved so that v * t + startOffset + beta * redPoint still equals xr; it uses the old v,
    // which is why v is assigned last.
    s.startOffset = (s.v - vn) * m.t + s.startOffset + (b0 - s.beta) * m.redPoint;
    s.v = vn;
    return true;
}

void stepRedPoint(MotionState& m, const WaveState& w, int show, int dir) {
    const double per = w.periods[w.currentSlot];
    const double step = dir * per / 80;
    if (w.currentSlot != m.redPointGridSlot) {
        // First onto the step grid of the new slot, toward zero.
        m.redPointGridSlot = w.currentSlot;
        // With per = 8 the step is 0.1: a red point at 0.37 is cut to 0.3, and dir 1 takes it to
        // 0.4.
        m.redPoint = std::trunc(m.redPoint * 80 / per) * per / 80 + step;
    } else {
        m.redPoint += step;
    }
    const double s0HalfLength = w.halfPeriods * per / 2;
    const bool line = show == 0;
    const double lower = line ? 0 : -s0HalfLength;
    if (m.redPoint < lower) m.redPoint = lower;
    if (m.redPoint > s0HalfLength) m.redPoint = s0HalfLength;
    // Removes the rounding left by repeated steps so that the centre is hit exactly; half a step
    // is too little to swallow a neighbouring grid point.
    if (!line && std::fabs(m.redPoint) < per / 160) m.redPoint = 0;
}

// Speeds, beta and the factors stay; only t, the offsets and the phases change.
void alignSystems(MotionState& m) {
    m.t = 0;
    align(m, m.s1);
    align(m, m.s2);
}

void resetMotion(MotionState& m, ClockState& k) {
    for (MovingSystem* s : {&m.s1, &m.s2}) {
        s->v = 0;
        // stepSpeed derives beta and v from the factors, so all must agree: factors of 1 mean beta
        // 1 and v 0.
        s->forwardFactor = s->backwardFactor = s->beta = 1;
        s->startOffset = 0;
        s->forwardPhase = s->backwardPhase = 0;
    }
    m.t = 0;
    m.redPoint = 0;
    k.clockCount = 0;
    k.unitLabelOrigin = m.redPoint;
    m.followS1 = false;
    k.timeLabelsShown = true;
    k.unitLabelsShown = true;
    m.s0Visible = true;
    m.s1.visible = true;
}

int keepOneShown(MotionState& m, int preferred) {
    if (m.s0Visible || m.s1.visible || m.s2.visible) return -1;
    // A preferred value other than 0 brings back S1; S2 is never the one shown again.
    if (preferred == 0)
        m.s0Visible = true;
    else
        m.s1.visible = true;
    return preferred;
}

}  // namespace lw
