// The speed of the waves and the speed step of the start-up, the sum of two
// speeds that a step must follow, a system at rest, and two systems that move
// alike.
#pragma once

#include <gtest/gtest.h>

#include "state/motion_state.h"

namespace lwtest {

constexpr double kC = 5.0;
constexpr double kDv = 0.02;

// Relativistic sum of two speeds.
inline double compose(double v, double w) { return (v + w) / (1 + v * w / (kC * kC)); }

// A system at rest, as the start-up leaves it: no speed, factors 1, no phase
// and no offset.
inline void expectAtRest(const lw::SystemMotion& s) {
    EXPECT_EQ(s.v, 0.0);
    EXPECT_EQ(s.beta, 1.0);
    EXPECT_EQ(s.forwardFactor, 1.0);
    EXPECT_EQ(s.backwardFactor, 1.0);
    EXPECT_EQ(s.startOffset, 0.0);
    EXPECT_EQ(s.forwardPhase, 0.0);
    EXPECT_EQ(s.backwardPhase, 0.0);
}

// Every value of the motion of `got` equal to those of `want`.
inline void expectSameMotion(const lw::SystemMotion& got, const lw::SystemMotion& want) {
    EXPECT_EQ(got.v, want.v);
    EXPECT_EQ(got.beta, want.beta);
    EXPECT_EQ(got.forwardFactor, want.forwardFactor);
    EXPECT_EQ(got.backwardFactor, want.backwardFactor);
    EXPECT_EQ(got.startOffset, want.startOffset);
    EXPECT_EQ(got.forwardPhase, want.forwardPhase);
    EXPECT_EQ(got.backwardPhase, want.backwardPhase);
}

}  // namespace lwtest
