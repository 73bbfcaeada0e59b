/*
 * Checks a program's state against fixed rules and turns each miss into text, so that a caller
 * without a test framework can report it. brokenInvariants collects failed range checks and
 * compares the lit boxes with the list settingBoxes rebuilds from the settings. panelDrift works
 * in two steps, from the computed state to the recorded lit flags and from those to the pixels on
 * the screen. Both take the program as const and signal success with an empty list, which
 * joinLines turns into an empty string.
 */
#include "support/invariants.h"

#include <algorithm>
#include <sstream>

#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/screen_modes.h"
#include "state/constants.h"
#include "state/program.h"
#include "support/names.h"

namespace lwtest {
namespace {

// Collects "what: value" lines for the checks that fail.
class Checks {
public:
    // The text in `what` names the rule that should hold, not the fault, so a length of 502 reads
    // "captureLength <= 501 (is 502)". The value is printed only on failure, and its type needs
    // nothing more than an output operator.
    template <class T>
    void that(bool ok, const char* what, const T& value) {
        if (ok) return;
        std::ostringstream s;
        s << what << " (is " << value << ")";
        broken_.push_back(s.str());
    }
    // Moves the list out, so it is called once, as the last use of the object.
    std::vector<std::string> take() { return std::move(broken_); }

private:
    std::vector<std::string> broken_;
};

}  // namespace

std::vector<int> settingBoxes(const lw::Program& p) {
    const lw::MotionState& m = p.motion;
    // Three boxes are lit in every mode: one of the pair 31 and 32, one for the screen mode and
    // one for the component mode. Screen mode 2 gives box 37 and component mode 1 gives box 42.
    std::vector<int> lit{m.dt == 0 ? 31 : 32, 35 + p.screen.screenMode, 41 + p.shows.componentMode};
    // In screen mode 0 the list ends with those three, so box 40 is expected dark there even while
    // the third system is on.
    if (p.screen.screenMode != 0) {
        if (m.s0Visible) lit.push_back(57);
        if (m.s1.visible) lit.push_back(58);
        if (m.followS1) lit.push_back(52);
        if (m.thirdSystemOn) lit.push_back(40);
        if (m.thirdSystemOn && m.s2.visible) lit.push_back(75);
        if (p.shows.planeWave) lit.push_back(65);
        // Boxes 48 and 51 work the other way round from the rest: they light when their labels are
        // hidden, and stay dark when there are no clocks at all.
        if (p.clocks.clockCount > 0 && !p.clocks.unitLabelsShown) lit.push_back(48);
        if (p.clocks.clockCount > 0 && !p.clocks.timeLabelsShown) lit.push_back(51);
    }
    return lit;
}

std::vector<std::string> brokenInvariants(const lw::Program& p) {
    Checks c;
    const lw::WaveState& w = p.waves;
    c.that(p.construct.phase == lw::DialogPhase::Closed, "the construction dialog is closed",
           static_cast<int>(p.construct.phase));
    c.that(p.construct.dialogFirstBox == 81, "dialogFirstBox is 81", p.construct.dialogFirstBox);
    c.that(p.construct.dialogLastBox == 94, "dialogLastBox is 94", p.construct.dialogLastBox);
    // A failed check does not stop the ones after it, so one call can report several broken rules.
    c.that(w.captureLength <= 501, "captureLength <= 501", w.captureLength);
    for (int n = 0; n < 24; ++n) {
        // A slot without samples is not held to the two rules below.
        if (!w.hasSamples[n]) continue;
        // The built string lives only until the end of this statement, which is enough because the
        // check copies the text before it returns.
        c.that(w.constructedPeriods[n] > 0, ("constructedPeriods > 0 of slot " + std::to_string(n)).c_str(), w.constructedPeriods[n]);
        c.that(w.samples[n].size() >= 2u, ("two samples or more in slot " + std::to_string(n)).c_str(), w.samples[n].size());
    }
    c.that(p.shows.planeAngle >= -lw::pi / 2 && p.shows.planeAngle <= lw::pi / 2, "planeAngle within -pi/2 .. pi/2", p.shows.planeAngle);
    c.that(p.loop.frameDelay >= 0 && p.loop.frameDelay <= 250000, "frameDelay within 0 .. 250000", p.loop.frameDelay);
    c.that(p.motion.chosenDt >= p.motion.dtStep, "chosenDt >= dtStep", p.motion.chosenDt);
    // The difference is the box number of the current wave: with groupStart 12 and currentSlot 15
    // it is 3, and the loop further down expects box 3 lit and the other eleven dark.
    c.that(w.currentSlot - w.groupStart >= 0 && w.currentSlot - w.groupStart < 12, "currentSlot - groupStart within 0 .. 11", w.currentSlot - w.groupStart);
    c.that(w.halfPeriods <= w.maxHalfPeriods[w.currentSlot] / w.halfPeriodDivisor, "halfPeriods <= maxHalfPeriods[currentSlot] / halfPeriodDivisor", w.halfPeriods);
    c.that(p.shows.compressionNodes <= 99, "compressionNodes <= 99", p.shows.compressionNodes);
    c.that(p.help.firstHelpLine >= 0 && p.help.firstHelpLine <= 94, "help line within 0 .. 94", p.help.firstHelpLine);
    for (int b = 0; b < 12; ++b)
        c.that(p.panel.boxLit[b] == (b == w.currentSlot - w.groupStart ? 1 : 0),
               (boxName(b) + " lit only for the current wave").c_str(), p.panel.boxLit[b]);
    const int screenMode = p.screen.screenMode;
    c.that(screenMode >= 0 && screenMode < 5, "screen mode within 0 .. 4", screenMode);
    // The mode indexes kModes next, so a mode out of range ends the checks here with the faults
    // found so far.
    if (screenMode < 0 || screenMode >= 5) return c.take();
    c.that(p.gx.screen().width() == lw::kModes[screenMode].windowWidth, "the screen is as wide as its mode",
           p.gx.screen().width());
    // Every box held by the mouse was let go again, and the lit boxes are
    // those of the settings that are on. (Screen mode 0 keeps no account of
    // the boxes it does not draw, nor the third system's panel while it is
    // hidden.)
    if (p.panel.heldBox < 0) {
        const std::vector<int> lit = settingBoxes(p);
        // The range starts above the wave boxes checked earlier; boxes 12 to 20 are not looked at.
        // The upper end must agree with settingBoxes, which lists box 75 only while the third
        // system is on.
        for (int k = 21; k <= (screenMode == 0 ? 46 : p.motion.thirdSystemOn ? 75 : 70); ++k) {
            const bool on = std::find(lit.begin(), lit.end(), k) != lit.end();
            c.that(p.panel.boxLit[k] == (on ? 1 : 0),
                   (boxName(k) + (on ? " lit by its setting" : " dark")).c_str(),
                   p.panel.boxLit[k]);
        }
    }
    return c.take();
}

namespace {

// "what at N boxes: first, second, third ..." for a failure message.
std::string countedBoxes(const char* what, const std::vector<std::string>& boxes) {
    // At most four names are written out: six boxes give "at 6 boxes:", four names and then "...".
    std::string s = std::string(what) + " at " + std::to_string(boxes.size()) + (boxes.size() == 1 ? " box:" : " boxes:");
    for (std::size_t i = 0; i < boxes.size() && i < 4; ++i) s += (i ? ", " : " ") + boxes[i];
    if (boxes.size() > 4) s += ", ...";
    return s;
}

std::string litOrDark(bool lit) { return lit ? "lit" : "dark"; }

}  // namespace

std::vector<std::string> panelDrift(const lw::Program& p) {
    std::vector<std::string> lines;
    const lw::PanelState& pn = p.panel;
    const lw::LitBoxes lit = lw::litBoxes(p);
    std::vector<std::string> records, pictures;
    // Covers boxes 0 to 94, the dialog's included, whether or not they are on the screen.
    for (int b = 0; b < 95; ++b) {
        const bool shown = pn.boxLit[b];
        if (shown != lit[b])
            records.push_back(boxName(b) + " shown " + litOrDark(shown) + ", the state has it " + litOrDark(lit[b]));
    }
    // The label of a key box starts one pixel inside its outline on the
    // label's background, the lit or the unlit one. Boxes of the panels not
    // on the screen, the small boxes that screen mode 0 does not draw and the
    // hidden boxes (a flash over what lies there) have no label to look at.
    const int screenMode = p.screen.screenMode;
    const lw::ScreenState& s = p.screen;
    // The third system's boxes are looked at only in screen modes 3 and 4 with that system on;
    // otherwise the walk stops at the main panel's last box.
    const int last = p.motion.thirdSystemOn && screenMode > 2 ? lw::kBoxS2Last : lw::kBoxMainLast;
    // Without a valid mode and a screen of that mode's width the box positions would not fit the
    // picture, so the pixels are left unread. brokenInvariants reports both of these cases itself.
    if (screenMode >= 0 && screenMode < 5 && p.gx.screen().width() == lw::kModes[screenMode].windowWidth) {
        for (int b = lw::kBoxFirstKey; b <= last; ++b) {
            const int kind = pn.boxes[b].kind;
            if ((kind != lw::kReleaseKey && kind != lw::kRepeatKey) || lw::isHiddenBox(b)) continue;
            if (screenMode == 0 && b >= lw::kBoxFirstSmall) continue;
            const lw::Point a = lw::absolutePosition(pn.boxes, b);
            const bool shown = pn.boxLit[b];
            // The pixel is held against the record, not the computed state. A box recorded wrongly
            // but drawn as recorded therefore appears only in the first list.
            if (p.gx.screen().pixel(a.x + 1, a.y + 1) != s.labelBackgrounds[shown ? 1 : 0])
                pictures.push_back(boxName(b) + " not drawn " + litOrDark(shown));
        }
    }
    if (!records.empty()) lines.push_back(countedBoxes("the panel differs from the state", records));
    if (!pictures.empty()) lines.push_back(countedBoxes("the picture differs from the panel's record", pictures));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + '\n';
    return s;
}

}  // namespace lwtest
