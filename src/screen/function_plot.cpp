#include "screen/function_plot.h"

namespace lw {

void drawxyfct(Program& p, int md) {
    // The plot panel itself is still to come; its callers are all in place.
    (void)p;
    (void)md;
}

}  // namespace lw
