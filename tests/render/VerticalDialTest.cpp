// The vertical dial and the line-family rules every renderer shares, on small hand-made dials.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <optional>

#include "Fixture.h"
#include "render/LineFamilies.h"
#include "tests/dial/TestDial.h"

namespace qrender::test {
namespace {

bool HasTextWith(const std::vector<std::string>& log, const std::string& quoted) {
    for (const auto& l : log)
        if (l.rfind("text ", 0) == 0 && l.find(quoted) != std::string::npos) return true;
    return false;
}

class VerticalGnomon : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->Latitude = 90;  // S = AssoStileLength exactly
        f.dial->AssoStileLength = 5;
    }
    DialFixture f{0};
};

TEST_F(VerticalGnomon, SubstyleHeightEqualToTheLimitDrawsThePolarForm) {
    f.dial->SubstileHeight = 0.1;
    ExpectSequence(f.Draw(), {"pen solid 100 #000000", "brush solid #000000", "moveto 1000,-1000", "lineto 1000,-500",
                              "ellipse 900,-926,1100,-1074"});
}

TEST_F(VerticalGnomon, BelowTheLimitDrawsTheLowFormAcrossTheFoot) {
    f.dial->SubstileHeight = 0.05;
    ExpectSequence(f.Draw(), {"moveto 1000,-500", "lineto 1000,-1500", "ellipse 900,-926,1100,-1074"});
}

TEST_F(VerticalGnomon, WidthZeroHidesLineAndFootDot) {
    f.styles.GnomonWidth = 0;
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "ellipse"), 0);
    EXPECT_FALSE(Contains(log, "lineto 1000,-500"));
}

TEST_F(VerticalGnomon, SimulationOfTheOrthogonalStyleHidesTheLineButKeepsTheDot) {
    f.view.SimulationActive = 1;
    f.view.SimulationMode = 2;
    f.view.SimulationSunElevation = -10;  // the face in shade: the overlay draws only its hatch
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "ellipse"), 1);
    EXPECT_FALSE(Contains(log, "lineto 1000,-500"));
    f.view.SimulationMode = 3;
    EXPECT_TRUE(Contains(f.Draw(), "lineto 1000,-500"));
}

// Whatever turn a family stores the azimuth from the wall in, a point is lit exactly when the sun
// stands in front of the wall: for azimuth line k the sun's azimuth is its value.
TEST(VerticalDial, AzimuthLinesAreLitWhereTheSunFacesTheWall) {
    for (double latitude : {35.0, -35.0}) {
        for (int declination = -180; declination <= 180; declination += 30) {
            auto dial = qtest::TestDial()
                            .Latitude(latitude)
                            .With([declination](DialData& d) {
                                d.Declination = declination;
                                d.LineeAzimut = 1;
                            })
                            .Computed();
            const LitTest wall = LitTest::Wall(90);  // the vertical dial's lit test
            int lit = 0;
            for (const CurveRecord& line : dial->AzimuthCurves) {
                const double front = std::cos((line.Value - declination) * 3.14159265358979323846 / 180);
                if (std::fabs(front) < 1e-9) continue;
                for (int i = 0; i <= 94; ++i) {  // the points the drawing reads
                    const DialPoint& p = line.Points[i];
                    if (!std::isfinite(p.Azimuth)) continue;
                    EXPECT_EQ(wall(p), front > 0)
                        << "latitude " << latitude << ", declination " << declination << ", sun azimuth "
                        << line.Value << ", stored " << p.Azimuth;
                    lit += wall(p) ? 1 : 0;
                }
            }
            EXPECT_GT(lit, 0);
        }
    }
}

// The wall's test reduces the azimuth to -180..180 first, ties included: 180 and -180 stay
// where they are, 540 is -180, -350 is 10.
TEST(VerticalDial, TheWallTestTakesTheAzimuthAWholeTurnAway) {
    struct Case {
        double azimuth, limit;
        bool atLimitLit, lit;
    } const cases[] = {
        {-350, 15, false, true},   {350, 15, false, true},      {-340, 15, false, false},
        {180, 180, true, true},    {-180, 180, true, true},     {180, 180, false, false},
        {540, 180, true, true},    {540, 179.9, true, false},   {180.5, 179.9, false, true},
        {-180.5, 179.9, false, true}, {179.95, 179.9, false, false}, {-720, 0, true, true},
        {std::nan(""), 90, true, false},
    };
    for (const Case& c : cases) {
        DialPoint p{};
        p.Azimuth = c.azimuth;
        const LitTest wall = c.atLimitLit ? LitTest::Wall(c.limit).OrAtLimit() : LitTest::Wall(c.limit);
        EXPECT_EQ(wall(p), c.lit) << "azimuth " << c.azimuth << ", limit " << c.limit;
    }
}

TEST(VerticalDial, StyleTriangleLaidFlat) {
    DialFixture f;
    f.dial->Latitude = 90;
    f.dial->AssoStileLength = 5;
    f.dial->DrawTriangle = 1;
    // Polar form: foot, L.p = (5, 0), -S.s = (0, -5).
    ExpectSequence(f.Draw(), {"pen dash 1 #C8C8C8", "moveto 1000,-1000", "lineto 1500,-1000", "lineto 1000,-500"});
}

TEST(VerticalDial, HorizonClipsBelowTheFootAndDrawsSunriseAndSunsetCurves) {
    DialFixture f;
    f.dial->Orizzonte = 1;
    LitLine(f.dial->TemporalCurves[0], -5, 2, 5, 2);
    auto log = f.Draw();
    EXPECT_TRUE(Contains(log, "clip 0,-1000,2000,-2000"));
    ExpectSequence(log, {"pen solid 1 #67C414", "moveto 500,-1200", "lineto 1500,-1200"});
}

TEST(VerticalDial, HorizonClipIsNotSelectedInPrintPreview) {
    DialFixture f;
    f.dial->Orizzonte = 1;
    f.context.target = RenderTarget::DialPage;
    f.context.printPreview = true;
    auto log = f.Draw({19000, 28000});
    EXPECT_EQ(CountPrefix(log, "clip "), CountPrefix(log, "clip none"));
}

class DateLineGlyph : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->Equinozi = 1;
        for (int i = 0; i < 241; ++i) f.dial->DateLines[3].Points[static_cast<std::size_t>(i)] = Lit(-9 + 0.05 * i, 1);
    }
    DialFixture f{0};
};

TEST_F(DateLineGlyph, ALineLitFromItsFirstPointCarriesNoGlyph) {
    EXPECT_FALSE(HasTextWith(f.Draw(), "\"^  d\""));
}

TEST_F(DateLineGlyph, AfterABreakTheThirdSegmentInsideCarriesAriesAndLibra) {
    f.dial->DateLines[3].Points[0] = Unlit(-9, 1);
    auto log = f.Draw();
    // Point 4 is (-8.8, 1): device (119, -1100) (8.8 is 8.79999...); box (x - 2u, y + 4u) to
    // (x + 2u, y - 4v); the glyphs centred across it.
    EXPECT_TRUE(Contains(log, "text -81,-700,319,-1988 CENTER|VCENTER|NOCLIP \"^  d\" @89,-700"));
    int glyphs = 0;
    for (const auto& l : log) glyphs += l.find("\"^  d\"") != std::string::npos;
    EXPECT_EQ(glyphs, 1);
}

TEST_F(DateLineGlyph, SegmentsOutsideTheWindowDoNotCount) {
    f.dial->DateLines[3].Points[0] = Unlit(-9, 1);
    for (int i = 1; i < 241; ++i) f.dial->DateLines[3].Points[static_cast<std::size_t>(i)].Y = 11;  // below the window
    EXPECT_FALSE(HasTextWith(f.Draw(), "\"^  d\""));
}

TEST(LineFamilies, HalfHoursAreDashedAndDrawnOnlyWithMezzore) {
    DialFixture f;
    f.dial->OreFrancesi = 1;
    LitLine(f.dial->FrenchCurves[24], 0, 0, 0, 5);
    LitLine(f.dial->FrenchCurves[25], 1, 0, 1, 5);
    auto log = f.Draw();
    EXPECT_FALSE(Contains(log, "pen dash 1 #EEBF1A"));
    EXPECT_TRUE(Contains(log, "text 800,-1800,1200,-2388 VCENTER|NOCLIP \"12\" @800,-1800"));
    f.dial->Mezzore = 1;
    log = f.Draw();
    ExpectSequence(log, {"pen dash 1 #EEBF1A", "moveto 1100,-1000", "lineto 1100,-1500"});
    EXPECT_FALSE(HasTextWith(log, "\"12\"") && HasTextWith(log, "\"12.5\""));
}

// The horizon clip hides what lies above the foot; an hour line lying wholly there keeps no
// label, which would otherwise hang below its hidden end, alone on the dial.
TEST(LineFamilies, LineWhollyAboveTheHorizonGetsNoLabel) {
    DialFixture f;
    f.dial->OreFrancesi = 1;
    LitLine(f.dial->FrenchCurves[8], -8, -6, -6, -1);  // hour 4, wholly above the horizon
    LitLine(f.dial->FrenchCurves[10], -5, -6, -4, 2);  // hour 5, ends below it
    LitLine(f.dial->FrenchCurves[12], -3, 3, -2, -1);  // hour 6, ends above it, partly shown
    EXPECT_TRUE(HasTextWith(f.Draw(), "\" 4\""));
    f.dial->Orizzonte = 1;
    auto log = f.Draw();
    EXPECT_FALSE(HasTextWith(log, "\" 4\""));
    EXPECT_TRUE(HasTextWith(log, "\" 5\""));
    EXPECT_TRUE(HasTextWith(log, "\" 6\""));
}

// Where a line's number hangs from: its end, when lit inside the window; else the end of its
// drawn part inside the window nearest its end; nowhere when nothing of it is drawn there.
struct NumberPlace {
    const char* what;
    std::vector<DialPoint> points;
    bool horizon;
    const char* text;  // the number's text line, empty for none
};

TEST(LineFamilies, ANumberHangsFromTheEndOfTheLinesDrawnPartInsideTheWindow) {
    const NumberPlace cases[] = {
        {"its end, lit inside", {Lit(2, 0), Lit(2, 5)}, false, "1000,-1800,1400,-2388 VCENTER|NOCLIP \" 5\""},
        // The box, which would hang below the window's lower edge (y -2000), is lifted so that
        // the text (34 units high on the recording canvas) ends at that edge.
        {"where it leaves the window", {Lit(2, 0), Lit(2, 20)}, false,
         "1000,-1966,1400,-2554 VCENTER|NOCLIP \" 5\""},
        {"where it stops being lit", {Lit(2, 0), Lit(2, 5), Unlit(2, 8)}, false,
         "1000,-1800,1400,-2388 VCENTER|NOCLIP \" 5\""},
        {"where its last piece inside leaves the window", {Lit(2, 0), Lit(2, 5), Lit(12, 5), Lit(14, 9)}, false,
         "1800,-1800,2200,-2388 VCENTER|NOCLIP \" 5\""},
        {"where it leaves the horizon clip", {Lit(2, 5), Lit(2, -5)}, true,
         "1000,-1300,1400,-1888 VCENTER|NOCLIP \" 5\""},
        {"nothing drawn inside", {Lit(12, 0), Lit(14, 5)}, false, ""},
        {"a lit point alone", {Unlit(2, 0), Lit(2, 5)}, false, ""},
    };
    for (const NumberPlace& c : cases) {
        DialFixture f;
        f.dial->OreFrancesi = 1;
        f.dial->Orizzonte = c.horizon;
        auto& points = f.dial->FrenchCurves[10].Points;  // hour 5
        for (std::size_t i = 0; i < c.points.size(); ++i) points[i] = c.points[i];
        const auto log = f.Draw();
        EXPECT_EQ(CountPrefix(log, "text "), *c.text ? 1 : 0) << c.what;
        EXPECT_TRUE(!*c.text || HasTextIn(log, c.text)) << c.what;
    }
}

// A line along the window's edge is drawn there (its stroke straddles the edge) and numbered,
// also where the truncation of its points, some units in the last place beyond the edge, puts
// them in the row or column just beyond it (the sunset line along the horizon at the equator on
// the printed page); a line farther off, or one that only touches a corner, is not.
struct AlongTheEdge {
    const char* what;
    qcanvas::Point from, to;
    std::optional<qcanvas::Point> anchor;
};

TEST(LineFamilies, ALineAlongTheWindowsEdgeIsNumberedThere) {
    const qcanvas::Rect window{100, -100, 900, -700};  // y grows upward
    const AlongTheEdge cases[] = {
        {"on the top edge", {300, -100}, {1200, -100}, qcanvas::Point{900, -100}},
        {"a row above the top edge", {300, -99}, {1200, -99}, qcanvas::Point{900, -100}},
        {"a row below the bottom edge", {-200, -701}, {500, -701}, qcanvas::Point{500, -700}},
        {"a column left of the left edge", {99, -200}, {99, -900}, qcanvas::Point{100, -700}},
        {"a column right of the right edge", {901, -200}, {901, -600}, qcanvas::Point{900, -600}},
        {"two rows above the top edge", {300, -98}, {1200, -98}, std::nullopt},
        {"a row and a column beyond a corner", {901, -99}, {1200, -99}, std::nullopt},
    };
    for (const AlongTheEdge& c : cases) {
        LabelAnchor anchor(window);
        anchor.Add(c.from, false);
        anchor.Add(c.to, true);
        EXPECT_EQ(anchor.At(std::nullopt), c.anchor) << c.what;
    }
}

TEST(LineFamilies, BellTowerHoursAloneNumberTheOddRecords) {
    DialFixture f;
    f.dial->OreCampanile = 1;
    for (int r : {10, 11}) {
        LitLine(f.dial->ItalianCurves[static_cast<std::size_t>(r)], r - 10, 0, r - 10, 5);
    }
    auto log = f.Draw();
    EXPECT_TRUE(Contains(log, "pen solid 1 #C42914"));
    EXPECT_FALSE(Contains(log, "pen dash 1 #C42914"));
    EXPECT_TRUE(HasTextWith(log, "\" 5\""));  // record 11, hour 5.5, numbered 5
}

TEST(LineFamilies, ReverseItalicNumbersHour19As5) {
    DialFixture f;
    f.dial->OreItaliche = 1;
    f.dial->ReverseItalic = 1;
    LitLine(f.dial->ItalianCurves[38], 0, 0, 0, 5);
    EXPECT_TRUE(HasTextWith(f.Draw(), "\" 5\""));
}

TEST(LineFamilies, ExtendedLineThroughVerticallyAlignedPointsSpansTheWindow) {
    DialFixture f;
    f.dial->OreFrancesi = 1;
    f.dial->ExtendLines = 1;
    f.dial->FrenchCurves[24].Points[3] = Lit(2, 4);
    f.dial->FrenchCurves[24].Points[7] = Lit(2, -3);  // runs upward
    f.dial->FrenchCurves[26].Points[0] = Lit(5, 5);   // one usable point only
    auto log = f.Draw();
    ExpectSequence(log, {"pen solid 1 #FFC8C8", "moveto 1200,0", "lineto 1200,-2000"});
    EXPECT_EQ(CountPrefix(log, "lineto 1500,"), 0);
}

TEST(LineFamilies, ExtendedLineFollowsTheSlopeOfItsFirstTwoUsablePoints) {
    DialFixture f;
    f.dial->OreFrancesi = 1;
    f.dial->ExtendLines = 1;
    f.dial->FrenchCurves[24].Points[0] = Unlit(0, 0);
    f.dial->FrenchCurves[24].Points[1] = Lit(0, 1);
    f.dial->FrenchCurves[24].Points[2] = Lit(2, 2);  // slope 1/2
    f.dial->FrenchCurves[24].Points[3] = Lit(4, 9);
    // From (XMin, 2 + (XMin - 2) / 2) = (-10, -4) to (10, 6).
    ExpectSequence(f.Draw(), {"pen solid 1 #FFC8C8", "moveto 0,-600", "lineto 2000,-1600"});
}

TEST(LineFamilies, TemporalNumeralsStandBetweenLineEndsUnlessInTheSameColumn) {
    DialFixture f;
    f.dial->OreTemporali = 1;
    LitLine(f.dial->TemporalCurves[0], 0, 0, 2, 5);
    LitLine(f.dial->TemporalCurves[2], 0, 0, 2, 5);
    LitLine(f.dial->TemporalCurves[4], 0, 0, 4, 5);
    auto log = f.Draw();
    EXPECT_FALSE(HasTextWith(log, "\"I\""));  // ends of hours 0 and 1 in one column
    // Between the ends of lines 1 and 2: ((1200 + 1400) / 2, -1500).
    EXPECT_TRUE(Contains(log, "text 1300,-1500,1300,-1500 CENTER|VCENTER|NOCLIP \"II\" @1285,-1500"));
}

TEST(LineFamilies, OnlyTheFirstEclipticFamilyIsNumbered) {
    DialFixture f;
    f.dial->Eclittiche1 = 1;
    f.dial->Eclittiche2 = 1;
    for (int r : {0, 2}) {
        auto& pts = f.dial->EclipticCurves[static_cast<std::size_t>(r)].Points;
        pts[0] = Lit(r, 0);
        pts[47] = Lit(r, 3);
        pts[94] = Lit(r + 1, 6);
    }
    auto log = f.Draw();
    int numerals = 0;
    for (const auto& l : log) numerals += l.find("\"I\"") != std::string::npos;
    EXPECT_EQ(numerals, 1);
}

TEST(LineFamilies, AscendantGlyphAtTheSecondLitPointInsideForTheSecondFamily) {
    DialFixture f;
    f.dial->Ascendenti2 = 1;
    auto& pts = f.dial->AscendantCurves[6].Points;  // Aries
    for (int i = 47; i <= 94; ++i) pts[static_cast<std::size_t>(i)] = Lit(-5 + 0.125 * (i - 47), 2);
    auto log = f.Draw();
    // Second lit point inside: point 48 at (-4.875, 2) -> (512, -1200).
    EXPECT_TRUE(Contains(log, "text 512,-1200,512,-1200 CENTER|VCENTER|NOCLIP \"^\" @505,-1200"));
}

class Lemniscate : public ::testing::Test {
protected:
    void SetUp() override {
        DialData& d = *f.dial;
        d.Lemniscata_12 = 1;
        d.LemniscataHour = 10;
        d.LemniscataHalfHour = 1;
        auto& rec = d.FrenchLines[21];
        for (int day = 0; day < 365; ++day) rec.Analemma[static_cast<std::size_t>(day)] = Lit(-5 + 0.01 * (day - 171), 3);
        rec.DatePoints[6] = Lit(0, 0);
    }
    DialFixture f{0};
};

TEST_F(Lemniscate, HalfHourRecordIsDrawnSolidAndLabelledWithItsHalf) {
    f.dial->Lemniscata_est_aut = 1;
    auto log = f.Draw();
    ExpectSequence(log, {"pen solid 1 #EEBF1A", "moveto 500,-1300", "lineto 501,-1300"});
    EXPECT_TRUE(Contains(log, "text 300,-1600,700,-2188 VCENTER|NOCLIP \"10.5\" @300,-1600"));
}

TEST_F(Lemniscate, NoLabelWhenFrenchHoursAreOn) {
    f.dial->Lemniscata_est_aut = 1;
    f.dial->OreFrancesi = 1;
    EXPECT_FALSE(HasTextWith(f.Draw(), "\"10.5\""));
}

TEST_F(Lemniscate, AnUnlitSummerPointPutsTheLabelOnTheDrawnDayNearestIt) {
    f.dial->Lemniscata_est_aut = 1;
    auto& rec = f.dial->FrenchLines[21];
    rec.DatePoints[6] = Unlit(0, 0);
    rec.Analemma[171] = Unlit(-5, 3);
    // 22 June, at (-4.99, 3).
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text 301,-1600,701,-2188 VCENTER|NOCLIP \"10.5\" @301,-1600"));
}

TEST_F(Lemniscate, BothHalvesOffDrawASinglePointAndNoLabel) {
    auto log = f.Draw();
    auto tail = DialFixture::From(log, "pen solid 1 #EEBF1A");
    ASSERT_GE(tail.size(), 2u);
    EXPECT_EQ(tail[1], "moveto 500,-1300");
    EXPECT_EQ(CountPrefix(tail, "lineto"), 0);
    EXPECT_FALSE(HasTextWith(log, "\"10.5\""));
}

TEST_F(Lemniscate, AnHourOutsideTheDayDrawsNoLemniscate) {
    // Checked before it is doubled: INT_MAX used to overflow into a negative record number.
    for (int hour : {25, -1, INT_MAX, INT_MIN}) {
        f.dial->LemniscataHour = hour;
        EXPECT_TRUE(DialFixture::From(f.Draw(), "pen solid 1 #EEBF1A").empty()) << hour;
    }
}

// The noon line runs over the noon points the sun lights: where the sun leaves the wall before
// the June point (the south wall between the tropics), it ends at the last point lit, and its
// bell hangs below that end (its glyph kept inside the window, as a number is).
TEST(NoonLine, EndsAtItsLastLitPointWithTheBellBelowIt) {
    DialFixture f;
    f.dial->Campana = 1;
    auto& noon = f.dial->TemporalCurves[12].Points;
    for (int i = 0; i < 40; ++i) noon[static_cast<std::size_t>(i)] = Lit(0, -2 + 0.1 * i);
    noon[40] = Lit(0, 5);
    for (int i = 41; i <= 94; ++i) noon[static_cast<std::size_t>(i)] = Unlit(0, 8);
    ExpectSequence(f.Draw(), {"pen solid 1 #FF0000", "moveto 1000,-800", "lineto 1000,-1500", "textcolor #FF0000", "text 1000,-1373,1000,-2593 CENTER|VCENTER|NOCLIP \"%\" @993,-1373"});
}

// Where the December point is unlit (the wall facing north between the tropics) the line starts
// at the first point lit; the bell's glyph, 10 units below the June end, would stand under the
// window's lower edge (-2000): it is kept inside, as a number is.
TEST(NoonLine, StartsAtItsFirstLitPoint) {
    DialFixture f;
    f.dial->Campana = 1;
    auto& noon = f.dial->TemporalCurves[12].Points;
    for (int i = 0; i < 10; ++i) noon[static_cast<std::size_t>(i)] = Unlit(0, -2);
    for (int i = 10; i < 94; ++i) noon[static_cast<std::size_t>(i)] = Lit(0, 0.05 * (i - 10));
    noon[94] = Lit(0, 8);
    ExpectSequence(f.Draw(), {"pen solid 1 #FF0000", "moveto 1000,-1000", "lineto 1000,-1800", "textcolor #FF0000", "text 1000,-1373,1000,-2593 CENTER|VCENTER|NOCLIP \"%\" @993,-1373"});
}

TEST(NoonLine, NotDrawnWhereNoNoonPointIsLit) {
    DialFixture f;
    f.dial->Campana = 1;
    for (auto& p : f.dial->TemporalCurves[12].Points) p = Unlit(0, 8);
    EXPECT_FALSE(Contains(f.Draw(), "pen solid 1 #FF0000"));
}

}  // namespace
}  // namespace qrender::test
