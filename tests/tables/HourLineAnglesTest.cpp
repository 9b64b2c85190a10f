// The French table's "angolo" column against the points the same rows list: on every dial type
// with the column, over a grid of places and planes with walls facing due south, east, west and
// north and planes lying face up, upright and face down, each hour's angle runs from the dial's
// centre C to each point of the row that the sun lights from the plane's front. C is where the
// hour lines meet, found from the points themselves; where the lines are parallel (the polar
// style in the plane, C at infinity) the angle is only the lines' direction, compared modulo 180.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tables/BuildTable.h"
#include "tables/HourLineTable.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qtables;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTolerance = 0.01;  // degrees

struct Vec {
    double x, y;
};

// How a type measures its angle: the unit vector of angle a on the dial plane, which runs from
// C towards the lit points; `turned` when the lit points lie on the opposite half of the line.
struct AngleConvention {
    int type;
    Vec (*direction)(double a);
    bool (*turned)(const DialData& dial);
};

Vec FromPlusY(double a) { return {std::sin(a), std::cos(a)}; }   // from +Y towards +X
Vec FromMinusY(double a) { return {std::sin(a), -std::cos(a)}; }  // from -Y towards +X
Vec FromMinusYTowardsMinusX(double a) { return {-std::sin(a), -std::cos(a)}; }
bool Never(const DialData&) { return false; }
// The horizontal dial measures from the noon line's northern half: south of the equator the
// lines' points lie south of the centre.
bool SouthOfTheEquator(const DialData& d) { return d.Latitude < 0; }
// The wall's angle runs on from the south walls' to those facing north, whose lit points lie
// on the line's other half.
bool FacingNorth(const DialData& d) { return std::fabs(d.Declination) > 90; }

const AngleConvention kConventions[] = {
    {0, FromPlusY, FacingNorth},           // the wall's centre, from the downward vertical
    {1, FromMinusY, SouthOfTheEquator},    // the horizontal dial's centre, from the north
    {2, FromPlusY, Never},                 // parallel to the style
    {3, FromMinusY, Never},                // about the foot
    {4, FromMinusY, Never},
    {5, FromMinusYTowardsMinusX, Never},   // the hour point from the ellipse's centre
    {6, FromMinusYTowardsMinusX, Never},
    {11, FromPlusY, Never},                // the plane's centre, from +Y towards +X
};

bool Usable(const DialPoint& p) { return !IsAbsentCoordinate(p.X, p.Y); }

// A row's line: a point and the unit vector to the farthest other point (none: fewer than two
// distinct points).
struct Line {
    Vec at, along;
};
std::optional<Line> LineOf(const HourLineRecord& r) {
    std::optional<Line> best;
    double longest = 0;
    for (int i = 0; i < 7; ++i)
        for (int j = i + 1; j < 7; ++j) {
            const DialPoint &p = r.DatePoints[i], &q = r.DatePoints[j];
            if (!Usable(p) || !Usable(q)) continue;
            const double length = std::hypot(q.X - p.X, q.Y - p.Y);
            if (length > longest) {
                longest = length;
                best = Line{{p.X, p.Y}, {(q.X - p.X) / length, (q.Y - p.Y) / length}};
            }
        }
    return best;
}

double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// Where the hour lines meet: the crossing of the two lines farthest from parallel; nothing when
// every line runs parallel to the others.
std::optional<Vec> CentreOf(const DialData& d) {
    std::vector<Line> lines;
    for (const HourLineRecord& r : d.FrenchLines)
        if (const auto l = LineOf(r)) lines.push_back(*l);
    double widest = 0;
    std::optional<Vec> centre;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            const double c = Cross(lines[i].along, lines[j].along);
            if (std::fabs(c) <= widest) continue;
            widest = std::fabs(c);
            const Vec w{lines[j].at.x - lines[i].at.x, lines[j].at.y - lines[i].at.y};
            const double t = Cross(w, lines[j].along) / c;
            centre = Vec{lines[i].at.x + t * lines[i].along.x, lines[i].at.y + t * lines[i].along.y};
        }
    return widest > 1e-9 ? centre : std::nullopt;
}

// The angle, in degrees in (-180, 180], between two directions (or between two lines).
double Between(Vec a, Vec b, bool asLines) {
    double off = std::atan2(Cross(a, b), a.x * b.x + a.y * b.y) * 180 / kPi;
    if (asLines) off = std::remainder(off, 180);
    return off;
}

struct Place {
    double latitude, declination, inclination;
};

std::string Describe(int type, const Place& p, double hour) {
    std::ostringstream s;
    s << "DialType=" << type << " Latitude=" << p.latitude << " Declination=" << p.declination
      << " Inclination=" << p.inclination << ", hour " << hour;
    return s.str();
}

// Each row's angle against the direction from C to each of its lit points (or, with C at
// infinity, the line's own direction); the number of rows checked.
int CheckAngles(const AngleConvention& convention, const Place& place, std::vector<std::string>& faults) {
    const auto dial = qtest::TestDial(convention.type)
                          .Latitude(place.latitude)
                          .Longitude(0)
                          .Zone(99)
                          .Wall(place.declination, place.inclination)
                          .Computed();
    const HourLineTable& table = *HourLineTableOf(Family::French);
    EXPECT_TRUE(Has(table.angleTypes, dial->DialType)) << convention.type;
    // The table's points, and on the inclined plane those of a sun below the horizon as well: a
    // plane lying face down shows none, but its angles are the lines' all the same.
    const GroupTests lit =
        WithTest(table.light, TypeGroup::Inclined, LitTest::ElevationOver(LitTest::DialPlane::Inclined));
    const LitTest shown = lit[static_cast<int>(*GroupOfType(dial->DialType))].For(*dial);
    const bool analemmatic = convention.type == 5 || convention.type == 6;
    const std::optional<Vec> centre = analemmatic ? Vec{0, 0} : CentreOf(*dial);
    const bool turned = convention.turned(*dial);
    int rows = 0;
    for (const HourLineRecord& r : dial->FrenchLines) {
        const Vec angle = convention.direction(r.Angle * kPi / 180);
        const std::optional<Line> line = LineOf(r);
        bool checked = false;
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = r.DatePoints[j];
            if (!Usable(p) || !shown(p)) continue;
            double off;
            if (centre) {
                const Vec toPoint{p.X - centre->x, p.Y - centre->y};
                const double distance = std::hypot(toPoint.x, toPoint.y);
                if (distance < 1e-6 * (1 + std::hypot(p.X, p.Y))) continue;  // at C: no direction
                off = Between(angle, {toPoint.x / distance, toPoint.y / distance}, false);
                if (turned) off = std::remainder(off + 180, 360);
            } else {
                if (!line) continue;
                off = Between(angle, line->along, true);
            }
            checked = true;
            if (std::fabs(off) > kTolerance) {
                std::ostringstream s;
                s << Describe(convention.type, place, r.Hour) << ": angle " << r.Angle << ", point (" << p.X
                  << ", " << p.Y << ") off by " << off << (centre ? "" : " (C at infinity)");
                faults.push_back(s.str());
                break;
            }
        }
        rows += checked;
    }
    return rows;
}

// One case per type, and per inclination on the inclined plane.
struct AngleCase {
    AngleConvention convention;
    double inclination;
};

std::vector<AngleCase> AngleCases() {
    std::vector<AngleCase> cases;
    for (const AngleConvention& c : kConventions)
        if (c.type == 11)
            for (double inclination : {0, 30, 60, 90, 120, 150, 180}) cases.push_back({c, inclination});
        else
            cases.push_back({c, 90});
    return cases;
}

class HourLineAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(HourLineAngles, RunFromTheCentreToTheRowsPoints) {
    const AngleConvention& convention = GetParam().convention;
    const bool declined = convention.type == 0 || convention.type == 6 || convention.type == 11;
    std::vector<double> declinations = {0};
    if (declined) declinations = {-180, -135, -90, -45, 0, 45, 90, 135, 180};
    std::vector<std::string> faults;
    int rows = 0;
    for (double latitude : {-75, -45, -15, 0, 15, 45, 75})
        for (double declination : declinations)
            rows += CheckAngles(convention, {latitude, declination, GetParam().inclination}, faults);
    EXPECT_GT(rows, 50 * static_cast<int>(declinations.size()));
    std::string shown;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) shown += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " rows off, the first:\n" << shown;
}

TEST(HourLineAngleTypes, EveryTypeWithTheColumnIsChecked) {
    const TypeSet withAngle = HourLineTableOf(Family::French)->angleTypes;
    TypeSet checked = 0;
    for (const AngleConvention& c : kConventions) checked |= Types({DialKindOf(c.type)});
    EXPECT_EQ(checked, withAngle);
}

INSTANTIATE_TEST_SUITE_P(Types, HourLineAngles, ::testing::ValuesIn(AngleCases()), [](const auto& info) {
    const AngleCase& c = info.param;
    return "Type" + std::to_string(c.convention.type) +
           (c.convention.type == 11 ? "Inclination" + std::to_string(static_cast<int>(c.inclination)) : "");
});

// With the polar style in the plane every hour line runs along the substyle, the one whose
// points the table lists at infinity too (noon on a wall facing due west): each row the table
// shows has the angle of the others, where the formula's 0/0 gave rounding's angle there.
TEST(HourLineAngles, TheLineAtInfinityRunsAsTheOthersWithTheStyleInThePlane) {
    const HourLineTable& table = *HourLineTableOf(Family::French);
    const GroupTests lit =
        WithTest(table.light, TypeGroup::Inclined, LitTest::ElevationOver(LitTest::DialPlane::Inclined));
    int planes = 0, linesAtInfinity = 0;
    std::vector<std::string> faults;
    for (double latitude : {-75, -45, -15, 0, 15, 45, 75})
        for (double declination : {-180, -90, 0, 90, 180})
            for (double inclination : {0, 15, 45, 90}) {
                const Place place{latitude, declination, inclination};
                const auto dial =
                    qtest::TestDial(11).Latitude(latitude).Longitude(0).Zone(99).Wall(declination, inclination).Computed();
                if (CentreOf(*dial)) continue;  // the lines meet: not a plane of the style
                ++planes;
                const LitTest shown = lit[static_cast<int>(*GroupOfType(dial->DialType))].For(*dial);
                std::optional<double> first;
                for (const HourLineRecord& r : dial->FrenchLines) {
                    bool listed = false, atInfinity = false;
                    for (const DialPoint& p : r.DatePoints)
                        if (std::isfinite(p.X) && std::isfinite(p.Y) && shown(p)) {
                            listed = true;
                            atInfinity = atInfinity || !Usable(p);
                        }
                    if (!listed) continue;
                    linesAtInfinity += atInfinity;
                    if (!first) first = r.Angle;
                    const double off = std::remainder(r.Angle - *first, 180);
                    if (std::fabs(off) > kTolerance)
                        faults.push_back(Describe(11, place, r.Hour) + ": angle " + std::to_string(r.Angle) +
                                         ", the first row's " + std::to_string(*first));
                }
            }
    EXPECT_GT(planes, 10);
    EXPECT_GT(linesAtInfinity, 10);
    std::string shownFaults;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i) shownFaults += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " rows off, the first:\n" << shownFaults;
}

// Noon on a south wall at the equator: the computation gives -1e-13, and the cell reads 0.00
// without a sign in the window and on the clipboard.
TEST(HourLineAngleCells, NoonOnTheEquatorHasNoSign) {
    const auto dial = qtest::TestDial(11).Latitude(0).Longitude(0).Zone(99).Wall(0, 90).Computed();
    ASSERT_EQ(dial->FrenchLines[24].Hour, 12);
    ASSERT_LE(dial->FrenchLines[24].Angle, 0);  // rounding's sign, which the cell must not show
    const std::string window = *BuildTable(Family::French, Form::Window, *dial, {});
    const std::string clip = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    EXPECT_EQ(window.find("-0.00"), std::string::npos);
    EXPECT_EQ(clip.find("-0.00"), std::string::npos);
    EXPECT_NE(window.find("| 12:00\t| 0.00\t|"), std::string::npos);
    EXPECT_NE(clip.find("\r12:00\t0.00\t"), std::string::npos);
}

}  // namespace
