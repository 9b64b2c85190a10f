// The azimuth lines: the sun of a date stands at an azimuth at up to two altitudes (in the
// tropics twice above the horizon, elsewhere once above it and once below). Wherever the sun
// lights the dial at one of them, the line's point is that crossing, on every plane dial.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dial/DialFamilies.h"
#include "dial/LitTest.h"
#include "dial/SunDirection.h"
#include "tests/dial/TestDial.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180; }
double Deg(double rad) { return rad * 180 / kPi; }

// The altitudes (degrees, within +-90) at which the sun of declination delta stands at azimuth
// A (from the south, west positive) at latitude phi: sin delta = sin phi sin h - cos phi cos h
// cos A = R sin(h + psi).
std::vector<double> Crossings(double phi, double A, double delta) {
    const double s = std::sin(Rad(phi)), q = -std::cos(Rad(phi)) * std::cos(Rad(A));
    const double R = std::hypot(s, q), psi = std::atan2(q, s);
    const double ratio = std::sin(Rad(delta)) / R;
    std::vector<double> out;
    if (std::fabs(ratio) > 1) return out;
    for (double h : {std::asin(ratio) - psi, kPi - std::asin(ratio) - psi}) {
        h = std::remainder(h, 2 * kPi);
        if (std::fabs(h) <= kPi / 2) out.push_back(Deg(h));
    }
    return out;
}

struct Case {
    int type;
    double latitude, declination, inclination;
    // The face, as the horizon tilted by `faceInclination` with its normal turned by
    // `faceDeclination` from the south.
    double faceInclination, faceDeclination;
};

std::string Name(const Case& c) {
    return "type " + std::to_string(c.type) + " at " + std::to_string(c.latitude) + " " +
           std::to_string(c.declination) + " " + std::to_string(c.inclination);
}

class AzimuthLines : public ::testing::TestWithParam<Case> {};

// Every date point and curve point of every azimuth record: where a crossing lights the dial
// (clearly: a hair from the horizon, the face or the zenith may go either way), the point is a
// lit crossing.
TEST_P(AzimuthLines, TakeTheCrossingThatLightsTheDial) {
    const Case& c = GetParam();
    const auto d = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).Computed();
    const qdial::PlaneFacing face(c.faceInclination, c.faceDeclination);
    // The sun overhead stands at every azimuth at once, and at none alone.
    const auto lights = [&](double A, double h) {
        return h > 1e-3 && h < 90 - 1e-3 && face.ElevationDeg(A, h) > 1e-3;
    };
    const bool wall = c.type == 0 || c.type == 9 || c.type == 10;
    int litCrossings = 0, failures = 0;
    const auto check = [&](const DialPoint& p, double A, double delta, const std::string& where) {
        bool lit = false;
        for (double h : Crossings(c.latitude, A, delta)) lit = lit || lights(A, h);
        if (!lit) return;
        ++litCrossings;
        bool taken = false;
        for (double h : Crossings(c.latitude, A, delta))
            taken = taken || (std::fabs(p.Altitude - h) < 1e-6 && face.ElevationDeg(A, h) > 0 && h > 0);
        if (!taken && ++failures <= 5)
            ADD_FAILURE() << Name(c) << ", azimuth " << A << ", " << where << " (declination " << delta
                          << "): altitude " << p.Altitude;
    };
    for (int k = 0; k < 37; ++k) {
        const double A = d->AzimuthLines[k].Value;
        // The walls store the azimuth from the wall's normal: the sun's is the line's own.
        ASSERT_NEAR(std::remainder((wall ? d->AzimuthLines[k].DatePoints[0].Azimuth + c.declination
                                         : d->AzimuthLines[k].DatePoints[0].Azimuth) - A, 360.0), 0, 1e-9);
        for (int j = 0; j < 7; ++j)
            check(d->AzimuthLines[k].DatePoints[j], A, DateLineDeclination(j + 1), "date point " + std::to_string(j));
        double delta = dialfamilies::kFirstDeclination;
        for (int n = 0; n < dialfamilies::kCurvePoints; ++n, delta += dialfamilies::kDeclinationStep)
            check(d->AzimuthCurves[k].Points[n], A, delta, "curve point " + std::to_string(n));
    }
    EXPECT_GT(litCrossings, 0) << Name(c);
    EXPECT_EQ(failures, 0) << Name(c);
}

INSTANTIATE_TEST_SUITE_P(
    PlaneDials, AzimuthLines,
    ::testing::Values(
        // A north wall in the tropics, its southern mirror, walls facing east, west, north-east.
        Case{0, 10, 180, 90, 90, 180}, Case{0, -10, 0, 90, 90, 0}, Case{0, 20, -90, 90, 90, -90},
        Case{0, -15, 90, 90, 90, 90}, Case{0, 5, -135, 90, 90, -135}, Case{0, 45, 180, 90, 90, 180},
        // The horizontal dial north and south of the equator and on it.
        Case{1, 15, 0, 90, 0, 0}, Case{1, -20, 0, 90, 0, 0}, Case{1, 0, 0, 90, 0, 0},
        // The polar dial and both faces of the equatorial plane.
        Case{2, 10, 0, 90, 10, 0}, Case{2, -20, 0, 90, -20, 0}, Case{3, 10, 0, 90, -80, 0},
        Case{3, 20, 0, 90, -70, 0}, Case{4, -10, 0, 90, 80, 0},
        // The sky maps on the ground and on walls.
        Case{7, 15, 0, 90, 0, 0}, Case{8, -20, 0, 90, 0, 0}, Case{9, 10, 180, 90, 90, 180},
        Case{10, 20, 150, 90, 90, 150},
        // Inclined planes facing the pole, the equator and the west.
        Case{11, 10, 180, 60, 60, 180}, Case{11, -15, 30, 120, 120, 30}, Case{11, 20, 90, 45, 45, 90}));

}  // namespace
