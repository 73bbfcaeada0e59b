#include "gfx/display.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

#include "gfx/screenshot.h"

namespace gfx {

void Display::saveScreenshot() {
    takeScreenshot(screen_, std::time(nullptr), std::getenv("XDG_PICTURES_DIR"), std::cout, std::cerr);
    std::cout.flush();
}

}  // namespace gfx
