#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "commands/dispatch.h"
#include "gfx/events.h"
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

TEST(FrameTiming, ADelayHoldsTimeUntilEnoughProcessorTimePassed) {
    Harness h;
    h.p.loop.delai = 250000;  // 62.5 ms of processor time
    h.p.loop.lastclock = h.gx.uclock();
    for (int i = 0; i < 10; ++i) {
        h.gx.advanceUclock(24999);
        lw::frame(h.p);
    }
    EXPECT_EQ(h.p.motion.t, 0.0);  // 249990 units: not yet
    h.gx.advanceUclock(10);
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);
    EXPECT_EQ(h.p.loop.lastclock, h.gx.uclock());
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);  // the next wait starts again
}

TEST(FrameTiming, AClockThatJumpsBackDoesNotStallTheAnimation) {
    Harness h;
    h.p.loop.delai = 1000;
    h.gx.setUclock(1000000);
    h.p.loop.lastclock = 1000000;
    h.gx.setUclock(10);  // the processor-time clock went backwards
    lw::frame(h.p);
    EXPECT_DOUBLE_EQ(h.p.motion.t, 0.0025);
    EXPECT_EQ(h.p.loop.lastclock, 10);
}

TEST(FrameTiming, EachFrameClearsAndCopiesTheWaveArea) {
    Harness h;
    h.p.screen.bkw = gfx::allocColor(0, 0, 0);  // as after key c
    lw::frame(h.p);
    EXPECT_EQ(h.screenAt(0, 0), 0u);
    EXPECT_EQ(h.screenAt(999, 391), 0u);
    EXPECT_EQ(h.screenAt(1000, 100), h.p.screen.coulfond);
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
    h.p.autoshow.startingl = 1;
    EXPECT_TRUE(lw::frame(h.p));
}

TEST(InnerLoop, TheKeyOfAKeyPressIsDispatched) {
    Harness h(Start::Quiet);
    h.gx.key('W');
    EXPECT_TRUE(h.runTurn());
    EXPECT_EQ(h.p.loop.ch, 'W');
    EXPECT_EQ(h.p.loop.delai, 1000);
    h.gx.leftDown(545, 425);  // on the "nhp=" caption: a container gives no key
    h.gx.leftUp(545, 425);
    EXPECT_TRUE(h.runTurn());
    EXPECT_EQ(h.p.loop.ch, -1);
    EXPECT_TRUE(h.runTurn());  // the release ends the inner loop too
    EXPECT_FALSE(h.runTurn(50));  // nothing asks: the frames go on
}

// Keys of the frame timing, each pressed n times from the start-up state.
TEST(TimingKeys, StepsAndClamps) {
    struct Case {
        int key, times;
        int delai;
        double sdt, dt;
    } cases[] = {
        {'W', 1, 1000, 0.0025, 0.0025},
        {'W', 260, 250000, 0.0025, 0.0025},  // clamped at 250 steps
        {'w', 3, 0, 0.0025, 0.0025},         // never below 0
        {'D', 1, 0, 0.0026, 0.0026},
        {'D', 100, 0, 0.0125, 0.0125},       // no upper bound
        {'d', 1, 0, 0.0024, 0.0024},
        {'d', 50, 0, 0.0001, 0.0001},        // down to exactly ddt, no lower
    };
    for (const Case& c : cases) {
        Harness h;
        for (int i = 0; i < c.times; ++i) h.press(c.key);
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) + " x" + std::to_string(c.times));
        EXPECT_EQ(h.p.loop.delai, c.delai);
        EXPECT_NEAR(h.p.motion.sdt, c.sdt, 1e-12);
        EXPECT_NEAR(h.p.motion.dt, c.dt, 1e-12);
    }
}

TEST(TimingKeys, WThenWBackToZero) {
    Harness h;
    for (int i = 0; i < 5; ++i) h.press('W');
    for (int i = 0; i < 7; ++i) h.press('w');
    EXPECT_EQ(h.p.loop.delai, 0);
}

TEST(TimingKeys, PauseStepsAndMoveAgain) {
    Harness h;
    lw::MotionState& m = h.p.motion;
    h.press('p');
    EXPECT_EQ(m.dt, 0.0);
    const double t0 = m.t;
    for (int i = 0; i < 20; ++i) lw::frame(h.p);
    EXPECT_EQ(m.t, t0);  // frames go on, time stands
    h.press('p');
    h.press('p');
    EXPECT_DOUBLE_EQ(m.t - t0, 2 * 0.0025);
    h.press('D');  // changes the chosen step only while paused
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_NEAR(m.sdt, 0.0026, 1e-12);
    h.press('P');
    EXPECT_NEAR(m.dt, 0.0026, 1e-12);
    h.press('P');  // already moving: stays
    EXPECT_NEAR(m.dt, 0.0026, 1e-12);
}

TEST(ExitQuestion, AskedAtTheTopLeftInWhiteOnBlack) {
    Harness h;
    h.gx.key(gfx::K_ESC);
    h.gx.key('n');
    h.runTurn();
    // "E" of the question: some white, and black behind it.
    EXPECT_GT(lwtest::countColourIn(h.gx.screen(), 0, 0, 7, 13, h.p.screen.blanc), 0);
    EXPECT_GT(lwtest::countColourIn(h.gx.screen(), 0, 0, 7, 13, h.p.screen.noir), 0);
    EXPECT_EQ(h.screenAt(13 * 8 + 2, 5), h.p.screen.bk);  // 13 cells wide, no more
    lw::frame(h.p);  // the next frame's copy covers it
    EXPECT_EQ(h.screenAt(2, 5), h.p.screen.bk);
}

TEST(ExitQuestion, AnswersAndWhatTheyDo) {
    struct Case {
        std::vector<int> answer;
        bool running;
        int ch;
    } cases[] = {
        {{'n'}, true, -1},
        {{'x'}, true, -1},
        {{'y'}, false, gfx::K_ESC},
        {{'Y'}, false, gfx::K_ESC},
        {{gfx::K_ESC, 'y'}, false, gfx::K_ESC},  // a second Esc keeps the question
        {{gfx::K_ESC, gfx::K_ESC, 'n'}, true, -1},
    };
    for (const Case& c : cases) {
        Harness h;
        h.gx.key(gfx::K_ESC);
        for (int k : c.answer) h.gx.key(k);
        h.runTurn();
        EXPECT_EQ(h.p.loop.running, c.running);
        EXPECT_EQ(h.p.loop.ch, c.ch);
        EXPECT_EQ(h.gx.scriptLeft(), 0u);
    }
}

TEST(ExitQuestion, MouseClicksDuringTheQuestionAreIgnored) {
    Harness h;
    h.gx.key(gfx::K_ESC);
    h.gx.leftDown(500, 500);
    h.gx.leftUp(500, 500);
    h.gx.rightDown(500, 500);
    h.gx.key('Y');
    h.runTurn();
    EXPECT_FALSE(h.p.loop.running);
}

TEST(ExitQuestion, AQuestionLeftUnansweredFailsTheTestInsteadOfHanging) {
    Harness h;
    h.gx.key(gfx::K_ESC);
    EXPECT_THROW(h.runTurn(), gfx::ScriptExhausted);
}

// A key whose turn never ends within the frames allowed fails the test that
// pressed it instead of passing unseen; given frames, it is dispatched.
TEST(InnerLoop, APressWhoseTurnDoesNotEndFailsTheTest) {
    Harness h(Start::Quiet);
    EXPECT_NONFATAL_FAILURE(h.press('W', 0), "did not end within 0 frames");
    EXPECT_EQ(h.p.loop.delai, 0);
    EXPECT_TRUE(h.runTurn());
    EXPECT_EQ(h.p.loop.delai, 1000);
}

TEST(MainLoop, RunEndsWithStatusZeroOnEscThenY) {
    Harness h(Start::None);
    h.gx.keys("WWD");
    h.gx.key(gfx::K_ESC);
    h.gx.key('y');
    EXPECT_EQ(lw::run(h.p), 0);
    EXPECT_EQ(h.p.loop.delai, 2000);
    EXPECT_FALSE(h.gx.input().mouseOn());  // the mouse is shut down at the end
}

TEST(Dispatch, UnknownCodesPassThroughWithoutEffect) {
    Harness h;
    const int delai = h.p.loop.delai;
    const double sdt = h.p.motion.sdt;
    for (int code : {-1, 0, int('Z'), int('E'), int('q'), int('Q'), 0x200}) {
        h.p.loop.ch = code;
        lw::dispatch(h.p);
        EXPECT_EQ(h.p.loop.ch, code);
    }
    EXPECT_EQ(h.p.loop.delai, delai);
    EXPECT_EQ(h.p.motion.sdt, sdt);
    EXPECT_TRUE(h.p.loop.running);
}

}  // namespace
