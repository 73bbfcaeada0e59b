#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/events.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

TEST(FrameTiming, WithNoDelayTimeAdvancesByDtEveryFrame) {
    Harness h;
    double t = 0;
    for (int i = 1; i <= 100; ++i) {
        lw::frame(h.p);
        t += 0.0025;
        ASSERT_EQ(h.p.motion.t, t) << i;
    }
}

TEST(FrameTiming, ADelayHoldsTimeUntilEnoughClockTimePassed) {
    Harness h;
    h.unpaced();  // the clock moves by the steps below alone
    h.p.loop.frameDelay = 250000;  // 62.5 ms of processor time
    h.p.loop.lastAdvance = h.gx.uclock();
    for (int i = 0; i < 10; ++i) {
        h.gx.advanceUclock(24999);
        lw::frame(h.p);
    }
    EXPECT_EQ(h.p.motion.t, 0.0);  // 249990 units: not yet
    h.gx.advanceUclock(10);
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);
    EXPECT_EQ(h.p.loop.lastAdvance, h.gx.uclock());
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);  // the next wait starts again
}

TEST(FrameTiming, AClockThatJumpsBackDoesNotStallTheAnimation) {
    Harness h;
    h.p.loop.frameDelay = 1000;
    h.gx.setUclock(1000000);
    h.p.loop.lastAdvance = 1000000;
    h.gx.setUclock(10);  // the processor-time clock went backwards
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);
    EXPECT_EQ(h.p.loop.lastAdvance, 10);
}

// A frame clears only what the last one drew and copies only what changed;
// the screen shows what a frame drawn from a clean wave area shows, through
// show switches, a new background colour, the exit question drawn over the
// area and new screen modes.
TEST(FrameTiming, FramesThatClearAndCopyWhatChangedShowWhatFullOnesShow) {
    Harness changed, full;
    const std::vector<int> keys = {'T', 'K', gfx::K_UP, gfx::K_F4, 'k', gfx::K_F4, 'n', gfx::K_F4, 'c',
                                   gfx::K_F4, gfx::K_F4, gfx::K_ESC, gfx::K_F4, gfx::K_F5, 'K',
                                   gfx::K_F5, gfx::K_F5, 'c', gfx::K_F4, gfx::K_RIGHT, 'p', 'p'};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (Harness* h : {&changed, &full}) {
            // Untracked, the wave area is cleared and compared whole each frame.
            if (h == &full) h->p.screen.waveArea.trackDamage(false);
            h->gx.key(keys[i]);
            if (keys[i] == gfx::K_ESC) h->gx.key('n');
            ASSERT_TRUE(h->runTurn());
            if (h == &full) h->p.screen.waveArea.trackDamage(false);
            for (int f = 0; f < 5; ++f) lw::frame(h->p);
        }
        std::string where;
        EXPECT_EQ(lwtest::differencesAt(changed.gx.screen(), 0, 0, full.gx.screen(), &where), 0)
            << "after key " << i << ": " << where;
    }
}

TEST(FrameTiming, EachFrameClearsAndCopiesTheWaveArea) {
    Harness h;
    h.p.screen.areaBackground = gfx::allocColor(0, 0, 0);  // as after key c
    lw::frame(h.p);
    EXPECT_COLOUR(h.screenAt(0, 0), 0u);
    EXPECT_COLOUR(h.screenAt(999, 391), 0u);
    EXPECT_COLOUR(h.screenAt(1000, 100), h.p.screen.windowBackground);
}

TEST(InnerLoop, EndsOnInputsThatAskForAKey) {
    Harness h(Start::Quiet);  // nothing of the automatic show asks
    h.gx.move(300, 500);
    EXPECT_FALSE(lw::frame(h.p));  // motion alone does not end it
    EXPECT_FALSE(lw::frame(h.p));  // nor does an empty poll
    h.gx.key('x');
    EXPECT_TRUE(lw::frame(h.p));
    h.gx.leftDown(300, 500);
    EXPECT_TRUE(lw::frame(h.p));
    EXPECT_TRUE(lw::frame(h.p));  // the left button is held
    h.gx.leftUp(300, 500);
    EXPECT_TRUE(lw::frame(h.p));
    EXPECT_FALSE(lw::frame(h.p));
    h.gx.rightDown(300, 500);
    EXPECT_TRUE(lw::frame(h.p));
    h.gx.rightUp(300, 500);
    EXPECT_FALSE(lw::frame(h.p));
    h.p.autoshow.launchPlaying = true;
    EXPECT_TRUE(lw::frame(h.p));
}

TEST(InnerLoop, TheKeyOfAKeyPressIsDispatched) {
    Harness h(Start::Quiet);
    h.gx.key('W');
    EXPECT_TRUE(h.runTurn());
    EXPECT_KEY(h.p.loop.keyCode, 'W');
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
    h.gx.leftDown(545, 425);  // on the "nhp=" caption: a container gives no key
    h.gx.leftUp(545, 425);
    EXPECT_TRUE(h.runTurn());
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_TRUE(h.runTurn());  // the release ends the inner loop too
    EXPECT_FALSE(h.runTurn(50));  // nothing asks: the frames go on
}

// A key whose turn never ends within the frames allowed fails the test that
// pressed it instead of passing unseen; given frames, it is dispatched.
TEST(InnerLoop, APressWhoseTurnDoesNotEndFailsTheTest) {
    Harness h(Start::Quiet);
    EXPECT_NONFATAL_FAILURE(h.press('W', 0), "did not end within 0 frames");
    EXPECT_EQ(h.p.loop.frameDelay, 0);
    EXPECT_TRUE(h.runTurn());
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
}

// As a user meets it: a key stops the automatic show, the launch script
// plays, then the user's keys are taken.
TEST(MainLoop, RunEndsWithStatusZeroOnEscThenY) {
    Harness h(Start::None);
    h.gx.key('x');
    for (int i = 0; i < 300; ++i) h.gx.idle(0);  // the launch script plays
    h.gx.keys("WWD");
    h.gx.key(gfx::K_ESC);
    h.gx.key('y');
    EXPECT_EQ(lw::run(h.p), 0);
    EXPECT_EQ(h.p.loop.frameDelay, 2000);
    EXPECT_FALSE(h.gx.input().mouseOn());  // the mouse is shut down at the end
}

}  // namespace

namespace {

// Started in another screen mode and without the automatic show: the launch
// script has played before the first frame, the window is the mode's, and the
// user's first key arrives.
TEST(MainLoop, RunStartsInTheModeAskedAndWithoutTheShow) {
    Harness h(Start::None);
    h.gx.key('W');
    h.gx.key(gfx::K_ESC);
    h.gx.key('y');
    EXPECT_EQ(lw::run(h.p, lw::RunStart{0, false}), 0);
    EXPECT_EQ(h.p.screen.screenMode, 0);
    EXPECT_EQ(h.gx.screen().width(), 320);
    EXPECT_EQ(h.p.autoshow.showRunning, 0);
    EXPECT_EQ(h.p.autoshow.launchPlaying, 0);
    EXPECT_EQ(h.p.autoshow.launchEntry, 16);
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
    EXPECT_EQ(h.p.shows.showIndex, 1);  // where the launch script left it
    EXPECT_EQ(h.p.waves.currentSlot, 1);
    EXPECT_EQ(h.p.motion.thirdSystemOn, 0);  // the small modes have no third system
}

}  // namespace
