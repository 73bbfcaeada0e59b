// The plane wave: its direction and which systems keep their central wave.
#pragma once

namespace lw {

struct MotionState;
struct ShowState;

// Turns the direction planeAngle one step up (dir +1) or down (-1), no further than
// a right angle either way; a direction within half a step of 0 becomes
// exactly 0.
void turnPlaneWave(ShowState& sh, int dir);

// System 0, 1 or 2 (S0, S1, S2) gives up its central wave, or takes it when
// another shown system still carries the plane wave. A hidden system changes
// nothing. Returns whether its flag changed.
bool toggleCentralWave(MotionState& m, int system);

// Every system carries the plane wave again.
void clearCentralFlags(MotionState& m);

}  // namespace lw
