// The function plot panel right of the component keys: where it is drawn,
// its captions, its curves, the plane wave's direction and angle.
#include "screen/function_plot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/main_loop.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "screen/show_change.h"
#include "state/program.h"
#include "support/alloc_counter.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/pixels.h"
#include "support/panel_text.h"
#include "support/picture.h"
#include "wave/show_switch.h"

namespace {

using lwtest::Harness;
using lwtest::Start;

// The panel's place on the screen and what is drawn where in it.
struct Panel {
    int x, y, w, h, mid;
    explicit Panel(const lw::ScreenState& s)
        : x(static_cast<int>(s.plotX)),
          y(static_cast<int>(s.plotY)),
          w(static_cast<int>(s.plotWidth)),
          h(static_cast<int>(s.plotHeight)),
          mid(static_cast<int>(s.plotHeight / 2)) {}
    double sx() const { return w / 15.0; }
    int column(double u) const { return static_cast<int>(u * sx()) + 3; }
    // The angle field below the panel.
    int fieldY() const { return y + h + 1; }
};

std::string caption(lw::Program& p) {
    const Panel pn(p.screen);
    return lwtest::TextReader(p.screen.gridOption).read(p.scr(), pn.x + 5, pn.y + 2, 17);
}


std::string angleField(lw::Program& p) {
    const Panel pn(p.screen);
    gfx::TextOption o = p.screen.angleOption;
    o.fg = p.screen.greyRamp[200];
    return lwtest::TextReader(o).read(p.scr(), pn.x, pn.fieldY(), 4);
}

// Pixels of the angle field (its whole cleared rectangle) that are not the
// window's background.
int angleFieldInk(lw::Program& p) {
    const Panel pn(p.screen);
    return lwtest::countOtherIn(p.scr(), pn.x, pn.fieldY(), pn.x + pn.w, pn.fieldY() + 10, p.screen.windowBackground);
}

// Grey rows of column x of the panel, strictly above or below the axis,
// leaving out the caption rows at the top and the frame.
struct Sides {
    int above = 0, below = 0;
};
Sides greySides(lw::Program& p, int colFrom, int colTo) {
    const Panel pn(p.screen);
    Sides s;
    for (int c = colFrom; c <= colTo; ++c)
        for (int r : lwtest::rowsOfColour(p.scr(), pn.x + c, p.screen.textColour, pn.y + 11, pn.y + pn.h - 2)) {
            s.above += r < pn.y + pn.mid;
            s.below += r > pn.y + pn.mid;
        }
    return s;
}

// A picture of the panel and the angle field below it, three times enlarged.
void savePanel(lw::Program& p, const std::string& name) {
    const Panel pn(p.screen);
    constexpr int k = 3;
    const int h = pn.h + 12;
    gfx::Context big((pn.w + 1) * k, h * k);
    for (int j = 0; j < h * k; ++j)
        for (int i = 0; i < (pn.w + 1) * k; ++i) big.plot(i, j, p.scr().pixel(pn.x + i / k, pn.y + j / k));
    lwtest::savePicture(big, name);
}

void selectSlot(lw::Program& p, int currentSlot) {
    p.waves.currentSlot = currentSlot;
    lw::effectiveFactors(p.screen, p.shows, p.waves);
    lw::drawFunctionPlot(p, p.screen.screenMode);
}

TEST(FunctionPlot, NothingIsDrawnInTheSmallModes) {
    Harness h(Start::Quiet);
    const int keys[] = {gfx::K_F1, gfx::K_F2, gfx::K_F3};
    for (int screenMode = 0; screenMode <= 2; ++screenMode) {
        h.press(keys[screenMode]);
        ASSERT_EQ(h.p.screen.screenMode, screenMode);
        const gfx::Context before = lwtest::copyArea(h.gx.screen(), 0, 0, h.gx.screen().width() - 1,
                                                     h.gx.screen().height() - 1);
        // The panel of the last large mode is kept, and left alone.
        gfx::Context& panel = h.p.screen.plotContext;
        panel.clear(h.p.screen.orangeColour);
        h.p.shows.planeWave = true;  // would also write the angle field
        lw::drawFunctionPlot(h.p, screenMode);
        h.p.shows.planeWave = false;
        EXPECT_EQ(lwtest::differences(h.gx.screen(), before), 0) << "mode " << screenMode;
        EXPECT_EQ(lwtest::countColour(panel, h.p.screen.orangeColour), panel.width() * panel.height()) << "mode " << screenMode;
    }
    // Back in mode 3 the same call draws the panel.
    h.press(gfx::K_F4);
    const Panel pn(h.p.screen);
    h.gx.screen().filledBox(pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, h.p.screen.orangeColour);
    lw::drawFunctionPlot(h.p, 3);
    EXPECT_EQ(lwtest::countColourIn(h.gx.screen(), pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, h.p.screen.orangeColour), 0);
}

// The plot is of f(-u): slot 0, 4 sin(pi u), starts on the axis and dips
// below it for the first half period, then rises above it.
TEST(FunctionPlot, SlotZeroStartsAtZeroAndGoesDownFirst) {
    Harness h(Start::Quiet);
    for (int key : {0, gfx::K_F5}) {
        if (key != 0) h.press(key);
        selectSlot(h.p, 0);
        const Panel pn(h.p.screen);
        savePanel(h.p, "function_plot_slot0_mode" + std::to_string(h.p.screen.screenMode) + ".png");
        // Next to the start the curve lies just under the axis.
        std::vector<int> first = lwtest::rowsOfColour(h.gx.screen(), pn.x + pn.column(0.1), h.p.screen.textColour,
                                                      pn.y + 11, pn.y + pn.h - 2);
        std::erase(first, pn.y + pn.mid);  // the axis
        ASSERT_FALSE(first.empty());
        EXPECT_GT(first.front(), pn.y + pn.mid);
        EXPECT_LE(first.back(), pn.y + pn.mid + 8);
        const Sides down = greySides(h.p, pn.column(0.1), pn.column(0.9));
        EXPECT_GT(down.below, 0);
        EXPECT_EQ(down.above, 0);
        const Sides up = greySides(h.p, pn.column(1.1), pn.column(1.9));
        EXPECT_GT(up.above, 0);
        EXPECT_EQ(up.below, 0);
    }
}

TEST(FunctionPlot, CaptionsByShowAndPlaneWave) {
    const char* const kinds[7] = {"Line wave", "Cental w. on line", "Central wave", "Central wave",
                                  "Central wave", "Central wave", "Central wave"};
    Harness h(Start::Quiet);
    for (int key : {0, gfx::K_F5}) {
        if (key != 0) h.press(key);
        for (int show = 0; show < 7; ++show) {
            ASSERT_EQ(h.p.shows.showIndex, show);
            EXPECT_EQ(caption(h.p), std::string(kinds[show]).append(17 - std::strlen(kinds[show]), ' '))
                << "show " << show << " mode " << h.p.screen.screenMode;
            if (show >= 2) {
                h.press('n');
                ASSERT_EQ(h.p.shows.planeWave, 1);
                EXPECT_EQ(caption(h.p), "Plane wave       ") << "show " << show;
                EXPECT_EQ(angleField(h.p), "-30\xF8");
                h.press('n');
                EXPECT_EQ(angleFieldInk(h.p), 0) << "show " << show;
            }
            h.press('L');
        }
    }
}

// The angle is the direction rounded to whole degrees, between -90 and 90.
TEST(FunctionPlot, AngleFieldFollowsTheDirection) {
    Harness h(Start::Quiet);
    h.press('L');
    h.press('L');
    h.press('n');
    struct Case {
        int key, presses;
        const char* text;
    };
    const Case cases[] = {{'J', 1, "-29\xF8"}, {'J', 29, "0\xF8"},    {'J', 5, "5\xF8"},
                          {'J', 200, "90\xF8"}, {'j', 400, "-90\xF8"}, {'J', 1, "-89\xF8"}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.presses; ++i) h.press(c.key);
        EXPECT_EQ(angleField(h.p), std::string(c.text).append(4 - std::strlen(c.text), ' ')) << static_cast<char>(c.key) << " x" << c.presses;
    }
    // Going to a line show ends the plane wave and empties the field.
    for (int show = h.p.shows.showIndex; show < 7; ++show) h.press('L');
    ASSERT_EQ(h.p.shows.planeWave, 0);
    EXPECT_EQ(angleFieldInk(h.p), 0);
    EXPECT_EQ(caption(h.p), "Line wave        ");
}

TEST(FunctionPlot, AutomaticShowInRedWhileItRuns) {
    Harness h(Start::Normal);
    ASSERT_EQ(h.p.autoshow.showRunning, 1);
    EXPECT_EQ(lwtest::automaticShowCaption(h.p), "Automatic show");
    savePanel(h.p, "function_plot_automatic.png");
    h.p.autoshow.showRunning = false;
    lw::drawFunctionPlot(h.p, h.p.screen.screenMode);
    const Panel pn(h.p.screen);
    EXPECT_EQ(lwtest::countColourIn(h.gx.screen(), pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, h.p.screen.redColour), 0);
    // Restarted, it is there again at the next redraw.
    h.p.autoshow.showRunning = true;
    lw::drawFunctionPlot(h.p, h.p.screen.screenMode);
    EXPECT_EQ(lwtest::automaticShowCaption(h.p), "Automatic show");
}

// Every key whose change the panel shows redraws it; the frames do not.
TEST(FunctionPlot, RedrawnByItsKeysOnly) {
    Harness h(Start::Quiet);
    h.press('L');
    h.press('L');
    h.press('n');
    gfx::Context& scr = h.gx.screen();
    const gfx::Color marker = h.p.screen.orangeColour;
    auto mark = [&] {
        const Panel pn(h.p.screen);
        scr.filledBox(pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, marker);
    };
    auto marked = [&] {
        const Panel pn(h.p.screen);
        return lwtest::countColourIn(scr, pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, marker);
    };
    mark();
    for (int i = 0; i < 5; ++i) lw::frame(h.p);
    EXPECT_GT(marked(), 0) << "a frame redrew the panel";
    for (int key : std::initializer_list<int>{'x', 'X', 'y', 'Y', 'J', 'j', 'n', 'L', gfx::K_F4, gfx::K_F5}) {
        mark();
        h.press(key);
        EXPECT_EQ(marked(), 0) << "key " << lwtest::keyName(key);
    }
}

// A slot with a longitudinal part: the transverse curve in the wave area's
// background, the longitudinal one in the clocks' colour, and in grey where
// the string is (shows 1/7 to 3/7) or the sum (4/7 to 7/7). A slot without
// one has only the grey curve.
TEST(FunctionPlot, CurveColoursBySlotAndShow) {
    Harness h(Start::Quiet);
    const lw::ScreenState& s = h.p.screen;
    for (int show = 0; show < 7; ++show) {
        // The central compression wave has a plot of its own: show 4/7 with
        // the plane wave.
        if (show == 3) h.press('n');
        for (int currentSlot : {3, 10}) {
            selectSlot(h.p, currentSlot);
            const Panel pn(s);
            const int x2 = pn.x + pn.w - 2, y2 = pn.y + pn.h - 2;
            const bool lng = h.p.waves.xProfiles[currentSlot] != lw::kZeroProfile;
            EXPECT_EQ(lwtest::countColourIn(h.gx.screen(), pn.x + 1, pn.y + 1, x2, y2, s.defaultBackground) > 0, lng)
                << "show " << show << " slot " << currentSlot;
            EXPECT_EQ(lwtest::countColourIn(h.gx.screen(), pn.x + 1, pn.y + 1, x2, y2, s.clockColour) > 0, lng)
                << "show " << show << " slot " << currentSlot;
            const Sides grey = greySides(h.p, 5, pn.w - 4);
            EXPECT_GT(grey.above + grey.below, 0) << "show " << show << " slot " << currentSlot;
            if (currentSlot == 10 && (show == 0 || show == 4))
                savePanel(h.p, "function_plot_slot10_show" + std::to_string(show + 1) + ".png");
        }
        if (show == 3) h.press('n');
        h.press('L');
    }
}

// Show 4/7 without the plane wave plots the radial displacement of the
// central compression wave: rising from the centre, below the axis past its
// first node at tanRoots[1] / omega, and following omega.
TEST(FunctionPlot, CompressionProfileInShow4) {
    Harness h(Start::Quiet);
    for (int i = 0; i < 3; ++i) h.press('L');
    ASSERT_EQ(h.p.shows.showIndex, 3);
    savePanel(h.p, "function_plot_compression.png");
    const Panel pn(h.p.screen);
    auto check = [&] {
        const double node = h.p.shows.tanRoots[1] / h.p.shows.omega;
        const Sides first = greySides(h.p, pn.column(0.3), pn.column(node - 0.3));
        EXPECT_GT(first.above, 0);
        EXPECT_EQ(first.below, 0);
        const Sides second = greySides(h.p, pn.column(node + 0.3), pn.column(node + 2));
        EXPECT_GT(second.below, 0);
        EXPECT_EQ(second.above, 0);
    };
    check();
    for (int i = 0; i < 20; ++i) h.press('X');  // a higher frequency: the node moves in
    check();
    // The plane wave brings back the profile of the current slot.
    h.press('n');
    EXPECT_EQ(caption(h.p), "Plane wave       ");
    savePanel(h.p, "function_plot_plane_show4.png");
    EXPECT_GT(lwtest::countColourIn(h.gx.screen(), pn.x, pn.y, pn.x + pn.w - 1, pn.y + pn.h - 1, h.p.screen.redColour), 0);
}

TEST(FunctionPlot, DrawsWithoutAllocating) {
    Harness h(Start::Normal);
    for (int show : {0, 2, 3, 4}) {
        while (h.p.shows.showIndex != show) lw::changeShow(h.p, 3, +1);
        for (int plane : {0, 1}) {
            h.p.shows.planeWave = show >= 2 ? plane : 0;
            lwtest::AllocationScope scope;
            lw::drawFunctionPlot(h.p, 3);
            EXPECT_EQ(scope.count(), 0) << "show " << show << " plane " << plane;
        }
    }
}

}  // namespace
