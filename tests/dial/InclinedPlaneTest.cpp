// The inclined dial's plane constants where rounding or the plane's position meets the edge of
// their formulas: a wall at the equator, and planes parallel to the equator.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/dial/TestDial.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Plane {
    double latitude, declination, inclination;
};

std::unique_ptr<DialData> Inclined(const Plane& p, int type = 11) {
    return qtest::TestDial(type).Latitude(p.latitude).Longitude(0).Zone(99).Wall(p.declination, p.inclination).Computed();
}

// A wall at the equator: sin |D| cos 0 / cos SH is 1 but for rounding. Its substyle is the
// vertical dial's (180 apart for a wall facing north), and every hour line has its angle.
class EquatorWall : public ::testing::TestWithParam<double> {};

TEST_P(EquatorWall, HasTheVerticalDialsSubstyle) {
    const double D = GetParam();
    const auto inclined = Inclined({0, D, 90});
    const auto vertical = Inclined({0, D, 90}, 0);
    const double turn = std::fabs(D) > 90 ? 180 : 0;
    EXPECT_NEAR(std::remainder(inclined->SubstileDistance - vertical->SubstileDistance - turn, 360), 0, 1e-6);
    EXPECT_NEAR(inclined->SubstileHeight, -vertical->SubstileHeight, 1e-9);
    for (const HourLineRecord& line : inclined->FrenchLines) EXPECT_TRUE(std::isfinite(line.Angle)) << line.Hour;
}

INSTANTIATE_TEST_SUITE_P(Declinations, EquatorWall, ::testing::Values(-165, -135, -60, -45, -30, 30, 45, 60, 150));

// A plane parallel to the equator: the polar style stands on the foot, the substyle has no
// direction, and the hour lines run from the foot through their date points.
class EquatorParallelPlane : public ::testing::TestWithParam<Plane> {};

TEST_P(EquatorParallelPlane, HourLinesRunThroughTheirPoints) {
    const auto d = Inclined(GetParam());
    EXPECT_NEAR(std::fabs(d->SubstileHeight), 90, 1e-9);
    EXPECT_TRUE(std::isfinite(d->SubstileDistance));
    int checked = 0;
    for (const HourLineRecord& line : d->FrenchLines) {
        ASSERT_TRUE(std::isfinite(line.Angle)) << line.Hour;
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = line.DatePoints[j];
            if (IsAbsentCoordinate(p.X, p.Y) || std::hypot(p.X, p.Y) < 1e-6) continue;
            // On the line through the foot at Angle, from +Y towards +X, on either side.
            const double off = std::atan2(p.X, p.Y) - line.Angle * kPi / 180;
            EXPECT_NEAR(std::sin(off), 0, 1e-9) << "hour " << line.Hour << ", date line " << j + 1;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Planes, EquatorParallelPlane,
                         ::testing::Values(Plane{90, 45, 0}, Plane{90, -120, 180}, Plane{-90, 75, 0}, Plane{45, 180, 45},
                                           Plane{-60, -180, 150}, Plane{0, 180, 90}, Plane{0, 0, 90}));

}  // namespace
