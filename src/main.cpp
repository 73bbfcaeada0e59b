// lorentzwaves: classical waves at rest and set in motion by the Lorentz formulas.
#include <cstdio>
#include <memory>

#include "core/main_loop.h"
#include "gfx/sdl_display.h"
#include "state/program.h"

int main() {
    try {
        std::unique_ptr<gfx::Display> display = gfx::makeSdlDisplay("lorentzwaves");
        auto program = std::make_unique<lw::Program>(*display);
        return lw::run(*program);
    } catch (const gfx::WindowClosed&) {
        return 0;  // closing the window is how a desktop user leaves
    } catch (const gfx::DisplayError& e) {
        std::fprintf(stderr, "lorentzwaves: %s\n", e.what());
        return 1;
    }
}
