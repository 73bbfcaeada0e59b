// Key Esc: the question whether to leave, its answers, and what it ignores.
#include <gtest/gtest.h>

#include <vector>

#include "core/main_loop.h"
#include "display/events.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;

TEST(ExitQuestion, AskedAtTheTopLeftInWhiteOnBlack) {
    Harness h;
    h.gx.key(gfx::K_ESC);
    h.gx.key('n');
    h.runTurn();
    // "E" of the question: some white, and black behind it.
    EXPECT_GT(lwtest::countColourIn(h.gx.screen(), 0, 0, 7, 13, h.p.screen.whiteColour), 0);
    EXPECT_GT(lwtest::countColourIn(h.gx.screen(), 0, 0, 7, 13, h.p.screen.blackColour), 0);
    EXPECT_COLOUR(h.screenAt(13 * 8 + 2, 5), h.p.screen.defaultBackground);  // 13 cells wide, no more
    lw::frame(h.p);  // the next frame's copy covers it
    EXPECT_COLOUR(h.screenAt(2, 5), h.p.screen.defaultBackground);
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
        EXPECT_KEY(h.p.loop.keyCode, c.ch);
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

}  // namespace
