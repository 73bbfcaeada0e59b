// lorentzwaves: classical waves at rest and set in motion by the Lorentz formulas.
#include <memory>

#include "core/main_loop.h"
#include "state/program.h"
#include "gfx/sdl_display.h"

int main() {
    std::unique_ptr<gfx::Display> display = gfx::makeSdlDisplay("lorentzwaves");
    auto program = std::make_unique<lw::Program>(*display);
    return lw::run(*program);
}
