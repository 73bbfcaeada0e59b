// Screenshots: the program's screen at its own size, as a PNG file in the
// user's pictures folder, under a name made of the local date and time.
#pragma once

#include <ctime>
#include <iosfwd>
#include <istream>
#include <string>
#include <utility>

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

// Where a screenshot goes: the pictures folder, or the current folder "."
// when there is none or it could not be made.
struct ScreenshotFolder {
    ScreenshotFolder() = default;
    explicit ScreenshotFolder(std::string folder) : path(std::move(folder)) {}

    std::string path = ".";
    // The pictures folder that was missing and could not be created, and why
    // in the system's words; both empty when the file goes where the
    // settings say.
    std::string missing, reason;
};

// The folder screenshots go to: the pictures folder named by
// $XDG_PICTURES_DIR, else by the user's desktop (user-dirs.dirs in
// $XDG_CONFIG_HOME, or in $HOME/.config), created with its parents (mode 0755
// under the umask, as the desktop's own tools make it) when missing; the
// current directory "." when none is named or it cannot be created. Only an
// absolute XDG_PICTURES_DIR or XDG_CONFIG_HOME counts. The arguments are
// getenv values or nullptr.
ScreenshotFolder screenshotFolder(const char* xdgPicturesDir, const char* xdgConfigHome = nullptr,
                                  const char* home = nullptr);

// The file name for local time `now`: lorentzwaves-YYYYMMDD-HHMMSS.png in
// folder, or with -2, -3 ... before .png when that exists. Empty when every
// name up to kScreenshotNames is taken.
std::string screenshotPath(const std::string& folder, std::time_t now);

// Writes screen unscaled as PNG into the next free name in folder.path; on
// success prints the file name and a newline to out (when the pictures
// folder was missing and could not be made, the same line names it and
// says why the file is in the current folder); on failure prints one clear
// line "lorentzwaves: cannot write the screenshot <path>: <reason>" to err.
// Never throws; returns success. *note (when given) says what happened in a
// few words for the window's title.
bool takeScreenshot(const Context& screen, std::time_t now, const ScreenshotFolder& folder, std::ostream& out,
                    std::ostream& err, std::string* note = nullptr);

}  // namespace gfx
