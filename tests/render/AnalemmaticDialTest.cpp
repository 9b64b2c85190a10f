// The analemmatic dials (types 5 and 6) on small hand-made dials: which slots draw the ellipse,
// the hour points and their numbers, the date scale, the wall's horizon clip.
#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"

namespace qrender::test {
namespace {

// Slot k of the ellipse drawn as a short lit segment at x = k - 5: device x 500 + 100 k.
void MarkSlots(DialData& d) {
    for (int k = 0; k < 8; ++k) {
        auto& points = d.DateLines[static_cast<std::size_t>(k)].Points;
        points[0] = Lit(k - 5, 0);
        points[1] = Lit(k - 5, 1);
    }
}

std::set<int> DrawnSlots(const std::vector<std::string>& log) {
    std::set<int> slots;
    for (int k = 0; k < 8; ++k)
        if (Contains(log, "lineto " + std::to_string(500 + 100 * k) + ",-1100")) slots.insert(k);
    return slots;
}

struct SlotCase {
    int type;
    int solstices, equinoxes, others, additional;
    std::set<int> drawn;
};

class EllipseSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(EllipseSlots, GroundDrawsEverySlotOnAnySwitchWallOnlyTheSwitchedOnes) {
    const SlotCase& c = GetParam();
    DialFixture f(c.type);
    MarkSlots(*f.dial);
    f.dial->Solstizi = c.solstices;
    f.dial->Equinozi = c.equinoxes;
    f.dial->Altre = c.others;
    f.dial->AdditionalDate = c.additional;
    EXPECT_EQ(DrawnSlots(f.Draw()), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EllipseSlots,
    ::testing::Values(SlotCase{5, 0, 1, 0, 0, {0, 1, 2, 3, 4, 5, 6}}, SlotCase{5, 0, 0, 0, 1, {}},
                      SlotCase{5, 0, 0, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7}}, SlotCase{6, 0, 1, 0, 0, {3}},
                      SlotCase{6, 1, 0, 0, 0, {0, 6}}, SlotCase{6, 0, 0, 1, 0, {1, 2, 4, 5}},
                      SlotCase{6, 0, 0, 0, 1, {7}}));

TEST(AnalemmaticDial, OrizzonteLiftsThePenWhereTheSunIsDownOrBehindTheWall) {
    for (int type : {5, 6}) {
        DialFixture f(type);
        f.dial->Equinozi = 1;
        f.dial->Orizzonte = 1;
        auto& points = f.dial->DateLines[3].Points;
        points[0] = DialPoint{0, -2, 0, type == 5 ? 10.0 : 120.0, type == 5 ? -1.0 : 30.0};  // unlit
        points[1] = Lit(-1, 0);
        points[2] = Lit(0, 0);
        points[3] = DialPoint{0, 1, 0, type == 5 ? 10.0 : 90.0, type == 5 ? -1.0 : 30.0};  // 5: unlit; 6: lit
        auto log = f.Draw();
        // Type 5 moves to point 0 whatever its sun; type 6 neither moves to nor draws an unlit point 0.
        EXPECT_EQ(Contains(log, "moveto 800,-1000"), type == 5) << type;
        EXPECT_TRUE(Contains(log, "lineto 1000,-1000")) << type;
        EXPECT_EQ(Contains(log, "lineto 1100,-1000"), type == 6) << type;
    }
}

class HourPoints : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->OreFrancesi = 1;
        f.dial->AnalemmaticScale.fill(ScalePoint{-9, -9});
        for (int r : {0, 12, 13}) {
            auto& rec = f.dial->FrenchLines[static_cast<std::size_t>(r)];
            for (int j = 0; j < 7; ++j) rec.DatePoints[static_cast<std::size_t>(j)] = Lit(r * 0.25, 2);
        }
    }
    static int Dots(const std::vector<std::string>& log, int x) {
        // An hour point: half-width u = 100, half-height v / 3 = 74 around (x, -1200).
        return CountPrefix(log, "ellipse " + std::to_string(x - 100) + ",-1126," + std::to_string(x + 100) + ",-1274");
    }
    DialFixture f{5};
};

TEST_F(HourPoints, WholeHoursAreNumberedWithTwoCharactersButNeverHourZero) {
    auto log = f.Draw();
    EXPECT_EQ(Dots(log, 1300), 7);  // record 12, one dot per date point
    EXPECT_TRUE(Contains(log, "text 1100,-1348,1500,-1052 CENTER|VCENTER|NOCLIP \" 6\" @1285,-1348"));
    EXPECT_EQ(Dots(log, 1000), 7);  // hour 0: drawn, not numbered
    EXPECT_EQ(CountPrefix(log, "text 800,"), 0);
    EXPECT_EQ(Dots(log, 1325), 0);  // half hour without Mezzore
}

TEST_F(HourPoints, HalfHoursNeedMezzoreAndAreNeverNumbered) {
    f.dial->Mezzore = 1;
    auto log = f.Draw();
    EXPECT_EQ(Dots(log, 1325), 7);
    ExpectSequence(log, {"pen dash 1 #EEBF1A", "ellipse 1225,-1126,1425,-1274"});
    EXPECT_EQ(CountPrefix(log, "text 1125,"), 0);
}

TEST_F(HourPoints, WithOrizzonteAnHourLitOnNoDateHasNeitherPointNorNumber) {
    f.dial->Orizzonte = 1;
    auto& rec = f.dial->FrenchLines[12];
    for (auto& p : rec.DatePoints) p.Altitude = -1;
    auto log = f.Draw();
    EXPECT_EQ(Dots(log, 1300), 0);
    EXPECT_FALSE(Contains(log, "text 1100,-1348,1500,-1052 CENTER|VCENTER|NOCLIP \" 6\" @1285,-1348"));
    rec.DatePoints[2].Altitude = 5;  // lit on one date: one point, numbered
    log = f.Draw();
    EXPECT_EQ(Dots(log, 1300), 1);
    EXPECT_TRUE(Contains(log, "text 1100,-1348,1500,-1052 CENTER|VCENTER|NOCLIP \" 6\" @1285,-1348"));
}

// The sun on the horizon lights the ground as it fills the tables: down to 0.01 degrees under
// it, whichever side of 0 the rounding leaves a sunrise, a sunset or the midnight sun at its
// lowest (at 70 S on 21 January the sun at midnight stands at -9E-14 degrees, listed in the
// table, its hour point and the ellipse's segment there not drawn).
struct HorizonCase {
    double altitude;
    bool drawn;
};

class HourPointOnTheHorizon : public HourPoints, public ::testing::WithParamInterface<HorizonCase> {};

TEST_P(HourPointOnTheHorizon, IsDrawnAsTheTablesListIt) {
    f.dial->Orizzonte = 1;
    auto& rec = f.dial->FrenchLines[12];
    for (auto& p : rec.DatePoints) p.Altitude = -1;
    rec.DatePoints[1].Altitude = GetParam().altitude;
    EXPECT_EQ(Dots(f.Draw(), 1300), GetParam().drawn ? 1 : 0) << GetParam().altitude;
}

INSTANTIATE_TEST_SUITE_P(Table, HourPointOnTheHorizon,
                         ::testing::Values(HorizonCase{0, true}, HorizonCase{-9.2e-14, true},
                                           HorizonCase{-0.009, true}, HorizonCase{-0.011, false},
                                           HorizonCase{1e-13, true}));

class DateScale : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->Equinozi = 1;
        f.dial->DateLines[3].Points[0] = Lit(-5, 0);
        f.dial->DateLines[3].Points[1] = Lit(-5, 1);
        for (int k = 0; k < 8; ++k) f.dial->AnalemmaticScale[static_cast<std::size_t>(k)] = ScalePoint{0, k - 4.0};
    }
    DialFixture f{5};
};

TEST_F(DateScale, DotsAndGlyphsOfTheSolsticesAndEquinoxes) {
    auto log = f.Draw();
    // Slot k's dot at (1000, -600 - 100 k), filled black.
    ExpectSequence(log, {"pen solid 100 #000000", "brush solid #000000", "ellipse 900,-526,1100,-674"});
    EXPECT_EQ(CountPrefix(log, "ellipse "), 7);
    // Capricorn 10u to the left, Aries and Libra over the dot, Cancer to the left; 2v above.
    EXPECT_TRUE(Contains(log, "text 0,-156,0,-156 CENTER|VCENTER|NOCLIP \"g\" @-7,-156"));
    EXPECT_TRUE(Contains(log, "text 1000,-456,1000,-456 CENTER|VCENTER|NOCLIP \"^      d\" @940,-456"));
    EXPECT_TRUE(Contains(log, "text 0,-756,0,-756 CENTER|VCENTER|NOCLIP \"a\" @-7,-756"));
    EXPECT_EQ(CountPrefix(log, "text "), 3);
}

TEST_F(DateScale, TheAdditionalDateAddsADotWithoutGlyph) {
    f.dial->AdditionalDate = 1;
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "ellipse "), 8);
    EXPECT_TRUE(Contains(log, "ellipse 900,-1226,1100,-1374"));
    EXPECT_EQ(CountPrefix(log, "text "), 3);
}

TEST_F(DateScale, AGnomonZeroWideHidesTheScaleButNotTheEllipse) {
    f.styles.GnomonWidth = 0;
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "ellipse "), 0);
    EXPECT_EQ(CountPrefix(log, "text "), 0);
    EXPECT_TRUE(Contains(log, "lineto 500,-1100"));
}

TEST(AnalemmaticDial, WallClipsAtTheSummerSolsticeUntilTheHourPointsThenTheWindow) {
    for (double latitude : {45.0, -45.0}) {
        DialFixture f(6);
        f.dial->Orizzonte = 1;
        f.dial->Latitude = latitude;
        f.dial->AnalemmaticScale[6] = ScalePoint{0, -3};  // June solstice
        f.dial->AnalemmaticScale[0] = ScalePoint{0, 4};   // December solstice
        auto log = DialFixture::From(f.Draw(), "clip 0,0,2000,-2000");  // the frame's window clip
        ASSERT_GE(log.size(), 2u);
        // Nothing above the local summer solstice's scale point: from y -3 (north) or 4 (south).
        const std::string horizon = latitude > 0 ? "clip 0,-700,2000,-2000" : "clip 0,-1400,2000,-2000";
        ExpectSequence(log, {horizon});
        auto after = DialFixture::From(std::vector<std::string>(log.begin() + 1, log.end()), horizon);
        ASSERT_FALSE(after.empty());
        EXPECT_TRUE(Contains(after, "clip 0,0,2000,-2000")) << "the window is clipped again for the date scale";
    }
}

TEST(AnalemmaticDial, TheGroundNeverClips) {
    DialFixture f(5);
    f.dial->Orizzonte = 1;
    EXPECT_EQ(CountPrefix(f.Draw(), "clip "), 2);  // the frame's window clip and its release
}

}  // namespace
}  // namespace qrender::test
