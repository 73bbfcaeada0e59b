/*
 * Turns the screen into a PNG file whose name carries the local time. A key press enters at
 * saveScreenshot, which has the folder worked out from environment values, a user-dirs.dirs file
 * and, where needed, new directories. The result then goes to takeScreenshot, which tries numbered
 * names until createPng accepts one or fails. Nothing is kept between calls; the folder's path,
 * and the reason for any fallback, travel in a ScreenshotFolder.
 */
#include "display/screenshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <string>
#include <system_error>

#include "display/display.h"
#include "display/png_file.h"

namespace gfx {
namespace {

namespace fs = std::filesystem;

// lorentzwaves-YYYYMMDD-HHMMSS in local time.
std::string stem(std::time_t now) {
    std::tm local{};
    // This text stays when localtime_r cannot convert the time. With a four-digit year the
    // formatted stem has 28 characters, so it fits with its NUL.
    char text[32] = "lorentzwaves-unknown-time";
    if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "lorentzwaves-%Y%m%d-%H%M%S", &local);
    return text;
}

// The n-th name of a second: n = 1 has no suffix, then -2, -3 ...
std::string nthName(const std::string& folder, const std::string& stem, int n) {
    std::string name = stem;
    if (n > 1) {
        name += '-';
        name += std::to_string(n);
    }
    name += ".png";
    // In folder "." the third name comes out as ./lorentzwaves-20240131-090503-3.png.
    return (fs::path(folder) / name).string();
}

// Taken by anything, a dangling link included.
bool taken(const std::string& path) {
    // With an error code given, a failed look does not throw. A path that cannot be examined
    // counts as free, so it is createPng that meets the problem and gives the reason.
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The folder and its missing parents, made as xdg-user-dirs makes the
// desktop's folders: mode 0755 under the umask. true when it is a folder
// now; false and why not.
bool makeFolder(const std::string& path, std::string* reason) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    // Each prefix ending before a slash is made in turn, then the whole path: /home/u/Pictures
    // gives /home, /home/u, /home/u/Pictures. Starting at 1 keeps the leading slash from giving an
    // empty name.
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        if (::mkdir(path.substr(0, end).c_str(), 0755) != 0 && errno != EEXIST) {
            *reason = std::strerror(errno);
            return false;
        }
    }
    // EEXIST was let through above, but it also comes back for a plain file, so only a second look
    // tells whether a folder stands there.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    *reason = std::strerror(EEXIST);  // a file, or a link to nowhere, of that name
    return false;
}

void cannotWrite(std::ostream& err, const std::string& path, const std::string& reason) {
    err << "lorentzwaves: cannot write the screenshot " << path << ": " << reason << '\n';
}

}  // namespace

std::string picturesDirFromUserDirs(std::istream& text, const std::string& home) {
    static const std::string key = "XDG_PICTURES_DIR";
    std::string found, line;
    while (std::getline(text, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, key.size(), key) != 0) continue;  // comments too
        i = line.find_first_not_of(" \t", i + key.size());
        // A longer name that begins with the key, such as XDG_PICTURES_DIR_OLD, ends here because
        // '_' follows instead of '='.
        if (i == std::string::npos || line[i] != '=') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line[i] != '"') continue;
        ++i;
        std::string value;
        // The character after $HOME must end the word: "$HOME/Pics" with home /home/u becomes
        // /home/u/Pics, while "$HOMEWORK/Pics" falls to the next branch and is skipped.
        if (line.compare(i, 5, "$HOME") == 0 && (i + 5 >= line.size() || line[i + 5] == '/' || line[i + 5] == '"')) {
            if (home.empty()) continue;
            value = home;
            i += 5;
        } else if (i >= line.size() || line[i] != '/') {
            continue;  // neither $HOME/... nor absolute: not a folder we may use
        }
        bool closed = false;
        for (; i < line.size(); ++i) {
            if (line[i] == '"') {
                closed = true;
                break;
            }
            // The backslash is dropped and the next character taken as it is, so an escaped quote
            // does not close the value.
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            value += line[i];
        }
        // A line without its closing quote leaves an earlier good value in force.
        if (closed) found = value;
    }
    return found;
}

ScreenshotFolder screenshotFolder(const char* xdgPicturesDir, const char* xdgConfigHome, const char* home) {
    std::string pictures;
    if (xdgPicturesDir && *xdgPicturesDir == '/') {
        pictures = xdgPicturesDir;
    } else {
        // A relative home counts as unset, which also makes the parser skip $HOME lines.
        const std::string homeDir = home && *home == '/' ? home : "";
        std::string config = xdgConfigHome && *xdgConfigHome == '/' ? xdgConfigHome : "";
        if (config.empty() && !homeDir.empty()) config = homeDir + "/.config";
        if (!config.empty()) {
            std::ifstream file(config + "/user-dirs.dirs");
            if (file) pictures = picturesDirFromUserDirs(file, homeDir);
        }
    }
    // No folder named is not a failure: missing stays empty, so takeScreenshot prints the file
    // name alone.
    if (pictures.empty()) return ScreenshotFolder();
    std::string reason;
    if (makeFolder(pictures, &reason)) return ScreenshotFolder(pictures);
    ScreenshotFolder instead;
    instead.missing = pictures;
    instead.reason = reason;
    return instead;
}

std::string screenshotPath(const std::string& folder, std::time_t now) {
    const std::string s = stem(now);
    for (int n = 1; n <= kScreenshotNames; ++n) {
        std::string path = nthName(folder, s, n);
        if (!taken(path)) return path;
    }
    return {};
}

bool takeScreenshot(const Context& screen, std::time_t now, const ScreenshotFolder& folder, std::ostream& out,
                    std::ostream& err, std::string* note) {
    std::string path;
    if (note) note->clear();
    // Captures path by reference, so the message names the path being tried at the moment of the
    // call.
    auto failed = [&](const std::string& reason) {
        cannotWrite(err, path, reason);
        if (note) *note = "screenshot not saved: " + reason;
    };
    try {
        const std::string s = stem(now);
        // A name found free may be taken before the file is made; the
        // exclusive create tells, and the next name is tried.
        for (int n = 1; n <= kScreenshotNames; ++n) {
            path = nthName(folder.path, s, n);
            if (taken(path)) continue;
            std::string reason;
            switch (createPng(screen, path, &reason)) {
                case PngCreate::Written:
                    out << path;
                    if (!folder.missing.empty())
                        out << " (in the current folder: the pictures folder " << folder.missing
                            << " is missing and cannot be created: " << folder.reason << ')';
                    out << '\n' << std::flush;
                    if (note) *note = "saved " + path + (folder.missing.empty() ? "" : ", no pictures folder");
                    return true;
                case PngCreate::Exists:
                    // Moves the for loop on to the next n; the other two outcomes end the call.
                    continue;
                case PngCreate::Failed:
                    failed(reason);
                    return false;
            }
        }
        // Names the first choice in the message rather than the last suffix tried.
        path = nthName(folder.path, s, 1);
        failed("every name up to -" + std::to_string(kScreenshotNames) + " is taken");
    } catch (const std::exception& e) {
        // Building or printing the message can itself throw, for instance when memory is short;
        // swallowing that keeps the call from throwing.
        try {
            failed(e.what());
        } catch (...) {
        }
    } catch (...) {
    }
    return false;
}

// F12 on the desktop: the file in the pictures folder, its name printed and
// shown. (The browser's back end has its own: a download.)
void Display::saveScreenshot() {
    const ScreenshotFolder folder =
        screenshotFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::string note;
    takeScreenshot(screen_, std::time(nullptr), folder, std::cout, std::cerr, &note);
    std::cout.flush();
    announce(note);
}

}  // namespace gfx
