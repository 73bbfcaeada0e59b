// The construction dialog from the keyboard: the key a box shows does what a
// click on the box does, in the phase that lets the pointer reach the box and
// in no other; Esc ends the dialog in every phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "construct/dialog_phases.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "support/names.h"
#include "support/pixels.h"
#include "construct/dialog_script.h"

namespace {

using lwtest::DialogScript;
using lwtest::Harness;
using lwtest::Start;

// One step of a dialog: box `box` clicked, or `key` typed in its place. A
// click on a draw box goes on with a drawing.
struct Act {
    int box;  // -1: the key only, there is no box for it
    int key;
};

constexpr int kNoBox = -1;

// A transverse profile of 20 samples with a hump, and one along the string.
std::vector<int> acrossRows() {
    std::vector<int> rows;
    for (int j = 0; j < 20; ++j) rows.push_back(190 - (j < 10 ? 2 * j : 40 - 2 * j));
    return rows;
}
std::vector<int> alongRows() {
    std::vector<int> rows;
    for (int j = 0; j < 24; ++j) rows.push_back(200 + j % 7);
    return rows;
}

// What the user sees and what the dialog and the slot hold, in words.
std::string dialogState(const lw::Program& p) {
    const lw::ConstructState& k = p.construct;
    const lw::WaveState& w = p.waves;
    std::ostringstream s;
    s << "phase " << static_cast<int>(k.phase) << ", boxes " << lwtest::boxName(k.dialogFirstBox) << ".."
      << lwtest::boxName(k.dialogLastBox) << ", hasTransverse " << k.hasTransverse << " hasLongitudinal " << k.hasLongitudinal << " workOnLongitudinal " << k.workOnLongitudinal
      << " showPointPaths " << k.showPointPaths << ", smoothing " << k.smoothPassesY << "/" << k.smoothPassesX << ", lit:";
    for (int b = lw::kBoxDialogFirstKey; b <= lw::kBoxDialogLast; ++b)
        if (p.panel.boxLit[b]) s << " " << lwtest::boxName(b);
    s << ", slot " << w.currentSlot << ": " << w.captureLength << " samples, period " << w.periods[w.currentSlot] << ", along "
      << w.xProfiles[w.currentSlot] << ", mark " << w.markedSlot << "/" << w.markedConstructed << ", last built "
      << k.lastAcceptedSlot;
    double sum = 0;
    for (const double v : w.samples[w.currentSlot]) sum += v;
    for (const double v : w.samples[w.currentSlot + 24]) sum += 3 * v;
    s << ", samples sum " << sum;
    return s.str();
}

struct Look {
    gfx::Context screen;
    std::string state;
};
Look look(Harness& h) {
    const gfx::Context& s = h.gx.screen();
    return {lwtest::copyArea(s, 0, 0, s.width() - 1, s.height() - 1), dialogState(h.p)};
}

// The act played: the key typed when `byKeys` or when it has no box, else
// the click; a draw box goes on with its drawing.
void perform(DialogScript& d, const Act& a, bool byKeys) {
    Harness& h = d.h;
    if (byKeys || a.box == kNoBox) h.gx.key(a.key);
    else d.click(a.box);
    if (a.box == lw::kBoxDrawY) {
        h.gx.move(d.grid().x0 + 1, d.grid().cy);
        d.holdAndDraw(acrossRows());
        d.endWithKey();
        d.releaseInWorkPhase();
    } else if (a.box == lw::kBoxDrawX) {
        h.gx.move(d.grid().x0 + 1, d.grid().cy);
        d.holdAndDraw(alongRows());
        d.releaseInWorkPhase();
    }
}

// One step toward the end of the dialog from where it stands.
void wayOut(DialogScript& d) {
    Harness& h = d.h;
    const lw::ConstructState& k = h.p.construct;
    if (h.gx.input().buttons() & gfx::M_LEFT) h.gx.leftUp(h.gx.input().x(), h.gx.input().y());
    if (k.capturing == 0) {
        d.endWithKey();
    } else if (k.capturing == 1) {
        h.gx.leftDown(d.grid().x0, d.grid().cy);
        for (int i = 0; i < 600; ++i) d.tick(60001, d.grid().x0, d.grid().cy);
    } else {
        d.click(k.phase == lw::DialogPhase::Work ? lw::kBoxDialogOk : lw::kBoxDialogExit);
    }
}

struct Played {
    // Before each act (the first: the dialog opened), after the last act when
    // the dialog is still open, and after the dialog.
    std::vector<Look> looks;
    bool leftOpen = false;  // the acts did not end the dialog
};

// A fresh program with `marked` marked (-1 for none) plays the acts in the
// dialog, then the way out its state allows if they did not end it.
Played play(int marked, const std::vector<Act>& acts, bool byKeys) {
    Harness h(Start::Quiet);
    h.p.waves.markedSlot = marked;
    h.p.waves.markedConstructed = 0;
    Played out;
    {
        DialogScript d(h);
        d.open();
        for (const Act& a : acts)
            d.then([&, a] {
                out.looks.push_back(look(h));
                perform(d, a, byKeys);
            });
        for (int i = 0; i < 6; ++i)
            d.then([&] {
                if (!out.leftOpen) out.looks.push_back(look(h));
                out.leftOpen = true;
                wayOut(d);
            });
        EXPECT_TRUE(d.run());
    }
    out.looks.push_back(look(h));
    return out;
}

// The two runs step by step, the state and the picture before each act and
// after the dialog: the first step where they part, and how many do.
void expectSameLooks(const Played& a, const Played& b, const std::vector<Act>& acts) {
    EXPECT_EQ(a.looks.size(), b.looks.size()) << "the runs ended after different acts";
    const std::size_t n = std::min(a.looks.size(), b.looks.size());
    int parted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::string where;
        const int pixels = lwtest::differencesAt(a.looks[i].screen, 0, 0, b.looks[i].screen, &where);
        if (a.looks[i].state == b.looks[i].state && pixels == 0) continue;
        if (parted++ > 0) continue;
        const std::string when = i == 0       ? "the dialog opened"
                                 : i + 1 < n ? "after " + lwtest::keyName(acts[i - 1].key)
                                             : "after the dialog";
        ADD_FAILURE() << "first parted " << when << ": " << pixels << " pixels differ (first " << where
                      << ")\n  clicks: " << a.looks[i].state << "\n  keys:   " << b.looks[i].state;
    }
    EXPECT_EQ(parted, 0) << "of " << n << " looks";
}

// Each letter (or arrow) a box shows, typed, does what the click on that box
// does, phase after phase: the keys "E", "y" and "x" of Exit and the
// component boxes as well as their own e, Y and X.
TEST(DialogKeys, EachBoxsKeyDoesWhatItsClickDoes) {
    using namespace lw;
    struct Case {
        const char* what;
        int marked;
        std::vector<Act> acts;
    } cases[] = {
        {"left at once", -1, {{kBoxDialogExit, 'e'}}},
        {"left at once by its label",
         -1,
         {{kBoxDialogExit, 'E'}}},
        {"drawn, smoothed, turned, cancelled, along the string as across it",
         -1,
         {{kBoxDrawY, 'y'},
          {kBoxSmooth, 's'},
          {kBoxSmooth, 's'},
          {kBoxRotateRight, gfx::K_RIGHT},
          {kBoxRotateLeft, gfx::K_LEFT},
          {kBoxRotateLeft, gfx::K_LEFT},
          {kBoxCancelSmooth, 'c'},
          {kBoxShowXY, '&'},  // nothing yet: one profile only
          {kBoxDialogOk, 'o'},
          {kBoxXEqualsY, 'd'},
          {kBoxWorkY, 'y'},
          {kBoxSmooth, 's'},
          {kBoxWorkX, 'X'},
          {kBoxShowXY, '&'},
          {kBoxSmooth, 's'},
          {kBoxDialogOk, 'o'}}},
        {"drawn across, then along the string",
         -1,
         {{kBoxDrawY, 'y'},
          {kBoxDialogOk, 'o'},
          {kBoxDrawX, 'x'},
          {kBoxWorkY, 'Y'},
          {kBoxRotateRight, gfx::K_RIGHT},
          {kBoxWorkX, 'x'},
          {kBoxShowXY, '&'},
          {kBoxShowXY, '&'},
          {kBoxDialogOk, 'o'}}},
        {"both profiles picked up", 12,
         {{kBoxPickUpXY, 'P'}, {kBoxWorkX, 'X'}, {kBoxSmooth, 's'}, {kBoxCancelSmooth, 'c'}, {kBoxDialogOk, 'o'}}},
        {"picked up across, accepted in the longitudinal choice",
         5,
         {{kBoxPickUpY, 'p'}, {kBoxSmooth, 's'}, {kBoxDialogOk, 'o'}, {kBoxDialogExit, 'E'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Played clicks = play(c.marked, c.acts, false);
        const Played keys = play(c.marked, c.acts, true);
        EXPECT_FALSE(clicks.leftOpen) << "the clicks did not end the dialog";
        EXPECT_FALSE(keys.leftOpen) << "the keys did not end the dialog";
        expectSameLooks(clicks, keys, c.acts);
    }
}

// Esc ends the dialog in every phase as Exit would from the state it is in:
// nothing built, the slot is as it was; with a profile, the slot already
// holds it and it is accepted, as the clicks on Ok and Exit accept it.
TEST(DialogKeys, EscEndsTheDialogInEveryPhase) {
    using namespace lw;
    const Act esc{kNoBox, gfx::K_ESC};
    struct Case {
        const char* what;
        int marked;
        std::vector<Act> before;  // clicked
        std::vector<Act> out;     // the clicks that end the dialog as Esc does
    } cases[] = {
        {"source phase", -1, {}, {{kBoxDialogExit, 'e'}}},
        {"source phase, a wave marked", 12, {}, {{kBoxDialogExit, 'e'}}},
        {"work phase, across only", -1, {{kBoxDrawY, 'y'}}, {{kBoxDialogOk, 'o'}, {kBoxDialogExit, 'e'}}},
        {"longitudinal choice", -1, {{kBoxDrawY, 'y'}, {kBoxDialogOk, 'o'}}, {{kBoxDialogExit, 'e'}}},
        {"work phase, both profiles picked up", 12, {{kBoxPickUpXY, 'P'}}, {{kBoxDialogOk, 'o'}}},
        {"work phase, along as across",
         -1,
         {{kBoxDrawY, 'y'}, {kBoxDialogOk, 'o'}, {kBoxXEqualsY, 'd'}, {kBoxSmooth, 's'}},
         {{kBoxDialogOk, 'o'}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Act> byEsc = c.before, byClicks = c.before;
        byEsc.push_back(esc);
        byClicks.insert(byClicks.end(), c.out.begin(), c.out.end());
        const Played escaped = play(c.marked, byEsc, false);
        const Played clicked = play(c.marked, byClicks, false);
        EXPECT_FALSE(escaped.leftOpen) << "Esc did not end the dialog";
        ASSERT_FALSE(escaped.looks.empty());
        ASSERT_FALSE(clicked.looks.empty());
        const Look& a = escaped.looks.back();
        const Look& b = clicked.looks.back();
        EXPECT_EQ(a.state, b.state);
        std::string where;
        const int n = lwtest::differencesAt(a.screen, 0, 0, b.screen, &where);
        EXPECT_EQ(n, 0) << n << " pixels differ after the dialog, first " << where;
    }
}

// During a transverse drawing a key keeps its meaning there: Esc ends the
// drawing, not the dialog, which goes on in its work phase.
TEST(DialogKeys, EscDuringADrawingEndsOnlyTheDrawing) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    d.open();
    d.beginDrawing(lw::kBoxDrawY);
    d.holdAndDraw(acrossRows());
    h.gx.key(gfx::K_ESC);
    d.idle(400001);
    d.releaseInWorkPhase();
    bool stillOpen = false;
    d.then([&] {
        stillOpen = true;
        EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Work);
        EXPECT_EQ(h.p.waves.captureLength, 20);
        h.gx.key(gfx::K_ESC);
    });
    ASSERT_TRUE(d.run());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Closed);
    EXPECT_EQ(h.p.waves.markedSlot, h.p.waves.currentSlot) << "the drawn wave is accepted";
    EXPECT_TRUE(h.p.loop.running);
}

// The keys of the boxes a phase does not let the pointer reach change
// nothing there, neither the state nor the picture.
TEST(DialogKeys, KeysOfBoxesOutOfReachDoNothing) {
    using namespace lw;
    // Every key and label letter of the dialog's boxes.
    const std::vector<int> all{'x', 'd', 'e', 'E', 'y', 'p', 'P', 's', 'c', gfx::K_RIGHT, gfx::K_LEFT,
                               'Y', 'X', 'o', '&'};
    struct Case {
        const char* what;
        int marked;
        std::vector<Act> before;  // clicked
        std::vector<int> reach;   // the keys of the boxes in reach
    } cases[] = {
        {"source phase, nothing marked", -1, {}, {'e', 'E', 'y'}},
        {"source phase, a wave without a profile along the string marked", 5, {}, {'e', 'E', 'y', 'p'}},
        {"source phase, a wave with both marked", 12, {}, {'e', 'E', 'y', 'p', 'P'}},
        {"work phase",
         -1,
         {{kBoxDrawY, 'y'}},
         {'s', 'c', gfx::K_RIGHT, gfx::K_LEFT, 'Y', 'y', 'X', 'x', 'o', '&'}},
        {"longitudinal choice", -1, {{kBoxDrawY, 'y'}, {kBoxDialogOk, 'o'}}, {'x', 'd', 'e', 'E'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Act> acts = c.before;
        std::vector<int> typed;
        for (const int k : all)
            if (std::find(c.reach.begin(), c.reach.end(), k) == c.reach.end()) {
                acts.push_back({kNoBox, k});
                typed.push_back(k);
            }
        const Played p = play(c.marked, acts, false);
        EXPECT_TRUE(p.leftOpen) << "a key out of reach ended the dialog";
        // looks[before.size()] is the phase reached; each later one follows a key out of reach.
        ASSERT_GT(p.looks.size(), c.before.size() + 1);
        const Look& reached = p.looks[c.before.size()];
        for (std::size_t i = 0; i < typed.size() && c.before.size() + 2 + i < p.looks.size(); ++i) {
            const Look& after = p.looks[c.before.size() + 1 + i];
            const std::string key = lwtest::keyName(typed[i]);
            EXPECT_EQ(after.state, reached.state) << "after " << key;
            std::string where;
            const int n = lwtest::differencesAt(after.screen, 0, 0, reached.screen, &where);
            EXPECT_EQ(n, 0) << "after " << key << ": " << n << " pixels differ, first " << where;
        }
    }
}

}  // namespace
