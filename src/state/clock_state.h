// Clocks laid along the systems and the unit labels under them.
#pragma once

#include <array>

namespace lw {

constexpr int kMaxClocks = 250;  // room in the clock table

struct ClockState {
    std::array<double, kMaxClocks> clk0{};  // proper places of the clocks, ascending, in units
    int nclk = 0;           // number of clocks laid
    int showunits = 1;      // unit labels shown
    int nohideclocks = 1;   // time labels shown
    double orru = 0;        // origin of the unit labels
};

}  // namespace lw
