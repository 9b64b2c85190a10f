// The polar dial (type 2).
#include <gtest/gtest.h>

#include <cmath>

#include "TypesTestSupport.h"

namespace {

using namespace typetest;

// Tests the type 2 dial first on fixed values and then against shadows cast on a plane set up
// separately. With H the hour angle and L the style length, a date point lies at X = L tan(H) and
// Y = L tan(declination) / cos(H), which the examples spell out in units of L. The style is
// parallel to the plane, so the lengths that would be infinite are stored as 1e49. Each test must
// call ComputeDial after setting its fields and before reading points.
TEST(PolarDial, HeaderAndHourLines) {
    auto dial = MakeDial(2, 45, 2);
    dial->XMin = -7;
    dial->ComputeDial();
    EXPECT_EQ(dial->SubstileHeight, 0);
    EXPECT_EQ(dial->SubstileDistance, 0);
    EXPECT_EQ(dial->AssoStileLength, 1e49);
    EXPECT_EQ(dial->XMin, -7);
    for (const auto& r : dial->FrenchLines) {
        EXPECT_EQ(r.Angle, 0);
        for (int j = 0; j < 7; ++j) EXPECT_EQ(r.DatePoints[j].Aux, 1e49);
    }
}

// Records step by half an hour from 0 h, so record 30 is 15 h: the hour angle is 45 degrees and x
// is tan(45) = 1. With L = 2 the stored X is 2.
struct PointCase {
    const char* name;
    double latitude;
    int record, datePoint;
    double x, y;  // in units of L
};

class PolarPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(PolarPoint, IsWhereTheHourAngleAndDeclinationPutIt) {
    const PointCase& c = GetParam();
    auto dial = MakeDial(2, c.latitude, 2);
    dial->ComputeDial();
    const DialPoint& p = dial->FrenchLines[c.record].DatePoints[c.datePoint];
    EXPECT_NEAR(p.X, 2 * c.x, 1e-9 * 2);
    EXPECT_NEAR(p.Y, 2 * c.y, 1e-9 * 2);
}

const double kTan2344 = std::tan(Rad(23.44));

INSTANTIATE_TEST_SUITE_P(
    Examples, PolarPoint,
    ::testing::Values(PointCase{"NoonSummerSolstice", 45, 24, 6, 0, kTan2344},
                      PointCase{"NoonWinterSolstice", 45, 24, 0, 0, -kTan2344},
                      PointCase{"NoonEquinox", 45, 24, 3, 0, 0},
                      PointCase{"ThreePmEquinox", 45, 30, 3, 1, 0},
                      PointCase{"ThreePmSummer", 45, 30, 6, 1, kTan2344 / std::cos(Rad(45))},
                      PointCase{"NineAmWinter", 45, 18, 0, -1, -kTan2344 / std::cos(Rad(45))},
                      PointCase{"SouthernNoonSummer", -35, 24, 6, 0, kTan2344},
                      PointCase{"SouthernThreePm", -35, 30, 2, 1,
                                std::tan(Rad(-11.5)) / std::cos(Rad(45))}),
    [](const auto& info) { return std::string(info.param.name); });

// At these hours the angle is 90 degrees either side of noon, where the tangent has no finite
// value. The negated comparison accepts a huge number, an infinity or a NaN alike.
TEST(PolarDial, SixAndEighteenAreAtInfinity) {
    auto dial = MakeDial(2, 45);
    dial->ComputeDial();
    for (int k : {12, 36})
        for (int j = 0; j < 7; ++j)
            EXPECT_FALSE(std::fabs(dial->FrenchLines[k].DatePoints[j].X) < 1e10) << k << " " << j;
}

TEST(PolarDial, LongitudeErrorShiftsTheHourLines) {
    auto dial = MakeDial(2, 45);
    dial->ReferenceTime = 1;
    dial->Longitude = -7.5;  // LongitudeError 7.5
    dial->ComputeDial();
    for (int k : {20, 26, 28, 30}) {
        // Record 26 is 13 h, so H = 15 - 7.5 = 7.5 degrees.
        const double H = (0.5 * k - 12) * 15 - 7.5;
        for (int j = 0; j < 7; ++j)
            EXPECT_NEAR(dial->FrenchLines[k].DatePoints[j].X, std::tan(Rad(H)), 1e-9) << k;
    }
}

// Every point is the shadow of the point of the style above the substyle's foot, cast on the
// plane through the east-west line parallel to the Earth's axis.
class PolarShadow : public ::testing::TestWithParam<double> {};

TEST_P(PolarShadow, MatchesTheTipShadowOnThePlane) {
    const double phi = GetParam();
    const double L = 3;
    auto dial = MakeDial(2, phi, L);
    dial->Longitude = -12.3;
    dial->ReferenceTime = 1;
    dial->AdditionalMonth = 2;
    dial->AdditionalDay = 17;
    dial->ComputeDial();
    // The first vector is perpendicular to the other two, and the last one runs parallel to the
    // Earth's axis.
    const PlaneFrame plane{{0, -std::sin(Rad(phi)), std::cos(Rad(phi))},
                           {1, 0, 0},
                           {0, -std::cos(Rad(phi)), -std::sin(Rad(phi))}};
    int checked = 0;
    auto check = [&](const DialPoint& p) {
        const Vec s = SunVector(p.Azimuth, p.Altitude);
        // Keeping the sun at least 5 degrees off the plane limits the shadow to about 11.4 L from
        // the foot, so one fixed allowance of 1e-9 L serves for all points compared.
        if (Dot(s, plane.normal) < std::sin(Rad(5))) return;  // nearly in the plane, or behind
        double x, y;
        TipShadow(plane, s, L, &x, &y);
        EXPECT_NEAR(p.X, x, 1e-9 * L);
        EXPECT_NEAR(p.Y, y, 1e-9 * L);
        ++checked;
    };
    ForEachSunPoint(*dial, check);
    for (const auto& r : dial->FrenchLines)
        for (const auto& p : r.Lemniscate) check(p);
    for (const auto& r : dial->AzimuthLines)
        for (int j = 0; j < 7; ++j) check(r.DatePoints[j]);
    for (const auto& r : dial->ElevationCurves)
        for (int n = 0; n < 361; ++n) check(r.Points[n].Point);
    // Points behind the plane are skipped, so the count proves that enough of them were compared.
    EXPECT_GT(checked, 3000);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, PolarShadow, ::testing::Values(45.0, 61.5, -35.0, 10.0));

}  // namespace
