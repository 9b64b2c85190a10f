// The French hour-line table: headers and rows written by hand, on a record whose points are
// all refused, and on a record with a few points set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RefusedDial.h"
#include "tables/BuildTable.h"

namespace {

using namespace qtables;
using namespace tabletest;

// Refused points leave their cells empty but keep the tabs, so the columns stay aligned: one tab
// for the angle, three for each of the seven dates and two for each of the two intercepts, 26 in
// the column header and 26 in each clipboard row checked here.
TEST(FrenchTable, VerticalDialWithEveryPointRefused) {
    auto dial = Refused(0);
    const std::string clip = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    EXPECT_EQ(Line(clip, 0),
              "Francesi\t\t21-dic\t\t\t21-gen/21-nov\t\t\t21-feb/21-ott\t\t\t21-mar/21-set\t\t\t"
              "21-apr/21-ago\t\t\t21-mag/21-lug\t\t\t21-giu\t\t\tIntercetto 1\t\tIntercetto 2");
    EXPECT_EQ(Line(clip, 1), "ora\tangolo" + Repeat("\tdistanza\tx\ty", 7) + "\tx\ty\tx\ty");
    EXPECT_EQ(Line(clip, 2), "00:00\t" + Repeat("\t\t\t", 7) + "\t\t\t\t");
    EXPECT_EQ(Line(clip, 17), "07:30\t" + Repeat("\t\t\t", 7) + "\t\t\t\t");
    EXPECT_EQ(Line(clip, 50), "24:00\t" + Repeat("\t\t\t", 7) + "\t\t\t\t");
    // Clipboard rows end in a lone carriage return, the last one included, while the window's
    // lines are split at the pair of carriage return and line feed.
    EXPECT_EQ(clip.back(), '\r');
    EXPECT_EQ(clip.find('\n'), std::string::npos);

    const std::string window = *BuildTable(Family::French, Form::Window, *dial, {});
    EXPECT_EQ(Line(window, 0, "\r\n"),
              "|    Franc.\t|        21-dic\t\t|     21-gen/21-nov\t|     21-feb/21-ott\t|"
              "     21-mar/21-set\t|     21-apr/21-ago\t|     21-mag/21-lug\t|        21-giu\t\t|"
              " Intercetto 1\t| Intercetto 2\t|");
    EXPECT_EQ(Line(window, 1, "\r\n"), "|  ora\t|angolo\t" + Repeat("|distanz|   x\t|   y\t", 7) + "|   x\t|   y\t|   x\t|   y\t|");
    // The angle cell stays empty: no date point is lit.
    EXPECT_EQ(Line(window, 2, "\r\n"), "|  0:00\t|   \t|" + Repeat("\t|\t|\t|", 7) + "\t|\t|\t|\t|");
    EXPECT_EQ(Line(window, 50, "\r\n"), "| 24:00\t|   \t|" + Repeat("\t|\t|\t|", 7) + "\t|\t|\t|\t|");
}

TEST(FrenchTable, MonthLayoutOfTheSingleThreadDial) {
    auto dial = Refused(12);
    TableOptions sun;
    sun.sunCoordinates = true;
    const std::string clip = *BuildTable(Family::French, Form::Clipboard, *dial, sun);
    EXPECT_EQ(Line(clip, 0),
              "Francesi\t1-gen\t\t1-feb\t\t1-mar\t\t1-apr\t\t1-mag\t\t1-giu\t\t1-lug\t\t1-ago\t\t"
              "1-set\t\t1-ott\t\t1-nov\t\t1-dic\t\t31-dic");
    EXPECT_EQ(Line(clip, 1), "ora" + Repeat("\tazimut\telev.", 13));
    // Thirteen dates of two cells each, with neither angle nor intercepts, make an empty row of
    // the hour and 26 tabs.
    EXPECT_EQ(Line(clip, 2), "00:00" + Repeat("\t\t", 13));
    const std::string window = *BuildTable(Family::French, Form::Window, *dial, sun);
    EXPECT_EQ(Line(window, 0, "\r\n"), "|Franc.\t|" + std::string("     1-gen\t|") +
                                         "     1-feb\t|     1-mar\t|     1-apr\t|     1-mag\t|     1-giu\t|"
                                         "     1-lug\t|     1-ago\t|     1-set\t|     1-ott\t|     1-nov\t|"
                                         "     1-dic\t|    31-dic\t|");
    EXPECT_EQ(Line(window, 1, "\r\n"), "|  ora\t" + Repeat("|azimut\t| elev.\t", 13) + "|");
    EXPECT_EQ(Line(window, 3, "\r\n"), "|  0:30\t|" + Repeat("\t|\t|", 13));
}

TEST(FrenchTable, TypesWithoutInterceptsHaveNeitherTheirHeadersNorTheirCells) {
    for (int type : {7, 8, 9, 10, 13}) {
        auto dial = Refused(type);
        const std::string clip = *BuildTable(Family::French, Form::Clipboard, *dial, {});
        EXPECT_EQ(clip.find("Intercetto"), std::string::npos) << type;
        // Only the four intercept tabs go: the row keeps the one after the hour and 7 × 3 for the
        // dates, 22 in all.
        EXPECT_EQ(Line(clip, 2), "00:00\t" + Repeat("\t\t\t", 7)) << type;
    }
}

TEST(FrenchTable, ShownPointsAndTheirCoordinates) {
    auto dial = Refused(0);
    dial->Declination = 20;
    DialPoint& p = dial->FrenchLines[24].DatePoints[3];  // noon at the equinox
    // The values are distance, x, y, azimuth and elevation, in that order. The x and y are exact
    // halves at one decimal and must round away from zero: -0.25 reads -0.3 and 2.75 reads 2.8.
    p = {1.5, -0.25, 2.75, -10, 44.6};
    // Two usable curve points on a vertical line: its x at YMin and at YMax.
    dial->FrenchCurves[24].Points[5] = {0, 12, 3, 0, 40};
    dial->FrenchCurves[24].Points[9] = {0, 12, 4, 0, 40};
    const std::string xy = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    EXPECT_EQ(Line(xy, 26), "12:00\t12.25" + Repeat("\t\t\t", 3) + "\t1.5\t-0.3\t2.8" + Repeat("\t\t\t", 3) +
                                "\t12.0\t-10.0\t12.0\t10.0");
    TableOptions sun;
    sun.sunCoordinates = true;
    sun.decimalSeparator = ',';
    // Sun coordinates replace only the date's x and y: the distance stays 1,5, the azimuth is -10
    // + 20 = 10,0, and the intercepts are still given as x and y.
    const std::string az = *BuildTable(Family::French, Form::Clipboard, *dial, sun);
    // The wall's declination is added to the azimuth; only the rows get the comma.
    EXPECT_EQ(Line(az, 26), "12:00\t12,25" + Repeat("\t\t\t", 3) + "\t1,5\t10,0\t44,6" + Repeat("\t\t\t", 3) +
                                "\t12,0\t-10,0\t12,0\t10,0");
    EXPECT_NE(Line(az, 1).find("elev."), std::string::npos);
    const std::string window = *BuildTable(Family::French, Form::Window, *dial, {});
    EXPECT_EQ(Line(window, 26, "\r\n"), "| 12:00\t| 12.25\t|" + Repeat("\t|\t|\t|", 3) + "  1.5\t| -0.3\t|  2.8\t|" +
                                          Repeat("\t|\t|\t|", 3) + " 12.0\t| -10.0\t| 12.0\t| 10.0\t|");
}

// The analemmatic dials show every point with the sun above the horizon (and, on a wall, in
// front of it), and the hour's angle with them; none under the horizon.
TEST(FrenchTable, AnalemmaticDialsShowEveryCellOfTheSunAboveTheHorizon) {
    for (int type : {5, 6}) {
        auto dial = Refused(type);
        // The row is empty until the altitudes are raised below. Nothing else changes between the
        // two tables, so the altitude alone brings out the angle and all seven dates, and these
        // types have no intercept cells after them.
        EXPECT_EQ(Line(*BuildTable(Family::French, Form::Clipboard, *dial, {}), 2), "00:00\t" + Repeat("\t\t\t", 7));
        for (DialPoint& p : dial->FrenchLines[0].DatePoints) p.Altitude = 10;
        const std::string clip = *BuildTable(Family::French, Form::Clipboard, *dial, {});
        EXPECT_EQ(Line(clip, 2), "00:00\t12.25" + Repeat("\t0.0\t0.0\t0.0", 7));
    }
}

TEST(FrenchTable, NoTableOutsideTheDialTypes) {
    // One type above the range and one below it, each tried in a different form: the result must
    // test false, not hold an empty table.
    auto dial = Refused(15);
    EXPECT_FALSE(BuildTable(Family::French, Form::Window, *dial, {}));
    dial->DialType = DialKindOf(-1);
    EXPECT_FALSE(BuildTable(Family::French, Form::Clipboard, *dial, {}));
}

}  // namespace
