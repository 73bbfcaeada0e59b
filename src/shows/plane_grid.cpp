#include "shows/plane_grid.h"

#include <cmath>
#include <limits>

namespace lw {
namespace {

constexpr double kDotStep = 5;   // pixels between two dots of a row or a column
constexpr int kExtraRows = 2;    // grid rows beyond each edge of the area

// The Lorentz coefficients of a moving system: its place and c times its
// time at column position X (units) and time t.
void lorentz(PlaneSystem& s, const SystemMotion& m, double c) {
    s.a = (m.backwardFactor + m.forwardFactor) / 2;
    s.b = (m.backwardFactor - m.forwardFactor) * c / 2;
    s.pp = (m.backwardPhase - m.forwardPhase) / 2;
    s.a2 = (m.backwardFactor - m.forwardFactor) / 2;
    s.b2 = (m.backwardFactor + m.forwardFactor) * c / 2;
    s.pp2 = (m.backwardPhase + m.forwardPhase) / 2;
}

}  // namespace

PlaneGrid::Run PlaneGrid::run(double first, double end, double step) {
    // The ends lie a whole number of steps apart.
    return Run{first, step, std::lround((end - first) / step)};
}

PlaneGrid::PlaneGrid(const Program& p, PlaneWaveKind kind)
    : w_(p.waves),
      sh_(p.shows),
      kind_(kind),
      slot_(p.waves.currentSlot),
      x_(component(p.shows.outgoingX, p.shows.incomingX)),
      y_(component(p.shows.outgoingY, p.shows.incomingY)),
      ux_(p.waves.ux),
      uy_(p.waves.uy),
      t_(p.motion.t),
      s0HalfLength_(p.motion.s0HalfLength),
      s0HalfLengthCut_(squareCut(p.motion.s0HalfLength)),
      compCut_(squareCut(p.shows.compressionRadius)) {
    const ScreenState& s = p.screen;
    const MotionState& m = p.motion;
    const bool planeWave = sh_.planeWave;
    const bool compression = kind == PlaneWaveKind::Compression;
    const double width = s.width, height = s.height;
    const double origin = s.origin;

    // The ring: column x stands for every x + k width. K(r) takes a column to
    // the copy of the ring holding reference r (pixels from origin).
    auto K = [&](double r) { return width * std::floor((origin + r) / width) - origin; };
    const double band = s.width / 2 - sh_.gridSpacingX;  // half width of a plane wave's band
    const double bandUnits = band / ux_;

    // S0: at rest, its place the column position and its time that of S0.
    PlaneSystem& s0 = sys_[0];
    s0.shown = m.s0Visible;
    s0.central = !planeWave || m.s0KeepsCentralWave;
    s0.a = 1;
    s0.b2 = m.c;
    s0.mid = s.s0LineRow;
    const double reach0 = compression ? sh_.compressionRadiusPixels : m.s0HalfLengthPixels;
    s0.lo = -bandUnits;
    s0.hi = bandUnits;

    for (int k = 1; k <= 2; ++k) {
        const MovingSystem& ms = m.system(k);
        PlaneSystem& sk = sys_[k];
        sk.shown = ms.visible;
        sk.central = !planeWave || ms.keepsCentralWave;
        lorentz(sk, ms, m.c);
        sk.mid = ms.lineRow;
        sk.lo = ms.originX - bandUnits;
        sk.hi = ms.originX + bandUnits;
    }

    // Offsets from the wave's ends, or from the band's with the plane wave;
    // a system tests its own wave's threshold in the rows pass, the columns
    // pass follows the plane wave alone.
    const std::array<double, 3> centralEnd{reach0, m.s1.waveEnd, m.s2.waveEnd};
    const std::array<double, 3> planeCentre{0, m.s1.originPixels, m.s2.originPixels};
    for (int k = 0; k < 3; ++k) {
        PlaneSystem& sk = sys_[k];
        const double planeEnd = planeCentre[k] + band;
        if (planeWave) {
            sk.kminus = K(planeCentre[k] - band);
            sk.kplus = K(planeEnd);
        } else if (k == 0) {
            sk.kminus = K(-reach0);
            sk.kplus = K(reach0);
        } else {
            sk.kminus = K(m.system(k).firstSampledColumn);
            sk.kplus = K(m.system(k).lastSampledColumn);
        }
        sk.rowsThreshold = sk.central ? centralEnd[k] : planeEnd;
        sk.columnsThreshold = planeWave ? planeEnd : centralEnd[k];
    }

    // Dots and grid lines aligned on the origin and on S0's row, the rows
    // reaching two grid rows beyond each edge.
    const double w0 = origin - width * std::floor(origin / width);
    const double s0LineRow = s.s0LineRow;
    rowDots_ = run(w0 - kDotStep * std::floor(w0 / kDotStep), w0 + kDotStep * std::floor((width - w0) / kDotStep),
                   kDotStep);
    gridColumns_ = run(w0 - sh_.gridSpacingX * std::floor(w0 / sh_.gridSpacingX),
                       w0 + sh_.gridSpacingX * std::floor((width - w0) / sh_.gridSpacingX), sh_.gridSpacingX);
    const double row0 = s0LineRow - sh_.gridSpacingY * std::floor(s0LineRow / sh_.gridSpacingY) - kExtraRows * sh_.gridSpacingY;
    const double rowN = s0LineRow + sh_.gridSpacingY * std::floor((height - s0LineRow) / sh_.gridSpacingY) + kExtraRows * sh_.gridSpacingY;
    gridRows_ = run(row0, rowN, sh_.gridSpacingY);
    columnDots_ = run(row0, rowN, kDotStep);

    latticeColumns_ = run(w0 - sh_.latticeSpacingX * std::floor(w0 / sh_.latticeSpacingX),
                          w0 + sh_.latticeSpacingX * std::floor((width - w0) / sh_.latticeSpacingX), sh_.latticeSpacingX);
    latticeRows_ = run(s0LineRow - sh_.latticeSpacingY * std::floor(s0LineRow / sh_.latticeSpacingY) - kExtraRows * sh_.latticeSpacingY,
                       s0LineRow + sh_.latticeSpacingY * std::floor((height - s0LineRow) / sh_.latticeSpacingY) + kExtraRows * sh_.latticeSpacingY,
                       kDotStep);
}

ColumnPlace PlaneGrid::column(int k, double x, double threshold) const {
    const PlaneSystem& s = sys_[k];
    double X = x + s.kplus;
    if (X > threshold) X = x + s.kminus;
    X /= ux_;
    return ColumnPlace{X, s.a * X + s.b * t_ + s.pp, s.a2 * X + s.b2 * t_ + s.pp2};
}

// Flattened: the wave functions inlined into their loops.
[[gnu::flatten]] void PlaneGrid::shiftRun(int k, long m, const ColumnPlace* c, bool eachPlace, const double* q,
                                          bool eachRow, long mirror, Shifts* out) const {
    const PlaneSystem& s = sys_[k];
    const long dc = eachPlace ? 1 : 0, dq = eachRow ? 1 : 0;
    if (!s.shown) {
        for (long j = 0; j < m; ++j) out[j][k] = Shift{};
        return;
    }
    if (!s.central) {
        for (long j = 0; j < m; ++j) out[j][k] = plane(s, c[j * dc], q[j * dq]);
        return;
    }
    const bool compression = kind_ == PlaneWaveKind::Compression;
    // A column farther from the centre than the wave reaches: all its dots
    // are left alone (their squared distances are at least the place's).
    const double cut = compression ? compCut_ : s0HalfLengthCut_;
    if (!eachPlace && c[0].place * c[0].place > cut) {
        for (long j = 0; j < m; ++j) out[j][k] = Shift{};
        return;
    }
    // Dot j mirrors dot jm: the same distance from the centre at the same
    // time. A compression wave pushes the two in opposite directions across
    // the mirror.
    auto mirrors = [&](long j, long jm) {
        if (eachPlace) return c[jm].ctime == c[j].ctime && c[jm].place == -c[j].place && !eachRow;
        return eachRow && q[jm] == -q[j];
    };
    for (long j = 0; j < m; ++j) {
        const long jm = mirror - j;
        if (jm >= 0 && jm < j && mirrors(j, jm)) {
            const Shift& t = out[jm][k];
            out[j][k] = !compression ? t : eachPlace ? Shift{-t.dx, t.dy} : Shift{t.dx, -t.dy};
        } else if (compression) {
            out[j][k] = centralCompression(c[j * dc], q[j * dq]);
        } else {
            out[j][k] = centralTransverse(c[j * dc], q[j * dq]);
        }
    }
}

PlaneGrid::Component PlaneGrid::component(int f, int g) const {
    // The zero profile is left uncalled: most waves have no x profile, and a
    // single component leaves the other out.
    return {f == kZeroProfile ? nullptr : w_.profiles[f], g == kZeroProfile ? nullptr : w_.profiles[g]};
}

double PlaneGrid::pair(const Component& fg, double a, double b) const {
    const double fa = fg.f ? fg.f(w_, slot_, a) : 0;
    const double gb = fg.g ? fg.g(w_, slot_, b) : 0;
    return fa - gb;
}

double PlaneGrid::squareCut(double radius) {
    // Beyond radius^2 (1 + 1e-6) the root is beyond the radius whatever the
    // rounding; without a sound square, no cut.
    if (!(radius > 1e-100 && radius < 1e100)) return std::numeric_limits<double>::infinity();
    return radius * radius * (1 + 1e-6);
}

Shift PlaneGrid::centralTransverse(const ColumnPlace& c, double q) const {
    const double p = c.place, tau = c.ctime;
    const double r2 = p * p + q * q;
    if (r2 > s0HalfLengthCut_) return {};  // far off the wave, no root needed
    double r = std::sqrt(r2);
    if (r > s0HalfLength_) return {};
    if (r == 0) r = sh_.epsilon;  // the centre itself is taken a little off it
    // A component of two zero profiles is 0, and 0 / r is 0 for any r > 0.
    auto part = [&](const Component& fg, double reduc) {
        if (!fg.f && !fg.g && r > 0) return 0.0 * reduc;
        return pair(fg, tau - r, tau + r) / r * reduc;
    };
    const double dx = part(x_, sh_.factorX);
    const double dy = part(y_, sh_.factorY);
    return {dx, dy};
}

Shift PlaneGrid::centralCompression(const ColumnPlace& c, double q) const {
    const double p = c.place, tau = c.ctime;
    const double r2 = p * p + q * q;
    if (r2 > compCut_) return {};
    const double r = std::sqrt(r2);
    // Cut at its node circle; the centre itself does not move.
    if (r > sh_.compressionRadius || r == 0) return {};
    const double a = tau - r, b = tau + r, w = sh_.omega;
    // The radial derivative of the potential -cos(w a)/r (outgoing),
    // cos(w b)/r (incoming) or of their sum.
    double A;
    if (sh_.componentMode == 0)
        A = std::cos(w * a) / r2 - w * std::sin(w * a) / r;
    else if (sh_.componentMode == 1)
        A = -std::cos(w * b) / r2 - w * std::sin(w * b) / r;
    else
        A = (std::cos(w * a) - std::cos(w * b)) / r2 - w * (std::sin(w * a) + std::sin(w * b)) / r;
    A *= sh_.compressionAmplitude;
    return {p * A / r, q * A / r};
}

Shift PlaneGrid::plane(const PlaneSystem& s, const ColumnPlace& c, double q) const {
    const double d = c.place * sh_.cosPlaneAngle + q * sh_.sinPlaneAngle;
    if (std::fabs(d) > s0HalfLength_ || c.X < s.lo || c.X > s.hi) return {};
    const double tau = c.ctime;
    const double y = pair(y_, tau - d, tau + d) * sh_.planeFactorY;
    const double x = pair(x_, tau - d, tau + d) * sh_.planeFactorX;
    if (kind_ == PlaneWaveKind::Compression) {
        // Along the direction of propagation.
        const double A = y + x;
        return {sh_.cosPlaneAngle * A, sh_.sinPlaneAngle * A};
    }
    return {x, y};
}

void drawRedMarks(const Program& p, gfx::Context& waveArea) {
    const double tickHalfHeight = p.screen.tickHalfHeight;
    const gfx::Color red = p.screen.redColour;
    forEachRedMark(p, [&](double x, double row) {
        waveArea.vline(toPixel(x), toPixel(row - tickHalfHeight), toPixel(row + tickHalfHeight), red);
    });
}

}  // namespace lw
