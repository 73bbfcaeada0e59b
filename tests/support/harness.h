// A whole program on the headless back end, started and ready for keys.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/main_loop.h"
#include "state/program.h"
#include "core/startup.h"
#include "display/headless_display.h"
#include "support/names.h"

namespace lwtest {

// How a harness begins: not started at all, started as the program starts
// (the automatic show running), or started and quiet, the default: the
// automatic show is stopped without its launch script and asks for no keys,
// so that each turn of the main loop ends exactly on an event a test feeds.
enum class Start { None, Normal, Quiet };

struct Harness {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;

    explicit Harness(Start start = Start::Quiet) {
        if (start == Start::None) return;
        lw::startup(p);
        if (start == Start::Quiet) {
            p.autoshow.showWantsKey = false;
            p.autoshow.showRunning = false;
        }
    }

    gfx::Color screenAt(int x, int y) { return gx.screen().pixel(x, y); }

    // As with --pace 0: frames follow each other without sleeping, so the
    // clock moves only as the test moves it.
    void unpaced() { p.loop.pace = 0; }

    // Feeds one key and runs frames until it is dispatched; a turn that does
    // not end fails the test.
    void press(int key, long long maxFrames = 10000) {
        gx.key(key);
        if (!runTurn(maxFrames))
            ADD_FAILURE() << "the turn of key " << keyName(key) << " did not end within " << maxFrames << " frames";
    }
    // As a user stops the running automatic show: a key, then every turn of
    // the launch script it plays, until the user has the keys.
    void stopShowAndLaunch(int key = ' ') {
        press(key);
        for (int n = 0; p.autoshow.launchPlaying && n < 1000; ++n) runTurn(1);
        if (p.autoshow.launchPlaying) ADD_FAILURE() << "the launch script did not end";
    }
    // Frames until a key is wanted, then that key dispatched; false when no
    // key was wanted within maxFrames, rather than loop for ever.
    bool runTurn(long long maxFrames = 10000) { return lw::turn(p, maxFrames); }
};

}  // namespace lwtest
