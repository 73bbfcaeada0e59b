// The two key scripts of the automatic show: the show itself, played round
// and round from start-up and again after A, and the launch script played
// once when the user stops it, which leaves a standard state to start from.
#pragma once

#include <array>

namespace lw {

constexpr int lgshow = 294;    // entries of the show script
constexpr int nbrofkeys = 16;  // entries of the launch script

// Entry i of the show gives key showkeys[i] nbrrkey[i] times, one per frame,
// then waits delaikey[i] seconds; an entry given 0 times is skipped.
extern const std::array<int, lgshow> showkeys;
extern const std::array<int, lgshow> nbrrkey;
extern const std::array<double, lgshow> delaikey;

// Entry i of the launch script gives key launchedkey[i] nbrofrepeat[i] times.
extern const std::array<int, nbrofkeys> launchedkey;
extern const std::array<int, nbrofkeys> nbrofrepeat;

}  // namespace lw
