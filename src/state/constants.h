// Constants shared across the program.
#pragma once

#include <cmath>

namespace lw {

constexpr double pi = 3.141592653589793;
// The speed of the waves, c, in world units per time unit. The built-in
// profiles are scaled to it.
constexpr double kWaveSpeed = 5.0;

// Nearest integer, halves away from zero.
constexpr int R(double x) { return x > 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5); }
// The same, kept as a double: no overflow however far a system has travelled.
inline double Rd(double x) { return x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5); }

// A pixel coordinate for the drawing calls. Near the centre of a wave a
// displacement may be any size (or not a number at all); far off the area is
// simply off the area.
inline int toPixel(double v) {
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    return static_cast<int>(v);
}

}  // namespace lw
