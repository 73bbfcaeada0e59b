// The current wave slot: its two profiles, the components the renderers
// take from it, its half-periods, and the two groups of slots.
#pragma once

#include "state/wave_state.h"

namespace lw {

// Slots in a group, and the groups' first slots 0 and 12.
constexpr int kSlotsPerGroup = 12;

// Slot n shows its built-in profile, not the wave constructed for it.
bool showsBuiltin(const WaveState& w, int n);

// Slot n swaps its built-in profile for its constructed wave or back: the
// profile, the x profile, the period, the half-periods and their limit. Each
// side keeps its own count of half-periods for when it comes back.
void toggleProfile(WaveState& w, int n);

// Slot n plays the wave just built for it, of period per[n]: the sampled
// profile, two half-periods, and as many as fit `width` pixels at most. The
// built-in profile stays saved for the wave key's swap; its half-period count
// is kept only when it was the one shown.
void turnConstructed(WaveState& w, int n, int width);

// Indices in l of the outgoing and incoming profiles, of y and of x, that
// the renderers draw for slot n: componentMode 0 outgoing only, 1 incoming only,
// anything else both.
struct Components {
    int outgoingY, incomingY, outgoingX, incomingX;
};
Components componentIndices(const WaveState& w, int n, int componentMode);

// The most half-periods of slot n that the current show allows.
int halfPeriodLimit(const WaveState& w, int n);
// halfPeriods taken from slot n, cut to its limit.
void takeHalfPeriods(WaveState& w, int n);
// Keys + and -: one half-period more within the limit, or one fewer but not
// below 1; the slot remembers the count. Return whether halfPeriods changed.
bool moreHalfPeriods(WaveState& w);
bool fewerHalfPeriods(WaveState& w);

// The other group shown, and the slot at the same place in it made current.
void switchGroup(WaveState& w);

}  // namespace lw
