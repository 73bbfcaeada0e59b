// Choosing the language from the locale variables, and looking texts up.
#include "language/language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returning std::string makes the comparison below go by characters; two plain char pointers would
// be compared by address.
std::string codeOf(const gfx::LocaleVariables& v) { return gfx::chooseLanguage(v).code(); }

TEST(Language, ChosenFromTheLocaleVariablesInTheirOrder) {
    struct Case {
        // A null pointer stands for an unset variable and "" for one set to nothing, and the table
        // has rows for both.
        const char *language, *lcAll, *lcMessages, *lang;
        const char* code;
    };
    // In "::fr_BE" the empty entries are skipped and the region is dropped, which leaves fr.
    // "C:fr" stops at C, which counts as a choice although fr has a catalog.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "C"},
        {nullptr, nullptr, nullptr, "C", "C"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "C"},
        {nullptr, nullptr, nullptr, "POSIX", "C"},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "fr_CA.ISO-8859-1@euro", "fr"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "C"},  // no catalog: the original texts
        {nullptr, "de_DE.UTF-8", nullptr, "fr_FR.UTF-8", "C"},  // LC_ALL decides, even for none
        {nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8", "en"},
        {nullptr, nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", "en"},
        {nullptr, "", "", "fr_FR.UTF-8", "fr"},  // empty is unset
        {"en", nullptr, nullptr, nullptr, "en"},
        {"en", "fr_FR.UTF-8", nullptr, "fr_FR.UTF-8", "en"},
        {"de:fr:en", nullptr, nullptr, "en_US.UTF-8", "fr"},  // the first with a catalog
        {"de", nullptr, nullptr, "fr_FR.UTF-8", "C"},          // LANGUAGE's list decides alone
        {"C:fr", nullptr, nullptr, nullptr, "C"},
        {"", nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {"::fr_BE", nullptr, nullptr, nullptr, "fr"},
    };
    for (const Case& c : cases) {
        // The null tests are needed because appending a null char pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string("LANGUAGE=") + (c.language ? c.language : "(unset)") + " LC_ALL=" +
                     (c.lcAll ? c.lcAll : "(unset)") + " LC_MESSAGES=" + (c.lcMessages ? c.lcMessages : "(unset)") +
                     " LANG=" + (c.lang ? c.lang : "(unset)"));
        // The braces fill LocaleVariables by position, and since the four arguments share one
        // type, a swapped pair would still compile.
        EXPECT_EQ(codeOf({c.language, c.lcAll, c.lcMessages, c.lang}), c.code);
    }
}

TEST(Language, CodesNameACatalogByTheirFirstPart) {
    struct Case {
        const char* code;
        const char* language;  // nullptr: none
    };
    // The first part must match whole and in lower case: "french" and "FR" name nothing, and "_FR"
    // has an empty first part.
    const Case cases[] = {
        {"fr", "fr"}, {"fr_FR", "fr"}, {"fr.UTF-8", "fr"}, {"en@quot", "en"}, {"en_US.UTF-8", "en"},
        {"C", "C"},   {"POSIX", "C"},  {"C.UTF-8", "C"},   {"", nullptr},     {"de", nullptr},
        {"french", nullptr}, {"_FR", nullptr}, {"FR", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<gfx::Language> l = gfx::languageOfCode(c.code);
        if (c.language == nullptr) {
            EXPECT_FALSE(l.has_value()) << c.code;
        } else {
            // ASSERT leaves the test here, since the next line dereferences the optional.
            ASSERT_TRUE(l.has_value()) << c.code;
            EXPECT_STREQ(l->code(), c.language) << c.code;
        }
    }
}

TEST(Language, TranslatesKnownTextsAndGivesBackEveryOtherOne) {
    const gfx::Language fr = *gfx::languageOfCode("fr");
    const gfx::Language en = *gfx::languageOfCode("en");
    EXPECT_STREQ(gfx::translate(fr, "Exit ? (y/n) "), "Quitter ? (y/n) ");
    // The literal is split after \x82 because a hex escape takes in every hex digit that follows,
    // and the c of "cran" is one.
    EXPECT_STREQ(gfx::translate(en, "Petit \x82" "cran."), "Small screen.");
    // Unknown texts, and every text in the original language, are the very same pointer.
    const char* unknown = "no such text";
    EXPECT_EQ(gfx::translate(fr, unknown), unknown);
    // The std::string makes this a comparison of text, as two equal literals need not share an
    // address.
    EXPECT_EQ(gfx::translate(en, "Exit ? (y/n) "), std::string("Exit ? (y/n) "));
    const char* exit = "Exit ? (y/n) ";
    EXPECT_EQ(gfx::translate(gfx::Language{}, exit), exit);
    EXPECT_EQ(gfx::translate(fr, nullptr), nullptr);
    // Every catalog is sorted, so that the search finds each of its entries.
    for (int i = 0; i < gfx::kCatalogCount; ++i) {
        const gfx::Catalog& c = gfx::kCatalogs[i];
        // Each entry is looked up by its own original, so two entries with the same original but
        // different translations would fail too.
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(gfx::translate(gfx::Language{&c}, c.entries[k].original), c.entries[k].translated)
                << c.code << " " << c.entries[k].original;
    }
}

TEST(Language, Cp437TextsBecomeUtf8ForTheTerminal) {
    EXPECT_EQ(gfx::cp437ToUtf8("plain\ttext\n"), "plain\ttext\n");
    EXPECT_EQ(gfx::cp437ToUtf8("d\x82j\x85 \x88t\x82"), "d\u00e9j\u00e0 \u00eat\u00e9");
    // Bytes 0x10, 0x11, 0x1E and 0x1F become the CP437 arrow glyphs, while the tab and newline
    // above stay control characters.
    EXPECT_EQ(gfx::cp437ToUtf8("\x1E\x1F\x10\x11 2\xF8"), "\u25B2\u25BC\u25BA\u25C4 2\u00B0");
    EXPECT_EQ(gfx::cp437ToUtf8(""), "");
}

}  // namespace
