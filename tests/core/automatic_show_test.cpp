// The automatic show: its two scripts, how their keys are fed and timed, how
// the user stops the show and gets the keys after the launch script, key A,
// and the whole show played round on the test back end.
#include "core/automatic_show.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commands/dispatch.h"
#include "core/main_loop.h"
#include "core/show_script.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "state/program.h"
#include "support/harness.h"
#include "support/panel_text.h"

namespace {

using lwtest::Harness;
using lwtest::Start;
using namespace gfx;

// The show's keys in the order they are given over one round.
std::vector<int> showKeySequence() {
    std::vector<int> keys;
    for (int i = 0; i < lw::kShowScriptLength; ++i)
        for (int r = 0; r < lw::showScriptRepeats[i]; ++r) keys.push_back(lw::showScriptKeys[i]);
    return keys;
}

std::string keyName(int k) {
    switch (k) {
        case K_UP: return "Up";
        case K_RIGHT: return "Right";
        case K_F4: return "F4";
        case K_F5: return "F5";
        default: return std::string(1, static_cast<char>(k));
    }
}

TEST(ShowScript, CountsOfKeysAndPauses) {
    int codes = 0;
    std::map<double, int> pauses;
    double seconds = 0;
    std::vector<int> skipped;
    std::map<std::string, int> entries;
    for (int i = 0; i < lw::kShowScriptLength; ++i) {
        codes += lw::showScriptRepeats[i];
        if (lw::showScriptRepeats[i] == 0) skipped.push_back(i);
        if (lw::showScriptPauses[i] != 0) ++pauses[lw::showScriptPauses[i]];
        seconds += lw::showScriptPauses[i];
        ++entries[keyName(lw::showScriptKeys[i])];
    }
    EXPECT_EQ(lw::kShowScriptLength, 294);
    EXPECT_EQ(codes, 2950);
    EXPECT_EQ(pauses, (std::map<double, int>{{1, 32}, {3, 22}, {5, 66}, {8, 2}}));
    EXPECT_EQ(seconds, 444);
    EXPECT_EQ(skipped, (std::vector<int>{32, 106, 132, 179, 253, 279}));
    const std::map<std::string, int> want = {
        {"n", 28}, {"K", 22}, {"N", 14}, {"+", 14}, {"L", 12}, {"T", 10}, {">", 10}, {"&", 10}, {"b", 10},
        {"-", 10}, {";", 10}, {"2", 8},  {"3", 8},  {"<", 8},  {"g", 8},  {"s", 8},  {"S", 8},  {"1", 6},
        {"4", 6},  {"7", 6},  {"p", 4},  {"i", 4},  {"m", 4},  {"Right", 4}, {"z", 4}, {"Up", 4}, {"o", 4},
        {"=", 4},  {"V", 4},  {"P", 4},  {"F", 4},  {"0", 4},  {"5", 4},  {"j", 4},  {"J", 4},  {"I", 2},
        {"a", 2},  {"9", 2},  {"x", 2},  {"X", 2},  {"y", 2},  {"Y", 2},  {"8", 2},  {"F5", 1}, {"F4", 1}};
    EXPECT_EQ(entries, want);
}

// Both halves play the same demonstration; the first p moves from the head of
// the first half to after N, I, i in the second, and each half ends in the
// other's screen mode key.
TEST(ShowScript, TheTwoHalvesDifferOnlyInTheFirstPAndTheModeKey) {
    const int half = lw::kShowScriptLength / 2;
    for (int i = 0; i < half; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const int j = i + half;
        if (i < 4) {
            const int first[] = {'p', 'N', 'I', 'i'}, second[] = {'N', 'I', 'i', 'p'};
            EXPECT_EQ(lw::showScriptKeys[i], first[i]);
            EXPECT_EQ(lw::showScriptKeys[j], second[i]);
            EXPECT_EQ(lw::showScriptRepeats[i], 1);
            EXPECT_EQ(lw::showScriptRepeats[j], 1);
        } else if (i == half - 1) {
            EXPECT_EQ(lw::showScriptKeys[i], K_F5);
            EXPECT_EQ(lw::showScriptKeys[j], K_F4);
        } else {
            EXPECT_EQ(lw::showScriptKeys[i], lw::showScriptKeys[j]);
            EXPECT_EQ(lw::showScriptRepeats[i], lw::showScriptRepeats[j]);
            EXPECT_EQ(lw::showScriptPauses[i], lw::showScriptPauses[j]);
        }
    }
    std::vector<int> ls;
    for (int i = 0; i < lw::kShowScriptLength; ++i)
        if (lw::showScriptKeys[i] == 'L') ls.push_back(i);
    EXPECT_EQ(ls, (std::vector<int>{24, 50, 64, 83, 94, 120, 171, 197, 211, 230, 241, 267}));
    // A few entries written out with count and pause.
    struct Case { int i, key, n; double s; };
    for (const Case& c : {Case{9, K_RIGHT, 40, 0}, Case{15, 'P', 1, 3}, Case{66, 'x', 190, 0}, Case{69, 'y', 281, 0},
                          Case{108, 'j', 62, 5}, Case{122, 'T', 1, 8}, Case{161, 'V', 200, 0}, Case{216, 'y', 281, 0}}) {
        EXPECT_EQ(lw::showScriptKeys[c.i], c.key) << c.i;
        EXPECT_EQ(lw::showScriptRepeats[c.i], c.n) << c.i;
        EXPECT_EQ(lw::showScriptPauses[c.i], c.s) << c.i;
    }
}

TEST(ShowScript, TheLaunchScript) {
    const int keys[] = {'p', 'I', 'N', '&', 'i', 'T', 'L', 'm', '2', 'K', '1', K_UP, 'o', '=', 'V', 'P'};
    const int repeats[] = {1, 1, 1, 1, 1, 1, 1, 12, 1, 1, 1, 51, 1, 1, 200, 1};
    int codes = 0;
    for (int i = 0; i < lw::kLaunchScriptLength; ++i) {
        EXPECT_EQ(lw::launchScriptKeys[i], keys[i]) << i;
        EXPECT_EQ(lw::launchScriptRepeats[i], repeats[i]) << i;
        codes += lw::launchScriptRepeats[i];
    }
    EXPECT_EQ(codes, 276);
}

// The key each turn of a running show took (before the dispatch, which may
// hand a key on as another), with the frames it took.
struct Turn {
    int key;
    long long frames;
};
Turn nextTurn(Harness& h, long long maxFrames = 100000) {
    long long n = 0;
    while (!lw::frame(h.p)) {
        if (++n > maxFrames) {
            ADD_FAILURE() << "no key wanted within " << maxFrames << " frames";
            return {-2, n};
        }
    }
    lw::takeKey(h.p);
    const int key = h.p.loop.keyCode;
    lw::dispatch(h.p);
    return {key, n + 1};
}

TEST(AutomaticShow, TheFirstFrameAlreadyGivesP) {
    Harness h(Start::Normal);
    EXPECT_EQ(lwtest::automaticShowCaption(h.p), "Automatic show");
    const Turn t = nextTurn(h);
    EXPECT_KEY(t.key, 'p');
    EXPECT_EQ(t.frames, 1);
    EXPECT_EQ(h.p.motion.dt, 0.0);  // paused
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxPause], 1);
}

// With the pause clock moving a second a frame, the keys come in the order of
// the script, skipping the entries given 0 times, one a frame while an entry
// repeats, and after a pause of s seconds the next key takes s frames.
TEST(AutomaticShow, KeysComeInTheScriptsOrderOneAFrameWhileAnEntryRepeats) {
    Harness h(Start::Normal);
    h.gx.pauseMsPerPoll = 1000;
    const std::vector<int> want = showKeySequence();
    // Up to entry 40, past the skipped entry 32: after the 0 of entry 31 comes
    // the z of entry 33.
    int entry = 0, rep = 0;
    for (std::size_t k = 0; k < want.size(); ++k) {
        while (lw::showScriptRepeats[entry] == 0) ++entry;
        const Turn t = nextTurn(h);
        ASSERT_KEY(t.key, want[k]) << "key " << k << ", entry " << entry;
        // The key after the last one of an entry waits for that entry's pause.
        const bool first = rep == 0;
        const long long pause = first && entry > 0 ? static_cast<long long>(lw::showScriptPauses[entry - 1]) : 0;
        const long long expected = pause > 0 ? pause : 1;
        ASSERT_EQ(t.frames, expected) << "key " << k << ", entry " << entry;
        if (++rep == lw::showScriptRepeats[entry]) {
            rep = 0;
            ++entry;
        }
        if (entry > 40) break;
    }
    EXPECT_EQ(entry, 41);
}

// Played up to the K of entry 55 (pause 5 s), the show holds while frames go
// on, and gives the g of entry 56 once 5 s of the pause clock have passed.
TEST(AutomaticShow, APauseHoldsForItsSecondsOfThePauseClock) {
    Harness h(Start::Normal);
    h.gx.pauseMsPerPoll = 1000;
    while (h.p.autoshow.showEntry != 56) nextTurn(h);
    ASSERT_KEY(h.p.loop.keyCode, 'K');
    EXPECT_EQ(h.p.autoshow.pauseLength, 5.0);
    h.gx.pauseMsPerPoll = 0;
    const double t0 = h.p.motion.t;
    for (int i = 0; i < 50; ++i) ASSERT_FALSE(h.runTurn(1));
    h.gx.advancePauseClockMs(4999);
    EXPECT_FALSE(h.runTurn(1));
    EXPECT_GT(h.p.motion.t, t0);  // the frames went on, the waves moving
    h.gx.advancePauseClockMs(1);
    EXPECT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, 'g');
}

// The state the launch script leaves: show 2/7 with the third system, clocks
// laid, the speeds of S1 and S2 raised, time running.
void expectLaunchedState(const lw::Program& p) {
    EXPECT_EQ(p.shows.showIndex, 1);
    EXPECT_NE(p.motion.thirdSystemOn, 0);
    EXPECT_NE(p.clocks.clockCount, 0);
    EXPECT_GT(p.motion.s1.v, 0.0);
    EXPECT_GT(p.motion.s2.v, p.motion.s1.v);
    EXPECT_EQ(p.motion.dt, p.motion.chosenDt);
    EXPECT_EQ(p.waves.currentSlot, 1);
}

TEST(AutomaticShow, AKeyStopsItAndThePlayedLaunchScriptHandsOver) {
    Harness h(Start::Normal);
    nextTurn(h);  // p, the show's first key
    h.gx.key('W');
    const Turn t = nextTurn(h);
    EXPECT_KEY(t.key, 'p');  // the launch script's, in place of W
    EXPECT_EQ(h.p.loop.frameDelay, 0);
    EXPECT_EQ(h.p.autoshow.showRunning, 0);
    EXPECT_EQ(h.p.autoshow.launchPlaying, 1);
    EXPECT_EQ(lwtest::automaticShowCaption(h.p), std::string(14, ' '));
    // Keys pressed while the launch script plays are lost.
    h.gx.keys("WWWWD");
    int turns = 1;
    while (h.p.autoshow.launchPlaying && turns < 400) {
        ASSERT_EQ(nextTurn(h).frames, 1);
        ++turns;
    }
    EXPECT_EQ(turns, 276);
    EXPECT_EQ(h.p.loop.frameDelay, 0);
    expectLaunchedState(h.p);
    // Now the keys are the user's.
    h.press('W');
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
    h.p.loop.keyCode = -1;
    EXPECT_FALSE(h.runTurn(100));  // nothing more is asked for
}

// A left press stops the show and is not handled otherwise; a right press or
// a left release does not stop it.
TEST(AutomaticShow, OnlyALeftPressOfTheMouseStopsIt) {
    Harness h(Start::Normal);
    h.gx.pauseMsPerPoll = 0;
    nextTurn(h);  // p: paused
    const lw::BoxRec& w = h.p.panel.boxes[lw::kBoxMove];
    h.gx.rightDown(w.x + 5, w.y + 5);
    h.gx.rightUp(w.x + 5, w.y + 5);
    h.gx.leftUp(w.x + 5, w.y + 5);
    for (int i = 0; i < 6; ++i) nextTurn(h);
    EXPECT_EQ(h.p.autoshow.showRunning, 1);
    h.gx.leftDown(w.x + 5, w.y + 5);
    EXPECT_EQ(nextTurn(h).key, 'p');
    EXPECT_EQ(h.p.autoshow.showRunning, 0);
    EXPECT_EQ(h.p.motion.dt, 0.0);  // the click on P did not resume the motion
}

// A restarts the show from entry 0; stopping it again resumes the launch
// script where it was left; once the script has been played, a stop gives no
// key and the user has the keys at once.
TEST(AutomaticShow, ARestartsAndTheLaunchScriptIsPlayedOnceInAll) {
    Harness h(Start::Normal);
    h.gx.pauseMsPerPoll = 1000;
    nextTurn(h);
    h.gx.key(' ');
    for (int i = 0; i < 40; ++i) nextTurn(h);
    ASSERT_EQ(h.p.autoshow.launchPlaying, 1);
    const int launchEntry = h.p.autoshow.launchEntry, launchRepeats = h.p.autoshow.launchRepeats;
    EXPECT_EQ(launchEntry, 11);  // inside the 51 Up
    EXPECT_EQ(launchRepeats, 18);
    // A, as every key pressed during the launch script is lost, reaches the
    // dispatch here only as a show or launch key would.
    h.p.loop.keyCode = 'A';
    lw::dispatch(h.p);
    EXPECT_EQ(h.p.autoshow.showRunning, 1);
    EXPECT_EQ(lwtest::automaticShowCaption(h.p), "Automatic show");
    const std::vector<int> want = showKeySequence();
    for (int k = 0; k < 20; ++k) ASSERT_EQ(nextTurn(h).key, want[k]) << k;
    h.gx.key(' ');
    EXPECT_EQ(nextTurn(h).key, K_UP);
    EXPECT_EQ(h.p.autoshow.launchEntry, launchEntry);
    EXPECT_EQ(h.p.autoshow.launchRepeats, launchRepeats + 1);
    while (h.p.autoshow.launchPlaying) nextTurn(h);
    // Played out: A and a stop give no launch key.
    h.press('A');
    EXPECT_EQ(nextTurn(h).key, 'p');
    h.gx.key('W');
    EXPECT_EQ(nextTurn(h).key, -1);
    EXPECT_EQ(h.p.autoshow.launchPlaying, 0);
    EXPECT_EQ(h.p.loop.frameDelay, 0);
    h.press('W');
    EXPECT_EQ(h.p.loop.frameDelay, 1000);
}

// Everything the show presses, working together: two rounds of the whole
// script, screen mode 3 then 4 and back, each L stepping to the next show,
// and the round ending where it began.
TEST(AutomaticShow, TheWholeShowTwiceRound) {
    Harness h(Start::Normal);
    h.gx.pauseMsPerPoll = 1000;
    const std::vector<int> want = showKeySequence();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> shows;
        for (std::size_t k = 0; k < want.size(); ++k) {
            const int entry = h.p.autoshow.showEntry;
            const Turn t = nextTurn(h);
            ASSERT_KEY(t.key, want[k]) << "key " << k;
            if (t.key == 'L') shows.push_back(h.p.shows.showIndex);
            if (t.key == K_F5 || t.key == K_F4) {
                EXPECT_EQ(h.gx.screen().width(), t.key == K_F5 ? 800 : 1024) << entry;
                EXPECT_EQ(lwtest::automaticShowCaption(h.p), "Automatic show");
            }
        }
        EXPECT_EQ(shows, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(h.p.autoshow.showEntry, 0);
        EXPECT_EQ(h.p.screen.screenMode, 3);
        EXPECT_EQ(h.gx.screen().height(), 768);
    }
    // The next round begins with its p after the last entry's pause.
    EXPECT_EQ(nextTurn(h).key, 'p');
}

}  // namespace
