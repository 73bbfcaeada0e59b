// The command line: how the program is started from a shell or a desktop
// entry. Parsing prints nothing and opens no window; main does what it says.
#pragma once

#include <string>

#include "state/loop_state.h"

#include "language/language.h"

namespace lw {

struct Options {
    int mode = 4;             // start in the screen mode of key F1..F5
    int scale = 0;            // each pixel a scale x scale block; 0: the largest that fits
    bool fullscreen = false;  // start full screen
    double pace = LoopState::kDefaultPace;  // units of t a second at the default step; 0: never sleep
    int fps = 0;              // at most this many pictures a second; 0: the screen's rate
    bool demo = true;         // start with the automatic show running
    gfx::Language language;   // the texts' language: --lang, else the locale variables
};

struct CommandLine {
    Options options;
    int exitStatus = -1;  // -1: run the program; otherwise end at once with this status
    std::string out;      // for standard output (--help, --version)
    std::string err;      // for standard error (a bad command line)
};

// The locale variables are the process's own, or the given ones.
CommandLine parseCommandLine(int argc, char* const argv[]);
CommandLine parseCommandLine(int argc, char* const argv[], const gfx::LocaleVariables& locale);

// "usage: lorentzwaves [--help] ..." and a newline.
std::string usageLine();

}  // namespace lw
