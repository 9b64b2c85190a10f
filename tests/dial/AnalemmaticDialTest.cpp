// Horizontal and vertical analemmatic dials (types 5 and 6).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TypesTestSupport.h"
#include "dial/LitTest.h"

namespace {

using namespace typetest;

struct HourPointCase {
    const char* name;
    int type;
    double latitude, declination;
    int record;  // hour 0.5 record
    double x, y;
};

class AnalemmaticHourPoint : public ::testing::TestWithParam<HourPointCase> {};

TEST_P(AnalemmaticHourPoint, LiesOnTheEllipse) {
    const HourPointCase& c = GetParam();
    auto dial = MakeDial(c.type, c.latitude);
    dial->Declination = c.declination;
    dial->ComputeDial();
    const HourLineRecord& r = dial->FrenchLines[c.record];
    EXPECT_NEAR(r.DatePoints[0].X, c.x, 1e-4);
    EXPECT_NEAR(r.DatePoints[0].Y, c.y, 1e-4);
    // An hour is a point: its date points and its curve points coincide.
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(r.DatePoints[j].X, r.DatePoints[0].X);
        EXPECT_EQ(r.DatePoints[j].Y, r.DatePoints[0].Y);
        EXPECT_NEAR(r.DatePoints[j].Aux, std::hypot(c.x, c.y), 1e-4);
    }
    for (int n = 0; n < 95; ++n) {
        EXPECT_EQ(dial->FrenchCurves[c.record].Points[n].X, r.DatePoints[0].X);
        EXPECT_EQ(dial->FrenchCurves[c.record].Points[n].Y, r.DatePoints[0].Y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AnalemmaticHourPoint,
    ::testing::Values(HourPointCase{"HorizontalNoon", 5, 45, 0, 24, 0, -7.0711},
                      HourPointCase{"HorizontalSix", 5, 45, 0, 36, 10, 0},
                      HourPointCase{"HorizontalNineSouth", 5, -35, 0, 18, -7.0711,
                                    10 * std::sin(Rad(35)) * std::cos(Rad(45))},
                      HourPointCase{"VerticalNoon", 6, 45, 0, 24, 0, 7.0711},
                      HourPointCase{"VerticalSix", 6, 45, 0, 36, 10, 0},
                      HourPointCase{"VerticalDeclinedNoon", 6, 45, 30, 24,
                                    -10 * std::sin(Rad(30)) * std::sin(Rad(45)), 7.0711}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnalemmaticDial, HorizontalScaleAndAngle) {
    auto dial = MakeDial(5, 45);
    dial->ComputeDial();
    EXPECT_NEAR(dial->AnalemmaticScale[6].X, 0, 1e-12);
    EXPECT_NEAR(dial->AnalemmaticScale[6].Y, -3.0658, 1e-4);
    EXPECT_NEAR(dial->AnalemmaticScale[3].X, 0, 1e-12);
    EXPECT_NEAR(dial->AnalemmaticScale[3].Y, 0, 1e-12);
    EXPECT_NEAR(dial->FrenchLines[30].Angle, -54.7356, 1e-4);
    EXPECT_EQ(dial->SubstileHeight, 90);
    EXPECT_EQ(dial->SubstileDistance, 0);
    EXPECT_EQ(dial->AssoStileLength, dial->OrthoStileLength);
}

TEST(AnalemmaticDial, EquatorCollapsesTheEllipse) {
    auto dial = MakeDial(5, 0);
    dial->ComputeDial();
    for (int s = 0; s < 7; ++s) {
        const double delta = std::vector<double>{-23.44, -20, -11.5, 0, 11.5, 20, 23.44}[s];
        EXPECT_NEAR(dial->AnalemmaticScale[s].Y, -10 * std::tan(Rad(delta)), 1e-9) << s;
    }
    for (const auto& r : dial->FrenchLines) EXPECT_NEAR(r.DatePoints[0].Y, 0, 1e-12);
}

TEST(AnalemmaticDial, VerticalScaleDirection) {
    auto dial = MakeDial(6, 45);
    dial->ComputeDial();
    EXPECT_NEAR(dial->AnalemmaticScale[6].Y, -3.0658, 1e-4);
    EXPECT_NEAR(dial->SubstileDistance, -180, 1e-12);  // the scale point's X is a negative zero

    // A chosen date of negative declination turns the scale's direction round.
    dial->Declination = 20;
    dial->ComputeDial();
    const double summer = dial->SubstileDistance;
    dial->AdditionalDay = 1;
    dial->AdditionalMonth = 12;
    dial->ComputeDial();
    EXPECT_NEAR(std::fabs(dial->SubstileDistance - summer), 180, 1e-9);
}

TEST(AnalemmaticDial, ChosenDateOnlyWithDayAndMonth) {
    auto dial = MakeDial(5, 45);
    dial->AnalemmaticScale[7] = {123, 456};
    dial->DateLines[7].Points[5].X = 789;
    dial->AdditionalDay = 0;
    dial->AdditionalMonth = 6;
    dial->ComputeDial();
    EXPECT_EQ(dial->AnalemmaticScale[7].X, 123);
    EXPECT_EQ(dial->AnalemmaticScale[7].Y, 456);
    EXPECT_EQ(dial->DateLines[7].Points[5].X, 789);
    dial->AdditionalDay = 40;  // no such day (a damaged project)
    dial->AdditionalMonth = 12;
    dial->ComputeDial();
    EXPECT_EQ(dial->AnalemmaticScale[7].X, 123);
    EXPECT_EQ(dial->DateLines[7].Points[5].X, 789);
    dial->AdditionalDay = 21;
    dial->AdditionalMonth = 6;
    dial->ComputeDial();
    EXPECT_NEAR(dial->AnalemmaticScale[7].X, 0, 1e-12);
    EXPECT_LT(dial->AnalemmaticScale[7].Y, -2.9);  // close to the summer solstice
    EXPECT_NE(dial->DateLines[7].Points[5].X, 789);
}

TEST(AnalemmaticDial, OtherFamiliesAreLeftAlone) {
    auto dial = MakeDial(5, 45);
    dial->ItalianLines[3].DatePoints[2].X = 42;
    dial->FrenchLines[3].Lemniscate[2].X = 43;
    dial->ComputeDial();
    EXPECT_EQ(dial->ItalianLines[3].DatePoints[2].X, 42);
    EXPECT_EQ(dial->FrenchLines[3].Lemniscate[2].X, 43);
}

// The gnomon standing on the date's scale point throws its shadow through the hour point: the
// line from the scale point to the hour point runs along the shadow's direction on the plane.
struct ShadowCase {
    const char* name;
    int type;
    double latitude, declination, longitude;
    int zone;
};

class AnalemmaticShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(AnalemmaticShadow, RunsFromTheScalePointThroughTheHourPoint) {
    const ShadowCase& c = GetParam();
    auto dial = MakeDial(c.type, c.latitude);
    dial->Declination = c.declination;
    dial->Longitude = c.longitude;
    dial->ReferenceTime = c.zone;
    dial->AdditionalDay = 5;
    dial->AdditionalMonth = 11;
    dial->ComputeDial();
    const double R = dial->EllipseRadius;
    int checked = 0;
    auto check = [&](const ScalePoint& s, const DialPoint& p) {
        if (p.Altitude <= 1) return;
        // Shadow direction on the plane, from the stored sun direction.
        double dx, dy;
        if (c.type == 5) {  // X east, Y south; the shadow points away from the sun
            dx = std::sin(Rad(p.Azimuth));
            dy = -std::cos(Rad(p.Azimuth));
        } else {  // X to the right, Y down the wall; Azimuth from the wall's normal
            if (std::cos(Rad(p.Azimuth)) <= 0.02) return;  // sun behind the wall
            dx = std::cos(Rad(p.Altitude)) * std::sin(Rad(p.Azimuth));
            dy = std::sin(Rad(p.Altitude));
        }
        const double vx = p.X - s.X, vy = p.Y - s.Y;
        const double len = std::hypot(vx, vy);
        const double dlen = std::hypot(dx, dy);
        if (len < 1e-6 * R) return;  // the hour point under the gnomon
        EXPECT_NEAR((vx * dy - vy * dx) / dlen, 0, 1e-9 * R) << p.Aux << " " << p.Azimuth;
        EXPECT_GT(vx * dx + vy * dy, 0);
        ++checked;
    };
    for (const auto& r : dial->FrenchLines)
        for (int j = 0; j < 7; ++j) check(dial->AnalemmaticScale[j], r.DatePoints[j]);
    for (int s = 0; s < 8; ++s)
        for (const auto& p : dial->DateLines[s].Points) check(dial->AnalemmaticScale[s], p);
    EXPECT_GT(checked, 300);
}

INSTANTIATE_TEST_SUITE_P(
    Places, AnalemmaticShadow,
    ::testing::Values(ShadowCase{"HorizontalNorth", 5, 45, 0, 0, 99},
                      ShadowCase{"HorizontalNorthZone", 5, 45.07, 0, -7.69, 1},
                      ShadowCase{"HorizontalSouth", 5, -33.9, 0, -151.2, 10},
                      ShadowCase{"VerticalSouthWall", 6, 45, 0, 0, 99},
                      ShadowCase{"VerticalDeclinedWall", 6, 41.9, 25, -12.5, 1},
                      ShadowCase{"VerticalSouthernNorthWall", 6, -35, 180, 0, 99}),
    [](const auto& info) { return std::string(info.param.name); });

// With the horizon, a wall's dial and its mirror across the equator light the same hours: the
// sun along the wall (noon on a west or east wall) lights it in the south as in the north.
struct MirrorCase {
    const char* name;
    double latitude, declination;
};

class AnalemmaticMirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(AnalemmaticMirror, LightsTheSameHoursAcrossTheEquator) {
    const MirrorCase& c = GetParam();
    auto dial = [&](double latitude) {
        auto d = MakeDial(6, latitude);
        d->Declination = c.declination;
        d->Orizzonte = 1;
        d->ComputeDial();
        return d;
    };
    const auto north = dial(c.latitude), south = dial(-c.latitude);
    for (int k = 0; k <= 48; ++k) {
        bool litNorth = false, litSouth = false;
        for (int j = 0; j < 7; ++j) {
            litNorth = litNorth || qdial::AnalemmaticPointLit(*north, north->FrenchLines[k].DatePoints[j]);
            litSouth = litSouth || qdial::AnalemmaticPointLit(*south, south->FrenchLines[k].DatePoints[j]);
        }
        EXPECT_EQ(litNorth, litSouth) << "hour " << north->FrenchLines[k].Hour;
    }
    // The sun along the wall at noon lights it.
    EXPECT_TRUE(qdial::AnalemmaticPointLit(*north, north->FrenchLines[24].DatePoints[3]));
    EXPECT_TRUE(qdial::AnalemmaticPointLit(*south, south->FrenchLines[24].DatePoints[3]));
}

INSTANTIATE_TEST_SUITE_P(Walls, AnalemmaticMirror,
                         ::testing::Values(MirrorCase{"WestAt25", 25, 90}, MirrorCase{"WestAt35", 35, 90},
                                           MirrorCase{"WestAt45", 45, 90}, MirrorCase{"WestAt60", 60, 90},
                                           MirrorCase{"EastAt35", 35, -90}, MirrorCase{"EastAt60", 60, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
