#pragma once
// Where a trial dial puts the lines and points that the reverse design measures: for each kind
// of measured line and point the instant (solar time and date line) that defines it, the sun's
// direction at that instant, and the shadow of the gnomon's tip on the dial plane. Only the
// vertical (0), horizontal (1) and inclined (11) dials are known. No wx.
//
// The dial frame has its origin at the foot of the orthogonal gnomon; on a wall, x grows where
// the shadow falls with the sun west of the wall's normal and y grows downward.
// Arguments: h hours (the half hour as .5), phi latitude, D declination of the plane (west
// positive), I inclination of the plane (90 vertical), L gnomon length; angles in degrees;
// k 0..6 the date line k + 1 (0 winter solstice, 3 equinoxes, 6 summer solstice).
#include "dial/MeasuredData.h"
#include "dial/DialKinds.h"
#include "dial/SunDirection.h"

namespace qreverse {

// A predicted point is made in stages, each depending on fewer of the trial parameters, so that
// a fit can keep the stages whose parameters did not change (FitResiduals): the instant and the
// sun's place depend on the latitude (and, for the French hours, the zone correction), the
// shadow's direction on the sun's place and the plane (declination, inclination), the point on
// the shadow and the gnomon's length. The routines below go through the same stages, so that
// either way gives the same bits.

// Which hour of the day a measured line or point stands for.
enum class InstantFamily : int {
    French,      // the hour h itself, in zone time
    Italian,     // h hours after sunset (the bell-tower hours are the Italian h + 0.5)
    Babylonian,  // h hours after sunrise
    Temporal,    // the h-th twelfth of the day
    Twilight,    // h hours after the end of civil twilight
    Noon,        // true noon on the declination where cos(h x 15 degrees) meets the latitude
};
struct Instant {
    InstantFamily family = InstantFamily::French;
    double h = 0;           // hours
    int k = 3;              // date index 0..6 (not used by Noon)
    double noonCosine = 0;  // Noon: cos(h x 15 degrees)
};
Instant NoonInstant(double h);
// The instant a measured point of kind 0..kPointKindCount-1 stands for.
Instant MeasuredPointInstant(const CMeasuredPoint& point);
// The instant where an hour line of kind kLineFrench..kLineNoon meets date index k.
Instant MeasuredLineInstant(const CMeasuredLine& line, int k);
// The date index of the point against which such a line's measured points are checked.
int CheckDateOf(const CMeasuredLine& line);

// What depends on the latitude alone.
struct LatitudeTerms {
    SunObserver observer;
    double tanPhi;
};
LatitudeTerms MakeLatitudeTerms(double phi);
// What depends on the latitude and the sun's declination (degrees): the sun's terms and the arc
// from noon to sunset (radians).
struct DayTerms {
    SunDeclination sun;
    double sunsetArc;
};
DayTerms MakeDayTerms(const LatitudeTerms& latitude, double declination);
// The declination of a Noon instant (degrees).
double NoonDeclination(const LatitudeTerms& latitude, const Instant& noon);
// The instant's time of day (hours, local true solar time but for the French hours).
double InstantTime(const Instant& instant, const DayTerms& day);

// The sun's azimuth and altitude (degrees, each folded once into [-180, 180]).
struct SunPlace {
    double A, a;
};
SunPlace SunAt(const SunObserver& observer, const SunDeclination& day, const SunHour& hour);

// The sun's part of a projection, what depends on the plane, and the shadow's direction: the
// point for a gnomon of length L follows by ShadowPoint.
struct SunTerms {
    double A;
    double c0, c1, c2, c3;  // by dial type: tan a; or cos a, sin a, sin A, cos A
};
struct PlaneTerms {
    double D;
    double cosD, sinD, cosI, sinI;  // the inclined plane's
};
struct Shadow {
    double f1, f2, g;
};

// The types the reverse design fits: the vertical, horizontal and inclined dials.
constexpr bool HasReverseDesign(DialKind type) {
    return type == DialKind::Vertical || type == DialKind::Horizontal || type == DialKind::Inclined;
}

class ReverseModel {
public:
    DialKind DialType = DialKind::Vertical;
    // Zone correction of the trial longitude, for the French hours (degrees).
    double LongitudeCorrection = 0;
    // Set by a French hour behind a wall, and by the fit's check of the measured points.
    int OutOfDial = 0;

    void ModelFrenchHourPoint(double h, double phi, int k, double D, double L, double I, double& x, double& y);
    void ModelItalianHourPoint(double h, double phi, int k, double D, double L, double I, double& x, double& y) const;
    void ModelBellTowerHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                 double& y) const;
    void ModelBabylonianHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                  double& y) const;
    void ModelTemporalHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                double& y) const;
    void ModelTwilightHourPoint(double h, double phi, int k, double D, double L, double I, double& x,
                                double& y) const;
    // The point of any instant: a French hour goes through ModelFrenchHourPoint (the zone
    // correction, the check behind the wall), the others through the same stages as the
    // routines above.
    void ModelInstantPoint(const Instant& instant, double phi, double D, double L, double I, double& x, double& y);
    // The sun at solar time T with declination delta (local true solar time).
    void ModelMeridianPoint(double T, double phi, double delta, double D, double L, double I, double& x,
                            double& y) const;
    void ModelItalianMeridianPoint(double h, double phi, double D, double L, double I, double& x, double& y) const;
    void ModelBellTowerMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                     double& y) const;
    void ModelBabylonianMeridianPoint(double h, double phi, double D, double L, double I, double& x,
                                      double& y) const;
    // A reference point of the equinoctial line: the equinox at the substyle's hour angle.
    void ModelEquinoctialLine(double phi, double D, double L, double I, double& x, double& y) const;

    // Predicted directions in the dial frame (degrees; a line of slope angle alpha has the
    // direction -alpha modulo 180).
    double SubstyleDirection(double phi, double D, double I) const;
    double EquinoctialDirection(double phi, double D, double I) const;

    // The shadow point of the sun at azimuth A and altitude a on this dial type's plane.
    void Project(double A, double a, double D, double L, double I, double& x, double& y) const;

    // The stages of a projection for this dial type.
    SunTerms MakeSunTerms(const SunPlace& sun) const;
    PlaneTerms MakePlaneTerms(double D, double I) const;
    Shadow ShadowOf(const SunTerms& sun, const PlaneTerms& plane) const;
    void ShadowPoint(const Shadow& shadow, double L, double& x, double& y) const;
    // A French hour's sun behind a wall (its azimuth more than 90 degrees from the normal).
    bool BehindTheWall(double A, double D) const;

private:
    // The point of an instant, from scratch.
    void PointOf(const Instant& instant, double phi, double corr, double D, double L, double I, double& x,
                 double& y) const;
};

}  // namespace qreverse
