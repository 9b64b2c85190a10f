/*
 * Fits a straight line to a record's measured points by least squares, as an angle or as
 * coefficients, both from the same sums, and takes records out of use without wiping what was
 * measured.
 */
#include "dial/MeasuredData.h"

#include <algorithm>
#include <cmath>

#include "astro/Angles.h"

namespace {

struct Sums {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
};

// Sums over the first PointCount points (never beyond the ten slots).
Sums SumsOf(const CMeasuredLine& line) {
    Sums s;
    const int count = std::clamp(line.PointCount, 0, kMeasuredSlots);
    for (int i = 0; i < count; ++i) {
        const double x = line.X[i], y = line.Y[i];
        s.sx += x;
        s.sy += y;
        s.sxx += x * x;
        s.sxy += x * y;
    }
    s.n = count;
    return s;
}

}  // namespace

int CMeasuredLine::Clear() {
    PointCount = 0;
    Used.fill(0);
    return 1;
}

int CMeasuredPoint::Clear() {
    Used = 0;
    return 1;
}

double CMeasuredLine::SlopeAngle() const {
    const Sums s = SumsOf(*this);
    const double num = s.n * s.sxy - s.sx * s.sy;
    const double den = s.n * s.sxx - s.sx * s.sx;
    // One point at (3, 4) gives 12 - 12 over 9 - 9; atan2(0, 0) would turn that into 0, a
    // horizontal line.
    if (num == 0 && den == 0) return 90;
    return qastro::RadTimes180OverPi(std::atan2(num, den));
}

void CMeasuredLine::FitLine(double& a, double& b, double& c) const {
    const Sums s = SumsOf(*this);
    const double e = s.n * s.sxx - s.sx * s.sx;
    if (std::fabs(e) < 0.0001) {
        a = 1;
        b = 0;
        c = -s.sx / s.n;
        return;
    }
    a = s.n * s.sxy - s.sx * s.sy;
    b = -e;
    c = s.sy * s.sxx - s.sxy * s.sx;
    // f is minus the slope: (0, 0) and (1, 2) give a = 2, b = -1, f = -2, hence -2 x + y = 0.
    const double f = a / b;
    if (f >= 1000) return;
    a = f;
    c = c / b;
    b = 1;
}
