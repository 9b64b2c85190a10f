// The printed tables of the temporal, twilight, azimuth and elevation lines: cells, light tests,
// labels, layouts and whole pages on the recording canvas.
#include <gtest/gtest.h>

#include <memory>

#include "PrintFixture.h"
#include "platform/text/Format.h"
#include "print/LineTablePages.h"
#include "print/PrintJob.h"

namespace {

using qprint::BuildLineTable;
using qprint::LinePageOf;

std::unique_ptr<DialData> Dial(int type) { return printtest::WallDial(type, 30); }

// A lit point of every test (azimuth 10 from the wall, 40 high) at (x, y) and hour `aux`.
DialPoint Lit(double aux, double x = 1, double y = 2) { return DialPoint{aux, x, y, 10, 40}; }

std::vector<std::string> Row(int section, const DialData& dial, int row, int show = 0) {
    const auto table = BuildLineTable(*LinePageOf(section), dial, show);
    EXPECT_TRUE(table);
    return table ? table->cells.rows.at(row) : std::vector<std::string>{};
}

using Page = printtest::PrintedPage;
using printtest::Has;

TEST(LineTablePages, CellForms) {
    struct Case {
        int section;
        double aux, x, y;
        const char* hour;
        const char* first;
        const char* second;
    } cases[] = {
        {11, 7.9999, 9999.94, 10000, " 7:59", "9999.9", "1E+004"},
        {11, 6.05, -10000, 0.04, " 6:02", "-1E+004", "0.0"},
        {11, 16.5, 1, 2, "16:30", "1.0", "2.0"},
        // The pages whose exponent form ends in a blank.
        {12, 16.5, 12345, -10000, "16:30", "1E+004 ", "-1E+004 "},
        {9, 16.5, 12345, 1, "16:30", "1E+004 ", "1.0"},
        {10, 16.5, 12345, 1, "16:30", "1E+004", "1.0"},
        // A value that rounds to zero, without a sign.
        {11, 16.5, -1e-14, -0.04, "16:30", "0.0", "0.0"},
        {12, 16.5, -0.0, -0.06, "16:30", "0.0", "-0.1"},
        {9, 16.5, -0.04, -1e-14, "16:30", "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        auto dial = Dial(1);
        const int slot = c.section == 10 || c.section == 12 ? 1 : 0;
        dial->TwilightLines[0].DatePoints[slot] = Lit(c.aux, c.x, c.y);
        dial->TemporalLines[0].DatePoints[slot] = Lit(c.aux, c.x, c.y);
        const auto row = Row(c.section, *dial, 0);
        EXPECT_EQ(row[1], c.hour) << c.section << " " << c.aux;
        EXPECT_EQ(row[2], c.first) << c.section << " " << c.x;
        EXPECT_EQ(row[3], c.second) << c.section << " " << c.y;
    }
    // The temporal solstice page of the single-thread dial keeps "%.E"; the monthly elevation
    // page of July to December writes its first coordinate " %3.1f".
    auto mono = Dial(12);
    mono->Inclination = 0;
    mono->MonoTemporalCurves[0].Points[0] = DialPoint{8, 12345, 1, 0, 40};
    EXPECT_EQ(Row(9, *mono, 0)[2], "1E+004");
    auto shepherd = Dial(14);
    shepherd->ElevationLines[0].Branches[0].Points[6] = {1, Lit(9, 12.3, 4.5)};
    const auto row = Row(24, *shepherd, 0);
    EXPECT_EQ(row[2], " 12.3");
    EXPECT_EQ(row[3], "4.5");
    shepherd->ElevationLines[0].Branches[0].Points[6] = {1, Lit(9, -0.04, -1e-14)};
    EXPECT_EQ(Row(24, *shepherd, 0)[2], " 0.0");
    EXPECT_EQ(Row(24, *shepherd, 0)[3], "0.0");
}

TEST(LineTablePages, LightTestsAtTheirBounds) {
    struct Case {
        int type, section;
        DialPoint p;
        int exists;
        bool shown;
    } cases[] = {
        {0, 11, {8, 1, 1, 89.99, 5}, 1, true},    {0, 11, {8, 1, 1, 90, 5}, 1, false},
        {0, 11, {8, 1, 1, 89.99, -5}, 1, false},  // in front of the wall, under the horizon
        {0, 11, {8, 1, 1, -90, 5}, 1, false},     {9, 21, {8, 1, 1, -89.99, 5}, 1, true},
        // One horizon, with its allowance, on every page.
        {1, 11, {8, 1, 1, 0, -0.01}, 1, false},   {1, 9, {8, 1, 1, 0, -0.005}, 1, true},
        {13, 21, {8, 1, 1, 0, 0}, 1, true},       {14, 9, {8, 1, 1, 0, -0.005}, 1, true},
        {14, 11, {8, 1, 1, 0, -0.005}, 1, true},  {14, 11, {8, 1, 1, 0, 0}, 1, true},
        {2, 9, {8, 1, 1, 0, -0.005}, 1, true},    {0, 9, {8, 1, 1, 30, -0.005}, 1, true},
        {14, 21, {8, 1e10, 1, 0, 10}, 1, false},  {14, 21, {8, 9.9e9, 1, 0, 10}, 1, true},
        {12, 11, {8, 1, 1e10, 0, 40}, 1, false},  {12, 11, {8, 1, 9.9e9, 0, 40}, 1, true},
        // Elevation pages: a crossing that does not exist stays empty on every type.
        {1, 23, {8, 1, 1, 0, 5}, 0, false},       {1, 23, {8, 1, 1, 0, 5}, 1, true},
        {0, 23, {8, 1, 1, 0, 5}, 0, false},       {14, 23, {8, 1, 1, 0, 0}, 1, true},
        {14, 23, {8, 1, 1, 0, 0}, 0, false},      {1, 23, {8, 1, 1, 0, 0}, 1, true},
        {0, 23, {8, 1, 1, 30, -1e-14}, 1, true},
        // A large coordinate that passes its light test prints (polar dial, sun 45 above the plane),
        // an absent one does not.
        {2, 11, {8, 9.9e9, 1, 0, 0.01}, 1, true}, {2, 11, {8, 2e10, 1, 0, 0.01}, 1, false},
    };
    for (const Case& c : cases) {
        auto dial = Dial(c.type);
        dial->Inclination = 0;  // the single-thread plane lies flat
        dial->TwilightLines[0].DatePoints[0] = c.p;
        dial->TemporalLines[0].DatePoints[0] = c.p;
        dial->AzimuthLines[0].DatePoints[0] = c.p;
        dial->MonoTwilightCurves[0].Points[0] = c.p;
        dial->ElevationLines[0].Branches[1].Points[0] = {c.exists, c.p};
        dial->ElevationLines[0].Branches[0].Points[0] = {c.exists, c.p};  // the shepherd's first row
        const auto row = Row(c.section, *dial, 0);
        EXPECT_EQ(!row[1].empty(), c.shown) << "type " << c.type << " section " << c.section << " A " << c.p.Azimuth
                                            << " h " << c.p.Altitude << " X " << c.p.X << " exists " << c.exists;
    }
}

TEST(LineTablePages, AzimuthFromTheMeridianOnWalls) {
    auto wall = Dial(10);
    wall->AzimuthLines[3].DatePoints[3] = Lit(9);
    EXPECT_EQ(Row(21, *wall, 3, 1)[5], "40.0");  // Declination 30 + Azimuth 10
    EXPECT_EQ(Row(21, *wall, 3, 1)[6], "40.0");
    auto flat = Dial(1);
    flat->AzimuthLines[3].DatePoints[3] = Lit(9);
    EXPECT_EQ(Row(21, *flat, 3, 1)[5], "10.0");
}

TEST(LineTablePages, TwilightLabelsAndTheirReversal) {
    auto dial = Dial(1);
    for (int k = 0; k < 49; ++k) dial->TwilightLines[k].Value = 0.5 * k;
    for (int k = 0; k < 25; ++k) dial->TemporalLines[k].Value = 0.5 * k;
    struct Case {
        int reverse, evening, section, row;
        const char* label;
    } cases[] = {
        {0, 0, 11, 0, " 0:00"}, {0, 0, 11, 1, " 0:30"}, {0, 0, 11, 48, "24:00"},
        {1, 0, 11, 0, " 0:00"}, {0, 1, 12, 1, " 0:30"}, {1, 1, 11, 0, "24:00"},
        {1, 1, 12, 1, "23:30"}, {1, 1, 11, 48, " 0:00"}, {1, 1, 9, 1, " 0:30"},
    };
    for (const Case& c : cases) {
        dial->ReverseItalic = c.reverse;
        dial->MorningEvening = c.evening;
        EXPECT_EQ(Row(c.section, *dial, c.row)[0], c.label) << c.reverse << c.evening << " row " << c.row;
    }
    // The temporal page of the solstices writes a blank before the hour on the walls.
    auto wall = Dial(9);
    wall->TemporalLines[19].Value = 9.5;
    EXPECT_EQ(Row(9, *wall, 19)[0], "  9:30");
    EXPECT_EQ(Row(10, *wall, 19)[0], " 9:30");
    // Azimuths from 0 to 350 and 0 again.
    auto azimuths = Dial(1);
    for (int i = 0; i < 37; ++i) azimuths->AzimuthLines[i].Value = i * 10 > 180 ? i * 10 - 360 : i * 10;
    EXPECT_EQ(Row(21, *azimuths, 19)[0], " 190");
    EXPECT_EQ(Row(21, *azimuths, 36)[0], "   0");
}

TEST(LineTablePages, MonofilarZodiacPage) {
    auto dial = Dial(12);
    dial->Inclination = 0;
    constexpr int kMarks[7] = {1815, 2125, 2435, 2735, 3045, 3345, 3649};
    for (int i = 0; i < 7; ++i) dial->MonoAzimuthCurves[5].Points[kMarks[i]] = Lit(8 + i, i, 0);
    const auto table = BuildLineTable(*LinePageOf(22), *dial, 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->layout.Left(), 700);
    EXPECT_EQ(table->layout.Right(), 19200);
    EXPECT_EQ(table->layout.fontHeight, 250);
    const auto& row = table->cells.rows[5];
    for (int i = 0; i < 7; ++i) EXPECT_EQ(row[1 + 3 * i], qtext::Format("%2d:00", 8 + i)) << kMarks[i];
    EXPECT_EQ(table->cells.head1[1].text, "1-lug");
    EXPECT_EQ(table->cells.head1[7].text, "31-dic");
    EXPECT_EQ(table->cells.head2[1], "ora fr.");
    // The page: font 250, the right double rule beyond the frame's width.
    const Page page = printtest::PrintPage(*dial, 22);
    EXPECT_TRUE(Has(page.text, "font \"Arial\" 250"));
    EXPECT_TRUE(Has(page.text, "moveto 19225,-2000\nlineto 19225,-15650\n"));
    // The solstice page of the same dial stays at 300.
    EXPECT_EQ(BuildLineTable(*LinePageOf(21), *dial, 0)->layout.fontHeight, 300);
    EXPECT_EQ(BuildLineTable(*LinePageOf(21), *dial, 0)->layout.Right(), 19200);
}

TEST(LineTablePages, ElevationSubRowOrder) {
    // Half 0 at 15:00, half 1 at 9:00 in every slot and month.
    const auto fill = [](DialData& d) {
        for (int s = 0; s < 13; ++s) {
            d.ElevationLines[4].Branches[0].Points[s] = {1, Lit(15)};
            d.ElevationLines[4].Branches[1].Points[s] = {1, Lit(9)};
        }
        for (int b = 0; b < 2; ++b) d.ElevationLines[4].Branches[b].Value = 20;
        for (int m : {0, 315, 595, 905, 1205, 1515}) {
            d.MonoElevationCurves[4].Branches[0].Points[m] = {1, Lit(9)};
            d.MonoElevationCurves[4].Branches[1].Points[m] = {1, Lit(15)};
        }
        d.MonoElevationCurves[4].Branches[0].Value = 20;
    };
    struct Case {
        int type;
        const char* upper;
        const char* lower;
        int right;
    } cases[] = {
        {1, " 9:00", "15:00", 15000},   // layout A: half 1 above half 0
        {13, " 9:00", "15:00", 15000},  // the same halves (the shepherd's dial stores them the other way)
        {14, "15:00", " 9:00", 16700},  // layout B: half 0 above half 1
        {12, " 9:00", "15:00", 16700},
    };
    for (const Case& c : cases) {
        auto dial = Dial(c.type);
        dial->Inclination = 0;
        fill(*dial);
        const auto table = BuildLineTable(*LinePageOf(23), *dial, 0);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->cells.rows[8][1], c.upper) << c.type;
        EXPECT_EQ(table->cells.rows[9][1], c.lower) << c.type;
        EXPECT_EQ(table->layout.Right(), c.right) << c.type;
        EXPECT_EQ(table->cells.rows.size(), 38u);
    }
    // The label across both sub-rows; the rule between them starts after the label column.
    auto dial = Dial(1);
    fill(*dial);
    const Page page = printtest::PrintPage(*dial, 23);
    EXPECT_TRUE(Has(page.text, "text 1300,-5500,3300,-6200 CENTER|VCENTER|SINGLELINE|NOCLIP \"20\""));
    EXPECT_TRUE(Has(page.text, "moveto 3300,-5850\nlineto 15000,-5850\n"));
    EXPECT_TRUE(Has(page.text, "moveto 1300,-6200\nlineto 15000,-6200\n"));
    EXPECT_TRUE(Has(page.text, "moveto 1300,-15975\nlineto 15000,-15975\n"));  // bottom double at -16000
    EXPECT_TRUE(Has(page.text, "\"elevazione\""));
}

TEST(LineTablePages, InterceptsNeedTwoUsablePoints) {
    auto dial = Dial(0);
    dial->Declination = 0;
    // Row 1: a straight line through (0, 0) and (10, 10); row 2: one usable point only, the
    // others behind the wall; row 3 of a type without intercepts.
    for (int p = 0; p < 95; ++p) {
        dial->AzimuthCurves[1].Points[p] = DialPoint{0, 10.0 * p, 10.0 * p, 0, 30};
        dial->AzimuthCurves[2].Points[p] = DialPoint{0, 5.0 * p, 1, p == 7 ? 0.0 : 120.0, 30};
    }
    const auto row1 = Row(21, *dial, 1);
    EXPECT_EQ((std::vector<std::string>(row1.begin() + 10, row1.end())),
              (std::vector<std::string>{"-50.0", "-50.0", "50.0", "50.0"}));
    const auto row2 = Row(21, *dial, 2);
    for (int c = 10; c < 14; ++c) EXPECT_EQ(row2[c], "") << c;
    dial->DialType = DialKind::VerticalOrthographic;
    EXPECT_EQ(Row(21, *dial, 1)[10], "");
    // The zodiac page has no intercept columns.
    EXPECT_EQ(BuildLineTable(*LinePageOf(22), *dial, 0)->layout.Columns(), 13);
    EXPECT_EQ(BuildLineTable(*LinePageOf(21), *dial, 1)->cells.head2[10], "x");
}

TEST(LineTablePages, EmptyAndBlankPages) {
    for (int section : {9, 10, 11, 12, 21, 22, 23, 24}) {
        for (int type : {5, 6, 15, -1}) {
            const Page page = printtest::PrintPage(*Dial(type), section);
            EXPECT_EQ(page.sizes.size(), 1u) << section << " type " << type;
            EXPECT_FALSE(Has(page.text, "text ")) << section << " type " << type;
            EXPECT_FALSE(Has(page.text, "lineto")) << section << " type " << type;
        }
        auto uncomputed = Dial(0);
        uncomputed->ParametersDefined = 0;
        const Page blank = printtest::PrintPage(*uncomputed, section);
        EXPECT_TRUE(blank.sizes.empty());
        EXPECT_FALSE(Has(blank.text, "text "));
        // Portrait and landscape: the same table on a 19000 x 28000 or 19000 x 19000 page.
        const Page portrait = printtest::PrintPage(*Dial(11), section);
        const Page landscape = printtest::PrintPage(*Dial(11), section, true);
        EXPECT_EQ(portrait.text, landscape.text) << section;
        EXPECT_EQ(portrait.sizes, (std::vector<std::pair<int, int>>{{19000, 28000}}));
        EXPECT_EQ(landscape.sizes, (std::vector<std::pair<int, int>>{{19000, 19000}}));
        EXPECT_TRUE(Has(portrait.text, "\"meridiana.qdl\""));
    }
}

}  // namespace
