// The construction dialog as a user meets it: its phases and the boxes each
// lets the pointer reach, the longitudinal choice, smoothing and its cancel,
// the pick-ups, acceptance, and the new wave in the slot afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "commands/wave_selection.h"
#include "construct/dialog_phases.h"
#include "core/main_loop.h"
#include "gfx/font.h"
#include "screen/box_names.h"
#include "support/label_pixels.h"
#include "support/names.h"
#include "support/panel_colours.h"
#include "support/panel_text.h"
#include "support/pixels.h"
#include "wave/profiles.h"
#include "construct/dialog_script.h"

namespace {

using lwtest::DialogScript;
using lwtest::Harness;
using lwtest::Start;

// A profile with a hump: rows of a triangle above the axis.
std::vector<int> hump(int n) {
    std::vector<int> rows;
    for (int j = 0; j < n; ++j) rows.push_back(190 - (j < n / 2 ? j : n - j));
    return rows;
}

// Draws a profile on the current slot and accepts it alone.
void buildWave(Harness& h, const std::vector<int>& rows) {
    DialogScript d(h);
    d.open();
    d.drawProfile(rows);
    d.click(lw::kBoxDialogOk);
    d.click(lw::kBoxDialogExit);
    ASSERT_TRUE(d.run());
}

// The text of the smoothing field.
std::string smoothingField(Harness& h) {
    const lw::DialogPlace d = lw::dialogPlace(h.p);
    const lw::BoxText& t = h.p.panel.boxes[lw::kBoxDialog].text[4];
    return lwtest::readAt(h.gx.screen(), d.x + t.tx, d.y + t.ty, 4, 16);
}

TEST(ConstructDialog, FThenExitChangesNothing) {
    for (const int modeKey : {0, gfx::K_F2, gfx::K_F5}) {
        SCOPED_TRACE(modeKey);
        Harness h(Start::Quiet);
        if (modeKey != 0) h.press(modeKey);
        h.p.motion.dt = 0;
        // The function plot panel as the key's own redraw leaves it (its
        // line of the automatic show follows the show stopped by the harness).
        h.p.loop.keyCode = 'f';
        lw::selectWave(h.p, h.p.waves.currentSlot, h.p.shows.componentMode, h.p.screen.screenMode);
        lw::frame(h.p);
        const int top = h.p.screen.height;
        const gfx::Context before = lwtest::copyArea(h.gx.screen(), 0, 0, h.gx.screen().width() - 1,
                                                     h.gx.screen().height() - 1);
        const lw::WaveState w0 = h.p.waves;
        DialogScript d(h);
        d.open();
        d.then([&] {
            // The dialog's panel lies over the box panel and the grid over the wave area.
            EXPECT_GT(lwtest::differences(lwtest::copyArea(h.gx.screen(), 0, top, h.gx.screen().width() - 1,
                                                           h.gx.screen().height() - 1),
                                          lwtest::copyArea(before, 0, top, before.width() - 1, before.height() - 1)),
                      0);
            d.click(lw::kBoxDialogExit);
        });
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.profiles, w0.profiles);
        EXPECT_EQ(w.periods, w0.periods);
        EXPECT_EQ(w.hasSamples, w0.hasSamples);
        EXPECT_EQ(w.markedSlot, -1);
        EXPECT_EQ(w.halfPeriods, w0.halfPeriods);
        EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Closed);
        // The panel is back as it was; the next frame draws the wave area again.
        lw::frame(h.p);
        std::string where;
        EXPECT_EQ(lwtest::differencesAt(h.gx.screen(), 0, 0, before, &where), 0) << where;
        // The pointer is free in the box panel again.
        h.gx.move(10, h.gx.screen().height() - 2);
        h.gx.getEvent();
        EXPECT_EQ(h.gx.input().y(), h.gx.screen().height() - 2);
    }
}

// What the source phase offers depends on the mark: nothing but Exit and the
// draw box without one, the transverse pick-up for a wave without a profile
// along the string, both pick-ups for one with it. A box out of reach does
// nothing when the pointer is sent there: the pointer stops at the edge.
TEST(ConstructDialog, TheSourcePhaseReachesThePickUpsTheMarkAllows) {
    struct Case {
        int marked;           // -1 for none
        int last;             // the last box that answers
        bool pickY, pickXY;   // the clicks on boxes 85 and 86 pick up
    } cases[] = {
        {-1, lw::kBoxDrawY, false, false},
        {5, lw::kBoxPickUpY, true, false},   // slot 5: no profile along the string
        {12, lw::kBoxPickUpXY, true, true},  // slot 12 has one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        Harness h(Start::Quiet);
        h.p.waves.markedSlot = c.marked;
        h.p.waves.markedConstructed = 0;
        DialogScript d(h);
        d.open();
        d.then([&] {
            EXPECT_EQ(h.p.construct.dialogFirstBox, lw::kBoxDialogExit);
            EXPECT_EQ(h.p.construct.dialogLastBox, c.last);
            d.click(lw::kBoxPickUpXY);
        });
        d.then([&] {
            EXPECT_EQ(h.p.construct.phase, c.pickXY ? lw::DialogPhase::Work : lw::DialogPhase::Source);
            if (h.p.construct.phase == lw::DialogPhase::Source) d.click(lw::kBoxPickUpY);
            else d.click(lw::kBoxDialogOk);  // accepts both profiles
        });
        d.then([&] {
            if (c.pickXY) return;  // already accepted
            EXPECT_EQ(h.p.construct.phase, c.pickY ? lw::DialogPhase::Work : lw::DialogPhase::Source);
            if (c.pickY) {
                d.click(lw::kBoxDialogOk);
                d.click(lw::kBoxDialogExit);
            } else {
                d.click(lw::kBoxDialogExit);
            }
        });
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.hasSamples[w.currentSlot], c.pickY ? 1 : 0);
        EXPECT_EQ(w.hasSamples[w.currentSlot + 24], c.pickXY ? 1 : 0);
        EXPECT_EQ(w.xProfiles[w.currentSlot], c.pickXY ? 39 : w.builtinXProfiles[w.currentSlot]);
    }
}

TEST(ConstructDialog, OkAfterATransverseProfileLeadsToTheLongitudinalChoice) {
    struct Case {
        const char* what;
        int box;  // clicked in the longitudinal choice
    } cases[] = {{"Exit accepts", lw::kBoxDialogExit}, {"d takes x equal to y", lw::kBoxXEqualsY}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(Start::Quiet);
        DialogScript d(h);
        const lw::DrawingGrid g = d.grid();
        d.open();
        d.drawProfile(hump(30));
        d.then([&] {
            // & needs both profiles: nothing yet.
            d.click(lw::kBoxShowXY);
        });
        d.then([&] {
            EXPECT_EQ(h.p.construct.showPointPaths, 0);
            EXPECT_EQ(h.p.panel.boxLit[lw::kBoxShowXY], 0);
            d.click(lw::kBoxDialogOk);
        });
        d.then([&] {
            EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::LongitudinalChoice);
            EXPECT_EQ(h.p.construct.dialogFirstBox, lw::kBoxDrawX);
            EXPECT_EQ(h.p.construct.dialogLastBox, lw::kBoxDialogExit);
            EXPECT_EQ(h.p.panel.boxLit[lw::kBoxDrawY], 1);
            EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWorkY], 1);
            d.click(c.box);
        });
        if (c.box == lw::kBoxXEqualsY) {
            d.then([&] {
                const lw::WaveState& w = h.p.waves;
                EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Work);
                EXPECT_TRUE(h.p.construct.workOnLongitudinal);
                EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWorkX], 1);
                EXPECT_EQ(h.p.panel.boxLit[lw::kBoxXEqualsY], 1);
                ASSERT_EQ(w.samples[w.currentSlot + 24].size(), w.samples[w.currentSlot].size());
                for (std::size_t i = 0; i < w.samples[w.currentSlot].size(); ++i)
                    EXPECT_DOUBLE_EQ(w.samples[w.currentSlot + 24][i], w.samples[w.currentSlot][i] * w.uy / w.ux);
                EXPECT_EQ(w.savedX, w.samples[w.currentSlot + 24]);
                // Both profiles now: & shows the path of the string's points in orange.
                EXPECT_EQ(lwtest::countColourIn(h.gx.screen(), 0, 0, h.p.screen.width - 1, h.p.screen.height - 1,
                                                h.p.screen.orangeColour),
                          0);
                d.click(lw::kBoxShowXY);
            });
            d.then([&] {
                EXPECT_EQ(h.p.construct.showPointPaths, 1);
                EXPECT_EQ(h.p.panel.boxLit[lw::kBoxShowXY], 1);
                EXPECT_GT(lwtest::countColourIn(h.gx.screen(), g.x0, g.top - 40, g.x1 + 40, g.bottom,
                                                h.p.screen.orangeColour),
                          20);
                d.click(lw::kBoxDialogOk);
            });
        }
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.markedSlot, w.currentSlot);
        EXPECT_EQ(w.markedConstructed, 1);
        EXPECT_EQ(h.p.construct.lastAcceptedSlot, w.currentSlot);
        EXPECT_EQ(w.xProfiles[w.currentSlot], c.box == lw::kBoxXEqualsY ? 39 : 24);
        EXPECT_EQ(h.p.shows.outgoingX, c.box == lw::kBoxXEqualsY ? 39 : 24);
    }
}

// Smoothing passes are counted in their field; cancel brings back the
// samples as drawn and the count 0, also after rotations.
TEST(ConstructDialog, SmoothingIsCountedAndCancelRestoresTheDrawnSamples) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    d.open();
    d.drawProfile({150, 150, 190, 150, 150, 150});
    std::vector<double> drawn;
    d.then([&] {
        drawn = h.p.waves.samples[h.p.waves.currentSlot];
        EXPECT_EQ(smoothingField(h), "    ");  // nothing counted yet
        for (int i = 0; i < 3; ++i) d.click(lw::kBoxSmooth);
    });
    d.then([&] {
        EXPECT_EQ(smoothingField(h), "3   ");
        EXPECT_EQ(h.p.construct.smoothPassesY, 3);
        EXPECT_NE(h.p.waves.samples[h.p.waves.currentSlot], drawn);
        d.click(lw::kBoxCancelSmooth);
    });
    d.then([&] {
        EXPECT_EQ(smoothingField(h), "0   ");
        EXPECT_EQ(h.p.waves.samples[h.p.waves.currentSlot], drawn);
        d.click(lw::kBoxRotateRight);
        d.click(lw::kBoxRotateRight);
        d.click(lw::kBoxSmooth);
    });
    d.then([&] {
        EXPECT_EQ(smoothingField(h), "1   ");
        EXPECT_NE(h.p.waves.samples[h.p.waves.currentSlot], drawn);
        d.click(lw::kBoxCancelSmooth);
    });
    d.then([&] {
        EXPECT_EQ(h.p.waves.samples[h.p.waves.currentSlot], drawn);
        EXPECT_EQ(h.p.construct.smoothPassesY, 0);
        // Six right rotations of six samples: the same period.
        for (int i = 0; i < 6; ++i) d.click(lw::kBoxRotateRight);
    });
    d.then([&] {
        EXPECT_EQ(h.p.waves.samples[h.p.waves.currentSlot], drawn);
        d.click(lw::kBoxRotateLeft);
    });
    d.then([&] {
        // Turned left by one: the grid shows the drawing one column further right.
        EXPECT_DOUBLE_EQ(h.p.waves.samples[h.p.waves.currentSlot][1], drawn[0]);
        d.click(lw::kBoxDialogOk);
        d.click(lw::kBoxDialogExit);
    });
    ASSERT_TRUE(d.run());
}

// Picking up the wave just accepted, still marked, copies it exactly into
// another slot; with both profiles, the one along the string as well.
TEST(ConstructDialog, PickingUpTheWaveJustBuiltCopiesItExactly) {
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both ? "P" : "p");
        Harness h(Start::Quiet);
        {
            DialogScript d(h);
            d.open();
            d.drawProfile(hump(29));
            d.click(lw::kBoxDialogOk);
            d.click(both ? lw::kBoxXEqualsY : lw::kBoxDialogExit);
            if (both) d.click(lw::kBoxDialogOk);
            ASSERT_TRUE(d.run());
        }
        const lw::WaveState& w = h.p.waves;
        ASSERT_EQ(w.markedSlot, 3);
        h.press('5');
        DialogScript d(h);
        d.open();
        d.click(both ? lw::kBoxPickUpXY : lw::kBoxPickUpY);
        d.click(lw::kBoxDialogOk);
        if (!both) d.click(lw::kBoxDialogExit);
        ASSERT_TRUE(d.run());
        EXPECT_EQ(w.samples[5], w.samples[3]);
        EXPECT_EQ(w.periods[5], w.periods[3]);
        EXPECT_EQ(w.captureLength, 29);
        EXPECT_EQ(w.profiles[5], lw::sampledTransverse);
        EXPECT_EQ(w.hasSamples[5 + 24], both ? 1 : 0);
        if (both) {
            EXPECT_EQ(w.samples[5 + 24], w.samples[3 + 24]);
        }
        EXPECT_EQ(w.xProfiles[5], both ? 39 : 24);
        EXPECT_EQ(w.markedSlot, 5);
        EXPECT_EQ(h.p.construct.lastAcceptedSlot, 5);
    }
}

// A built-in profile of period P picked up: n + 1 samples at u = i / ux with
// n = (int) (ux P), and the period n / ux.
TEST(ConstructDialog, PickingUpABuiltInProfileSamplesItOverItsPeriod) {
    struct Case {
        int marked;
        bool both;
        int n;
    } cases[] = {{2, false, 100}, {4, false, 157}, {10, true, 314}, {17, true, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        Harness h(Start::Quiet);
        h.press('5');
        h.p.waves.markedSlot = c.marked;
        DialogScript d(h);
        d.open();
        d.click(c.both ? lw::kBoxPickUpXY : lw::kBoxPickUpY);
        d.click(lw::kBoxDialogOk);
        if (!c.both) d.click(lw::kBoxDialogExit);
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.captureLength, c.n);
        ASSERT_EQ(w.samples[5].size(), static_cast<std::size_t>(c.n) + 2);
        for (int i = 0; i <= c.n; ++i) {
            const double u = i / 25.0;
            ASSERT_DOUBLE_EQ(w.samples[5][i], w.builtinProfiles[c.marked](w, c.marked, u)) << i;
            if (c.both) {
                ASSERT_DOUBLE_EQ(w.samples[5 + 24][i], w.f(w.builtinXProfiles[c.marked], c.marked, u)) << i;
            }
        }
        EXPECT_DOUBLE_EQ(w.periods[5], c.n / 25.0);
        EXPECT_LE(w.periods[5], w.builtinPeriods[c.marked]);
        EXPECT_EQ(w.savedY[c.n], w.samples[5][c.n]);
    }
}

// A constructed wave marked again after another one was accepted is sampled
// over its own whole number of samples: its closing sample comes along.
TEST(ConstructDialog, PickingUpAnOlderConstructedWaveKeepsItsWholePeriod) {
    Harness h(Start::Quiet);
    buildWave(h, hump(29));  // slot 3
    h.press('4');
    buildWave(h, hump(40));  // slot 4, now the last accepted
    h.p.waves.markedSlot = 3;
    h.p.waves.markedConstructed = 1;
    h.press('6');
    DialogScript d(h);
    d.open();
    d.click(lw::kBoxPickUpY);
    d.click(lw::kBoxDialogOk);
    d.click(lw::kBoxDialogExit);
    ASSERT_TRUE(d.run());
    const lw::WaveState& w = h.p.waves;
    EXPECT_EQ(w.captureLength, 29);
    EXPECT_EQ(w.periods[6], w.periods[3]);
    for (int i = 0; i <= 29; ++i) EXPECT_EQ(w.samples[6][i], w.samples[3][i]) << i;
    // Just before the end of the period the wave runs into its first sample.
    for (const double u : {0.5, 1.0, 1.15}) EXPECT_DOUBLE_EQ(lw::sampledTransverse(w, 6, u), lw::sampledTransverse(w, 3, u)) << u;
}

// The mark of wave box b in its lit colours.
int markMisses(Harness& h, int b, const char* mark) {
    const lw::BoxRec& r = h.p.panel.boxes[b];
    std::string where;
    return lwtest::textMisses(h.gx.screen(), r.x + 10, r.y + 1, mark, 1, gfx::font8x16(), lwtest::kGreen,
                              lwtest::kWaveBoxFrame, where);
}

// After acceptance the slot's key swaps the wave built ("d") and the built-in
// profile ("c"), each with its own count of half-periods, also when the slot
// was built again while it played its constructed wave.
TEST(ConstructDialog, TheSlotKeySwapsTheNewWaveAndTheBuiltInProfile) {
    Harness h(Start::Quiet);
    h.press('0');  // slot 0 shows ten half-periods
    const lw::WaveState& w = h.p.waves;
    ASSERT_EQ(w.halfPeriods, 10);
    int builtinCount = 10;
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        const int B = builtinCount;
        buildWave(h, hump(50 + 10 * build));
        EXPECT_EQ(w.halfPeriods, 2);
        EXPECT_EQ(markMisses(h, lw::kBoxWave0, "d"), 0);
        // The "*" of the mark, in the lit colours of the current box.
        const lw::BoxRec& r = h.p.panel.boxes[lw::kBoxWave0];
        std::string where;
        EXPECT_EQ(lwtest::textMisses(h.gx.screen(), r.x + r.w - 16, r.y + r.h - 16, "*", 1, gfx::font8x16(),
                                     lwtest::kGreen, lwtest::kWaveBoxFrame, where),
                  0);
        struct Step {
            int key;
            bool builtin;
            int halfPeriods;
        } steps[] = {{'+', false, 3}, {'0', true, B},     {'-', true, B - 1},
                     {'0', false, 3}, {'0', true, B - 1}, {'0', false, 3}};
        for (const Step& st : steps) {
            h.press(st.key);
            EXPECT_EQ(w.profiles[0] == w.builtinProfiles[0], st.builtin) << lwtest::keyName(st.key);
            EXPECT_EQ(w.halfPeriods, st.halfPeriods) << lwtest::keyName(st.key);
            EXPECT_EQ(markMisses(h, lw::kBoxWave0, st.builtin ? "c" : "d"), 0) << lwtest::keyName(st.key);
        }
        builtinCount = B - 1;  // built again below while the constructed wave plays
    }
}

// The new wave moves in the line show 1/7 and the grid show 3/7: frames at
// two times differ, and differ from what the built-in profile draws.
TEST(ConstructDialog, TheNewWaveAnimatesInTheShows) {
    for (const int show : {0, 2}) {
        SCOPED_TRACE(show);
        Harness h(Start::Quiet);
        while (h.p.shows.showIndex != show) h.press('L');
        buildWave(h, hump(60));
        h.p.motion.dt = 0;
        auto frameAt = [&](double t) {
            h.p.motion.t = t;
            lw::frame(h.p);
            return lwtest::copyArea(h.p.screen.waveArea, 0, 0, h.p.screen.width - 1, h.p.screen.height - 1);
        };
        const gfx::Context a = frameAt(0.1), b = frameAt(0.3);
        EXPECT_GT(lwtest::differences(a, b), 50);
        EXPECT_EQ(lwtest::differences(a, frameAt(0.1)), 0);
        h.press('3');
        h.press('3');  // the same key again: the built-in profile
        ASSERT_EQ(h.p.waves.profiles[3], h.p.waves.builtinProfiles[3]);
        EXPECT_GT(lwtest::differences(a, frameAt(0.1)), 50);
    }
}

}  // namespace
