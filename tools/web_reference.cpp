// What the page's canvas must show: the program run on the headless back end
// as the browser test drives the page, its screen with the cursor on top (as
// the canvas back end presents it), written as binary PPM pictures.
//
// Usage: web_reference FOLDER STEP...
//   nodemo        start as --no-demo does (the launch script played at once)
//   key:C         the key of character C
//   key:NAME      F1 ... F5, Esc, Enter, Up, Down, Left, Right, PgUp, PgDn
//   click:X,Y     the pointer to (X, Y), the left button pressed and released there
//   snap:NAME     the picture now, into FOLDER/NAME.ppm
// Every step runs the program until it wants the next event.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "commands/screen_mode_keys.h"
#include "core/automatic_show.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/events.h"
#include "display/headless_display.h"
#include "display/present.h"
#include "state/program.h"

namespace {

int namedKey(const std::string& n) {
    static const struct {
        const char* name;
        int code;
    } kNames[] = {{"F1", gfx::K_F1},      {"F2", gfx::K_F2},     {"F3", gfx::K_F3},       {"F4", gfx::K_F4},
                  {"F5", gfx::K_F5},      {"Esc", gfx::K_ESC},   {"Enter", gfx::K_ENTER}, {"Up", gfx::K_UP},
                  {"Down", gfx::K_DOWN},  {"Left", gfx::K_LEFT}, {"Right", gfx::K_RIGHT}, {"PgUp", gfx::K_PGUP},
                  {"PgDn", gfx::K_PGDN}};
    if (n.size() == 1) return static_cast<unsigned char>(n[0]);
    for (const auto& k : kNames)
        if (n == k.name) return k.code;
    return -1;
}

// The screen as the canvas shows it: the same Presenter, the same cursor.
bool writeSnap(gfx::HeadlessDisplay& gx, const std::string& path) {
    const gfx::Context& s = gx.screen();
    const int w = s.width(), h = s.height();
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const gfx::PixelRows win{px.data(), w, h, w * 4};
    const gfx::Input& in = gx.input();
    const gfx::CursorLook cursor{in.cursorShown(), in.x(), in.y(), in.cursorFg(), in.cursorOutline()};
    gfx::Presenter presenter;
    presenter.present(s, gfx::Rect{0, 0, w - 1, h - 1}, cursor, win);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (const std::uint32_t c : px) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                      static_cast<unsigned char>(c)};
        std::fwrite(rgb, 1, 3, f);
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: web_reference FOLDER STEP...\n";
        return 2;
    }
    const std::string folder = argv[1];
    gfx::HeadlessDisplay gx;
    auto prog = std::make_unique<lw::Program>(gx);
    lw::Program& p = *prog;
    lw::startup(p);
    // Runs the program until the events given are taken and it waits again.
    const auto settle = [&] {
        for (int n = 0; n < 100000 && gx.scriptLeft() > 0; ++n) lw::turn(p, 1);
        lw::turn(p, 3);
    };
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "nodemo") {
            lw::playLaunchScript(p);
            settle();
        } else if (step.rfind("key:", 0) == 0) {
            const int k = namedKey(step.substr(4));
            if (k < 0) {
                std::cerr << "web_reference: no key " << step << '\n';
                return 2;
            }
            gx.key(k);
            settle();
        } else if (step.rfind("click:", 0) == 0) {
            int x = 0, y = 0;
            if (std::sscanf(step.c_str() + 6, "%d,%d", &x, &y) != 2) {
                std::cerr << "web_reference: bad step " << step << '\n';
                return 2;
            }
            gx.move(x, y);
            gx.leftDown(x, y);
            gx.leftUp(x, y);
            settle();
        } else if (step.rfind("snap:", 0) == 0) {
            const std::string path = folder + "/" + step.substr(5) + ".ppm";
            if (!writeSnap(gx, path)) {
                std::cerr << "web_reference: cannot write " << path << '\n';
                return 1;
            }
        } else {
            std::cerr << "web_reference: bad step " << step << '\n';
            return 2;
        }
    }
    return 0;
}
