#include "dial/LitTest.h"

#include <algorithm>
#include <cmath>

#include "astro/AstroMath.h"

namespace qdial {

PlaneFacing::PlaneFacing(double inclinationDeg, double declinationDeg)
    : sinI_(std::sin(DegToRad(inclinationDeg))),
      cosI_(std::cos(DegToRad(inclinationDeg))),
      sinD_(std::sin(DegToRad(declinationDeg))),
      cosD_(std::cos(DegToRad(declinationDeg))) {}

double PlaneFacing::Height(const DialPoint& p) const {
    const double A = DegToRad(p.Azimuth), H = DegToRad(p.Altitude);
    // The sun's direction: across the plane's normal, towards it (before the turn), up.
    const double E = -std::cos(H) * std::sin(A);
    const double N = std::cos(H) * std::cos(A);
    const double U = std::sin(H);
    const double N1 = cosD_ * N - sinD_ * E;  // turned by the declination
    return sinI_ * N1 + cosI_ * U;            // tilted by the inclination: the height over the plane
}

double PlaneFacing::ElevationDeg(const DialPoint& p) const {
    return RadToDeg(std::asin(std::clamp(Height(p), -1.0, 1.0)));
}

// A single-thread dial tests hundreds of thousands of points a paint, and the sines and
// cosines are most of the cost. A first look in single precision settles every point whose sun
// is not within a hair of the plane: with both angles below 8 radians each of the four sines
// and cosines is off by less than 6e-7, so the height by less than 3e-6, and a height beyond
// 1e-5 has the sign the double-precision computation gives. The rest take that computation.
bool PlaneFacing::Lights(const DialPoint& p, bool inPlaneLit) const {
    const double a = DegToRad(p.Azimuth), h = DegToRad(p.Altitude);
    if (std::fabs(a) < 8 && std::fabs(h) < 8) {
        float sinA = 0, cosA = 0, sinH = 0, cosH = 0;
        ::sincosf(static_cast<float>(a), &sinA, &cosA);
        ::sincosf(static_cast<float>(h), &sinH, &cosH);
        const double z = sinI_ * (cosD_ * cosH * cosA + sinD_ * cosH * sinA) + cosI_ * sinH;
        if (z > 1e-5) return true;
        if (z < -1e-5) return false;
    }
    const double z = Height(p);
    return inPlaneLit ? z >= 0 : z > 0;
}

bool LitTest::operator()(const DialPoint& p) const {
    if (present && IsAbsentCoordinate(p.X, p.Y)) return false;
    if (zenithUnlit && std::fabs(p.Altitude) == 90) return false;
    double value = 0;
    switch (by) {
        case By::Anything:
            return true;
        case By::WallAzimuth:
            // Some families store the azimuth from the wall a whole turn away (azimuth lines on a
            // wall facing away from the equator hold -350..-280 for 10..80): reduce it first.
            // Within +-180 the remainder is the azimuth itself; most points are, and the
            // remainder's call is a good part of a paint's cost.
            value = std::fabs(p.Azimuth) <= 180 ? p.Azimuth : std::remainder(p.Azimuth, 360.0);
            return limitLit ? -limit <= value && value <= limit : -limit < value && value < limit;
        case By::StoredAzimuth:
            value = p.Azimuth;
            return limitLit ? -limit <= value && value <= limit : -limit < value && value < limit;
        case By::Altitude:
            value = p.Altitude;
            break;
        case By::PlaneElevation:
            // The elevation has the sign of the height over the plane.
            if (limit == 0) return plane.Lights(p, limitLit);
            value = plane.ElevationDeg(p);
            break;
    }
    return limitLit ? value >= limit : value > limit;
}

bool DateSlotDrawn(const DialData& dial, int slot) {
    switch (slot) {
        case 0:
        case 6: return dial.Solstizi != 0;
        case 3: return dial.Equinozi != 0;
        case 7: return dial.AdditionalDate != 0;
        default: return dial.Altre != 0;
    }
}

bool AnyDateSwitch(const DialData& dial) { return dial.Solstizi || dial.Equinozi || dial.Altre; }

}  // namespace qdial
