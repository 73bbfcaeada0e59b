// A whole program on the headless back end, started and ready for keys.
#pragma once

#include <memory>

#include "core/main_loop.h"
#include "state/program.h"
#include "core/startup.h"
#include "gfx/headless_display.h"

namespace lwtest {

struct Harness {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;

    explicit Harness(bool start = true) {
        if (start) lw::startup(p);
    }

    gfx::Color screenAt(int x, int y) { return gx.screen().pixel(x, y); }

    // Feeds one key and runs frames until it is dispatched.
    void press(int key) {
        gx.key(key);
        runTurn();
    }
    // Frames until a key is wanted, then that key dispatched; fails the test
    // rather than loop for ever.
    bool runTurn(long long maxFrames = 10000) { return lw::turn(p, maxFrames); }
};

}  // namespace lwtest
