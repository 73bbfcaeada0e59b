/*
 * Saves the screen under a name built from the local time, trying numbered suffixes until one is
 * free. The look at the disk only skips names in use; the exclusive create in createPng decides
 * who gets a name. Errors and standard exceptions end as a line on the error stream and a false
 * result.
 */
#include "gfx/screenshot.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "gfx/png_file.h"

namespace gfx {
namespace {

namespace fs = std::filesystem;

// lorentzwaves-YYYYMMDD-HHMMSS in local time.
std::string stem(std::time_t now) {
    std::tm local{};
    // This text stays when localtime_r fails. With a four-digit year the stamped name has 28
    // characters, so it fits with its NUL.
    char text[32] = "lorentzwaves-unknown-time";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "lorentzwaves-%Y%m%d-%H%M%S", &local);
    return text;
}

// The n-th name of a second: n = 1 has no suffix, then -2, -3 ...
std::string nthName(const std::string& folder, const std::string& stem, int n) {
    std::string name = stem;
    if (n > 1) name += "-" + std::to_string(n);
    name += ".png";
    return (fs::path(folder) / name).string();
}

// Taken by anything, a dangling link included.
bool taken(const std::string& path) {
    std::error_code ec;
    // A failed status lookup that yields no file type counts as free; takeScreenshot then gets the
    // actual reason from the create.
    return fs::exists(fs::symlink_status(path, ec));
}

void cannotWrite(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "lorentzwaves: cannot write the screenshot " << path << ": " << reason << '\n';
}

}  // namespace

std::string screenshotFolder(const char* xdgPicturesDir) {
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception, so the
    // current directory is used.
    if (xdgPicturesDir && *xdgPicturesDir && fs::is_directory(xdgPicturesDir, ec)) return xdgPicturesDir;
    return ".";
}

std::string screenshotPath(const std::string& folder, std::time_t now) {
    const std::string s = stem(now);
    for (int n = 1; n <= kScreenshotNames; ++n) {
        std::string path = nthName(folder, s, n);
        if (!taken(path)) return path;
    }
    return {};
}

bool takeScreenshot(const Context& screen, std::time_t now, const char* xdgPicturesDir, std::ostream& out,
                    std::ostream& err) {
    // Declared outside the try so that the handler can name the file being attempted; still empty
    // if building the first name threw.
    std::string path;
    try {
        const std::string folder = screenshotFolder(xdgPicturesDir);
        const std::string s = stem(now);
        // A name found free may be taken before the file is made; the
        // exclusive create tells, and the next name is tried.
        for (int n = 1; n <= kScreenshotNames; ++n) {
            path = nthName(folder, s, n);
            if (taken(path)) continue;
            std::string reason;
            switch (createPng(screen, path, &reason)) {
                case PngCreate::Written:
                    out << path << '\n' << std::flush;
                    return true;
                case PngCreate::Exists:
                    // Continues the for loop, not the switch: the next suffix is tried.
                    continue;
                case PngCreate::Failed:
                    cannotWrite(err, path, reason);
                    return false;
            }
        }
        cannotWrite(err, nthName(folder, s, 1),
                    "every name up to -" + std::to_string(kScreenshotNames) + " is taken");
    } catch (const std::exception& e) {
        // Reporting can throw as well, for instance when the stream has exceptions enabled; that
        // is swallowed and the result is still false.
        try {
            cannotWrite(err, path, e.what());
        } catch (...) {
        }
    } catch (...) {
    }
    return false;
}

}  // namespace gfx
