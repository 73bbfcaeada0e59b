#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "gfx/context.h"
#include "gfx/cp437.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "support/picture.h"
#include "support/pixels.h"

namespace {

using gfx::Color;
using gfx::Context;
using gfx::Font;
using lwtest::countColour;
using gfx::TextDirection;
using gfx::TextOption;
using gfx::TextVAlign;

constexpr Color kFg = gfx::allocColor(255, 255, 0);
constexpr Color kBg = gfx::allocColor(0, 0, 140);
constexpr Color kPaper = gfx::allocColor(20, 90, 20);  // never drawn by text

TextOption option(const Font& f, TextDirection d, TextVAlign v) {
    TextOption o;
    o.font = &f;
    o.fg = kFg;
    o.bg = kBg;
    o.direction = d;
    o.valign = v;
    return o;
}

bool blank(const Font& f, int code) {
    for (int r = 0; r < f.height; ++r)
        if (f.glyph(static_cast<std::uint8_t>(code))[r] != 0) return false;
    return true;
}

// What a drawn character cell must hold, pixel by pixel, from the font's
// bits: Right cells upright with their top-left at (x, top); Up cells turned
// a quarter turn counter-clockwise with their bottom-left at (x, bottom), so
// glyph row r is pixel column x + r and glyph column c is pixel row bottom - c.
void expectCell(const Context& ctx, const Font& f, std::uint8_t code, TextDirection d, int x, int y) {
    for (int r = 0; r < f.height; ++r) {
        for (int c = 0; c < f.width; ++c) {
            const Color want = f.pixelOn(code, c, r) ? kFg : kBg;
            const int px = d == TextDirection::Right ? x + c : x + r;
            const int py = d == TextDirection::Right ? y + r : y - c;
            ASSERT_EQ(ctx.pixel(px, py), want) << "code " << int(code) << " glyph col " << c << " row " << r;
        }
    }
}

// ------------------------------------------------------------ code page 437

TEST(Cp437, KnownEntries) {
    const struct {
        int byte;
        char32_t u;
    } cases[] = {
        {0x00, 0x0000}, {0x01, 0x263A}, {0x10, 0x25BA}, {0x11, 0x25C4}, {0x1E, 0x25B2},
        {0x1F, 0x25BC}, {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302},
        {0x80, 0x00C7}, {0x82, 0x00E9}, {0x9E, 0x20A7}, {0xB3, 0x2502}, {0xC4, 0x2500},
        {0xDB, 0x2588}, {0xE0, 0x03B1}, {0xE1, 0x00DF}, {0xF8, 0x00B0}, {0xF9, 0x2219},
        {0xFA, 0x00B7}, {0xFC, 0x207F}, {0xFD, 0x00B2}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
    };
    for (auto [byte, u] : cases) {
        EXPECT_EQ(gfx::cp437ToUnicode(static_cast<std::uint8_t>(byte)), u) << std::hex << byte;
        EXPECT_EQ(gfx::unicodeToCp437(u), byte) << std::hex << byte;
    }
}

TEST(Cp437, InverseIsExactAndRejectsWhatTheTableLacks) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(gfx::unicodeToCp437(gfx::cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
    // The control codes stand for graphics here, so U+0001 has no byte.
    for (char32_t u : {char32_t{0x01}, char32_t{0x0A}, char32_t{0x7F}, char32_t{0x20AC},
                       char32_t{0x03B2}, char32_t{0x25B6}, char32_t{0x110000}})
        EXPECT_EQ(gfx::unicodeToCp437(u), -1) << std::hex << static_cast<unsigned>(u);
}

// ------------------------------------------------------------ fonts

TEST(Fonts, SizesAndDefault) {
    EXPECT_EQ(gfx::font8x16().width, 8);
    EXPECT_EQ(gfx::font8x16().height, 16);
    EXPECT_EQ(gfx::font8x14().height, 14);
    EXPECT_EQ(gfx::font8x8().height, 8);
    EXPECT_EQ(gfx::font6x8().width, 6);
    EXPECT_EQ(gfx::font6x8().height, 8);
    EXPECT_EQ(&gfx::defaultFont(), &gfx::font8x14());
    EXPECT_EQ(TextOption{}.font, &gfx::font8x14());
}

TEST(Fonts, EveryByteHasAGlyphButTheSpaces) {
    for (const Font* f : {&gfx::font8x16(), &gfx::font8x14(), &gfx::font8x8(), &gfx::font6x8()}) {
        EXPECT_TRUE(blank(*f, 0x00));
        EXPECT_TRUE(blank(*f, 0x20));
        EXPECT_TRUE(blank(*f, 0xFF));
        for (int b = 1; b < 255; ++b) {
            if (b == 0x20) continue;
            EXPECT_FALSE(blank(*f, b)) << f->width << "x" << f->height << " byte " << b;
        }
    }
}

TEST(Fonts, GlyphsHaveTheirShapes) {
    // A few glyphs whose shape is known whatever the console font's style:
    // the full block fills the cell, the lower half block fills exactly the
    // lower half, and 'L' has its long stroke down the left and its foot at
    // the bottom of the letter.
    for (const Font* f : {&gfx::font8x16(), &gfx::font8x14(), &gfx::font8x8(), &gfx::font6x8()}) {
        SCOPED_TRACE(std::to_string(f->width) + "x" + std::to_string(f->height));
        for (int r = 0; r < f->height; ++r)
            for (int c = 0; c < f->width; ++c) {
                EXPECT_TRUE(f->pixelOn(0xDB, c, r));
                EXPECT_EQ(f->pixelOn(0xDC, c, r), r >= f->height / 2) << c << "," << r;
            }
        int top = -1, bottom = -1;
        for (int r = 0; r < f->height; ++r) {
            if (f->glyph('L')[r] == 0) continue;
            if (top < 0) top = r;
            bottom = r;
        }
        ASSERT_GE(top, 0);
        for (int r = top; r <= bottom; ++r)
            EXPECT_TRUE(f->pixelOn('L', 0, r) || f->pixelOn('L', 1, r)) << r;
        EXPECT_FALSE(f->pixelOn('L', f->width - 3, top));
        EXPECT_TRUE(f->pixelOn('L', f->width - 3, bottom));
    }
}

// The console fonts draw some code page 437 characters alike (the triangles
// as arrows, double box lines as single ones, and the 8x8 fonts put Greek
// letters under other letters' codes); ours must tell them apart.
TEST(Fonts, CharactersThatConsoleFontsMergeStayDistinct) {
    const std::pair<int, int> pairs[] = {{0x1E, 0x18}, {0x1F, 0x19}, {0x10, 0x1A}, {0x11, 0x1B},
                                         {0xCD, 0xC4}, {0xBA, 0xB3}, {0xC9, 0xDA}, {0xCE, 0xC5},
                                         {0xE0, 0xE1}, {0xE2, 0xC3}, {0xE3, 0xF0}};  // α ß, Γ ├, π ≡
    for (const Font* f : {&gfx::font8x16(), &gfx::font8x14(), &gfx::font8x8()}) {
        SCOPED_TRACE(std::to_string(f->height));
        for (auto [a, b] : pairs) {
            const std::vector<std::uint8_t> ga(f->glyph(a), f->glyph(a) + f->height);
            const std::vector<std::uint8_t> gb(f->glyph(b), f->glyph(b) + f->height);
            EXPECT_NE(ga, gb) << std::hex << a << " vs " << b;
        }
        // ═ is two full-width rows with a gap between them.
        std::vector<int> full;
        for (int r = 0; r < f->height; ++r)
            if (f->glyph(0xCD)[r] == 0xFF) full.push_back(r);
        ASSERT_EQ(full.size(), 2u);
        EXPECT_EQ(full[1] - full[0], 2);
        // ▲ is solid: its rows widen from the tip down to a base of at least 7 pixels.
        int prev = 0, widest = 0;
        for (int r = 0; r < f->height; ++r) {
            const int n = std::popcount(static_cast<unsigned>(f->glyph(0x1E)[r]));
            if (n == 0) continue;
            EXPECT_GE(n, prev) << "row " << r;
            prev = n;
            widest = std::max(widest, n);
        }
        EXPECT_GE(widest, 7);
    }
}

TEST(Fonts, SixByEightKeepsToSixColumnsAndJoinsBoxLines) {
    const Font& f = gfx::font6x8();
    for (int b = 0; b < 256; ++b)
        for (int r = 0; r < 8; ++r) ASSERT_EQ(f.glyph(static_cast<std::uint8_t>(b))[r] & 0x03, 0) << b;
    // Letters and digits keep the sixth column free as spacing.
    for (int b = 0x21; b < 0x7F; ++b) {
        if (b == '_' || b == '*') continue;  // the underline joins up, the star is full width
        for (int r = 0; r < 8; ++r) EXPECT_FALSE(f.pixelOn(static_cast<std::uint8_t>(b), 5, r)) << char(b);
    }
    // Horizontal box lines reach both edges, and every single vertical line
    // sits on the same columns so that boxes join up.
    auto columns = [&](int code, int row) {
        return f.glyph(static_cast<std::uint8_t>(code))[row];
    };
    for (int code : {0xC4, 0xCD, 0xC5}) {  // ─ ═ ┼
        int lines = 0;
        for (int r = 0; r < 8; ++r) {
            if ((columns(code, r) & 0x84) != 0x84) continue;  // reaches neither edge
            EXPECT_EQ(columns(code, r), 0xFC) << std::hex << code << " row " << r;
            ++lines;
        }
        EXPECT_GE(lines, 1) << std::hex << code;
    }
    for (int code : {0xB3, 0xB4, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xD9, 0xDA})
        EXPECT_EQ(columns(code, code == 0xBF || code == 0xC2 || code == 0xDA ? 7 : 0), columns(0xB3, 0))
            << std::hex << code;
}

// ------------------------------------------------------------ drawing

struct Placement {
    TextDirection dir;
    TextVAlign valign;
    std::uint8_t code;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << (p.dir == TextDirection::Up ? "up" : "right") << ", " << (p.valign == TextVAlign::Top ? "top" : "bottom")
        << ", byte " << static_cast<int>(p.code);
}

class DrawGlyph : public ::testing::TestWithParam<Placement> {};

TEST_P(DrawGlyph, CellMatchesTheFontBitsAndNothingElseIsTouched) {
    const Placement p = GetParam();
    for (const Font* f : {&gfx::font8x14(), &gfx::font8x16(), &gfx::font8x8(), &gfx::font6x8()}) {
        SCOPED_TRACE(std::to_string(f->width) + "x" + std::to_string(f->height));
        Context ctx(40, 40);
        ctx.clear(kPaper);
        const char text[] = {static_cast<char>(p.code)};
        gfx::drawString(ctx, text, 1, 5, 20, option(*f, p.dir, p.valign));
        // The cell's top-left for Right and bottom-left for Up, from the
        // bounding box's left edge at x = 5 and its top or bottom at y = 20.
        const bool up = p.dir == TextDirection::Up;
        const int boxH = up ? f->width : f->height;
        const int top = p.valign == TextVAlign::Top ? 20 : 20 - boxH + 1;
        expectCell(ctx, *f, p.code, p.dir, 5, up ? top + boxH - 1 : top);
        EXPECT_EQ(countColour(ctx, kPaper), 40 * 40 - f->width * f->height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Text, DrawGlyph,
    ::testing::Values(Placement{TextDirection::Right, TextVAlign::Top, 'L'},
                      Placement{TextDirection::Right, TextVAlign::Bottom, 'L'},
                      Placement{TextDirection::Up, TextVAlign::Top, 'L'},
                      Placement{TextDirection::Up, TextVAlign::Bottom, 'L'},
                      Placement{TextDirection::Right, TextVAlign::Top, 0x10},
                      Placement{TextDirection::Up, TextVAlign::Bottom, 0x10},
                      Placement{TextDirection::Up, TextVAlign::Top, 0xF8}),
    [](const ::testing::TestParamInfo<Placement>& info) {
        const Placement& p = info.param;
        return std::string(p.dir == TextDirection::Up ? "Up" : "Right") +
               (p.valign == TextVAlign::Top ? "Top" : "Bottom") + "_" + std::to_string(p.code);
    });

TEST(Text, UpTurnsTheGlyphCounterClockwise) {
    // 'L' turned a quarter turn counter-clockwise lies on its back: its stem
    // becomes a bar along the bottom of the cell, its foot a post at the right
    // end standing up from it.
    const Font& f = gfx::font8x14();
    Context ctx(30, 30);
    ctx.clear(kPaper);
    gfx::drawString(ctx, "L", 1, 0, 29, option(f, TextDirection::Up, TextVAlign::Bottom));
    // The cell spans x 0..13 and y 22..29; the stem is glyph column 1.
    int stem = 0;
    for (int x = 0; x < 14; ++x) stem += ctx.pixel(x, 29 - 1) == kFg;
    EXPECT_GE(stem, 8);
    int post = 0;
    for (int y = 22; y <= 29; ++y) post += ctx.pixel(11, y) == kFg;  // glyph row 11: the foot
    EXPECT_GE(post, 5);
    // A clockwise turn would lay the stem along the top of the cell instead.
    for (int x = 0; x < 9; ++x) EXPECT_EQ(ctx.pixel(x, 23), kBg) << x;
}

TEST(Text, SuccessiveCharactersGoRightOrUp) {
    const Font& f = gfx::font8x8();
    Context ctx(40, 40);
    ctx.clear(kPaper);
    gfx::drawString(ctx, "AL", 2, 3, 4, option(f, TextDirection::Right, TextVAlign::Top));
    expectCell(ctx, f, 'A', TextDirection::Right, 3, 4);
    expectCell(ctx, f, 'L', TextDirection::Right, 11, 4);

    ctx.clear(kPaper);
    gfx::drawString(ctx, "AL", 2, 3, 30, option(f, TextDirection::Up, TextVAlign::Bottom));
    expectCell(ctx, f, 'A', TextDirection::Up, 3, 30);  // the first at the bottom
    expectCell(ctx, f, 'L', TextDirection::Up, 3, 22);
    EXPECT_EQ(countColour(ctx, kPaper), 40 * 40 - 2 * 64);
}

TEST(Text, ExactlyLenBytesAndByteZeroIsABlankCell) {
    const Font& f = gfx::font8x14();
    Context ctx(60, 20);
    ctx.clear(kPaper);
    const char text[] = {'A', '\0', 'B', 'C'};
    gfx::drawString(ctx, text, 3, 0, 0, option(f, TextDirection::Right, TextVAlign::Top));
    expectCell(ctx, f, 'A', TextDirection::Right, 0, 0);
    for (int y = 0; y < 14; ++y)
        for (int x = 8; x < 16; ++x) ASSERT_EQ(ctx.pixel(x, y), kBg) << x << "," << y;
    expectCell(ctx, f, 'B', TextDirection::Right, 16, 0);
    EXPECT_EQ(ctx.pixel(24, 0), kPaper);  // 'C' is past len
    EXPECT_EQ(countColour(ctx, kPaper), 60 * 20 - 3 * 8 * 14);
}

TEST(Text, BackgroundFillsEveryCellAndHighBytesAreUnsigned) {
    const Font& f = gfx::font6x8();
    Context ctx(50, 10);
    ctx.clear(kPaper);
    const char text[] = "\xDB \xDB\xFF";  // full block, space, full block, NBSP
    gfx::drawString(ctx, text, 4, 1, 1, option(f, TextDirection::Right, TextVAlign::Top));
    for (int y = 1; y < 9; ++y)
        for (int x = 1; x < 25; ++x) {
            const bool full = x < 7 || (x >= 13 && x < 19);
            ASSERT_EQ(ctx.pixel(x, y), full ? kFg : kBg) << x << "," << y;
        }
    EXPECT_EQ(countColour(ctx, kPaper), 50 * 10 - 4 * 6 * 8);
}

TEST(Text, WidthAndHeightFollowTheDirection) {
    const struct {
        const Font* font;
        TextDirection dir;
        int len, width, height;
    } cases[] = {
        {&gfx::font8x14(), TextDirection::Right, 5, 40, 14},
        {&gfx::font8x14(), TextDirection::Up, 5, 14, 40},
        {&gfx::font6x8(), TextDirection::Right, 3, 18, 8},
        {&gfx::font6x8(), TextDirection::Up, 3, 8, 18},
        {&gfx::font8x16(), TextDirection::Up, 1, 16, 8},
        {&gfx::font8x8(), TextDirection::Right, 0, 0, 8},
    };
    for (const auto& c : cases) {
        const TextOption o = option(*c.font, c.dir, TextVAlign::Bottom);
        EXPECT_EQ(gfx::textWidth(o, c.len), c.width) << c.font->height << " " << c.len;
        EXPECT_EQ(gfx::textHeight(o, c.len), c.height) << c.font->height << " " << c.len;
    }
}

TEST(Text, ClippedAtContextEdgesAndTheClipBox) {
    const Font& f = gfx::font8x8();
    Context ctx(20, 20);
    ctx.clear(kPaper);
    // Half off the left and top edges: the part inside is still right.
    gfx::drawString(ctx, "LL", 2, -12, -3, option(f, TextDirection::Right, TextVAlign::Top));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color want = f.pixelOn('L', x + 4, y + 3) ? kFg : kBg;
            ASSERT_EQ(ctx.pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(ctx.pixel(4, 0), kPaper);
    // Off the right and bottom edges, and far outside: no crash, nothing drawn.
    ctx.clear(kPaper);
    gfx::drawString(ctx, "LLLL", 4, 15, 19, option(f, TextDirection::Up, TextVAlign::Top));
    gfx::drawString(ctx, "LL", 2, INT_MAX - 4, INT_MIN + 2, option(f, TextDirection::Up, TextVAlign::Bottom));
    gfx::drawString(ctx, "LL", 2, INT_MIN, INT_MAX, option(f, TextDirection::Right, TextVAlign::Bottom));
    EXPECT_EQ(countColour(ctx, kPaper), 20 * 20 - 5 * 1);  // the top row of the lowest cell
    // The clip box cuts the same way.
    ctx.clear(kPaper);
    ctx.setClipBox(4, 4, 9, 9);
    gfx::drawString(ctx, "\xDB\xDB", 2, 0, 0, option(f, TextDirection::Right, TextVAlign::Top));
    EXPECT_EQ(countColour(ctx, kFg), 6 * 4);  // rows 4..7 of the cells, columns 4..9
    EXPECT_EQ(ctx.pixel(3, 5), kPaper);
    EXPECT_EQ(ctx.pixel(5, 8), kPaper);
}

// Upward strings of every font, cut at each edge of the context and of the
// clip box, through a part of a cell or a whole one, later ones drawn over
// earlier ones: each pixel as the turned glyphs give it. Drawn again with
// their damage batched, the picture and the damage are the same.
TEST(Text, UpTextIsCutAnywhereAndItsDamageBatchesExactly) {
    std::mt19937 rng(5);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (const Font* f : {&gfx::font8x14(), &gfx::font8x16(), &gfx::font8x8(), &gfx::font6x8()}) {
        SCOPED_TRACE(std::to_string(f->width) + "x" + std::to_string(f->height));
        for (int round = 0; round < 60; ++round) {
            Context drawn(30, 44), want(30, 44), batched(30, 44);
            for (Context* c : {&drawn, &want, &batched}) {
                c->clear(kPaper);
                c->trackDamage(true);
                c->clearDamage();
                if (round % 3 != 0) c->setClipBox(3, 5, 24, 37);
            }
            gfx::DamageBatch batch(batched);
            for (int k = 0; k < 8; ++k) {
                char text[6];
                const int len = any(1, 6);
                for (int i = 0; i < len; ++i) text[i] = static_cast<char>(any(0, 255));
                const TextVAlign v = any(0, 1) ? TextVAlign::Top : TextVAlign::Bottom;
                const int x = any(-f->height, 30), y = any(-10, 54);
                TextOption o = option(*f, TextDirection::Up, v);
                if (k % 2) std::swap(o.fg, o.bg);
                gfx::drawString(drawn, text, len, x, y, o);
                gfx::drawString(batched, text, len, x, y, o, batch);
                // Glyph column c of the character i is c rows above that
                // character's bottom; glyph row r is r pixels right of x.
                const int bottom = v == TextVAlign::Bottom ? y : y + len * f->width - 1;
                for (int i = 0; i < len; ++i)
                    for (int c = 0; c < f->width; ++c)
                        for (int r = 0; r < f->height; ++r) {
                            const bool on = text[i] != 0 && f->pixelOn(static_cast<std::uint8_t>(text[i]), c, r);
                            want.plot(x + r, bottom - i * f->width - c, on ? o.fg : o.bg);
                        }
            }
            batch.flush();
            for (int y = 0; y < 44; ++y) {
                for (int x = 0; x < 30; ++x) {
                    ASSERT_EQ(drawn.pixel(x, y), want.pixel(x, y)) << round << ": " << x << "," << y;
                    ASSERT_EQ(batched.pixel(x, y), want.pixel(x, y)) << round << ": " << x << "," << y;
                }
                const gfx::Rect a = drawn.rowDamage(y), b = batched.rowDamage(y), w = want.rowDamage(y);
                ASSERT_TRUE(a.x1 == w.x1 && a.x2 == w.x2) << round << " row " << y;
                ASSERT_TRUE(b.x1 == w.x1 && b.x2 == w.x2) << round << " row " << y;
            }
            for (const gfx::Rect& r : {drawn.damage(), batched.damage()}) {
                EXPECT_EQ(r.x1, want.damage().x1);
                EXPECT_EQ(r.y1, want.damage().y1);
                EXPECT_EQ(r.x2, want.damage().x2);
                EXPECT_EQ(r.y2, want.damage().y2);
            }
        }
    }
}

TEST(Text, DrawingMarksTheDamagedArea) {
    Context ctx(100, 50);
    ctx.trackDamage(true);
    ctx.clearDamage();
    gfx::drawString(ctx, "ab", 2, 90, 10, option(gfx::font8x14(), TextDirection::Right, TextVAlign::Top));
    const gfx::Rect d = ctx.damage();
    EXPECT_EQ(d.x1, 90);
    EXPECT_EQ(d.y1, 10);
    EXPECT_EQ(d.x2, 99);  // clipped at the right edge
    EXPECT_EQ(d.y2, 23);
}

TEST(Text, TextXYUsesTheDefaultFontRightAndTop) {
    Context ctx(80, 30);
    ctx.clear(kPaper);
    gfx::textXY(ctx, 2, 3, "v=\xF8", kFg, kBg);
    const Font& f = gfx::font8x14();
    expectCell(ctx, f, 'v', TextDirection::Right, 2, 3);
    expectCell(ctx, f, '=', TextDirection::Right, 10, 3);
    expectCell(ctx, f, 0xF8, TextDirection::Right, 18, 3);
    EXPECT_EQ(countColour(ctx, kPaper), 80 * 30 - 3 * 8 * 14);
}

// A sheet of each font both ways, saved for a person to look at: every
// character cell on it holds exactly the glyph bits of its font, and nothing
// outside the cells is touched.
TEST(Text, SampleSheetOfEveryFontBothWays) {
    const Color sheet = gfx::allocColor(40, 40, 80);
    Context ctx(420, 260);
    ctx.clear(sheet);
    const std::string lines[] = {"Brovantic:Tolmanek.", "v=", "Exit ? (y/n) ", "wave,draw 2\xF8",
                                 "\x1E\x1F\x10\x11 \xDA\xC4\xC2\xBF \xE0\xE1\xE2\xE3\xE4\xEA\xEB\xEC"};
    int y = 2, x = 300, cells = 0;
    for (const Font* f : {&gfx::font8x16(), &gfx::font8x14(), &gfx::font8x8(), &gfx::font6x8()}) {
        SCOPED_TRACE(std::to_string(f->width) + "x" + std::to_string(f->height));
        for (const std::string& s : lines) {
            const int n = static_cast<int>(s.size());
            gfx::drawString(ctx, s.data(), n, 2, y, option(*f, TextDirection::Right, TextVAlign::Top));
            for (int k = 0; k < n; ++k)
                expectCell(ctx, *f, static_cast<std::uint8_t>(s[k]), TextDirection::Right, 2 + k * f->width, y);
            cells += f->width * f->height * n;
            y += f->height;
        }
        const std::string& up = lines[0];
        const int n = static_cast<int>(up.size());
        gfx::drawString(ctx, up.data(), n, x, 259, option(*f, TextDirection::Up, TextVAlign::Bottom));
        for (int k = 0; k < n; ++k)
            expectCell(ctx, *f, static_cast<std::uint8_t>(up[k]), TextDirection::Up, x, 259 - k * f->width);
        cells += f->width * f->height * n;
        x += f->height + 4;
        y += 2;
    }
    EXPECT_EQ(countColour(ctx, sheet), 420 * 260 - cells);
    EXPECT_TRUE(lwtest::savePicture(ctx, "fonts.png"));
}

}  // namespace
