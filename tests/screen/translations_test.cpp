// The program in each language: what the headless screen shows under each
// environment, and every catalog entry against the room its place offers.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/startup.h"
#include "display/events.h"
#include "display/headless_display.h"
#include "language/language.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/help_text.h"
#include "screen/screen_modes.h"
#include "screen/status_fields.h"
#include "state/program.h"
#include "construct/dialog_script.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/names.h"

namespace {

// Starts the program on a headless display in a chosen language, reads its texts back from the
// pixels of the frame and compares them with the expected wording. Speaking ties a display to a
// started program, and its readers find each text from the program's own box records and fonts, so
// they follow the layout of the current screen mode. The other tests work from tables: they walk
// the catalogs and measure the translations against the room listed in places(), the dialog's
// columns or the plot panel. The code given to language() must have a catalog, since the lookup
// result is dereferenced unchecked.
gfx::Language language(const char* code) { return *gfx::languageOfCode(code); }

// A program started quiet, in `lang`, in screen mode screenMode.
struct Speaking {
    // Declared before prog, whose program is built on a reference to it: members are constructed
    // in this order and destroyed in reverse, so the display outlives the program.
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;

    explicit Speaking(gfx::Language lang, int screenMode = 3) {
        // The language is set before startup, so that startup already runs with it; the switch to
        // another screen mode comes last, and only when startup left a different one.
        p.language = lang;
        lw::startup(p);
        p.autoshow.showWantsKey = false;
        p.autoshow.showRunning = false;
        if (screenMode != p.screen.screenMode) lw::enterScreenMode(p, screenMode);
    }

    // Reads a full row of 79 cells, blanks included, so a caller has to pad the expected text to
    // the same length.
    std::string helpLine0() {
        return lwtest::TextReader(p.screen.panelOption).read(p.scr(), 0, lw::helpTop(p), 79);
    }
    std::string caption(int line) {
        const lw::BoxRec& b19 = p.panel.boxes[lw::kBoxModes];
        const int h = gfx::textHeight(p.screen.captionOption, 1);
        return lwtest::TextReader(p.screen.captionOption).read(p.scr(), b19.x + b19.w + 2, b19.y + 1 + line * (h + 1), 21);
    }
    // The label is the second text of its box, and tx and ty are offsets from the corner of that
    // box, not screen coordinates.
    std::string moveLabel() {
        const lw::BoxRec& b = p.panel.boxes[lw::kBoxPauseMove];
        return lwtest::TextReader(p.screen.panelOption).read(p.scr(), b.x + b.text[1].tx, b.y + b.text[1].ty, 8);
    }
    // Esc, the question read at the top left, then n.
    std::string exitQuestion() {
        // Both keys are queued before the turn, so the answer is already waiting when the question
        // is asked and the test does not hang on it.
        gx.key(gfx::K_ESC);
        gx.key('n');
        lw::turn(p, 10000);
        // The question is read in white on black, not in the panel's colours that the other
        // readers use.
        gfx::TextOption o;
        o.fg = p.screen.whiteColour;
        o.bg = p.screen.blackColour;
        return lwtest::TextReader(o).read(p.scr(), 0, 0, 16);
    }
};

// Gives a text the fixed width of a read: "move" at 8 becomes "move" and four spaces. A text
// longer than n is cut, so a comparison then covers its first n cells only.
std::string pad(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

TEST(Languages, EachEnvironmentSpeaksItsLanguageOnTheScreen) {
    const std::string version = std::string("Version ") + LW_VERSION + ".";
    // The literal is split after \x82 because a hexadecimal escape takes in every hex digit that
    // follows, and the f of "filer" is one. The byte 0x82 is the e with acute accent in code page
    // 437.
    const std::string frHelp = version + " Utiliser les touches pg-up,pg-down pour faire d\x82" "filer ce texte.";
    const std::string enHelp = version + " Use the pg-up,pg-down keys to scroll this text.";
    struct Case {
        const char* name;
        gfx::LocaleVariables env;
        std::vector<std::string> args;
        std::string help0, caption1, exit, move;
    };
    const std::string frCaption = "Onde sur ligne.", enCaption = "Wave on a line.";
    // The untranslated program is mixed: French help and captions, English question and labels. So
    // C, German or no variable at all expects that mixture, "en" changes only the French half and
    // "fr" only the English half. The --lang cases show the option winning over the environment.
    const Case cases[] = {
        {"LANGUAGE=en", {"en", nullptr, nullptr, nullptr}, {}, enHelp, enCaption, "Exit ? (y/n) ", "move"},
        {"LANG=fr_FR.UTF-8", {nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, {}, frHelp, frCaption, "Quitter ? (y/n) ",
         "marche"},
        {"LANG=C", {nullptr, nullptr, nullptr, "C"}, {}, frHelp, frCaption, "Exit ? (y/n) ", "move"},
        {"LC_ALL=de_DE.UTF-8", {nullptr, "de_DE.UTF-8", nullptr, nullptr}, {}, frHelp, frCaption, "Exit ? (y/n) ",
         "move"},
        {"--lang en over LANG=fr_FR.UTF-8", {nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, {"--lang", "en"}, enHelp,
         enCaption, "Exit ? (y/n) ", "move"},
        {"--lang=C over LANGUAGE=fr", {"fr", nullptr, nullptr, nullptr}, {"--lang=C"}, frHelp, frCaption,
         "Exit ? (y/n) ", "move"},
        {"unset", {}, {}, frHelp, frCaption, "Exit ? (y/n) ", "move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "lorentzwaves");
        std::vector<char*> argv;
        // argv points into the strings of args, so args must not grow or change from here on; the
        // program name was inserted before for that reason. The closing null is not counted in the
        // size passed on.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const lw::CommandLine cl = lw::parseCommandLine(static_cast<int>(args.size()), argv.data(), c.env);
        ASSERT_EQ(cl.exitStatus, -1);
        Speaking s(cl.options.language);
        EXPECT_EQ(s.helpLine0(), pad(c.help0, 79));
        EXPECT_EQ(s.caption(1), pad(c.caption1, 21));
        EXPECT_EQ(s.moveLabel(), pad(c.move, 8));
        // Only the length of the expected question is compared: 13 cells for "Exit ? (y/n) " out
        // of the 16 read, which is the length of the French one.
        EXPECT_EQ(s.exitQuestion().substr(0, c.exit.size()), c.exit);
    }
}

// The cells a text takes: one per byte in code page 437.
int cells(const char* s) { return static_cast<int>(std::strlen(s)); }

TEST(Languages, TheHelpKeeps95LinesOfAtMost79CellsInEveryLanguage) {
    for (int i = 0; i < gfx::kCatalogCount; ++i) {
        const gfx::Language lang{&gfx::kCatalogs[i]};
        for (int k = 0; k < lw::kHelpLines; ++k) {
            // A paragraph is translated as a whole with newlines inside it, so a newline found
            // here would mean that it was not split back into its lines.
            const char* line = lw::helpLine(lang, k);
            EXPECT_LE(cells(line), 79) << lang.code() << " line " << k << ": " << line;
            EXPECT_EQ(std::strchr(line, '\n'), nullptr) << lang.code() << " line " << k;
        }
    }
    // The English help is English from its first line to its last: no French
    // line is left, and the short field names have a line each.
    const gfx::Language en = language("en");
    // Blank lines, stored as a single space, are left out of the set: they are the same in both
    // languages and would otherwise count as untranslated.
    std::set<std::string> original;
    for (int k = 0; k < lw::kHelpLines; ++k)
        if (std::string(lw::helpLine(k)) != " ") original.insert(lw::helpLine(k));
    std::set<std::string> fieldLines;
    for (int k = 0; k < lw::kHelpLines; ++k) {
        const std::string line = lw::helpLine(en, k);
        EXPECT_EQ(original.count(line), 0u) << "untranslated line " << k << ": " << line;
        // rfind with position 0 matches only at the start of the line. The set counts a field once
        // however many lines begin with it, so the total of 7 means that none is absent.
        for (const char* field : {"v :", "c :", "b :", "or :", "dt :", "nhp :", "dly :"})
            if (line.rfind(field, 0) == 0) fieldLines.insert(field);
    }
    EXPECT_EQ(fieldLines.size(), 7u);
}

// Where each translated text is drawn and the room it has there, in cells
// (every font of these places is 8 pixels wide).
struct Place {
    const char* what;
    // These are compared with the catalog's originals byte for byte, spelling and trailing spaces
    // included. An entry that no longer matches here falls through to the last checks of
    // EveryCatalogEntryFitsItsPlace and is reported there as unknown, unless another check claims
    // it.
    std::vector<const char*> originals;
    int cells;
};

// Flattens the captions of all the shows into one list, so that a caption added to the table is
// checked without a change here.
std::vector<const char*> showCaptions() {
    std::vector<const char*> all;
    for (const auto& show : lw::kShowCaptions) all.insert(all.end(), std::begin(show), std::end(show));
    return all;
}

// Built once, on the first call, and then shared by reference.
const std::vector<Place>& places() {
    static const std::vector<Place> all = {
        {"exit question", {"Exit ? (y/n) "}, 40},
        {"title of mode F1", {"Use keys in this mode. F4 standard mode."}, 40},
        {"distance caption", {"S0 S1 red pts dist.=", "S0 S2 red pts dist.="}, 20},
        {"speed captions", {"v=", "c=", "b="}, 2},
        {"origin caption", {"or="}, 3},
        {"time step caption", {"dt="}, 3},
        {"half-periods caption", {"nhp="}, 4},
        {"delay caption", {"dly="}, 4},
        {"pause and move", {"pause", "move", " t=0", "t=v=or=0"}, 8},
        {"plot panel", {"Line wave", "Central wave", "Cental w. on line", "Plane wave", "Automatic show"}, 18},
        {"pointer coordinates", {"Mouse coordinates :  "}, 21},
        {"drawing messages", {"Hit a key, or click right button to end", "x wave drawn , automatic end here"}, 39},
        {"smoothing count", {"moothing:"}, 9},
        {"dialog texts",
         {"wave,draw 2\xF8", "o x=y if y", "xit", "wave,draw 1\xF8", "ancel s.and r.", "rotate w.", "worked w.",
          "show xy w.", " Wave drawing", "ick-up y w.", "ick-up xy w."},
         19},  // and within the panel, checked below
        {"show captions", showCaptions(), 21},  // the longest original
    };
    return all;
}

// A file that cannot be opened gives an empty string and no error, so callers have to notice the
// empty result themselves.
std::string readFile(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The help paragraphs and line 0's tail: the entries of the help text.
bool isHelpEntry(const std::string& original) {
    if (std::string(lw::helpLine(0)).ends_with(original)) return true;
    std::string paragraph;
    // The loop runs one step past the last line and takes a blank there, so that the last
    // paragraph is closed and compared like the others. Lines "a" and "b" before a blank are
    // compared as "a\nb".
    for (int k = 1; k <= lw::kHelpLines; ++k) {
        const std::string line = k < lw::kHelpLines ? lw::helpLine(k) : " ";
        if (line != " ") {
            paragraph += (paragraph.empty() ? "" : "\n") + line;
            continue;
        }
        if (paragraph == original) return true;
        paragraph.clear();
    }
    return false;
}

// Each entry has to be claimed by one of four sources, tried in this order: a place on the screen,
// the help text, the desktop template, the --help output. An original that none of them knows
// fails, which catches catalog entries left behind when a text of the program changes.
TEST(Languages, EveryCatalogEntryFitsItsPlace) {
    const std::string desktop = readFile(LW_DESKTOP_TEMPLATE);
    ASSERT_FALSE(desktop.empty());
    const std::string usage = lw::usageLine();
    for (int i = 0; i < gfx::kCatalogCount; ++i) {
        const gfx::Catalog& c = gfx::kCatalogs[i];
        for (int k = 0; k < c.count; ++k) {
            const std::string original = c.entries[k].original, translated = c.entries[k].translated;
            SCOPED_TRACE(std::string(c.code) + ": " + original);
            bool placed = false;
            // The search goes on after a match, so a text listed under several places must fit
            // each of them.
            for (const Place& p : places())
                for (const char* o : p.originals)
                    if (original == o) {
                        placed = true;
                        EXPECT_LE(cells(translated.c_str()), p.cells) << p.what << ": " << translated;
                    }
            if (placed) continue;
            if (isHelpEntry(original)) continue;  // checked line by line above
            // The equals sign and the newline make this match a whole value in the template, not a
            // part of one.
            if (desktop.find("=" + original + "\n") != std::string::npos) {
                EXPECT_EQ(translated.find('\n'), std::string::npos);
                continue;
            }
            // The rest are --help's: "usage:" and its entries, lines of at most 79 columns.
            EXPECT_TRUE(original == "usage:" || original.ends_with("\n")) << "a text the program does not have";
            std::istringstream lines(gfx::cp437ToUtf8(translated));
            for (std::string line; std::getline(lines, line);) {
                int columns = 0;
                // Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top
                // two bits are 10. An accented e is C3 A9: C3 counts, A9 does not, which makes one
                // column.
                for (const unsigned char ch : line) columns += (ch & 0xC0) != 0x80;
                EXPECT_LE(columns, 79) << line;
            }
        }
    }
}

// The texts that carry on a stored panel: translated whole (not cut to the
// record), and inside the boxes of their panel in every mode that has one.
TEST(Languages, PanelAndDialogTextsStayInTheirBoxesInEveryMode) {
    for (int i = 0; i < gfx::kCatalogCount; ++i) {
        const gfx::Language lang{&gfx::kCatalogs[i]};
        for (int screenMode = 1; screenMode < 5; ++screenMode) {
            SCOPED_TRACE(std::string(lang.code()) + " mode " + std::to_string(screenMode));
            // The same layout is placed twice, once with the source texts and once in lang. Texts
            // are paired by index, so text j of a box has to be the same text in both.
            lw::PanelState original, translated;
            lw::placeBoxes(original, screenMode, 0, 0);
            lw::placeBoxes(translated, screenMode, 0, 0, lang);
            for (int b : {12, 13, 14, 15, 16, 17, 18, 71, 80})
                for (int j = 0; j < translated.boxes[b].textCount; ++j)
                    EXPECT_STREQ(translated.boxes[b].text[j].str, gfx::translate(lang, original.boxes[b].text[j].str))
                        << lwtest::boxName(b) << " text " << j;
            const lw::BoxGeometry g = lw::boxGeometry(screenMode);
            const lw::BoxRec& d = translated.boxes[lw::kBoxDialog];
            for (int j = 0; j < d.textCount; ++j) {
                const lw::BoxText& t = d.text[j];
                // Texts of the left column end before the right one.
                const bool left = j <= 3 || j >= 10;
                // The first pixel after the text: three cells starting at 100 end at 124. A left
                // text may therefore reach the right column's start exactly without overlapping
                // it.
                const int right = t.tx + 8 * cells(t.str);
                EXPECT_LE(right, left ? g.dialogRightColumn : d.w - 1) << "dialog text " << j << ": " << t.str;
            }
            // The captions of the panel: within their box.
            for (int b = lw::kBoxSpeed; b <= lw::kBoxResets; ++b)
                for (int j = 0; j < translated.boxes[b].textCount; ++j)
                    EXPECT_LE(translated.boxes[b].text[j].tx + 8 * cells(translated.boxes[b].text[j].str), g.gridBoxWidth)
                        << lwtest::boxName(b) << " text " << j;
        }
    }
}

// The plot panel's lines within the panel in the modes that draw it.
TEST(Languages, PlotPanelLinesStayInThePanel) {
    for (int i = 0; i < gfx::kCatalogCount; ++i) {
        const gfx::Language lang{&gfx::kCatalogs[i]};
        // A new program is started for each mode, since the font and the panel width are read from
        // its screen state.
        for (int screenMode : {3, 4}) {
            Speaking s(lang, screenMode);
            const lw::ScreenState& sc = s.p.screen;
            for (const char* o : {"Line wave", "Central wave", "Cental w. on line", "Plane wave", "Automatic show"})
                EXPECT_LE(5 + gfx::textWidth(sc.gridOption, cells(lw::tr(s.p, o))), static_cast<int>(sc.plotWidth) - 1)
                    << lang.code() << " mode " << screenMode << ": " << lw::tr(s.p, o);
        }
    }
}

// The construction dialog in French: its panel, the message above the
// drawing and the words before the pointer's coordinates.
TEST(Languages, TheConstructionDialogSpeaksFrench) {
    // Started with Start::None so that the language can be set before the test calls startup
    // itself.
    lwtest::Harness h(lwtest::Start::None);
    h.p.language = language("fr");
    lw::startup(h.p);
    h.p.autoshow.showWantsKey = false;
    h.p.autoshow.showRunning = false;
    const lw::ScreenState& sc = h.p.screen;
    gfx::TextOption o = sc.panelOption;
    // The message and the coordinates stand on the wave area, so their reader needs its
    // background; the dialog's own text is read with the window background below.
    o.bg = sc.areaBackground;
    const lwtest::TextReader reader(o);
    const std::string message = "Une touche ou un clic droit pour finir";
    std::string seen, coordinates, exitText;
    lwtest::DialogScript d(h);
    d.open();
    // The steps run inside d.run(), which is why they leave what they read in the strings above
    // for the checks after it. The exit text is read before the drawing begins, while the dialog
    // is on the screen.
    d.then([&] {
        const lw::BoxText& t = h.p.panel.boxes[lw::kBoxDialog].text[2];
        const lw::DialogPlace at = lw::dialogPlace(h.p);
        gfx::TextOption panel = sc.panelOption;
        panel.bg = sc.windowBackground;
        exitText = lwtest::TextReader(panel).read(h.p.scr(), at.x + t.tx, at.y + t.ty, 7);
        d.beginDrawing(lw::kBoxDrawY);
    });
    d.then([&] {
        // The message is expected centred, so the column depends on its length: 38 cells of 8
        // pixels are 304, which on a screen 1000 wide start at column 348.
        const int xm = (sc.width - gfx::textWidth(o, static_cast<int>(message.size()))) / 2;
        seen = reader.read(h.p.scr(), xm, 0, static_cast<int>(message.size()));
        const lw::DrawingGrid g = d.grid();
        // Only the 19 cells of the words are read, as the numbers after them depend on the
        // pointer.
        coordinates = reader.read(h.p.scr(), g.x0, g.yt, 19);
        d.endWithKey();
        d.then([&] { d.click(lw::kBoxDialogExit); });
    });
    // Stops here when the script did not finish, since the strings may then still be empty.
    ASSERT_TRUE(d.run());
    EXPECT_EQ(exitText, ":sortir");
    EXPECT_EQ(seen, message);
    EXPECT_EQ(coordinates, "Position souris :  ");
}

// The desktop entry carries each catalog's name and comment.
TEST(Languages, TheDesktopEntryCarriesTheTranslations) {
    // The newline before each key ties it to the start of a line, so a longer key that ends in
    // "Name" does not match. An unreadable file gives an empty string and fails all three checks.
    const std::string entry = readFile(LW_DESKTOP_ENTRY);
    EXPECT_NE(entry.find("\nName[fr]=Ondes de Lorentz\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nComment[fr]="), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nName=Lorentz waves\n"), std::string::npos) << entry;
}

}  // namespace
