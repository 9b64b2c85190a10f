// The shepherd's dials (types 13 and 14) on small hand-made dials: the lit thresholds of each
// family, the x-jump rule, the morning and afternoon ranges, the label points, the date axis.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>

#include "Fixture.h"

namespace qrender::test {
namespace {

// Device x of dial x in the fixture's mapping, for x = -9 + r / 4 (exact in binary).
int RecordX(int r) { return 100 + 25 * r; }

// Record r of a family as a short lit vertical segment at x = -9 + r / 4.
template <class Record>
void MarkRecord(Record& rec, int r, double altitude = 30) {
    rec.Points[0] = DialPoint{0, -9 + r / 4.0, 1, 10, altitude};
    rec.Points[1] = DialPoint{0, -9 + r / 4.0, 2, 10, altitude};
}

// The same segment with every one of its first n points present, from y = 1 down to y = 2.
template <class Record>
void FillRecord(Record& rec, int r, int n) {
    for (int i = 0; i < n; ++i) rec.Points[static_cast<std::size_t>(i)] = Lit(-9 + r / 4.0, 1 + i / (n - 1.0));
}

std::set<int> DrawnRecords(const std::vector<std::string>& log, int count) {
    std::set<int> drawn;
    for (int r = 0; r < count; ++r)
        if (Contains(log, "lineto " + std::to_string(RecordX(r)) + ",-1200")) drawn.insert(r);
    return drawn;
}

// A family of the shepherd's dials as the tests see it: its switch and its records.
struct Family {
    const char* name;
    int DialData::*on;
    std::function<CurveRecord*(DialData&)> records;
    int count;
};

const Family kFamilies[] = {
    {"Italian", &DialData::OreItaliche, [](DialData& d) { return d.ItalianCurves.data(); }, 48},
    {"Babylonian", &DialData::OreBabilonesi, [](DialData& d) { return d.BabylonianCurves.data(); }, 48},
    {"twilight", &DialData::OreCrepuscolari, [](DialData& d) { return d.TwilightCurves.data(); }, 48},
    {"temporal", &DialData::OreTemporali, [](DialData& d) { return d.TemporalCurves.data(); }, 25},
    {"ascendant", &DialData::Ascendenti1, [](DialData& d) { return d.AscendantCurves.data(); }, 25},
    {"ecliptic", &DialData::Eclittiche1, [](DialData& d) { return d.EclipticCurves.data(); }, 25},
    {"azimuth", &DialData::LineeAzimut, [](DialData& d) { return d.AzimuthCurves.data(); }, 37},
    {"French", &DialData::OreFrancesi, [](DialData& d) { return d.FrenchCurves.data(); }, 48},
    {"noon", &DialData::Campana, [](DialData& d) { return d.TemporalCurves.data() + 12; }, 1},
};

const Family& FamilyNamed(const std::string& name) {
    for (const Family& f : kFamilies)
        if (name == f.name) return f;
    throw std::runtime_error("no family " + name);
}

// Switches the family on and returns its records.
CurveRecord* SwitchOn(DialFixture& f, const std::string& name) {
    const Family& family = FamilyNamed(name);
    (*f.dial).*family.on = 1;
    return family.records(*f.dial);
}

// ---- lit tests ----

struct LitCase {
    const char* family;
    double altitude;
    bool lit;
};

class ShepherdLit : public ::testing::TestWithParam<LitCase> {};

TEST_P(ShepherdLit, EachFamilyHasItsOwnAltitudeThreshold) {
    const LitCase& c = GetParam();
    DialFixture f(13);
    MarkRecord(SwitchOn(f, c.family)[0], 0, c.altitude);
    EXPECT_EQ(Contains(f.Draw(), "lineto 100,-1200"), c.lit) << c.family << " at " << c.altitude;
}

INSTANTIATE_TEST_SUITE_P(Table, ShepherdLit,
                         ::testing::Values(LitCase{"Italian", 0, false}, LitCase{"Italian", 0.001, true},
                                           LitCase{"French", 0, false}, LitCase{"temporal", -0.01, true},
                                           LitCase{"temporal", -0.011, false}, LitCase{"ascendant", -0.1, true},
                                           LitCase{"ascendant", -0.11, false}, LitCase{"ecliptic", 0, true},
                                           LitCase{"ecliptic", -0.001, false}, LitCase{"azimuth", 0, true},
                                           LitCase{"noon", 0, true}, LitCase{"noon", -0.001, false}));

TEST(ShepherdDial, DateLinesAreLitFromAltitudeZeroButNotAtNinety) {
    DialFixture f(13);
    auto& points = f.dial->DateLines[2].Points;
    for (int i = 0; i < 4; ++i) points[static_cast<std::size_t>(i)] = DialPoint{0, -5, i * 1.0, 0, 0};
    points[2].Altitude = 90;
    auto log = f.Draw();
    ExpectSequence(log, {"moveto 500,-1000", "lineto 500,-1100"});
    EXPECT_FALSE(Contains(log, "lineto 500,-1200"));
    EXPECT_FALSE(Contains(log, "lineto 500,-1300"));
}

// ---- the x-jump rule ----

TEST(ShepherdDial, AscendantLinesAreNotJoinedAcrossTheWindowWhereTheDateAxisWraps) {
    DialFixture f(14);
    f.dial->Ascendenti1 = 1;
    f.dial->OreItaliche = 1;
    for (auto* rec : {&f.dial->AscendantCurves[0], &f.dial->ItalianCurves[0]}) {
        rec->Points[0] = Lit(8, 2);
        rec->Points[1] = Lit(9, 3);
        rec->Points[2] = Lit(-9, 3);  // 18 units on: more than half the window's width
        rec->Points[3] = Lit(-8, 4);
    }
    auto log = f.Draw();
    // The Italian hours know no x-jump rule and join every lit point; the ascendant lines lift
    // the pen at the jump.
    ExpectSequence(DialFixture::From(log, "pen solid 1 #C42914"),
                   {"pen solid 1 #C42914", "moveto 1800,-1200", "lineto 1900,-1300", "lineto 100,-1300", "lineto 200,-1400"});
    ExpectSequence(DialFixture::From(log, "pen solid 1 #1414BE"),
                   {"pen solid 1 #1414BE", "moveto 1800,-1200", "lineto 1900,-1300", "moveto 100,-1300", "lineto 200,-1400"});
}

// ---- morning and afternoon ranges ----

struct RangeCase {
    const char* family;
    int am, pm;
    int first, last;
};

class AmPmRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AmPmRange, FamiliesDrawOnlyTheirMorningOrAfternoonRecords) {
    const RangeCase& c = GetParam();
    DialFixture f(13);
    CurveRecord* records = SwitchOn(f, c.family);
    f.dial->Mezzore = 1;
    f.dial->AmHoursOnly = c.am;
    f.dial->PmHoursOnly = c.pm;
    const int count = FamilyNamed(c.family).count;
    for (int r = 0; r < count; ++r) MarkRecord(records[r], r);
    std::set<int> expected;
    for (int r = c.first; r <= c.last; ++r) expected.insert(r);
    EXPECT_EQ(DrawnRecords(f.Draw(), count), expected) << c.family << " am " << c.am << " pm " << c.pm;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AmPmRange,
    ::testing::Values(RangeCase{"Italian", 0, 0, 0, 47}, RangeCase{"Italian", 1, 0, 0, 34}, RangeCase{"Italian", 0, 1, 34, 47},
                      RangeCase{"Italian", 1, 1, 34, 34}, RangeCase{"Babylonian", 1, 0, 0, 14},
                      RangeCase{"Babylonian", 0, 1, 14, 47}, RangeCase{"twilight", 1, 0, 0, 32},
                      RangeCase{"twilight", 1, 1, 32, 32}, RangeCase{"temporal", 0, 1, 12, 24},
                      RangeCase{"ascendant", 1, 0, 0, 12}, RangeCase{"ecliptic", 1, 1, 12, 12},
                      RangeCase{"azimuth", 1, 0, 18, 36}, RangeCase{"azimuth", 0, 1, 0, 18},
                      RangeCase{"French", 0, 1, 24, 47}, RangeCase{"French", 1, 1, 24, 24}));

TEST(ShepherdDial, WithBothRangesTheLemniscatesDrawAllTheirRecords) {
    DialFixture f(13);
    f.dial->Lemniscata_tutte = 1;
    f.dial->Lemniscata_est_aut = 1;
    f.dial->Mezzore = 1;
    f.dial->AmHoursOnly = 1;
    f.dial->PmHoursOnly = 1;
    for (int r = 0; r < 48; ++r) {
        auto& analemma = f.dial->FrenchLines[static_cast<std::size_t>(r)].Analemma;
        analemma[171] = Lit(-9 + r / 4.0, 1);
        analemma[172] = Lit(-9 + r / 4.0, 2);
    }
    EXPECT_EQ(DrawnRecords(f.Draw(), 48).size(), 48u);
}

// ---- label points ----

TEST(ShepherdDial, Type13NumbersALineAtItsLastPointWhenItEndsLitElseAtItsLastLitPoint) {
    DialFixture f(13);
    f.dial->OreFrancesi = 1;
    auto& rec = f.dial->FrenchCurves[24];
    rec.Points[0] = Lit(0, 1);
    rec.Points[1] = Lit(0, 2);
    auto log = f.Draw();
    // Two characters, left-aligned in the box of width 2|h| whose lower right corner is the
    // point (h = -30); records 0 to 24 above the point.
    EXPECT_TRUE(Contains(log, "text 940,-1170,1000,-1200 VCENTER|NOCLIP \"12\" @940,-1170"));
    rec.Points[2] = DialPoint{0, 0, 3, 10, -5};  // the walk ends with the pen up
    log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text 940,-1170,1000,-1200 VCENTER|NOCLIP \"12\" @940,-1170"));
}

TEST(ShepherdDial, Type14NumbersALineAtItsLastPointInTheFirstHalfOfTheYear) {
    DialFixture f(14);
    f.dial->OreBabilonesi = 1;
    auto& rec = f.dial->BabylonianCurves[0];
    rec.Points[180] = Lit(1, 1);
    rec.Points[181] = Lit(2, 1);
    rec.Points[182] = Lit(3, 1);  // the second half of the year
    rec.Points[183] = DialPoint{0, 4, 1, 10, -5};
    auto log = f.Draw();
    EXPECT_TRUE(Contains(log, "text 1140,-1070,1200,-1100 VCENTER|NOCLIP \" 0\" @1140,-1070"));
    rec.Points[180] = rec.Points[181] = DialPoint{0, 1e40, 1e40, 10, 30};
    EXPECT_EQ(CountPrefix(f.Draw(), "text "), 0) << "no present point in the first half: no number";
}

TEST(ShepherdDial, TemporalNumeralsStandBetweenConsecutiveLinesShiftedLeft) {
    DialFixture f(13);
    f.dial->OreTemporali = 1;
    f.dial->Eclittiche1 = 1;
    for (int r : {2, 4}) {
        MarkRecord(f.dial->TemporalCurves[static_cast<std::size_t>(r)], r);
        // Every point of the family's 47 present: an absent one would lift the pen (x jump).
        FillRecord(f.dial->EclipticCurves[static_cast<std::size_t>(r + 10)], r + 10, 47);
    }
    auto log = f.Draw();
    // Temporal hours 1 and 2 end at (150, -1200) and (200, -1200): numeral II (of hour 1 + 1)
    // 2|h| left of their middle, in the box 2|h| above it.
    EXPECT_TRUE(Contains(log, "text 115,-1140,115,-1200 CENTER|VCENTER|NOCLIP \"II\" @100,-1140"));
    // The ecliptic lines start afresh: no numeral between the last temporal and the first
    // ecliptic line; VII (of hour 6 + 1) between ecliptic hours 6 and 7, |h| left, in a box
    // |h| high (records after 12).
    EXPECT_EQ(CountPrefix(log, "text "), 2);
    EXPECT_TRUE(Contains(log, "text 395,-1170,395,-1200 CENTER|VCENTER|NOCLIP \"VII\" @373,-1170"));
}

// ---- lemniscates ----

class ShepherdLemniscate : public ::testing::Test {
protected:
    void SetUp() override {
        f.dial->Lemniscata_12 = 1;
        f.dial->LemniscataHour = 10;
        f.dial->LemniscataHalfHour = 1;  // record 21, hour 10.5
        f.dial->Lemniscata_est_aut = 1;
        auto& analemma = f.dial->FrenchLines[21].Analemma;
        analemma[121] = Lit(0, 0);  // 2 May: its sun up lets the number stand
        analemma[171] = Lit(1, 2);  // 21 June: the number's place
        analemma[172] = Lit(1, 3);
    }
    DialFixture f{13};
};

TEST_F(ShepherdLemniscate, AHalfHourIsNumberedWithItsHourAndPointFive) {
    auto log = f.Draw();
    ExpectSequence(log, {"pen solid 1 #EEBF1A", "moveto 1100,-1200", "lineto 1100,-1300"});
    // Four characters, left-aligned, the box's lower right corner at 21 June (record 21: above).
    EXPECT_TRUE(Contains(log, "text 1040,-1170,1100,-1200 VCENTER|NOCLIP \"10.5\" @1040,-1170"));
}

TEST_F(ShepherdLemniscate, NoNumberWithTheFrenchHoursOn) {
    f.dial->OreFrancesi = 1;
    EXPECT_EQ(CountPrefix(f.Draw(), "text "), 0);
}

TEST_F(ShepherdLemniscate, WithTheSunDownOnTheSecondOfMayTheNumberStandsOnTheDrawnDayNearestTheSummer) {
    auto& analemma = f.dial->FrenchLines[21].Analemma;
    analemma[121].Altitude = -0.5;
    analemma[171].Altitude = -0.5;
    // 22 June, at (1, 3): its box's lower right corner.
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "text "), 1);
    EXPECT_TRUE(Contains(log, "text 1040,-1270,1100,-1300 VCENTER|NOCLIP \"10.5\" @1040,-1270"));
}

// ---- the date axis ----

TEST(ShepherdDial, DateAxisCarriesZodiacPairsOnType13AndMonthNumbersOnType14) {
    for (int type : {13, 14}) {
        DialFixture f(type);
        for (int k = 0; k < 13; ++k) f.dial->DateLines[static_cast<std::size_t>(k)].Points[0].X = -9 + k;
        auto log = f.Draw();
        // Between the first two lines (device x 100 and 200), |h| below the dial's y = 0.
        if (type == 13) {
            EXPECT_TRUE(Contains(log, "text 150,-1030,150,-1030 CENTER|VCENTER|NOCLIP \"g\\nf\" @143,-1030 @143,-1064"));
            EXPECT_EQ(CountPrefix(log, "text "), 6);
        } else {
            EXPECT_TRUE(Contains(log, "text 150,-1030,150,-1030 CENTER|VCENTER|NOCLIP \" 1\" @135,-1030"));
            EXPECT_TRUE(Contains(log, "text 1250,-1030,1250,-1030 CENTER|VCENTER|NOCLIP \"12\" @1235,-1030"));
            EXPECT_EQ(CountPrefix(log, "text "), 12);
        }
    }
}

TEST(ShepherdDial, DateSwitchesDoNotRemoveDateLines) {
    DialFixture f(14);
    for (int k = 0; k < 14; ++k) {
        auto& points = f.dial->DateLines[static_cast<std::size_t>(k)].Points;
        points[0] = Lit(-9 + k, 1);
        points[1] = Lit(-9 + k, 2);
    }
    auto log = f.Draw();
    EXPECT_EQ(CountPrefix(log, "lineto "), 13);
    f.dial->AdditionalDate = 1;
    EXPECT_EQ(CountPrefix(f.Draw(), "lineto "), 14);
}

}  // namespace
}  // namespace qrender::test
