// Every key the panel offers and every key the help text names reaches a row
// of the command table, or is listed here as deliberately without one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dispatch.h"
#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/help_text.h"
#include "support/mismatches.h"
#include "support/names.h"

namespace {

using namespace gfx;

// Keys with no row, and why.
struct Ignored {
    int key;
    const char* why;
};
constexpr Ignored kIgnored[] = {
    {'Z', "hidden box: a press flashes it and changes nothing"},
    {'E', "hidden box: a press flashes it and changes nothing"},
    {'q', "hidden box: a press flashes it and changes nothing"},
    {'Q', "hidden box: a press flashes it and changes nothing"},
};

bool ignored(int key) {
    for (const Ignored& i : kIgnored)
        if (i.key == key) return true;
    return false;
}

// The key a code page 437 character stands for in the help text: the four
// arrow glyphs for the arrow keys, any other character for itself.
int keyOfGlyph(char c) {
    switch (static_cast<unsigned char>(c)) {
        case 0x1E: return K_UP;
        case 0x1F: return K_DOWN;
        case 0x10: return K_RIGHT;
        case 0x11: return K_LEFT;
        default: return static_cast<unsigned char>(c);
    }
}

// The keys a help line names before its " : ", as "D,d", "r,R,m,M" or
// "F1..F5"; none when the text before the colon is a word ("dly", " 1/7").
std::vector<int> keysBeforeTheColon(std::string_view line) {
    const std::size_t colon = line.find(" : ");
    if (colon == std::string_view::npos) return {};
    std::string_view head = line.substr(0, colon);
    if (head == "F1..F5") return {K_F1, K_F2, K_F3, K_F4, K_F5};
    std::vector<int> keys;
    for (std::size_t i = 0; i < head.size(); i += 2) {
        if (i + 1 < head.size() && head[i + 1] != ',') return {};
        keys.push_back(keyOfGlyph(head[i]));
    }
    return keys;
}

// Keys the help text names in running text rather than before a colon.
struct Named {
    int line;
    std::string_view words;
    std::vector<int> keys;
};

std::set<int> keysOfTheHelpText() {
    std::set<int> keys;
    for (int k = 0; k < lw::kHelpLines; ++k)
        for (const int key : keysBeforeTheColon(lw::helpLine(k))) keys.insert(key);
    const Named inText[] = {
        {0, "pg-up,pg-down", {K_PGUP, K_PGDN}},
        {39, "Echap", {K_ESC}},
        {44, "Touches , ; :", {',', ';', ':'}},
    };
    for (const Named& n : inText) {
        EXPECT_NE(std::string_view(lw::helpLine(n.line)).find(n.words), std::string_view::npos)
            << "help line " << n.line << " no longer says \"" << n.words << "\"";
        keys.insert(n.keys.begin(), n.keys.end());
    }
    return keys;
}

TEST(DispatchRows, TheHelpTextNamesTheKeysItIsReadFor) {
    // The reading of the lines itself: a key line gives its keys, a line of
    // words none.
    EXPECT_EQ(keysBeforeTheColon("D,d : augmente"), (std::vector<int>{'D', 'd'}));
    EXPECT_EQ(keysBeforeTheColon("\x11,\x10 : d\x82place"), (std::vector<int>{K_LEFT, K_RIGHT}));
    EXPECT_EQ(keysBeforeTheColon("F1..F5 : choix"), (std::vector<int>{K_F1, K_F2, K_F3, K_F4, K_F5}));
    EXPECT_TRUE(keysBeforeTheColon("dly : d\x82lai").empty());
    EXPECT_TRUE(keysBeforeTheColon(" 1/7 : onde").empty());
    EXPECT_GE(keysOfTheHelpText().size(), 50u);
}

TEST(DispatchRows, EveryKeyOfTheHelpTextHasARow) {
    lwtest::Mismatches m;
    for (const int key : keysOfTheHelpText())
        m.check(lw::hasRow(key) || ignored(key), [&] { return "no row for " + lwtest::keyName(key); });
    EXPECT_TRUE(m.none());
}

// The boxes of the main panel and of the third system's panel; the dialog's
// boxes are read by the dialog itself, not by the command table.
TEST(DispatchRows, EveryKeyOfThePanelHasARow) {
    lwtest::Mismatches m;
    for (int b = 0; b < lw::kBoxDialog; ++b) {
        const int key = lw::boxKeys[b];
        if (key < 0) continue;
        m.check(lw::hasRow(key) || ignored(key),
                [&] { return "no row for " + lwtest::keyName(key) + " of " + lwtest::boxName(b); });
    }
    EXPECT_TRUE(m.none());
}

// An ignored key is one the panel offers and the table indeed leaves alone:
// a row added later for it, or a box given another key, shows here.
TEST(DispatchRows, TheIgnoredKeysAreBoxKeysWithoutARow) {
    for (const Ignored& i : kIgnored) {
        SCOPED_TRACE(lwtest::keyName(i.key) + ": " + i.why);
        EXPECT_FALSE(lw::hasRow(i.key));
        bool onABox = false;
        for (int b = 0; b < lw::kBoxDialog; ++b) onABox = onABox || (lw::boxKeys[b] == i.key && lw::isHiddenBox(b));
        EXPECT_TRUE(onABox);
    }
}

}  // namespace
