// The box panel as drawn on the screen after start-up (mode 3), in the other
// box sizes, in the tiny mode 0, and the two panels composed off screen.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "support/mismatches.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/names.h"
#include "support/panel_colours.h"
#include "support/picture.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

// "box: n pixels off, the first at (x,y)" for a count of misses.
std::string offPixels(const std::string& what, int misses, const std::string& where) {
    return what + ": " + std::to_string(misses) + " pixels off, the first at " + where;
}

using gfx::Color;
using gfx::Context;
using gfx::Font;

// The boxes a setting lights at a mode entry, and what start-up adds.
const std::set<int> kLitAtStartup{3, 32, 38, 43, 57, 58};

TEST(PanelDrawing, GridOutlinesInMode3) {
    Harness h;
    const Context& scr = h.gx.screen();
    lwtest::Mismatches outlines, gaps, third;
    for (int k = 0; k <= 20; ++k) {
        const lw::BoxRec& b = h.p.panel.boxes[k];
        std::string where;
        const int misses = outlineMisses(scr, b.x, b.y, b.w, b.h, k < 12 ? kWaveBoxFrame : kKeyBoxFrame, where);
        outlines.check(misses == 0, [&] { return offPixels(lwtest::boxName(k), misses, where); });
        // The gap column after the box and the gap row below it stay background.
        gaps.check(scr.pixel(b.x + b.w + 1, b.y + b.h / 2) == kWindowBackground, [&] { return lwtest::boxName(k) + ", right"; });
        if (k % 3 != 2) {
            gaps.check(scr.pixel(b.x + b.w / 2, b.y + b.h + 1) == kWindowBackground, [&] { return lwtest::boxName(k) + ", below"; });
        }
    }
    EXPECT_TRUE(outlines.none()) << "the grid's outlines";
    EXPECT_TRUE(gaps.none()) << "the gaps between the boxes";
    // The third system's box is not on the screen while S2 is off.
    for (int x = 714; x <= 814; ++x)
        third.check(scr.pixel(x, 404) == kWindowBackground, [&] { return lwtest::colourName(scr.pixel(x, 404)) + " at x " + std::to_string(x); });
    EXPECT_TRUE(third.none()) << "the third system's box while S2 is off";
    EXPECT_TRUE(savePicture(scr, "panel_mode3.png"));
}

// Outline of every drawn sub-box in keyBoxFrame, and its interior: the label in
// the box's font, two cells at (2, 1), grey on blue, or green on grey while lit.
TEST(PanelDrawing, SubBoxOutlinesAndLabels) {
    struct ModeCase {
        int screenMode;
        std::set<int> lit;
    };
    const ModeCase modes[] = {{3, kLitAtStartup}, {4, {32, 39, 57, 58}}, {1, {32, 36, 57, 58}}};
    for (const ModeCase& mc : modes) {
        Harness h;
        if (mc.screenMode != 3) lw::enterScreenMode(h.p, mc.screenMode);
        const Context& scr = h.gx.screen();
        const auto& boxes = h.p.panel.boxes;
        lwtest::Mismatches outlines, lights, labels;
        for (int b = lw::kBoxFirstKey; b <= lw::kBoxMainLast; ++b) {
            if (lw::isHiddenBox(b)) continue;
            const std::string name = "mode " + std::to_string(mc.screenMode) + ", " + lwtest::boxName(b);
            const lw::Point a = lw::absolutePosition(boxes, b);
            std::string where;
            const int misses = outlineMisses(scr, a.x, a.y, boxes[b].w, boxes[b].h, kKeyBoxFrame, where);
            outlines.check(misses == 0, [&] { return offPixels(name, misses, where); });
            const bool lit = mc.lit.count(b) != 0;
            lights.check(h.p.panel.boxLit[b] == (lit ? 1 : 0), [&] { return name + (lit ? " dark" : " lit"); });
            const Font& f = b < lw::kBoxFirstSmall ? gfx::font8x16() : gfx::font8x8();
            const int labelOff = labelMisses(scr, a.x, a.y, boxes[b].w, boxes[b].h, boxes[b].text[0].str, 2, f, 2, 1,
                                             lit ? kGreen : kGrey, lit ? kGrey : kDefaultBackground, where);
            labels.check(labelOff == 0, [&] { return offPixels(name, labelOff, where); });
        }
        EXPECT_TRUE(outlines.none()) << "outlines in mode " << mc.screenMode;
        EXPECT_TRUE(lights.none()) << "lit boxes in mode " << mc.screenMode;
        EXPECT_TRUE(labels.none()) << "labels in mode " << mc.screenMode;
        if (mc.screenMode == 4) {
            EXPECT_TRUE(savePicture(scr, "panel_mode4.png"));
        }
    }
}

// The glyphs of the arrow labels really are the triangles of code page 437.
TEST(PanelDrawing, ArrowLabelsUseTheTriangleGlyphs) {
    Harness h;
    const Context& scr = h.gx.screen();
    const Font& f = gfx::font8x16();
    for (const auto& [b, code] : {std::pair{21, 0x1E}, {22, 0x1F}, {23, 0x10}, {24, 0x11}}) {
        const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
        // The second cell starts 8 + 2 pixels inside the label context.
        int on = 0, match = 0;
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool set = f.pixelOn(static_cast<std::uint8_t>(code), c, r);
                on += set;
                match += (scr.pixel(a.x + 1 + 10 + c, a.y + 2 + r) == kGrey) == set;
            }
        EXPECT_GT(on, 10) << lwtest::boxName(b);
        EXPECT_EQ(match, 128) << lwtest::boxName(b);
    }
}

TEST(PanelDrawing, HiddenBoxesAreNotDrawn) {
    for (int screenMode : {3, 4}) {
        Harness h;
        if (screenMode != 3) lw::enterScreenMode(h.p, screenMode);
        for (int b : {63, 64, 66, 68, 70}) {
            const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
            const lw::BoxRec& r = h.p.panel.boxes[b];
            EXPECT_EQ(countOtherIn(h.gx.screen(), a.x, a.y, a.x + r.w, a.y + r.h, kWindowBackground), 0)
                << "mode " << screenMode << " " << lwtest::boxName(b);
        }
    }
}

// Captions in 8x16 on the window background, each where its field begins; the
// value written after it covers the rest of the caption's eight cells.
TEST(PanelDrawing, CaptionsOfTheValueFields) {
    Harness h;
    struct Caption {
        int box, x, y, cells;
        const char* text;
    };
    // Boxes 12..18 at x 408 / 510 / 612, rows 404 / 456 / 508; captions at
    // the first mini column (28) across and at 1, 16, 31, 17, the upper key row + 1 = 5
    // or the lower + 1 = 27 down.
    const Caption cases[] = {
        {12, 436, 405, 2, "v="},     {12, 436, 420, 2, "c="},      {12, 436, 435, 2, "b="},
        {13, 436, 473, 3, "or="},    {14, 436, 525, 3, "dt="},     {15, 538, 421, 4, "nhp="},
        {16, 538, 473, 4, "dly="},   {17, 538, 513, 8, "pause"},   {17, 538, 535, 8, "move"},
        {18, 640, 409, 8, " t=0"},   {18, 640, 431, 8, "t=v=or=0"},
    };
    for (const Caption& c : cases) {
        std::string where;
        EXPECT_EQ(textMisses(h.gx.screen(), c.x, c.y, c.text, c.cells, gfx::font8x16(), kGrey, kWindowBackground, where), 0)
            << lwtest::escaped(c.text) << " " << where;
    }
}

// A wave box's interior: the digit in the top-left cell, the plot right of it,
// on the miniature background; lit, the same in green on the frame colour.
TEST(PanelDrawing, WaveBoxesShowDigitAndPlot) {
    Harness h;
    const Context& scr = h.gx.screen();
    const Font& f = gfx::font8x16();
    for (int b = lw::kBoxWave0; b <= lw::kBoxWaveLast; ++b) {
        SCOPED_TRACE(lwtest::boxName(b));
        const lw::BoxRec& r = h.p.panel.boxes[b];
        const bool lit = b == lw::kBoxWave0 + 3;
        const Color fg = lit ? kGreen : kGrey, bg = lit ? kWaveBoxFrame : kMiniatureBackground;
        const char digit[2] = {static_cast<char>(b < 10 ? '0' + b : 'a' + b - 10), 0};
        std::string where;
        EXPECT_EQ(textMisses(scr, r.x + 1, r.y + 1, digit, 1, f, fg, bg, where), 0) << where;
        int plot = 0, foreign = 0;
        for (int y = r.y + 1; y < r.y + r.h; ++y)
            for (int x = r.x + 1; x < r.x + r.w; ++x) {
                const Color c = scr.pixel(x, y);
                plot += x >= r.x + 10 && c == fg;
                foreign += c != fg && c != bg;
            }
        EXPECT_EQ(foreign, 0);
        EXPECT_GT(plot, 60);  // two periods across some 89 columns
    }
    EXPECT_EQ(h.p.panel.boxLit[lw::kBoxWave0 + 3], 1);
}

// Mode 0: plots only in the wave boxes, bare blue key boxes (grey while lit),
// and nothing at all of the small boxes 47..70.
TEST(PanelDrawing, Mode0PanelHasNoText) {
    Harness h;
    lw::enterScreenMode(h.p, 0);
    h.p.screen.screenMode = lw::kModeF1;
    const Context& scr = h.gx.screen();
    const auto& boxes = h.p.panel.boxes;
    EXPECT_TRUE(savePicture(scr, "panel_mode0.png"));

    const std::set<int> lit{32, 35};
    for (int b = 0; b < lw::kBoxCount; ++b)
        EXPECT_EQ(h.p.panel.boxLit[b], lit.count(b) ? 1 : 0) << lwtest::boxName(b);

    // Everything the mode draws: the grid outlines, the wave box interiors and
    // the key boxes 21..46 with their outlines.
    auto inRect = [](int x, int y, int ax, int ay, int w, int h) {
        return x >= ax && x <= ax + w && y >= ay && y <= ay + h;
    };
    auto drawn = [&](int x, int y) {
        for (int b = 0; b < lw::kBoxFirstSmall; ++b) {
            const lw::Point a = lw::absolutePosition(boxes, b);
            if (b <= lw::kBoxGridLast) {
                if (b <= lw::kBoxWaveLast ? inRect(x, y, a.x, a.y, boxes[b].w, boxes[b].h)
                           : (inRect(x, y, a.x, a.y, boxes[b].w, boxes[b].h) &&
                              !inRect(x, y, a.x + 1, a.y + 1, boxes[b].w - 2, boxes[b].h - 2)))
                    return true;
            } else if (inRect(x, y, a.x, a.y, boxes[b].w, boxes[b].h)) {
                return true;
            }
        }
        return false;
    };

    // Each pixel that is off counts; the first few are shown.
    lwtest::Mismatches outlines, fill, ground;
    const auto pixelAt = [&](int b, int x, int y, Color want) {
        return [&, b, x, y, want] {
            return lwtest::boxName(b) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                   lwtest::colourName(scr.pixel(x, y)) + ", want " + lwtest::colourName(want);
        };
    };
    for (int b = lw::kBoxFirstKey; b < lw::kBoxFirstSmall; ++b) {
        const lw::Point a = lw::absolutePosition(boxes, b);
        std::string where;
        const int misses = outlineMisses(scr, a.x, a.y, boxes[b].w, boxes[b].h, kKeyBoxFrame, where);
        outlines.check(misses == 0, [&] { return offPixels(lwtest::boxName(b), misses, where); });
        const Color inside = lit.count(b) ? kGrey : kDefaultBackground;
        for (int y = a.y + 1; y < a.y + boxes[b].h; ++y)
            for (int x = a.x + 1; x < a.x + boxes[b].w; ++x)
                fill.check(scr.pixel(x, y) == inside, pixelAt(b, x, y, inside));
    }
    EXPECT_TRUE(outlines.none()) << "the key boxes' outlines";
    EXPECT_TRUE(fill.none()) << "the inside of the key boxes";
    for (int b = lw::kBoxFirstSmall; b <= lw::kBoxMainLast; ++b) {
        const lw::Point a = lw::absolutePosition(boxes, b);
        for (int y = a.y; y <= a.y + boxes[b].h; ++y)
            for (int x = a.x; x <= a.x + boxes[b].w; ++x)
                if (!drawn(x, y)) ground.check(scr.pixel(x, y) == kWindowBackground, pixelAt(b, x, y, kWindowBackground));
    }
    EXPECT_TRUE(ground.none()) << "the panel's background around the small boxes";
    // No digit: the first nine columns of each wave box are plain background.
    for (int b = lw::kBoxWave0; b <= lw::kBoxWaveLast; ++b)
        for (int y = boxes[b].y + 1; y < boxes[b].y + boxes[b].h; ++y)
            for (int x = boxes[b].x + 1; x <= boxes[b].x + 9; ++x) EXPECT_EQ(scr.pixel(x, y), kMiniatureBackground) << lwtest::boxName(b);
    // No caption or value anywhere in the panel: no grey on the background
    // outside the wave boxes and the lit key boxes.
    int grey = 0;
    for (int y = 177; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            bool allowed = false;
            for (int b = lw::kBoxWave0; b <= lw::kBoxWaveLast && !allowed; ++b)
                allowed = inRect(x, y, boxes[b].x, boxes[b].y, boxes[b].w, boxes[b].h);
            for (int b : lit) {
                const lw::Point a = lw::absolutePosition(boxes, b);
                allowed = allowed || inRect(x, y, a.x, a.y, boxes[b].w, boxes[b].h);
            }
            grey += !allowed && scr.pixel(x, y) == kGrey;
        }
    EXPECT_EQ(grey, 0);
}

// The third system's panel lives in thirdPanelContext, one pixel larger than a box: its
// outline, the keys 72..75 with their labels, and the speed captions.
// A panel composed off screen in `panel`, with room for the screen under it
// in `under`: both w x h, the outline on the panel's far edges less one.
// The picture is kept for a person to look at.
::testing::AssertionResult composedPanel(const Context& panel, const Context& under, int w, int h,
                                         const char* picture) {
    if (panel.width() != w || panel.height() != h || under.width() != w || under.height() != h)
        return ::testing::AssertionFailure() << "the panel is " << panel.width() << "x" << panel.height()
                                             << ", the screen under it " << under.width() << "x" << under.height()
                                             << ", not " << w << "x" << h;
    if (!savePicture(panel, picture)) return ::testing::AssertionFailure() << "cannot keep " << picture;
    std::string where;
    if (outlineMisses(panel, 0, 0, w - 1, h - 1, kKeyBoxFrame, where) != 0)
        return ::testing::AssertionFailure() << "outline: " << where;
    return ::testing::AssertionSuccess();
}

TEST(PanelDrawing, ThirdSystemPanelComposedOffScreen) {
    Harness h;
    const Context& t = h.p.panel.thirdPanelContext;
    const auto& boxes = h.p.panel.boxes;
    ASSERT_TRUE(composedPanel(t, h.p.panel.underThirdPanelContext, 101, 51, "third_system_panel_mode3.png"));
    std::string where;
    struct Key {
        int box, x, y, w, h, cells, ox, oy;
        const char* label;
        const Font* font;
    };
    const Key keys[] = {
        {72, 2, 4, 22, 18, 2, 2, 1, "+\x1E", &gfx::font8x16()},
        {73, 2, 26, 22, 18, 2, 2, 1, "-\x1F", &gfx::font8x16()},
        {74, 86, 17, 11, 12, 1, 1, 1, "=", &gfx::font8x8()},
        {75, 73, 17, 11, 12, 1, 1, 1, "H", &gfx::font8x8()},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(lwtest::boxName(k.box));
        EXPECT_EQ(boxes[k.box].x, k.x);
        EXPECT_EQ(boxes[k.box].y, k.y);
        EXPECT_EQ(outlineMisses(t, k.x, k.y, k.w, k.h, kKeyBoxFrame, where), 0) << where;
        EXPECT_EQ(labelMisses(t, k.x, k.y, k.w, k.h, k.label, k.cells, *k.font, k.ox, k.oy, kGrey, kDefaultBackground, where), 0)
            << where;
    }
    // Captions at the first mini column (28), exact length, on the panel's background.
    for (const auto& [text, y] : {std::pair{"v=", 1}, {"c=", 16}, {"b=", 31}})
        EXPECT_EQ(textMisses(t, 28, y, text, 2, gfx::font8x16(), kGrey, kWindowBackground, where), 0) << text << " " << where;
    // Right of the captions nothing is written yet.
    for (int y = 1; y < 47; ++y)
        for (int x = 44; x < 73; ++x) EXPECT_COLOUR(t.pixel(x, y), kWindowBackground) << x << "," << y;
    // The background between the keys is the window's.
    EXPECT_COLOUR(t.pixel(1, 1), kWindowBackground);
    EXPECT_COLOUR(t.pixel(99, 49), kWindowBackground);
    // Nothing of it reaches the screen.
    for (int y = 404; y <= 454; ++y)
        for (int x = 714; x <= 814; ++x) ASSERT_COLOUR(h.screenAt(x, y), kWindowBackground) << x << "," << y;
}

// The construction dialog's panel in dialogContext: (3W + 5) x (3H + 5), its outline
// one pixel inside the far edges, fourteen keys and twelve texts.
TEST(PanelDrawing, DialogPanelComposedOffScreen) {
    Harness h;
    const Context& d = h.p.panel.dialogContext;
    const auto& boxes = h.p.panel.boxes;
    ASSERT_TRUE(composedPanel(d, h.p.panel.underDialogContext, 305, 155, "dialog_panel_mode3.png"));
    std::string where;
    struct Key {
        int box, x, y;
        const char* label;
    };
    // Left column at 2, right columns at 154 and 181; key rows 4
    // and 26, then 50 and 100 further down.
    const Key keys[] = {
        {81, 2, 4, " x"},     {82, 2, 26, " d"},     {83, 2, 54, " E"},        {84, 2, 76, " y"},
        {85, 2, 104, " p"},   {86, 2, 126, " P"},    {87, 154, 4, " s"},       {88, 154, 26, " c"},
        {89, 154, 54, "+\x10"}, {90, 181, 54, "-\x11"}, {91, 154, 76, " y"},   {92, 181, 76, " x"},
        {93, 154, 104, "Ok"}, {94, 181, 104, "xy"},
    };
    lwtest::Mismatches places, outlines, labels;
    for (const Key& k : keys) {
        const std::string name = lwtest::boxName(k.box);
        places.check(boxes[k.box].x == k.x && boxes[k.box].y == k.y, [&] {
            return name + " at " + std::to_string(boxes[k.box].x) + "," + std::to_string(boxes[k.box].y) + ", want " +
                   std::to_string(k.x) + "," + std::to_string(k.y);
        });
        const int misses = outlineMisses(d, k.x, k.y, 22, 18, kKeyBoxFrame, where);
        outlines.check(misses == 0, [&] { return offPixels(name, misses, where); });
        const int labelOff = labelMisses(d, k.x, k.y, 22, 18, k.label, 2, gfx::font8x16(), 2, 1, kGrey, kDefaultBackground, where);
        labels.check(labelOff == 0, [&] { return offPixels(name, labelOff, where); });
    }
    EXPECT_TRUE(places.none()) << "the dialog's key boxes";
    EXPECT_TRUE(outlines.none()) << "the dialog's key box outlines";
    EXPECT_TRUE(labels.none()) << "the dialog's key labels";
    struct Text {
        int x, y;
        const char* text;
    };
    const Text texts[] = {
        {26, 6, "wave,draw 2\xF8"}, {26, 28, "o x=y if y"},     {26, 56, "xit"},         {26, 78, "wave,draw 1\xF8"},
        {178, 6, "moothing:"},      {178, 28, "ancel s.and r."}, {205, 56, "rotate w."}, {205, 78, "worked w."},
        {205, 106, "show xy w."},   {152, 130, " Wave drawing"}, {26, 106, "ick-up y w."}, {26, 128, "ick-up xy w."},
    };
    for (const Text& t : texts) {
        const int n = static_cast<int>(std::string(t.text).size());
        EXPECT_EQ(textMisses(d, t.x, t.y, t.text, n, gfx::font8x16(), kGrey, kWindowBackground, where), 0)
            << lwtest::escaped(t.text) << " " << where;
        // Exact length: the cell after the text is untouched background.
        EXPECT_COLOUR(d.pixel(t.x + 8 * n, t.y + 8), kWindowBackground) << lwtest::escaped(t.text);
    }
    // Nothing of it reaches the screen: box 12 still shows its caption there.
    std::string w2;
    EXPECT_EQ(textMisses(h.gx.screen(), 436, 405, "v=", 2, gfx::font8x16(), kGrey, kWindowBackground, w2), 0) << w2;
}

// The stored panels carry their labels and texts in every mode, mode 0
// included, at that mode's sizes: a grid box plus one, and three grid boxes plus five, each way.
TEST(PanelDrawing, StoredPanelsKeepTheirTextInMode0) {
    Harness h;
    lw::enterScreenMode(h.p, 0);
    const Context& t = h.p.panel.thirdPanelContext;
    const Context& d = h.p.panel.dialogContext;
    EXPECT_EQ(t.width(), 36);
    EXPECT_EQ(t.height(), 6);
    EXPECT_EQ(d.width(), 110);
    EXPECT_EQ(d.height(), 20);
    // The outlines' top and left edges; the keys and texts drawn afterwards
    // overrun the bottom edge in a box only 5 pixels high.
    lwtest::Mismatches edges;
    const auto edge = [&](const char* panel, const Context& c, int x, int y) {
        edges.check(c.pixel(x, y) == kKeyBoxFrame, [&] {
            return std::string(panel) + " at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                   lwtest::colourName(c.pixel(x, y));
        });
    };
    for (int x = 0; x < 36; ++x) edge("thirdPanelContext", t, x, 0);
    for (int x = 0; x < 110; ++x) edge("dialogContext", d, x, 0);
    for (int y = 0; y < 6; ++y) edge("thirdPanelContext", t, 0, y);
    for (int y = 0; y < 20; ++y) edge("dialogContext", d, 0, y);
    EXPECT_TRUE(edges.none()) << "outline edges in " << lwtest::colourName(kKeyBoxFrame);
    // The three speed captions all start at (first mini column, 1) = (15, 1) here; "b=" is
    // drawn last, its top rows clipped to the panel.
    int captionMisses = 0;
    for (int y = 1; y < 5; ++y)
        for (int x = 15; x < 31; ++x)
            captionMisses += t.pixel(x, y) != textPixel("b=", 2, gfx::font8x16(), 15, 1, x, y, kGrey, kWindowBackground, kWindowBackground);
    EXPECT_EQ(captionMisses, 0);
    EXPECT_GT(countColour(t, kGrey), 0);
    EXPECT_GT(countColour(d, kGrey), 20);
}

}  // namespace
}  // namespace lwtest
