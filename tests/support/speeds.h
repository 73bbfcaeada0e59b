// The speed of the waves and the speed step of the start-up, and the sum of
// two speeds that a step must follow.
#pragma once

namespace lwtest {

constexpr double kC = 5.0;
constexpr double kDv = 0.02;

// Relativistic sum of two speeds.
inline double compose(double v, double w) { return (v + w) / (1 + v * w / (kC * kC)); }

}  // namespace lwtest
