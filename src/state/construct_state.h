// Sample buffers of constructed waves and the construction dialog's state.
#pragma once

#include <array>
#include <vector>

namespace lw {

struct ConstructState {
    std::vector<double> wbpy, swbpy, wbpx, swbpx;  // working buffers of the dialog
    int lenwbpy = 0;
    int iscallocwbpy = 0, iscallocwbpx = 0;
    int lastwdrawn = -1;  // slot of the last wave built
    int bouton81 = 81, bouton94 = 94;  // active box range of the dialog
    int nsmoothy = 0, nsmoothx = 0;    // smoothing passes applied, kept between calls
};

}  // namespace lw
