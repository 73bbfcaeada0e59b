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
    int md;
    int winW, winH;
    int width, height;
    double mids, midv, sTmids, sTmidv, sTmidvT, milecw, milech, origin0, origin1, hpl;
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
        lw::ecran(h.p, c.md);
        const lw::ScreenState& s = h.p.screen;
        SCOPED_TRACE("mode " + std::to_string(c.md));
        EXPECT_EQ(h.gx.screen().width(), c.winW);
        EXPECT_EQ(h.gx.screen().height(), c.winH);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.sg.width(), c.width);
        EXPECT_EQ(s.sg.height(), c.height);
        EXPECT_EQ(s.mids, c.mids);
        EXPECT_EQ(h.p.motion.s1.midv, c.midv);
        EXPECT_EQ(s.smids, c.mids);
        EXPECT_EQ(s.smidv, c.midv);
        EXPECT_EQ(s.sTmids, c.sTmids);
        EXPECT_EQ(s.sTmidv, c.sTmidv);
        EXPECT_EQ(s.sTmidvT, c.sTmidvT);
        EXPECT_EQ(s.milecw, c.milecw);
        EXPECT_EQ(s.milech, c.milech);
        EXPECT_EQ(s.originshow[0], c.origin0);
        for (int k = 1; k < 7; ++k) EXPECT_EQ(s.originshow[k], c.origin1);
        EXPECT_EQ(s.origin, c.origin0);  // show 1/7
        EXPECT_EQ(s.hpl, c.hpl);
        EXPECT_EQ(h.p.motion.followsv, 0);
        EXPECT_DOUBLE_EQ(s.reduix, c.md == 0 ? 0.33 : 0.5);
        EXPECT_DOUBLE_EQ(s.reduiy, c.md == 0 ? 0.33 : 0.5);
        EXPECT_STREQ(s.title, c.md == 0 ? "Use keys in this mode. F4 standard mode." : "Brovantic:Tolmanek.");
    }
}

TEST(ScreenModes, FunctionPlotPanelIsHalfAsWideInMode3AsInMode4) {
    Harness h;
    // The panel stands right of box 20: x 714 in mode 3, 637 in mode 4.
    lw::ecran(h.p, 3);
    const double long3 = h.p.screen.fctdrawlong;
    EXPECT_EQ(h.p.screen.xdfctdraw, 714);
    EXPECT_EQ(h.p.screen.ydfctdraw, 508);
    EXPECT_EQ(h.p.screen.fctdrawhaut, 103);
    lw::ecran(h.p, 4);
    const double long4 = h.p.screen.fctdrawlong;
    const lw::BoxRec& b20 = h.p.panel.bt[lw::kBoxComponents];
    EXPECT_EQ(h.p.screen.xdfctdraw, b20.x + b20.w + 2);
    EXPECT_EQ(h.p.screen.xdfctdraw, 637);
    EXPECT_DOUBLE_EQ(long3, (1024 - 714) / 2.0);
    EXPECT_DOUBLE_EQ(long4, 799 - 637);
    EXPECT_EQ(h.p.screen.drawxyfctcontext.width(), static_cast<int>(long4));
    EXPECT_EQ(h.p.screen.drawxyfctcontext.height(), static_cast<int>(h.p.screen.fctdrawhaut));
}

// The colours of a mode entry as the user sees them on the first frame of
// screen mode 3: the wave area, its lines and red points, the window, the
// panel's outlines, labels and miniatures, lit boxes and the pointer.
TEST(ScreenModes, ColoursOfTheFirstFrame) {
    Harness h(Start::Quiet);
    lw::frame(h.p);
    const lw::ScreenState& s = h.p.screen;
    const int rest = static_cast<int>(s.mids);  // S0's line
    struct {
        int x, y;
        gfx::Color want;
        const char* what;
    } cases[] = {
        {5, 5, allocColor(0, 0, 140), "wave area background"},
        {900, rest, allocColor(255, 255, 255), "S0's string at rest"},
        {900, static_cast<int>(h.p.motion.s1.midv), allocColor(255, 255, 255), "S1's string, as S0's at start"},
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
    const auto& bt = h.p.panel.bt;
    const lw::BoxRec& up = bt[lw::kBoxSpeedUp];
    EXPECT_EQ(lwtest::labelMisses(h.gx.screen(), 410, 408, up.w, up.h, "+\x1E", 2, gfx::font8x16(), 2, 1,
                                  allocColor(128, 128, 128), allocColor(0, 0, 140), where),
              0)
        << where;
    const lw::BoxRec& move = bt[lw::kBoxMove];
    EXPECT_EQ(lwtest::labelMisses(h.gx.screen(), 512, 534, move.w, move.h, "P", 2, gfx::font8x16(), 2, 1,
                                  allocColor(0, 255, 0), allocColor(128, 128, 128), where),
              0)
        << where;
    // The pointer: orange with a black outline.
    EXPECT_COLOUR(h.gx.input().cursorFg(), allocColor(255, 200, 0));
    EXPECT_COLOUR(h.gx.input().cursorOutline(), allocColor(0, 0, 0));
    // Colours of what is not drawn yet: the clocks, and the unit labels in
    // the panel's grey.
    EXPECT_COLOUR(s.coulclk, allocColor(140, 100, 40));
    EXPECT_COLOUR(s.coulu, allocColor(128, 128, 128));
}

TEST(ScreenModes, GreyRampIsFullOnATrueColourDisplay) {
    Harness h;
    const auto& g = h.p.screen.griscol;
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
        {s.opt, &gfx::font8x16(), s.coulinbox, s.coulfond, TextDirection::Right, TextVAlign::Top, "opt"},
        {s.optd, &gfx::font8x8(), s.coulinbox, s.coulfond, TextDirection::Right, TextVAlign::Top, "optd"},
        {s.optc, &gfx::font8x8(), s.coulclk, s.bkw, TextDirection::Up, TextVAlign::Bottom, "optc"},
        {s.optu, &gfx::font8x8(), s.coulu, s.bkw, TextDirection::Up, TextVAlign::Top, "optu"},
        {s.optbcw, &gfx::font8x16(), s.coulinbox, s.coulbkbox, TextDirection::Right, TextVAlign::Top, "optbcw"},
        {s.optdrwxy, &gfx::font8x8(), s.coulinbox, s.coulbkbox, TextDirection::Right, TextVAlign::Top, "optdrwxy"},
        {s.optview, &gfx::font8x8(), s.coulinbox, s.coulfond, TextDirection::Right, TextVAlign::Top, "optview"},
        {s.optdegr, &gfx::font6x8(), s.coulinbox, s.coulfond, TextDirection::Right, TextVAlign::Top, "optdegr"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.o.font, c.font);
        EXPECT_COLOUR(c.o.fg, c.fg);
        EXPECT_COLOUR(c.o.bg, c.bg);
        EXPECT_EQ(c.o.direction, c.dir);
        EXPECT_EQ(c.o.valign, c.va);
    }
    EXPECT_EQ(gfx::textWidth(s.optd, 20), 160);  // width of the distance captions
}

// The title is drawn in the default font from the last row of the wave area
// down; the first frame's copy of the wave area covers its top row, the
// outlines of the panel its bottom row.
TEST(ScreenModes, TitleGlyphsStandBelowTheWaveArea) {
    for (int md : {0, 3}) {
        Harness h;
        lw::ecran(h.p, md);
        const lw::ScreenState& s = h.p.screen;
        const gfx::Font& f = gfx::font8x14();
        const int y0 = lw::heigh(md) - 1;
        const int n = static_cast<int>(std::strlen(s.title));
        auto checkGlyphs = [&](int firstRow) {
            for (int i = 0; i < n; ++i)
                for (int r = firstRow; r < f.height - 1; ++r)
                    for (int col = 0; col < 8; ++col) {
                        const auto code = static_cast<std::uint8_t>(s.title[i]);
                        const gfx::Color want = f.pixelOn(code, col, r) ? s.coulinbox : s.coulfond;
                        ASSERT_COLOUR(h.screenAt(8 * i + col, y0 + r), want)
                            << "mode " << md << " char " << i << " row " << r << " col " << col;
                    }
        };
        checkGlyphs(0);
        lw::frame(h.p);
        for (int x = 0; x < s.width; ++x) ASSERT_COLOUR(h.screenAt(x, y0), s.bk) << x;
        checkGlyphs(1);
        // Window background right of the wave area and below the title.
        EXPECT_COLOUR(h.screenAt(s.width + 5, 10), s.coulfond);
        EXPECT_COLOUR(h.screenAt(5, lw::scrh(md) - 1), s.coulfond);
    }
}

TEST(ScreenModes, MouseIsConfinedToThePanelAndStartsInItsMiddle) {
    for (int md = 0; md < 5; ++md) {
        Harness h;
        lw::ecran(h.p, md);
        EXPECT_EQ(h.p.screen.ismouse, 1);
        const gfx::Input& in = h.gx.input();
        EXPECT_EQ(in.x(), lw::widt(md) / 2);
        EXPECT_EQ(in.y(), (lw::scrh(md) + lw::heigh(md)) / 2);
        EXPECT_TRUE(in.cursorShown());
        EXPECT_COLOUR(in.cursorFg(), h.p.screen.coul2);
        EXPECT_COLOUR(in.cursorOutline(), h.p.screen.noir);
        h.gx.move(5000, 0);
        lw::frame(h.p);
        EXPECT_EQ(h.p.loop.evt.y, lw::heigh(md) + 12) << md;  // never above the panel
        EXPECT_EQ(h.p.loop.evt.x, lw::widt(md) - 1);
    }
}

TEST(ScreenModes, WithoutAMouseTheModeIsEnteredAllTheSame) {
    Harness h(Start::None);
    h.gx.mousePresent = false;
    lw::startup(h.p);
    EXPECT_EQ(h.p.screen.ismouse, 0);
    EXPECT_FALSE(h.gx.input().cursorShown());
    EXPECT_EQ(h.gx.screen().width(), 1024);
    h.stopShowAndLaunch();  // a key still stops the show
    h.press('W');
    EXPECT_EQ(h.p.loop.delai, 1000);  // and the user's keys arrive
}

TEST(ScreenModes, CompressionWaveIsMadeToFitTheWaveArea) {
    Harness h;
    EXPECT_EQ(h.p.shows.nperiodcomp, 2);
    lw::ecran(h.p, 0);  // 300 pixels wide: 2 * 246 does not fit
    EXPECT_EQ(h.p.shows.nperiodcomp, 1);
    EXPECT_NEAR(h.p.shows.lgh0compp, 143.0, 0.1);
    EXPECT_LE(2 * h.p.shows.lgh0compp, h.p.screen.width - 1);
    lw::ecran(h.p, 3);  // going back does not raise it again
    EXPECT_EQ(h.p.shows.nperiodcomp, 1);
}

// The first frame of each mode, saved for a person to look at: the wave area
// on its background with the lines of S0 and S1 and the red points, the
// window's background right of it, and the grid of the panel below.
TEST(ScreenModes, FirstFrameOfEveryMode) {
    for (int md = 0; md < 5; ++md) {
        SCOPED_TRACE("mode " + std::to_string(md));
        Harness h;
        lw::ecran(h.p, md);
        lw::frame(h.p);
        const lw::ScreenState& s = h.p.screen;
        const gfx::Context& scr = h.gx.screen();
        const int right = s.width - 1, bottom = s.height - 1;
        EXPECT_COLOUR(h.screenAt(1, 1), s.bk);
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.bk), s.width * s.height * 3 / 4);
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.coul), s.width / 2);  // two lines across
        EXPECT_GT(lwtest::countColourIn(scr, 0, 0, right, bottom, s.coul1), 0);
        for (int y = 0; y < s.height; y += 7) EXPECT_COLOUR(h.screenAt(s.width + 2, y), s.coulfond) << y;
        // (In mode 0 the key boxes cover parts of their containers' outlines.)
        for (int b = lw::kBoxWave0; b <= (md == 0 ? lw::kBoxWaveLast : lw::kBoxGridLast); ++b) {
            const lw::BoxRec& r = h.p.panel.bt[b];
            std::string where;
            const gfx::Color frame = b <= lw::kBoxWaveLast ? s.coulbox : s.coulkey;
            EXPECT_EQ(lwtest::outlineMisses(scr, r.x, r.y, r.w, r.h, frame, where), 0)
                << lwtest::boxName(b) << " " << where;
        }
        EXPECT_TRUE(lwtest::savePicture(scr, "mode" + std::to_string(md) + ".png"));
    }
}

}  // namespace
