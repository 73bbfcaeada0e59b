#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "construct/dialog_storm.h"
#include "display/events.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "state/constants.h"
#include "support/harness.h"
#include "support/invariants.h"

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

// The keys of the shows, the amplitudes and the plane wave, given more often
// so that each show gets its share of them.
const std::vector<int> kShowKeys{'L', 'L', 'I', 'x', 'X', 'y', 'Y', '+', '-', 'n', 'n', 'J', 'j', ',', ';', ':'};
// The keys of the waves, their places and the clocks, and the construction
// dialog, also given more often.
const std::vector<int> kWaveKeys{'3', '3', 'a', 'F', 'N', '+', '+', 'r', 'R', 'm', 'M', 'M', 'k', 'K', 'h', 'u', 'z',
                                 'f', 'f'};
// The help keys, given more often, mostly downwards so that the text reaches its end.
const std::vector<int> kHelpKeys{gfx::K_PGDN, gfx::K_PGDN, gfx::K_PGDN, gfx::K_PGUP};

// A seeded storm of keys, clicks and drags in every screen mode, with the
// window resized to any shape, exposed, focused and moved meanwhile, must
// leave the program running and sane (the sanitizers watch for the rest).
TEST(EventStorm, RandomKeysClicksAndDragsInEveryMode) {
    const std::vector<int> keys = allKeys();
    for (int screenMode = 0; screenMode < 5; ++screenMode) {
        Harness h;
        lw::enterScreenMode(h.p, screenMode);
        h.p.screen.screenMode = static_cast<lw::ScreenMode>(screenMode);
        lw::showLitBoxes(h.p);  // as a mode key does
        std::mt19937 rng(1234 + screenMode);
        // The window's events from a generator of their own, so that the
        // storm's keys and clicks stay what they were without them.
        std::mt19937 windowRng(4321 + screenMode);
        h.gx.openWindow(h.gx.screen().width(), h.gx.screen().height());
        // Inside the construction dialog, random clicks and drawings, then the way out.
        lwtest::DialogStorm dialogs(h, rng);
        std::array<int, 7> showKeysIn{};  // show keys given in each show
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        for (int step = 0; step < 2000; ++step) {
            // Each show in turn gets a stretch of the storm, and is brought
            // back now and then when the storm's keys took the program
            // elsewhere. An A of the storm starts the automatic show again: a
            // few frames of it, then it is stopped, its launch script plays
            // out, and the stretch goes back to its show.
            const bool showPlayed = h.p.autoshow.showRunning || h.p.autoshow.launchPlaying;
            const bool drifted = step % 40 == 0 && h.p.shows.showIndex != step / 280 % 7;
            if (step % 280 == 0 || showPlayed || drifted) {
                while (h.gx.scriptLeft() > 0) h.runTurn(3);
                if (h.p.autoshow.showRunning) h.gx.key(' ');
                for (int i = 0; i < 2000 && (h.p.autoshow.showRunning || h.p.autoshow.launchPlaying); ++i)
                    h.runTurn(3);
                for (int i = 0; i < 7 && h.p.shows.showIndex != step / 280 % 7; ++i) h.press('L');
            }
            const int x = pick(1400) - 200, y = pick(1000) - 100;
            // The middle of a random box of the panel.
            const int b = pick(h.p.panel.lastClickableBox + 1);
            const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
            const int bx = a.x + h.p.panel.boxes[b].w / 2, by = a.y + h.p.panel.boxes[b].h / 2;
            switch (pick(9)) {
                case 0: {
                    int k = keys[pick(static_cast<int>(keys.size()))];
                    if (pick(2) == 0) {
                        k = kShowKeys[pick(static_cast<int>(kShowKeys.size()))];
                        ++showKeysIn[h.p.shows.showIndex];
                    } else if (pick(3) == 0) {
                        k = kWaveKeys[pick(static_cast<int>(kWaveKeys.size()))];
                    } else if (pick(4) == 0) {
                        k = kHelpKeys[pick(static_cast<int>(kHelpKeys.size()))];
                    }
                    h.gx.key(k);
                    if (k == gfx::K_ESC) h.gx.key('n');  // stay in the program
                    break;
                }
                case 1: h.gx.leftDown(x, y); break;
                case 2: h.gx.leftUp(x, y); break;
                case 3: h.gx.rightDown(x, y); h.gx.rightUp(x, y); break;
                case 4: h.gx.move(x, y); break;
                case 5:
                case 6: {
                    // A click on a box, held for a few frames, released inside
                    // or outside; a key that answers the exit question if the
                    // box was the exit box, and does nothing otherwise.
                    h.gx.leftDown(bx, by);
                    for (int i = pick(4); i > 0; --i) {
                        h.gx.clockStep(pick(600000));
                        h.gx.move(bx, by);
                    }
                    if (pick(4) == 0)
                        h.gx.leftUp(x, y);
                    else
                        h.gx.leftUp(bx, by);
                    h.gx.key(0xFF);
                    break;
                }
                case 7: h.gx.rightDown(bx, by); h.gx.rightUp(bx, by); break;
                default: h.gx.clockStep(pick(600000)); break;
            }
            switch (windowRng() % 32) {
                case 0: {
                    const int w = 1 + static_cast<int>(windowRng() % 4096);
                    h.gx.resizeWindow(w, 1 + static_cast<int>(windowRng() % 3072));
                    break;
                }
                case 1: h.gx.exposeWindow(); break;
                case 2: h.gx.focusWindow(windowRng() % 2 == 0); break;
                case 3: {
                    const int x = static_cast<int>(windowRng() % 3000) - 500;
                    h.gx.moveWindow(x, static_cast<int>(windowRng() % 2000) - 500);
                    break;
                }
                default: break;
            }
            h.runTurn(3);
            dialogs.settle();
            const std::vector<std::string> drift = lwtest::panelDrift(h.p);
            ASSERT_TRUE(drift.empty()) << "mode " << screenMode << ", step " << step << ":\n" << lwtest::joinLines(drift);
        }
        while (h.gx.scriptLeft() > 0) h.runTurn(3);
        EXPECT_TRUE(h.p.loop.running) << screenMode;
        if (screenMode != 0) {
            EXPECT_GT(dialogs.opened(), 0) << screenMode;
        }
        for (int show = 0; show < 7; ++show) EXPECT_GT(showKeysIn[show], 0) << "mode " << screenMode << ", show " << show;
        const std::vector<std::string> broken = lwtest::brokenInvariants(h.p);
        EXPECT_TRUE(broken.empty()) << "started in mode " << screenMode << ", now in mode " << h.p.screen.screenMode << ":\n"
                                    << lwtest::joinLines(broken);
    }
}

}  // namespace
