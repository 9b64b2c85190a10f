// The tables of the other families: headers and a refused row written by hand, the row labels,
// the edges of their light tests, the equation of time's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "RefusedDial.h"
#include "tables/BuildTable.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qtables;
using namespace tabletest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const std::string kDates =
    "21-dic\t\t\t21-gen/21-nov\t\t\t21-feb/21-ott\t\t\t21-mar/21-set\t\t\t21-apr/21-ago\t\t\t21-mag/21-lug\t\t\t21-giu";
const std::string kZodiac =
    "21/12\t\t\t21/1\t\t\t21/2\t\t\t21/3\t\t\t21/4\t\t\t21/5\t\t\t21/6\t\t\t21/7\t\t\t21/8\t\t\t21/9\t\t\t21/10\t\t\t21/11";
const std::string kIntercepts = "\t\t\tIntercetto 1\t\tIntercetto 2";
const std::string kTimeHeads = "\tora fr.\tx\ty";

struct RefusedCase {
    Family family;
    std::string head1, head2, row0;
    int rows;
};

class RefusedTables : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTables, HeadersAndRefusedRowsOfAVerticalDial) {
    const RefusedCase& c = GetParam();
    auto dial = Refused(0);
    const std::string clip = *BuildTable(c.family, Form::Clipboard, *dial, {});
    EXPECT_EQ(Line(clip, 0), c.head1);
    EXPECT_EQ(Line(clip, 1), c.head2);
    EXPECT_EQ(Line(clip, 2), c.row0);
    std::size_t lines = 0;
    for (char ch : clip) lines += ch == '\r';
    EXPECT_EQ(lines, static_cast<std::size_t>(c.rows + 2));
}

INSTANTIATE_TEST_SUITE_P(
    Families, RefusedTables,
    ::testing::Values(
        RefusedCase{Family::Italian, "Italiche\tda Campanile\t" + kDates + kIntercepts,
                    "ora\tora" + Repeat(kTimeHeads, 7) + "\tx\ty\tx\ty", "00:00\t23:30" + Repeat("\t\t\t", 7) + "\t\t\t\t",
                    49},
        RefusedCase{Family::Babylonian, "Babilonesi\t" + kDates + kIntercepts,
                    "ora" + Repeat(kTimeHeads, 7) + "\tx\ty\tx\ty", "00:00" + Repeat("\t\t\t", 7) + "\t\t\t\t", 49},
        RefusedCase{Family::Temporal, "Temporali\t" + kDates, "ora" + Repeat(kTimeHeads, 7),
                    "00:00" + Repeat("\t\t\t", 7), 25},
        RefusedCase{Family::Twilight, "Crepuscolari\t" + kDates, "ora" + Repeat(kTimeHeads, 7),
                    "00:00" + Repeat("\t\t\t", 7), 49},
        RefusedCase{Family::Ascendant, "ascendenti\t" + kZodiac + kIntercepts,
                    Repeat(kTimeHeads, 12) + "\tx\ty\tx\ty",
                    "capric." + Repeat("     \t     \t     \t", 12) + "\t\t\t\t", 12},
        RefusedCase{Family::Ecliptic, "eclittiche\t" + kZodiac, "ora" + Repeat(kTimeHeads, 12),
                    "00:00" + Repeat("\t\t\t", 12), 25},
        RefusedCase{Family::Azimuth, "Azimut\t" + kDates + kIntercepts, "angolo" + Repeat(kTimeHeads, 7) + "\tx\ty\tx\ty",
                    "   0" + Repeat("\t\t\t", 7) + "\t\t\t\t", 37},
        RefusedCase{Family::Elevation, "elevazione\t" + kDates, "angolo" + Repeat(kTimeHeads, 7),
                    "   0" + Repeat("\t\t\t", 7), 38},
        RefusedCase{Family::Lemniscate,
                    "Lemniscata\t1-gen\t\t11-gen\t\t21-gen\t\t1-feb\t\t11-feb\t\t21-feb\t\t1-mar\t\t11-mar\t\t21-mar\t\t"
                    "1-apr\t\t11-apr\t\t21-apr\t\t1-mag\t\t11-mag\t\t21-mag\t\t1-giu\t\t11-giu\t\t21-giu\t\t1-lug\t\t"
                    "11-lug\t\t21-lug\t\t1-ago\t\t11-ago\t\t21-ago\t\t1-set\t\t11-set\t\t21-set\t\t1-ott\t\t11-ott\t\t"
                    "21-ott\t\t1-nov\t\t11-nov\t\t21-nov\t\t1-dic\t\t11-dic\t\t21-dic\t\t31-dic",
                    "ora" + Repeat("\tx\ty", 37), "00:00" + Repeat("\t\t", 37), 49}));

TEST(FamilyTables, WindowFormsOfTheirOwnMarks) {
    auto dial = Refused(0);
    const std::string ascendant = *BuildTable(Family::Ascendant, Form::Window, *dial, {});
    EXPECT_EQ(Line(ascendant, 1, "\r\n"), "|\t" + Repeat("|ora fr.|   x\t|   y\t", 12) + "|   x\t|   y\t|   x\t|   y\t|");
    EXPECT_EQ(Line(ascendant, 2, "\r\n"), "|capric.|" + Repeat("\t| \t|\t|", 12) + "\t|\t|\t|\t|");
    const std::string lemniscate = *BuildTable(Family::Lemniscate, Form::Window, *dial, {});
    EXPECT_EQ(Line(lemniscate, 0, "\r\n").substr(0, 27), "| Lemn.\t|     1-gen\t|    11");
    EXPECT_EQ(Line(lemniscate, 2, "\r\n"), "|  0:00\t|" + Repeat("\t|\t|", 37));
    const std::string elevation = *BuildTable(Family::Elevation, Form::Window, *dial, {});
    EXPECT_EQ(Line(elevation, 1, "\r\n").substr(0, 9), "|angolo\t|");
    EXPECT_EQ(Line(elevation, 2, "\r\n"), "|    0\t|" + Repeat("\t|\t|\t|", 7));
    EXPECT_EQ(Line(elevation, 3, "\r\n"), "|   \t|" + Repeat("\t|\t|\t|", 7));
    // A polar dial's ascendant marks are the usual ones.
    dial->DialType = DialKind::Polar;
    dial->Latitude = 0;
    EXPECT_EQ(Line(*BuildTable(Family::Ascendant, Form::Window, *dial, {}), 2, "\r\n").substr(0, 15),
              "|capric.|\t|\t|\t|");
}

struct MarkCase {
    int type;
    double latitude;
    int columns;
    std::string intercepts;
};

class AscendantClipboardMarks : public ::testing::TestWithParam<MarkCase> {};

// The clipboard marks a refused ascendant point with blanks on every dial type, where the window
// marks it by the type's group.
TEST_P(AscendantClipboardMarks, RefusedPointIsBlanksOnEveryType) {
    const MarkCase& c = GetParam();
    auto dial = Refused(c.type);
    dial->Latitude = c.latitude;
    const std::string clip = *BuildTable(Family::Ascendant, Form::Clipboard, *dial, {});
    EXPECT_EQ(Line(clip, 2), "capric." + Repeat("     \t     \t     \t", c.columns) + c.intercepts);
}

INSTANTIATE_TEST_SUITE_P(Types, AscendantClipboardMarks,
                         ::testing::Values(MarkCase{1, 45, 12, "\t\t\t\t"}, MarkCase{9, 45, 12, ""},
                                           MarkCase{2, 0, 12, "\t\t\t\t"}, MarkCase{3, 45, 12, "\t\t\t\t"},
                                           MarkCase{4, -45, 12, "\t\t\t\t"}, MarkCase{11, 45, 12, "\t\t\t\t"},
                                           MarkCase{12, 45, 13, ""}, MarkCase{14, 45, 13, ""}),
                         [](const auto& info) { return "Type" + std::to_string(info.param.type); });

struct LabelCase {
    Family family;
    int type;
    int reverseItalic, morningEvening;
    int row;
    std::string window, clip;  // the row's labels, up to the first date column
};

class RowLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(RowLabels, AsTheFamilyNumbersItsLines) {
    const LabelCase& c = GetParam();
    auto dial = Refused(c.type);
    dial->ReverseItalic = c.reverseItalic;
    dial->MorningEvening = c.morningEvening;
    const std::string window = Line(*BuildTable(c.family, Form::Window, *dial, {}), c.row + 2, "\r\n");
    std::string clip = Line(*BuildTable(c.family, Form::Clipboard, *dial, {}), c.row + 2);
    if (clip[0] == '\n') clip.erase(0, 1);  // rows ending "\r\n"
    EXPECT_EQ(window.substr(0, c.window.size()), c.window);
    EXPECT_EQ(clip.substr(0, c.clip.size()), c.clip);
    // The label's field ends there (a refused ascendant cell begins with blanks).
    EXPECT_NE(std::string("\t ").find(clip[c.clip.size()]), std::string::npos) << clip;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RowLabels,
    ::testing::Values(LabelCase{Family::Italian, 0, 0, 0, 0, "|  0:00\t| 23:30\t|", "00:00\t23:30"},
                      LabelCase{Family::Italian, 0, 0, 0, 1, "|  0:30\t|  0:00\t|", "00:30\t00:00"},
                      LabelCase{Family::Italian, 0, 0, 0, 48, "| 24:00\t| 23:30\t|", "24:00\t23:30"},
                      LabelCase{Family::Italian, 0, 1, 0, 0, "| 24:00\t|  0:30\t|", "24:00\t00:30"},
                      LabelCase{Family::Italian, 0, 1, 0, 1, "| 23:30\t| 24:00\t|", "23:30\t24:00"},
                      LabelCase{Family::Italian, 0, 1, 0, 48, "|  0:00\t|  0:30\t|", "00:00\t00:30"},
                      LabelCase{Family::Twilight, 0, 1, 1, 0, "| 24:00\t|", "24:00"},
                      LabelCase{Family::Twilight, 0, 1, 0, 0, "|  0:00\t|", "00:00"},
                      LabelCase{Family::Twilight, 0, 0, 1, 0, "|  0:00\t|", "00:00"},
                      LabelCase{Family::Azimuth, 0, 0, 0, 19, "|  190\t|", " 190"},
                      LabelCase{Family::Azimuth, 1, 0, 0, 1, "|   10\t|", std::string(38, ' ') + "10"},
                      LabelCase{Family::Azimuth, 3, 0, 0, 1, "|   10\t|", "0010"},
                      LabelCase{Family::Azimuth, 12, 0, 0, 36, "|    0\t|", "   0"},
                      LabelCase{Family::Elevation, 1, 0, 0, 18, "|   45\t|", "  45"},
                      LabelCase{Family::Elevation, 1, 0, 0, 19, "|   \t|", ""},
                      LabelCase{Family::Ascendant, 0, 0, 0, 11, "|sagitt.|", "sagitt."}));

TEST(FamilyTables, AzimuthTableOfTheNorthFacingWall) {
    auto dial = qtest::TestDial().Latitude(-35).With([](DialData& d) { d.Declination = 170; }).Defined();
    // Row 190: the sun 20 degrees from the wall's normal, stored one turn off.
    const DialPoint& noon = dial->AzimuthLines[19].DatePoints[3];
    ASSERT_LT(noon.Azimuth, -180);
    TableOptions sun;
    sun.sunCoordinates = true;
    const std::string row = Line(*BuildTable(Family::Azimuth, Form::Clipboard, *dial, sun), 21);
    EXPECT_EQ(row.substr(0, 4), " 190");
    EXPECT_EQ(row.find("\t\t"), std::string::npos) << row;  // every cell shown
    // The value shown stays the stored azimuth plus the declination.
    EXPECT_NE(row.find("\t-170.0\t"), std::string::npos) << row;
}

// A north wall at 10 N: from April to August the sun crosses the azimuths round the north twice,
// high in front of the wall at noon and low under the horizon at midnight; the rows show the
// crossing in front of the wall (21 June, azimuth 180: 76.56 degrees, not -56.55), as the
// southern mirror's rows of the azimuths round the south do.
TEST(FamilyTables, AzimuthRowsOfATropicalNorthWallShowTheSunInFrontOfIt) {
    auto dial = qtest::TestDial().Latitude(10).Wall(180, 90).Defined();
    const std::string table = *BuildTable(Family::Azimuth, Form::Window, *dial, {});
    std::string cells;
    for (int i = 0; i < 12; ++i) cells += "\t|";
    EXPECT_EQ(Line(table, 14, "\r\n"),
              "|  120\t|" + cells + " 12:10\t| -43.3\t| 947.0\t| 13:18\t| -43.3\t| 126.9\t| 13:53\t| -43.3\t| 85.9\t|"
              " -43.3\t| -37.0\t| -43.3\t| 125.0\t|");
    EXPECT_EQ(Line(table, 20, "\r\n"),
              "|  180\t|" + cells + " 12:00\t|  0.0\t| 954.7\t| 12:00\t|  0.0\t| 141.8\t| 12:00\t|  0.0\t| 104.6\t|"
              "  0.0\t| -37.0\t|  0.0\t| 125.0\t|");
    // The sun's altitude there, by the crossing taken.
    EXPECT_NEAR(dial->AzimuthLines[18].DatePoints[6].Altitude, 76.56, 1e-9);
}

// The azimuth table of a dial south of the equator reads as its northern twin's (latitude -phi,
// the plane turned to 180 - D, the upper equatorial face for the lower): the row of azimuth A
// and the date column j hold the time and the mirrored coordinates (x turned over on the
// walls and inclined planes, y on the ground) of the twin's row 180 - A, column 6 - j. Where the
// sun lights the dial at both its crossings of an azimuth, both take the lower one: the 10 N
// horizontal dial's row 100 on 21 April and 21 August holds 17:25, near sunset; its 10 S twin's
// row 80 on 21 February and 21 October held 12:37 (4.1 ; 0.7), the crossing past noon.
struct MirrorTable {
    int type, mirrorType;
    double latitude, declination, inclination;
    bool groundFlip;  // y turned over (the dials on the ground and the polar and equatorial faces)
};

class AzimuthTableMirror : public ::testing::TestWithParam<MirrorTable> {};

TEST_P(AzimuthTableMirror, TheSouthReadsAsTheNorth) {
    const MirrorTable& c = GetParam();
    auto north = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).Defined();
    auto south = qtest::TestDial(c.mirrorType)
                     .Latitude(-c.latitude)
                     .Wall(std::remainder(180 - c.declination, 360.0), c.inclination)
                     .Defined();
    const auto n = BuildTableModel(Family::Azimuth, Form::Clipboard, *north, {});
    const auto s = BuildTableModel(Family::Azimuth, Form::Clipboard, *south, {});
    ASSERT_TRUE(n && s);
    const auto turned = [](std::string v) {
        if (v == "0.0" || v.empty()) return v;
        return v[0] == '-' ? v.substr(1) : "-" + v;
    };
    int shown = 0;
    for (int k = 0; k < 36; ++k) {
        const int m = (18 - k + 36) % 36;  // azimuth 10 k -> 180 - 10 k
        for (int j = 0; j < 7; ++j) {
            const Group& a = n->rows[k].groups[j];
            const Group& b = s->rows[m].groups[6 - j];
            const std::string where = "azimuth " + std::to_string(10 * k) + ", column " + std::to_string(j);
            ASSERT_EQ(a.shown, b.shown) << where;
            if (!a.shown || a.cells.empty() || a.cells[0].clip.empty()) continue;
            ++shown;
            EXPECT_EQ(a.cells[0].clip, b.cells[0].clip) << where;
            EXPECT_EQ(a.cells[1].clip, c.groundFlip ? b.cells[1].clip : turned(b.cells[1].clip)) << where;
            EXPECT_EQ(a.cells[2].clip, c.groundFlip ? turned(b.cells[2].clip) : b.cells[2].clip) << where;
        }
    }
    EXPECT_GT(shown, 20);
}

INSTANTIATE_TEST_SUITE_P(Table, AzimuthTableMirror,
                         ::testing::Values(MirrorTable{1, 1, 10, 0, 0, true}, MirrorTable{0, 0, 20, 30, 90, false},
                                           MirrorTable{3, 4, 15, 0, 90, false}, MirrorTable{9, 9, 20, 90, 90, false},
                                           MirrorTable{11, 11, 15, -45, 60, false}));

// Where the sun's other culmination grazes the horizon (latitude + declination = 90: 70 N on
// 21 May and 21 July, 66.56 N on 21 June, and their southern mirrors), the azimuth table's cell
// of the meridian (azimuth 0, or 180 south of the equator, where the noon sun stands) is the
// noon point: the French table's 12:00 cell of the same date in local true time, in the sun's
// coordinates and on the plane. The horizontal dial at 70 N wrote 40.6 degrees and y -29.1 in
// its row 0 on 21 May, the noon sun standing at 40.0 and y -29.8.
struct GrazingCase {
    int type;
    double latitude, declination, inclination;
    int column;  // the date column of declination 90 - |latitude|, signed as the latitude
};

class AzimuthTableAtTheGrazingCulmination : public ::testing::TestWithParam<GrazingCase> {};

TEST_P(AzimuthTableAtTheGrazingCulmination, TheMeridianCellIsTheNoonPoint) {
    const GrazingCase& c = GetParam();
    auto dial =
        qtest::TestDial(c.type).Latitude(c.latitude).Longitude(0).Zone(99).Wall(c.declination, c.inclination).Defined();
    const std::string name = "type " + std::to_string(c.type) + " at " + std::to_string(c.latitude);
    const int k = c.latitude > 0 ? 0 : 18;
    const std::size_t j = static_cast<std::size_t>(c.column);
    ASSERT_EQ(dial->FrenchLines[24].Hour, 12);
    EXPECT_NEAR(dial->AzimuthLines[k].DatePoints[j].Altitude, dial->FrenchLines[24].DatePoints[j].Altitude, 0.01)
        << name;
    for (bool sunCoordinates : {true, false}) {
        TableOptions options;
        options.sunCoordinates = sunCoordinates;
        const auto azimuth = BuildTableModel(Family::Azimuth, Form::Clipboard, *dial, options);
        const auto french = BuildTableModel(Family::French, Form::Clipboard, *dial, options);
        ASSERT_TRUE(azimuth && french) << name;
        const auto noonRow = std::find_if(french->rows.begin(), french->rows.end(),
                                          [](const Row& r) { return r.labels[0].clip == "12:00"; });
        ASSERT_NE(noonRow, french->rows.end()) << name;
        const Group& cell = azimuth->rows[static_cast<std::size_t>(k)].groups[j];
        // The French rows begin with the hour line's angle where the table has that column.
        const bool angle = std::any_of(french->head2.begin(), french->head2.end(),
                                       [](const Cell& h) { return h.clip == "angolo"; });
        const Group& noon = noonRow->groups[j + (angle ? 1 : 0)];
        ASSERT_TRUE(cell.shown && noon.shown) << name;
        ASSERT_EQ(cell.cells.size(), 3u) << name;
        ASSERT_GE(noon.cells.size(), 2u) << name;
        const std::size_t n = noon.cells.size();
        EXPECT_EQ(cell.cells[0].clip, "12:00") << name;
        const std::string where = name + (sunCoordinates ? ", sun" : ", plane");
        if (sunCoordinates) {
            // The azimuth 180 may be written -180.
            EXPECT_NEAR(std::remainder(std::stod(cell.cells[1].clip) - std::stod(noon.cells[n - 2].clip), 360.0), 0,
                        0.01)
                << where;
            EXPECT_NEAR(std::stod(cell.cells[2].clip), std::stod(noon.cells[n - 1].clip), 0.01) << where;
        } else {
            EXPECT_EQ(cell.cells[1].clip, noon.cells[n - 2].clip) << where;
            EXPECT_EQ(cell.cells[2].clip, noon.cells[n - 1].clip) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AzimuthTableAtTheGrazingCulmination,
    ::testing::Values(
        // A wall facing the noon sun, the ground, the polar plane, the equatorial face the
        // summer sun lights, the sky maps on the ground and on the wall, an inclined plane and
        // the analemmatic dial.
        GrazingCase{0, 70, 0, 90, 5}, GrazingCase{0, -66.56, 180, 90, 0}, GrazingCase{1, 70, 0, 0, 5},
        GrazingCase{1, -70, 0, 0, 1}, GrazingCase{1, 66.56, 0, 0, 6}, GrazingCase{2, 66.56, 0, 0, 6},
        GrazingCase{2, -70, 0, 0, 1}, GrazingCase{3, 70, 0, 0, 5}, GrazingCase{4, -66.56, 0, 0, 0},
        GrazingCase{7, 70, 0, 0, 5}, GrazingCase{8, -66.56, 0, 0, 0}, GrazingCase{9, 66.56, 0, 90, 6},
        GrazingCase{10, -70, 180, 90, 1}, GrazingCase{11, 70, 0, 60, 5}, GrazingCase{11, -66.56, 180, 60, 0},
        GrazingCase{13, 66.56, 0, 0, 6}, GrazingCase{13, -70, 0, 0, 1}));

struct EdgeCase {
    Family family;
    int type;
    DialPoint point;
    int reached;
    bool shown;
};

class LightEdges : public ::testing::TestWithParam<EdgeCase> {};

// The point stands in date column 3 of row 2 (or of the first elevation row).
TEST_P(LightEdges, DecideTheCells) {
    const EdgeCase& c = GetParam();
    auto d = Refused(c.type);
    d->Latitude = 45;
    d->Declination = 0;
    d->Inclination = -30;  // a sun at azimuth 0 and altitude 30 grazes this plane
    const ElevationPoint e{c.reached, c.point};
    switch (c.family) {
        case Family::Temporal: d->TemporalLines[2].DatePoints[3] = c.point; break;
        case Family::Twilight: d->TwilightLines[2].DatePoints[3] = c.point; break;
        case Family::Ecliptic: d->EclipticLines[2].DatePoints[3] = c.point; break;
        case Family::Ascendant: d->AscendantLines[4].DatePoints[3] = c.point; break;
        case Family::Elevation: d->ElevationLines[1].Branches[c.type == 14 ? 0 : 1].Points[3] = e; break;
        default: FAIL();
    }
    const std::string row = Line(*BuildTable(c.family, Form::Clipboard, *d, {}), 4);
    // Every other point is refused: a number after the label is the point's.
    const std::string cells = row.substr(row.find('\t'));
    EXPECT_EQ(cells.find_first_of("0123456789") != std::string::npos, c.shown) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LightEdges,
    ::testing::Values(EdgeCase{Family::Temporal, 1, {0, 1, 1, 0, -0.005}, 1, true},
                      EdgeCase{Family::Temporal, 1, {0, 1, 1, 0, -0.01}, 1, false},
                      // One horizon for every family.
                      EdgeCase{Family::Twilight, 1, {0, 1, 1, 0, -0.005}, 1, true},
                      EdgeCase{Family::Twilight, 0, {0, 1, 1, 0, -0.005}, 1, true},
                      EdgeCase{Family::Twilight, 11, {0, 1, 1, 180, -0.005}, 1, true},
                      EdgeCase{Family::Ascendant, 1, {0, 1, 1, 0, -0.005}, 1, true},
                      EdgeCase{Family::Ascendant, 1, {0, 1, 1, 0, -0.01}, 1, false},
                      // The stand-in of a sunrise the day does not have: its time not a number,
                      // its sun on the horizon, in front of a north wall.
                      EdgeCase{Family::Temporal, 0, {kNaN, 0, 0, 0, 0}, 1, false},
                      EdgeCase{Family::Ecliptic, 13, {kNaN, 2, 3, 180, 0}, 1, false},
                      EdgeCase{Family::Ascendant, 11, {kNaN, 2, 3, 180, 0}, 1, false},
                      EdgeCase{Family::Ecliptic, 7, {0, 1, 1, 0, -0.005}, 1, true},
                      EdgeCase{Family::Ecliptic, 13, {0, 1, 1, 0, -0.01}, 1, false},
                      EdgeCase{Family::Ecliptic, 1, {0, 1e6, 1, 0, 10}, 1, false},
                      EdgeCase{Family::Ecliptic, 1, {0, 999999, 1, 0, 10}, 1, true},
                      EdgeCase{Family::Ecliptic, 0, {0, 1, -1e6, 0, 10}, 1, false},
                      EdgeCase{Family::Ecliptic, 14, {0, 5e6, 1, 0, 0}, 1, true},
                      EdgeCase{Family::Ecliptic, 14, {0, 1e10, 1, 0, 10}, 1, false},
                      EdgeCase{Family::Ascendant, 1, {0, 1e6, 1, 0, 10}, 1, false},
                      EdgeCase{Family::Ascendant, 1, {0, 1, 1, 0, 10}, 1, true},
                      EdgeCase{Family::Ascendant, 0, {0, 1e9, 1, 0, 10}, 1, true},
                      // The sun under the horizon, in front of the wall.
                      EdgeCase{Family::Ascendant, 0, {0, 1e9, 1, 0, -10}, 1, false},
                      EdgeCase{Family::Ascendant, 11, {0, 1, 1, 0, 30}, 1, true},  // plane elevation 0
                      EdgeCase{Family::Elevation, 1, {0, 1, 1, 0, 10}, 0, false},
                      EdgeCase{Family::Elevation, 1, {0, 1, 1, 0, 10}, 1, true},
                      EdgeCase{Family::Elevation, 0, {0, 1e6, 1, 0, 10}, 1, true},
                      EdgeCase{Family::Elevation, 0, {0, 1e6, 1, 0, -10}, 1, false},
                      // A crossing the sun never reaches: on walls too (the point is stale).
                      EdgeCase{Family::Elevation, 0, {0, 1e6, 1, 0, -10}, 0, false},
                      EdgeCase{Family::Elevation, 2, {0, 1, 1, 0, 10}, 0, false},
                      EdgeCase{Family::Elevation, 11, {0, 1, 1, 180, -10}, 0, false},
                      EdgeCase{Family::Elevation, 14, {0, 1, 1, 0, 0}, 1, true},
                      EdgeCase{Family::Elevation, 14, {0, 1, 1, 0, 0}, 0, false},
                      EdgeCase{Family::Elevation, 11, {0, 1, 1, 0, 30}, 1, true},  // plane elevation 0
                      // Above the plane, under the horizon.
                      EdgeCase{Family::Elevation, 11, {0, 1, 1, 180, -10}, 1, false}));

TEST(FamilyTables, InclinedPlaneGrazedIsNoInterceptPointOfTheAscendant) {
    auto d = Refused(11);
    d->Declination = 0;
    d->Inclination = -30;
    // Two curve points at plane elevation exactly 0 on a vertical line: usable for the French
    // lines, not here.
    for (int r = 0; r < 49; ++r) d->FrenchCurves[r].Points.fill(kRefused);
    for (int i : {0, 1}) {
        d->AscendantCurves[0].Points[i] = {0, 0, 1.0 * i, 0, 30};
        d->FrenchCurves[0].Points[i] = {0, 0, 1.0 * i, 0, 30};
    }
    const std::string ascendant = Line(*BuildTable(Family::Ascendant, Form::Clipboard, *d, {}), 2);
    EXPECT_EQ(ascendant.substr(ascendant.size() - 4), "\t\t\t\t");
    const std::string french = Line(*BuildTable(Family::French, Form::Clipboard, *d, {}), 2);
    EXPECT_EQ(french.substr(french.size() - 19), "\t0.0\t-10.0\t0.0\t10.0");
}

TEST(EquationOfTimeTable, CellsInBothForms) {
    auto dial = Refused(0);
    const std::string window = *BuildTable(Family::EquationOfTime, Form::Window, *dial, {});
    const std::string clip = *BuildTable(Family::EquationOfTime, Form::Clipboard, *dial, {});
    EXPECT_EQ(Line(window, 0, "\r\n"),
              "|    \t|    gennaio\t|   febbraio\t|     marzo\t|    aprile\t|    maggio\t|    giugno\t|"
              "    luglio\t|    agosto\t|   settembre\t|    ottobre\t|   novembre\t|   dicembre\t|");
    EXPECT_EQ(Line(clip, 0), " \tgennaio\tfebbraio\tmarzo\taprile\tmaggio\tgiugno\tluglio\tagosto\tsettembre\t"
                             "ottobre\tnovembre\tdicembre");
    // 1 January: 3.5 minutes; 10 February: the maximum; 2 November: the minimum.
    EXPECT_EQ(Line(window, 1, "\r\n").substr(0, 24), "|   1   |  3.5 ( 3:30)\t|");
    EXPECT_EQ(Line(clip, 1).substr(0, 8), " 1\t3.50\t");
    EXPECT_NE(Line(window, 10, "\r\n").find("| 14.2 (14:12)\t|"), std::string::npos);
    EXPECT_NE(Line(clip, 10).find("\t14.21\t"), std::string::npos);
    EXPECT_NE(Line(window, 2, "\r\n").find("|-16.4 (-16:25)\t|"), std::string::npos);
    EXPECT_NE(Line(clip, 2).find("\t-16.42\t"), std::string::npos);
    // 16 April and 1 September, under a minute, keep their sign before the minutes too, as the
    // printed table writes them.
    EXPECT_NE(Line(window, 16, "\r\n").find("| -0.2 (-0:12)\t|"), std::string::npos);
    EXPECT_NE(Line(window, 1, "\r\n").find("| -0.0 (-0:00)\t|"), std::string::npos);
    EXPECT_NE(Line(clip, 1).find("\t-0.01\t"), std::string::npos);
    // The seven days that do not exist.
    EXPECT_EQ(Line(clip, 29).substr(0, 3), "29\t");
    for (int day = 1; day <= 31; ++day) {
        const std::string row = Line(clip, day);
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 12) << row;
    }
    int blanks = 0;
    for (int day = 29; day <= 31; ++day) {
        const std::string row = Line(clip, day) + "\t";
        for (std::size_t at = row.find("\t \t"); at != std::string::npos; at = row.find("\t \t", at + 1)) ++blanks;
    }
    EXPECT_EQ(blanks, 7);
    EXPECT_NE(Line(window, 31, "\r\n").find("|        \t|"), std::string::npos);
    TableOptions comma;
    comma.decimalSeparator = ',';
    EXPECT_EQ(Line(*BuildTable(Family::EquationOfTime, Form::Clipboard, *dial, comma), 1).substr(0, 8), " 1\t3,50\t");
}

}  // namespace
