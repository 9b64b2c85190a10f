// The printed line tables of sections 3 to 8, 13 and 14 and the equation-of-time page: which
// points each type group prints, labels and times, the sign lines' number rule and intercepts,
// the layouts by type, and every page drawn for every type in both orientations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "PrintFixture.h"
#include "dial/DailyTables.h"
#include "platform/canvas/RecordingCanvas.h"
#include "print/EquationOfTimePage.h"
#include "print/HourFamilyPages.h"
#include "print/LineTablePages.h"
#include "print/PrintJob.h"
#include "print/SignLinesPages.h"
#include "tables/BuildTable.h"

namespace {

using printtest::FixtureDial;
using qprint::TableCells;

constexpr int kLineSections[] = {3, 4, 5, 6, 7, 8, 13, 14};

const qprint::HourPage& HourPageOf(int section) {
    static const std::map<int, const qprint::HourPage*> pages = {
        {3, &qprint::kFrenchSolsticesPage},    {4, &qprint::kFrenchZodiacPage},
        {5, &qprint::kItalianSolsticesPage},   {6, &qprint::kItalianZodiacPage},
        {7, &qprint::kBabylonianSolsticesPage}, {8, &qprint::kBabylonianZodiacPage},
    };
    return *pages.at(section);
}

// The cells of the (first) table of a section; nothing for a blank page.
std::optional<TableCells> CellsOf(int section, const DialData& dial, int showCoord = 0) {
    if (section == 13 || section == 14) {
        auto page = qprint::SignLinesTables(section == 13 ? qprint::kAscendantPage : qprint::kEclipticPage, dial,
                                            showCoord);
        if (!page) return std::nullopt;
        return page->tables.front().cells;
    }
    const qprint::HourPage& page = HourPageOf(section);
    if (!qprint::HourPageLayout(page, dial.DialType)) return std::nullopt;
    return qprint::HourPageCells(page, dial, showCoord);
}

// The two coordinate cells of the first date group of row 2 (its last two columns).
std::pair<std::string, std::string> FirstGroupPair(const TableCells& cells) {
    const qprint::HeaderSpan& group = cells.head1.at(1);
    const auto& row = cells.rows.at(2);
    return {row.at(group.last - 1), row.at(group.last)};
}

// The pages at their layouts' own coordinates: on an area that holds every one of them (on a
// smaller one a page that does not fit is drawn scaled down, see QtoolPrintTest).
std::string Recorded(int section, const DialData& dial, bool landscape = false, int showCoord = 0) {
    return printtest::PrintPage(dial, section, landscape, showCoord, qcanvas::Extent{30000, 30000}).text;
}

using printtest::Has;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(LinePages, WhichPointsEachTypeGroupPrints) {
    struct Case {
        const char* what;
        int type;
        double latitude, inclination;
        DialPoint p;
        const char* x;  // the first coordinate cell, "" for a blank group
        const char* y;
    } cases[] = {
        {"wall, sun along the wall", 0, 45, 90, {9, 3, 4, 90, 30}, "", ""},
        {"wall, sun along the other side", 10, 45, 90, {9, 3, 4, -90, 30}, "", ""},
        {"wall, sun in front and below the horizon", 9, 45, 90, {9, 3, 4, 89.9, -5}, "", ""},
        {"wall, sun in front and above the horizon", 9, 45, 90, {9, 3, 4, 89.9, 5}, "3.0", "4.0"},
        {"wall, undefined azimuth", 0, 45, 90, {9, 3, 4, kNaN, 30}, "", ""},
        {"horizontal, sun on the horizon", 1, 45, 90, {9, 3, 4, 0, 0}, "3.0", "4.0"},
        {"horizontal astrolabe, sun on the horizon", 8, 45, 90, {9, 3, 4, 0, -0.005}, "3.0", "4.0"},
        {"horizontal, sun under the horizon", 1, 45, 90, {9, 3, 4, 0, -0.01}, "", ""},
        {"wall, sun in front and on the horizon", 0, 45, 90, {9, 3, 4, 30, -1e-14}, "3.0", "4.0"},
        {"wall, no sunrise that day", 0, 45, 90, {kNaN, 3, 4, 0, 0}, "", ""},
        {"first shepherd's dial, sun just up", 13, 45, 90, {9, 3, 4, 0, 0.01}, "3.0", "4.0"},
        {"horizontal, undefined altitude", 7, 45, 90, {9, 3, 4, 0, kNaN}, "", ""},
        // The polar plane at latitude 0 is the horizon's: e = a.
        {"polar, sun in the plane", 2, 0, 90, {9, 3, 4, 10, 0}, "", ""},
        {"polar, sun above the plane", 2, 0, 90, {9, 3, 4, 10, 1}, "3.0", "4.0"},
        // The north equatorial plane at latitude 90 is the horizon's too.
        {"north equatorial, sun in the plane", 3, 90, 90, {9, 3, 4, 10, 0}, "", ""},
        // An inclined plane lying flat: f = a.
        {"inclined, sun in the plane", 11, 45, 0, {9, 3, 4, 10, 0}, "", ""},
        {"inclined, sun above the plane", 11, 45, 0, {9, 3, 4, 10, 1}, "3.0", "4.0"},
        {"single thread, sun in the plane", 12, 45, 0, {9, 3, 4, 10, 0}, "", ""},
        // An absent point that passes its test is not printed.
        {"wall, absent point", 0, 45, 90, {9, 1e10, 4, 0, 30}, "", ""},
        {"wall, a point far out", 0, 45, 90, {9, 9.9e9, 4, 0, 30}, "1E+010", "4.0"},
        {"inclined, absent point", 11, 45, 0, {9, 3, 1e10, 10, 1}, "", ""},
        {"single thread, absent point", 12, 45, 0, {9, 1e10, 4, 10, 1}, "", ""},
        {"second shepherd's dial, absent point", 14, 45, 90, {9, 3, 1e10, 0, 30}, "", ""},
        {"second shepherd's dial, sun below the horizon", 14, 45, 90, {9, 3, 4, 0, -0.01}, "", ""},
    };
    for (const Case& c : cases) {
        for (int section : kLineSections) {
            auto dial = FixtureDial(c.type);
            dial->Latitude = c.latitude;
            dial->Inclination = c.inclination;
            printtest::SetEveryDatePoint(*dial, c.p);
            const auto cells = CellsOf(section, *dial);
            ASSERT_TRUE(cells) << c.what << ", section " << section;
            const auto pair = FirstGroupPair(*cells);
            EXPECT_EQ(pair.first, c.x) << c.what << ", section " << section;
            EXPECT_EQ(pair.second, c.y) << c.what << ", section " << section;
        }
    }
}

// A coordinate that rounds to zero is printed without a sign, on every page and in both
// coordinate modes: the noon line of a polar dial comes out of the computation as -1e-14.
TEST(LinePages, CoordinatesRoundingToZeroHaveNoSign) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{-1e-14, "0.0"}, {-0.04, "0.0"}, {-0.0, "0.0"}, {-0.06, "-0.1"}, {0.04, "0.0"}};
    for (const Case& c : cases)
        for (int section : kLineSections)
            for (int showCoord : {0, 1}) {
                auto dial = FixtureDial(1);
                printtest::SetEveryDatePoint(*dial, {9, c.value, c.value, c.value, 30});
                const auto pair = FirstGroupPair(*CellsOf(section, *dial, showCoord));
                EXPECT_EQ(pair.first, c.text) << c.value << ", section " << section << ", mode " << showCoord;
                if (showCoord == 0) {
                    EXPECT_EQ(pair.second, c.text) << c.value << ", section " << section;
                }
            }
}

TEST(LinePages, SecondShepherdsDialOnTheHorizon) {
    // Printed on every page, the Babylonian zodiac page too: one horizon for every table.
    auto dial = FixtureDial(14);
    printtest::SetEveryDatePoint(*dial, {9, 3, 4, 0, 0});
    for (int section : kLineSections) EXPECT_EQ(FirstGroupPair(*CellsOf(section, *dial)).first, "3.0") << section;
}

TEST(LinePages, AzimuthFromTheMeridianOnlyOnWalls) {
    for (int type : {0, 9, 10, 1}) {
        auto dial = FixtureDial(type);  // declination 20, points at azimuth -35
        for (int section : kLineSections) {
            const auto cells = *CellsOf(section, *dial, 1);
            EXPECT_EQ(FirstGroupPair(cells).first, type == 1 ? "-35.0" : "-15.0") << type << ", " << section;
            EXPECT_EQ(cells.head2.at(cells.head1.at(1).last), "elev.") << section;
            // Intercept headers stay x and y.
            if (cells.head1.back().text == "Intercetto 2") {
                EXPECT_EQ(cells.head2.back(), "y") << section;
            }
        }
    }
}

// The three dates of the Italian solstice page are shown alike on the walls: the sun in front of
// the wall and above the horizon.
TEST(LinePages, ItalianSolsticesShowTheSunInFrontOfTheWallAboveTheHorizon) {
    struct Case {
        int type;
        double azimuth, altitude;
        bool winter, equinox;
    } cases[] = {
        {0, 120, 10, false, false},  // behind the wall, above the horizon
        {0, 45, -5, false, false},   // in front of the wall, below the horizon
        {0, 45, 5, true, true},      {9, 45, -5, false, false}, {9, 45, 5, true, true},
        {10, 120, 10, false, false}, {1, 45, -5, false, false}, {1, 45, 5, true, true},
    };
    for (const Case& c : cases) {
        auto dial = FixtureDial(c.type);
        printtest::SetEveryDatePoint(*dial, {9, 3, 4, c.azimuth, c.altitude});
        const TableCells cells = qprint::HourPageCells(qprint::kItalianSolsticesPage, *dial, 0);
        EXPECT_EQ(cells.rows[2][3] == "3.0", c.winter) << c.type << " A=" << c.azimuth;
        EXPECT_EQ(cells.rows[2][6] == "3.0", c.equinox) << c.type << " A=" << c.azimuth;
        EXPECT_EQ(cells.rows[2][9] == "3.0", c.equinox) << c.type << " A=" << c.azimuth;
        // The zodiac page has no such rule.
        const TableCells zodiac = qprint::HourPageCells(qprint::kItalianZodiacPage, *dial, 0);
        EXPECT_EQ(zodiac.rows[2][6] == "3.0", c.winter) << c.type;
    }
}

TEST(LinePages, ItalianAndBellTowerLabels) {
    struct Case {
        double hour;
        bool reverse;
        const char* italian;
        const char* bell;
    } cases[] = {
        {0, false, " 0:00", "23:30"}, {0.5, false, " 0:30", " 0:00"}, {24, false, "24:00", "23:30"},
        {0, true, "24:00", " 0:30"},  {0.5, true, "23:30", "24:00"},  {24, true, " 0:00", " 0:30"},
    };
    for (const Case& c : cases) {
        const qprint::ItalianLabels l = qprint::ItalianRowLabels(c.hour, c.reverse);
        EXPECT_EQ(l.hour, c.italian) << c.hour << " " << c.reverse;
        EXPECT_EQ(l.bellTower, c.bell) << c.hour << " " << c.reverse;
    }
    // On the page, in both Italian tables.
    auto dial = FixtureDial(0);
    dial->ReverseItalic = 1;
    for (const auto* page : {&qprint::kItalianSolsticesPage, &qprint::kItalianZodiacPage}) {
        const TableCells cells = qprint::HourPageCells(*page, *dial, 0);
        EXPECT_EQ(cells.rows[0][0], "24:00");
        EXPECT_EQ(cells.rows[0][1], " 0:30");
        EXPECT_EQ(cells.rows[48][0], " 0:00");
    }
}

TEST(LinePages, TimesAreTruncated) {
    struct Case {
        double hours;
        const char* text;
    } cases[] = {{13.999, "13:59"}, {7.5, " 7:30"}, {14.5833, "14:34"}, {7.9999, " 7:59"}, {0, " 0:00"}};
    for (const Case& c : cases) EXPECT_EQ(qprint::FormatTimeOfDay(c.hours), c.text) << c.hours;
    auto dial = FixtureDial(1);
    printtest::SetEveryDatePoint(*dial, {13.999, 3, 4, 0, 30});
    for (int section : {5, 6, 7, 8, 13, 14}) {
        const auto cells = *CellsOf(section, *dial);
        EXPECT_EQ(cells.rows[2][cells.head1[1].first], "13:59") << section;
    }
}

TEST(LinePages, BabylonianZodiacPadsTheFirstGroupsMinutesOnWalls) {
    for (int type : {0, 9, 10, 1}) {
        auto dial = FixtureDial(type);
        printtest::SetEveryDatePoint(*dial, {9.25, 3, 4, 0, 30});
        const TableCells cells = qprint::HourPageCells(qprint::kBabylonianZodiacPage, *dial, 0);
        EXPECT_EQ(cells.rows[2][1], type == 1 ? " 9:15" : " 9:15  ") << type;
        EXPECT_EQ(cells.rows[2][4], " 9:15") << type;
        EXPECT_EQ(qprint::HourPageCells(qprint::kBabylonianSolsticesPage, *dial, 0).rows[2][1], " 9:15") << type;
    }
}

TEST(LinePages, FrenchZodiacAngle) {
    struct Case {
        int type;
        bool angle;
    } cases[] = {{0, true}, {9, false}, {1, true}, {13, false}, {2, true}, {3, true}, {4, true}, {11, true}};
    for (const Case& c : cases) {
        auto dial = FixtureDial(c.type);
        dial->Inclination = 0;  // the inclined plane lying flat: lit at altitude 30
        if (c.type == 3) dial->Latitude = 90;  // the north face turned to the sky
        const TableCells cells = qprint::HourPageCells(qprint::kFrenchZodiacPage, *dial, 0);
        EXPECT_EQ(cells.rows[4][1], c.angle ? "6.00" : "") << c.type;
        EXPECT_EQ(cells.rows[4][2], "12.5") << c.type;  // the distance
    }
    // Only the third and fourth groups lit: the angle is still printed.
    auto dial = FixtureDial(2);
    dial->Latitude = 0;
    for (int s : {1, 2}) dial->FrenchLines[4].DatePoints[s].Altitude = -10;
    const TableCells cells = qprint::HourPageCells(qprint::kFrenchZodiacPage, *dial, 0);
    EXPECT_EQ(cells.rows[4][3], "");
    EXPECT_EQ(cells.rows[4][1], "6.00");
}

// An angle that rounds to zero is printed without a sign: noon on a wall at the equator comes
// out of the computation as -1e-13.
TEST(LinePages, FrenchAngleRoundingToZeroHasNoSign) {
    struct Case {
        double angle;
        const char* text;
    } cases[] = {{-1.2e-13, "0.00"}, {-0.004, "0.00"}, {-0.0, "0.00"}, {-0.006, "-0.01"}, {-180, "-180.00"}};
    auto dial = FixtureDial(11);
    dial->Inclination = 0;  // lit at altitude 30
    for (const Case& c : cases) {
        dial->FrenchLines[4].Angle = c.angle;
        for (const auto* page : {&qprint::kFrenchSolsticesPage, &qprint::kFrenchZodiacPage})
            EXPECT_EQ(qprint::HourPageCells(*page, *dial, 0).rows[4][1], c.text) << c.angle;
    }
}

TEST(LinePages, SolsticeColumnsAreHeadedByTheDialsOwnSeasons) {
    // 21 December (the first group) is the winter north of the equator and on it, the summer
    // south of it; on every solstice page, hour lines and the other families alike.
    struct Case {
        double latitude;
        std::vector<std::string> headers;
    } cases[] = {
        {45, {"Inverno", "Equinozi", "Estate"}},
        {0, {"Inverno", "Equinozi", "Estate"}},
        {-34.6, {"Estate", "Equinozi", "Inverno"}},
        {-0.01, {"Estate", "Equinozi", "Inverno"}},
    };
    const auto dateHeaders = [](const std::vector<qprint::HeaderSpan>& head1) {
        std::vector<std::string> texts;
        for (const qprint::HeaderSpan& h : head1)
            if (h.text == "Inverno" || h.text == "Equinozi" || h.text == "Estate") texts.push_back(h.text);
        return texts;
    };
    for (const Case& c : cases) {
        auto dial = FixtureDial(static_cast<int>(DialKind::Horizontal));
        dial->Latitude = c.latitude;
        for (int section : {3, 5, 7})
            EXPECT_EQ(dateHeaders(qprint::HourPageCells(HourPageOf(section), *dial, 0).head1), c.headers)
                << c.latitude << " section " << section;
        for (int section : {9, 11, 21, 23}) {
            const auto table = qprint::BuildLineTable(*qprint::LinePageOf(section), *dial, 0);
            ASSERT_TRUE(table) << section;
            EXPECT_EQ(dateHeaders(table->cells.head1), c.headers) << c.latitude << " section " << section;
        }
    }
}

TEST(LinePages, MonthLayoutsTakeTheirMonths) {
    // Type 14 from the date slots, type 12 from the single-thread curves at the month marks; the
    // zodiac pages show July to 31 December.
    auto shepherd = FixtureDial(14);
    shepherd->BabylonianLines[2].DatePoints[12].X = 7;
    shepherd->BabylonianLines[2].DatePoints[0].X = 8;
    const TableCells late = qprint::HourPageCells(qprint::kBabylonianZodiacPage, *shepherd, 0);
    EXPECT_EQ(late.head1.back().text, "31-dic");
    EXPECT_EQ(late.rows[2][20], "7.0");
    const TableCells early = qprint::HourPageCells(qprint::kBabylonianSolsticesPage, *shepherd, 0);
    EXPECT_EQ(early.head1[1].text, "1-gen");
    EXPECT_EQ(early.rows[2][2], "8.0");
    auto mono = FixtureDial(12);
    mono->Inclination = 0;
    mono->MonoItalianCurves[2].Points[3649].X = 9;
    mono->MonoItalianCurves[2].Points[0].X = 6;
    mono->ItalianLines[2].Value = 7;  // labels from the line records
    const TableCells italianLate = qprint::HourPageCells(qprint::kItalianZodiacPage, *mono, 0);
    EXPECT_EQ(italianLate.rows[2][0], " 7:00");
    EXPECT_EQ(italianLate.rows[2][21], "9.0");
    EXPECT_EQ(italianLate.head2[1], "Camp.");
    EXPECT_EQ(qprint::HourPageCells(qprint::kItalianSolsticesPage, *mono, 0).rows[2][3], "6.0");
}

// --- ascendant and ecliptic lines ---

TEST(SignLinesPages, NumberRuleBound) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{999.94, "999.9"}, {999.96, "1000.0"}, {1000, "1E+003"}, {-1000, "-1E+003"}, {-999.94, "-999.9"}};
    for (const Case& c : cases) {
        auto dial = FixtureDial(1);
        printtest::SetEveryDatePoint(*dial, {9, c.value, 4, 0, 30});
        for (int section : {13, 14}) EXPECT_EQ(FirstGroupPair(*CellsOf(section, *dial)).first, c.text) << c.value;
    }
}

TEST(SignLinesPages, RowsDatesAndBlocks) {
    auto dial = FixtureDial(0);
    dial->AscendantLines[22].DatePoints[11].X = 5;
    dial->AscendantLines[22].DatePoints[12].X = 6;  // the repeated 21/12 is never printed
    const auto page = *qprint::SignLinesTables(qprint::kAscendantPage, *dial, 0);
    ASSERT_EQ(page.tables.size(), 3u);
    const TableCells& lower = page.tables[1].cells;
    EXPECT_EQ(page.tables[1].topRule, 15);
    EXPECT_EQ(page.tables[0].cells.rows.size(), 12u);
    EXPECT_EQ(page.tables[0].cells.rows[0][0], "capric.");
    EXPECT_EQ(lower.rows[11][0], "sagitt.");
    EXPECT_EQ(lower.head1.back().text, "21/11");
    EXPECT_EQ(lower.rows[11][17], "5.0");
    EXPECT_EQ(lower.rows[11].size(), 19u);
    const auto ecliptic = *qprint::SignLinesTables(qprint::kEclipticPage, *dial, 0);
    ASSERT_EQ(ecliptic.tables.size(), 2u);
    EXPECT_EQ(ecliptic.tables[1].topRule, 16);
    EXPECT_EQ(ecliptic.tables[0].cells.rows.size(), 13u);
    EXPECT_EQ(ecliptic.tables[0].cells.rows[12][0], "12:00");  // record 24
    EXPECT_EQ(ecliptic.tables[0].cells.head2[0], "eclittiche");
    // Types 12 and 14: 1 January to 1 June over 1 July to 31 December.
    auto shepherd = FixtureDial(14);
    shepherd->EclipticLines[0].DatePoints[12].X = 8;
    const auto months = *qprint::SignLinesTables(qprint::kEclipticPage, *shepherd, 0);
    EXPECT_EQ(months.tables[1].cells.head1.back().text, "31-dic");
    EXPECT_EQ(months.tables[1].cells.rows[0][20], "8.0");
    EXPECT_EQ(months.headingRight, 16500);
}

TEST(SignLinesPages, InterceptBlockOnTheStraightLineTypes) {
    for (int type = 0; type <= 14; ++type) {
        auto dial = FixtureDial(type);
        const auto page = qprint::SignLinesTables(qprint::kAscendantPage, *dial, 1);
        if (type == 5 || type == 6) {
            EXPECT_FALSE(page) << type;
            continue;
        }
        const bool block = type <= 4 || type == 11;
        ASSERT_EQ(page->tables.size(), block ? 3u : 2u) << type;
        if (!block) continue;
        const TableCells& cells = page->tables[2].cells;
        EXPECT_EQ(page->tables[2].topRule, 30);
        EXPECT_EQ(cells.head2, (std::vector<std::string>{"ascendenti", "x", "y", "x", "y"}));
        EXPECT_EQ(cells.head1[1].text, "Intercetto 1");
        EXPECT_EQ(qprint::SignLinesTables(qprint::kEclipticPage, *dial, 0)->tables.size(), 2u);
    }
}

TEST(SignLinesPages, Intercepts) {
    auto dial = FixtureDial(1);
    auto& curve = dial->AscendantCurves[2].Points;
    // A vertical line outside the window: x with YMin and YMax.
    curve[0] = {0, 300, -10, 0, 30};
    curve[1] = {0, 300, 10, 0, 30};
    // A line through the corners (-100, -50) and (100, 50).
    dial->AscendantCurves[4].Points[0] = {0, 0, 0, 0, 30};
    dial->AscendantCurves[4].Points[1] = {0, 2, 1, 0, 30};
    // One valid point: the others below the horizon.
    for (int p = 1; p < 95; ++p) dial->AscendantCurves[6].Points[p].Altitude = 0;
    // The second valid point past the 48 points scanned.
    for (int p = 1; p < 48; ++p) dial->AscendantCurves[8].Points[p].Altitude = -1;
    const TableCells cells = qprint::SignLinesTables(qprint::kAscendantPage, *dial, 0)->tables[2].cells;
    EXPECT_EQ(cells.rows[1], (std::vector<std::string>{"acquar.", "300.0", "-50.0", "300.0", "50.0"}));
    EXPECT_EQ(cells.rows[2], (std::vector<std::string>{"pesci", "-100.0", "-50.0", "100.0", "50.0"}));
    EXPECT_EQ(cells.rows[3], (std::vector<std::string>{"ariete", "", "", "", ""}));
    EXPECT_EQ(cells.rows[4], (std::vector<std::string>{"toro", "", "", "", ""}));
    // The curve of the fixture runs along y = x.
    EXPECT_EQ(cells.rows[0], (std::vector<std::string>{"capric.", "-50.0", "-50.0", "50.0", "50.0"}));
}

// --- equation of time ---

TEST(EquationOfTimePage, Cells) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{-12, "-0:12"}, {0, " 0:00"}, {210, " 3:30"}, {-852, "-14:12"}, {250.9, " 4:10"},
                 {-59.9, "-0:59"}, {-60, "-1:00"}, {120, " 2:00"}};
    for (const Case& c : cases) EXPECT_EQ(qprint::FormatEquationOfTime(c.seconds), c.text) << c.seconds;

    const TableCells cells = qprint::EquationOfTimeCells();
    ASSERT_EQ(cells.rows.size(), 31u);
    EXPECT_EQ(cells.rows[0][1], qprint::FormatEquationOfTime(EquationOfTimeByDay(0)));
    EXPECT_EQ(cells.rows[30][12], qprint::FormatEquationOfTime(EquationOfTimeByDay(364)));
    EXPECT_EQ(cells.rows[30][0], "31");
    // The days a month lacks are one blank; 31 January, March, May, July, August, October,
    // December have values.
    for (int d : {29, 30, 31}) EXPECT_EQ(cells.rows[d - 1][2], " ") << d;
    for (int m : {4, 6, 9, 11}) EXPECT_EQ(cells.rows[30][m], " ") << m;
    for (int m : {1, 3, 5, 7, 8, 10, 12}) EXPECT_NE(cells.rows[30][m], " ") << m;
    EXPECT_EQ(cells.rows[27][2], qprint::FormatEquationOfTime(EquationOfTimeByDay(58)));
    EXPECT_EQ(cells.head1[12].text, "dicembre");
}

// The table window writes each day's correction, in brackets after the minutes, as the printed
// table does: the sign of a correction under a minute too (16 April: -0:12).
TEST(EquationOfTimePage, EveryDayAsTheTableWindowWritesIt) {
    auto dial = FixtureDial(0);
    const auto model = qtables::BuildTableModel(qtables::Family::EquationOfTime, qtables::Form::Window, *dial, {});
    ASSERT_TRUE(model.has_value());
    const TableCells cells = qprint::EquationOfTimeCells();
    ASSERT_EQ(model->rows.size(), 31u);
    int compared = 0;
    for (int d = 0; d < 31; ++d)
        for (int m = 1; m <= 12; ++m) {
            const std::string window = model->rows[d].groups[m - 1].cells[0].window;
            if (cells.rows[d][m] == " ") continue;
            const auto open = window.find('(');
            ASSERT_NE(open, std::string::npos) << window;
            std::string minutes = window.substr(open + 1, window.size() - open - 2);
            EXPECT_EQ(minutes, cells.rows[d][m]) << d + 1 << "/" << m;
            ++compared;
        }
    EXPECT_EQ(compared, 365);
}

TEST(EquationOfTimePage, Page) {
    auto dial = FixtureDial(5);  // any type
    const std::string t = Recorded(25, *dial);
    // The title wrapped in its tall header cell, the months on one line.
    EXPECT_TRUE(Has(t, "text 700,-2000,2200,-2700 CENTER|NOCLIP|WORDBREAK \"Equazione del Tempo\""));
    EXPECT_TRUE(Has(t, "text 2200,-2000,3700,-2700 CENTER|VCENTER|SINGLELINE|NOCLIP \"gennaio\""));
    EXPECT_TRUE(Has(t, "font \"Arial\" 300"));
    // Single top rule, doubled header and bottom rules, every edge doubled.
    EXPECT_TRUE(Has(t, "moveto 700,-2000\nlineto 20200,-2000\n"));
    EXPECT_FALSE(Has(t, "moveto 700,-2025\n"));
    EXPECT_TRUE(Has(t, "moveto 700,-2675\nlineto 20200,-2675\n"));
    EXPECT_TRUE(Has(t, "moveto 700,-13550\nlineto 20200,-13550\n"));  // y32 = -2700 - 31 x 350
    EXPECT_TRUE(Has(t, "moveto 700,-13525\nlineto 20200,-13525\n"));
    EXPECT_TRUE(Has(t, "moveto 20225,-2000\nlineto 20225,-13550\n"));
    EXPECT_TRUE(Has(t, "text 700,-13200,2200,-13550 CENTER|VCENTER|SINGLELINE|NOCLIP \"31\""));
    dial->ParametersDefined = 0;
    EXPECT_FALSE(Has(Recorded(25, *dial), "text "));
}

// --- layouts ---

TEST(LinePages, BlankPagesWithoutTitle) {
    for (int type : {5, 6, 15, -1})
        for (int section : {4, 5, 6, 7, 8, 13, 14}) {
            const std::string t = Recorded(section, *FixtureDial(type));
            EXPECT_FALSE(Has(t, "text ")) << type << ", " << section;
            EXPECT_FALSE(Has(t, "lineto")) << type << ", " << section;
        }
    // Section 3 has the narrow analemmatic table.
    EXPECT_TRUE(Has(Recorded(3, *FixtureDial(5)), "\"Francese\""));
}

TEST(LinePages, FontsByLayout) {
    struct Case {
        int section;
        int type;
        int height;
    } cases[] = {
        {4, 0, 300},  {4, 12, 300},  {5, 0, 300},  {5, 12, 250}, {5, 14, 250}, {6, 1, 300}, {6, 14, 250},
        {7, 14, 300}, {8, 0, 300},   {8, 12, 250}, {13, 0, 250}, {14, 14, 250},
    };
    for (const Case& c : cases) {
        const std::string t = Recorded(c.section, *FixtureDial(c.type));
        EXPECT_TRUE(Has(t, "font \"Arial\" " + std::to_string(c.height) + " ")) << c.section << ", " << c.type;
        EXPECT_FALSE(Has(t, "font \"Arial\" " + std::to_string(550 - c.height) + " ")) << c.section;
    }
}

TEST(LinePages, DoubledRulesAtAnchors) {
    struct Case {
        int section;
        int type;
        const char* line;
    } cases[] = {
        // French zodiac, four dates: X14 = 19100 doubled outside; X1 from header row 2 only.
        {4, 0, "moveto 19125,-2000\nlineto 19125,-19850\n"},
        {4, 0, "moveto 2200,-2350\nlineto 2200,-19850\n"},
        // Seven dates: no rule between the hour column's two header texts.
        {4, 14, "moveto 1600,-2350\nlineto 19800,-2350\n"},
        // Italian solstices: edge 1 doubled from header row 2 on the non-wall groups only.
        {5, 1, "moveto 1525,-2350\nlineto 1525,-19850\n"},
        {5, 12, "moveto 18925,-2000\nlineto 18925,-19850\n"},
        // Italian zodiac, seven dates, right edge 19200.
        {6, 12, "moveto 19225,-2000\nlineto 19225,-19850\n"},
        // Babylonian solstices: the first intercept pair's left edge doubled.
        {7, 0, "moveto 14225,-2000\nlineto 14225,-19850\n"},
        {8, 0, "moveto 18425,-2000\nlineto 18425,-19850\n"},
        {8, 14, "moveto 18525,-2000\nlineto 18525,-19850\n"},
        // Ascendant lines: block 2's second top line above it, its header line above the rule.
        {13, 0, "moveto 300,-7225\nlineto 18000,-7225\n"},
        {13, 0, "moveto 300,-7925\nlineto 18000,-7925\n"},
        {13, 0, "moveto 300,-12125\nlineto 18000,-12125\n"},
        // The intercept block: its second lines below y32 and y44.
        {13, 0, "moveto 6500,-13225\nlineto 11600,-13225\n"},
        {13, 0, "moveto 6500,-17425\nlineto 11600,-17425\n"},
        {13, 0, "moveto 8000,-12850\nlineto 11600,-12850\n"},
        // Ecliptic lines: table 2 of types 12 and 14 to C22 = 19000 and beyond.
        {14, 14, "moveto 19025,-7600\nlineto 19025,-12850\n"},
        {14, 14, "moveto 300,-7575\nlineto 19000,-7575\n"},
        {14, 0, "moveto 300,-2025\nlineto 18000,-2025\n"},
        {14, 0, "moveto 300,-2675\nlineto 18000,-2675\n"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Has(Recorded(c.section, *FixtureDial(c.type)), c.line)) << c.section << ", " << c.type << "\n"
                                                                             << c.line;
    EXPECT_FALSE(Has(Recorded(5, *FixtureDial(0)), "moveto 1525,"));
    EXPECT_FALSE(Has(Recorded(13, *FixtureDial(9)), "moveto 6500,"));
}

// --- every page, every type ---

class EveryLinePage : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { dial_ = new DialData; }
    static void TearDownTestSuite() {
        delete dial_;
        dial_ = nullptr;
    }
    static DialData* dial_;
};
DialData* EveryLinePage::dial_ = nullptr;

// Computed and not computed, portrait and landscape: no crash, the same page in both
// orientations, and an empty page without parameters.
TEST_P(EveryLinePage, DrawsTheSamePageInBothOrientations) {
    const int type = GetParam();
    DialData& dial = *dial_;
    SetNewProjectDefaults(dial);
    dial.DialType = DialKindOf(type);
    if (type == 11 || type == 12) dial.Inclination = 60, dial.Declination = 25;
    for (int section : {3, 4, 5, 6, 7, 8, 13, 14, 25}) {
        dial.ParametersDefined = 0;
        EXPECT_FALSE(Has(Recorded(section, dial), "text ")) << section;
    }
    dial.ComputeDial();
    dial.ParametersDefined = 1;
    for (int section : {3, 4, 5, 6, 7, 8, 13, 14, 25}) {
        const std::string portrait = Recorded(section, dial, false, 1);
        EXPECT_EQ(portrait, Recorded(section, dial, true, 1)) << section;
        const bool blank = (type == 5 || type == 6) && section != 3 && section != 25;
        EXPECT_EQ(Has(portrait, "lineto"), !blank) << section;
    }
}

// No printed table writes a number that rounds to zero with its sign, in either coordinate mode
// (the polar dial's noon line, the equatorial dials' six o'clock and noon lines, the ecliptic
// lines along the substyle are rounding's -1e-14).
TEST_P(EveryLinePage, WritesNoZeroWithASign) {
    const int type = GetParam();
    DialData& dial = *dial_;
    const std::regex negativeZero("-0\\.0+(?![0-9])");
    for (double latitude : {45.3825, -33.9, 0.0}) {
        SetNewProjectDefaults(dial);
        dial.DialType = DialKindOf(type);
        dial.Latitude = latitude;
        dial.ComputeDial();
        dial.ParametersDefined = 1;
        for (int section : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24})
            for (int showCoord : {0, 1})
                EXPECT_FALSE(std::regex_search(Recorded(section, dial, false, showCoord), negativeZero))
                    << "latitude " << latitude << ", section " << section << ", mode " << showCoord;
    }
}

INSTANTIATE_TEST_SUITE_P(Types, EveryLinePage, ::testing::Range(0, 15));

}  // namespace
