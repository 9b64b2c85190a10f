// Where the polar, equatorial, azimuthal, astrolabe and inclined dials depart from the vertical
// one: their lit tests as a table of oracles, and small hand-made dials on the recording canvas
// for the rules a reader would get wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Fixture.h"
#include "render/DialRenderers.h"

namespace qrender::test {
namespace {

DialPoint Sun(double azimuth, double altitude, double x = 0, double y = 0) {
    return DialPoint{0, x, y, azimuth, altitude};
}

bool HasText(const std::vector<std::string>& log, const std::string& quoted) {
    for (const auto& l : log)
        if (l.rfind("text ", 0) == 0 && l.find(quoted) != std::string::npos) return true;
    return false;
}

int CountText(const std::vector<std::string>& log, const std::string& quoted) {
    int n = 0;
    for (const auto& l : log) n += l.rfind("text ", 0) == 0 && l.find(quoted) != std::string::npos;
    return n;
}

// ---- lit tests ----

enum class Site { Line, DateFirst, DateLater, Elevation, AscendantExtended };

struct LitCase {
    const char* name;
    int type;
    double latitude, declination, inclination;
    Site site;
    double azimuth, altitude;
    bool lit;
};

PlaneDial PlaneOf(const DialData& dial) { return *PlaneDialOf(dial); }

bool LitAt(const DialRules& r, Site site, const DialPoint& p) {
    switch (site) {
        case Site::Line: return r.lit(p);
        case Site::DateFirst: return r.dates.first(p);
        case Site::DateLater: return r.dates.later(p);
        case Site::Elevation: return r.ElevationLit()(p);
        case Site::AscendantExtended: return r.AscendantExtendedLit()(p);
    }
    return false;
}

class LitTests : public ::testing::TestWithParam<LitCase> {};

TEST_P(LitTests, Oracle) {
    const LitCase& c = GetParam();
    DialFixture f(c.type);
    f.dial->Latitude = c.latitude;
    f.dial->Declination = c.declination;
    f.dial->Inclination = c.inclination;
    EXPECT_EQ(LitAt(PlaneOf(*f.dial).rules, c.site, Sun(c.azimuth, c.altitude)), c.lit);
}

INSTANTIATE_TEST_SUITE_P(
    Types, LitTests,
    ::testing::Values(
        // Polar at 45: E = asin(cos 45 sin 10 - sin 45 cos 10) = -35 although the sun is up;
        // E = asin(-0.0616 + 0.7044) = 40 although it is down.
        LitCase{"PolarSunUpBehindThePlane", 2, 45, 0, 90, Site::Line, 180, 10, false},
        LitCase{"PolarSunDownInFrontOfThePlane", 2, 45, 0, 90, Site::Line, 0, -5, true},
        LitCase{"PolarAtTheEquatorIsTheHorizon", 2, 0, 0, 90, Site::Line, 180, 1, true},
        // Date lines: point 0 starts above 0 degrees, the others above 0.1.
        LitCase{"PolarDatePoint0AtElevation005", 2, 0, 0, 90, Site::DateFirst, 0, 0.05, true},
        LitCase{"PolarLaterDatePointAtElevation005", 2, 0, 0, 90, Site::DateLater, 0, 0.05, false},
        LitCase{"PolarLaterDatePointAtElevation015", 2, 0, 0, 90, Site::DateLater, 0, 0.15, true},
        // Equatorial at 45: d = 15 (the noon sun at declination +15) and d = -15.
        LitCase{"NorthFaceSummerNoon", 3, 45, 0, 90, Site::Line, 0, 60, true},
        LitCase{"NorthFaceWinterNoon", 3, 45, 0, 90, Site::Line, 0, 30, false},
        LitCase{"SouthFaceSummerNoon", 4, 45, 0, 90, Site::Line, 0, 60, false},
        LitCase{"SouthFaceWinterNoon", 4, 45, 0, 90, Site::Line, 0, 30, true},
        LitCase{"NorthFaceSunOnTheEquatorIsUnlit", 3, 45, 0, 90, Site::Line, 0, 45, false},
        // The vertical wall: the date lines stop short of side-on and at the zenith.
        LitCase{"WallHourLineNearlySideOn", 0, 45, 0, 90, Site::Line, 89.995, 10, true},
        LitCase{"WallDateLineNearlySideOn", 0, 45, 0, 90, Site::DateLater, 89.995, 10, false},
        LitCase{"WallDateLineAtTheZenith", 0, 45, 0, 90, Site::DateFirst, 0, 90, false},
        // Azimuthal and astrolabe dials.
        LitCase{"HorizontalSkyAltitude0OnALine", 7, 45, 0, 90, Site::Line, 0, 0, false},
        LitCase{"HorizontalSkyAltitude0OnAnElevationLine", 8, 45, 0, 90, Site::Elevation, 0, 0, true},
        LitCase{"VerticalSkyHourPointAtAzimuth90", 9, 45, 0, 90, Site::Line, 90, 10, false},
        LitCase{"VerticalSkyDatePointAtAzimuth90", 9, 45, 0, 90, Site::DateLater, 90, 10, true},
        LitCase{"VerticalSkyDatePointAtAzimuthMinus90", 10, 45, 0, 90, Site::DateFirst, -90, -50, true},
        LitCase{"VerticalSkyDatePointBehind", 10, 45, 0, 90, Site::DateFirst, 90.001, 10, false},
        // Inclined: the sun exactly in a horizontal plane is lit, except for the scan of the
        // extended ascendant lines.
        LitCase{"InclinedHorizontalSunInThePlane", 11, 45, 30, 0, Site::Line, 75, 0, true},
        LitCase{"InclinedHorizontalSunInThePlaneOnADate", 11, 45, 30, 0, Site::DateFirst, 75, 0, true},
        LitCase{"InclinedHorizontalSunInThePlaneForAnAscendant", 11, 45, 30, 0, Site::AscendantExtended, 75, 0,
                false},
        LitCase{"InclinedDatePointAtTheZenith", 11, 45, 0, 0, Site::DateLater, 0, 90, true}),
    [](const ::testing::TestParamInfo<LitCase>& info) { return std::string(info.param.name); });

TEST(LitTests, InclinedAt90IsTheWallTurnedByTheDeclinationAndAt0TheHorizon) {
    DialFixture f(11);
    for (double D : {-130.0, -20.0, 0.0, 45.0, 180.0}) {
        f.dial->Declination = D;
        f.dial->Inclination = 90;
        const DialRules wall = InclinedDial(*f.dial).rules;
        f.dial->Inclination = 0;
        const DialRules flat = InclinedDial(*f.dial).rules;
        for (double A = -178.5; A < 180; A += 7)
            for (double h : {-60.0, -5.0, 0.0, 5.0, 60.0}) {
                double fromNormal = std::remainder(A - D, 360.0);
                if (std::fabs(std::fabs(fromNormal) - 90) < 1e-6) continue;
                EXPECT_EQ(wall.lit(Sun(A, h)), std::fabs(fromNormal) < 90) << "D " << D << " A " << A << " h " << h;
                EXPECT_EQ(flat.lit(Sun(A, h)), h >= 0) << "D " << D << " A " << A << " h " << h;
            }
    }
}

TEST(LitTests, OneRecordLightsComplementaryPointsOnTheTwoEquatorialFaces) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    dial->DialType = DialKind::NorthEquatorial;
    dial->Latitude = 45;
    dial->ComputeDial();
    const DialRules north = NorthEquatorialDial(*dial).rules;
    const DialRules south = SouthEquatorialDial(*dial).rules;
    // The sun's height over the equator, to tell the points on it (lit on neither face).
    const PlaneFacing equator(dial->Latitude - 90, 0);
    int onNorth = 0, onSouth = 0;
    auto check = [&](const DialPoint& p) {
        const bool n = north.lit(p), s = south.lit(p);
        EXPECT_FALSE(n && s);
        if (!n && !s) {
            EXPECT_LT(std::fabs(equator.ElevationDeg(p)), 1e-9) << p.Azimuth << " " << p.Altitude;
        }
        onNorth += n;
        onSouth += s;
    };
    for (const auto& rec : dial->FrenchCurves)
        for (int i = 0; i < 95; ++i) check(rec.Points[static_cast<std::size_t>(i)]);
    for (const auto& rec : dial->DateLines)
        for (const DialPoint& p : rec.Points) check(p);
    EXPECT_GT(onNorth, 1000);
    EXPECT_GT(onSouth, 1000);

    // Drawn: the summer solstice line carries Cancer on the north face, the winter one
    // Capricorn on the south face.
    DialFixture f(3);
    f.dial->Solstizi = 1;
    f.dial->Latitude = 45;
    for (int i = 0; i < 241; ++i) {
        const double x = -9 + 0.05 * i;
        f.dial->DateLines[6].Points[static_cast<std::size_t>(i)] = Sun(0, 60, x, 1);
        f.dial->DateLines[0].Points[static_cast<std::size_t>(i)] = Sun(0, 30, x, 2);
    }
    auto log = f.Draw();
    EXPECT_TRUE(HasText(log, "\"a\""));
    EXPECT_FALSE(HasText(log, "\"g\""));
    f.dial->DialType = DialKind::SouthEquatorial;
    log = f.Draw();
    EXPECT_FALSE(HasText(log, "\"a\""));
    EXPECT_TRUE(HasText(log, "\"g\""));
}

// ---- gnomons ----

struct GnomonCase {
    const char* name;
    int type;
    double substyleHeight, limit;
    std::vector<std::string> expected;  // from the gnomon pen on
};

class Gnomons : public ::testing::TestWithParam<GnomonCase> {};

// The fixture's gnomon: L = 5, b = 0 (s = (0, 1) down the page, p = (1, 0)).
TEST_P(Gnomons, LineDotAndTriangle) {
    const GnomonCase& c = GetParam();
    DialFixture f(c.type);
    f.dial->SubstileHeight = c.substyleHeight;
    f.dial->StyleLimitAngle = c.limit;
    f.dial->DrawTriangle = 1;
    auto log = DialFixture::From(f.Draw(), "pen solid 100 #000000");
    ASSERT_GE(log.size(), c.expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<long>(c.expected.size())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Gnomons,
    ::testing::Values(
        // Polar: always the low form, whatever the style height, the triangle |L| wide at both ends.
        GnomonCase{"PolarIsAlwaysLow", 2, 45, 0.1,
                   {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-500", "lineto 1000,-1500",
                    "ellipse 900,-926,1100,-1074", "pen solid 0 #000000", "brush solid #F0F0F0", "pen dash 1 #C8C8C8",
                    "moveto 1000,-1000", "lineto 1500,-1000", "moveto 1000,-500", "lineto 1500,-500",
                    "lineto 1500,-1500", "lineto 1000,-1500"}},
        // Equatorial and azimuthal: the foot dot, and the style laid flat as one segment.
        GnomonCase{"NorthEquatorialFootOnly", 3, 90, 0.1,
                   {"pen solid 100 #000000", "brush solid #000000", "ellipse 900,-926,1100,-1074",
                    "pen solid 0 #000000", "brush solid #F0F0F0", "pen dash 1 #C8C8C8", "moveto 1000,-1000",
                    "lineto 1500,-1000", "pen solid 0 #000000"}},
        GnomonCase{"AstrolabeFootOnly", 10, 90, 0.1,
                   {"pen solid 100 #000000", "brush solid #000000", "ellipse 900,-926,1100,-1074",
                    "pen solid 0 #000000", "brush solid #F0F0F0", "pen dash 1 #C8C8C8", "moveto 1000,-1000",
                    "lineto 1500,-1000", "pen solid 0 #000000"}},
        // Inclined, style height 45: the root |L / tan 45| = 5 above the foot (tan 45 rounds a
        // hair below 1, the root a hair beyond 5).
        GnomonCase{"InclinedPolarForm", 11, 45, 0.1,
                   {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-1000", "lineto 1000,-499",
                    "ellipse 900,-926,1100,-1074", "pen solid 0 #000000", "brush solid #F0F0F0", "pen dash 1 #C8C8C8",
                    "moveto 1000,-1000", "lineto 1500,-1000", "lineto 1000,-499"}},
        // Inclined low form: the magnitude of the style height, so -0.05 draws as +0.05 would
        // (widths (1 - t)|L| at -L.s and (1 + t)|L| at +L.s, t = tan 0.05 degrees).
        GnomonCase{"InclinedLowFormTakesTheMagnitude", 11, -0.05, 0.1,
                   {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-500", "lineto 1000,-1500",
                    "ellipse 900,-926,1100,-1074", "pen solid 0 #000000", "brush solid #F0F0F0", "pen dash 1 #C8C8C8",
                    "moveto 1000,-1000", "lineto 1500,-1000", "moveto 1000,-500", "lineto 1499,-500",
                    "lineto 1500,-1500", "lineto 1000,-1500"}},
        // A style height of 0 with a limit of 0 has no root: the low form.
        GnomonCase{"InclinedStyleHeight0WithLimit0", 11, 0, 0,
                   {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-500", "lineto 1000,-1500"}}),
    [](const ::testing::TestParamInfo<GnomonCase>& info) { return std::string(info.param.name); });

TEST(Gnomons, TheUprightStyleIsNeverDrawnAsALineEvenInTheSimulation) {
    DialFixture f(7);
    f.view.SimulationActive = 1;
    f.view.SimulationMode = 1;
    auto log = DialFixture::From(f.Draw(), "pen solid 100 #000000");
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[2], "ellipse 900,-926,1100,-1074");
}

// ---- horizon clips ----

struct ClipCase {
    const char* name;
    int type;
    double latitude;
    double horizonY;  // the sunrise line's height
    std::string clip;
};

class HorizonClips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(HorizonClips, ReplaceTheWindowClip) {
    const ClipCase& c = GetParam();
    DialFixture f(c.type);
    f.dial->Orizzonte = 1;
    f.dial->Latitude = c.latitude;
    f.dial->TemporalCurves[0].Points[94] = Sun(0, 0, 0, c.horizonY);
    auto log = f.Draw();
    std::vector<std::string> clips;
    for (const auto& l : log)
        if (l.rfind("clip ", 0) == 0) clips.push_back(l);
    ASSERT_EQ(clips.size(), c.clip.empty() ? 2u : 3u);
    if (!c.clip.empty()) {
        EXPECT_EQ(clips[1], c.clip);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, HorizonClips,
    ::testing::Values(
        // North: below the horizon line on the page, down to the window's bottom.
        ClipCase{"PolarNorth", 2, 45, -4, "clip 0,-600,2000,-2000"},
        ClipCase{"PolarNorthHorizonAboveTheWindow", 2, 45, -12, "clip 0,0,2000,-2000"},
        // A horizon far off the window (at latitude 0 it lies at infinity) clips to the window's edge.
        ClipCase{"PolarNorthHorizonFarBelowTheWindow", 2, 45, 1e12, "clip 0,-2000,2000,-2000"},
        // South: from the window's top to the horizon line, 0.4 mm further down, within the window.
        ClipCase{"PolarSouth", 2, -45, 3, "clip 0,0,2000,-1340"},
        ClipCase{"PolarSouthHorizonBelowTheWindow", 2, -45, 14, "clip 0,0,2000,-2000"},
        ClipCase{"NorthEquatorial", 3, 45, 3, "clip 0,0,2000,-1340"},
        ClipCase{"SouthEquatorial", 4, 45, -6, "clip 0,0,2000,-440"},
        ClipCase{"VerticalAzimuthalBelowTheFoot", 9, 45, 5, "clip 0,-1000,2000,-2000"},
        ClipCase{"InclinedBelowItsHorizonLine", 11, 45, 2.5, "clip 0,-1250,2000,-2000"},
        ClipCase{"HorizontalAzimuthalHasNone", 7, 45, 3, ""},
        ClipCase{"HorizontalAstrolabeHasNone", 8, 45, 3, ""}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(HorizonClips, NotSelectedInPrintPreview) {
    DialFixture f(2);
    f.dial->Orizzonte = 1;
    f.dial->TemporalCurves[0].Points[94] = Sun(0, 0, 0, -4);
    f.context.target = RenderTarget::DialPage;
    f.context.printPreview = true;
    auto log = f.Draw({19000, 28000});
    EXPECT_EQ(CountPrefix(log, "clip "), CountPrefix(log, "clip none"));
}

// ---- date lines ----

TEST(PolarDateLines, Point0StartsAtAnElevationWhereALaterPointLiftsThePen) {
    DialFixture f(2);
    f.dial->Latitude = 0;  // the elevation over the plane is the altitude
    f.dial->Equinozi = 1;
    auto& pts = f.dial->DateLines[3].Points;
    for (int i = 0; i < 241; ++i) pts[static_cast<std::size_t>(i)] = Sun(0, 20, -9 + 0.0625 * i, 1);
    pts[0].Altitude = 0.05;
    pts[3].Altitude = 0.05;
    auto log = DialFixture::From(f.Draw(), "pen solid 1 #67C414");
    ASSERT_GE(log.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(log.begin() + 3, log.begin() + 9),
              (std::vector<std::string>{"moveto 100,-1100", "lineto 106,-1100", "lineto 112,-1100", "moveto 118,-1100",
                                        "moveto 125,-1100", "lineto 131,-1100"}));
}

TEST(PolarDateLines, AnAbsentPoint0DoesNotStartTheLine) {
    DialFixture f(2);
    f.dial->Latitude = 0;
    f.dial->Equinozi = 1;
    auto& pts = f.dial->DateLines[3].Points;
    for (int i = 0; i < 241; ++i) pts[static_cast<std::size_t>(i)] = Sun(0, 20, -9 + 0.0625 * i, 1);
    pts[0] = Sun(0, 20, 1e40, 1e40);
    auto log = DialFixture::From(f.Draw(), "pen solid 1 #67C414");
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[4], "moveto 106,-1100");
    EXPECT_EQ(log[5], "lineto 112,-1100");
    // The restart after the absent point counts to the glyph.
    EXPECT_EQ(CountText(log, "\"^  d\""), 1);
}

TEST(EquatorialDateLines, ALineLitFromItsFirstPointCarriesItsGlyphAtTheThirdPointInside) {
    DialFixture f(3);
    f.dial->Solstizi = 1;
    auto& pts = f.dial->DateLines[6].Points;
    for (int i = 0; i < 241; ++i) pts[static_cast<std::size_t>(i)] = Sun(0, 60, -9 + 0.0625 * i, 1);
    // Point 3 is (-8.8125, 1): device (118, -1100); box (x - 2u, y + 4u) to (x + 2u, y - 4v).
    auto log = f.Draw();
    EXPECT_EQ(CountText(log, "\"a\""), 1);
    EXPECT_TRUE(HasTextIn(log, "-82,-700,318,-1988 CENTER|VCENTER|NOCLIP \"a\""));
    // The vertical dial starts its count at 99: a line that never breaks has no glyph.
    f.dial->DialType = DialKind::Vertical;
    for (auto& p : pts) p.Azimuth = 10;
    EXPECT_EQ(CountText(f.Draw(), "\"a\""), 0);
}

TEST(EquatorialDateLines, ALineEnteringTheWindowLaterCarriesItAtItsThirdPointInside) {
    DialFixture f(3);
    f.dial->Solstizi = 1;
    auto& pts = f.dial->DateLines[6].Points;
    for (int i = 0; i < 241; ++i) pts[static_cast<std::size_t>(i)] = Sun(0, 60, -12 + 0.0625 * i, 1);
    // Points 0 to 32 lie at x <= -10; point 35 at -9.8125 is the third inside.
    EXPECT_TRUE(HasTextIn(f.Draw(), "-182,-700,218,-1988 CENTER|VCENTER|NOCLIP \"a\""));
}

TEST(SkyDateLines, TheHorizontalPlaneCountsTwentySegmentsInsideAfterABreak) {
    DialFixture f(7);
    f.dial->Solstizi = 1;
    auto& pts = f.dial->DateLines[6].Points;
    for (int i = 0; i < 241; ++i) pts[static_cast<std::size_t>(i)] = Sun(0, 20, -9 + 0.0625 * i, 1);
    pts[0] = Sun(120, -1, -9, 1);  // unlit on both planes
    // Restarted at point 1: the twentieth segment inside ends at point 21, (-7.6875, 1).
    auto log = f.Draw();
    EXPECT_EQ(CountText(log, "\"a\""), 1);
    EXPECT_TRUE(HasTextIn(log, "31,-700,431,-1988 CENTER|VCENTER|NOCLIP \"a\""));
    // Point 0, unusable, is not even moved to; the line starts at point 1.
    EXPECT_FALSE(Contains(log, "moveto 100,-1100"));
    ExpectSequence(log, {"moveto 2147483647,-2147483648", "moveto 106,-1100", "lineto 112,-1100"});
    f.dial->DialType = DialKind::VerticalOrthographic;  // three on the vertical plane: point 4, (-8.75, 1)
    EXPECT_TRUE(HasTextIn(f.Draw(), "-75,-700,325,-1988 CENTER|VCENTER|NOCLIP \"a\""));
}

// ---- line families ----

// A straight line from (x, -5) to (x, 6.75) over points 0 to 94, lit by `sun`.
void Line(CurveRecord& rec, double x, const DialPoint& sun) {
    for (int i = 0; i < 95; ++i) {
        DialPoint p = sun;
        p.X = x;
        p.Y = i * 0.125 - 5;
        rec.Points[static_cast<std::size_t>(i)] = p;
    }
}

// The hour lines of the equatorial faces are rays from the foot (1000, -1000): a number stands on
// its ray carried on past its place towards the foot, a quarter of its height (34) clear of the
// place, not hung below it at the next line's end.
TEST(SouthEquatorial, HourNumbersStandAtPoint0OnTheirRaysTowardsTheFoot) {
    DialFixture f(3);
    f.dial->OreItaliche = 1;
    f.dial->OreFrancesi = 1;
    Line(f.dial->ItalianCurves[20], 2, Sun(0, 60));
    Line(f.dial->FrenchCurves[20], -2, Sun(0, 60));
    auto log = f.Draw();
    // North face: at point 94, (2, 6.75) -> (1200, -1675), and (-2, 6.75) -> (800, -1675): the
    // texts (30 by 34) above the points, up the rays.
    EXPECT_TRUE(HasTextIn(log, "1177,-1630,1207,-1664 VCENTER|NOCLIP \"10\""));
    EXPECT_TRUE(HasTextIn(log, "793,-1630,823,-1664 VCENTER|NOCLIP \"10\""));

    f.dial->DialType = DialKind::SouthEquatorial;
    Line(f.dial->ItalianCurves[20], 2, Sun(0, 30));
    Line(f.dial->FrenchCurves[20], -2, Sun(0, 30));
    log = f.Draw();
    // South face: traced from point 94 down to point 0, (2, -5) -> (1200, -500): the texts below
    // the points, down the rays; the two faces mirror each other.
    ExpectSequence(log, {"moveto 1200,-1675", "lineto 1200,-1662"});
    EXPECT_TRUE(HasTextIn(log, "1174,-511,1204,-545 VCENTER|NOCLIP \"10\""));
    EXPECT_TRUE(HasTextIn(log, "796,-511,826,-545 VCENTER|NOCLIP \"10\""));
}

TEST(SouthEquatorial, ExtendedLinesKeepTheirOrder) {
    DialFixture f(4);
    f.dial->OreFrancesi = 1;
    f.dial->ExtendLines = 1;
    auto& pts = f.dial->FrenchCurves[20].Points;
    pts[0] = Sun(0, 30, 0, 0);
    pts[1] = Sun(0, 30, 1, 1);
    pts[2] = Sun(0, 30, 0, 4);  // a different slope if the scan ran backwards
    // Through (0, 0) and (1, 1): from (-10, -10) to (10, 10).
    ExpectSequence(f.Draw(), {"pen solid 1 #FFC8C8", "moveto 0,0", "lineto 2000,-2000"});
}

TEST(Equatorial, HourZeroIsDrawnTwiceAndNumberedOnlyAs24) {
    DialFixture f(3);
    f.dial->OreFrancesi = 1;
    f.dial->ExtendLines = 1;
    Line(f.dial->FrenchCurves[0], 1, Sun(0, 60));
    Line(f.dial->FrenchCurves[48], 1, Sun(0, 60));
    f.dial->FrenchCurves[48].Value = 24;
    auto log = f.Draw();
    EXPECT_EQ(CountText(log, "\" 0\""), 0);
    EXPECT_EQ(CountText(log, "\"24\""), 1);
    // One extended line (record 0; record 48 is not extended) and two lines.
    EXPECT_EQ(CountPrefix(log, "lineto 1100,-1675"), 2);
    EXPECT_EQ(CountPrefix(log, "lineto 1100,-2000"), 1);
}

TEST(PolarLemniscates, AnAbsentSummerPointPutsTheLabelOnTheDrawnDayNearestIt) {
    DialFixture f(2);
    DialData& d = *f.dial;
    d.Lemniscata_12 = 1;
    d.LemniscataHour = 10;
    d.Lemniscata_est_aut = 1;
    auto& rec = d.FrenchLines[20];
    for (int day = 0; day < 365; ++day) rec.Analemma[static_cast<std::size_t>(day)] = Sun(0, 30, 0.01 * (day - 171), 3);
    rec.DatePoints[6] = Sun(0, 30);
    EXPECT_TRUE(HasText(f.Draw(), "\"10\""));
    rec.Analemma[171].Y = 2e10;
    auto log = f.Draw();
    EXPECT_GT(CountPrefix(log, "lineto"), 100);  // the curve is still drawn
    // ... and numbered on 22 June, at (0.01, 3).
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(HasTextIn(log, "801,-1600,1201,-2188 VCENTER|NOCLIP \"10\""));
}

TEST(SkyDials, HorizontalPairDrawsItsBoundaryAlwaysAndTheHorizonCircleBeyondThePolarCircles) {
    DialFixture f(8);
    f.dial->EllipseRadius = 5;
    auto& rise = f.dial->TemporalCurves[0].Points;
    for (int i = 0; i < 95; ++i) rise[static_cast<std::size_t>(i)] = Sun(0, -30, -5 + 0.125 * i, 3);
    rise[50] = Sun(0, -30, 1e40, 1e40);
    // Whatever the sun, every present point; the absent one lifts the pen.
    auto log = f.Draw();
    ExpectSequence(log, {"pen solid 1 #67C414", "moveto 500,-1300", "lineto 512,-1300"});
    ExpectSequence(log, {"lineto 1112,-1300", "moveto 1137,-1300", "lineto 1150,-1300"});

    f.dial->Latitude = -66.5;
    log = DialFixture::From(f.Draw(), "moveto 1500,-1000");
    ASSERT_GE(log.size(), 101u);
    EXPECT_EQ(log[25], "lineto 1000,-1500");  // a quarter turn: (0, R), down the page
    EXPECT_EQ(log[100], "lineto 1500,-999");  // closing at sin(2 pi), a hair above the axis
    EXPECT_EQ(CountPrefix(log, "lineto"), 100);
}

TEST(SkyDials, OnlyTheHorizontalPairExtendsItsAzimuthLinesAndNothingElse) {
    DialFixture f(7);
    f.dial->ExtendLines = 1;
    f.dial->LineeAzimut = 1;
    f.dial->OreFrancesi = 1;
    Line(f.dial->AzimuthCurves[0], 1, Sun(0, 30));
    Line(f.dial->FrenchCurves[0], 2, Sun(0, 30));
    auto log = f.Draw();
    EXPECT_TRUE(Contains(log, "lineto 1100,-2000"));   // the azimuth line, across the window
    EXPECT_FALSE(Contains(log, "lineto 1200,-2000"));  // no French extension
    f.dial->DialType = DialKind::VerticalOrthographic;
    EXPECT_FALSE(Contains(f.Draw(), "lineto 1100,-2000"));
}

TEST(SkyDials, NoLemniscateAndNoNoonLine) {
    DialFixture f(9);
    DialData& d = *f.dial;
    d.Lemniscata_tutte = 1;
    d.Campana = 1;
    for (auto& rec : d.FrenchLines)
        for (auto& p : rec.Analemma) p = Sun(0, 30, 1, 1);
    Line(d.TemporalCurves[12], 0, Sun(0, 30));
    auto log = f.Draw();
    EXPECT_FALSE(Contains(log, "pen solid 1 #EEBF1A"));
    EXPECT_FALSE(Contains(log, "pen solid 1 #FF0000"));
}

// The noon line runs where the plane is lit at noon, here the horizontal plane's points with the
// sun above it: none, no line.
TEST(Inclined, NoonLineOnlyWhereThePlaneIsLitAtNoon) {
    DialFixture f(11);
    f.dial->Campana = 1;
    f.dial->Inclination = 0;
    auto& noon = f.dial->TemporalCurves[12].Points;
    for (int i = 0; i <= 94; ++i) noon[static_cast<std::size_t>(i)] = Sun(0, i <= 50 ? 20 : -20, 0, -2 + 0.2 * i);
    ExpectSequence(f.Draw(), {"pen solid 1 #FF0000", "moveto 1000,-800", "lineto 1000,-1800"});
    for (auto& p : noon) p.Altitude = -20;
    EXPECT_FALSE(Contains(f.Draw(), "pen solid 1 #FF0000"));
}

TEST(Inclined, ExtendedItalianLinesWithTheHorizonSkipAltitude0) {
    DialFixture f(11);
    f.dial->Inclination = 0;
    f.dial->OreItaliche = 1;
    f.dial->ExtendLines = 1;
    f.dial->Orizzonte = 1;
    f.dial->TemporalCurves[0].Points[94] = Sun(0, 0, 0, -10);
    auto& pts = f.dial->ItalianCurves[0].Points;
    pts[0] = Sun(0, 0, 0, 0);  // lit (e = 0) but on the horizon
    pts[1] = Sun(0, 10, 1, 1);
    pts[2] = Sun(0, 10, 2, 1);
    // Through (1, 1) and (2, 1), not through (0, 0).
    ExpectSequence(f.Draw(), {"pen solid 1 #FFC8C8", "moveto 0,-1100", "lineto 2000,-1100"});
}

TEST(PolarAndEquatorial, TemporalNumeralsAlsoBetweenEndsInTheSameColumn) {
    for (int type : {2, 3, 7}) {
        DialFixture f(type);
        f.dial->Latitude = 0;
        f.dial->OreTemporali = 1;
        const DialPoint sun = type == 3 ? Sun(180, 30) : Sun(0, 30);  // the north face looks north at the equator
        Line(f.dial->TemporalCurves[0], 2, sun);
        Line(f.dial->TemporalCurves[2], 2, sun);
        EXPECT_TRUE(HasText(f.Draw(), "\"I\"")) << type;
        f.dial->DialType = type == 7 ? DialKind::VerticalOrthographic : DialKind::Inclined;  // the vertical pair and the inclined dial keep the rule
        if (type != 3) {
            EXPECT_FALSE(HasText(f.Draw(), "\"I\"")) << type;
        }
    }
}

}  // namespace
}  // namespace qrender::test
