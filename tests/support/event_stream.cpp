#include "support/event_stream.h"

#include <array>
#include <memory>

#include "construct/dialog_phases.h"
#include "construct/drawing_grid.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "display/events.h"
#include "display/headless_display.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "state/program.h"
#include "support/invariants.h"

namespace lwtest {
namespace {

// Every key the dispatch knows and a few it does not: the printable ones,
// the special keys, the window's own keys, bytes of code page 437 above 127.
std::vector<int> keyTable() {
    std::vector<int> k;
    for (int c = 0x20; c < 0x7F; ++c) k.push_back(c);
    for (int c : {gfx::K_F1, gfx::K_F2, gfx::K_F3, gfx::K_F4, gfx::K_F5, gfx::K_UP, gfx::K_DOWN, gfx::K_LEFT,
                  gfx::K_RIGHT, gfx::K_PGUP, gfx::K_PGDN, gfx::K_ESC, gfx::K_ENTER, gfx::K_BACKSPACE, gfx::K_TAB,
                  gfx::K_F11, gfx::K_F12, 0, 0xFF, 0x80, 0x82, 0x9B, 0xE1, 0xE3, 0xFE})
        k.push_back(c);
    return k;
}

// The answers the exit question may get.
constexpr std::array<int, 10> kAnswers{'y', 'Y', 'n', 'N', gfx::K_ESC, gfx::K_ENTER, 'o', 'j', 'q', 0xFF};

// The keys that change what the program shows or where: given more often.
constexpr std::array<int, 24> kShowKeys{'L', 'I', 'x', 'X', 'y', 'Y', '+', '-', 'n', 'J', 'j', ',',
                                        ';', ':', '3', 'a', 'F', 'N', 'r', 'R', 'm', 'M', 'A', 'h'};

// Still stretches from this byte on are window events.
constexpr int kWindowEvents = 0xE0;

// A modal loop given this many ways out without leaving is stuck.
constexpr int kWaysOut = 400;
// Turns played for one stretch of events before it counts as never ending.
constexpr int kTurnsPerStretch = 256;

class Player {
    struct Stop {};  // a fault that ends the stream

public:
    Player(gfx::HeadlessDisplay& gx, lw::Program& p, const std::uint8_t* data, std::size_t size)
        : gx_(gx), p_(p), data_(data), size_(size), keys_(keyTable()) {}

    StreamOutcome play() {
        lw::startup(p_);
        p_.autoshow.showWantsKey = false;
        p_.autoshow.showRunning = false;
        gx_.onScriptUsedUp = [this] { refill(); };
        try {
            while (p_.loop.running && pos_ < size_) {
                queueOne();
                drain();
                checkPanel();
                finishShow();
            }
            letGo();
        } catch (const gfx::ScriptExhausted&) {
            const lw::ConstructState& k = p_.construct;
            out_.faults.push_back("a dialog or question was still waiting after " + std::to_string(kWaysOut) +
                                  " ways out (dialog phase " + std::to_string(static_cast<int>(k.phase)) +
                                  ", capturing " + std::to_string(k.capturing) + ")");
        } catch (const Stop&) {
            // the fault is noted
        }
        gx_.onScriptUsedUp = nullptr;
        out_.exited = !p_.loop.running;
        if (out_.faults.empty() && p_.loop.running) {
            for (std::string& f : brokenInvariants(p_)) out_.faults.push_back(std::move(f));
        }
        return std::move(out_);
    }

private:
    // The panel shown is the one the state calls for, after every event.
    void checkPanel() {
        std::vector<std::string> drift = panelDrift(p_);
        if (drift.empty()) return;
        for (std::string& f : drift) out_.faults.push_back(std::move(f));
        throw Stop{};
    }

    int byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int pick(int n) { return n <= 1 ? 0 : byte() % n; }
    int width() const { return p_.gx.screen().width(); }
    int height() const { return p_.gx.screen().height(); }
    // A column or row across the screen and a little beyond it.
    int across(int n) { return byte() * (n + 40) / 256 - 20; }
    // Edges and far-off places.
    int edge(int n) {
        const std::array<int, 10> e{-100000, -1, 0, 1, n / 2, n - 2, n - 1, n, n + 50, 100000};
        return e[pick(static_cast<int>(e.size()))];
    }
    lw::Point boxMiddle(int b) const {
        const lw::Point a = lw::absolutePosition(p_.panel.boxes, b);
        return {a.x + p_.panel.boxes[b].w / 2, a.y + p_.panel.boxes[b].h / 2};
    }
    // Any box the table knows, those of the dialog included.
    int anyBox() { return pick(lw::kBoxDialogLast + 1); }
    std::int64_t clock() {
        const std::int64_t b = byte();
        return b * b * 40;  // up to 2.6 million units, about 0.65 s
    }

    // The events of one byte (and those it reads after it) queued.
    void queueOne() {
        switch (pick(16)) {
            case 0:
            case 1: gx_.key(keys_[static_cast<std::size_t>(pick(static_cast<int>(keys_.size())))]); break;
            case 2: gx_.key(kShowKeys[static_cast<std::size_t>(pick(kShowKeys.size()))]); break;
            case 3: gx_.key(gfx::K_F1 + pick(5)); break;
            case 4:
                gx_.key(gfx::K_ESC);
                gx_.key(kAnswers[static_cast<std::size_t>(pick(kAnswers.size()))]);
                break;
            case 5:
            case 6: {
                // A box clicked, held for a few clock steps, let go on it or elsewhere.
                const lw::Point m = boxMiddle(anyBox());
                gx_.leftDown(m.x, m.y);
                for (int i = pick(4); i > 0; --i) {
                    gx_.clockStep(clock());
                    gx_.move(m.x, m.y);
                }
                if (pick(4) == 0)
                    gx_.leftUp(across(width()), across(height()));
                else
                    gx_.leftUp(m.x, m.y);
                break;
            }
            case 7: {
                const lw::Point m = boxMiddle(anyBox());
                gx_.rightDown(m.x, m.y);
                gx_.rightUp(m.x, m.y);
                break;
            }
            case 8: {
                const int x = edge(width()), y = edge(height());
                if (pick(2)) {
                    gx_.leftDown(x, y);
                    gx_.leftUp(x, y);
                } else {
                    gx_.rightDown(x, y);
                    gx_.rightUp(x, y);
                }
                break;
            }
            case 9: gx_.leftDown(across(width()), across(height())); break;  // held until a later release
            case 10: gx_.leftUp(across(width()), across(height())); break;
            case 11: gx_.move(across(width()), across(height())); break;
            case 12: {
                // A drag: pressed, moved with the clock running, released.
                gx_.leftDown(across(width()), across(height()));
                for (int i = pick(8); i > 0; --i) {
                    gx_.clockStep(clock());
                    gx_.move(across(width()), across(height()));
                }
                gx_.leftUp(across(width()), across(height()));
                break;
            }
            case 13: gx_.clockStep(clock()); break;
            case 14: {
                // A still stretch; its longest ones are window events instead.
                const int b = byte();
                if (b >= kWindowEvents)
                    queueWindowEvent(b - kWindowEvents);
                else
                    gx_.idle(static_cast<std::int64_t>(b) * b * 40);
                break;
            }
            default: {
                // Into the construction dialog (its events follow in later
                // bytes), or a drawing on its grid, held and moved up and down.
                if (pick(2) == 0) {
                    gx_.key('f');
                    break;
                }
                const lw::DrawingGrid g = lw::drawingGrid(p_.screen, p_.waves);
                const int rows = g.bottom - g.top + 21;
                gx_.leftDown(g.x0 + pick(30), g.top + pick(g.bottom - g.top + 1));
                for (int i = pick(30); i > 0; --i) {
                    gx_.clockStep(pick(2) ? 60001 : 400001);
                    gx_.move(g.x0 + pick(3), g.top - 10 + pick(rows));
                }
                gx_.leftUp(g.x0, g.cy);
                break;
            }
        }
    }

    // What the window system does to the window: resized to any size from
    // 1 x 1 to four times the picture (the shapes that once broke the present
    // among them), exposed, focused or not, moved; a storm of resizes as a
    // border drag makes.
    void queueWindowEvent(int kind) {
        const int w = width(), h = height();
        const auto size = [&](int n) {
            const std::array<int, 8> s{1, 2, n / 3, n - 1, n, n + 1, n * 3 / 2, n * 4};
            return pick(2) ? s[static_cast<std::size_t>(pick(static_cast<int>(s.size())))] : 1 + byte() * (n * 4) / 256;
        };
        switch (kind % 5) {
            case 0: gx_.resizeWindow(size(w), size(h)); break;
            case 1:
                for (int i = pick(16) + 2; i > 0; --i) gx_.resizeWindow(size(w), size(h));
                break;
            case 2: gx_.exposeWindow(); break;
            case 3: gx_.focusWindow(pick(2) == 0); break;
            default: gx_.moveWindow(edge(4000), edge(3000)); break;
        }
    }

    // A modal loop used up the script: the next events of the stream, or,
    // once it is over, the way out the dialog's state allows.
    void refill() {
        if (pos_ < size_) {
            queueOne();
            // A clock step alone is no event: the poll must find something.
            gx_.idle(0);
            return;
        }
        if (++waysOut_ > kWaysOut) return;  // the back end throws
        const lw::ConstructState& k = p_.construct;
        if (k.phase == lw::DialogPhase::Closed && k.capturing < 0) {
            gx_.key('n');  // the exit question: stay
            return;
        }
        if (gx_.input().buttons() & gfx::M_LEFT) gx_.leftUp(gx_.input().x(), gx_.input().y());
        const lw::DrawingGrid g = lw::drawingGrid(p_.screen, p_.waves);
        if (k.capturing == 0) {
            gx_.key('q');
            gx_.idle(400001);
        } else if (k.capturing == 1) {
            gx_.leftDown(g.x0, g.cy);
            for (int i = 0; i < 40; ++i) {
                gx_.clockStep(400001);
                gx_.move(g.x0, g.cy + (i % 2));
            }
        } else {
            const lw::Point m = boxMiddle(k.phase == lw::DialogPhase::Work ? lw::kBoxDialogOk : lw::kBoxDialogExit);
            gx_.leftDown(m.x, m.y);
            gx_.leftUp(m.x, m.y);
        }
    }

    // Turns until the queued events are used (each turn ends on one).
    void drain() {
        for (int n = 0; gx_.scriptLeft() > 0 && p_.loop.running; ++n) {
            if (n == kTurnsPerStretch) {
                out_.faults.push_back("the events of one stretch were not used up in " +
                                      std::to_string(kTurnsPerStretch) + " turns");
                throw Stop{};
            }
            lw::turn(p_, 3);
        }
    }

    // A started automatic show plays a few turns, then is stopped as a user
    // stops it, and its launch script plays out.
    void finishShow() {
        if (!p_.loop.running) return;
        if (!p_.autoshow.showRunning && !p_.autoshow.launchPlaying) return;
        for (int n = pick(8); n > 0 && p_.loop.running; --n) lw::turn(p_, 3);
        if (p_.autoshow.showRunning) gx_.key(' ');
        for (int n = 0; n < 2000 && p_.loop.running && (p_.autoshow.showRunning || p_.autoshow.launchPlaying);
             ++n)
            lw::turn(p_, 3);
        if (p_.loop.running && (p_.autoshow.showRunning || p_.autoshow.launchPlaying)) {
            out_.faults.push_back("the automatic show did not stop within 2000 turns of a key");
            throw Stop{};
        }
        drain();
    }

    // Buttons still held let go, so the lit boxes can be checked.
    void letGo() {
        if (!p_.loop.running) return;
        if (gx_.input().buttons() & gfx::M_LEFT) gx_.leftUp(gx_.input().x(), gx_.input().y());
        if (gx_.input().buttons() & gfx::M_RIGHT) gx_.rightUp(gx_.input().x(), gx_.input().y());
        drain();
        lw::turn(p_, 3);
    }

    gfx::HeadlessDisplay& gx_;
    lw::Program& p_;
    const std::uint8_t* data_;
    std::size_t size_, pos_ = 0;
    std::vector<int> keys_;
    int waysOut_ = 0;
    StreamOutcome out_;
};

}  // namespace

StreamOutcome playEventStream(gfx::HeadlessDisplay& gx, lw::Program& p, const std::uint8_t* data, std::size_t size) {
    return Player(gx, p, data, size).play();
}

StreamOutcome playEventStream(const std::uint8_t* data, std::size_t size) {
    gfx::HeadlessDisplay gx;
    auto p = std::make_unique<lw::Program>(gx);
    return playEventStream(gx, *p, data, size);
}

}  // namespace lwtest
