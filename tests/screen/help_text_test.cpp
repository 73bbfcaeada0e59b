#include "screen/help_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/cp437.h"
#include "display/events.h"
#include "gfx/font.h"
#include "screen/box_names.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/panel_text.h"
#include "support/picture.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

const gfx::TextOption kHelpText = panelText(gfx::font8x16());

int len(int k) { return static_cast<int>(std::strlen(lw::helpLine(k))); }

// Pixels of the screen that differ from help line k drawn whole at the left
// edge, y.
int lineMisses(lw::Program& p, int k, int y) {
    return drawnTextMisses(p.scr(), 0, y, lw::helpLine(k), len(k), kHelpText);
}

// The help area's pixels other than the window background from row y down
// (the area ends under the component keys; the function plot panel stands to
// its right in modes 3 and 4).
int inkBelow(lw::Program& p, int y) {
    const lw::BoxRec& b20 = p.panel.boxes[lw::kBoxComponents];
    return countOtherIn(p.scr(), 0, y, b20.x + b20.w - 1, p.scr().height() - 1, kWindowBackground);
}

// UTF-8 text in code page 437, through the drawing layer's own table.
std::string cp437(const char* utf8) {
    std::string out;
    for (const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8); *s;) {
        char32_t u = *s++;
        int more = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : u >= 0xC0 ? 1 : 0;
        if (more) u &= 0x3F >> more;
        while (more-- > 0) u = (u << 6) | (*s++ & 0x3F);
        const int b = gfx::unicodeToCp437(u);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

// Where the help area starts and how many lines it shows, by screen mode.
struct ModeCase {
    int screenMode;
    int top;
    int lines;
};

TEST(HelpText, EachModeShowsTheLinesThatFitBelowTheThirdRowOfBoxes) {
    for (const ModeCase c : {ModeCase{3, 560, 13}, ModeCase{4, 536, 4}, ModeCase{2, 432, 3}}) {
        Harness h(Start::Quiet);
        lw::enterScreenMode(h.p, c.screenMode);
        EXPECT_EQ(lw::helpTop(h.p), c.top) << "mode " << c.screenMode;
        for (int k = 0; k < c.lines; ++k) EXPECT_EQ(lineMisses(h.p, k, c.top + 16 * k), 0) << c.screenMode << " line " << k;
        // The last line shown ends on the window's last rows: no room for one more.
        EXPECT_GT(c.top + 16 * c.lines + 16, lw::screenHeight(c.screenMode)) << "mode " << c.screenMode;
        if (c.screenMode == 3) savePicture(h.p.scr(), "help_text_mode3.png");
    }
}

TEST(HelpText, PgDnAndPgUpScrollOneLineAndStopAtTheEnds) {
    Harness h(Start::Quiet);
    lw::Program& p = h.p;
    const int y0 = lw::helpTop(p);
    const Area start = grab(p.scr(), 0, y0, 1024, 768 - y0);
    h.press(gfx::K_PGUP);
    EXPECT_EQ(p.help.firstHelpLine, 0);
    EXPECT_EQ(firstDifference(p.scr(), start), "") << "PgUp on the first line";

    h.press(gfx::K_PGDN);
    EXPECT_EQ(p.help.firstHelpLine, 1);
    EXPECT_EQ(lineMisses(p, 1, y0), 0);
    EXPECT_EQ(lineMisses(p, 13, y0 + 16 * 12), 0);

    for (int i = 1; i < 94; ++i) h.press(gfx::K_PGDN);
    EXPECT_EQ(p.help.firstHelpLine, 94);
    EXPECT_EQ(lineMisses(p, 94, y0), 0);
    EXPECT_EQ(inkBelow(p, y0 + 16), 0) << "line 94 stands alone";
    const Area end = grab(p.scr(), 0, y0, 1024, 768 - y0);
    h.press(gfx::K_PGDN);
    EXPECT_EQ(p.help.firstHelpLine, 94);
    EXPECT_EQ(firstDifference(p.scr(), end), "") << "PgDn on the last line";

    h.press(gfx::K_PGUP);
    EXPECT_EQ(p.help.firstHelpLine, 93);
    EXPECT_EQ(lineMisses(p, 93, y0), 0);
    EXPECT_EQ(lineMisses(p, 94, y0 + 16), 0);
    EXPECT_EQ(inkBelow(p, y0 + 32), 0);
}

// Over the help text a notch of the mouse wheel scrolls it by three lines,
// as PgDn or PgUp three times; elsewhere the wheel does nothing.
TEST(HelpText, TheMouseWheelScrollsThreeLinesANotchOverTheText) {
    Harness h(Start::Quiet);
    lw::Program& p = h.p;
    auto turnWheel = [&](int notches) {
        h.gx.wheelTurned(notches);
        for (int n = 0; h.gx.input().pending() > 0 && n < 100; ++n) h.runTurn();
    };
    const int y0 = lw::helpTop(p);
    h.gx.mouseWarp(200, y0 + 40);
    turnWheel(-1);
    EXPECT_EQ(p.help.firstHelpLine, 3);
    EXPECT_EQ(lineMisses(p, 3, y0), 0);
    turnWheel(-2);
    EXPECT_EQ(p.help.firstHelpLine, 9);
    turnWheel(+5);
    EXPECT_EQ(p.help.firstHelpLine, 0) << "held at the first line";

    // Over the panel and the wave area: nothing.
    for (const int y : {y0 - 1, 10}) {
        h.gx.mouseWarp(200, y);
        h.gx.wheelTurned(-1);
        EXPECT_EQ(h.gx.input().pending(), 0) << "at y " << y;
    }
    EXPECT_EQ(p.help.firstHelpLine, 0);

    // In another mode, where the text stands there.
    h.press(gfx::K_F5);
    const int y5 = lw::helpTop(p);
    h.gx.mouseWarp(10, y5 + 2);
    turnWheel(-1);
    EXPECT_EQ(p.help.firstHelpLine, 3);
}

// The wheel reaches the whole text: a notch with the pointer on the last
// column the widest line runs in (as far as the pointer goes) scrolls it, in
// every screen mode and language, on the text's first and last rows.
TEST(HelpText, TheMouseWheelScrollsOverTheTextsRightmostColumn) {
    std::vector<gfx::Language> languages{gfx::Language{}};
    for (int i = 0; i < gfx::kCatalogCount; ++i) languages.push_back(gfx::Language{&gfx::kCatalogs[i]});
    for (const gfx::Language lang : languages) {
        for (int screenMode = 0; screenMode < 5; ++screenMode) {
            SCOPED_TRACE(std::string("language ") + lang.code() + ", mode " + std::to_string(screenMode));
            Harness h(Start::Quiet);
            lw::Program& p = h.p;
            p.language = lang;
            if (screenMode != p.screen.screenMode) h.press(gfx::K_F1 + screenMode);
            else lw::enterScreenMode(p, screenMode);
            ASSERT_EQ(p.screen.screenMode, screenMode);
            int widest = 0;
            for (int k = 0; k < lw::kHelpLines; ++k)
                widest = std::max(widest, static_cast<int>(std::strlen(lw::helpLine(lang, k))));
            const int right = std::min(widest * kHelpText.font->width, p.scr().width()) - 1;
            const int y0 = lw::helpTop(p);
            int expected = 0;
            for (const int y : {y0, lw::screenHeight(screenMode) - 1}) {
                h.gx.mouseWarp(right, y);
                h.gx.wheelTurned(-1);
                EXPECT_EQ(h.gx.input().pending(), 3) << "pointer at (" << h.gx.input().x() << "," << y << ")";
                for (int n = 0; h.gx.input().pending() > 0 && n < 100; ++n) h.runTurn();
                expected += 3;
                EXPECT_EQ(p.help.firstHelpLine, expected);
            }
        }
    }
}

TEST(HelpText, AModeChangeDrawsTheTextAgainFromTheSameLine) {
    Harness h(Start::Quiet);
    for (int i = 0; i < 40; ++i) h.press(gfx::K_PGDN);
    h.press(gfx::K_F5);
    ASSERT_EQ(h.p.screen.screenMode, 4);
    EXPECT_EQ(h.p.help.firstHelpLine, 40);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lineMisses(h.p, 40 + k, 536 + 16 * k), 0) << k;
    h.press(gfx::K_PGUP);
    h.press(gfx::K_F4);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(lineMisses(h.p, 39 + k, 560 + 16 * k), 0) << k;
}

TEST(HelpText, TheTextReadsBackFromTheScreen) {
    Harness h(Start::Quiet);
    const TextReader reader(kHelpText);
    const int y0 = lw::helpTop(h.p);
    const std::string version = std::string("Version ") + LW_VERSION + ".";
    EXPECT_EQ(reader.read(h.p.scr(), 0, y0, static_cast<int>(version.size()) + 11), version + " Utiliser l");
    EXPECT_EQ(reader.read(h.p.scr(), 0, y0 + 16 * 8, 8), "L'\x82" "cran ");
    for (int i = 0; i < 54; ++i) h.press(gfx::K_PGDN);
    EXPECT_EQ(reader.read(h.p.scr(), 0, y0, len(54)), lw::helpLine(54));
}

// Lines whose bytes are checked against their text in Unicode.
struct Spelling {
    int k;
    const char* utf8;
};

TEST(HelpText, LinesAreCodePage437AsWritten) {
    for (const Spelling s : {
             Spelling{0, "Version " LW_VERSION ". Utiliser les touches pg-up,pg-down pour faire défiler ce texte."},
             Spelling{11, "F1..F5 : choix écran 1° clic, puis chgt de show avec clic droit ou  gauche"},
             Spelling{15, "▲,▼ : augmente, diminue la vitesse v .Idem pour la troisième onde. "},
             Spelling{16, "◄,► : déplace l'origine relative or, marquée en rouge."},
             Spelling{28, "P,p : gèle l'écran, les touches restent actives. A utiliser souvent."},
             Spelling{57, "où f et g sont des fonctions arbitraires."},
             Spelling{67, " traditionnelle.(L'énergie potentielle des extrèmités est prise en compte)  "},
         })
        EXPECT_EQ(lw::helpLine(s.k), cp437(s.utf8)) << "line " << s.k;

    // The blank lines, and the lines that carry on the one above or are indented.
    for (int k : {7, 10, 52, 68, 74, 85, 88}) EXPECT_STREQ(lw::helpLine(k), " ") << k;
    for (const Spelling s : {Spelling{12, "                                                        sur"},
                             Spelling{44, "                Touches"}, Spelling{53, "         R"},
                             Spelling{70, "               -"}, Spelling{73, "               -"}})
        EXPECT_EQ(std::string(lw::helpLine(s.k)).substr(0, std::strlen(s.utf8)), s.utf8) << s.k;
}

// Every line fits the help area, under the component keys, of each mode the
// text is read in (modes 1 to 4), and uses only glyphs the font draws.
TEST(HelpText, EveryLineFitsTheAreaAndUsesDrawnGlyphsOnly) {
    int cells = 1000;
    for (int screenMode = 1; screenMode < 5; ++screenMode) {
        Harness h(Start::Quiet);
        lw::enterScreenMode(h.p, screenMode);
        const lw::BoxRec& b20 = h.p.panel.boxes[lw::kBoxComponents];
        cells = std::min(cells, (b20.x + b20.w) / 8);
    }
    EXPECT_EQ(cells, 79);
    const gfx::Font& f = gfx::font8x16();
    auto inked = [&](unsigned char b) {
        for (int r = 0; r < f.height; ++r)
            if (f.glyph(b)[r] != 0) return true;
        return false;
    };
    for (int k = 0; k < lw::kHelpLines; ++k) {
        ASSERT_NE(lw::helpLine(k), nullptr) << k;
        EXPECT_GE(len(k), 1) << k;
        EXPECT_LE(len(k), cells) << k;
        for (const char* c = lw::helpLine(k); *c; ++c) {
            const auto b = static_cast<unsigned char>(*c);
            EXPECT_TRUE(b == ' ' || inked(b)) << "line " << k << " byte " << std::hex << int(b);
        }
    }
}

}  // namespace
}  // namespace lwtest
