// Constants shared across the program.
#pragma once

#include <cmath>

namespace lw {

constexpr double pi = 3.141592653589793;
constexpr int numberofwaves = 12;  // wave slots in one displayed group
constexpr int lgshow = 294;        // entries of the automatic show's script

// Nearest integer, halves away from zero.
constexpr int R(double x) { return x > 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5); }
// The same, kept as a double: no overflow however far a system has travelled.
inline double Rd(double x) { return x > 0 ? std::trunc(x + 0.5) : std::trunc(x - 0.5); }

}  // namespace lw
