// The two key scripts of the automatic show: the show itself, played round
// and round from start-up and again after A, and the launch script played
// once when the user stops it, which leaves a standard state to start from.
#pragma once

#include <array>

namespace lw {

constexpr int kShowScriptLength = 294;    // entries of the show script
constexpr int kLaunchScriptLength = 16;  // entries of the launch script

// Entry i of the show gives key showScriptKeys[i] showScriptRepeats[i] times, one per frame,
// then waits showScriptPauses[i] seconds; an entry given 0 times is skipped.
extern const std::array<int, kShowScriptLength> showScriptKeys;
extern const std::array<int, kShowScriptLength> showScriptRepeats;
extern const std::array<double, kShowScriptLength> showScriptPauses;

// Entry i of the launch script gives key launchScriptKeys[i] launchScriptRepeats[i] times.
extern const std::array<int, kLaunchScriptLength> launchScriptKeys;
extern const std::array<int, kLaunchScriptLength> launchScriptRepeats;

}  // namespace lw
