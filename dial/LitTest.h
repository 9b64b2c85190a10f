#pragma once
// Whether the sun lights a point of a computed dial, and which date lines a dial draws: the
// rules the window, the printed dial, its tables, the vector drawings and the live dial of the
// screen saver all draw by. A lit test is a value (what is measured, where the lit side
// begins), so a dial type's drawing says which test each family takes and the walk of the
// points stays one. No wx.
#include "dial/DialData.h"

namespace qdial {

// How a computation turns degrees into radians and back (astro/Angles.h names each form). The
// outputs were worked out with all three, and their bytes keep the form each one took.
enum class AngleTurn {
    Rounded,            // DegToRad, RadToDeg: one product by the rounded factor
    PiOver180,          // x * pi / 180 there, x * 180 / pi back
    PiTimesOneOver180,  // x * pi * (1 / 180) there, x * 180 / pi back
};

// The sun on a dial plane: its elevation over the plane (and its azimuth on it) from a point's
// Azimuth and Altitude. The plane is the horizon tilted by `inclination` degrees about the
// horizontal axis across its normal, that normal turned by `declination` degrees from the
// azimuth origin (the record's conventions). A tilt of the latitude gives the polar plane, of
// the latitude -90 or +90 the two faces of the equatorial plane.
//
// With the sun's direction E = -cos h sin A, N = cos h cos A, U = sin h, turned by the
// declination (u = sin D N + cos D E across, v = cos D N - sin D E along) and tilted by the
// inclination (w = sin I v + cos I U, the height; z = cos I v - sin I U), the forms are:
class PlaneFacing {
public:
    enum class Form {
        // asin(w), w held in [-1, 1]: the window's, the printed dial's and the saver's tests.
        HeightAsin,
        // atan(w / sqrt(u u + z z)), and the azimuth on the plane atan2(-u, z): the tables, the
        // vector drawings, the saver and the simulated shadow on an inclined plane.
        HeightAtan,
        // The tilted planes without a declination, as asin(sin I cos A cos h + cos I sin h),
        // the products in that order, unheld; the azimuth atan2(sin A cos h, cos I cos A cos h
        // - sin I sin h): the vector drawings and the saver.
        TiltAsin,
        // As TiltAsin with the products taken sin I cos h cos A, the sine held in [-1, 1]: the
        // tables.
        TiltAsinHeld,
        // As TiltAsin with the sun's direction first, sin I (cos A cos h), and the azimuth
        // atan2(sin A cos h, cos I (cos A cos h) - sin I sin h): the simulated shadow.
        TiltAsinSunFirst,
        // The tilted planes as cos I sin h + sin I cos h cos A, the products in that order and
        // the sine unheld: the sine itself (it has the elevation's sign), or its arc sine. The
        // illumination charts.
        TiltSine,
        TiltSineAsin,
        // The sun's azimuth taken from the plane's: sin I cos h cos(A - D) + cos I sin h, the
        // sine itself; or as an angle, atan(sine / sqrt(w w + u u)) with w = cos I cos h
        // cos(A - D) - sin I sin h and u = cos h sin(D - A). The illumination charts.
        OffsetSine,
        OffsetAtan,
    };

    constexpr PlaneFacing() = default;
    PlaneFacing(double inclinationDeg, double declinationDeg, Form form = Form::HeightAsin,
                AngleTurn turn = AngleTurn::Rounded);
    // A tilted plane (no declination) in one of the Tilt forms.
    static PlaneFacing Tilted(double tiltDeg, Form form, AngleTurn turn) { return {tiltDeg, 0, form, turn}; }

    // The TiltSine and OffsetSine forms give the sine of the elevation: its sign decides.
    double ElevationDeg(double azimuthDeg, double altitudeDeg) const;
    double ElevationDeg(const DialPoint& p) const { return ElevationDeg(p.Azimuth, p.Altitude); }
    // The azimuth of the sun on the plane, degrees (not in the HeightAsin, TiltAsinHeld and
    // chart forms).
    double AzimuthDeg(double azimuthDeg, double altitudeDeg) const;
    // Elevation > 0, or >= 0 with `inPlaneLit`. The HeightAsin form with rounded turns settles
    // it without the arc sine (and mostly in single precision, always with the same answer).
    bool Lights(double azimuthDeg, double altitudeDeg, bool inPlaneLit) const;
    bool Lights(const DialPoint& p, bool inPlaneLit) const { return Lights(p.Azimuth, p.Altitude, inPlaneLit); }

private:
    double Rad(double deg) const;
    double Deg(double rad) const;

    Form form_ = Form::HeightAsin;
    AngleTurn turn_ = AngleTurn::Rounded;
    double sinI_ = 0, cosI_ = 1, sinD_ = 0, cosD_ = 1;
    double declinationRad_ = 0;  // the Offset forms take the difference of the azimuths
};

// The face of `dial`'s plane, as its sun must stand to light it (PlaneFacing::Lights, with the
// sun's azimuth from the south): a wall's (the vertical dials and sky maps), the horizon's (the
// horizontal dials and sky maps, the shepherd's dials), the polar plane's, either face of the
// equatorial plane, the inclined plane's (the inclined and single-thread dials).
PlaneFacing DialFace(const DialData& dial);

// The sun on the horizon counts as above it down to this altitude (degrees): at sunrise and
// sunset its computed altitude is rounding's either side of 0, and which side it falls on must
// not decide whether a table lists a point or a drawing draws it.
inline constexpr double kHorizonAltitude = -0.01;

// In front of a wall of `declinationDeg`: from D - 90 to D + 90 wrapped, both ends included,
// across the +-180 seam when |D| > 90.
bool InFrontOfWall(double declinationDeg, double azimuthDeg);

// Whether an analemmatic dial (types 5 and 6) draws a point of its ellipse: every present point,
// and with `Orizzonte` only where the sun lights it: on the ground above the horizon
// (kHorizonAltitude), on a wall within 90 degrees of the wall's own azimuth.
bool AnalemmaticPointLit(const DialData& dial, const DialPoint& p);

// Whether the sun lights a point, as a value: what is measured, where the lit side begins, and
// what else a point must be to count.
class LitRule;

struct LitTest {
    enum class By {
        Anything,          // every point is lit
        Nothing,           // no point is lit
        WallAzimuth,       // lit when the Azimuth, brought into -180..180, lies within +-limit
        StoredAzimuth,     // lit when the Azimuth as stored lies within +-limit
        Altitude,          // lit when the Altitude is above limit
        PlaneElevation,    // lit when the elevation over `plane` is above limit
        WallFront,         // lit when the Azimuth is in front of the wall of `wallDeclination`
    };
    // The plane of a PlaneElevation test that the dial it is used on gives (LitRule::For), where
    // the test does not carry its own.
    enum class DialPlane {
        Own,              // `plane` as given
        Polar,            // tilted by the latitude, TiltAsinHeld in the tables' turns
        NorthEquatorial,  // by the latitude - 90, likewise
        SouthEquatorial,  // by the latitude + 90, likewise
        Inclined,         // the dial's declination and inclination, HeightAtan in the tables' turns
    };
    // Every test comes from the makers below (or is the one lighting everything, LitTest{}): a
    // test measuring a dial's plane only from LitRule::For, never filled in by hand, where the
    // plane left out would be the horizon.

    static constexpr LitTest Nothing() { return Make(By::Nothing, 0); }
    static constexpr LitTest Wall(double limit) { return Make(By::WallAzimuth, limit); }
    // The live dial's wall test: some families store the azimuth a whole turn away, and those
    // points stay unlit there.
    static constexpr LitTest StoredWall(double limit) { return Make(By::StoredAzimuth, limit); }
    static constexpr LitTest Altitude(double limit = 0) { return Make(By::Altitude, limit); }
    static LitTest Elevation(const PlaneFacing& plane, double limit = 0) {
        LitTest t = Make(By::PlaneElevation, limit);
        t.plane = plane;
        return t;
    }
    static constexpr LitTest FrontOfWall(double declinationDeg) {
        LitTest t = Make(By::WallFront, 0);
        t.wallDeclination = declinationDeg;
        return t;
    }
    // Lit when the elevation over the plane of the dial the rule is bound to is above limit:
    // a rule, with no answer until LitRule::For binds it.
    static constexpr LitRule ElevationOver(DialPlane dialPlane, double limit = 0);
    constexpr LitTest OrAtLimit() const {
        LitTest t = *this;
        t.limitLit = true;
        return t;
    }
    constexpr LitTest IfPresent() const { return Within(kAbsentLimit); }
    constexpr LitTest Within(double bound) const {
        LitTest t = *this;
        t.within = bound;
        return t;
    }
    constexpr LitTest IfDefined() const {
        LitTest t = *this;
        t.defined = true;
        return t;
    }
    constexpr LitTest BelowZenith() const {
        LitTest t = *this;
        t.zenithUnlit = true;
        return t;
    }
    constexpr LitTest Above(double newLimit) const {
        LitTest t = *this;
        t.limit = newLimit;
        return t;
    }
    constexpr LitTest AndAltitudeAbove(double bound) const {
        LitTest t = *this;
        t.altitudeToo = true;
        t.altitudeLimit = bound;
        return t;
    }
    // Also not lit where `dial`'s building (with ShowBuildingShadow) or roof (with
    // ShowRoofShadow) hides the sun; the dial must outlive the test.
    constexpr LitTest UnlessShadedBy(const DialData& dial) const {
        LitTest t = *this;
        t.obstacles = &dial;
        return t;
    }
    // A comparison with an undefined value fails: the point is not lit.
    bool Lit(double x, double y, double azimuthDeg, double altitudeDeg, int definedFlag = 1) const;
    bool operator()(const DialPoint& p, int definedFlag = 1) const {
        return Lit(p.X, p.Y, p.Azimuth, p.Altitude, definedFlag);
    }

    // The plane a PlaneElevation test measures, and the dial whose obstacles it asks (or null).
    const PlaneFacing& Plane() const { return plane; }
    const DialData* Obstacles() const { return obstacles; }

private:
    friend class LitRule;

    By by = By::Anything;
    double limit = 0;          // degrees
    bool limitLit = false;     // a point exactly at the limit is lit
    double within = 0;         // |X| and |Y| must stay below this (0: not tested)
    bool defined = false;      // the point's Defined flag (an elevation line's) must be set
    bool zenithUnlit = false;  // a point with |Altitude| = 90 is not lit
    bool altitudeToo = false;  // the Altitude must also be above `altitudeLimit`
    double altitudeLimit = 0;
    PlaneFacing plane;
    double wallDeclination = 0;             // degrees, WallFront
    const DialData* obstacles = nullptr;    // its building and roof, where shown, must not hide

    bool Passes(double x, double y, double azimuthDeg, double altitudeDeg, int definedFlag) const;
    bool Unshaded(double azimuthDeg, double altitudeDeg) const;
    static constexpr LitTest Make(By by, double limit) {
        LitTest t;
        t.by = by;
        t.limit = limit;
        return t;
    }
};

// A lit test that measures the plane of the dial it is used on (LitTest::ElevationOver), or a
// test that carries its own plane: it answers nothing until For binds it to a dial, so that the
// plane cannot be taken for the horizon's by a test used unbound.
class LitRule {
public:
    // A test with its own plane (or none): For gives it back as it is.
    constexpr LitRule(const LitTest& test) : test_(test) {}

    constexpr LitRule OrAtLimit() const { return {test_.OrAtLimit(), dialPlane_}; }
    constexpr LitRule IfPresent() const { return {test_.IfPresent(), dialPlane_}; }
    constexpr LitRule IfDefined() const { return {test_.IfDefined(), dialPlane_}; }
    constexpr LitRule AndAltitudeAbove(double bound) const { return {test_.AndAltitudeAbove(bound), dialPlane_}; }

    // The test with the plane of `dial` in place of a DialPlane other than Own.
    LitTest For(const DialData& dial) const;

private:
    friend struct LitTest;
    constexpr LitRule(const LitTest& test, LitTest::DialPlane dialPlane) : test_(test), dialPlane_(dialPlane) {}

    LitTest test_;
    LitTest::DialPlane dialPlane_ = LitTest::DialPlane::Own;
};

constexpr LitRule LitTest::ElevationOver(DialPlane dialPlane, double limit) {
    return {Make(By::PlaneElevation, limit), dialPlane};
}

// AnalemmaticPointLit as a test, for the drawings that take one: every output of an analemmatic
// dial draws and numbers the same points of its ellipse.
LitTest AnalemmaticLitTest(const DialData& dial);

// The date lines a dial draws, slots 0 to 7: 0 and 6 (the solstices) with `Solstizi`, 3 (the
// equinoxes) with `Equinozi`, 1, 2, 4 and 5 with `Altre`, 7 with the additional date.
bool DateSlotDrawn(const DialData& dial, int slot);
// Whether any of the three date switches is on (the analemmatic dial on the ground draws its
// every ellipse then).
bool AnyDateSwitch(const DialData& dial);

}  // namespace qdial
