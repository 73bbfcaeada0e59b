// The grid in the wave area on which a wave is drawn, and its redraw with the
// samples of the wave being built.
#pragma once

namespace lw {

struct Program;
struct ScreenState;
struct WaveState;

// Twenty units wide and six high around the middle row of the wave area.
struct DrawingGrid {
    int cy;           // the axis
    int x0, x1;       // left and right columns
    int top, bottom;  // rows three units above and below the axis
    int xe;           // the last column a drawing may reach
    int yt;           // row of the coordinates line below the grid
};
DrawingGrid drawingGrid(const ScreenState& s, const WaveState& w);

// The wave area cleared, the grid and the axis, then n + 1 samples of slot
// currentSlot (none when n is 0): the transverse profile in the line colour, with
// showLongitudinal that along the string in red, with showPointPaths also the path of the
// string's points in orange. Sample 0 is at the right end, where it was drawn.
void drawDrawingGrid(Program& p, int n, bool showLongitudinal, bool showPointPaths);

}  // namespace lw
