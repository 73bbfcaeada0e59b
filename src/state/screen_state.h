// The screen mode, the layout derived from it, colours, fonts and text options.
#pragma once

#include <array>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"

namespace lw {

// One row of the screen-mode table, keys F1 to F5.
struct ModeSpec {
    int windowWidth, windowHeight;  // the window the mode opens
    int widt;                       // nominal width of the wave area
    int heigh;                      // height of the wave area
    int scrh;                       // window height
    int boxw, boxh;                 // size of a panel box
    double reductabmode;            // horizontal and vertical drawing scale
};

constexpr std::array<ModeSpec, 5> kModes{{
    {320, 200, 319, 165, 200, 35, 5, 0.33},
    {640, 480, 639, 335, 480, 89, 42, 0.5},
    {640, 480, 639, 288, 480, 89, 42, 0.5},
    {1024, 768, 1024, 392, 768, 100, 50, 0.5},
    {800, 600, 799, 392, 600, 89, 42, 0.5},
}};

inline int widt(int md) { return kModes[md].widt; }
inline int heigh(int md) { return kModes[md].heigh; }
inline int scrh(int md) { return kModes[md].scrh; }
inline int boxw(int md) { return kModes[md].boxw; }
inline int boxh(int md) { return kModes[md].boxh; }
inline double reductabmodex(int md) { return kModes[md].reductabmode; }
inline double reductabmodey(int md) { return kModes[md].reductabmode; }

struct ScreenState {
    int md = 0;  // current screen mode 0..4
    int width = 0, height = 0;  // the wave area
    double mids = 0;  // row of the line of S0 (those of S1 and S2 are in their records)
    double smids = 0, smidv = 0;           // rows of S0 and S1 with two systems shown
    double sTmids = 0, sTmidv = 0, sTmidvT = 0;  // rows with three systems shown
    double milecw = 0, milech = 0;  // half width and half height of the wave area
    std::array<double, 7> originshow{};  // horizontal origin kept for each show
    double origin = 0;  // column of S0's x = 0 in the current show
    double reduix = 0, reduiy = 0;  // base amplitude factors of the mode
    double hpl = 0;  // half height of the ticks on the system lines
    int xsdistance = 0, ydistance = 0, xdistance = 0;  // red-point distance caption and value
    int xsdistance2 = 0, ydistance2 = 0, xdistance2 = 0;
    double xdfctdraw = 0, ydfctdraw = 0, fctdrawlong = 0, fctdrawhaut = 0;  // function plot panel
    double maxxw = 0;  // common horizontal extent of the miniatures
    const char* title = "";

    // Off-screen contexts: the wave area and the function plot panel.
    gfx::Context sg;
    gfx::Context drawxyfctcontext;
    int ismouse = 0;

    // Colours, allocated at every mode entry.
    gfx::Color noir = 0, bk = 0, coul = 0, coul1 = 0, coul2 = 0, blanc = 0, coulbox = 0, coulkey = 0,
               coulbkbox = 0, coulinbox = 0, coulclk = 0, coulu = 0, coulforinvert = 0, coulfond = 0;
    gfx::Color bkw = 0;             // background of the wave area
    gfx::Color coulv = 0;           // lines of the moving systems
    gfx::Color scoul = 0, scoulv = 0;  // copies kept while the white background is on
    std::array<gfx::Color, 2> coulbkbta{}, coulfgbta{}, coulbkbtfct{}, coulfgbtfct{};  // normal, lit
    std::array<gfx::Color, 256> griscol{};  // grey ramp

    // Fonts and text options.
    const gfx::Font* fonte = nullptr;        // 8x16
    const gfx::Font* fonte2 = nullptr;       // 8x8
    const gfx::Font* petitefonte = nullptr;  // 6x8
    gfx::TextOption opt, optd, optc, optu, optbcw, optdrwxy, optview, optdegr;
};

}  // namespace lw
