// Screenshots: the program's screen at its own size, as a PNG file in the
// user's pictures folder, under a name made of the local date and time.
#pragma once

#include <ctime>
#include <iosfwd>
#include <string>

#include "gfx/context.h"

namespace gfx {

// How many names one second offers: lorentzwaves-<time>.png, then -2 ... up to
// this suffix.
constexpr int kScreenshotNames = 1000;

// The folder screenshots go to: $XDG_PICTURES_DIR when it names an existing
// directory, else the current directory ".".
std::string screenshotFolder(const char* xdgPicturesDir /* getenv value or nullptr */);

// The file name for local time `now`: lorentzwaves-YYYYMMDD-HHMMSS.png in
// folder, or with -2, -3 ... before .png when that exists. Empty when every
// name up to kScreenshotNames is taken.
std::string screenshotPath(const std::string& folder, std::time_t now);

// Writes screen unscaled as PNG into the next free name; on success prints the
// file name and a newline to out; on failure prints one clear line
// "lorentzwaves: cannot write the screenshot <path>: <reason>" to err. Never
// throws; returns success.
bool takeScreenshot(const Context& screen, std::time_t now, const char* xdgPicturesDir, std::ostream& out,
                    std::ostream& err);

}  // namespace gfx
