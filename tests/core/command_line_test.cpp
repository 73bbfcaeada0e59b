// The command line: good and bad ones, what each prints and the status.
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds the argument vector a main function would get: the program name first, a null pointer
// last, and a count that leaves the null out. The strings are taken by value because argv needs
// writable characters, and they stay alive until the parser returns. The locale is not passed, so
// this form suits tests that do not depend on the language.
lw::CommandLine parse(std::vector<std::string> args) {
    // The name goes in before any pointer is taken, since inserting moves the strings and would
    // leave earlier pointers dangling.
    args.insert(args.begin(), "lorentzwaves");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return lw::parseCommandLine(static_cast<int>(args.size()), argv.data());
}

// A good command line leaves the exit status at -1, which is no status a program ends with, and
// prints no error. Each row lists the full set of options expected, so an option that disturbs
// another one shows up as well.
TEST(CommandLine, GoodOnesGiveTheirOptions) {
    struct Case {
        std::vector<std::string> args;
        // 0 for scale or fps is what remains when the option is absent. It cannot be confused with
        // a typed value, since both options start at 1.
        int mode, scale, fps;
        bool fullscreen, demo;
        // Rows that stop before this member get 1.0, the pace expected when the option is not
        // given.
        double pace = 1.0;
    };
    // The rows mix the two spellings, a value in the next word and one after an equals sign, in
    // differing orders. Both ends of the pace range, 0.05 and 10, are accepted, as is 0 below it,
    // and trailing zeros do not change a value: 0.050 gives 0.05.
    const Case cases[] = {
        {{}, 4, 0, 0, false, true},
        // The small modes start with the automatic show stopped.
        {{"--mode", "1"}, 1, 0, 0, false, false},
        {{"--mode", "3"}, 3, 0, 0, false, false},
        {{"--mode", "4"}, 4, 0, 0, false, true},
        {{"--mode=5", "--scale", "3"}, 5, 3, 0, false, true},
        {{"--scale=8", "--fullscreen"}, 4, 8, 0, true, true},
        {{"--fps", "60", "--no-demo"}, 4, 0, 60, false, false},
        {{"--fps=1", "--scale=1", "--mode=2"}, 2, 1, 1, false, false},
        {{"--no-demo", "--no-demo"}, 4, 0, 0, false, false},
        {{"--pace", "0"}, 4, 0, 0, false, true, 0.0},
        {{"--pace=0.05", "--fps", "30"}, 4, 0, 30, false, true, 0.05},
        {{"--pace", "2.5"}, 4, 0, 0, false, true, 2.5},
        {{"--pace", "10"}, 4, 0, 0, false, true, 10.0},
        {{"--pace", "0.0"}, 4, 0, 0, false, true, 0.0},
        {{"--pace=10.000", "--fps=1000"}, 4, 0, 1000, false, true, 10.0},
        {{"--pace", "0.050"}, 4, 0, 0, false, true, 0.05},
    };
    for (const Case& c : cases) {
        const lw::CommandLine cl = parse(c.args);
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args[0]);
        EXPECT_EQ(cl.exitStatus, -1);
        EXPECT_EQ(cl.err, "");
        EXPECT_EQ(cl.options.mode, c.mode);
        EXPECT_EQ(cl.options.scale, c.scale);
        EXPECT_EQ(cl.options.fps, c.fps);
        EXPECT_EQ(cl.options.fullscreen, c.fullscreen);
        EXPECT_EQ(cl.options.demo, c.demo);
        // The comparison is exact, without a tolerance. That works because the typed decimals and
        // the literals in the table should convert to the same nearest double.
        EXPECT_EQ(cl.options.pace, c.pace);
    }
}

// The error text is compared whole, so a second message or a missing usage line fails the test
// too. Good options before the bad one do not help: with --scale 2 --bogus the status is still 2.
TEST(CommandLine, BadOnesNameTheOptionGiveTheUsageAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The rows separate a missing value from a wrong one: --scale as the last word needs a value,
    // while --scale followed by an empty word has one that is refused. A word after --mode is
    // taken as its value even if it starts with a dash, and after a bare -- such a word is an
    // argument, not an option.
    const Case cases[] = {
        {{"--bogus"}, "lorentzwaves: unknown option '--bogus'\n"},
        {{"-x"}, "lorentzwaves: unknown option '-x'\n"},
        {{"--mode"}, "lorentzwaves: option '--mode' needs a value\n"},
        {{"--scale"}, "lorentzwaves: option '--scale' needs a value\n"},
        {{"--mode", "0"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '0'\n"},
        {{"--mode", "6"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '6'\n"},
        {{"--scale", "9"}, "lorentzwaves: --scale wants a whole number from 1 to 8, not '9'\n"},
        {{"--scale=2x"}, "lorentzwaves: --scale wants a whole number from 1 to 8, not '2x'\n"},
        {{"--scale", ""}, "lorentzwaves: --scale wants a whole number from 1 to 8, not ''\n"},
        {{"--fps", "0"}, "lorentzwaves: --fps wants a whole number from 1 to 1000, not '0'\n"},
        {{"--fps", "99999999999999999999"},
         "lorentzwaves: --fps wants a whole number from 1 to 1000, not '99999999999999999999'\n"},
        {{"--pace", "0.01"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not '0.01'\n"},
        {{"--pace", "11"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not '11'\n"},
        {{"--pace", "-1"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not '-1'\n"},
        {{"--pace", "nan"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not 'nan'\n"},
        {{"--pace", "1x"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not '1x'\n"},
        {{"--pace"}, "lorentzwaves: option '--pace' needs a value\n"},
        {{"--help=yes"}, "lorentzwaves: option '--help' takes no value\n"},
        {{"picture.png"}, "lorentzwaves: unexpected argument 'picture.png'\n"},
        {{"--scale", "2", "--bogus"}, "lorentzwaves: unknown option '--bogus'\n"},
        // A bad option wins over --help: nothing runs, nothing is shown.
        {{"--help", "--mode", "x"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not 'x'\n"},
        // A word of one dash is named whole, with the option it may have meant.
        {{"-help"}, "lorentzwaves: unknown option '-help'; did you mean '--help'?\n"},
        {{"-mode=3"}, "lorentzwaves: unknown option '-mode=3'; did you mean '--mode=3'?\n"},
        {{"--mode", "3", "-fullscreen"}, "lorentzwaves: unknown option '-fullscreen'; did you mean '--fullscreen'?\n"},
        {{"-hV"}, "lorentzwaves: unknown option '-hV'\n"},
        {{"-bogus"}, "lorentzwaves: unknown option '-bogus'\n"},
        {{"--", "-help"}, "lorentzwaves: unexpected argument '-help'\n"},
        {{"--mode", "-help"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '-help'\n"},
    };
    for (const Case& c : cases) {
        const lw::CommandLine cl = parse(c.args);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(cl.exitStatus, 2);
        EXPECT_EQ(cl.out, "");
        EXPECT_EQ(cl.err, std::string(c.message) + lw::usageLine());
    }
}

// Numbers are plain decimal digits: no option takes a negative one, and
// nothing else strtol or strtod would read passes.
TEST(CommandLine, NumbersArePlainDecimalDigits) {
    struct Case {
        const char* option;
        const char* value;
    };
    // Every value here must fail for its form or its sign, even where its number would lie in
    // range: 04 and +4 are refused although 4 is a mode. For the pace, a point needs digits on
    // both sides, so .5 and 5. both fail.
    const Case refused[] = {
        {"--mode", "04"},   {"--mode", " 4"},   {"--mode", "4 "},    {"--mode", "\t4"},  {"--mode", "+4"},
        {"--mode", "-4"},   {"--mode", "0x4"},  {"--mode", "4.0"},   {"--mode", "4e0"},  {"--mode", "\xd9\xa4"},
        {"--scale", "+2"},  {"--scale", "02"},  {"--scale", "\t4"},  {"--scale", "2 "},  {"--scale", "0b10"},
        {"--fps", "+4"},    {"--fps", "060"},   {"--fps", "1e2"},    {"--fps", "-0"},    {"--fps", "99999999999"},
        {"--pace", "0x4"},  {"--pace", "+1"},   {"--pace", "-0"},    {"--pace", " 1"},   {"--pace", "1 "},
        {"--pace", "1e0"},  {"--pace", ".5"},   {"--pace", "5."},    {"--pace", "00.5"}, {"--pace", "0x1p-2"},
        {"--pace", "inf"},  {"--pace", "1,5"},  {"--pace", "0..5"},  {"--pace", ""},     {"--pace", "-0.0"},
    };
    for (const Case& c : refused) {
        const lw::CommandLine cl = parse({c.option, c.value});
        SCOPED_TRACE(std::string(c.option) + " '" + c.value + "'");
        EXPECT_EQ(cl.exitStatus, 2);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It asks for "wants", not "needs a value", because even the empty pace counts as a
        // value that was given.
        EXPECT_EQ(cl.err.rfind(std::string("lorentzwaves: ") + c.option + " wants ", 0), 0u) << cl.err;
    }
    // Zeros are refused only in front of another digit: 10 and 1000 pass, and so does a lone 0 for
    // the pace.
    const Case accepted[] = {
        {"--mode", "5"}, {"--scale", "8"}, {"--fps", "1000"}, {"--fps", "10"}, {"--pace", "0"}, {"--pace", "1.25"},
    };
    for (const Case& c : accepted) {
        const lw::CommandLine cl = parse({c.option, c.value});
        EXPECT_EQ(cl.exitStatus, -1) << c.option << " " << c.value << ": " << cl.err;
    }
}

// Status 0 sets these apart from -1, with which the program goes on, and from 2 for an error.
// Their text is in out, not in err.
TEST(CommandLine, HelpAndVersionPrintAndEnd) {
    const lw::CommandLine v = parse({"--version"});
    EXPECT_EQ(v.exitStatus, 0);
    EXPECT_EQ(v.out, std::string("lorentzwaves ") + LW_VERSION + "\n");
    const lw::CommandLine h = parse({"--help"});
    EXPECT_EQ(h.exitStatus, 0);
    EXPECT_EQ(h.err, "");
    EXPECT_EQ(h.out.rfind(lw::usageLine(), 0), 0u);  // begins with the usage line
    // The words may stand anywhere in the help, so its wording and order can change as long as
    // each of them is still mentioned.
    for (const char* word : {"--mode", "--scale", "--fullscreen", "--pace", "--fps", "--no-demo", "--version", "F11", "F12",
                             "XDG_PICTURES_DIR", "user-dirs.dirs", "lorentzwaves-YYYYMMDD-HHMMSS.png", "no-demo"})
        EXPECT_NE(h.out.find(word), std::string::npos) << word;
    // Short forms, and parsing twice in one process starts afresh.
    EXPECT_EQ(parse({"-h"}).exitStatus, 0);
    EXPECT_EQ(parse({"-V"}).out, v.out);
}

// What the user typed comes back in a message as one line, with nothing the
// terminal would obey or that would turn the line around, and cut when long.
TEST(CommandLine, AWordInAMessageIsShownEscapedAndCut) {
    const std::string usage = lw::usageLine();
    // The cut falls after 60 characters of the word as typed, dashes included. That is why the
    // expected texts below keep 60 sevens of a bare value, 58 after two dashes and 59 after one,
    // each followed by three dots.
    const std::string hundredKB(100000, '7');
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--mode", "3\n4"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '3\\n4'\n"},
        {{"\x1b[31mred"}, "lorentzwaves: unexpected argument '\\x1b[31mred'\n"},
        {{"--\x1b]0;x\x07"}, "lorentzwaves: unknown option '--\\x1b]0;x\\x07'\n"},
        {{"--scale", "\x1b"}, "lorentzwaves: --scale wants a whole number from 1 to 8, not '\\x1b'\n"},
        {{"--pace", "\x1b"}, "lorentzwaves: --pace wants 0 or a number from 0.05 to 10, not '\\x1b'\n"},
        {{"--fps", "1\xe2\x80\xae" "0"}, "lorentzwaves: --fps wants a whole number from 1 to 1000, not '1\\u202e0'\n"},
        {{"--lang", "\xe2\x81\xa6" "fr"}, "lorentzwaves: --lang wants en, fr or C, not '\\u2066fr'\n"},
        {{"-\xe2\x80\x8fh"}, "lorentzwaves: unknown option '-\\u200fh'\n"},
        {{"--mode", "\xff" "4\xc3"}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '\\xff4\\xc3'\n"},
        {{"caf\xc3\xa9"}, "lorentzwaves: unexpected argument 'caf\xc3\xa9'\n"},
        {{"--mode", hundredKB}, "lorentzwaves: --mode wants a screen mode from 1 to 5, not '" + hundredKB.substr(0, 60) + "...'\n"},
        {{"--" + hundredKB}, "lorentzwaves: unknown option '--" + hundredKB.substr(0, 58) + "...'\n"},
        {{"-" + hundredKB}, "lorentzwaves: unknown option '-" + hundredKB.substr(0, 59) + "...'\n"},
        {{hundredKB}, "lorentzwaves: unexpected argument '" + hundredKB.substr(0, 60) + "...'\n"},
    };
    for (const Case& c : cases) {
        const lw::CommandLine cl = parse(c.args);
        SCOPED_TRACE(c.message.substr(0, 100));
        EXPECT_EQ(cl.exitStatus, 2);
        EXPECT_EQ(cl.err, c.message + usage);
    }
}

}  // namespace

namespace {

// Does the same as parse, but hands the locale variables in, so that the language found does not
// depend on the environment the tests run in.
lw::CommandLine parseIn(const gfx::LocaleVariables& env, std::vector<std::string> args) {
    args.insert(args.begin(), "lorentzwaves");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return lw::parseCommandLine(static_cast<int>(args.size()), argv.data(), env);
}

// Splits at newlines and drops them. A newline at the very end adds no empty entry, so the empty
// strings in the result are exactly the blank lines: "a\n\nb\n" gives a, an empty line and b.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(CommandLine, LangChoosesTheLanguageOverTheLocale) {
    // With French as the background, a result of en or C can come only from the option. The row
    // without arguments shows that the locale does count when --lang is absent.
    const gfx::LocaleVariables french{nullptr, nullptr, nullptr, "fr_FR.UTF-8"};
    struct Case {
        std::vector<std::string> args;
        const char* code;
    };
    const Case cases[] = {
        {{}, "fr"},
        {{"--lang", "en"}, "en"},
        {{"--lang=en_GB.UTF-8"}, "en"},
        {{"--lang", "C"}, "C"},
        {{"--lang", "POSIX"}, "C"},
        {{"--lang", "en", "--lang", "fr"}, "fr"},  // the last one counts
    };
    for (const Case& c : cases) {
        const lw::CommandLine cl = parseIn(french, c.args);
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.back());
        EXPECT_EQ(cl.exitStatus, -1);
        // Compares the characters of the two C strings; EXPECT_EQ on such pointers would compare
        // addresses.
        EXPECT_STREQ(cl.options.language.code(), c.code);
    }
    // The refused codes are an unlisted language, an unlisted language with a territory, nothing
    // at all, and a territory mark with no language before it. None of them falls back to the
    // locale.
    for (const char* bad : {"de", "xx_YY", "", "_fr"}) {
        const lw::CommandLine cl = parseIn(french, {"--lang", bad});
        EXPECT_EQ(cl.exitStatus, 2) << bad;
        // The message is expected in English although the locale passed in is French.
        EXPECT_EQ(cl.err, std::string("lorentzwaves: --lang wants en, fr or C, not '") + bad + "'\n" + lw::usageLine());
    }
    EXPECT_EQ(parseIn(french, {"--lang"}).err, "lorentzwaves: option '--lang' needs a value\n" + lw::usageLine());
}

// The help without a locale is the yardstick: English must give the same text, and the French one
// is then checked against it line by line.
TEST(CommandLine, HelpIsInTheChosenLanguage) {
    const lw::CommandLine original = parseIn({}, {"--help"});
    EXPECT_EQ(original.out, parse({"--help"}).out);  // the tests' own locale is C
    EXPECT_NE(original.out.find("--lang CODE"), std::string::npos);
    // English is the help's own language.
    EXPECT_EQ(parseIn({"en", nullptr, nullptr, nullptr}, {"--help"}).out, original.out);

    const lw::CommandLine fr = parseIn({nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, {"--help"});
    EXPECT_EQ(fr.exitStatus, 0);
    EXPECT_EQ(fr.out.rfind("utilisation : lorentzwaves [--help]", 0), 0u) << fr.out;
    EXPECT_NE(fr.out.find("  --lang CODE     la langue des textes"), std::string::npos);
    EXPECT_NE(fr.out.find("plein \u00e9cran"), std::string::npos);  // UTF-8 for the terminal
    // Every line translated: none of the original's lines is left but the
    // blank ones, and the lines keep to 79 columns.
    const std::vector<std::string> before = linesOf(original.out), after = linesOf(fr.out);
    // Equal numbers of blank lines show that the translation keeps the same division into
    // paragraphs.
    EXPECT_EQ(std::count(after.begin(), after.end(), ""), std::count(before.begin(), before.end(), ""));
    // The usage line (and its continuation, option words alone) stands first.
    const std::string usage = lw::usageLine();
    // Each row of the usage ends in a newline, so counting newlines gives the rows to skip. A
    // continuation row of option words reads the same in both languages and would otherwise be
    // reported as untranslated.
    const auto usageRows = static_cast<std::size_t>(std::count(usage.begin(), usage.end(), '\n'));
    for (std::size_t k = usageRows; k < after.size(); ++k) {
        const std::string& line = after[k];
        if (line.empty()) continue;
        // The line is looked for anywhere in the English help, not just at the same index, so the
        // two texts need not break their lines at the same places.
        EXPECT_EQ(std::find(before.begin(), before.end(), line), before.end()) << "untranslated: " << line;
        int columns = 0;
        // Counts characters, not bytes: in UTF-8 the bytes after the first of a character have 10
        // as their top bits, and these add nothing. The é of "écran" takes two bytes but one
        // column, so the word counts 5 and not 6.
        for (const unsigned char ch : line) columns += (ch & 0xC0) != 0x80;
        EXPECT_LE(columns, 79) << line;
    }
}

}  // namespace
