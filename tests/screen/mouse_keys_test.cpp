// Mouse clicks turned into keys: the hit test, the held-box state machine of
// each kind of box, the right-button rules, and how the main loop takes and
// dispatches what they give.
//
// Places in screen mode 3 (boxes 100 x 50, panel top 404), worked out from
// the layout rules: box k of the main grid at ((k / 3) * 102, 404 + (k % 3) * 52);
// key sub-boxes 22 x 18 at (2, 4) or (2, 26) in their parent; mini sub-boxes
// 20 x 12 (19 x 12 in the third column) at columns 28, 52, 76 and rows 3, 34;
// box 71 at (714, 404), its H box 75 at (73, 17), 11 x 12, and = box 74 at (86, 17).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/dispatch.h"
#include "core/main_loop.h"
#include "display/events.h"
#include "gfx/text.h"
#include "screen/box_names.h"
#include "screen/mouse_keys.h"
#include "support/harness.h"
#include "support/pixels.h"
#include "wave/profiles.h"

namespace {

using lwtest::Harness;
using lwtest::copyArea;
using lwtest::countColourIn;
using lwtest::differencesAt;

// Absolute places of the boxes used below.
constexpr int kPlusX = 512, kPlusY = 408;    // box 27 (+) in box 15
constexpr int kWX = 512, kWY = 460;          // box 29 (+W) in box 16
constexpr int kPauseX = 512, kPauseY = 512;  // box 31 (p) in box 17
constexpr int kMoveX = 512, kMoveY = 534;    // box 32 (P) in box 17
constexpr int kBox3X = 102, kBox3Y = 404;    // wave box 3, the current slot at start-up

// A started, quiet program; the table tests start a fresh one per case.
class MouseKeys : public ::testing::Test {
protected:
    // Times below are the clock's steps between events alone.
    void SetUp() override { h.unpaced(); }

    // Puts the pointer of the last event at (x, y) with no flags.
    void pointAt(int x, int y) {
        h.p.loop.lastEvent = gfx::MouseEvent{};
        h.p.loop.lastEvent.x = x;
        h.p.loop.lastEvent.y = y;
    }

    // Whether the "*" mark shows in wave box 3 in the lit plot colour: every
    // pixel of the glyph, drawn at (w - 16, h - 16) of the box, is green.
    bool starShown() {
        const lw::ScreenState& s = h.p.screen;
        gfx::Context glyph(8, 16);
        gfx::TextOption o;
        o.font = s.tallFont;
        o.fg = 1;
        o.bg = 0;
        gfx::drawString(glyph, "*", 1, 0, 0, o);
        int inked = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                if (glyph.pixel(x, y) != 1) continue;
                ++inked;
                if (h.screenAt(kBox3X + 100 - 16 + x, kBox3Y + 50 - 16 + y) != s.litColour) return false;
            }
        return inked > 0;
    }

    Harness h{lwtest::Start::Quiet};
};

// --- The hit test ----------------------------------------------------------

TEST_F(MouseKeys, HitTestFindsTheInnermostBoxStrictlyInsideItsOutline) {
    struct Case {
        int x, y, last, box;
        const char* what;
    } cases[] = {
        {50, 430, 70, 0, "middle of wave box 0"},
        {1, 405, 70, 0, "first pixel inside wave box 0"},
        {0, 430, 70, -1, "left outline of box 0"},
        {100, 430, 70, -1, "right outline of box 0 (x + w)"},
        {50, 404, 70, -1, "top outline of box 0"},
        {50, 454, 70, -1, "bottom outline of box 0 (y + h)"},
        {50, 453, 70, 0, "last row inside box 0"},
        {101, 430, 70, -1, "the gap between columns 0 and 1"},
        {103, 405, 70, 3, "first pixel inside wave box 3"},
        {513, 409, 70, 27, "first pixel inside the + box"},
        {533, 425, 70, 27, "last pixel inside the + box"},
        {512, 415, 70, 15, "left outline of the + box: only its container"},
        {534, 415, 70, 15, "right outline of the + box"},
        {520, 408, 70, 15, "top outline of the + box"},
        {520, 426, 70, 15, "bottom outline of the + box"},
        {545, 425, 70, 15, "the nhp= caption of box 15"},
        {510, 425, 70, -1, "left outline of box 15"},
        {420, 415, 70, 21, "the Up box"},
        {420, 440, 70, 22, "the Down box"},
        {595, 413, 70, 57, "the s box"},
        {595, 444, 70, 58, "the S box"},
        {490, 516, 70, 63, "hidden box 63 (z)"},
        {490, 547, 70, 64, "hidden box 64 (Z)"},
        {545, 495, 70, 66, "hidden box 66 (E)"},
        {570, 495, 70, 68, "hidden box 68 (q)"},
        {595, 495, 70, 70, "hidden box 70 (Q)"},
        {693, 465, 70, 39, "the F5 box"},
        {792, 427, 70, -1, "box 75 lies beyond the boxes tested"},
        {792, 427, 75, 75, "box 75, the H box"},
        {805, 427, 75, 74, "box 74, the = box"},
        {760, 410, 75, 71, "the third system's container"},
        {900, 700, 75, -1, "outside every box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pointAt(c.x, c.y);
        EXPECT_EQ(lw::boxUnderPointer(h.p, 0, c.last), c.box);
    }
}

TEST_F(MouseKeys, HitTestOnlyLooksAtTheBoxesAsked) {
    pointAt(520, 415);  // inside box 27, which lies inside box 15
    EXPECT_EQ(lw::boxUnderPointer(h.p, 27, 27), 27);
    EXPECT_EQ(lw::boxUnderPointer(h.p, 15, 15), 15);
    EXPECT_EQ(lw::boxUnderPointer(h.p, 0, 26), 15);
    EXPECT_EQ(lw::boxUnderPointer(h.p, 28, 70), -1);
}

// --- The held-box state machine, through the main loop ---------------------

enum Act { Down, Up, Move, Hold };

struct Ev {
    Act act;
    int x, y;
    std::int64_t advance;  // processor time passing before the poll
    int ch;                // key taken in the turn
    int lit;               // boxLit of the watched box afterwards
};

struct Scenario {
    const char* name;
    int box;  // the box whose lit state is watched
    std::vector<Ev> evs;
};

TEST_F(MouseKeys, EachKindOfBoxAnswersPressHoldAndRelease) {
    const int U = gfx::K_UP;
    const Scenario scenarios[] = {
        {"release key: its key when released inside",
         27,
         {{Down, 520, 415, 0, -1, 1}, {Hold, 0, 0, 1000000, -1, 1}, {Up, 520, 415, 0, '+', 0}}},
        {"release key: slid out and released, nothing",
         27,
         {{Down, 520, 415, 0, -1, 1}, {Move, 545, 440, 0, -1, 0}, {Up, 545, 440, 0, -1, 0}}},
        {"release key: slid out and back in, still nothing",
         27,
         {{Down, 520, 415, 0, -1, 1},
          {Move, 545, 440, 0, -1, 0},
          {Move, 520, 415, 0, -1, 0},
          {Up, 520, 415, 0, -1, 0}}},
        {"repeat key: at once, after 500000, then every 25000 at most once a call",
         21,
         {{Down, 420, 415, 0, U, 1},
          {Hold, 0, 0, 499999, -1, 1},
          {Hold, 0, 0, 1, U, 1},
          {Hold, 0, 0, 24999, -1, 1},
          {Hold, 0, 0, 1, U, 1},
          {Hold, 0, 0, 25000, U, 1},
          {Hold, 0, 0, 250000, U, 1},  // ten intervals passed: still one key
          {Hold, 0, 0, 0, -1, 1},
          {Up, 420, 415, 0, -1, 0}}},
        {"repeat key: the delay starts again on a new press",
         21,
         {{Down, 420, 415, 0, U, 1},
          {Hold, 0, 0, 500000, U, 1},
          {Up, 420, 415, 0, -1, 0},
          {Down, 420, 415, 0, U, 1},
          {Hold, 0, 0, 25000, -1, 1},
          {Hold, 0, 0, 474999, -1, 1},
          {Hold, 0, 0, 1, U, 1},
          {Up, 420, 415, 0, -1, 0}}},
        {"repeat key: left after a repeat and released outside, then pressed again",
         21,
         {{Down, 420, 415, 0, U, 1},
          {Hold, 0, 0, 500000, U, 1},
          {Move, 900, 700, 0, -1, 0},
          {Up, 900, 700, 0, -1, 0},
          {Down, 420, 415, 0, U, 1},
          {Hold, 0, 0, 25000, -1, 1},  // the first delay again, not the interval
          {Hold, 0, 0, 475000, U, 1},
          {Up, 420, 415, 0, -1, 0}}},
        {"repeat key: leaving it stops the repeats",
         21,
         {{Down, 420, 415, 0, U, 1},
          {Move, 420, 428, 0, -1, 0},  // between the Up and Down boxes
          {Hold, 0, 0, 600000, -1, 0},
          {Move, 420, 415, 0, -1, 0},
          {Hold, 0, 0, 600000, -1, 0},
          {Up, 420, 415, 0, -1, 0}}},
        {"press outside every box, then onto a repeat key: nothing",
         21,
         {{Down, 900, 700, 0, -1, 0},
          {Move, 420, 415, 0, -1, 0},
          {Hold, 0, 0, 600000, -1, 0},
          {Up, 420, 415, 0, -1, 0}}},
        // A wave box stays lit after its key: the slot it chose is current.
        {"wave box: its key on the press only",
         0,
         {{Down, 50, 430, 0, '0', 1}, {Hold, 0, 0, 1000000, -1, 1}, {Up, 50, 430, 0, -1, 1}}},
        {"wave box a", 10, {{Down, 350, 480, 0, 'a', 1}, {Up, 350, 480, 0, -1, 1}}},
        {"wave box b", 11, {{Down, 350, 530, 0, 'b', 1}, {Up, 350, 530, 0, -1, 1}}},
        {"container: nothing on press, hold or release",
         15,
         {{Down, 545, 425, 0, -1, 0}, {Hold, 0, 0, 1000000, -1, 0}, {Up, 545, 425, 0, -1, 0}}},
        {"hidden release key E", 66, {{Down, 545, 495, 0, -1, 1}, {Up, 545, 495, 0, 'E', 0}}},
        {"hidden repeat key Z", 64, {{Down, 490, 547, 0, 'Z', 1}, {Hold, 0, 0, 500000, 'Z', 1}, {Up, 490, 547, 0, -1, 0}}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        Harness hh(lwtest::Start::Quiet);
        hh.unpaced();
        for (std::size_t i = 0; i < sc.evs.size(); ++i) {
            const Ev& e = sc.evs[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (e.act) {
                case Down: hh.gx.leftDown(e.x, e.y); break;
                case Up: hh.gx.leftUp(e.x, e.y); break;
                case Move: hh.gx.move(e.x, e.y); break;
                case Hold: break;  // an empty poll still reports the held button
            }
            hh.gx.advanceUclock(e.advance);
            hh.p.loop.keyCode = -2;
            // Every one of these events ends the inner loop at its own frame.
            ASSERT_TRUE(hh.runTurn(1));
            EXPECT_KEY(hh.p.loop.keyCode, e.ch);
            EXPECT_EQ(hh.p.panel.boxLit[sc.box], e.lit);
        }
        EXPECT_EQ(hh.p.panel.heldBox, -1);
        EXPECT_FALSE(hh.runTurn(3));  // button up: the frames go on
    }
}

TEST_F(MouseKeys, ClicksOnAnOutlineGiveNothing) {
    struct Case {
        int x, y;
        int onPress, onRelease;
        const char* what;
    } cases[] = {
        {102, 430, -1, -1, "left outline of wave box 3"},
        {103, 430, '3', -1, "just inside it"},
        {202, 430, -1, -1, "right outline of wave box 3"},
        {201, 430, '3', -1, "just inside it"},
        {512, 415, -1, -1, "left outline of the + box"},
        {513, 415, -1, '+', "just inside it"},
        {534, 415, -1, -1, "right outline of the + box"},
        {533, 415, -1, '+', "just inside it"},
        {520, 408, -1, -1, "top outline of the + box"},
        {520, 409, -1, '+', "just inside it"},
        {520, 426, -1, -1, "bottom outline of the + box"},
        {520, 425, -1, '+', "just inside it"},
        {510, 415, -1, -1, "outline of box 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness hh(lwtest::Start::Quiet);
        const std::array<bool, 95> lit = hh.p.panel.boxLit;
        hh.gx.leftDown(c.x, c.y);
        ASSERT_TRUE(hh.runTurn(1));
        EXPECT_KEY(hh.p.loop.keyCode, c.onPress);
        hh.gx.leftUp(c.x, c.y);
        ASSERT_TRUE(hh.runTurn(1));
        EXPECT_KEY(hh.p.loop.keyCode, c.onRelease);
        EXPECT_EQ(hh.p.panel.boxLit, lit);
    }
}

TEST_F(MouseKeys, AHeldKeyBoxShowsGreenOnGreyAndSlidingOutRestoresIt) {
    const lw::ScreenState& s = h.p.screen;
    // The interior of the + box, inside its outline.
    const int x1 = kPlusX + 1, y1 = kPlusY + 1, x2 = kPlusX + 21, y2 = kPlusY + 17;
    const gfx::Context before = copyArea(h.gx.screen(), x1, y1, x2, y2);
    EXPECT_EQ(countColourIn(h.gx.screen(), x1, y1, x2, y2, s.litColour), 0);
    EXPECT_GT(countColourIn(h.gx.screen(), x1, y1, x2, y2, s.defaultBackground), 0);

    h.gx.leftDown(520, 415);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_GT(countColourIn(h.gx.screen(), x1, y1, x2, y2, s.litColour), 0);
    EXPECT_GT(countColourIn(h.gx.screen(), x1, y1, x2, y2, s.textColour), 0);
    EXPECT_EQ(countColourIn(h.gx.screen(), x1, y1, x2, y2, s.defaultBackground), 0);

    h.gx.move(545, 440);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(differencesAt(h.gx.screen(), x1, y1, before), 0);
}

TEST_F(MouseKeys, AHiddenBoxFlashesWhileHeldAndIsRestoredOnRelease) {
    // Box 66 lies at (538, 490), 20 x 12, and is never drawn.
    const gfx::Context before = copyArea(h.gx.screen(), 538, 490, 558, 502);
    h.gx.leftDown(545, 495);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_GT(differencesAt(h.gx.screen(), 538, 490, before), 0);
    h.gx.leftUp(545, 495);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'E');
    EXPECT_EQ(differencesAt(h.gx.screen(), 538, 490, before), 0);
}

// --- What the main loop does with the keys ---------------------------------

TEST_F(MouseKeys, HoldingThePlusWBoxStepsTheDelayAtOnceThenRepeats) {
    lw::LoopState& lp = h.p.loop;
    ASSERT_EQ(lp.frameDelay, 0);
    h.gx.leftDown(kWX + 11, kWY + 8);
    ASSERT_TRUE(h.runTurn());
    EXPECT_EQ(lp.frameDelay, 1000);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxDelayUp], 1);

    // 49 frames of 10000 units each: still short of the first repeat.
    for (int i = 0; i < 49; ++i) {
        h.gx.advanceUclock(10000);
        ASSERT_TRUE(h.runTurn(1));  // the held button ends every frame's inner loop
    }
    EXPECT_EQ(lp.frameDelay, 1000);
    h.gx.advanceUclock(10000);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(lp.frameDelay, 2000);

    // Then one step per 25000 units: frames of 5000 give one every fifth.
    for (int i = 1; i <= 20; ++i) {
        h.gx.advanceUclock(5000);
        ASSERT_TRUE(h.runTurn(1));
        EXPECT_EQ(lp.frameDelay, 2000 + 1000 * (i / 5)) << "frame " << i;
    }
    // Frames slower than the interval still give one step each.
    for (int i = 1; i <= 3; ++i) {
        h.gx.advanceUclock(80000);
        ASSERT_TRUE(h.runTurn(1));
        EXPECT_EQ(lp.frameDelay, 6000 + 1000 * i);
    }

    h.gx.leftUp(kWX + 11, kWY + 8);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(lp.frameDelay, 9000);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxDelayUp], 0);
    h.gx.advanceUclock(1000000);
    EXPECT_FALSE(h.runTurn(5));
    EXPECT_EQ(lp.frameDelay, 9000);
}

TEST_F(MouseKeys, ThePauseBoxPausesAndEndsWithOnlyItselfLit) {
    lw::MotionState& m = h.p.motion;
    const lw::PanelState& pn = h.p.panel;
    const lw::ScreenState& s = h.p.screen;
    ASSERT_EQ(pn.boxLit[lw::kBoxPause], 0);  // moving at start-up: P lit
    ASSERT_EQ(pn.boxLit[lw::kBoxMove], 1);

    // The press lights p and gives p; p's handler pauses and toggles p and P.
    h.gx.leftDown(kPauseX + 8, kPauseY + 8);
    ASSERT_TRUE(h.runTurn());
    EXPECT_KEY(h.p.loop.keyCode, 'p');
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_EQ(pn.boxLit[lw::kBoxPause], 0);
    EXPECT_EQ(pn.boxLit[lw::kBoxMove], 0);

    // Held past the first delay, p repeats: while paused that is one step.
    const double t0 = m.t;
    h.gx.advanceUclock(500000);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'p');
    EXPECT_DOUBLE_EQ(m.t, t0 + m.chosenDt);
    EXPECT_EQ(pn.boxLit[lw::kBoxPause], 0);

    // The release toggles p again: paused, with p lit and P not.
    h.gx.leftUp(kPauseX + 8, kPauseY + 8);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_EQ(pn.boxLit[lw::kBoxPause], 1);
    EXPECT_EQ(pn.boxLit[lw::kBoxMove], 0);
    // The label's background, at the interior's first pixel: grey when lit.
    EXPECT_COLOUR(h.screenAt(kPauseX + 1, kPauseY + 1), s.textColour);
    EXPECT_COLOUR(h.screenAt(kMoveX + 1, kMoveY + 1), s.defaultBackground);
}

TEST_F(MouseKeys, AKeyPressWinsOverAMousePressInTheSameEvent) {
    struct Case {
        int x, y, key;
        int frameDelay;
        double chosenDt;
        const char* what;
    } cases[] = {
        {kWX + 11, kWY + 8, 'D', 0, 0.0026, "D typed while pressing the +W box"},
        {50, 430, 'W', 1000, 0.0025, "W typed while pressing wave box 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness hh;
        gfx::MouseEvent& e = hh.p.loop.lastEvent;
        e.flags = gfx::M_KEYPRESS | gfx::M_LEFT_DOWN;
        e.x = c.x;
        e.y = c.y;
        e.buttons = gfx::M_LEFT;
        e.key = c.key;
        lw::takeKey(hh.p);
        EXPECT_KEY(hh.p.loop.keyCode, c.key);
        lw::dispatch(hh.p);
        EXPECT_EQ(hh.p.loop.frameDelay, c.frameDelay);
        EXPECT_NEAR(hh.p.motion.chosenDt, c.chosenDt, 1e-12);
    }
}

// --- The right button ------------------------------------------------------

TEST_F(MouseKeys, RightClickOnTheCurrentWaveMarksAndUnmarksIt) {
    lw::WaveState& w = h.p.waves;
    const lw::ScreenState& s = h.p.screen;
    ASSERT_EQ(w.currentSlot, 3);
    ASSERT_EQ(w.markedSlot, -1);
    ASSERT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);
    EXPECT_FALSE(starShown());

    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_EQ(w.markedSlot, 3);
    EXPECT_EQ(w.markedConstructed, 0);
    EXPECT_TRUE(starShown());
    // The box is lit again after the redraw: lit background, none unlit.
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);
    EXPECT_EQ(countColourIn(h.gx.screen(), kBox3X + 1, kBox3Y + 1, kBox3X + 99, kBox3Y + 49, s.miniatureBackground), 0);
    EXPECT_GT(countColourIn(h.gx.screen(), kBox3X + 1, kBox3Y + 1, kBox3X + 99, kBox3Y + 49, s.waveBoxFrame), 2000);
    // The other wave boxes stay unlit.
    EXPECT_GT(countColourIn(h.gx.screen(), 103, 457, 201, 505, s.miniatureBackground), 2000);

    h.gx.rightUp(150, 430);
    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn());
    EXPECT_EQ(w.markedSlot, -1);
    EXPECT_EQ(w.markedConstructed, 0);
    EXPECT_FALSE(starShown());
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);
    EXPECT_EQ(countColourIn(h.gx.screen(), kBox3X + 1, kBox3Y + 1, kBox3X + 99, kBox3Y + 49, s.miniatureBackground), 0);
}

TEST_F(MouseKeys, RightClickMarksTheSlotShownInTheSecondGroup) {
    // Slot 15 of the second group lies in wave box 3, the box lit at start-up.
    lw::WaveState& w = h.p.waves;
    w.groupStart = 12;
    w.currentSlot = 15;
    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_EQ(w.markedSlot, 15);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);
    EXPECT_TRUE(starShown());
}

TEST_F(MouseKeys, RightClickAfterSwitchingProfilesMarksAgainInTheNewState) {
    lw::WaveState& w = h.p.waves;
    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn(1));
    ASSERT_EQ(w.markedSlot, 3);
    ASSERT_EQ(w.markedConstructed, 0);

    // Slot 3 now shows a constructed wave: a triangle sampled over period 2.
    w.periods[3] = 2.0;
    w.samples[3].clear();
    for (int i = 0; i <= 2 * w.ux; ++i) w.samples[3].push_back(i <= w.ux ? i / 25.0 : (2 * w.ux - i) / 25.0);
    w.hasSamples[3] = true;
    w.profiles[3] = lw::sampledTransverse;

    h.gx.rightUp(150, 430);
    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn());
    EXPECT_EQ(w.markedSlot, 3);  // marked again, not unmarked
    EXPECT_EQ(w.markedConstructed, 1);
    EXPECT_TRUE(starShown());
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);

    // In the same state a further click unmarks it.
    h.gx.rightUp(150, 430);
    h.gx.rightDown(150, 430);
    ASSERT_TRUE(h.runTurn());
    EXPECT_EQ(w.markedSlot, -1);
    EXPECT_EQ(w.markedConstructed, 1);
    EXPECT_FALSE(starShown());
}

TEST_F(MouseKeys, RightClickOnTheSystemBoxesGivesTheCentralWaveKeys) {
    struct Case {
        int x, y, lastClickableBox, ch;
        const char* what;
    } cases[] = {
        {595, 413, 70, ',', "s box: S0's central wave"},
        {595, 444, 70, ';', "S box: S1's central wave"},
        {792, 427, 70, ':', "H box, third-system panel not shown"},
        {792, 427, 75, ':', "H box, third-system panel shown"},
        {788, 422, 70, ':', "first pixel inside the H box"},
        {787, 427, 70, -1, "left outline of the H box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness hh(lwtest::Start::Quiet);
        hh.p.panel.lastClickableBox = c.lastClickableBox;
        const std::array<bool, 95> lit = hh.p.panel.boxLit;
        hh.gx.rightDown(c.x, c.y);
        ASSERT_TRUE(hh.runTurn(1));
        EXPECT_KEY(hh.p.loop.keyCode, c.ch);
        EXPECT_EQ(hh.p.panel.boxLit, lit);  // the right button lights nothing here
        EXPECT_EQ(hh.p.waves.markedSlot, -1);
    }
}

TEST_F(MouseKeys, RightClickElsewhereChangesNothing) {
    struct Case {
        int x, y;
        const char* what;
    } cases[] = {
        {150, 480, "wave box 4, not the current slot"},
        {102, 430, "outline of the current wave's box"},
        {545, 425, "the nhp= container"},
        {520, 415, "the + box"},
        {420, 415, "the Up box"},
        {805, 427, "the = box"},
        {900, 700, "outside every box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness hh(lwtest::Start::Quiet);
        const std::array<bool, 95> lit = hh.p.panel.boxLit;
        const gfx::Context panel = copyArea(hh.gx.screen(), 0, 404, 1023, 767);
        const double chosenDt = hh.p.motion.chosenDt;
        hh.gx.rightDown(c.x, c.y);
        ASSERT_TRUE(hh.runTurn(1));
        EXPECT_KEY(hh.p.loop.keyCode, -1);
        EXPECT_EQ(hh.p.waves.markedSlot, -1);
        EXPECT_EQ(hh.p.panel.heldBox, -1);
        EXPECT_EQ(hh.p.panel.boxLit, lit);
        EXPECT_EQ(hh.p.motion.chosenDt, chosenDt);
        EXPECT_EQ(differencesAt(hh.gx.screen(), 0, 404, panel), 0);
    }
}

}  // namespace
