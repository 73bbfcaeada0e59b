#include "screen/screen_modes.h"

#include <cstdlib>

#include "gfx/color.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_panel.h"
#include "screen/function_plot.h"
#include "screen/help_text.h"
#include "screen/status_fields.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/compression.h"
#include "wave/show_switch.h"
#include "wave/wave_table.h"

namespace lw {
namespace {

// Rows, centres and origins of the wave area for the mode; the observer no
// longer follows S1.
void layout(ScreenState& s, MotionState& m, const ShowState& sh, int screenMode) {
    s.tickHalfHeight = screenMode == 0 ? 2.0 : 3.0;
    s.width = areaWidth(screenMode);
    s.height = areaHeight(screenMode);
    computeLayouts(s, areaHeight(screenMode));
    takeTwoSystemRows(s, m);
    m.followS1 = false;
    s.width = static_cast<int>(static_cast<int>(s.width / sh.gridSpacingX) * sh.gridSpacingX);
    s.halfWidth = s.width / 2;
    s.halfHeight = s.height / 2;
    resetOrigins(s);
}

// The compression wave must fit the wave area; each smaller count is written
// as it is tried.
void fitCompression(Program& p) {
    ShowState& sh = p.shows;
    computeCompressionRadius(sh, p.waves.ux);
    while (2 * sh.compressionRadiusPixels > p.screen.width - 1) {
        sh.compressionNodes -= 1;
        writeHalfPeriods(p);
        computeCompressionRadius(sh, p.waves.ux);
    }
}

void allocateColours(ScreenState& s) {
    using gfx::allocColor;
    s.blackColour = allocColor(0, 0, 0);
    s.defaultBackground = allocColor(0, 0, 140);
    s.waveColour = allocColor(255, 255, 255);
    s.redColour = allocColor(255, 0, 0);
    s.orangeColour = allocColor(255, 200, 0);
    s.whiteColour = allocColor(255, 255, 255);
    s.waveBoxFrame = allocColor(120, 100, 100);
    s.keyBoxFrame = allocColor(0, 150, 150);
    s.miniatureBackground = allocColor(0, 50, 20);
    s.textColour = allocColor(128, 128, 128);
    s.clockColour = allocColor(140, 100, 40);
    s.unitColour = s.textColour;
    s.litColour = allocColor(0, 255, 0);
    s.areaBackground = s.defaultBackground;
    s.savedMovingColour = s.savedWaveColour = s.movingColour = s.waveColour;
    s.windowBackground = allocColor(0, 0, 60);
    s.labelBackgrounds = {s.defaultBackground, s.textColour};
    s.labelForegrounds = {s.textColour, s.litColour};
    s.miniatureBackgrounds = {s.miniatureBackground, s.waveBoxFrame};
    s.miniatureForegrounds = {s.textColour, s.litColour};

    // Grey ramp: black below, white above, as many greys between as the
    // palette has room for.
    for (int i = 0; i <= 126; ++i) s.greyRamp[i] = s.blackColour;
    for (int i = 129; i <= 255; ++i) s.greyRamp[i] = s.whiteColour;
    const gfx::ColorInfo info = gfx::colorInfo();
    const int used = info.ncolors - info.nfree;
    int n = (256 - used) / 2 + 1;
    if (std::abs(n) > 127) n = 127;
    for (int i = 0; i < n; ++i) {
        s.greyRamp[128 + i] = allocColor(128 + i, 128 + i, 128 + i);
        s.greyRamp[128 - i] = allocColor(128 - i, 128 - i, 128 - i);
    }
}

}  // namespace

void initTextOptions(ScreenState& s) {
    using gfx::TextDirection;
    using gfx::TextVAlign;
    s.tallFont = &gfx::font8x16();
    s.squareFont = &gfx::font8x8();
    s.smallFont = &gfx::font6x8();
    s.panelOption = gfx::TextOption{s.tallFont, s.textColour, s.miniatureBackground, TextDirection::Right, TextVAlign::Top};
    s.smallOption = s.panelOption;
    s.smallOption.font = s.squareFont;
    s.smallOption.bg = s.windowBackground;
    s.clockOption = s.panelOption;
    s.clockOption.font = s.squareFont;
    s.clockOption.fg = s.clockColour;
    s.clockOption.bg = s.areaBackground;
    s.clockOption.direction = TextDirection::Up;
    s.clockOption.valign = TextVAlign::Bottom;
    s.unitOption = s.clockOption;
    s.unitOption.fg = s.unitColour;
    s.unitOption.valign = TextVAlign::Top;
    s.dialogOption = s.panelOption;
    s.gridOption = s.smallOption;
    s.gridOption.bg = s.miniatureBackground;
    s.captionOption = s.smallOption;
    s.angleOption = s.captionOption;
    s.angleOption.font = s.smallFont;
}

void initMouse(Program& p, int screenMode) {
    ScreenState& s = p.screen;
    s.mouseFound = p.gx.mouseDetect();
    if (!s.mouseFound) return;
    p.gx.mouseInit(512);
    // The pointer stays in the panel area below the wave area.
    p.gx.mouseSetLimits(0, areaHeight(screenMode) + 12, areaWidth(screenMode) - 1, screenHeight(screenMode) - 1);
    p.gx.mouseSetColors(s.orangeColour, s.blackColour);
    p.gx.mouseDisplayCursor();
    p.gx.mouseWarp(areaWidth(screenMode) / 2, (screenHeight(screenMode) + areaHeight(screenMode)) / 2);
}

void enterScreenMode(Program& p, int screenMode) {
    ScreenState& s = p.screen;
    s.screenMode = static_cast<ScreenMode>(screenMode);
    p.panel.boxLit.fill(false);
    // A box held with the mouse is let go: the panel is drawn again unlit, and
    // the button coming up later must not light it.
    p.panel.heldBox = -1;
    p.panel.repeating = false;
    layout(s, p.motion, p.shows, screenMode);
    s.baseFactorX = drawScaleX(screenMode);
    s.baseFactorY = drawScaleY(screenMode);
    effectiveFactors(s, p.shows, p.waves);
    s.origin = s.showOrigins[p.shows.showIndex];
    computeMaxPeriods(p.waves, s.width);
    fitCompression(p);
    s.title = screenMode == 0 ? tr(p, "Use keys in this mode. F4 standard mode.") : "Brovantic:Tolmanek.";

    // Leaving the previous mode: the mouse is shut down, the contexts go.
    p.gx.mouseUninit();
    s.waveArea = gfx::Context();
    p.panel.labelContext = gfx::Context();
    p.panel.dialogContext = gfx::Context();
    p.panel.underDialogContext = gfx::Context();
    p.panel.thirdPanelContext = gfx::Context();
    p.panel.underThirdPanelContext = gfx::Context();

    p.gx.setMode(kModes[screenMode].windowWidth, kModes[screenMode].windowHeight);
    allocateColours(s);
    p.scr().clear(s.windowBackground);
    // The title starts on the last row of the wave area; the first frame's
    // copy covers its top pixel row.
    gfx::textXY(p.scr(), 0, areaHeight(screenMode) - 1, s.title, s.textColour, s.windowBackground);
    initTextOptions(s);
    drawBoxPanel(p, screenMode);
    if (screenMode != 0) {
        writeWaveSpeed(p);
        writeSpeed(p, 1);
        writeRedPoint(p);
        writeTimeStep(p);
        writeHalfPeriods(p);
        writeFrameDelay(p);
    }
    showSettingBoxes(p);

    s.waveArea = gfx::Context(s.width, s.height);
    s.waveArea.trackDamage(true);  // each frame clears and copies what it drew

    if (screenMode > 2) {
        // The function plot panel stands to the right of the component keys.
        const BoxRec& b20 = p.panel.boxes[kBoxComponents];
        s.plotX = b20.x + b20.w + 2;
        s.plotY = b20.y;
        s.plotWidth = areaWidth(screenMode) - s.plotX;
        if (screenMode == 3) s.plotWidth /= 2;
        s.plotHeight = 2 * b20.h + 3;
        s.plotContext = gfx::Context(static_cast<int>(s.plotWidth), static_cast<int>(s.plotHeight));
    }

    initMouse(p, screenMode);
    placeDistanceCaptions(p, screenMode);
    drawHelpText(p, screenMode, 0);
    drawFunctionPlot(p, screenMode);
    if (screenMode > 2) writeShowCaption(p, screenMode);
}

}  // namespace lw
