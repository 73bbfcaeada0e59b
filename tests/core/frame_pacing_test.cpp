// The frames' schedule: t keeps the same pace on the clock in every show and
// screen mode, whatever the frames cost; held boxes, the exit question and a
// moving mouse keep their timing on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/dispatch.h"
#include "core/main_loop.h"
#include "display/events.h"
#include "display/frame_pacer.h"
#include "screen/box_table.h"
#include "support/harness.h"
#include "support/mismatches.h"
#include "wave/motion.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

constexpr std::int64_t kSecond = gfx::FramePacer::kUnitsPerSecond;
const int kModeKeys[] = {gfx::K_F1, gfx::K_F2, gfx::K_F3, gfx::K_F4, gfx::K_F5};

// Frames until the clock has moved on by `units`; how many ran.
int runFor(Harness& h, std::int64_t units) {
    const std::int64_t end = h.gx.uclock() + units;
    int frames = 0;
    while (h.gx.uclock() < end) {
        lw::frame(h.p);
        ++frames;
    }
    return frames;
}

// How far t goes in one second of the clock, after a few frames to settle.
double paceOverOneSecond(Harness& h) {
    runFor(h, kSecond / 10);
    const double t0 = h.p.motion.t;
    runFor(h, kSecond);
    return h.p.motion.t - t0;
}

// Screen mode screenMode (0 to 4), then a line show (1/7) or a plane show (3/7) at
// the mode's default step.
void enterModeAndShow(Harness& h, int screenMode, bool plane) {
    if (h.p.screen.screenMode != screenMode) h.press(kModeKeys[screenMode]);
    ASSERT_EQ(h.p.screen.screenMode, screenMode);
    ASSERT_EQ(h.p.shows.showIndex, 0);
    if (plane) {
        h.press(kModeKeys[screenMode]);
        h.press(kModeKeys[screenMode]);
        ASSERT_EQ(h.p.shows.showIndex, 2);
    }
    lw::MotionState& m = h.p.motion;
    m.chosenDt = m.dt = lw::defaultTimeStep(m, screenMode, plane);
}

TEST(FramePacing, TheSamePaceInEveryScreenModeAndShowFamily) {
    for (const double pace : {1.0, 0.5, 2.5}) {
        for (int screenMode = 0; screenMode < 5; ++screenMode) {
            for (const bool plane : {false, true}) {
                SCOPED_TRACE("pace " + std::to_string(pace) + ", screen mode " + std::to_string(screenMode) +
                             (plane ? ", show 3/7" : ", show 1/7"));
                Harness h;
                h.gx.refreshHz = 60;  // most frames only move the model on
                h.p.loop.pace = pace;
                enterModeAndShow(h, screenMode, plane);
                EXPECT_NEAR(paceOverOneSecond(h), pace, h.p.motion.dt);
            }
        }
    }
}

// The frames' rate follows the mode and the show family alone: a larger
// step by D is a faster pace, in the ratio of the steps.
TEST(FramePacing, KeyDChangesThePaceByTheRatioOfTheSteps) {
    Harness h;
    enterModeAndShow(h, 3, false);
    const double before = paceOverOneSecond(h);
    const double oldStep = h.p.motion.dt;
    for (int i = 0; i < 10; ++i) h.press('D');
    const double newStep = h.p.motion.dt;
    ASSERT_NEAR(newStep, oldStep + 10 * h.p.motion.dtStep, 1e-12);
    EXPECT_NEAR(paceOverOneSecond(h) / before, newStep / oldStep, 2 * newStep);
    for (int i = 0; i < 20; ++i) h.press('d');
    EXPECT_NEAR(paceOverOneSecond(h) / before, h.p.motion.dt / oldStep, 2 * oldStep);
}

TEST(FramePacing, PaceZeroAdvancesTOncePerFrameWithoutSleeping) {
    Harness h;
    h.unpaced();
    const std::int64_t clock = h.gx.uclock();
    for (int i = 1; i <= 500; ++i) lw::frame(h.p);
    EXPECT_NEAR(h.p.motion.t, 500 * 0.0025, 1e-12);
    EXPECT_EQ(h.gx.sleeps, 0);
    EXPECT_EQ(h.gx.uclock(), clock);
}

// Frames that cost more than their slot run back to back; after a stall the
// frames catch up no more than a tenth of a second, so the motion does not
// race to make up for it.
TEST(FramePacing, AStallIsNotMadeUpByABurstOfMotion) {
    Harness h;
    enterModeAndShow(h, 3, false);
    runFor(h, kSecond / 2);
    h.gx.clockStep(2 * kSecond);  // the machine stops for 2 s at the next poll
    lw::frame(h.p);
    const double after = paceOverOneSecond(h);
    EXPECT_GT(after, 0.9);
    EXPECT_LT(after, 1.1 + h.p.motion.dt);

    // Frames of three slots each run back to back (sleeping only when the
    // schedule starts afresh), t a step a frame.
    h.gx.uclockPerPoll = 3 * lw::frameSlot(h.p);
    const std::int64_t slept = h.gx.slept;
    const double slow = paceOverOneSecond(h);
    EXPECT_LT(h.gx.slept - slept, kSecond / 10);
    EXPECT_NEAR(slow, 1.0 / 3, 0.02);
    // Fast again: at most 0.1 s made up.
    h.gx.uclockPerPoll = 0;
    const double t0 = h.p.motion.t;
    runFor(h, kSecond);
    EXPECT_GT(h.p.motion.t - t0, 0.99);
    EXPECT_LT(h.p.motion.t - t0, 1.1 + 2 * h.p.motion.dt);
}

// With a screen of 60 pictures a second, only the frames that fall on them
// are drawn; the others move the model on, and the picture drawn is the same
// as if every frame had been.
TEST(FramePacing, OnlyTheFramesTheScreenShowsAreDrawnAndTheyLookTheSame) {
    Harness skipping, every;
    skipping.gx.refreshHz = 60;
    for (Harness* h : {&skipping, &every}) {
        // Three systems moving, with clocks: every renderer of the frame.
        h->press('T');
        for (int i = 0; i < 20; ++i) h->press(gfx::K_UP);
        h->press('K');
    }
    int shown = 0, compared = 0;
    lwtest::Mismatches pictures;
    for (int frame = 0; frame < 800; ++frame) {
        lw::frame(skipping.p);
        lw::frame(every.p);
        if (!skipping.p.loop.pacer.shown()) continue;
        if (shown++ % 10 != 0) continue;
        ++compared;
        ASSERT_EQ(skipping.p.motion.t, every.p.motion.t);
        const gfx::Context& a = skipping.gx.screen();
        const gfx::Context& b = every.gx.screen();
        long long differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
        pictures.check(differ == 0,
                       [&] { return std::to_string(differ) + " pixels differ at frame " + std::to_string(frame); });
    }
    EXPECT_TRUE(pictures.none());
    // 800 frames of 2.5 ms are 2 s: 120 pictures.
    EXPECT_NEAR(shown, 120, 2);
    EXPECT_GT(compared, 0);
}

TEST(FramePacer, PicturesAtTheScreensRateOrTheFpsLimitIfLower) {
    const struct {
        int refresh, fps;
        std::int64_t gap;
    } cases[] = {
        {60, 0, kSecond / 60}, {60, 30, kSecond / 30}, {60, 1000, kSecond / 60},
        {144, 0, kSecond / 144}, {0, 0, 0}, {0, 25, kSecond / 25},
    };
    for (const auto& c : cases) {
        gfx::HeadlessDisplay d;
        d.refreshHz = c.refresh;
        gfx::FramePacer pacer;
        pacer.setFpsLimit(c.fps);
        EXPECT_EQ(pacer.presentGap(d), c.gap) << "refresh " << c.refresh << ", fps " << c.fps;
    }
}

// Holding the Up box: the first repeat 125 ms after the press, then one every
// 6.25 ms (at the first frame after it), the same whether the frames slept
// their slots or cost that time drawing.
TEST(FramePacing, AHeldBoxRepeatsOnTheClockWhetherOrNotTheLoopSlept) {
    std::vector<std::int64_t> times[2];
    for (const bool sleeping : {true, false}) {
        SCOPED_TRACE(sleeping ? "sleeping" : "busy");
        Harness h;
        enterModeAndShow(h, 3, false);
        const std::int64_t slot = lw::frameSlot(h.p);
        if (!sleeping) {
            h.unpaced();
            h.gx.uclockPerPoll = slot;  // each frame costs its slot
        }
        const lw::Point a = lw::absolutePosition(h.p.panel.boxes, lw::kBoxSpeedUp);
        h.gx.leftDown(a.x + h.p.panel.boxes[lw::kBoxSpeedUp].w / 2, a.y + h.p.panel.boxes[lw::kBoxSpeedUp].h / 2);
        ASSERT_TRUE(h.runTurn(1));
        ASSERT_EQ(h.p.loop.keyCode, gfx::K_UP);
        const std::int64_t pressed = h.gx.uclock();
        std::vector<std::int64_t>& at = times[sleeping ? 0 : 1];
        lwtest::Mismatches slept;
        int turn = 0;
        while (h.gx.uclock() - pressed < kSecond / 4) {
            ASSERT_TRUE(h.runTurn(1));  // the held button ends every frame
            ++turn;
            if (h.p.loop.keyCode == gfx::K_UP) at.push_back(h.gx.uclock() - pressed);
            if (sleeping) slept.check(h.gx.sleeps > 0, [&] { return "no sleep by turn " + std::to_string(turn); });
        }
        EXPECT_TRUE(slept.none());
        ASSERT_GE(at.size(), 10u);
        EXPECT_GE(at[0], 500000);
        EXPECT_LT(at[0], 500000 + slot);
        lwtest::Mismatches gaps;
        for (std::size_t i = 1; i < at.size(); ++i) {
            const std::int64_t gap = at[i] - at[i - 1];
            gaps.check(gap >= 25000 && gap <= 25000 + slot, [&] {
                return "repeat " + std::to_string(i) + " " + std::to_string(gap) + " after the one before";
            });
        }
        EXPECT_TRUE(gaps.none()) << "gaps from 25000 to " << 25000 + slot;
    }
    ASSERT_EQ(times[0].size(), times[1].size());
    lwtest::Mismatches same;
    for (std::size_t i = 0; i < times[0].size(); ++i)
        same.check(times[0][i] == times[1][i], [&] {
            return "repeat " + std::to_string(i) + ": " + std::to_string(times[0][i]) + " sleeping, " +
                   std::to_string(times[1][i]) + " busy";
        });
    EXPECT_TRUE(same.none());
}

// The question waits for its key on the frames' schedule: no more polls a
// second than the main loop makes, and none faster than the screen shows.
TEST(FramePacing, TheExitQuestionPollsNoMoreOftenThanTheFrames) {
    for (const int refresh : {0, 60}) {
        for (const bool plane : {false, true}) {
            SCOPED_TRACE(std::string(plane ? "plane show" : "line show") + ", refresh " +
                         std::to_string(refresh));
            Harness h;
            h.gx.refreshHz = refresh;
            enterModeAndShow(h, 3, plane);
            runFor(h, kSecond / 10);
            const long long before = h.gx.polls;
            runFor(h, kSecond);
            const long long framePolls = h.gx.polls - before;

            // The answer comes one second after the question.
            std::int64_t asked = 0;
            long long questionPolls = 0;
            h.gx.onScriptUsedUp = [&] {
                if (asked == 0) {
                    asked = h.gx.uclock();
                    questionPolls = h.gx.polls;
                }
                if (h.gx.uclock() - asked < kSecond)
                    h.gx.idle(0);
                else
                    h.gx.key('n');
            };
            h.press(gfx::K_ESC);
            questionPolls = h.gx.polls - questionPolls;
            EXPECT_EQ(h.p.loop.keyCode, -1);
            EXPECT_LE(questionPolls, framePolls + 1);
            if (refresh > 0) {
                EXPECT_LE(questionPolls, refresh + 1);
            }
            EXPECT_GT(questionPolls, 10);  // it still answers within a frame or two
        }
    }
}

// A burst of pointer motion queued while the program was busy ahead of a key:
// the motions come as one, and the key is taken at the second frame.
TEST(FramePacing, AMovingMouseDelaysAKeyByAtMostTwoFrames) {
    Harness h;
    h.gx.burst(501);
    for (int i = 0; i < 500; ++i) h.gx.move(100 + i % 300, 420 + i % 100);
    h.gx.key('W');
    int frames = 0;
    while (!lw::frame(h.p)) ASSERT_LT(++frames, 10);
    EXPECT_LE(frames + 1, 2);
    lw::takeKey(h.p);
    lw::dispatch(h.p);
    EXPECT_EQ(h.p.loop.keyCode, 'W');
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
    EXPECT_EQ(h.gx.input().x(), 100 + 499 % 300);  // the pointer where the last motion left it
}

}  // namespace
