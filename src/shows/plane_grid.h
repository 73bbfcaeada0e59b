// The dots of the plane shows (3/7 to 7/7) and how the waves of the shown
// systems move them: the grid of rows and columns (or the dense lattice), the
// wrap of the ring-shaped wave area, the place and time of a dot in S1 and S2
// by the Lorentz formulas, and the displacement each system gives a dot.
// The views differ only in what they draw for a displaced dot.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "gfx/context.h"
#include "state/constants.h"
#include "state/program.h"

namespace lw {

// Which wave moves the dots: across the direction of propagation (grid,
// surface and lattice views) or along it (the compression view).
enum class PlaneWaveKind { Transverse, Compression };

// One system's displacement of one dot, in units (up positive); zero for a
// hidden system.
struct Shift {
    double dx = 0, dy = 0;
};
using Shifts = std::array<Shift, 3>;  // S0, S1, S2

// The sum of the systems' displacements of a dot in pixels, horizontally and
// downward, each system's rounded on its own.
// A displacement of d units in pixels; most dots are left alone by most
// systems, and a zero one rounds to -0 as Rd(0) does.
inline double pixels(double u, double d) { return d == 0 ? -0.0 : Rd(u * d); }
inline double pixelShiftX(const Shifts& s, double ux) {
    return pixels(ux, s[0].dx) + pixels(ux, s[1].dx) + pixels(ux, s[2].dx);
}
inline double pixelShiftY(const Shifts& s, double uy) {
    return -pixels(uy, s[0].dy) - pixels(uy, s[1].dy) - pixels(uy, s[2].dy);
}
// The height of a dot in the surface views: every x and y displacement
// added, a positive y one raising it.
inline double surfaceHeight(const Shifts& s, double ux, double uy) {
    double z = 0;
    for (const Shift& k : s) z += pixels(ux, k.dx) + pixels(uy, k.dy);
    return z;
}

// Where a dot column lies for one system: its column position X in units
// from S0's origin (before the Lorentz step), its place in the system and c
// times the system's time there.
struct ColumnPlace {
    double X = 0, place = 0, ctime = 0;
};

// A system's part in this frame's plane show.
struct PlaneSystem {
    bool shown = false;
    bool central = false;  // moves the dots by its central wave
    double kminus = 0, kplus = 0;  // wrap offsets of its left and right references
    double rowsThreshold = 0, columnsThreshold = 0;  // beyond it, the left offset
    double lo = 0, hi = 0;  // plane limits of its column position, in units
    // Place = a X + b t + pp and c times the time = a2 X + b2 t + pp2.
    double a = 1, b = 0, pp = 0, a2 = 0, b2 = 0, pp2 = 0;
    double mid = 0;  // row of its centre
};

class PlaneGrid {
public:
    PlaneGrid(const Program& p, PlaneWaveKind kind);

    // The grid views: every grid row (top to bottom) with a dot every 5
    // pixels, then every grid column (left to right) with a dot every 5
    // pixels down it; dot(x, y, shifts) for each dot.
    template <class Dot>
    void gridPasses(Dot&& dot) const;
    // The dense lattice of shows 6/7 and 7/7: columns only.
    template <class Dot>
    void latticePass(Dot&& dot) const;

    // The system's place of dot column x, taking the left offset beyond
    // `threshold` (pixels from origin).
    ColumnPlace column(int k, double x, double threshold) const;
    // The system's displacement of a dot at column place c and row
    // coordinate q (units, up positive).
    Shift shift(int k, const ColumnPlace& c, double q) const {
        const PlaneSystem& s = sys_[k];
        if (!s.central) return plane(s, c, q);
        return kind_ == PlaneWaveKind::Compression ? centralCompression(c, q) : centralTransverse(c, q);
    }

    const PlaneSystem& system(int k) const { return sys_[k]; }

private:
    // Dots of a row (or of a column) whose column places (or row
    // coordinates) a pass keeps rather than works out again for each.
    static constexpr long kStore = 512;

    // The row coordinate of a dot on row y for system k (units, up positive).
    double rowCoordinate(int k, double y) const { return (sys_[k].mid - y) / uy_; }
    // A run of evenly spaced values, both ends included.
    struct Run {
        double first = 0, step = 1;
        long last = -1;  // index of the last value
        double at(long i) const { return first + step * i; }
    };
    static Run run(double first, double end, double step);

    template <class Dot>
    void columnsPass(Dot&& dot, const Run& columns, const Run& rows) const;
    // Dot j and dot mirror - j of a run of dots lie on either side of a
    // system's centre, at opposite places in one row or at opposite row
    // coordinates in one column, when the run is evenly spaced from `first`
    // and the centre, at `centre`, lies on a dot or halfway between two; the
    // dots of the run start at index `from` of the whole row or column. Only
    // a guess: shiftRun checks that the two dots do mirror each other.
    static long mirrorOf(double centre, const Run& dots, long from) {
        return std::lround(2 * (centre - dots.first) / dots.step) - 2 * from;
    }
    // System k's shifts of m dots into out[j][k]: the column places c[j]
    // (or c[0] for all) and the row coordinates q[j] (or q[0]); zero for a
    // hidden system. A dot whose mirror (dot mirror - j, with the same time
    // and the opposite place or row coordinate) came before it in the run
    // takes its shift from the mirror's: a central wave moves the two alike.
    void shiftRun(int k, long m, const ColumnPlace* c, bool eachPlace, const double* q, bool eachRow, long mirror,
                  Shifts* out) const;

    static double squareCut(double radius);
    // The profile functions of a component, null for the zero profile.
    struct Component {
        Profile f = nullptr, g = nullptr;
    };
    Component component(int f, int g) const;
    // Profile f at a less profile g at b.
    double pair(const Component& fg, double a, double b) const;
    Shift centralTransverse(const ColumnPlace& c, double q) const;
    Shift centralCompression(const ColumnPlace& c, double q) const;
    Shift plane(const PlaneSystem& s, const ColumnPlace& c, double q) const;

    const WaveState& w_;
    const ShowState& sh_;
    PlaneWaveKind kind_;
    int slot_;
    Component x_, y_;  // the profiles of the x and the y displacement
    double ux_, uy_, t_;
    double s0HalfLength_;
    double s0HalfLengthCut_, compCut_;  // squares beyond which the central waves surely leave a dot alone
    std::array<PlaneSystem, 3> sys_;
    Run gridRows_, rowDots_, gridColumns_, columnDots_;
    Run latticeColumns_, latticeRows_;
};

template <class Dot>
void PlaneGrid::gridPasses(Dot&& dot) const {
    // Rows: the row coordinates once per row; the column places are the same
    // on every row, worked out once when the row's dots fit the store. Each
    // system's shifts of a run of dots first, then the dots in order.
    const long n = rowDots_.last + 1;
    std::array<std::array<ColumnPlace, kStore>, 3> places;
    std::array<Shifts, kStore> shifts;
    long placesFrom = -1;  // first dot of the kept places
    for (long i = 0; i <= gridRows_.last; ++i) {
        const double y = gridRows_.at(i);
        for (long j0 = 0; j0 < n; j0 += kStore) {
            const long m = std::min(n - j0, kStore);
            if (placesFrom != j0) {
                for (int k = 0; k < 3; ++k)
                    if (sys_[k].shown)
                        for (long j = 0; j < m; ++j)
                            places[k][j] = column(k, rowDots_.at(j0 + j), sys_[k].rowsThreshold);
                placesFrom = j0;
            }
            for (int k = 0; k < 3; ++k) {
                const double q = rowCoordinate(k, y);
                // S0's place is the column position, its time the same in
                // every column: its wave is symmetric about its origin.
                const long mirror = mirrorOf(-sys_[k].kplus, rowDots_, j0);
                shiftRun(k, m, places[k].data(), true, &q, false, mirror, shifts.data());
            }
            for (long j = 0; j < m; ++j) dot(rowDots_.at(j0 + j), y, shifts[j]);
        }
    }
    columnsPass(dot, gridColumns_, columnDots_);
}

template <class Dot>
void PlaneGrid::latticePass(Dot&& dot) const {
    columnsPass(dot, latticeColumns_, latticeRows_);
}

template <class Dot>
void PlaneGrid::columnsPass(Dot&& dot, const Run& columns, const Run& rows) const {
    // The column places once per column; the row coordinates are the same in
    // every column, worked out once when the column's dots fit the store.
    const long n = rows.last + 1;
    std::array<std::array<double, kStore>, 3> q;
    std::array<Shifts, kStore> shifts;
    long rowsFrom = -1;  // first dot of the kept row coordinates
    for (long i = 0; i <= columns.last; ++i) {
        const double x = columns.at(i);
        std::array<ColumnPlace, 3> c{};
        for (int k = 0; k < 3; ++k)
            if (sys_[k].shown) c[k] = column(k, x, sys_[k].columnsThreshold);
        for (long j0 = 0; j0 < n; j0 += kStore) {
            const long m = std::min(n - j0, kStore);
            if (rowsFrom != j0) {
                for (int k = 0; k < 3; ++k)
                    if (sys_[k].shown)
                        for (long j = 0; j < m; ++j) q[k][j] = rowCoordinate(k, rows.at(j0 + j));
                rowsFrom = j0;
            }
            // Every system's wave is symmetric about its row.
            for (int k = 0; k < 3; ++k)
                shiftRun(k, m, &c[k], false, q[k].data(), true, mirrorOf(sys_[k].mid, rows, j0), shifts.data());
            for (long j = 0; j < m; ++j) dot(x, rows.at(j0 + j), shifts[j]);
        }
    }
}

// The red marks of the systems' red points while clocks are laid: S2's, then
// S1's, then S0's, each of a shown system. mark(column, row) gets the
// column brought into the wave area and the row of the system's line.
template <class Mark>
void forEachRedMark(const Program& p, Mark&& mark) {
    const MotionState& m = p.motion;
    const ScreenState& s = p.screen;
    if (p.clocks.clockCount == 0) return;
    auto column = [&](double offset) {
        const double x = offset + s.origin;
        return x - s.width * std::floor(x / s.width);
    };
    if (m.s2.visible) mark(column(m.s2.redPointPixels), m.s2.lineRow);
    if (m.s1.visible) mark(column(m.s1.redPointPixels), m.s1.lineRow);
    if (m.s0Visible) mark(column(Rd(p.waves.ux * m.redPoint)), s.s0LineRow);
}

// The flat red marks of the grid and compression views.
void drawRedMarks(const Program& p, gfx::Context& waveArea);

}  // namespace lw
