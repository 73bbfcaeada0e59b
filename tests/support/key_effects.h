// What a key leaves behind: everything the keys of the command table may
// touch, to see that a key changed nothing, and the third system's panel on
// the screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gfx/context.h"
#include "support/harness.h"

namespace lwtest {

// Dispatches one code without running a frame first.
void dispatchKey(Harness& h, int key);

// Everything the keys of the table may touch, by name, and the screen.
struct Snapshot {
    std::vector<std::pair<std::string, double>> values;
    gfx::Context screen;
};

Snapshot snapshot(Harness& h);

// Every value and every pixel of the screen the same.
void expectSame(const Snapshot& before, const Snapshot& after);

// Pixels of box 71's place on the screen that are not the window's
// background: none in mode 3 while the third system's panel is not shown.
int pixelsOfTheThirdPanel(Harness& h);

}  // namespace lwtest
