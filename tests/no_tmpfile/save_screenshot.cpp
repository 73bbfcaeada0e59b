// One screenshot saved as F12 saves it, by a program of its own, so that a
// test can run it on a file system it fakes (see shim.cpp) and end it in the
// middle. Usage: save_screenshot FOLDER; exits 0 when the file is written.
#include <cstdint>
#include <ctime>
#include <iostream>

#include "gfx/context.h"
#include "display/screenshot.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_screenshot FOLDER\n";
        return 2;
    }
    gfx::Context screen(320, 200);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            screen.row(y)[x] = static_cast<std::uint32_t>(((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x ^ y) & 0xFF));
    const gfx::ScreenshotFolder folder(argv[1]);
    return gfx::takeScreenshot(screen, std::time(nullptr), folder, std::cout, std::cerr) ? 0 : 1;
}
