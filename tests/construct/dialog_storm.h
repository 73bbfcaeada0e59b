// Random events inside the construction dialog for the event storm: clicks on
// its boxes and anywhere on its panel, held presses, drawings, keys; then,
// by what the dialog shows, the clicks that lead out of it.
#pragma once

#include <iterator>
#include <random>

#include "display/events.h"
#include "screen/box_names.h"
#include "construct/dialog_script.h"

namespace lwtest {

class DialogStorm {
public:
    DialogStorm(Harness& h, std::mt19937& rng) : h_(h), rng_(rng) {
        h_.gx.onScriptUsedUp = [this] { refill(); };
    }
    ~DialogStorm() { h_.gx.onScriptUsedUp = nullptr; }
    DialogStorm(const DialogStorm&) = delete;
    DialogStorm& operator=(const DialogStorm&) = delete;

    // After each turn of the main loop: a dialog that was open has ended.
    void settle() {
        if (refills_ > 0) ++opened_;
        refills_ = 0;
    }
    int opened() const { return opened_; }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    void refill() {
        const lw::ConstructState& k = h_.p.construct;
        if (k.phase == lw::DialogPhase::Closed && k.capturing < 0) {
            // The exit question, asked by the box under a click left over
            // from a dialog that ended before its events: stay.
            h_.gx.key('n');
            return;
        }
        if (refills_ == 0) budget_ = 2 + pick(12);
        // A dialog that does not end within this many refills fails the storm.
        if (++refills_ > 400) return;
        DialogScript d(h_, false);
        const lw::DrawingGrid g = d.grid();
        if (refills_ <= budget_) {
            randomEvents(d, g);
            return;
        }
        // Out of the dialog by the way its state allows.
        if (h_.gx.input().buttons() & gfx::M_LEFT) h_.gx.leftUp(h_.gx.input().x(), h_.gx.input().y());
        if (k.capturing == 0) {
            h_.gx.key('q');
            h_.gx.idle(400001);
        } else if (k.capturing == 1) {
            h_.gx.leftDown(g.x0, g.cy);
            for (int i = 0; i < 40; ++i) d.tick(400001, g.x0, g.cy + (i % 2));
        } else if (k.phase == lw::DialogPhase::Work) {
            d.click(lw::kBoxDialogOk);
        } else {
            d.click(lw::kBoxDialogExit);
        }
    }

    void randomEvents(DialogScript& d, const lw::DrawingGrid& g) {
        const lw::DialogPlace place = lw::dialogPlace(h_.p);
        for (int n = 1 + pick(6); n > 0; --n) {
            switch (pick(8)) {
                case 0:
                case 1: d.click(lw::kBoxDialogFirstKey + pick(14)); break;
                case 2: {
                    // Held on a box for a while, for the repeat keys.
                    const lw::Point a = lw::absolutePosition(h_.p.panel.boxes, lw::kBoxDialogFirstKey + pick(14));
                    h_.gx.leftDown(a.x + 5, a.y + 5);
                    for (int i = pick(4); i > 0; --i) d.tick(pick(600000), a.x + 5 + (i % 2), a.y + 5);
                    h_.gx.leftUp(a.x + 5, a.y + 5);
                    break;
                }
                case 3: {
                    const int x = place.x + pick(place.width), y = place.y + pick(place.height);
                    h_.gx.leftDown(x, y);
                    h_.gx.leftUp(x + pick(3), y);
                    break;
                }
                case 4: {
                    // A drawing: held, moved up and down, released, a click further right.
                    h_.gx.leftDown(g.x0 + pick(30), g.top + pick(g.bottom - g.top + 1));
                    for (int i = pick(30); i > 0; --i)
                        d.tick(pick(2) ? 60001 : 400001, g.x0, g.top - 10 + pick(g.bottom - g.top + 20));
                    h_.gx.leftUp(g.x0, g.cy);
                    if (pick(2)) {
                        d.tick(60001, g.x0 + pick(g.xe - g.x0 + 40), g.cy);
                        h_.gx.leftDown(g.x0 + pick(g.xe - g.x0 + 40), g.top + pick(g.bottom - g.top + 1));
                        h_.gx.leftUp(g.x0, g.cy);
                    }
                    break;
                }
                case 5: {
                    // The keys of its boxes, Esc, and one it has no use for.
                    static constexpr int kKeys[] = {'x', 'd', 'e', 'E', 'y', 'p', 'P', 's', 'c', gfx::K_RIGHT,
                                                    gfx::K_LEFT, 'Y', 'X', 'o', '&', gfx::K_ESC, 'q'};
                    h_.gx.key(kKeys[pick(static_cast<int>(std::size(kKeys)))]);
                    break;
                }
                case 6: {
                    const int x = place.x + pick(place.width), y = place.y + pick(place.height);
                    h_.gx.rightDown(x, y);
                    h_.gx.rightUp(x, y);
                    break;
                }
                default: h_.gx.idle(pick(500000)); break;
            }
        }
    }

    Harness& h_;
    std::mt19937& rng_;
    int refills_ = 0, budget_ = 0, opened_ = 0;
};

}  // namespace lwtest
