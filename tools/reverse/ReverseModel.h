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
namespace qreverse {

class ReverseModel {
public:
    int DialType = 0;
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

private:
    // Instant T (hours) on date line k + 1 by date line, then its shadow point, local true time.
    void PointAtDateLine(double T, int k, double D, double L, double I, double phi, double& x, double& y) const;
};

}  // namespace qreverse
