// The shows and their scales, the compression wave and the plane wave.
#pragma once

#include <array>

namespace lw {

// Amplitude factors indexed [plane][show][slot]: plane 0 for the central waves
// and the line shows, plane 1 for the plane wave.
using ReducTable = std::array<std::array<std::array<double, 24>, 7>, 2>;

// The seven shows, "Show 1/7" to "Show 7/7"; the first two are the line
// shows, the others the plane shows. They index the per-show tables.
enum Show : int {
    kShowString,       // 1/7: the standing wave on a string
    kShowCentralLine,  // 2/7: a central wave seen along a line
    kShowGrid,         // 3/7: the grid of dots
    kShowCompression,  // 4/7: the compression wave
    kShowSurface,      // 5/7: the surface
    kShowSmallScreen,  // 6/7: the small picture
    kShowGrey,         // 7/7: shades of grey
};
constexpr int kShowCount = 7;

struct ShowState {
    Show showIndex = kShowString;  // the current show
    double gridSpacingX = 0, gridSpacingY = 0;    // grid spacings of the plane shows
    double latticeSpacingX = 0, latticeSpacingY = 0;  // dense lattice of the small and grey views
    double alpha = 0, latticeAlpha = 0, cosAlpha = 0, sinAlpha = 0;  // depth-axis angles
    double surfaceScale = 0, latticeScale = 0, projectionScale = 0;          // projection scales
    double planeAngle = 0, cosPlaneAngle = 0, sinPlaneAngle = 0;  // direction of the plane wave's normal
    double planeAngleStep = 0, planeAngleSnap = 0;
    ReducTable builtinFactorsX{}, builtinFactorsY{}, constructedFactorsX{}, constructedFactorsY{};
    double factorX = 0, factorY = 0, planeFactorX = 0, planeFactorY = 0;  // effective amplitude factors
    double factorStep = 0.0125, maxFactor = 4.0;  // step and upper bound of a table factor
    double epsilon = 0.05;  // radius used instead of 0 at the centre of a central wave

    // The compression wave.
    double omega = 0, maxOmega = 0, minOmega = 0, omegaStep = 0;
    double compressionAmplitude = 2.5, compressionInvariant = 0, compressionAmplitudeStep = 0.025, maxCompressionAmplitude = 7.0;  // its amplitude
    int compressionNodes = 2;
    double compressionRadius = 0, compressionRadiusPixels = 0;  // node radius in units and pixels
    std::array<double, 100> tanRoots{};   // 0, then the positive roots of tan x = x

    bool planeWave = false;  // the plane wave replaces the central waves

    // Profiles of the drawn wave: outgoing f and incoming g of y and of x.
    int outgoingY = 3, incomingY = 3, outgoingX = 0, incomingX = 0;
    int componentMode = 2;  // components drawn: 0 outgoing, 1 incoming, 2 both
};

}  // namespace lw
