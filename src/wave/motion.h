// Motion of the systems S0, S1 and S2: where they are in each frame, and how
// their speeds, their red points and what is shown change. Pure computation
// on the state: the keys that call these redraw what changed themselves.
#pragma once

#include "state/clock_state.h"
#include "state/motion_state.h"
#include "state/screen_state.h"
#include "state/show_state.h"
#include "state/wave_state.h"

namespace lw {

// Start of every frame: lengths, the moving systems' origins and wave
// segments in pixels, their red points, the compression wave's radius, and
// the observer following S1 (who moves the screen's origin).
void framePrelude(MotionState& m, const WaveState& w, ShowState& sh, ScreenState& s);

// The screen column of pixel offset x from origin, brought into the wave area,
// which wraps from its right edge to its left.
double wrapColumn(const ScreenState& s, double x);

// dt and chosenDt from the pace of screen mode `from` to that of mode `to`, so that
// the waves keep their speed on the screen.
void rescaleTimeStep(MotionState& m, int from, int to);

// The step t starts with in screen mode screenMode, for a line show or a plane show:
// the steps chosen to give the same pace on the screen in every mode.
double defaultTimeStep(const MotionState& m, int screenMode, bool planeShow);

// One speed step of a system, faster (dir 1) or slower (dir -1), keeping its
// red point where it is and its wave there unchanged. False, and nothing
// changed, when the speed is already at the limit in that direction.
bool stepSpeed(MotionState& m, SystemMotion& s, int dir);

// The red point one step of per/80 of the current wave on (dir 1) or back
// (dir -1), clamped to the drawn wave.
void stepRedPoint(MotionState& m, const WaveState& w, int show, int dir);

// Time 0 at every red point, the red points of S1 and S2 on that of S0.
void alignSystems(MotionState& m);

// Speeds, time, origins, red point and clocks back to the start, and the
// settings of the observer, clocks, units and shown systems with them.
void resetMotion(MotionState& m, ClockState& k);

// The systems drawn: when none is left, `preferred` (0 for S0, 1 for S1) is
// shown again. Returns the system shown again, or -1.
int keepOneShown(MotionState& m, int preferred);

}  // namespace lw
