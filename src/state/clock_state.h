// Clocks laid along the systems and the unit labels under them.
#pragma once

#include <array>

namespace lw {

struct ClockState {
    int nclk = 0;                   // number of clocks, at most 250
    std::array<double, 250> clk0{};  // proper positions, ascending
    int showunits = 1;              // unit labels shown
    int nohideclocks = 1;           // time labels shown
    double orru = 0;                // origin of the unit labels
};

}  // namespace lw
