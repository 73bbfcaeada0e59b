/*
 * Saves the screen to a folder chosen from the environment and announces the resulting note.
 */
#include "gfx/display.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "gfx/screenshot.h"

namespace gfx {

void Display::saveScreenshot() {
    // std::getenv gives null for each variable that is unset.
    const std::string folder =
        screenshotFolder(std::getenv("XDG_PICTURES_DIR"), std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    std::string note;
    takeScreenshot(screen_, std::time(nullptr), folder.c_str(), std::cout, std::cerr, &note);
    std::cout.flush();
    announce(note);
}

}  // namespace gfx
