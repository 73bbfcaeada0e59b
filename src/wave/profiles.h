// The profile functions of the wave slots and the sign function.
#pragma once

#include <array>

#include "state/wave_state.h"

namespace lw {

// The built-in profiles builtinProfile0 .. builtinProfile38, in table order.
extern const std::array<Profile, 39> kBuiltinProfiles;

// The constructed wave of slot `slot`, transverse and along the string:
// linear interpolation between its samples.
double sampledTransverse(const WaveState& w, int slot, double u);
double sampledLongitudinal(const WaveState& w, int slot, double u);

// -1, 0 or 1.
int sign(int n);

}  // namespace lw
