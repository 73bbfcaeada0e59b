// Outside text in a message: one line, nothing the terminal would obey or
// that would turn the line around, whole characters as they are, and cut
// when long.
#include "language/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ShownText, WhatWouldSteerTheTerminalIsEscaped) {
    struct Case {
        std::string given, shown;
    };
    const Case cases[] = {
        {"plain --words=1", "plain --words=1"},
        {"", ""},
        {"3\n4", "3\\n4"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"a\tb\rc\x7f\x01", "a\\tb\\rc\\x7f\\x01"},
        {"back\\slash", "back\\\\slash"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x8a", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8c\x8a"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3", "\\xc3"},                     // cut short
        {"\xc3z", "\\xc3z"},                   // broken by a plain byte
        {"\xc0\xaf", "\\xc0\\xaf"},             // overlong
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},     // overlong
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},     // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},      // U+009B, a terminal's CSI
        {std::string("nul\0in", 6), "nul\\x00in"},
        // The characters that set the direction of what follows, or end the line.
        {"abc\xe2\x80\xae" "fed", "abc\\u202efed"},  // U+202E
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202a\\u202b\\u202c\\u202d"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        {"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u200e\\u200f\\u061c"},
        {"line\xe2\x80\xa8para\xe2\x80\xa9", "line\\u2028para\\u2029"},
        // Their neighbours are text: the joiner of an emoji, a dash.
        {"\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xac \xe2\x80\x94", "\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x94\xac \xe2\x80\x94"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(gfx::shownText(c.given), c.shown);
    }
}

// Sixty characters as shown are kept and "..." marks the rest; a character or
// an escape is never split.
TEST(ShownText, ALongTextIsCutAtSixtyCharacters) {
    const std::string sixty(60, 'a');
    struct Case {
        const char* what;
        std::string given, shown;
    };
    const Case cases[] = {
        {"sixty", sixty, sixty},
        {"sixty-one", sixty + "b", sixty + "..."},
        {"100 KB", std::string(100000, 'x'), std::string(60, 'x') + "..."},
        {"an escape that would pass the sixtieth", std::string(58, 'a') + "\x1b" + "b",
         std::string(58, 'a') + "..."},
        {"an escape that ends on it", std::string(56, 'a') + "\x1b", std::string(56, 'a') + "\\x1b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gfx::shownText(c.given), c.shown);
    }
    // Sixty accented letters (120 bytes) are not cut; a sixty-first is.
    std::string accented;
    for (int k = 0; k < 60; ++k) accented += "\xc3\xa9";
    EXPECT_EQ(gfx::shownText(accented), accented);
    EXPECT_EQ(gfx::shownText(accented + "e"), accented + "...");
}

}  // namespace
