// Renders a few characteristic states of the program on the headless back end
// and writes them as the README's pictures, with the same PNG writer as the
// screenshots. Usage: readme_pictures [folder] (default doc/pictures). The old
// pictures of the same names are replaced.
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "core/main_loop.h"
#include "core/startup.h"
#include "display/events.h"
#include "display/headless_display.h"
#include "language/language.h"
#include "display/png_file.h"
#include "state/program.h"

namespace {

// A program as a user meets it: started, the automatic show stopped by a key,
// the launch script played out (show 2/7 with the third system, the clocks and
// raised speeds).
struct Session {
    gfx::HeadlessDisplay gx;
    std::unique_ptr<lw::Program> prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;

    explicit Session(gfx::Language lang) {
        p.language = lang;
        lw::startup(p);
        press(' ');
        for (int n = 0; p.autoshow.launchPlaying && n < 1000; ++n) lw::turn(p, 1);
    }
    // One key, dispatched once the loop wants it.
    void press(int key) {
        gx.key(key);
        lw::turn(p, 10000);
    }
    // Frames with no input: the waves and systems move on.
    void frames(int n) { lw::turn(p, n); }
};

struct Picture {
    const char* file;
    std::function<void(Session&)> play;
    const char* lang = "C";  // the texts' language
};

const Picture kPictures[] = {
    // The standing wave on a string, at rest and in the moving systems.
    {"show-1-string.png",
     [](Session& s) {
         s.press('I');
         s.frames(240);
     }},
    // The surface of a central wave in the plane, seen in the systems.
    {"show-5-surface.png",
     [](Session& s) {
         s.press('I');
         for (int i = 0; i < 4; ++i) s.press('L');
         s.frames(120);
     }},
    // At 800x600, the grid of dots under a plane wave, the clocks' labels
    // off, and the help text a page further on.
    {"show-3-grid-plane-wave.png",
     [](Session& s) {
         for (int key : {gfx::K_F5, int{'I'}, int{'L'}, int{'L'}, int{'n'}, int{'h'}, int{'u'}, gfx::K_PGDN})
             s.press(key);
         s.frames(120);
     }},
    // Show 1/7 again, with every text in English.
    {"show-1-string-english.png",
     [](Session& s) {
         s.press('I');
         s.frames(240);
     },
     "en"},
};

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "doc/pictures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "readme_pictures: cannot make the folder " << folder.string() << ": " << ec.message() << '\n';
        return 1;
    }
    int status = 0;
    for (const Picture& pic : kPictures) {
        Session s(gfx::languageOfCode(pic.lang).value_or(gfx::Language{}));
        pic.play(s);
        const std::string path = (folder / pic.file).string();
        std::filesystem::remove(path, ec);  // the writer never overwrites
        std::string error;
        if (gfx::writePng(s.gx.screen(), path, &error)) {
            std::cout << path << '\n';
        } else {
            std::cerr << "readme_pictures: cannot write " << path << ": " << error << '\n';
            status = 1;
        }
    }
    return status;
}
