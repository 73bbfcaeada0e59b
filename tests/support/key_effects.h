// What a key leaves behind: that a key changed nothing of all the keys of the
// command table may touch, and the third system's panel on the screen.
#pragma once

#include <vector>

#include "support/harness.h"

namespace lwtest {

// Starts a program, presses the keys `before`, then dispatches `key` without
// running a frame: no value the keys may touch and no pixel of the screen may
// change, and nothing may rewrite the code.
void expectKeyChangesNothing(const std::vector<int>& before, int key);

// Pixels of box 71's place on the screen that are not the window's
// background: none in mode 3 while the third system's panel is not shown.
int pixelsOfTheThirdPanel(Harness& h);

}  // namespace lwtest
