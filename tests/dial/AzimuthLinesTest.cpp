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

// The mirror of a dial in the other hemisphere: latitude -phi, its plane turned to 180 - D (the
// equatorial plane's other face), each date for the date of the opposite declination (the
// south's 21 December is the north's 21 June), the sun's azimuth A for 180 - A. The sun then
// stands at the same altitudes, so each azimuth point of the one is, clearly lit, the point of
// the other. Where the sun lights the dial at both its crossings of an azimuth (the tropics, the
// dates the sun passes between the zenith and the pole) both take the lower one.
struct MirrorCase {
    int type, mirrorType;
    double latitude, declination, inclination;
};

class AzimuthLinesMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(AzimuthLinesMirror, TheSouthIsTheNorthsMirror) {
    const MirrorCase& c = GetParam();
    const auto north = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).Computed();
    const auto south = qtest::TestDial(c.mirrorType)
                           .Latitude(-c.latitude)
                           .Wall(std::remainder(180 - c.declination, 360.0), c.inclination)
                           .Computed();
    const qdial::PlaneFacing northFace = qdial::DialFace(*north), southFace = qdial::DialFace(*south);
    const std::string name = "type " + std::to_string(c.type) + " at " + std::to_string(c.latitude) + " " +
                             std::to_string(c.declination) + " " + std::to_string(c.inclination);
    // 1 clearly lit, 0 clearly not, -1 a hair from the horizon, the face or the zenith.
    const auto state = [](const qdial::PlaneFacing& face, double A, const DialPoint& p) {
        if (p.Altitude <= -90) return 0;
        const double e = face.ElevationDeg(A, p.Altitude);
        if (std::fabs(p.Altitude) < 1e-3 || std::fabs(e) < 1e-3 || p.Altitude > 90 - 1e-3) return -1;
        return p.Altitude > 0 && e > 0 ? 1 : 0;
    };
    int lit = 0, failures = 0;
    const auto check = [&](double A, const DialPoint& n, const DialPoint& s, const std::string& where) {
        const int a = state(northFace, A, n), b = state(southFace, std::remainder(180 - A, 360.0), s);
        if (a < 0 || b < 0 || (a == 0 && b == 0)) return;
        ++lit;
        if (a != b || std::fabs(n.Altitude - s.Altitude) > 1e-6) {
            if (++failures <= 5)
                ADD_FAILURE() << name << ", azimuth " << A << ", " << where << ": north " << n.Altitude
                              << ", south " << s.Altitude;
        }
    };
    const auto mirrorRecord = [](double A) {
        const int k = static_cast<int>(std::lround(std::remainder(180 - A, 360.0) / 10));
        return k < 0 ? k + 36 : k;
    };
    for (int k = 0; k < 36; ++k) {
        const double A = north->AzimuthLines[k].Value;
        const int m = mirrorRecord(A);
        ASSERT_NEAR(std::remainder(south->AzimuthLines[m].Value - (180 - A), 360.0), 0, 1e-9);
        for (int j = 0; j < 7; ++j)
            check(A, north->AzimuthLines[k].DatePoints[j], south->AzimuthLines[m].DatePoints[6 - j],
                  "date point " + std::to_string(j));
        for (int n = 0; n < dialfamilies::kCurvePoints; ++n)
            check(A, north->AzimuthCurves[k].Points[n],
                  south->AzimuthCurves[m].Points[dialfamilies::kCurvePoints - 1 - n], "curve point " + std::to_string(n));
    }
    EXPECT_GT(lit, 0) << name;
    EXPECT_EQ(failures, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(
    PlaneDials, AzimuthLinesMirror,
    ::testing::Values(
        // Walls facing the equator, the pole, east, west and askew, at and in the tropics.
        MirrorCase{0, 0, 20, 0, 90}, MirrorCase{0, 0, 15, 180, 90}, MirrorCase{0, 0, 23.44, -90, 90},
        MirrorCase{0, 0, 10, 60, 90}, MirrorCase{0, 0, 20, -120, 90},
        // The horizontal, polar and equatorial dials (the upper face's mirror is the lower one).
        MirrorCase{1, 1, 20, 0, 90}, MirrorCase{2, 2, 15, 0, 90}, MirrorCase{3, 4, 20, 0, 90},
        MirrorCase{4, 3, 10, 0, 90},
        // The sky maps on the ground and on walls facing west and east.
        MirrorCase{7, 7, 23.44, 0, 90}, MirrorCase{8, 8, 15, 0, 90}, MirrorCase{9, 9, 20, 90, 90},
        MirrorCase{10, 10, 15, -90, 90},
        // Inclined planes, and the shepherd's dial.
        MirrorCase{11, 11, 20, 45, 60}, MirrorCase{11, 11, 15, -150, 120}, MirrorCase{13, 13, 20, 0, 90}));

// The sun at the zenith (at noon, where its declination is the latitude) stands at no azimuth
// alone: no azimuth line has a point there, where it stood on some lines by the rounding, at
// the gnomon's foot, with the time of no crossing (00:00, 23:59).
TEST(AzimuthLines, NoPointAtTheZenith) {
    for (double latitude : {0.0, 20.0, -20.0, 23.44}) {
        const auto d = qtest::TestDial(1).Latitude(latitude).Computed();
        const int j = latitude == 0 ? 3 : latitude == 20 ? 5 : latitude == -20 ? 1 : 6;
        for (int k = 0; k < 37; ++k)
            EXPECT_LT(d->AzimuthLines[k].DatePoints[j].Altitude, 90 - 1e-6)
                << "latitude " << latitude << ", azimuth " << d->AzimuthLines[k].Value;
    }
}

}  // namespace
