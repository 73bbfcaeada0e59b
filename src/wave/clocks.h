// The clock table: clocks laid one by one on the red point or as a set along
// the current wave, and the time each system's clock reads. Pure computation
// on the state; the clock keys redraw what changed.
#pragma once

#include "state/clock_state.h"
#include "state/motion_state.h"
#include "state/show_state.h"
#include "state/wave_state.h"

namespace lw {

// Key k: the clocks lying less than one pixel from the red point are taken
// away; when there were none, a clock is laid on the red point, unless the
// table is full. The table stays in ascending order.
void toggleClockAtRedPoint(ClockState& k, double redPoint, int ux);

// Key K without clocks: a clock every quarter period along the current wave
// (from 0 in show 1/7, from -s0HalfLength in the others), or on the nodes of the
// compression wave in show 4/7.
void layClockSet(ClockState& k, const WaveState& w, const ShowState& sh);

// The time read by the clock at proper place x of system 0, 1 or 2 in this
// frame (the frame prelude has placed the moving systems).
double clockTime(const MotionState& m, int system, double x);

}  // namespace lw
