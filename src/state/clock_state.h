// Clocks laid along the systems and the unit labels under them.
#pragma once

namespace lw {

struct ClockState {
    int nclk = 0;           // number of clocks laid
    int showunits = 1;      // unit labels shown
    int nohideclocks = 1;   // time labels shown
    double orru = 0;        // origin of the unit labels
};

}  // namespace lw
