#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gfx/font.h"
#include "screen/box_names.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/picture.h"
#include "support/pixels.h"

namespace {

using gfx::allocColor;
using lwtest::Harness;
using lwtest::Start;

struct ModeCase {
    int screenMode;
    int winW, winH;
    int width, height;
    double s0LineRow, lineRow, threeSystemS0Row, threeSystemS1Row, threeSystemS2Row, halfWidth, halfHeight, origin0, origin1, tickHalfHeight;
};

// The layout every screen mode derives from its table row.
constexpr ModeCase kCases[] = {
    {0, 320, 200, 300, 165, 55, 109, 82, 123, 41, 150, 82, 75, 150, 2},
    {1, 640, 480, 625, 335, 112, 222, 167, 250, 84, 312, 167, 156, 312, 3},
    {2, 640, 480, 625, 288, 96, 192, 144, 216, 72, 312, 144, 156, 312, 3},
    {3, 1024, 768, 1000, 392, 131, 261, 196, 294, 98, 500, 196, 250, 500, 3},
    {4, 800, 600, 775, 392, 131, 261, 196, 294, 98, 387, 196, 193, 387, 3},
};

TEST(ScreenModes, DerivedValuesOfEveryMode) {
    for (const ModeCase& c : kCases) {
        Harness h;
        lw::enterScreenMode(h.p, c.screenMode);
        const lw::ScreenState& s = h.p.screen;
        SCOPED_TRACE("mode " + std::to_string(c.screenMode));
        EXPECT_EQ(h.gx.screen().width(), c.winW);
        EXPECT_EQ(h.gx.screen().height(), c.winH);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.waveArea.width(), c.width);
        EXPECT_EQ(s.waveArea.height(), c.height);
        EXPECT_EQ(s.s0LineRow, c.s0LineRow);
        EXPECT_EQ(h.p.motion.s1.lineRow, c.lineRow);
        EXPECT_EQ(s.twoSystemS0Row, c.s0LineRow);
        EXPECT_EQ(s.twoSystemS1Row, c.lineRow);
        EXPECT_EQ(s.threeSystemS0Row, c.threeSystemS0Row);
        EXPECT_EQ(s.threeSystemS1Row, c.threeSystemS1Row);
        EXPECT_EQ(s.threeSystemS2Row, c.threeSystemS2Row);
        EXPECT_EQ(s.halfWidth, c.halfWidth);
        EXPECT_EQ(s.halfHeight, c.halfHeight);
        EXPECT_EQ(s.showOrigins[0], c.origin0);
        for (int k = 1; k < 7; ++k) EXPECT_EQ(s.showOrigins[k], c.origin1);
        EXPECT_EQ(s.origin, c.origin0);  // show 1/7
        EXPECT_EQ(s.tickHalfHeight, c.tickHalfHeight);
        EXPECT_EQ(h.p.motion.followS1, 0);
        EXPECT_DOUBLE_EQ(s.baseFactorX, c.screenMode == 0 ? 0.33 : 0.5);
        EXPECT_DOUBLE_EQ(s.baseFactorY, c.screenMode == 0 ? 0.33 : 0.5);
        EXPECT_STREQ(s.title, c.screenMode == 0 ? "Use keys in this mode. F4 standard mode." : "Brovantic:Tolmanek.");
    }
}

TEST(ScreenModes, FunctionPlotPanelIsHalfAsWideInMode3AsInMode4) {
    Harness h;
    // The panel stands right of box 20: x 714 in mode 3, 637 in mode 4.
    lw::enterScreenMode(h.p, 3);
    const double long3 = h.p.screen.plotWidth;
    EXPECT_EQ(h.p.screen.plotX, 714);
    EXPECT_EQ(h.p.screen.plotY, 508);
    EXPECT_EQ(h.p.screen.plotHeight, 103);
    lw::enterScreenMode(h.p, 4);
    const double long4 = h.p.screen.plotWidth;
    const lw::BoxRec& b20 = h.p.panel.boxes[lw::kBoxComponents];
    EXPECT_EQ(h.p.screen.plotX, b20.x + b20.w + 2);
    EXPECT_EQ(h.p.screen.plotX, 637);
    EXPECT_DOUBLE_EQ(long3, (1024 - 714) / 2.0);
    EXPECT_DOUBLE_EQ(long4, 799 - 637);
    EXPECT_EQ(h.p.screen.plotContext.width(), static_cast<int>(long4));
    EXPECT_EQ(h.p.screen.plotContext.height(), static_cast<int>(h.p.screen.plotHeight));
}

// The colours of a mode entry as the user sees them on the first frame of
// screen mode 3: the wave area, its lines and red points, the window, the
// panel's outlines, labels and miniatures, lit boxes and the pointer.
TEST(ScreenModes, ColoursOfTheFirstFrame) {
    Harness h(Start::Quiet);
    lw::frame(h.p);
    const lw::ScreenState& s = h.p.screen;
    const int rest = static_cast<int>(s.s0LineRow);  // S0's line
    struct {
        int x, y;
        gfx::Color want;
        const char* what;
    } cases[] = {
        {5, 5, allocColor(0, 0, 140), "wave area background"},
        {900, rest, allocColor(255, 255, 255), "S0's string at rest"},
        {900, static_cast<int>(h.p.motion.s1.lineRow), allocColor(255, 255, 255), "S1's string, as S0's at start"},
        {250, rest, allocColor(255, 0, 0), "S0's red point at its origin"},
        {250, rest - 2, allocColor(255, 0, 0), "the red point's dot"},
        {1010, 100, allocColor(0, 0, 60), "window right of the wave area"},
        {0, 430, allocColor(120, 100, 100), "outline of a wave box"},
        {410, 415, allocColor(0, 150, 150), "outline of a key box"},
        {411, 420, allocColor(0, 0, 140), "background of a label"},
        {99, 453, allocColor(0, 50, 20), "background of a miniature"},
        {103, 453, allocColor(120, 100, 100), "background of the current wave's lit miniature"},
        {531, 537, allocColor(128, 128, 128), "background of the lit P box"},
    };
    for (const auto& c : cases) EXPECT_COLOUR(h.screenAt(c.x, c.y), c.want) << c.what;
    // The labels: grey on a plain box, green on a lit one.
    std::string where;
    const auto& boxes = h.p.panel.boxes;
    const lw::BoxRec& up = boxes[lw::kBoxSpeedUp];
    EXPECT_EQ(lwtest::labelMisses(h.gx.screen(), 410, 408, up.w, up.h, "+\x1E", 2, gfx::font8x16(), 2, 1,
                                  allocColor(128, 128, 128), allocColor(0, 0, 140), where),
              0)
        << where;
    const lw::BoxRec& move = boxes[lw::kBoxMove];
    EXPECT_EQ(lwtest::labelMisses(h.gx.screen(), 512, 534, move.w, move.h, "P", 2, gfx::font8x16(), 2, 1,
                                  allocColor(0, 255, 0), allocColor(128, 128, 128), where),
              0)
        << where;
    // The pointer: orange with a black outline.
    EXPECT_COLOUR(h.gx.input().cursorFg(), allocColor(255, 200, 0));
    EXPECT_COLOUR(h.gx.input().cursorOutline(), allocColor(0, 0, 0));
    // Colours of what is not drawn yet: the clocks, and the unit labels in
    // the panel's grey.
    EXPECT_COLOUR(s.clockColour, allocColor(140, 100, 40));
    EXPECT_COLOUR(s.unitColour, allocColor(128, 128, 128));
}

TEST(ScreenModes, GreyRampIsFullOnATrueColourDisplay) {
    Harness h;
    const auto& g = h.p.screen.greyRamp;
    EXPECT_COLOUR(g[0], 0u);
    EXPECT_COLOUR(g[1], 0u);
    EXPECT_COLOUR(g[255], allocColor(255, 255, 255));
    for (int i = 2; i <= 254; ++i) ASSERT_COLOUR(g[i], allocColor(i, i, i)) << i;
}

TEST(ScreenModes, TextOptions) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    using gfx::TextDirection;
    using gfx::TextVAlign;
    struct {
        const gfx::TextOption& o;
        const gfx::Font* font;
        gfx::Color fg, bg;
        TextDirection dir;
        TextVAlign va;
        const char* name;
    } cases[] = {
        // The panel leaves opt on the window background for the values.
        {s.panelOption, &gfx::font8x16(), s.textColour, s.windowBackground, TextDirection::Right, TextVAlign::Top, "opt"},
        {s.smallOption, &gfx::font8x8(), s.textColour, s.windowBackground, TextDirection::Right, TextVAlign::Top, "smallOption"},
        {s.clockOption, &gfx::font8x8(), s.clockColour, s.areaBackground, TextDirection::Up, TextVAlign::Bottom, "clockOption"},
        {s.unitOption, &gfx::font8x8(), s.unitColour, s.areaBackground, TextDirection::Up, TextVAlign::Top, "unitOption"},
        {s.dialogOption, &gfx::font8x16(), s.textColour, s.miniatureBackground, TextDirection::Right, TextVAlign::Top, "dialogOption"},
        {s.gridOption, &gfx::font8x8(), s.textColour, s.miniatureBackground, TextDirection::Right, TextVAlign::Top, "gridOption"},
        {s.captionOption, &gfx::font8x8(), s.textColour, s.windowBackground, TextDirection::Right, TextVAlign::Top, "captionOption"},
        {s.angleOption, &gfx::font6x8(), s.textColour, s.windowBackground, TextDirection::Right, TextVAlign::Top, "angleOption"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.o.font, c.font);
        EXPECT_COLOUR(c.o.fg, c.fg);
        EXPECT_COLOUR(c.o.bg, c.bg);
        EXPECT_EQ(c.o.direction, c.dir);
        EXPECT_EQ(c.o.valign, c.va);
    }
    EXPECT_EQ(gfx::textWidth(s.smallOption, 20), 160);  // width of the distance captions
}

// The title is drawn in the default font from the last row of the wave area
// down; the first frame's copy of the wave area covers its top row, the
// outlines of the panel its bottom row.
TEST(ScreenModes, TitleGlyphsStandBelowTheWaveArea) {
    for (int screenMode : {0, 3}) {
        Harness h;
        lw::enterScreenMode(h.p, screenMode);
        const lw::ScreenState& s = h.p.screen;
        const gfx::Font& f = gfx::font8x14();
        const int y0 = lw::areaHeight(screenMode) - 1;
        const int n = static_cast<int>(std::strlen(s.title));
        auto checkGlyphs = [&](int firstRow) {
            for (int i = 0; i < n; ++i)
                for (int r = firstRow; r < f.height - 1; ++r)
                    for (int col = 0; col < 8; ++col) {
                        const auto code = static_cast<std::uint8_t>(s.title[i]);
                        const gfx::Color want = f.pixelOn(code, col, r) ? s.textColour : s.windowBackground;
                        ASSERT_COLOUR(h.screenAt(8 * i + col, y0 + r), want)
                            << "mode " << screenMode << " char " << i << " row " << r << " col " << col;
                    }
        };
        checkGlyphs(0);
        lw::frame(h.p);
        for (int x = 0; x < s.width; ++x) ASSERT_COLOUR(h.screenAt(x, y0), s.defaultBackground) << x;
        checkGlyphs(1);
        // Window background right of the wave area and below the title.
        EXPECT_COLOUR(h.screenAt(s.width + 5, 10), s.windowBackground);
        EXPECT_COLOUR(h.screenAt(5, lw::screenHeight(screenMode) - 1), s.windowBackground);
    }
}

TEST(ScreenModes, MouseIsConfinedToThePanelAndStartsInItsMiddle) {
    for (int screenMode = 0; screenMode < 5; ++screenMode) {
        Harness h;
        lw::enterScreenMode(h.p, screenMode);
        EXPECT_EQ(h.p.screen.mouseFound, 1);
        const gfx::Input& in = h.gx.input();
        EXPECT_EQ(in.x(), lw::areaWidth(screenMode) / 2);
        EXPECT_EQ(in.y(), (lw::screenHeight(screenMode) + lw::areaHeight(screenMode)) / 2);
        EXPECT_TRUE(in.cursorShown());
        EXPECT_COLOUR(in.cursorFg(), h.p.screen.orangeColour);
        EXPECT_COLOUR(in.cursorOutline(), h.p.screen.blackColour);
        h.gx.move(5000, 0);
        lw::frame(h.p);
        EXPECT_EQ(h.p.loop.lastEvent.y, lw::areaHeight(screenMode) + 12) << screenMode;  // never above the panel
        EXPECT_EQ(h.p.loop.lastEvent.x, lw::areaWidth(screenMode) - 1);
    }
}

TEST(ScreenModes, WithoutAMouseTheModeIsEnteredAllTheSame) {
    Harness h(Start::None);
    h.gx.mousePresent = false;
    lw::startup(h.p);
    EXPECT_EQ(h.p.screen.mouseFound, 0);
    EXPECT_FALSE(h.gx.input().cursorShown());
    EXPECT_EQ(h.gx.screen().width(), 1024);
    h.stopShowAndLaunch();  // a key still stops the show
    h.press('W');
    EXPECT_EQ(h.p.loop.frameDelay, 1000);  // and the user's keys arrive
}

TEST(ScreenModes, CompressionWaveIsMadeToFitTheWaveArea) {
    Harness h;
    EXPECT_EQ(h.p.shows.compressionNodes, 2);
    lw::enterScreenMode(h.p, 0);  // 300 pixels wide: 2 * 246 does not fit
    EXPECT_EQ(h.p.shows.compressionNodes, 1);
    EXPECT_NEAR(h.p.shows.compressionRadiusPixels, 143.0, 0.1);
    EXPECT_LE(2 * h.p.shows.compressionRadiusPixels, h.p.screen.width - 1);
    lw::enterScreenMode(h.p, 3);  // going back does not raise it again
    EXPECT_EQ(h.p.shows.compressionNodes, 1);
}

// The first frame of each mode, saved for a person to look at: the wave area
// on its background with the lines of S0 and S1 and the red points, the
// window's background right of it, and the grid of the panel below.
TEST(ScreenModes, FirstFrameOfEveryMode) {
    for (int screenMode = 0; screenMode < 5; ++screenMode) {
        SCOPED_TRACE("mode " + std::to_string(screenMode));
        Harness h;
        lw::enterScreenMode(h.p, screenMode);
        lw::frame(h.p);
        const lw::ScreenState& s = h.p.screen;
        const gfx::Context& scr = h.gx.screen();
        const int right = s.width - 1, bottom = s.height - 1;
        EXPECT_COLOUR(h.screenAt(1, 1), s.defaultBackground);
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.defaultBackground), s.width * s.height * 3 / 4);
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.waveColour), s.width / 2);  // two lines across
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.redColour), 0);
        for (int y = 0; y < s.height; y += 7) EXPECT_COLOUR(h.screenAt(s.width + 2, y), s.windowBackground) << y;
        // (In mode 0 the key boxes cover parts of their containers' outlines.)
        for (int b = lw::kBoxWave0; b <= (screenMode == 0 ? lw::kBoxWaveLast : lw::kBoxGridLast); ++b) {
            const lw::BoxRec& r = h.p.panel.boxes[b];
            std::string where;
            const gfx::Color frame = b <= lw::kBoxWaveLast ? s.waveBoxFrame : s.keyBoxFrame;
            EXPECT_EQ(lwtest::outlineMisses(scr, r.x, r.y, r.w, r.h, frame, where), 0)
                << lwtest::boxName(b) << " " << where;
        }
        EXPECT_TRUE(lwtest::savePicture(scr, "mode" + std::to_string(screenMode) + ".png"));
    }
}

}  // namespace
