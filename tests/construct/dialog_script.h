// Scripts for the construction dialog on the headless back end: clicks on
// its boxes and drawings on its grid, in uclock units set by hand.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "construct/dialog_phases.h"
#include "construct/drawing_grid.h"
#include "screen/box_table.h"
#include "support/harness.h"

namespace lwtest {

struct DialogScript {
    Harness& h;
    // Steps played once the dialog has used up what was queued before them:
    // each may look at the dialog as it stands and queue what comes next.
    std::deque<std::function<void()>> steps;

    // With steps, the script takes over the back end's refill.
    explicit DialogScript(Harness& harness, bool withSteps = true) : h(harness), owns(withSteps) {
        if (!owns) return;
        h.gx.onScriptUsedUp = [this] {
            if (steps.empty()) return;
            const std::function<void()> next = steps.front();
            steps.pop_front();
            next();
        };
    }
    ~DialogScript() {
        if (owns) h.gx.onScriptUsedUp = nullptr;
    }
    bool owns;
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;
    void then(std::function<void()> step) { steps.push_back(std::move(step)); }

    lw::DrawingGrid grid() const { return lw::drawingGrid(h.p.screen, h.p.waves); }

    // Press and release in the middle of box b.
    void click(int b) {
        const lw::Point a = lw::absolutePosition(h.p.panel.boxes, b);
        const int x = a.x + h.p.panel.boxes[b].w / 2, y = a.y + h.p.panel.boxes[b].h / 2;
        h.gx.leftDown(x, y);
        h.gx.leftUp(x, y);
    }
    // d units of processor time, then the pointer at (x, y).
    void tick(std::int64_t d, int x, int y) {
        h.gx.clockStep(d);
        h.gx.move(x, y);
    }
    // The button pressed at `rows[0]` and held, one sample per row: the first
    // after the press, the second 400000 units later, the others 60000 apart.
    void holdAndDraw(const std::vector<int>& rows) {
        const int x0 = grid().x0;
        h.gx.leftDown(x0, rows[0]);
        for (std::size_t i = 1; i < rows.size(); ++i) tick(i == 1 ? 400001 : 60001, x0, rows[i]);
    }
    // d units of processor time and a poll that finds nothing.
    void idle(std::int64_t d) { h.gx.idle(d); }
    // A key during a transverse drawing: it ends at the end of that step,
    // the longer one after a click included.
    void endWithKey() {
        h.gx.key('q');
        idle(400001);
    }
    // The button let go where the work phase puts the pointer.
    void releaseInWorkPhase() {
        const lw::Point a = lw::absolutePosition(h.p.panel.boxes, lw::kBoxRotateRight);
        h.gx.leftUp(a.x + h.p.panel.boxes[lw::kBoxRotateRight].w / 2, a.y + h.p.panel.boxes[lw::kBoxRotateRight].h / 2);
    }

    // Key f: what follows in the script is played in the dialog.
    void open() { h.gx.key('f'); }
    // The turn of f, the dialog included; false if it did not end.
    bool run() { return h.runTurn(3); }

    // A click on a draw box (kBoxDrawY or kBoxDrawX). The drawing begins
    // with one poll that takes whatever event comes first: a small move here.
    void beginDrawing(int box) {
        click(box);
        h.gx.move(grid().x0 + 1, grid().cy);
    }

    // A transverse profile of these rows drawn and ended by a key.
    void drawProfile(const std::vector<int>& rows) {
        beginDrawing(lw::kBoxDrawY);
        holdAndDraw(rows);
        endWithKey();
        releaseInWorkPhase();
    }
};

// Rows of a flat line at `row`, `count` samples.
inline std::vector<int> flat(int row, int count) { return std::vector<int>(static_cast<std::size_t>(count), row); }

}  // namespace lwtest
