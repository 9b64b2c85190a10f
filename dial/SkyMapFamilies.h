#pragma once
// Internal to the orthographic azimuthal and astrolabe dials (types 7 to 10): they draw the sky
// seen from the dial, every point the image of the sun's direction on a sphere of radius
// EllipseRadius. They fill the families of the plane dials with their projection, except the
// lemniscates and analemmas; the French hour records take their angle and date-point distances
// from the projected points.
#include <cmath>

#include "dial/DialFamilies.h"
#include "dial/DialTypes.h"

namespace skymap {

// The planes of the sky maps: a projection of the sphere of radius R onto the horizon, or onto
// a wall of declination D, whose plane azimuth of a sun azimuth A is A - D.
using SphereProjection = ScalePoint (*)(double a, double h, double R);

template <SphereProjection Projection>
struct HorizonPlane {
    double R;
    double Azimuth(double A) const { return A; }
    void Project(double a, double h, double& x, double& y) const {
        const ScalePoint p = Projection(a, h, R);
        x = p.X;
        y = p.Y;
    }
};

template <SphereProjection Projection>
struct WallPlane {
    double R, D;
    double Azimuth(double A) const { return A - D; }
    void Project(double a, double h, double& x, double& y) const {
        const ScalePoint p = Projection(a, h, R);
        x = p.X;
        y = p.Y;
    }
};

// Plane constants: the vertical kinds write the vertical dial's substyle distance.
inline void SetPlaneConstants(DialData& d, bool vertical) {
    d.AssoStileLength = d.OrthoStileLength;
    d.SubstileDistance =
        vertical ? std::atan2(std::sin(d.Declination * kDegToRad), std::tan(d.Latitude * kDegToRad)) *
                       kRadToDeg
                 : 0;
    d.SubstileHeight = 90;
}

// `wall`: the vertical kinds, whose azimuth records keep Ak - D as it is, beyond 180 too, for
// the projection and in Azimuth. `orthographic`: the orthographic maps, which project the
// elevation curves' azimuth after bringing it into -180..180.
template <class Plane>
void FillSkyMap(DialData& d, const DialFrame& f, const Plane& plane, bool wall,
                bool orthographic) {
    dialfamilies::SetFrenchHours(d);
    qthreads::WorkBatch batch;
    dialfamilies::FillFrenchPoints(batch, d, f, plane);
    dialfamilies::FillDateLines(batch, d, f, plane);
    dialfamilies::FillItalianLines(batch, d, f, plane);
    dialfamilies::FillBabylonianLines(batch, d, f, plane);
    dialfamilies::FillTemporalLines(batch, d, f, plane);
    dialfamilies::FillTwilightLines(batch, d, f, plane);
    dialfamilies::FillAscendantLines(batch, d, f, plane);
    dialfamilies::FillEclipticLines(batch, d, f, plane);
    dialfamilies::FillAzimuthLines(batch, d, f, plane, !wall);
    dialfamilies::FillElevationLines(batch, d, f, plane, orthographic);
    batch.Run();
    for (HourLineRecord& line : d.FrenchLines) {
        for (int j = 0; j < 7; ++j) {
            DialPoint& p = line.DatePoints[j];
            p.Aux = std::sqrt(p.X * p.X + p.Y * p.Y);
            line.Angle = std::atan2(-p.X, -p.Y) * kRadToDeg;  // the last, date line 7, stays
        }
    }
}

}  // namespace skymap
