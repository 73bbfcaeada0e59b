// The shows and their scales, the compression wave and the plane wave.
#pragma once

#include <array>

namespace lw {

// Amplitude factors indexed [plane][show][slot]: plane 0 for the central waves
// and the line shows, plane 1 for the plane wave.
using ReducTable = std::array<std::array<std::array<double, 24>, 7>, 2>;

struct ShowState {
    int whatisshow = 0;  // current show 0..6
    double wgrid = 0, hgrid = 0;    // grid spacings of the plane shows
    double wgridg = 0, hgridg = 0;  // dense lattice of the small and grey views
    double alpha = 0, alphag = 0, cosalpha = 0, sinalpha = 0;  // depth-axis angles
    double reducpersp = 0, reducpgris = 0, reducp = 0;          // projection scales
    double gam = 0, cosgam = 0, singam = 0;  // direction of the plane wave's normal
    double pasgam = 0, epsilongam = 0;
    ReducTable reductabondex{}, reductabondey{}, reductabondecx{}, reductabondecy{};
    double reducx = 0, reducy = 0, reducxpl = 0, reducypl = 0;  // effective amplitude factors
    double reducstep = 0.0125, maxreduc = 4.0;  // step and upper bound of a table factor
    double epsilon = 0.05;  // radius used instead of 0 at the centre of a central wave

    // The compression wave.
    double omega = 0, maxiomega = 0, miniomega = 0, pasomega = 0;
    double reduccomp = 2.5, sreduccomp = 0, pasreduccomp = 0.025, maxireduccomp = 7.0;  // its amplitude
    int nperiodcomp = 2;
    double lgh0comp = 0, lgh0compp = 0;  // node radius in units and pixels
    std::array<double, 100> tanxegx{};   // 0, then the positive roots of tan x = x

    int planewave = 0;  // the plane wave replaces the central waves

    // Profiles of the drawn wave: outgoing f and incoming g of y and of x.
    int ify = 3, igy = 3, ifx = 0, igx = 0;
    int ncomp = 2;  // components drawn: 0 outgoing, 1 incoming, 2 both
};

}  // namespace lw
