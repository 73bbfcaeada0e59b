// The screen mode, the layout derived from it, colours, fonts and text options.
#pragma once

#include <array>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"

namespace lw {

// The five screen modes, by the keys that choose them: 320x200, 640x480 (two
// layouts), 1024x768 and 800x600. They index the mode table.
enum ScreenMode : int { kModeF1, kModeF2, kModeF3, kModeF4, kModeF5 };

// One row of the screen-mode table, keys F1 to F5.
struct ModeSpec {
    int windowWidth, windowHeight;  // the window the mode opens
    int areaWidth;                       // nominal width of the wave area
    int areaHeight;                      // height of the wave area
    int screenHeight;                       // window height
    int boxWidth, boxHeight;                 // size of a panel box
    double drawScale;            // horizontal and vertical drawing scale
};

constexpr std::array<ModeSpec, 5> kModes{{
    {320, 200, 319, 165, 200, 35, 5, 0.33},
    {640, 480, 639, 335, 480, 89, 42, 0.5},
    {640, 480, 639, 288, 480, 89, 42, 0.5},
    {1024, 768, 1024, 392, 768, 100, 50, 0.5},
    {800, 600, 799, 392, 600, 89, 42, 0.5},
}};

inline int areaWidth(int screenMode) { return kModes[screenMode].areaWidth; }
inline int areaHeight(int screenMode) { return kModes[screenMode].areaHeight; }
inline int screenHeight(int screenMode) { return kModes[screenMode].screenHeight; }
inline int boxWidth(int screenMode) { return kModes[screenMode].boxWidth; }
inline int boxHeight(int screenMode) { return kModes[screenMode].boxHeight; }
inline double drawScaleX(int screenMode) { return kModes[screenMode].drawScale; }
inline double drawScaleY(int screenMode) { return kModes[screenMode].drawScale; }

struct ScreenState {
    ScreenMode screenMode = kModeF1;  // the current screen mode
    int width = 0, height = 0;  // the wave area
    double s0LineRow = 0;  // row of the line of S0 (those of S1 and S2 are in their records)
    double twoSystemS0Row = 0, twoSystemS1Row = 0;           // rows of S0 and S1 with two systems shown
    double threeSystemS0Row = 0, threeSystemS1Row = 0, threeSystemS2Row = 0;  // rows with three systems shown
    double halfWidth = 0, halfHeight = 0;  // half width and half height of the wave area
    std::array<double, 7> showOrigins{};  // horizontal origin kept for each show
    double origin = 0;  // column of S0's x = 0 in the current show
    double baseFactorX = 0, baseFactorY = 0;  // base amplitude factors of the mode
    double tickHalfHeight = 0;  // half height of the ticks on the system lines
    int s1DistanceCaptionX = 0, s1DistanceY = 0, s1DistanceValueX = 0;  // red-point distance caption and value
    int s2DistanceCaptionX = 0, s2DistanceY = 0, s2DistanceValueX = 0;
    double plotX = 0, plotY = 0, plotWidth = 0, plotHeight = 0;  // function plot panel
    double miniatureExtent = 0;  // common horizontal extent of the miniatures
    const char* title = "";

    // Off-screen contexts: the wave area and the function plot panel.
    gfx::Context waveArea;
    gfx::Context plotContext;
    bool mouseFound = false;

    // Colours, allocated at every mode entry.
    gfx::Color blackColour = 0, defaultBackground = 0, waveColour = 0, redColour = 0, orangeColour = 0, whiteColour = 0, waveBoxFrame = 0, keyBoxFrame = 0,
               miniatureBackground = 0, textColour = 0, clockColour = 0, unitColour = 0, litColour = 0, windowBackground = 0;
    gfx::Color areaBackground = 0;             // background of the wave area
    gfx::Color movingColour = 0;           // lines of the moving systems
    gfx::Color savedWaveColour = 0, savedMovingColour = 0;  // copies kept while the white background is on
    std::array<gfx::Color, 2> labelBackgrounds{}, labelForegrounds{}, miniatureBackgrounds{}, miniatureForegrounds{};  // normal, lit
    std::array<gfx::Color, 256> greyRamp{};  // grey ramp

    // Fonts and text options.
    const gfx::Font* tallFont = nullptr;        // 8x16
    const gfx::Font* squareFont = nullptr;       // 8x8
    const gfx::Font* smallFont = nullptr;  // 6x8
    gfx::TextOption panelOption, smallOption, clockOption, unitOption, dialogOption, gridOption, captionOption, angleOption;
};

}  // namespace lw
