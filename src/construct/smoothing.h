// What the dialog does to the samples of the wave being built: smoothing,
// rotation, and the cancel that brings back the samples as drawn.
#pragma once

#include <vector>

#include "state/wave_state.h"

namespace lw {

// One pass of a three-point moving average over entries 1 .. n - 1 of samples[k]:
// the ends of the period (entry 0 and the closing entry n) stay as they are.
// smoothTransverse takes workY as scratch and serves the transverse samples (k a
// slot), smoothLongitudinal takes workX and serves those along the string (k = slot + 24).
void smoothTransverse(WaveState& w, int k, int n);
void smoothLongitudinal(WaveState& w, int k, int n);

// The n + 1 samples s[0..n] of one period turned by one sample: toward index
// 0 (the profile moves right on the grid) or away from it. The closing entry
// s[n] follows entry 0.
void rotateTowardZero(std::vector<double>& s, int n);
void rotateAwayFromZero(std::vector<double>& s, int n);

// s[0..n] = saved[0..n]: every smoothing pass and rotation undone at once.
void restoreSamples(std::vector<double>& s, const std::vector<double>& saved, int n);

}  // namespace lw
