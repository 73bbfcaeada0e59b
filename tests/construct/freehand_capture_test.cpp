// Drawing a wave with the mouse, scripted on the headless back end with the
// processor clock set by hand: the pace of the samples, their heights, the
// straight line to a click, the ends of a drawing, and a drawing that ends
// before its first sample.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/freehand_capture.h"
#include "screen/box_names.h"
#include "support/pixels.h"
#include "wave/profiles.h"
#include "construct/dialog_script.h"

namespace {

using lwtest::DialogScript;
using lwtest::Harness;
using lwtest::Start;

// From the work phase: Ok, then Exit in the choice of a profile along the
// string, which accepts the transverse one alone.
void acceptTransverse(DialogScript& d) {
    d.click(lw::kBoxDialogOk);
    d.click(lw::kBoxDialogExit);
}

// The sample a screen row gives, in displacement units.
double unitsOf(const Harness& h, int row) {
    const lw::DrawingGrid g = lw::drawingGrid(h.p.screen, h.p.waves);
    return (g.cy - row) / (h.p.waves.uy * h.p.screen.baseFactorY);
}

TEST(FreehandCapture, AHeldButtonDrawsOneSamplePerStepAtThePointersRow) {
    struct Case {
        const char* what;
        std::vector<int> rows;  // the pointer's row at each sample
    } cases[] = {
        {"a horizontal line", lwtest::flat(150, 20)},
        {"the pointer moved up and down", {150, 140, 130, 180, 200, 271, 121, 196}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(Start::Quiet);
        DialogScript d(h);
        const lw::DrawingGrid g = d.grid();
        const int n = static_cast<int>(c.rows.size());
        d.open();
        d.drawProfile(c.rows);
        acceptTransverse(d);
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        ASSERT_EQ(w.captureLength, n);
        ASSERT_EQ(w.samples[w.currentSlot].size(), static_cast<std::size_t>(n) + 1);
        // Column j of the drawing is entry n - j, so that entry 0, one period
        // on from column 0, closes the period as entry n does.
        for (int i = 0; i <= n; ++i) EXPECT_DOUBLE_EQ(w.samples[w.currentSlot][i], unitsOf(h, c.rows[(n - i) % n])) << i;
        EXPECT_DOUBLE_EQ(w.samples[w.currentSlot][n], w.samples[w.currentSlot][0]);
        EXPECT_EQ(w.savedY, w.samples[w.currentSlot]);
        EXPECT_DOUBLE_EQ(w.periods[w.currentSlot], n / 25.0);
        // Each sample was plotted on the screen where it was taken, and
        // nothing right of the last one.
        for (int j = 0; j < n; ++j) EXPECT_COLOUR(h.screenAt(g.x0 + j, c.rows[j]), h.p.screen.waveColour) << j;
        EXPECT_EQ(lwtest::rowsOfColour(h.gx.screen(), g.x0 + n, h.p.screen.waveColour, g.top, g.bottom),
                  std::vector<int>{});
    }
}

TEST(FreehandCapture, SamplesComeOnlyWhenTheirStepHasPassed) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    d.open();
    d.beginDrawing(lw::kBoxDrawY);
    d.holdAndDraw({150, 150});
    // 60000 units after a sample are not yet enough: 30000 + 30000 is not
    // past the step, the third 30000 is. Ten of them give three samples.
    for (int i = 0; i < 10; ++i) d.idle(30000);
    d.endWithKey();
    d.releaseInWorkPhase();
    acceptTransverse(d);
    ASSERT_TRUE(d.run());
    EXPECT_EQ(h.p.waves.captureLength, 5);
}

TEST(FreehandCapture, AClickRightOfTheLastSampleJoinsItByAStraightLineEndingOnTheClicksRow) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    const lw::DrawingGrid g = d.grid();
    d.open();
    d.beginDrawing(lw::kBoxDrawY);
    d.holdAndDraw({150, 150, 150});
    d.h.gx.leftUp(g.x0, 150);
    d.tick(60001, g.x0 + 40, 150);  // free of the button, the pointer may go right
    h.gx.leftDown(g.x0 + 40, 130);
    h.gx.leftUp(g.x0 + 40, 130);
    d.endWithKey();
    acceptTransverse(d);
    ASSERT_TRUE(d.run());

    const lw::WaveState& w = h.p.waves;
    ASSERT_EQ(w.captureLength, 41);  // columns 0 to 40
    const std::vector<double>& s = w.samples[w.currentSlot];
    // Column j is entry 41 - j; the line falls evenly from row 150 at column
    // 2 to row 130 at column 40.
    EXPECT_DOUBLE_EQ(s[1], unitsOf(h, 130));
    for (int j = 3; j <= 40; ++j) {
        const double row = 150 + (130.0 - 150) * (j - 2) / 38;
        EXPECT_NEAR(s[41 - j], unitsOf(h, 0) - row / 12.5, 1e-9) << j;
        EXPECT_COLOUR(h.screenAt(g.x0 + j, static_cast<int>(g.cy - 12.5 * s[41 - j] + 1e-9)), h.p.screen.waveColour) << j;
    }
    EXPECT_COLOUR(h.screenAt(g.x0 + 40, 130), h.p.screen.waveColour);
}

TEST(FreehandCapture, AKeyOrARightClickEndsATransverseDrawingAtItsWidth) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "right click");
        Harness h(Start::Quiet);
        DialogScript d(h);
        const lw::DrawingGrid g = d.grid();
        d.open();
        d.beginDrawing(lw::kBoxDrawY);
        d.holdAndDraw(lwtest::flat(160, 37));
        if (byKey) {
            h.gx.key('z');
        } else {
            h.gx.rightDown(g.x0, 160);
            h.gx.rightUp(g.x0, 160);
        }
        d.idle(60001);
        d.releaseInWorkPhase();
        acceptTransverse(d);
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.captureLength, 37);
        EXPECT_DOUBLE_EQ(w.periods[w.currentSlot], 37 / 25.0);
        EXPECT_EQ(w.profiles[w.currentSlot], lw::sampledTransverse);
        EXPECT_EQ(w.slotHalfPeriods[w.currentSlot], 2);
        EXPECT_EQ(w.maxHalfPeriods[w.currentSlot], static_cast<int>((h.p.screen.width - 1) / (25 * (37 / 25.0) / 2.0)));
    }
}

TEST(FreehandCapture, TheDrawingAlongTheStringIgnoresKeysAndEndsAtTheTransverseLength) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    const lw::DrawingGrid g = d.grid();
    d.open();
    d.drawProfile(lwtest::flat(150, 12));
    d.click(lw::kBoxDialogOk);
    d.beginDrawing(lw::kBoxDrawX);
    h.gx.key('q');
    h.gx.rightDown(g.x0, 180);
    h.gx.rightUp(g.x0, 180);
    std::vector<int> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(170 + i);
    d.holdAndDraw(rows);  // the twelfth sample ends it
    d.then([&] {
        // Ended by itself, in the work phase on the samples along the string.
        EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Work);
        EXPECT_TRUE(h.p.construct.workOnLongitudinal);
        d.releaseInWorkPhase();
        d.click(lw::kBoxDialogOk);  // accepts: there is a profile along the string
    });
    ASSERT_TRUE(d.run());
    const lw::WaveState& w = h.p.waves;
    EXPECT_EQ(w.captureLength, 12);
    ASSERT_EQ(w.samples[w.currentSlot + 24].size(), 13u);
    for (int i = 0; i <= 12; ++i)
        EXPECT_DOUBLE_EQ(w.samples[w.currentSlot + 24][i], (g.cy - rows[(12 - i) % 12]) / (25 * h.p.screen.baseFactorX)) << i;
    EXPECT_DOUBLE_EQ(w.samples[w.currentSlot + 24][12], w.samples[w.currentSlot + 24][0]);
    EXPECT_EQ(w.savedX, w.samples[w.currentSlot + 24]);
    EXPECT_EQ(w.xProfiles[w.currentSlot], 39);
    EXPECT_EQ(w.constructedXProfiles[w.currentSlot], 39);
    EXPECT_COLOUR(h.screenAt(g.x0 + 11, 181), h.p.screen.redColour);  // red
}

// A transverse drawing joined to the grid's last column is as wide as a
// drawing can be; the one along the string must still reach its end when
// it is drawn with the button held all the way.
TEST(FreehandCapture, AFullWidthDrawingAlongTheStringReachesItsEnd) {
    Harness h(Start::Quiet);
    DialogScript d(h);
    const lw::DrawingGrid g = d.grid();
    d.open();
    d.beginDrawing(lw::kBoxDrawY);
    d.holdAndDraw({150});
    h.gx.leftUp(g.x0, 150);
    h.gx.leftDown(g.xe, 150);  // the line to the last column ends the drawing
    d.releaseInWorkPhase();
    d.click(lw::kBoxDialogOk);
    d.beginDrawing(lw::kBoxDrawX);
    const int n = g.xe - g.x0 + 1;
    d.holdAndDraw(lwtest::flat(190, n));
    d.then([&] {
        EXPECT_EQ(h.p.construct.capturing, -1);
        d.releaseInWorkPhase();
        d.click(lw::kBoxDialogOk);
    });
    ASSERT_TRUE(d.run());
    EXPECT_EQ(h.p.waves.captureLength, n);
    EXPECT_EQ(h.p.waves.samples[h.p.waves.currentSlot + 24].size(), static_cast<std::size_t>(n) + 1);
}

// Ended by a key or a right click before the first sample, a transverse
// drawing gives no wave: the slot stays as it was and the dialog is back
// where it began, ready for another drawing or for Exit.
TEST(FreehandCapture, ADrawingEndedBeforeItsFirstSampleChangesNothing) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key" : "right click");
        Harness h(Start::Quiet);
        DialogScript d(h);
        const lw::DrawingGrid g = d.grid();
        const lw::WaveState before = h.p.waves;
        auto endEmpty = [&] {
            d.beginDrawing(lw::kBoxDrawY);
            if (byKey)
                h.gx.key(' ');
            else
                h.gx.rightDown(g.x0, g.cy);
            d.idle(60001);
        };
        d.open();
        endEmpty();
        d.then([&] {
            const lw::WaveState& w = h.p.waves;
            EXPECT_EQ(w.profiles[w.currentSlot], before.profiles[w.currentSlot]);
            EXPECT_EQ(w.periods[w.currentSlot], before.periods[w.currentSlot]);
            EXPECT_EQ(w.hasSamples[w.currentSlot], 0);
            EXPECT_EQ(w.captureLength, 0);
            EXPECT_EQ(h.p.construct.phase, lw::DialogPhase::Source);
            EXPECT_FALSE(h.p.construct.hasTransverse);
            EXPECT_EQ(h.p.construct.dialogFirstBox, lw::kBoxDialogExit);
            EXPECT_EQ(h.p.construct.dialogLastBox, lw::kBoxDrawY);
            EXPECT_EQ(h.p.panel.boxLit[lw::kBoxDrawY], 0);
            d.click(lw::kBoxDialogExit);
        });
        ASSERT_TRUE(d.run());
        const lw::WaveState& w = h.p.waves;
        EXPECT_EQ(w.profiles, before.profiles);
        EXPECT_EQ(w.periods, before.periods);
        EXPECT_EQ(w.slotHalfPeriods, before.slotHalfPeriods);
        EXPECT_EQ(w.maxHalfPeriods, before.maxHalfPeriods);
        EXPECT_EQ(w.hasSamples, before.hasSamples);
        EXPECT_EQ(w.markedSlot, -1);
        EXPECT_EQ(h.p.construct.lastAcceptedSlot, -1);
        EXPECT_EQ(w.halfPeriods, before.halfPeriods);

        // The dialog stays usable: the next drawing makes a wave.
        DialogScript again(h);
        again.open();
        endEmpty();
        again.drawProfile(lwtest::flat(140, 9));
        acceptTransverse(again);
        ASSERT_TRUE(again.run());
        EXPECT_EQ(w.captureLength, 9);
        EXPECT_EQ(w.profiles[w.currentSlot], lw::sampledTransverse);
    }
}

// A wave already built keeps its samples, its period and its saved copies
// when a later drawing in its dialog ends before its first sample.
TEST(FreehandCapture, AnEmptyDrawingLeavesTheLastWaveAndItsSavedSamples) {
    Harness h(Start::Quiet);
    {
        DialogScript d(h);
        d.open();
        d.drawProfile({150, 160, 170, 180});
        acceptTransverse(d);
        ASSERT_TRUE(d.run());
    }
    const lw::WaveState before = h.p.waves;
    DialogScript d(h);
    d.open();
    d.beginDrawing(lw::kBoxDrawY);
    d.endWithKey();
    d.click(lw::kBoxDialogExit);
    ASSERT_TRUE(d.run());
    const lw::WaveState& w = h.p.waves;
    EXPECT_EQ(w.samples[w.currentSlot], before.samples[w.currentSlot]);
    EXPECT_EQ(w.savedY, before.savedY);
    EXPECT_EQ(w.captureLength, 4);
    EXPECT_EQ(w.periods[w.currentSlot], before.periods[w.currentSlot]);
    EXPECT_EQ(w.profiles[w.currentSlot], lw::sampledTransverse);
}

}  // namespace
