#include "display/screenshot.h"

#include <cstdlib>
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
    return (fs::path(folder) / name).string();
}

// Taken by anything, a dangling link included.
bool taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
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
        if (i == std::string::npos || line[i] != '=') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line[i] != '"') continue;
        ++i;
        std::string value;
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
            if (line[i] == '\\' && i + 1 < line.size()) ++i;
            value += line[i];
        }
        if (closed) found = value;
    }
    return found;
}

std::string screenshotFolder(const char* xdgPicturesDir, const char* xdgConfigHome, const char* home) {
    std::error_code ec;
    if (xdgPicturesDir && *xdgPicturesDir && fs::is_directory(xdgPicturesDir, ec)) return xdgPicturesDir;
    const std::string homeDir = home && *home == '/' ? home : "";
    // A relative XDG_CONFIG_HOME is not to be used.
    std::string config = xdgConfigHome && *xdgConfigHome == '/' ? xdgConfigHome : "";
    if (config.empty() && !homeDir.empty()) config = homeDir + "/.config";
    if (!config.empty()) {
        std::ifstream file(config + "/user-dirs.dirs");
        if (file) {
            const std::string pictures = picturesDirFromUserDirs(file, homeDir);
            if (!pictures.empty() && fs::is_directory(pictures, ec)) return pictures;
        }
    }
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

bool takeScreenshot(const Context& screen, std::time_t now, const char* picturesFolder, std::ostream& out,
                    std::ostream& err, std::string* note) {
    std::string path;
    if (note) note->clear();
    auto failed = [&](const std::string& reason) {
        cannotWrite(err, path, reason);
        if (note) *note = "screenshot not saved: " + reason;
    };
    try {
        const std::string folder = screenshotFolder(picturesFolder);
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
                    if (note) *note = "saved " + path;
                    return true;
                case PngCreate::Exists:
                    continue;
                case PngCreate::Failed:
                    failed(reason);
                    return false;
            }
        }
        path = nthName(folder, s, 1);
        failed("every name up to -" + std::to_string(kScreenshotNames) + " is taken");
    } catch (const std::exception& e) {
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
    const std::string folder =
        screenshotFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::string note;
    takeScreenshot(screen_, std::time(nullptr), folder.c_str(), std::cout, std::cerr, &note);
    std::cout.flush();
    announce(note);
}

}  // namespace gfx
