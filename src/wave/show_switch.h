// Moving from one show to another, and what every show keeps for itself: its
// origin, the time step of its family and its amplitude factors.
#pragma once

#include "state/show_state.h"

namespace lw {

struct ScreenState;
struct MotionState;
struct WaveState;

// The x and y factor tables that serve the current slot: those of its
// built-in profile, or those of its constructed wave.
struct FactorTables {
    ReducTable& x;
    ReducTable& y;
};
FactorTables factorTables(ShowState& sh, const WaveState& w);

// The effective amplitude factors of the current show and slot: the screen
// mode's base factors baseFactorX, baseFactorY times the table factors, for the central
// (or line) wave and for the plane wave.
void effectiveFactors(const ScreenState& s, ShowState& sh, const WaveState& w);

// cosAlpha, sinAlpha and projectionScale of the current show's projection.
void projectionParameters(ShowState& sh);

// Leaves the current show for the one `step` (+1, -1, or 0 to stay) away:
// saves its origin and time step, loads those of the new show, cuts the number
// of periods to what the show allows, and derives the factors and the
// projection again. A line show ends the plane wave: returns true when it did.
bool switchShow(ScreenState& s, MotionState& m, ShowState& sh, WaveState& w, int step);

// Amplitude keys x X (axis 0) and y Y (axis 1): the factor of the current
// show and slot one step down (dir -1) or up (+1), between 0 and maxFactor;
// the plane wave's factor while it is on.
void stepAmplitudeFactor(const ScreenState& s, ShowState& sh, const WaveState& w, int axis, int dir);

}  // namespace lw
