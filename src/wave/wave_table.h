// Filling the wave table, the half-period limits of a screen mode and the
// common extent of the miniatures.
#pragma once

#include "state/wave_state.h"

namespace lw {

// Start-up: the profile table, the periods of the slots and the saved copies
// of the built-in values.
void fillWaveTable(WaveState& w, double c);

// Screen-mode entry: the half-periods of each slot that fit `width` pixels,
// then the current wave cut down to them.
void computeMaxPeriods(WaveState& w, int width);

// Smallest and largest abscissa u + x(-u) * baseFactorX over one period of slot n,
// u stepping by 0.025: a period of the slot drawn backwards, each point moved
// by its displacement along the string.
struct Extent {
    double xmin, xmax;
};
Extent abscissaExtent(const WaveState& w, int n, double baseFactorX);

// The horizontal extent, in units, of miniaturePeriods periods of slots
// first..last with their x displacement scaled by baseFactorX: the common scale of
// the miniatures.
double computeMiniatureExtent(const WaveState& w, double baseFactorX, int first, int last);

}  // namespace lw
