#include "display/display.h"

#include <algorithm>
#include <cstdlib>

namespace gfx {

// As three presses of PgDn or PgUp: the help text moves by whole lines.
constexpr int kLinesPerNotch = 3;
// A flung wheel can report many notches at once; the text is 95 lines long.
constexpr int kMostNotches = 10;

void Display::wheelTurned(int notches) {
    const int x = input_.x(), y = input_.y();
    const Rect& r = wheelArea_;
    if (notches == 0 || r.empty() || x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return;
    const int n = std::min(std::abs(notches), kMostNotches) * kLinesPerNotch;
    for (int i = 0; i < n; ++i) input_.keyPressed(notches > 0 ? K_PGUP : K_PGDN);
}

}  // namespace gfx
