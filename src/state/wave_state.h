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
    std::array<Profile, 40> profiles{};   // the profile functions; a constructed slot holds the sampled one
    std::array<Profile, 24> builtinProfiles{};  // the built-in profile of each slot
    std::array<double, 40> periods{};  // period of each slot (entries 24..38 unused)
    std::array<double, 24> builtinPeriods{};   // built-in periods
    std::array<double, 24> constructedPeriods{};  // periods of constructed waves
    // Index in l of the profile giving each slot's x displacement.
    std::array<int, 24> xProfiles{kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile,
                            kZeroProfile, kZeroProfile, kZeroProfile, kZeroProfile, 25, 26,
                            27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
    std::array<int, 24> builtinXProfiles{};
    std::array<int, 24> constructedXProfiles{};  // x profile of each constructed wave: kZeroProfile or 39
    // Half-periods drawn for each slot.
    std::array<int, 24> slotHalfPeriods{10, 2, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2};
    std::array<int, 24> builtinHalfPeriods{};
    std::array<int, 24> constructedHalfPeriods{};  // half-periods of each constructed wave
    std::array<int, 24> maxHalfPeriods{}, builtinMaxHalfPeriods{}, constructedMaxHalfPeriods{};  // set at each mode entry
    std::array<bool, 48> hasSamples{};  // sample buffer i exists
    // samples[n]: transverse samples of slot n's constructed wave, one per 1/ux
    // unit over a period plus the closing one; samples[n + 24]: its x samples.
    std::array<std::vector<double>, 48> samples{};
    // The wave being built: captureLength samples per period. While drawing, workY
    // and workX hold the screen row of each sample, afterwards they are
    // scratch for the smoothing; savedY and savedX keep the samples as drawn
    // or picked up, for the cancel. The flags say that they exist.
    int captureLength = 0;
    std::vector<double> workY, savedY, workX, savedX;
    bool hasWorkY = false, hasWorkX = false;
    int ux = 0, uy = 0;  // pixels per unit, horizontally and of displacement
    int currentSlot = 0;        // current wave slot
    int halfPeriods = 0;   // half-periods of the current wave
    int groupStart = 0;  // first slot of the displayed group: 0 or 12
    int lastWaveKey = -1;  // code of the last wave key dispatched
    int markedSlot = -1, markedConstructed = 0;
    int halfPeriodDivisor = 1;
    double miniaturePeriods = 2.0;  // periods drawn in a miniature

    // Profile i of the table at u; a sampled profile reads the samples of
    // slot `slot`.
    double f(int i, int slot, double u) const { return profiles[i](*this, slot, u); }
};

}  // namespace lw
