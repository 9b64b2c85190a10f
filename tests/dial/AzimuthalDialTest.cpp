// The orthographic azimuthal dials (types 7 and 9) and the astrolabes (types 8 and 10): maps of
// the sky on a sphere of radius R = EllipseRadius.
#include <gtest/gtest.h>

#include <cmath>

#include "TypesTestSupport.h"
#include "dial/PlaneProjections.h"

namespace {

using namespace typetest;

// Closed forms from the sun's unit vector s: with the plane's centre direction c (zenith, or
// the wall's normal), its right-hand direction w (west, or west of the normal) and its upward
// direction v, the orthographic image is R (s.w, s.v) and the stereographic one, seen from the
// point opposite c, R (s.w, s.v) / (1 + s.c).
struct SkyFrame {
    Vec centre, right, up;
};

SkyFrame FrameOf(int type, double D) {
    if (type == 7 || type == 8) return {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}};
    return {{-std::sin(Rad(D)), -std::cos(Rad(D)), 0}, {-std::cos(Rad(D)), std::sin(Rad(D)), 0},
            {0, 0, 1}};
}

void Expected(int type, double D, double R, const DialPoint& p, double* x, double* y) {
    const SkyFrame f = FrameOf(type, D);
    // Vertical kinds store the azimuth from the wall's normal.
    const double A = (type == 9 || type == 10) ? p.Azimuth + D : p.Azimuth;
    const Vec s = SunVector(A, p.Altitude);
    const double k = (type == 8 || type == 10) ? R / (1 + Dot(s, f.centre)) : R;
    *x = k * Dot(s, f.right);
    *y = k * Dot(s, f.up);
}

struct MapCase {
    const char* name;
    int type;
    double latitude, declination;
};

class SkyMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(SkyMap, EveryPointIsTheImageOfItsSunDirection) {
    const MapCase& c = GetParam();
    const double R = 7;
    auto dial = MakeDial(c.type, c.latitude);
    dial->EllipseRadius = R;
    dial->Declination = c.declination;
    dial->Longitude = -11;
    dial->ReferenceTime = 1;
    dial->AdditionalDay = 9;
    dial->AdditionalMonth = 4;
    dial->ComputeDial();
    int checked = 0;
    auto check = [&](const DialPoint& p) {
        if (IsAbsentCoordinate(p.X, p.Y)) return;
        double x, y;
        Expected(c.type, c.declination, R, p, &x, &y);
        if (std::hypot(x, y) > 50 * R) return;  // near the stereographic projection's pole
        EXPECT_NEAR(p.X, x, 1e-9 * R);
        EXPECT_NEAR(p.Y, y, 1e-9 * R);
        ++checked;
    };
    ForEachSunPoint(*dial, check);
    for (const auto& p : dial->DateLines[7].Points) check(p);
    for (const auto& r : dial->AzimuthLines)
        for (int j = 0; j < 7; ++j) check(r.DatePoints[j]);
    for (const auto& r : dial->ElevationLines)
        for (const auto& b : r.Branches)
            for (int j = 0; j < 7; ++j)
                if (b.Points[j].Valid) check(b.Points[j].Point);
    for (const auto& r : dial->ElevationCurves)
        for (int n = 0; n < 361; ++n) check(r.Points[n].Point);
    EXPECT_GT(checked, 5000);

    // The hour records take their angle from date line 7 and their lengths from the centre; the
    // first date point is the first point of the hour's curve.
    for (int k = 0; k < 49; ++k) {
        const HourLineRecord& r = dial->FrenchLines[k];
        EXPECT_NEAR(r.Angle, Deg(std::atan2(-r.DatePoints[6].X, -r.DatePoints[6].Y)), 1e-9);
        for (int j = 0; j < 7; ++j)
            EXPECT_NEAR(r.DatePoints[j].Aux, std::hypot(r.DatePoints[j].X, r.DatePoints[j].Y), 1e-9);
        EXPECT_EQ(r.DatePoints[0].X, dial->FrenchCurves[k].Points[0].X);
        EXPECT_EQ(r.DatePoints[0].Y, dial->FrenchCurves[k].Points[0].Y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, SkyMap,
    ::testing::Values(MapCase{"HorizontalOrthographic", 7, 45, 0},
                      MapCase{"HorizontalOrthographicSouth", 7, -35, 0},
                      MapCase{"VerticalOrthographic", 9, 45, 0},
                      MapCase{"VerticalOrthographicDeclined", 9, 45, -35},
                      MapCase{"VerticalOrthographicSouthNorthWall", 9, -35, 170},
                      MapCase{"HorizontalAstrolabe", 8, 45, 0},
                      MapCase{"HorizontalAstrolabeSouth", 8, -35, 0},
                      MapCase{"VerticalAstrolabe", 10, 45, 0},
                      MapCase{"VerticalAstrolabeDeclined", 10, 45, 40},
                      MapCase{"VerticalAstrolabeSouthNorthWall", 10, -35, 180}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoonCase {
    const char* name;
    int type;
    double latitude;
    double y;  // of the equinox noon point, R = 10
};

class EquinoxNoon : public ::testing::TestWithParam<NoonCase> {};

TEST_P(EquinoxNoon, LiesOnTheMeridian) {
    const NoonCase& c = GetParam();
    auto dial = MakeDial(c.type, c.latitude);
    dial->ComputeDial();
    EXPECT_NEAR(dial->FrenchLines[24].DatePoints[3].X, 0, 1e-9);
    EXPECT_NEAR(dial->FrenchLines[24].DatePoints[3].Y, c.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EquinoxNoon,
    ::testing::Values(NoonCase{"HorizontalOrthographic", 7, 45, -7.0711},
                      NoonCase{"VerticalOrthographic", 9, 45, 7.0711},
                      NoonCase{"HorizontalAstrolabe", 8, 45, -10 * std::tan(Rad(22.5))},
                      NoonCase{"VerticalAstrolabe", 10, 45, 10 * std::tan(Rad(22.5))},
                      NoonCase{"HorizontalOrthographicSouth", 7, -35, 10 * std::sin(Rad(35))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkyMapDial, HeaderAndUntouchedLemniscates) {
    for (int type : {7, 8, 9, 10}) {
        auto dial = MakeDial(type, 45, 3);
        dial->Declination = 30;
        dial->FrenchLines[5].Lemniscate[4].X = 42;
        dial->FrenchLines[5].Analemma[4].X = 43;
        dial->AnalemmaticScale[2].X = 44;
        dial->ComputeDial();
        EXPECT_EQ(dial->AssoStileLength, 3);
        EXPECT_EQ(dial->SubstileHeight, 90);
        if (type == 7 || type == 8)
            EXPECT_EQ(dial->SubstileDistance, 0);
        else
            EXPECT_NEAR(dial->SubstileDistance, Deg(std::atan2(std::sin(Rad(30)), 1)), 1e-9);
        EXPECT_EQ(dial->FrenchLines[5].Lemniscate[4].X, 42);
        EXPECT_EQ(dial->FrenchLines[5].Analemma[4].X, 43);
        EXPECT_EQ(dial->AnalemmaticScale[2].X, 44);
    }
}

TEST(SkyMapDial, HorizontalKindsIgnoreTheWall) {
    for (int type : {7, 8}) {
        auto dial = MakeDial(type, 45);
        dial->ComputeDial();
        const double x = dial->ItalianCurves[30].Points[40].X;
        const double a = dial->AzimuthLines[17].DatePoints[5].Azimuth;
        dial->Declination = 33;
        dial->ComputeDial();
        EXPECT_EQ(dial->ItalianCurves[30].Points[40].X, x);
        EXPECT_EQ(dial->AzimuthLines[17].DatePoints[5].Azimuth, a);
    }
}

TEST(SkyMapDial, WallAzimuthRecordsKeepTheirOwnAzimuth) {
    for (int type : {9, 10}) {
        auto dial = MakeDial(type, 45);
        dial->Declination = -30;
        dial->ComputeDial();
        // Azimuth 170 from the south is 200 from a wall declining 30 east, kept as it is.
        for (int j = 0; j < 7; ++j) EXPECT_EQ(dial->AzimuthLines[17].DatePoints[j].Azimuth, 200);
        EXPECT_EQ(dial->AzimuthCurves[17].Points[10].Azimuth, 200);
    }
}

// The point of an azimuth or elevation record is the image of the azimuth and altitude it
// stores, to the last digit: on a wall the azimuth records keep Ak - D beyond 180 and are
// projected so; the orthographic maps bring the elevation curves' azimuth into -180..180
// before projecting it.
ScalePoint ImageOf(int type, double a, double h, double R) {
    switch (type) {
        case 7: return HorizontalOrthographicProjection(a, h, R);
        case 8: return HorizontalAstrolabeProjection(a, h, R);
        case 9: return VerticalOrthographicProjection(a, h, R);
        default: return VerticalAstrolabeProjection(a, h, R);
    }
}

TEST(SkyMapDial, AzimuthAndElevationPointsAreTheImagesOfWhatTheyStore) {
    for (int type : {7, 8, 9, 10}) {
        auto dial = MakeDial(type, 45);
        dial->Declination = -30;
        dial->ComputeDial();
        int checked = 0;
        auto check = [&](const DialPoint& p, const char* what) {
            if (IsAbsentCoordinate(p.X, p.Y)) return;
            const ScalePoint q = ImageOf(type, p.Azimuth, p.Altitude, 10);
            EXPECT_EQ(p.X, q.X) << type << " " << what << " " << p.Azimuth;
            EXPECT_EQ(p.Y, q.Y) << type << " " << what << " " << p.Azimuth;
            ++checked;
        };
        for (int k = 0; k < 37; ++k) {
            for (int j = 0; j < 7; ++j) check(dial->AzimuthLines[k].DatePoints[j], "azimuth line");
            for (int n = 0; n < 95; ++n) check(dial->AzimuthCurves[k].Points[n], "azimuth curve");
        }
        if (type == 7 || type == 9)
            for (int k = 0; k < 19; ++k)
                for (int n = 0; n < 361; ++n)
                    check(dial->ElevationCurves[k].Points[n].Point, "elevation curve");
        EXPECT_GT(checked, 1000);
    }
}

TEST(SkyMapDial, HorizonIsTheCircle) {
    for (int type : {7, 8}) {
        auto dial = MakeDial(type, 45);
        dial->ComputeDial();
        for (int b = 0; b < 2; ++b)
            for (int j = 0; j < 7; ++j) {
                const DialPoint& p = dial->ElevationLines[0].Branches[b].Points[j].Point;
                EXPECT_NEAR(std::hypot(p.X, p.Y), 10, 1e-9);
            }
    }
    for (int type : {9, 10}) {
        auto dial = MakeDial(type, 45);
        dial->ComputeDial();
        for (int n = 0; n < 361; ++n) {
            const DialPoint& p = dial->ElevationCurves[0].Points[n].Point;
            if (type == 10 && n == 180)  // straight behind the wall: no stereographic image
                EXPECT_TRUE(IsAbsentCoordinate(p.X, p.Y));
            else
                EXPECT_NEAR(p.Y, 0, 1e-9) << type << " " << n;
        }
    }
}

TEST(SkyMapDial, UnreachableElevation) {
    auto dial = MakeDial(7, 60);
    dial->ElevationLines[18].Branches[0].Points[0].Point.X = 42;
    dial->ComputeDial();
    EXPECT_EQ(dial->ElevationLines[18].Branches[0].Points[0].Valid, 0);
    EXPECT_EQ(dial->ElevationLines[18].Branches[1].Points[0].Valid, 0);
    EXPECT_EQ(dial->ElevationLines[18].Branches[0].Points[0].Point.X, 42);
}

TEST(SkyMapDial, StraightBehindTheWallIsAbsent) {
    // The sun-direction routines answer azimuth 180, altitude 0 for an hour that does not exist
    // on a date (sunset hours in the polar day): behind a south wall, with no stereographic image.
    auto dial = MakeDial(10, 70);
    dial->ComputeDial();
    int absent = 0;
    for (int k = 0; k < 49; ++k) {
        const DialPoint& p = dial->ItalianLines[k].DatePoints[6];
        if (p.Altitude == 0 && p.Azimuth == 180) {
            EXPECT_TRUE(IsAbsentCoordinate(p.X, p.Y));
            EXPECT_FALSE(std::isnan(p.X) || std::isnan(p.Y));
            ++absent;
        }
    }
    EXPECT_GT(absent, 0);
}

}  // namespace
