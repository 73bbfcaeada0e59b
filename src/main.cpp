// lorentzwaves: classical waves at rest and set in motion by the Lorentz formulas.
#include <cstdio>
#include <memory>
#include <string>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "language/language.h"
#include "display/sdl_display.h"
#include "state/program.h"

int main(int argc, char* argv[]) {
    const lw::CommandLine cl = lw::parseCommandLine(argc, argv);
    if (cl.exitStatus >= 0) {
        std::fputs(cl.out.c_str(), stdout);
        std::fputs(cl.err.c_str(), stderr);
        return cl.exitStatus;
    }
    const lw::Options& o = cl.options;
    try {
        gfx::SdlOptions so;
        so.scale = o.scale;
        so.fullscreen = o.fullscreen;
        // The window is titled with the desktop entry's Name, in the user's language.
        const std::string title = gfx::cp437ToUtf8(gfx::translate(o.language, "Lorentz waves"));
        std::unique_ptr<gfx::Display> display = gfx::makeSdlDisplay(title.c_str(), so);
        auto program = std::make_unique<lw::Program>(*display);
        program->language = o.language;
        return lw::run(*program, lw::RunStart{o.mode - 1, o.demo, o.pace, o.fps});
    } catch (const gfx::WindowClosed&) {
        return 0;  // closing the window is how a desktop user leaves
    } catch (const gfx::DisplayError& e) {
        std::fprintf(stderr, "lorentzwaves: %s\n", e.what());
        return 1;
    }
}
