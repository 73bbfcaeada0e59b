#include <gtest/gtest.h>

#include <random>

#include "gfx/events.h"
#include "screen/screen_modes.h"
#include "support/harness.h"

namespace {

using lwtest::Harness;

// Every key the program may be given, printable and special.
std::vector<int> allKeys() {
    std::vector<int> k;
    for (int c = 0x20; c < 0x7F; ++c) k.push_back(c);
    for (int c : {gfx::K_F1, gfx::K_F2, gfx::K_F3, gfx::K_F4, gfx::K_F5, gfx::K_UP, gfx::K_DOWN, gfx::K_LEFT,
                  gfx::K_RIGHT, gfx::K_PGUP, gfx::K_PGDN, gfx::K_ESC, gfx::K_ENTER, 0, 0xFF})
        k.push_back(c);
    return k;
}

// A seeded storm of keys, clicks and drags in every screen mode must leave the
// program running and sane (the sanitizers watch for the rest).
TEST(EventStorm, RandomKeysClicksAndDragsInEveryMode) {
    const std::vector<int> keys = allKeys();
    for (int md = 0; md < 5; ++md) {
        Harness h;
        lw::ecran(h.p, md);
        h.p.screen.md = md;
        std::mt19937 rng(1234 + md);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        for (int step = 0; step < 2000; ++step) {
            const int x = pick(1400) - 200, y = pick(1000) - 100;
            switch (pick(6)) {
                case 0: {
                    const int k = keys[pick(static_cast<int>(keys.size()))];
                    h.gx.key(k);
                    if (k == gfx::K_ESC) h.gx.key('n');  // stay in the program
                    break;
                }
                case 1: h.gx.leftDown(x, y); break;
                case 2: h.gx.leftUp(x, y); break;
                case 3: h.gx.rightDown(x, y); h.gx.rightUp(x, y); break;
                case 4: h.gx.move(x, y); break;
                default: h.gx.clockStep(pick(600000)); break;
            }
            h.runTurn(3);
        }
        while (h.gx.scriptLeft() > 0) h.runTurn(3);
        EXPECT_TRUE(h.p.loop.running) << md;
        EXPECT_GE(h.p.loop.delai, 0);
        EXPECT_LE(h.p.loop.delai, 250000);
        EXPECT_GE(h.p.motion.sdt, h.p.motion.ddt);
        EXPECT_EQ(h.gx.screen().width(), lw::kModes[md].windowWidth);
    }
}

}  // namespace
