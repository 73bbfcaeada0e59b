// Moving between the seven shows: the current mode's F key and the right click
// on its box, L and I; what each show keeps for itself (its origin, the time
// step of its family), and what a switch derives and redraws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "screen/show_change.h"
#include "state/constants.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

lw::Point centreOf(const Harness& h, int b) {
    const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
    return {a.x + h.p.panel.boxes[b].w / 2, a.y + h.p.panel.boxes[b].h / 2};
}

// Enters screen mode screenMode as its key does (mode 3 is the start mode).
void enterMode(Harness& h, int screenMode) {
    if (h.p.screen.screenMode != screenMode) h.press(gfx::K_F1 + screenMode);
    ASSERT_EQ(h.p.screen.screenMode, screenMode);
}

// What show k of a lap from show 1/7 must load and derive, wave slot 0 being
// current in screen mode 3 (base factors 0.5; slot 0's table factors are 0.4,
// but 1.0 for its y in show 7/7; the plane wave's 0.2).
struct ShowCase {
    int show;
    double dt;
    int halfPeriodDivisor;
    double projectionScale, factorY;
    bool vertical;  // the depth axis exactly vertical
};

TEST(ShowSwitch, TheCurrentModesKeyGoesRoundAllSevenShows) {
    const ShowCase laps[] = {
        {1, 0.0025, 2, 0.8, 0.2, false},  {2, 0.0225, 2, 0.8, 0.2, false}, {3, 0.0225, 2, 0.8, 0.2, false},
        {4, 0.0225, 2, 0.8, 0.2, false},  {5, 0.0225, 2, 0.4, 0.2, true},  {6, 0.0225, 2, 0.4, 0.5, true},
        {0, 0.0025, 1, 0.4, 0.2, true},
    };
    Harness h(Start::Quiet);
    lw::Program& p = h.p;
    p.waves.currentSlot = 0;
    // Each show is scrolled to its own origin before it is left.
    p.screen.origin = 100;
    for (int lap = 0; lap < 2; ++lap) {
        for (const ShowCase& c : laps) {
            SCOPED_TRACE("lap " + std::to_string(lap) + ", show " + std::to_string(c.show));
            h.press(gfx::K_F4);
            EXPECT_EQ(p.shows.showIndex, c.show);
            EXPECT_EQ(p.motion.dt, c.dt);
            EXPECT_EQ(p.motion.chosenDt, c.dt);
            EXPECT_EQ(p.waves.halfPeriodDivisor, c.halfPeriodDivisor);
            EXPECT_DOUBLE_EQ(p.shows.factorX, 0.2);
            EXPECT_DOUBLE_EQ(p.shows.factorY, c.factorY);
            EXPECT_DOUBLE_EQ(p.shows.planeFactorX, 0.1);
            EXPECT_DOUBLE_EQ(p.shows.planeFactorY, 0.1);
            if (c.show == 0) {
                // Back at the start: the projection is left as the last
                // plane show set it; origin and step are the start's.
                EXPECT_EQ(p.screen.origin, 100);
                continue;
            }
            EXPECT_EQ(p.shows.projectionScale, c.projectionScale);
            if (c.vertical) {
                EXPECT_EQ(p.shows.cosAlpha, 0.0);
                EXPECT_EQ(p.shows.sinAlpha, 1.0);
            } else {
                EXPECT_EQ(p.shows.cosAlpha, std::cos(lw::pi / 3));
                EXPECT_EQ(p.shows.sinAlpha, std::sin(lw::pi / 3));
            }
            // The first lap finds the middle of the area, the second what the
            // show was left with.
            EXPECT_EQ(p.screen.origin, lap == 0 ? 500 : 100 + c.show);
            p.screen.origin = 100 + c.show;
        }
    }
}

// The right click on the current mode's box goes back one show, in every
// screen mode; from show 1/7 back to show 7/7.
TEST(ShowSwitch, RightClickOnTheCurrentModesBoxGoesBack) {
    for (int screenMode = 0; screenMode < 5; ++screenMode) {
        SCOPED_TRACE("mode " + std::to_string(screenMode));
        Harness h(Start::Quiet);
        enterMode(h, screenMode);
        const lw::Point b = centreOf(h, lw::kBoxMode0 + screenMode);
        for (int want : {6, 5, 4}) {
            h.gx.rightDown(b.x, b.y);
            ASSERT_TRUE(h.runTurn(1));
            EXPECT_EQ(h.p.shows.showIndex, want);
        }
        // The box of another mode is no show key.
        const lw::Point other = centreOf(h, lw::kBoxMode0 + (screenMode + 1) % 5);
        h.gx.rightDown(other.x, other.y);
        ASSERT_TRUE(h.runTurn(1));
        EXPECT_EQ(h.p.shows.showIndex, 4);
        EXPECT_EQ(h.p.screen.screenMode, screenMode);
    }
}

TEST(ShowSwitch, WhilePausedOnlyTheChosenStepIsLoaded) {
    Harness h(Start::Quiet);
    const lw::MotionState& m = h.p.motion;
    h.press('p');
    ASSERT_EQ(m.dt, 0.0);
    h.press('L');  // show 2/7: the line family's step again
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_EQ(m.chosenDt, 0.0025);
    h.press('L');  // show 3/7
    EXPECT_EQ(m.dt, 0.0);
    EXPECT_EQ(m.chosenDt, 0.0225);
    EXPECT_EQ(m.lineShowDt, 0.0025);
    h.press('P');
    EXPECT_EQ(m.dt, 0.0225);
    // A step chosen in a plane show is that family's from now on.
    h.press('D');
    const double chosen = m.chosenDt;
    h.press('I');
    EXPECT_EQ(m.planeShowDt, chosen);
    EXPECT_EQ(m.dt, 0.0025);
    h.press('L');
    h.press('L');
    EXPECT_EQ(m.dt, chosen);
}

// Screen mode 0 draws no field and no caption at a switch; modes 1 and 2 the
// fields but no caption (they have none); modes 3 and 4 both.
TEST(ShowSwitch, WhatASwitchRedrawsInEachMode) {
    const gfx::Color marker = gfx::allocColor(201, 33, 177);
    for (int screenMode = 0; screenMode < 5; ++screenMode) {
        SCOPED_TRACE("mode " + std::to_string(screenMode));
        Harness h(Start::Quiet);
        enterMode(h, screenMode);
        lw::Program& p = h.p;
        gfx::Context& scr = h.gx.screen();
        const lw::BoxRec& dtBox = p.panel.boxes[lw::kBoxTimeStep];
        const int fx = dtBox.x + dtBox.text[0].tx, fy = dtBox.y + dtBox.text[0].ty;
        const lw::BoxRec& b19 = p.panel.boxes[lw::kBoxModes];
        const int cx = b19.x + b19.w + 2, cy = b19.y + 1;
        scr.filledBox(fx, fy, fx + 39, fy + 15, marker);
        scr.filledBox(cx, cy, cx + 40, cy + 30, marker);
        const int fieldBefore = countColourIn(scr, fx, fy, fx + 39, fy + 15, marker);
        const int captionBefore = countColourIn(scr, cx, cy, cx + 40, cy + 30, marker);
        lw::changeShow(p, screenMode, +1);
        EXPECT_EQ(countColourIn(scr, fx, fy, fx + 39, fy + 15, marker) < fieldBefore, screenMode != 0);
        EXPECT_EQ(countColourIn(scr, cx, cy, cx + 40, cy + 30, marker) < captionBefore, screenMode > 2);
    }
}

TEST(ShowSwitch, FieldsAndCaptionOfTheNewShowInMode3) {
    Harness h(Start::Quiet);
    gfx::TextOption o;
    o.font = &gfx::font8x16();
    o.fg = gfx::allocColor(128, 128, 128);
    o.bg = gfx::allocColor(0, 0, 60);
    const TextReader field(o);
    const lw::BoxRec& b19 = h.p.panel.boxes[lw::kBoxModes];
    gfx::TextOption small = h.p.screen.captionOption;
    const TextReader caption(small);
    h.press('L');
    h.press('L');
    EXPECT_EQ(field.read(h.gx.screen(), 460, 525, 5), ".0225");
    EXPECT_EQ(caption.read(h.gx.screen(), b19.x + b19.w + 2, b19.y + 1, 21), "3/7,onde de l'espace.");
    h.press('L');  // the compression show counts its node circles
    EXPECT_EQ(field.read(h.gx.screen(), 570, 421, 1), "2");
    EXPECT_EQ(caption.read(h.gx.screen(), b19.x + b19.w + 2, b19.y + 1, 21), "4/7,onde compression.");
}

// Only the wave on a string may draw all the half-periods that fit; the cut
// is not undone on the way back.
TEST(ShowSwitch, HalfPeriodsAreCutToHalfOutsideShow1) {
    Harness h(Start::Quiet);
    lw::WaveState& w = h.p.waves;
    const int most = w.maxHalfPeriods[w.currentSlot];
    ASSERT_GE(most, 3);
    w.halfPeriods = most;
    h.press('L');
    EXPECT_EQ(w.halfPeriods, most / 2);
    h.press('I');
    EXPECT_EQ(h.p.shows.showIndex, 0);
    EXPECT_EQ(w.halfPeriods, most / 2);
    // Below the limit nothing is cut.
    w.halfPeriods = 1;
    h.press('L');
    EXPECT_EQ(w.halfPeriods, 1);
}

// A line show ends the plane wave and unlights the box of n; coming back to a
// plane show leaves it off.
TEST(ShowSwitch, ALineShowEndsThePlaneWave) {
    Harness h(Start::Quiet);
    const lw::Point n = centreOf(h, lw::kBoxPlaneWave);
    const Area unlit = grab(h.gx.screen(), n.x - 4, n.y - 3, 9, 7);
    h.press('L');
    h.press('L');
    h.press('n');
    ASSERT_EQ(h.p.shows.planeWave, 1);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxPlaneWave], 1);
    EXPECT_NE(firstDifference(h.gx.screen(), unlit), "");
    for (int i = 0; i < 5; ++i) h.press(gfx::K_F4);
    EXPECT_EQ(h.p.shows.showIndex, 0);
    EXPECT_EQ(h.p.shows.planeWave, 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxPlaneWave], 0);
    EXPECT_EQ(firstDifference(h.gx.screen(), unlit), "");
    h.press('L');
    h.press('L');
    EXPECT_EQ(h.p.shows.planeWave, 0);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxPlaneWave], 0);
}

TEST(ShowKeys, LStepsOnAndIStepsForwardToShow1) {
    Harness h(Start::Quiet);
    lw::Program& p = h.p;
    for (int want : {1, 2, 3, 4}) {
        h.press('L');
        EXPECT_EQ(p.shows.showIndex, want);
    }
    p.screen.origin = 321;
    h.press('I');
    EXPECT_EQ(p.shows.showIndex, 0);
    // Every show on the way was entered and left: show 5/7 kept its origin,
    // the shows after it their own.
    EXPECT_EQ(p.screen.showOrigins[4], 321);
    EXPECT_EQ(p.screen.showOrigins[5], 500);
    EXPECT_EQ(p.screen.origin, 250);
    // In show 1/7 I switches nothing.
    p.screen.origin = 77;
    h.press('I');
    EXPECT_EQ(p.shows.showIndex, 0);
    EXPECT_EQ(p.screen.origin, 77);
}

// A box held with the mouse is let go when the panel it was drawn on goes:
// at a screen-mode change, and for the third system's boxes when that panel
// is hidden. The release then gives no key and lights nothing.
TEST(HeldBoxes, AModeChangeLetsGoOfTheHeldBox) {
    Harness h(Start::Quiet);
    const lw::Point o = centreOf(h, lw::kBoxAlign);  // o, a release key
    h.gx.leftDown(o.x, o.y);
    ASSERT_TRUE(h.runTurn(1));
    ASSERT_EQ(h.p.panel.boxLit[lw::kBoxAlign], 1);
    h.press(gfx::K_F1);
    ASSERT_EQ(h.p.screen.screenMode, 0);
    h.p.motion.t = 5;  // o would set it back to 0
    h.gx.leftUp(o.x, o.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_GE(h.p.motion.t, 5);
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxAlign], 0);
    EXPECT_EQ(h.p.panel.heldBox, -1);
}

TEST(HeldBoxes, HidingTheThirdSystemLetsGoOfItsHeldBox) {
    Harness h(Start::Quiet);
    h.press('T');
    const lw::Point hBox = centreOf(h, lw::kBoxS2);
    h.gx.leftDown(hBox.x, hBox.y);
    ASSERT_TRUE(h.runTurn(1));
    h.press('T');
    ASSERT_EQ(h.p.motion.thirdSystemOn, 0);
    const lw::Point a = lw::absolutePosition(h.p.panel.boxes, lw::kBoxS2Panel);
    const lw::BoxRec& r = h.p.panel.boxes[lw::kBoxS2Panel];
    const Area hidden = grab(h.gx.screen(), a.x, a.y, r.w + 1, r.h + 1);
    h.gx.leftUp(hBox.x, hBox.y);
    ASSERT_TRUE(h.runTurn(1));
    EXPECT_KEY(h.p.loop.keyCode, -1);
    EXPECT_EQ(firstDifference(h.gx.screen(), hidden), "");
    EXPECT_EQ(h.p.panel.heldBox, -1);
}

}  // namespace
}  // namespace lwtest
