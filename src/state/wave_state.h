// The wave table: profile functions and the 24 wave slots.
#pragma once

#include <array>
#include <vector>

namespace lw {

struct WaveState;

// A profile maps one argument to one displacement. The built-in ones ignore
// the table and the slot; the sampled ones read the samples of the slot.
using Profile = double (*)(const WaveState& w, int slot, double u);

// Index in the profile table of the profile that is 0 everywhere: the
// component left out, or no displacement along the string.
constexpr int kZeroProfile = 24;
// Index in the profile table of the sampled profile along the string of a
// constructed wave.
constexpr int kXSamplesProfile = 39;

struct WaveState {
    std::array<Profile, 40> l{};   // the profile functions; a constructed slot holds the sampled one
    std::array<Profile, 24> sl{};  // the built-in profile of each slot
    std::array<double, 40> per{};  // period of each slot (entries 24..38 unused)
    std::array<double, 24> sper{};   // built-in periods
    std::array<double, 24> sperc{};  // periods of constructed waves
    // Index in l of the profile giving each slot's x displacement.
    std::array<int, 24> lxw{kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile,
                            kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, 25, 26,
                            27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
    std::array<int, 24> slxw{};
    std::array<int, 24> slxwc{};  // x profile of each constructed wave: kZeroProfile or 39
    // Half-periods drawn for each slot.
    std::array<int, 24> nperiodi{10, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2};
    std::array<int, 24> snperiodi{};
    std::array<int, 24> nperiodci{};  // half-periods of each constructed wave
    std::array<int, 24> maxperiodi{}, smaxperiodi{}, maxperiodci{};  // set at each mode entry
    std::array<int, 48> iscalloc{};  // sample buffer i exists
    // wbp[n]: transverse samples of slot n's constructed wave, one per 1/ux
    // unit over a period plus the closing one; wbp[n + 24]: its x samples.
    std::array<std::vector<double>, 48> wbp{};
    // The wave being built: lenwbpy samples per period. While drawing, wbpy
    // and wbpx hold the screen row of each sample, afterwards they are
    // scratch for the smoothing; swbpy and swbpx keep the samples as drawn
    // or picked up, for the cancel. The flags say that they exist.
    int lenwbpy = 0;
    std::vector<double> wbpy, swbpy, wbpx, swbpx;
    int iscallocwbpy = 0, iscallocwbpx = 0;
    int ux = 0, uy = 0;  // pixels per unit, horizontally and of displacement
    int nw = 0;        // current wave slot
    int nperiod = 0;   // half-periods of the current wave
    int groupofw = 0;  // first slot of the displayed group: 0 or 12
    int clicked = -1;  // code of the last wave key dispatched
    int markedwave = -1, cordmarkedwave = 0;
    int divmaxperiodi = 1;
    double nperiodboxdraw = 2.0;  // periods drawn in a miniature

    // Profile i of the table at u; a sampled profile reads the samples of
    // slot `slot`.
    double f(int i, int slot, double u) const { return l[i](*this, slot, u); }
};

}  // namespace lw
