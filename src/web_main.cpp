// lorentzwaves in a browser tab: the same program on the canvas back end. The
// page passes the URL's query as the command line.
#include <cstdio>
#include <memory>

#include "core/command_line.h"
#include "core/main_loop.h"
#include "display/web_display.h"
#include "state/program.h"

int main(int argc, char* argv[]) {
    const lw::CommandLine cl = lw::parseCommandLine(argc, argv);
    if (cl.exitStatus >= 0) {
        std::fputs(cl.out.c_str(), stdout);
        std::fputs(cl.err.c_str(), stderr);
        std::fflush(stdout);
        gfx::showProgramEnded();
        return cl.exitStatus;
    }
    const lw::Options& o = cl.options;
    // The page decides the scale and full screen; the rest is as on the desktop.
    std::unique_ptr<gfx::Display> display = gfx::makeWebDisplay();
    auto program = std::make_unique<lw::Program>(*display);
    const int status = lw::run(*program, lw::RunStart{o.mode - 1, o.demo, o.pace, o.fps});
    gfx::showProgramEnded();
    return status;
}
