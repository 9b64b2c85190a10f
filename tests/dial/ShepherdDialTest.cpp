// The shepherd's dials (types 13 and 14).
#include <gtest/gtest.h>

#include <cmath>

#include "TypesTestSupport.h"
#include "astro/AstroMath.h"
#include "dial/DailyTables.h"

namespace {

using namespace typetest;

// Computes dials of types 13 and 14 in a window that starts away from the origin and checks where
// points land across its width and down its height. Type 13 spreads dates over the width by the
// sun's declination, type 14 by the day of the year, and in both the depth Y is the gnomon length,
// 10 here, times the tangent of the sun's altitude. Tests that use a width of 365 do so to make
// one unit equal one day. Fields are set before ComputeDial, which also moves the window.
std::unique_ptr<DialData> Shepherd(int type, double latitude, double width = 200,
                                   double height = 100) {
    auto dial = MakeDial(type, latitude, 10);
    dial->XMin = -50;
    dial->XMax = -50 + width;
    dial->YMin = -20;
    dial->YMax = -20 + height;
    return dial;
}

TEST(ShepherdDial, WindowMovesToTheOrigin) {
    for (int type : {13, 14}) {
        auto dial = Shepherd(type, 45);
        dial->ComputeDial();
        EXPECT_EQ(dial->XMin, 0);
        EXPECT_EQ(dial->XMax, 200);
        EXPECT_EQ(dial->YMin, 0);
        EXPECT_EQ(dial->YMax, 100);
        // A second run must find the window already at the origin and leave it there, with its
        // size unchanged.
        dial->ComputeDial();
        EXPECT_EQ(dial->XMin, 0);
        EXPECT_EQ(dial->XMax, 200);
        EXPECT_EQ(dial->YMax, 100);
        EXPECT_EQ(dial->SubstileHeight, 90);
        EXPECT_EQ(dial->SubstileDistance, 0);
        EXPECT_DOUBLE_EQ(dial->AssoStileLength, 10);
    }
}

// The fraction is (declination + 23.44) / 46.88. For -20 this is 3.44 / 46.88, about 0.073, or
// 14.7 units of a width of 200.
struct DatePositionCase {
    const char* name;
    int dateLine;  // DateLines slot and date point
    double x;      // as a fraction of the width
};

class ShepherdByDeclination : public ::testing::TestWithParam<DatePositionCase> {};

TEST_P(ShepherdByDeclination, DateLinesStandAtTheirDeclination) {
    const DatePositionCase& c = GetParam();
    auto dial = Shepherd(13, 45);
    dial->ComputeDial();
    for (const auto& r : dial->FrenchLines)
        EXPECT_NEAR(r.DatePoints[c.dateLine].X, c.x * 200, 1e-12);
    for (const auto& p : dial->DateLines[c.dateLine].Points) EXPECT_NEAR(p.X, c.x * 200, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Examples, ShepherdByDeclination,
                         ::testing::Values(DatePositionCase{"WinterSolstice", 0, 0},
                                           DatePositionCase{"Equinox", 3, 0.5},
                                           DatePositionCase{"SummerSolstice", 6, 1},
                                           DatePositionCase{"Minus20", 1, (23.44 - 20) / 46.88}),
                         [](const auto& info) { return std::string(info.param.name); });

// X is the day counted from 0: slot 2 is 1 March at 31 + 28 = 59 and slot 11 is 1 December at 334.
// Slot 12 closes the year at the right edge.
TEST(ShepherdByDay, DaysAlongTheWidth) {
    auto dial = Shepherd(14, 45, 365);
    dial->ComputeDial();
    EXPECT_NEAR(dial->DateLines[0].Points[100].X, 0, 1e-12);
    EXPECT_NEAR(dial->DateLines[1].Points[100].X, 31, 1e-12);
    EXPECT_NEAR(dial->DateLines[2].Points[100].X, 59, 1e-12);
    EXPECT_NEAR(dial->DateLines[11].Points[100].X, 334, 1e-12);
    EXPECT_NEAR(dial->DateLines[12].Points[100].X, 365, 1e-12);
    // The first and last slots are both 1 January, so their heights must be equal at every hour.
    for (int n = 0; n < 241; ++n) EXPECT_EQ(dial->DateLines[0].Points[n].Y, dial->DateLines[12].Points[n].Y);
    for (const auto& r : dial->FrenchLines) {
        // On hour lines the thirteenth point repeats the January point at the left edge, unlike
        // DateLines slot 12, which stands at 365.
        EXPECT_EQ(r.DatePoints[12].X, 0);
        EXPECT_EQ(r.DatePoints[12].Y, r.DatePoints[0].Y);
        EXPECT_NEAR(r.DatePoints[3].X, 90, 1e-12);  // 1 April
    }
    for (int d = 0; d < 365; ++d) EXPECT_NEAR(dial->FrenchCurves[26].Points[d].X, d, 1e-9);
}

TEST(ShepherdByDay, AscendantCurvesStartAtTheWinterSolstice) {
    auto dial = Shepherd(14, 45, 365);
    dial->ComputeDial();
    const CurveRecord& c = dial->AscendantCurves[5];
    // Day 354 counted from 0 is 21 December. Eleven points later the curve reaches the right edge
    // at 365, and the next point continues from 1, so no point has X = 0.
    EXPECT_NEAR(c.Points[0].X, 354, 1e-9);
    EXPECT_NEAR(c.Points[11].X, 365, 1e-9);
    EXPECT_NEAR(c.Points[12].X, 1, 1e-9);
    for (const auto& p : c.Points) EXPECT_GT(p.X, 0);
}

TEST(ShepherdByDay, ChosenDateInTheLastSlot) {
    auto dial = Shepherd(14, 45, 365);
    dial->AdditionalDay = 15;
    dial->AdditionalMonth = 8;
    dial->ComputeDial();
    // 15 August is day 227, so X is 226 at one unit per day.
    EXPECT_NEAR(dial->DateLines[13].Points[0].X, DayOfYear(15, 8) - 1, 1e-9);
    dial->AdditionalDay = 40;  // past the end of the year (a damaged project): the slot is kept
    dial->AdditionalMonth = 12;
    // A marker value: if ComputeDial wrote to the slot for this impossible date, 42 would be gone.
    dial->DateLines[13].Points[0].X = 42;
    dial->ComputeDial();
    EXPECT_EQ(dial->DateLines[13].Points[0].X, 42);
}

// The shadow of the gnomon's tip lies g tan(h) below the gnomon, h the sun's altitude at that
// hour and date.
TEST(ShepherdDial, ShadowDepthIsGnomonTimesTangentOfAltitude) {
    for (double phi : {45.0, -33.9, 60.0}) {
        for (int type : {13, 14}) {
            auto dial = Shepherd(type, phi);
            dial->Longitude = -7.5;
            dial->ReferenceTime = 1;
            dial->ComputeDial();
            const double LE = 15 - 7.5;
            int checked = 0;
            for (const auto& r : dial->FrenchLines) {
                // At 15 h the hour angle is 45 - 7.5 = 37.5 degrees.
                const double H = (r.Hour - 12) * 15 - LE;
                for (int i = 0; i < (type == 13 ? 7 : 13); ++i) {
                    // Type 13 has a date point for each of seven declinations, type 14 one for the
                    // first of each month; i = 3 is 1 April, day index 90.
                    const double delta =
                        type == 13 ? std::vector<double>{-23.44, -20, -11.5, 0, 11.5, 20, 23.44}[i]
                                   : SunDeclinationByDay(DayOfYear(1, i + 1) - 1);
                    const double h = Altitude(H, delta, phi);
                    // Close to 90 degrees the tangent magnifies tiny errors in the altitude beyond
                    // the fixed allowance. Altitudes below the horizon are still compared and give
                    // a negative Y.
                    if (std::fabs(h) > 85) continue;
                    EXPECT_NEAR(r.DatePoints[i].Y, 10 * std::tan(Rad(h)), 1e-9 * 10)
                        << type << " " << r.Hour << " " << i;
                    ++checked;
                }
            }
            // Type 13 has 49 hour lines of 7 points, 343 in all, so at most 42 may be skipped.
            EXPECT_GT(checked, 300);
        }
    }
}

TEST(ShepherdDial, ElevationLinesAreLevel) {
    for (int type : {13, 14}) {
        auto dial = Shepherd(type, 45);
        dial->ComputeDial();
        // Record k stands for 5 * k degrees. The loop stops at 85 because the tangent at 90 has no
        // finite value. Validity is not looked at: points the sun cannot reach must lie on the
        // level as well.
        for (int k = 0; k < 18; ++k) {
            const double y = 10 * std::tan(Rad(5.0 * k));
            for (int b = 0; b < 2; ++b)
                for (int i = 0; i < (type == 13 ? 7 : 13); ++i)
                    EXPECT_NEAR(dial->ElevationLines[k].Branches[b].Points[i].Point.Y, y, 1e-9);
            for (const auto& e : dial->ElevationCurves[k].Points) EXPECT_NEAR(e.Point.Y, y, 1e-9);
        }
        // Morning in branch 0, afternoon in branch 1.
        const ElevationPoint& morning = dial->ElevationLines[4].Branches[0].Points[3];
        const ElevationPoint& afternoon = dial->ElevationLines[4].Branches[1].Points[3];
        // Record 4 is 20 degrees, which the sun passes twice on this date at latitude 45, so both
        // branches hold a real point.
        EXPECT_EQ(morning.Valid, 1);
        EXPECT_LT(morning.Point.Azimuth, 0);
        EXPECT_LT(morning.Point.Aux, 12);
        EXPECT_GT(afternoon.Point.Azimuth, 0);
        EXPECT_GT(afternoon.Point.Aux, 12);
    }
}

TEST(ShepherdDial, UnreachableElevation) {
    auto dial = Shepherd(13, 45);
    dial->ComputeDial();
    for (int b = 0; b < 2; ++b) {
        const ElevationPoint& e = dial->ElevationLines[16].Branches[b].Points[0];
        EXPECT_EQ(e.Valid, 0);
        EXPECT_EQ(e.Point.Azimuth, 0);
        EXPECT_NEAR(e.Point.Y, 10 * std::tan(Rad(80)), 1e-9);
    }
}

TEST(ShepherdDial, UnreachableElevationHasAzimuthZeroInBothBranches) {
    // At 70 south the sun never rises on the 23.44 date line; the horizon record's points there
    // carry azimuth 0 (not -0) in both branches, and so the same time: that of the sun at
    // azimuth 0 on the horizon, due north of a southern place, midnight (just past 0 h).
    for (int type : {13, 14}) {
        auto dial = Shepherd(type, -70);
        dial->ComputeDial();
        const int point = type == 13 ? 6 : 5;  // date line 7; 1 June
        for (int b = 0; b < 2; ++b) {
            const ElevationPoint& e = dial->ElevationLines[0].Branches[b].Points[point];
            EXPECT_EQ(e.Valid, 0);
            EXPECT_EQ(e.Point.Azimuth, 0);
            // The equality above treats -0 and 0 as the same, so the sign needs its own check.
            EXPECT_FALSE(std::signbit(e.Point.Azimuth)) << type << " branch " << b;
            EXPECT_NEAR(e.Point.Aux, 0, 1e-9) << type << " branch " << b;
        }
    }
}

TEST(ShepherdDial, SunOnTheHorizonAtTheTopAndDeclinationIgnored) {
    auto dial = Shepherd(13, 45);
    dial->ComputeDial();
    for (const auto& p : dial->DateLines[3].Points)
        if (p.Altitude == 0) {
            EXPECT_EQ(p.Y, 0);
        }
    // Values from the first run are kept and must come back exactly equal after the wall
    // declination changes, which shows that it plays no part in them.
    const double y = dial->FrenchLines[20].DatePoints[2].Y;
    const double x = dial->ItalianCurves[30].Points[40].X;
    dial->Declination = 40;
    dial->ComputeDial();
    EXPECT_EQ(dial->FrenchLines[20].DatePoints[2].Y, y);
    EXPECT_EQ(dial->ItalianCurves[30].Points[40].X, x);
}

TEST(ShepherdDial, AzimuthPointsThatDoNotExist) {
    // At the equator the sun stands due west (azimuth 90) only at the equinox.
    for (int type : {13, 14}) {
        auto dial = Shepherd(type, 0, 365);
        dial->ComputeDial();
        // Record 9 is azimuth 90, and point 0 is a date with the sun well south of the equator.
        const LineRecord& line = dial->AzimuthLines[9];
        EXPECT_EQ(line.DatePoints[0].Y, 1e40);
        EXPECT_EQ(line.DatePoints[0].X, 1e40);
        EXPECT_EQ(line.DatePoints[0].Altitude, -90);
        const DialPoint& curve = dial->AzimuthCurves[9].Points[0];
        EXPECT_EQ(curve.Y, 1e40);
        // On type 14 the curve point keeps the X of its day, 0 for 1 January, and only Y marks it
        // as missing. On type 13 both coordinates carry the mark.
        EXPECT_EQ(curve.X, type == 14 ? 0 : 1e40);
    }
}

}  // namespace
