/*
 * Checks the path of an input event from the call that reports it to the poll that returns it. The
 * first tests feed key, button and pointer changes straight into an input queue and pop them in
 * order, comparing flags, button state and position. The last two drive a display without a
 * window, whose polls are fed from a script prepared beforehand. Mouse reports count only between
 * mouseInit and mouseUninit, so tests that use the mouse call mouseInit first.
 */
#include <gtest/gtest.h>

#include "support/names.h"
#include "display/headless_display.h"
#include "display/input.h"

namespace {

using namespace gfx;

TEST(Input, EventFlagsAndKeyCodesOfEachKind) {
    EXPECT_EQ(M_KEYPRESS, 0x80);
    EXPECT_EQ(M_LEFT_DOWN, 0x02);
    EXPECT_EQ(M_LEFT_UP, 0x04);
    EXPECT_EQ(M_RIGHT_DOWN, 0x08);
    EXPECT_EQ(M_LEFT, 0x01);
    EXPECT_EQ(M_EVENT, 0xFF);
    struct { int code, value; } keys[] = {{K_F1, 0x13B}, {K_F5, 0x13F}, {K_UP, 0x148}, {K_PGUP, 0x149},
                                          {K_LEFT, 0x14B}, {K_RIGHT, 0x14D}, {K_DOWN, 0x150},
                                          {K_PGDN, 0x151}, {K_ESC, 0x1B}};
    for (auto k : keys) EXPECT_EQ(k.code, k.value);

    Input in;
    in.mouseInit(512);
    in.keyPressed('W');
    in.buttonChanged(M_LEFT, true, 30, 40);
    in.pointerMoved(31, 41);
    in.buttonChanged(M_LEFT, false, 31, 41);
    in.buttonChanged(M_RIGHT, true, 5, 6);
    MouseEvent e = in.pop();
    EXPECT_EQ(e.flags, M_KEYPRESS);
    EXPECT_KEY(e.key, 'W');
    e = in.pop();
    EXPECT_EQ(e.flags, M_LEFT_DOWN);
    EXPECT_EQ(e.buttons, M_LEFT);
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 40);
    // The event's buttons are the state after the change: the press already shows left as held,
    // and its release below shows 0.
    e = in.pop();
    EXPECT_EQ(e.flags, M_MOTION);
    EXPECT_EQ(e.buttons, M_LEFT);  // still held while moving
    e = in.pop();
    EXPECT_EQ(e.flags, M_LEFT_UP);
    EXPECT_EQ(e.buttons, 0);
    e = in.pop();
    EXPECT_EQ(e.flags, M_RIGHT_DOWN);
    EXPECT_EQ(e.buttons, M_RIGHT);
}

TEST(Input, AnEmptyQueueGivesNoFlagsButTheHeldButtons) {
    Input in;
    in.mouseInit(512);
    in.buttonChanged(M_LEFT, true, 1, 1);
    // Takes the press itself off, so the next pop finds the queue empty and can report only the
    // button still held.
    in.pop();
    const MouseEvent e = in.pop();
    EXPECT_EQ(e.flags, 0);
    EXPECT_EQ(e.buttons, M_LEFT);
}

TEST(Input, LimitsConfineTheProgramPointerOnly) {
    Input in;
    in.mouseInit(512);
    in.setLimits(0, 404, 1023, 767);
    in.pointerMoved(500, 100);  // desktop pointer over the wave area
    EXPECT_EQ(in.x(), 500);
    EXPECT_EQ(in.y(), 404);
    in.pointerMoved(2000, 2000);
    EXPECT_EQ(in.x(), 1023);
    EXPECT_EQ(in.y(), 767);
    in.warp(512, 580);
    EXPECT_EQ(in.x(), 512);
    EXPECT_EQ(in.y(), 580);
    // A warp is clamped like a motion: -10 becomes 0 and 0 becomes 404, the top limit set above.
    in.warp(-10, 0);
    EXPECT_EQ(in.x(), 0);
    EXPECT_EQ(in.y(), 404);
}

TEST(Input, WithoutMouseOnlyKeysAreQueued) {
    Input in;
    in.buttonChanged(M_LEFT, true, 1, 1);
    in.pointerMoved(5, 5);
    in.keyPressed('y');
    EXPECT_EQ(in.pending(), 1u);
    EXPECT_EQ(in.pop().key, 'y');
    // Starting and then ending mouse input must leave the queue as deaf to buttons as before the
    // start.
    in.mouseInit(512);
    in.mouseUninit();
    in.buttonChanged(M_LEFT, true, 1, 1);
    EXPECT_EQ(in.pending(), 0u);
    EXPECT_FALSE(in.cursorShown());
}

TEST(Input, TheQueueHolds512EventsAndDropsTheNewest) {
    Input in;
    in.mouseInit(512);
    // Distinct keys are used because motions in a row would merge and never fill the queue. Keys 0
    // to 511 stay in order; the last 88 are dropped.
    for (int i = 0; i < 600; ++i) in.keyPressed(i);
    EXPECT_EQ(in.pending(), 512u);
    for (int i = 0; i < 512; ++i) ASSERT_EQ(in.pop().key, i);
    EXPECT_EQ(in.pop().flags, 0);
}

// Motions in a row come as the last of them; a press of a button already
// held is no second press (the fuzzer's double press once left a held box lit).
TEST(Input, MotionsInARowAreOneAndASecondPressIsNone) {
    Input in;
    in.mouseInit(512);
    // Unmerged, these 600 motions would fill the queue and the key after them would be lost. The
    // survivor is the last, at 59, 49.
    for (int i = 0; i < 600; ++i) in.pointerMoved(10 + i % 50, 20 + i % 30);
    in.keyPressed('k');
    in.buttonChanged(M_LEFT, true, 5, 6);
    in.buttonChanged(M_LEFT, true, 7, 8);
    // This motion stays separate from the first ones because a key and a press were queued in
    // between.
    in.pointerMoved(9, 9);
    in.buttonChanged(M_LEFT, false, 9, 9);
    const int want[] = {M_MOTION, M_KEYPRESS, M_LEFT_DOWN, M_MOTION, M_LEFT_UP};
    EXPECT_EQ(in.pending(), std::size(want));
    const MouseEvent first = in.pop();
    EXPECT_EQ(first.flags, M_MOTION);
    EXPECT_EQ(first.x, 10 + 599 % 50);
    EXPECT_EQ(first.y, 20 + 599 % 30);
    for (std::size_t i = 1; i < std::size(want); ++i) EXPECT_EQ(in.pop().flags, want[i]) << "event " << i;
    EXPECT_EQ(in.buttons(), 0);
}

TEST(Headless, EachPollTakesOneScriptedEventAndClockSteps) {
    HeadlessDisplay d;
    d.setMode(64, 48);
    d.mouseInit(512);
    d.keys("ab");
    // A clock step uses up no poll: the third poll returns the press with the clock already at
    // 250.
    d.clockStep(250);
    d.leftDown(10, 20);
    EXPECT_EQ(d.getEvent().key, 'a');
    EXPECT_EQ(d.uclock(), 0);
    EXPECT_EQ(d.getEvent().key, 'b');
    const MouseEvent e = d.getEvent();
    EXPECT_EQ(e.flags, M_LEFT_DOWN);
    EXPECT_EQ(d.uclock(), 250);
    EXPECT_EQ(d.getEvent().flags, 0);  // outside a modal loop an empty script just gives nothing
    EXPECT_EQ(d.screen().width(), 64);
}

TEST(Headless, AModalLoopOnAUsedUpScriptFailsInsteadOfHanging) {
    HeadlessDisplay d;
    d.key('n');
    // Scripted events still arrive inside the scope; only the poll after the last one throws,
    // where a loop waiting for input would otherwise spin forever.
    ModalScope modal(d);
    EXPECT_EQ(d.getEvent().key, 'n');
    EXPECT_THROW(d.getEvent(), ScriptExhausted);
}

}  // namespace
