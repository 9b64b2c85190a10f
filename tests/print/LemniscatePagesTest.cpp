// The four printed lemniscate pages: slices, day labels, the light rule, the pages of dial types
// without computed lemniscates, and the page on the recording canvas.
#include <gtest/gtest.h>

#include <memory>

#include "PrintFixture.h"
#include "platform/text/Translate.h"
#include "print/LemniscatePages.h"
#include "print/PrintJob.h"
#include "print/PrintStrings.h"

namespace {

std::unique_ptr<DialData> Dial(int type) {
    auto dial = printtest::PlacedDial(type, 20);
    for (int k = 0; k < 49; ++k) {
        dial->FrenchLines[k].Hour = 0.5 * k;
        for (int j = 0; j < 37; ++j) dial->FrenchLines[k].Lemniscate[j] = DialPoint{0, 1.0 * j, -1.0 * k, 10, 30};
    }
    return dial;
}

std::string Print(const DialData& dial, int section) { return printtest::PrintPage(dial, section).text; }

using printtest::Has;

TEST(LemniscatePages, SlicesAndDayLabels) {
    EXPECT_EQ(qprint::LemniscateSliceOf(15)->first, 0);
    EXPECT_EQ(qprint::LemniscateSliceOf(17)->first, 24);
    EXPECT_EQ(qprint::LemniscateSliceOf(18)->count, 13);
    EXPECT_FALSE(qprint::LemniscateSliceOf(19));
    const std::pair<int, const char*> labels[] = {{0, "1-gen"}, {2, "21-gen"}, {3, "1-feb"}, {10, "11-apr"},
                                                  {35, "21-dic"}, {36, "31-dic"}};
    for (const auto& [j, text] : labels) EXPECT_EQ(qprint::LemniscateDayLabel(j), text);
    // The months' short names of the loaded language.
    qtext::SetTextLookup([](const char* italian) {
        return std::string(italian) == "feb" ? std::string("Feb") : std::string(italian);
    });
    EXPECT_EQ(qprint::LemniscateDayLabel(4), "11-Feb");
    qtext::SetTextLookup(nullptr);
}

TEST(LemniscatePages, FourthPage) {
    const std::string text = Print(*Dial(1), 18);
    // Thirteen hours: the bottom at -19100, doubled 25 inside; the right edge doubled outside.
    EXPECT_TRUE(Has(text, "moveto 500,-19100\nlineto 19800,-19100\n"));
    EXPECT_TRUE(Has(text, "moveto 500,-19075\nlineto 19800,-19075\n"));
    EXPECT_TRUE(Has(text, "moveto 19825,-2000\nlineto 19825,-19100\n"));
    // The second column of a pair starts under the date labels.
    EXPECT_TRUE(Has(text, "moveto 2700,-3200\nlineto 2700,-19100\n"));
    // 31-dic over pair 6 of the fourth header row; the hours 18:00 to 24:00 across their four rows.
    EXPECT_TRUE(Has(text, "text 12600,-2900,14400,-3200 CENTER|VCENTER|SINGLELINE|NOCLIP \"31-dic\""));
    EXPECT_TRUE(Has(text, "text 500,-3500,1800,-4700 CENTER|VCENTER|SINGLELINE|NOCLIP \"18:00\""));
    EXPECT_TRUE(Has(text, "\"24:00\""));
    EXPECT_FALSE(Has(text, "\"17:30\""));
    EXPECT_TRUE(Has(text, "font \"Arial\" 250"));
    EXPECT_TRUE(Has(text, "text 500,-500,19800,-950 CENTER|VCENTER|NOCLIP \"meridiana.qdl\""));
    // Day 36 of 24:00 (record 48) in sub-row 3, pair 6: x 36, y -48.
    EXPECT_TRUE(Has(text, "text 12600,-18800,13500,-19100 CENTER|VCENTER|SINGLELINE|NOCLIP \"36.0\""));
    EXPECT_TRUE(Has(text, "text 13500,-18800,14400,-19100 CENTER|VCENTER|SINGLELINE|NOCLIP \"-48.0\""));
    // The first page: twelve hours, the bottom at -17900, from 0:00 to 5:30.
    const std::string first = Print(*Dial(1), 15);
    EXPECT_TRUE(Has(first, "moveto 500,-17900\nlineto 19800,-17900\n"));
    EXPECT_TRUE(Has(first, "\" 0:00\""));
    EXPECT_TRUE(Has(first, "\" 5:30\""));
    EXPECT_FALSE(Has(first, "\" 6:00\""));
}

TEST(LemniscatePages, LightRuleAndAzimuth) {
    struct Case {
        int type;
        double azimuth, altitude;
        bool shown;
    } cases[] = {
        // The wall: the sun in front of it and above the horizon.
        {0, 89.99, 5, true}, {0, 89.99, -5, false}, {0, 90, 5, false}, {0, 120, 0.01, false},
        // The horizon with its allowance, on every type.
        {1, 10, 0, true},    {1, 10, -0.005, true}, {1, 10, -0.01, false}, {14, 10, 0, true},
        {14, 10, -0.01, false}, {2, 10, -1, false},
        // The polar plane at latitude 45: the sun above the horizon, on either side of the plane.
        {2, 0, 10, true},    {2, 180, 10, false},
    };
    for (const Case& c : cases) {
        auto dial = Dial(c.type);
        dial->FrenchLines[2].Lemniscate[0] = DialPoint{0, 5, 6, c.azimuth, c.altitude};
        const qprint::TableCells cells = qprint::LemniscateCells(*dial, *qprint::LemniscateSliceOf(15), 0);
        EXPECT_EQ(cells.rows[8][1] == "5.0", c.shown) << c.type << " " << c.azimuth << " " << c.altitude;
    }
    // The azimuth from the meridian on the vertical dial alone.
    auto wall = Dial(0);
    EXPECT_EQ(qprint::LemniscateCells(*wall, *qprint::LemniscateSliceOf(15), 1).rows[0][1], "30.0");
    auto flat = Dial(1);
    EXPECT_EQ(qprint::LemniscateCells(*flat, *qprint::LemniscateSliceOf(15), 1).rows[0][1], "10.0");
    EXPECT_EQ(qprint::LemniscateCells(*flat, *qprint::LemniscateSliceOf(15), 1).rows[0][2], "30.0");
}

TEST(LemniscatePages, TypesWithoutLemniscatesPrintNoValues) {
    // A dial computed as type 0 and switched to type 7 keeps type 0's lemniscate points.
    for (int type : {5, 6, 7, 8, 9, 10, 12, 99}) {
        const std::string text = Print(*Dial(type), 16);
        EXPECT_TRUE(Has(text, "\"Lemniscata\"")) << type;
        EXPECT_TRUE(Has(text, "\" 6:00\"")) << type;
        EXPECT_TRUE(Has(text, "\"31-dic\"")) << type;
        EXPECT_FALSE(Has(text, ".0\"")) << type;
    }
    EXPECT_TRUE(Has(Print(*Dial(13), 16), "\"36.0\""));
    auto uncomputed = Dial(1);
    uncomputed->ParametersDefined = 0;
    for (int section : {15, 16, 17, 18}) EXPECT_FALSE(Has(Print(*uncomputed, section), "text "));
}

}  // namespace
