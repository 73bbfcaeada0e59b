// Clocks laid along the systems and the unit labels under them.
#pragma once

#include <array>

namespace lw {

constexpr int kMaxClocks = 250;  // room in the clock table

struct ClockState {
    std::array<double, kMaxClocks> clockPlaces{};  // proper places of the clocks, ascending, in units
    int clockCount = 0;           // number of clocks laid
    bool unitLabelsShown = true;      // unit labels shown
    bool timeLabelsShown = true;   // time labels shown
    double unitLabelOrigin = 0;        // origin of the unit labels
};

}  // namespace lw
