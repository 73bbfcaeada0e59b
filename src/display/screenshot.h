// Screenshots: the program's screen at its own size, as a PNG file in the
// user's pictures folder, under a name made of the local date and time.
#pragma once

#include <ctime>
#include <iosfwd>
#include <istream>
#include <string>

#include "gfx/context.h"

namespace gfx {

// How many names one second offers: lorentzwaves-<time>.png, then -2 ... up to
// this suffix.
constexpr int kScreenshotNames = 1000;

// The pictures folder a user-dirs.dirs file names (the desktop writes it in
// $XDG_CONFIG_HOME, by default ~/.config): the last XDG_PICTURES_DIR="..."
// line whose value is "$HOME/..." (home taken from `home`) or an absolute
// path, with the shell's backslash escapes undone. Empty when none does.
std::string picturesDirFromUserDirs(std::istream& text, const std::string& home);

// The folder screenshots go to, the first of these that is an existing
// directory: $XDG_PICTURES_DIR, the pictures folder of the user's desktop
// (user-dirs.dirs in $XDG_CONFIG_HOME, or in $HOME/.config), the current
// directory ".". The arguments are getenv values or nullptr.
std::string screenshotFolder(const char* xdgPicturesDir, const char* xdgConfigHome = nullptr,
                             const char* home = nullptr);

// The file name for local time `now`: lorentzwaves-YYYYMMDD-HHMMSS.png in
// folder, or with -2, -3 ... before .png when that exists. Empty when every
// name up to kScreenshotNames is taken.
std::string screenshotPath(const std::string& folder, std::time_t now);

// Writes screen unscaled as PNG into the next free name; on success prints the
// file name and a newline to out; on failure prints one clear line
// "lorentzwaves: cannot write the screenshot <path>: <reason>" to err. Never
// throws; returns success. `folder` is used when it is an existing directory,
// else the current one. *note (when given) says what happened in a few words
// for the window's title.
bool takeScreenshot(const Context& screen, std::time_t now, const char* folder, std::ostream& out,
                    std::ostream& err, std::string* note = nullptr);

}  // namespace gfx
