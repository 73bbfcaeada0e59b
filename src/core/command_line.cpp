#include "core/command_line.h"

#include <getopt.h>

#include <cstdlib>
#include <optional>

#include "core/help_language.h"
#include "language/shown_text.h"

namespace lw {
namespace {

constexpr const char* kName = "lorentzwaves";

// Holds no usage line; helpInLanguage is given that separately. The limits quoted here are written
// by hand, so a limit changed in parseCommandLine must be changed here and in its error message
// too.
const char* const kHelp =
    "Classical waves at rest and set in motion by the Lorentz formulas: a standing\n"
    "wave on a string, central and plane waves, a compression wave and a surface,\n"
    "seen from a system at rest and from systems moving at speed v, with clocks\n"
    "showing each system's own time.\n"
    "\n"
    "Options:\n"
    "  --help          show this help and end\n"
    "  --version       show the version and end\n"
    "  --mode M        start in the screen mode of key F1 to F5 (M from 1 to 5;\n"
    "                  default 4, the 1024x768 window); modes 1 to 3 start with\n"
    "                  the automatic show stopped, as with --no-demo, since the\n"
    "                  show plays in the large modes\n"
    "  --scale N       show every pixel as an N x N block, N from 1 to 8 (default:\n"
    "                  the largest that fits the desktop, in every mode); a scale\n"
    "                  too large for the desktop is lowered to the largest that fits\n"
    "  --fullscreen    start full screen\n"
    "  --pace P        how fast the waves move: at the default time step, the time\n"
    "                  t advances by P units a second on every machine, in every\n"
    "                  show and mode (P from 0.05 to 10, default 1); keys D and d\n"
    "                  still change the step. --pace 0 draws frames back to back\n"
    "                  without sleeping, t advancing once a frame, for benchmarks\n"
    "  --fps N         show at most N pictures a second, N from 1 to 1000 (default:\n"
    "                  the screen's refresh rate); the pace stays the same\n"
    "  --no-demo       start without the automatic show, in the state it leaves\n"
    "  --lang CODE     the language of the texts: en, fr, or C for the original\n"
    "                  ones (default: from LANGUAGE, LC_ALL, LC_MESSAGES or LANG)\n"
    "\n"
    "Keys of the window:\n"
    "  F11             full screen on and off\n"
    "  F12             save a screenshot, at the program's own size, as\n"
    "                  lorentzwaves-YYYYMMDD-HHMMSS.png in the desktop's Pictures\n"
    "                  folder (XDG_PICTURES_DIR, from the environment or from\n"
    "                  ~/.config/user-dirs.dirs), else in the current folder; the\n"
    "                  file name is printed and shown in the window's title\n"
    "\n"
    "In the program a key or a left click stops the automatic show and A starts it\n"
    "again; the help text below the panel (PgUp, PgDn) explains every key and box.\n"
    "Esc, then y, leaves.\n";

// Numbers are written in plain decimal digits: no sign (no option takes a
// negative number), no space, no leading zero, no hexadecimal, no exponent.
// The digits from text[i], how many.
std::size_t digitsAt(const char* text, std::size_t i) {
    std::size_t n = 0;
    while (text[i + n] >= '0' && text[i + n] <= '9') ++n;
    return n;
}

// A whole number in plain digits from lo to hi, all of the text; false otherwise.
bool wholeNumber(const char* text, int lo, int hi, int* out) {
    if (text == nullptr) return false;
    const std::size_t n = digitsAt(text, 0);
    if (n == 0 || text[n] != '\0' || (text[0] == '0' && n > 1)) return false;
    long long v = 0;
    for (std::size_t k = 0; k < n; ++k) {
        v = v * 10 + (text[k] - '0');
        if (v > hi) return false;  // also keeps a long run of digits from overflowing
    }
    if (v < lo) return false;
    *out = static_cast<int>(v);
    return true;
}

// A decimal fraction in plain digits (2, 0.05, 10.0) from lo to hi, or 0 when
// zeroToo, all of the text; false otherwise.
bool decimalNumber(const char* text, double lo, double hi, bool zeroToo, double* out) {
    if (text == nullptr) return false;
    const std::size_t whole = digitsAt(text, 0);
    if (whole == 0 || (text[0] == '0' && whole > 1)) return false;
    std::size_t end = whole;
    if (text[end] == '.') {
        const std::size_t fraction = digitsAt(text, end + 1);
        if (fraction == 0) return false;
        end += 1 + fraction;
    }
    if (text[end] != '\0') return false;
    // Checked to be digits and a point, which strtod reads the same in every
    // locale the program runs in (it never sets one).
    const double v = std::strtod(text, nullptr);
    if (!(zeroToo && v == 0) && !(v >= lo && v <= hi)) return false;
    *out = v;
    return true;
}

// A word of the command line as a message shows it: one line, nothing the
// terminal would take as a command.
std::string shown(const char* word) { return gfx::shownText(word ? word : ""); }
std::string shown(const std::string& word) { return gfx::shownText(word); }

// -help, -mode=3: one dash, then more than one character.
bool isSingleDashWord(const char* word) {
    return word[0] == '-' && word[1] != '-' && word[1] != '\0' && word[2] != '\0';
}

// "unknown option '-help'", and the option the user may have meant when the
// word names one with a single dash.
std::string singleDashMessage(const std::string& word, const option* options) {
    std::string message = "unknown option '" + shown(word) + "'";
    const std::string name = word.substr(1, word.find('=') - 1);
    for (const option* o = options; o->name != nullptr; ++o)
        if (name == o->name) return message + "; did you mean '-" + shown(word) + "'?";
    return message;
}

// Starts from a fresh CommandLine, so the options read before the bad word are dropped.
CommandLine bad(const std::string& message) {
    CommandLine c;
    c.exitStatus = 2;
    c.err = std::string(kName) + ": " + message + "\n" + usageLine();
    return c;
}

}  // namespace

std::string usageLine() {
    return std::string("usage: ") + kName +
           " [--help] [--version] [--mode 1..5] [--scale N]\n"
           "       [--fullscreen] [--pace P] [--fps N] [--no-demo] [--lang CODE]\n";
}

CommandLine parseCommandLine(int argc, char* const argv[]) {
    return parseCommandLine(argc, argv, gfx::LocaleVariables::fromEnvironment());
}

CommandLine parseCommandLine(int argc, char* const argv[], const gfx::LocaleVariables& locale) {
    enum { kHelpOpt = 'h', kVersion = 'V', kMode = 1000, kScale, kFullscreen, kFps, kNoDemo, kLang, kPace };
    static const option kLong[] = {
        {"help", no_argument, nullptr, kHelpOpt},     {"version", no_argument, nullptr, kVersion},
        {"mode", required_argument, nullptr, kMode},  {"scale", required_argument, nullptr, kScale},
        {"fullscreen", no_argument, nullptr, kFullscreen}, {"fps", required_argument, nullptr, kFps},
        {"no-demo", no_argument, nullptr, kNoDemo},   {"lang", required_argument, nullptr, kLang},
        {"pace", required_argument, nullptr, kPace},
        {nullptr, 0, nullptr, 0},
    };
    CommandLine c;
    optind = 0;  // a fresh scan, whatever ran before
    opterr = 0;  // the messages are ours
    bool help = false, version = false, langGiven = false;
    for (;;) {
        // A word of one dash and several letters would go to getopt as a
        // bundle of short options, and a message would name a single letter
        // of it; the short options are -h and -V alone, so it is refused whole.
        const int next = optind == 0 ? 1 : optind;
        if (next < argc && isSingleDashWord(argv[next])) return bad(singleDashMessage(argv[next], kLong));
        const int o = getopt_long(argc, argv, "+:hV", kLong, nullptr);
        if (o == -1) break;
        // The word that went wrong: getopt has just stepped past it.
        const std::string given = optind - 1 > 0 && optind - 1 < argc ? argv[optind - 1] : "";
        switch (o) {
            case kHelpOpt: help = true; break;
            case kVersion: version = true; break;
            case kMode:
                if (!wholeNumber(optarg, 1, 5, &c.options.mode))
                    return bad(std::string("--mode wants a screen mode from 1 to 5, not '") + shown(optarg) + "'");
                break;
            case kScale:
                if (!wholeNumber(optarg, 1, 8, &c.options.scale))
                    return bad(std::string("--scale wants a whole number from 1 to 8, not '") + shown(optarg) + "'");
                break;
            case kFps:
                if (!wholeNumber(optarg, 1, 1000, &c.options.fps))
                    return bad(std::string("--fps wants a whole number from 1 to 1000, not '") + shown(optarg) + "'");
                break;
            case kPace:
                if (!decimalNumber(optarg, 0.05, 10, true, &c.options.pace))
                    return bad(std::string("--pace wants 0 or a number from 0.05 to 10, not '") + shown(optarg) + "'");
                break;
            case kFullscreen: c.options.fullscreen = true; break;
            case kNoDemo: c.options.demo = false; break;
            case kLang:
                if (const std::optional<gfx::Language> l = gfx::languageOfCode(optarg)) {
                    c.options.language = *l;
                    langGiven = true;
                    break;
                }
                return bad(std::string("--lang wants ") + gfx::languageCodes() + ", not '" + shown(optarg) + "'");
            case ':': return bad("option '" + shown(given) + "' needs a value");
            default:
                if (optopt != 0 && given.rfind("--", 0) == 0 && given.find('=') != std::string::npos)
                    return bad("option '" + shown(given.substr(0, given.find('='))) + "' takes no value");
                return bad("unknown option '" + shown(given) + "'");
        }
    }
    if (optind < argc) return bad("unexpected argument '" + shown(argv[optind]) + "'");
    if (!langGiven) c.options.language = gfx::chooseLanguage(locale);
    // The automatic show plays in the large modes: started in a small one it
    // would bring the window up to 1024x768 within a second.
    if (c.options.mode <= 3) c.options.demo = false;
    if (help) {
        c.exitStatus = 0;
        c.out = helpInLanguage(c.options.language, usageLine(), kHelp);
    } else if (version) {
        c.exitStatus = 0;
        c.out = std::string(kName) + " " + LW_VERSION + "\n";
    }
    return c;
}

}  // namespace lw
