#include "dial/LitTest.h"

#include <algorithm>
#include <cmath>

#include "astro/Angles.h"
#include "dial/DialKinds.h"

namespace qdial {

PlaneFacing::PlaneFacing(double inclinationDeg, double declinationDeg, Form form, AngleTurn turn)
    : form_(form), turn_(turn) {
    sinI_ = std::sin(Rad(inclinationDeg));
    cosI_ = std::cos(Rad(inclinationDeg));
    sinD_ = std::sin(Rad(declinationDeg));
    cosD_ = std::cos(Rad(declinationDeg));
    declinationRad_ = Rad(declinationDeg);
}

double PlaneFacing::Rad(double deg) const {
    switch (turn_) {
        case AngleTurn::Rounded: return qastro::DegToRad(deg);
        case AngleTurn::PiOver180: return qastro::DegTimesPiOver180(deg);
        case AngleTurn::PiTimesOneOver180: return qastro::DegTimesPiTimesOneOver180(deg);
    }
    return 0;
}

double PlaneFacing::Deg(double rad) const {
    return turn_ == AngleTurn::Rounded ? qastro::RadToDeg(rad) : qastro::RadTimes180OverPi(rad);
}

double PlaneFacing::ElevationDeg(double azimuthDeg, double altitudeDeg) const {
    const double A = Rad(azimuthDeg), h = Rad(altitudeDeg);
    switch (form_) {
        case Form::HeightAsin:
        case Form::HeightAtan: {
            const double E = -std::cos(h) * std::sin(A);
            const double N = std::cos(h) * std::cos(A);
            const double U = std::sin(h);
            const double v = cosD_ * N - sinD_ * E;
            const double w = sinI_ * v + cosI_ * U;
            if (form_ == Form::HeightAsin) return Deg(std::asin(std::clamp(w, -1.0, 1.0)));
            const double u = sinD_ * N + cosD_ * E;
            const double z = cosI_ * v - sinI_ * U;
            // u and z both 0: w / 0 is infinite and the sun stands square to the plane.
            return Deg(std::atan(w / std::sqrt(z * z + u * u)));
        }
        case Form::TiltAsin:
            return Deg(std::asin(sinI_ * std::cos(A) * std::cos(h) + cosI_ * std::sin(h)));
        case Form::TiltAsinHeld:
            return Deg(std::asin(std::clamp(cosI_ * std::sin(h) + sinI_ * std::cos(h) * std::cos(A), -1.0, 1.0)));
        case Form::TiltAsinSunFirst:
            return Deg(std::asin(sinI_ * (std::cos(A) * std::cos(h)) + cosI_ * std::sin(h)));
        case Form::TiltSine:
        case Form::TiltSineAsin: {
            const double sine = cosI_ * std::sin(h) + sinI_ * std::cos(h) * std::cos(A);
            return form_ == Form::TiltSine ? sine : Deg(std::asin(sine));
        }
        case Form::OffsetSine:
        case Form::OffsetAtan: {
            const double sine = sinI_ * std::cos(h) * std::cos(A - declinationRad_) + cosI_ * std::sin(h);
            if (form_ == Form::OffsetSine) return sine;
            const double w = cosI_ * std::cos(h) * std::cos(A - declinationRad_) - sinI_ * std::sin(h);
            const double u = std::cos(h) * std::sin(declinationRad_ - A);
            return Deg(std::atan(sine / std::sqrt(w * w + u * u)));
        }
    }
    return 0;
}

double PlaneFacing::AzimuthDeg(double azimuthDeg, double altitudeDeg) const {
    const double A = Rad(azimuthDeg), h = Rad(altitudeDeg);
    switch (form_) {
        case Form::TiltAsin:
            return Deg(std::atan2(std::sin(A) * std::cos(h), cosI_ * std::cos(A) * std::cos(h) - sinI_ * std::sin(h)));
        case Form::TiltAsinSunFirst:
            return Deg(std::atan2(std::sin(A) * std::cos(h), cosI_ * (std::cos(A) * std::cos(h)) - sinI_ * std::sin(h)));
        default: {
            const double E = -std::cos(h) * std::sin(A);
            const double N = std::cos(h) * std::cos(A);
            const double v = cosD_ * N - sinD_ * E;
            const double u = sinD_ * N + cosD_ * E;
            const double z = cosI_ * v - sinI_ * std::sin(h);
            return Deg(std::atan2(-u, z));
        }
    }
}

bool PlaneFacing::Lights(double azimuthDeg, double altitudeDeg, bool inPlaneLit) const {
    if (form_ != Form::HeightAsin || turn_ != AngleTurn::Rounded) {
        const double e = ElevationDeg(azimuthDeg, altitudeDeg);
        return inPlaneLit ? e >= 0 : e > 0;
    }
    const double a = qastro::DegToRad(azimuthDeg), h = qastro::DegToRad(altitudeDeg);
    // A single-thread dial tests hundreds of thousands of points a paint, and the sines and
    // cosines are most of the cost. A first look in single precision settles every point whose
    // sun is not within a hair of the plane: with both angles below 8 radians each of the four
    // sines and cosines is off by less than 6e-7, so the height by less than 3e-6, and a height
    // beyond 1e-5 has the sign the double-precision computation gives. The rest take that
    // computation; the elevation has the sign of the height.
    if (std::fabs(a) < 8 && std::fabs(h) < 8) {
        float sinA = 0, cosA = 0, sinH = 0, cosH = 0;
        ::sincosf(static_cast<float>(a), &sinA, &cosA);
        ::sincosf(static_cast<float>(h), &sinH, &cosH);
        const double z = sinI_ * (cosD_ * cosH * cosA + sinD_ * cosH * sinA) + cosI_ * sinH;
        if (z > 1e-5) return true;
        if (z < -1e-5) return false;
    }
    const double E = -std::cos(h) * std::sin(a);
    const double N = std::cos(h) * std::cos(a);
    const double w = sinI_ * (cosD_ * N - sinD_ * E) + cosI_ * std::sin(h);
    return inPlaneLit ? w >= 0 : w > 0;
}

PlaneFacing DialFace(const DialData& dial) {
    const DialKindTraits* traits = TraitsOf(dial.DialType);
    if (!traits) return {};
    switch (traits->plane) {
        case DialPlane::Vertical: return PlaneFacing(90, dial.Declination);
        case DialPlane::Tilted:
            if (dial.DialType == DialKind::Polar) return PlaneFacing(dial.Latitude, 0);
            return PlaneFacing(dial.Latitude + (dial.DialType == DialKind::SouthEquatorial ? 90.0 : -90.0), 0);
        case DialPlane::Inclined: return PlaneFacing(dial.Inclination, dial.Declination);
        default: return {};
    }
}

LitTest AnalemmaticLitTest(const DialData& dial) {
    if (!dial.Orizzonte) return LitTest{};
    // The sun along the wall lights it, on either side: an azimuth a right angle from the
    // wall's comes out a few units in the last place past 90 on one side and not on the other
    // (noon on a west wall: -90 in the north, 90.0000000000002 in the south), so the limit
    // takes that much more, and a dial numbers the same hours as its mirror across the equator.
    constexpr double kAlongTheWall = 90 + 1e-9;
    return dial.DialType == DialKind::VerticalAnalemmatic ? LitTest::StoredWall(kAlongTheWall).OrAtLimit()
                                                          : LitTest::Altitude(kHorizonAltitude);
}

bool AnalemmaticPointLit(const DialData& dial, const DialPoint& p) { return AnalemmaticLitTest(dial)(p); }

bool InFrontOfWall(double declinationDeg, double azimuthDeg) {
    const double lo = qastro::WrapDegrees(declinationDeg - 90);
    const double hi = qastro::WrapDegrees(declinationDeg + 90);
    if (std::fabs(declinationDeg) <= 90) return lo <= azimuthDeg && azimuthDeg <= hi;
    return azimuthDeg >= lo || azimuthDeg <= hi;
}

LitTest LitRule::For(const DialData& dial) const {
    LitTest t = test_;
    const auto tilted = [](double tilt) {
        return PlaneFacing::Tilted(tilt, PlaneFacing::Form::TiltAsinHeld, AngleTurn::PiTimesOneOver180);
    };
    switch (dialPlane_) {
        case LitTest::DialPlane::Own: break;
        case LitTest::DialPlane::Polar: t.plane = tilted(dial.Latitude); break;
        case LitTest::DialPlane::NorthEquatorial: t.plane = tilted(dial.Latitude - 90); break;
        case LitTest::DialPlane::SouthEquatorial: t.plane = tilted(dial.Latitude + 90); break;
        case LitTest::DialPlane::Inclined:
            t.plane = PlaneFacing(dial.Inclination, dial.Declination, PlaneFacing::Form::HeightAtan,
                                  AngleTurn::PiTimesOneOver180);
            break;
    }
    return t;
}

bool LitTest::Lit(double x, double y, double azimuthDeg, double altitudeDeg, int definedFlag) const {
    return Passes(x, y, azimuthDeg, altitudeDeg, definedFlag) && (!obstacles || Unshaded(azimuthDeg, altitudeDeg));
}

bool LitTest::Unshaded(double azimuthDeg, double altitudeDeg) const {
    if (obstacles->ShowBuildingShadow && obstacles->IsLitByBuilding(azimuthDeg, altitudeDeg) == 0) return false;
    if (obstacles->ShowRoofShadow && obstacles->IsLitByRoof(azimuthDeg, altitudeDeg) == 0) return false;
    return true;
}

bool LitTest::Passes(double x, double y, double azimuthDeg, double altitudeDeg, int definedFlag) const {
    if (within > 0 && !(std::fabs(x) < within && std::fabs(y) < within)) return false;
    if (defined && definedFlag == 0) return false;
    if (zenithUnlit && std::fabs(altitudeDeg) == 90) return false;
    if (altitudeToo && !(altitudeDeg > altitudeLimit)) return false;
    double value = 0;
    switch (by) {
        case By::Anything:
            return true;
        case By::Nothing:
            return false;
        case By::WallAzimuth:
            // Some families store the azimuth from the wall a whole turn away (azimuth lines on a
            // wall facing away from the equator hold -350..-280 for 10..80): reduce it first.
            // Within +-180 the remainder is the azimuth itself; most points are, and the
            // remainder's call is a good part of a paint's cost.
            value = std::fabs(azimuthDeg) <= 180 ? azimuthDeg : std::remainder(azimuthDeg, 360.0);
            return limitLit ? -limit <= value && value <= limit : -limit < value && value < limit;
        case By::WallFront:
            return InFrontOfWall(wallDeclination, azimuthDeg);
        case By::StoredAzimuth:
            value = azimuthDeg;
            return limitLit ? -limit <= value && value <= limit : -limit < value && value < limit;
        case By::Altitude:
            value = altitudeDeg;
            break;
        case By::PlaneElevation:
            if (limit == 0) return plane.Lights(azimuthDeg, altitudeDeg, limitLit);
            value = plane.ElevationDeg(azimuthDeg, altitudeDeg);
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
