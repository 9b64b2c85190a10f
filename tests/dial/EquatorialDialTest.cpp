// The north and south equatorial dials (types 3 and 4).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "TypesTestSupport.h"
#include "dial/TechnicalSheet.h"

namespace {

using namespace typetest;

TEST(EquatorialDial, Header) {
    for (int type : {3, 4}) {
        auto dial = MakeDial(type, 45, 2.5);
        dial->ComputeDial();
        EXPECT_EQ(dial->SubstileHeight, 90);
        EXPECT_EQ(dial->SubstileDistance, 0);
        EXPECT_EQ(dial->AssoStileLength, 2.5);
    }
}

struct AngleCase {
    const char* name;
    int zone;
    double longitude;
    int record;
    double north, south;
};

class EquatorialAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(EquatorialAngle, IsTheHourAngleOnTheNorthFace) {
    const AngleCase& c = GetParam();
    for (int type : {3, 4}) {
        auto dial = MakeDial(type, 45);
        dial->ReferenceTime = c.zone;
        dial->Longitude = c.longitude;
        dial->ComputeDial();
        EXPECT_NEAR(dial->FrenchLines[c.record].Angle, type == 3 ? c.north : c.south, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EquatorialAngle,
    ::testing::Values(AngleCase{"Noon", 99, 0, 24, 0, 0}, AngleCase{"ThreePm", 99, 0, 30, 45, -45},
                      AngleCase{"Midnight", 99, 0, 0, -180, 180},
                      AngleCase{"EndOfDay", 99, 0, 48, 180, -180},
                      AngleCase{"MidnightWithLongitudeError", 0, 5, 0, 175, -175}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EquatorialDial, EquinoxIsAtInfinity) {
    auto dial = MakeDial(3, 45);
    dial->ComputeDial();
    for (const auto& p : dial->DateLines[3].Points) {
        EXPECT_EQ(p.X, 1e40);
        EXPECT_EQ(p.Y, 1e40);
    }
    EXPECT_EQ(dial->FrenchLines[24].DatePoints[3].Aux, 1e40);
    EXPECT_NEAR(dial->FrenchLines[24].DatePoints[3].X, 0, 1e-9);
    EXPECT_EQ(dial->FrenchLines[24].DatePoints[3].Y, -1e40);
    // The middle of the declination sweep is not quite 0: a finite point far away.
    const DialPoint& middle = dial->FrenchCurves[26].Points[47];
    EXPECT_TRUE(std::isfinite(middle.X) && std::isfinite(middle.Y));
    EXPECT_GE(std::hypot(middle.X, middle.Y), 1e10);
}

TEST(EquatorialDial, SolsticesAreCirclesAndTheFacesShareTheirDateLines) {
    for (int type : {3, 4}) {
        auto dial = MakeDial(type, 45);
        dial->ComputeDial();
        for (int n = 0; n < 241; ++n) {
            const DialPoint& p = dial->DateLines[0].Points[n];
            EXPECT_NEAR(std::hypot(p.X, p.Y), 2.3064, 1e-4);
            for (int s : {0, 1, 2}) {
                EXPECT_EQ(dial->DateLines[s].Points[n].X, dial->DateLines[6 - s].Points[n].X);
                EXPECT_EQ(dial->DateLines[s].Points[n].Y, dial->DateLines[6 - s].Points[n].Y);
            }
        }
    }
    auto north = MakeDial(3, 45);
    north->ComputeDial();
    EXPECT_NEAR(north->DateLines[6].Points[150].X, 1.6309, 1e-4);
    EXPECT_NEAR(north->DateLines[6].Points[150].Y, -1.6309, 1e-4);
    auto south = MakeDial(4, 45);
    south->ComputeDial();
    EXPECT_NEAR(south->DateLines[0].Points[150].X, -1.6309, 1e-4);
    EXPECT_NEAR(south->DateLines[0].Points[150].Y, -1.6309, 1e-4);
}

// On the half of the year that lights the face, every point (placed from the hour angle and
// the declination, or by the projection) is the shadow of the style's tip on the face.
struct ShadowCase {
    const char* name;
    int type;
    double latitude;
};

class EquatorialShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(EquatorialShadow, MatchesTheTipShadowOnTheFace) {
    const ShadowCase& c = GetParam();
    const double L = 2;
    auto dial = MakeDial(c.type, c.latitude, L);
    dial->Longitude = 9.2;
    dial->ReferenceTime = -1;
    dial->AdditionalMonth = 6;
    dial->AdditionalDay = 3;
    dial->ComputeDial();
    const double phi = c.latitude;
    const double side = c.type == 3 ? 1 : -1;
    const PlaneFrame face{{0, side * std::cos(Rad(phi)), side * std::sin(Rad(phi))},
                          {side, 0, 0},
                          {0, -std::sin(Rad(phi)), std::cos(Rad(phi))}};
    int checked = 0;
    auto check = [&](const DialPoint& p) {
        const Vec s = SunVector(p.Azimuth, p.Altitude);
        if (p.Altitude <= 0 || Dot(s, face.normal) < std::sin(Rad(5))) return;
        double x, y;
        TipShadow(face, s, L, &x, &y);
        EXPECT_NEAR(p.X, x, 1e-9 * L);
        EXPECT_NEAR(p.Y, y, 1e-9 * L);
        ++checked;
    };
    ForEachSunPoint(*dial, check);
    for (const auto& p : dial->DateLines[7].Points) check(p);
    for (const auto& r : dial->FrenchCurves)
        for (int n = 0; n < 95; ++n) check(r.Points[n]);
    for (const auto& r : dial->FrenchLines)
        for (const auto& p : r.Analemma) check(p);
    EXPECT_GT(checked, 2000);
}

INSTANTIATE_TEST_SUITE_P(Faces, EquatorialShadow,
                         ::testing::Values(ShadowCase{"NorthFace", 3, 45},
                                           ShadowCase{"SouthFace", 4, 45},
                                           ShadowCase{"NorthFaceSouthernPlace", 3, -33.9},
                                           ShadowCase{"SouthFaceSouthernPlace", 4, -33.9},
                                           ShadowCase{"SouthFaceLowLatitude", 4, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The declination and inclination printed on the technical sheet are the ones an inclined dial
// needs to lie on the equatorial dial's face (the north face looking north, the south face
// south): with them the inclined dial draws the equatorial dial's lines, turned half round (its
// Y runs down the slope, the equatorial dial's up).
class EquatorialAsInclined : public ::testing::TestWithParam<double> {};

// The plane as a user reads it off the sheet's text ("Declinazione : 180:00 ovest",
// "Inclinazione : 45:00"): degrees and minutes, east negative.
struct SheetPlane {
    double declination, inclination;
};
SheetPlane PlaneOnTheSheet(DialData& dial) {
    dial.BuildTechnicalSheet();
    const std::string& text = dial.DataSheetText[2];
    int dd = -1, dm = -1, id = -1, im = -1;
    char side[16] = {};
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("Declinazione"), "Declinazione : %d:%d %15s", &dd, &dm, side), 3)
        << text;
    EXPECT_EQ(std::sscanf(text.c_str() + text.find("Inclinazione"), "Inclinazione : %d:%d", &id, &im), 2) << text;
    const double declination = dd + dm / 60.0;
    return {std::string(side) == "est" ? -declination : declination, id + im / 60.0};
}

// The lines of both dials agree, the second's X and Y multiplied by `sx` and `sy`.
bool SameLines(const DialData& dial, const DialData& inclined, double sx, double sy) {
    int compared = 0;
    bool same = true;
    // The date lines that light the face: summer dates on the north face, winter on the south,
    // all of them on the polar face.
    const int first = dial.DialType == DialKind::NorthEquatorial ? 4 : 0;
    const int last = dial.DialType == DialKind::Polar ? 7 : first + 3;
    for (int k = 0; k < 49; ++k)
        for (int j = first; j < last; ++j) {
            const DialPoint& e = dial.FrenchLines[k].DatePoints[j];
            const DialPoint& i = inclined.FrenchLines[k].DatePoints[j];
            if (e.Altitude <= 0 || std::fabs(e.X) > 1e3 || std::fabs(e.Y) > 1e3) continue;
            same = same && std::fabs(e.X - sx * i.X) < 1e-9 && std::fabs(e.Y - sy * i.Y) < 1e-9;
            ++compared;
        }
    return same && compared > 20;
}

bool SameLinesTurned(const DialData& equatorial, const DialData& inclined) {
    return SameLines(equatorial, inclined, -1, -1);
}

TEST_P(EquatorialAsInclined, PrintedPlaneGivesTheSameHourLines) {
    const double phi = GetParam();
    for (int type : {3, 4}) {
        auto equatorial = MakeDial(type, phi);
        // A declination left in the record from an earlier wall changes neither the dial nor
        // the face the sheet names.
        equatorial->Declination = 30;
        equatorial->ComputeDial();
        const SheetPlane printed = PlaneOnTheSheet(*equatorial);
        auto inclined = MakeDial(11, phi);
        inclined->Declination = printed.declination;
        inclined->Inclination = printed.inclination;
        inclined->ComputeDial();
        EXPECT_TRUE(SameLinesTurned(*equatorial, *inclined)) << "type " << type;

        // 180 - latitude puts the plane elsewhere (except by chance at 45 degrees).
        if (phi != 45) {
            for (double declination : {0.0, 180.0}) {
                inclined->Declination = declination;
                inclined->Inclination = 180 - phi;
                inclined->ComputeDial();
                EXPECT_FALSE(SameLinesTurned(*equatorial, *inclined)) << "type " << type;
            }
        }
    }
}

// The same for the polar dial: its face looks to the equator, south at a northern place and
// north at a southern one; an inclined dial on the face the sheet names draws its lines.
TEST_P(EquatorialAsInclined, PolarPrintedPlaneGivesTheSameHourLines) {
    const double phi = GetParam();
    auto polar = MakeDial(2, phi);
    polar->Declination = 30;
    polar->ComputeDial();
    const SheetPlane printed = PlaneOnTheSheet(*polar);
    auto inclined = MakeDial(11, phi);
    inclined->Declination = printed.declination;
    inclined->Inclination = printed.inclination;
    inclined->ComputeDial();
    bool same = false;
    for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0}) same = same || SameLines(*polar, *inclined, sx, sy);
    EXPECT_TRUE(same) << "declination " << printed.declination << ", inclination " << printed.inclination;
}

INSTANTIATE_TEST_SUITE_P(Latitudes, EquatorialAsInclined,
                         ::testing::Values(45.0, 30.0, 60.0, -35.0));

}  // namespace
