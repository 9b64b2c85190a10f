// Every point a table shows is one the dial draws: present, on the lit side of the face as the
// dial's drawing decides it, and with the sun above the horizon. Over every dial type, every
// family of lines it has a table of, places north and south, in the tropics, on the equator and
// beyond the polar circles, planes facing several ways.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dial/DialFamilies.h"
#include "render/DialRenderers.h"
#include "tables/BuildTable.h"
#include "tables/HourLineTable.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qtables;
using qdial::LitTest;
using qdial::PlaneFacing;

// A sun this far under the horizon still counts as on it: the tables' tolerance at sunrise and
// sunset, where the computed altitude is rounding's either side of 0.
constexpr double kHorizonTolerance = 0.01;

// A sun grazing a plane (within rounding) stands on either side of it: the tables and the
// drawing work its elevation out in different forms.
bool Grazes(const PlaneFacing& plane, const DialPoint& p) { return std::fabs(plane.ElevationDeg(p)) < 1e-9; }

// Whether the drawing of `dial` lights point `p` of a family: the lit test of the renderer of
// its type. The renderers of the analemmatic, single-thread and shepherd's dials ask, with the
// horizon drawn: on the ground the sun on or above it, on a wall the sun in front of the wall, on the
// single thread's plane the sun above the plane; the shepherd's dials the sun's altitude alone.
bool DrawingLights(const DialData& dial, Family family, const DialPoint& p) {
    using namespace qrender;
    std::optional<PlaneDial> plane;
    switch (dial.DialType) {
        case DialKind::Vertical: plane = VerticalDial(dial); break;
        case DialKind::Horizontal: plane = HorizontalDial(dial); break;
        case DialKind::Polar: plane = PolarDial(dial); break;
        case DialKind::NorthEquatorial: plane = NorthEquatorialDial(dial); break;
        case DialKind::SouthEquatorial: plane = SouthEquatorialDial(dial); break;
        case DialKind::HorizontalOrthographic:
        case DialKind::HorizontalAstrolabe: plane = HorizontalAzimuthalDial(dial); break;
        case DialKind::VerticalOrthographic:
        case DialKind::VerticalAstrolabe: plane = VerticalAzimuthalDial(dial); break;
        case DialKind::Inclined: plane = InclinedDial(dial); break;
        // On the ground the face is the horizon, whose tolerance the caller checks.
        case DialKind::HorizontalAnalemmatic: return true;
        case DialKind::VerticalAnalemmatic: return std::fabs(p.Azimuth) <= 90;
        case DialKind::SingleThread: {
            const PlaneFacing plane(dial.Inclination, dial.Declination);
            return plane.Lights(p, false) || Grazes(plane, p);
        }
        default: return true;
    }
    // The horizontal dials' test is the horizon itself, whose tolerance the caller checks.
    if (GroupOfType(dial.DialType) == TypeGroup::Horizontal) return true;
    const LitTest& lit = family == Family::Elevation ? plane->rules.ElevationLit() : plane->rules.lit;
    const bool onPlane = dial.DialType == DialKind::Polar || dial.DialType == DialKind::NorthEquatorial ||
                         dial.DialType == DialKind::SouthEquatorial || dial.DialType == DialKind::Inclined;
    return lit(p) || (onPlane && Grazes(lit.Plane(), p));
}

struct Place {
    double latitude, declination, inclination;
};

std::vector<Place> PlacesOf(int type) {
    const double latitudes[] = {45, -35, 20, -20, 0, 64.15, -70};
    std::vector<Place> places;
    for (double phi : latitudes) {
        switch (type) {
            case 0:
            case 6:
            case 9:
            case 10:
                for (double d : {0.0, -135.0, 90.0, 180.0}) places.push_back({phi, d, 90});
                break;
            case 11:
            case 12:
                for (Place p : {Place{0, 0, 30}, Place{0, 135, 60}, Place{0, -90, -30}, Place{0, 20, 90}}) {
                    p.latitude = phi;
                    places.push_back(p);
                }
                break;
            case 1:
            case 5:
                places.push_back({phi, 0, 0});
                break;
            default:
                places.push_back({phi, 0, 90});
        }
    }
    return places;
}

class ShownPoints : public ::testing::TestWithParam<int> {};

TEST_P(ShownPoints, AreDrawnLitWithTheSunAboveTheHorizon) {
    const int type = GetParam();
    int shown = 0;
    for (const Place& place : PlacesOf(type)) {
        const auto dial = qtest::TestDial(type)
                              .Latitude(place.latitude)
                              .Wall(place.declination, place.inclination)
                              .Defined();
        const TypeGroup group = *GroupOfType(dial->DialType);
        const bool months = group == TypeGroup::SingleThread || group == TypeGroup::Shepherd;
        for (int f = 0; f < kFamilyCount; ++f) {
            const Family family = static_cast<Family>(f);
            const HourLineTable* table = HourLineTableOf(family);
            if (!table) continue;
            const auto model = BuildTableModel(family, Form::Clipboard, *dial, {});
            if (!model) continue;
            const bool byMonth = months && table->dates != DateColumns::DayMarks;
            const int first = table->angle && !byMonth ? 1 : 0;  // the angle's group
            for (int r = 0; r < static_cast<int>(model->rows.size()); ++r) {
                const Row& row = model->rows[r];
                for (int g = first; g < static_cast<int>(row.groups.size()); ++g) {
                    const int column = g - first;
                    const bool intercepts = column >= (table->dates == DateColumns::DayMarks ? 37
                                                       : byMonth                          ? 13
                                                       : table->dates == DateColumns::TwelveZodiac ? 12
                                                                                                   : 7);
                    if (intercepts || !row.groups[g].shown) continue;
                    const DialPoint& p =
                        byMonth && group == TypeGroup::SingleThread
                            ? table->arrays.monoPoint(*dial, r, dialfamilies::MonoMonthStartIndex[column]).point
                            : table->arrays.datePoint(*dial, r, column).point;
                    ++shown;
                    const std::string where = std::string(InfoOf(family).name) + " type " + std::to_string(type) +
                                              " at " + std::to_string(place.latitude) + ", plane " +
                                              std::to_string(place.declination) + "/" +
                                              std::to_string(place.inclination) + ", row " + std::to_string(r) +
                                              ", column " + std::to_string(column);
                    EXPECT_FALSE(IsAbsentCoordinate(p.X, p.Y)) << where;
                    EXPECT_GT(p.Altitude, -kHorizonTolerance) << where;
                    EXPECT_TRUE(DrawingLights(*dial, family, p)) << where << ", azimuth " << p.Azimuth << ", altitude " << p.Altitude;
                    if (HasFailure()) return;
                }
            }
        }
    }
    // The sun lights the dials somewhere: the test is not met by empty tables.
    EXPECT_GT(shown, 1000);
}

INSTANTIATE_TEST_SUITE_P(EveryType, ShownPoints, ::testing::Range(0, 15),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace

namespace {

// The points of one sun at sunrise or sunset: the same dates are filled in each of its rows. The
// Babylonian hours 0 and 24 and the temporal hour 0 are the sunrise, the Italian hours 0 and 24
// and the temporal hour 12 the sunset; the sun stands on the horizon, its computed altitude
// rounding's either side of 0, and beyond the polar circles some days have none.
class HorizonRows : public ::testing::TestWithParam<int> {};

TEST_P(HorizonRows, TheSameSunriseAndSunsetFillTheSameDates) {
    const int type = GetParam();
    std::vector<Place> places = PlacesOf(type);
    for (double phi : {64.0, -64.0, 80.0})
        for (const Place& p : PlacesOf(type))
            if (p.latitude == 45) places.push_back({phi, p.declination, p.inclination});
    int shown = 0;
    for (bool localTime : {false, true})
        for (const Place& place : places) {
            // On local true time at 64 degrees only, which a quarter of the time off shifts.
            if (localTime && std::fabs(place.latitude) != 64) continue;
            qtest::TestDial built(type);
            built.Latitude(place.latitude).Wall(place.declination, place.inclination);
            if (localTime) built.Longitude(0).Zone(99);
            const auto dial = built.Defined();
            const auto babylonian = BuildTableModel(Family::Babylonian, Form::Clipboard, *dial, {});
            const auto temporal = BuildTableModel(Family::Temporal, Form::Clipboard, *dial, {});
            const auto italian = BuildTableModel(Family::Italian, Form::Clipboard, *dial, {});
            ASSERT_TRUE(babylonian && temporal && italian);
            const TypeGroup group = *GroupOfType(dial->DialType);
            const int columns = group == TypeGroup::SingleThread || group == TypeGroup::Shepherd ? 13 : 7;
            const std::string where = "type " + std::to_string(type) + " at " + std::to_string(place.latitude) +
                                      ", plane " + std::to_string(place.declination) + "/" +
                                      std::to_string(place.inclination) + (localTime ? ", local time" : "");
            struct Sun {
                const char* name;
                const Row* rows[3];
            };
            const Sun suns[] = {
                {"sunrise", {&babylonian->rows[0], &babylonian->rows[48], &temporal->rows[0]}},
                {"sunset", {&italian->rows[0], &italian->rows[48], &temporal->rows[24]}},
            };
            for (const Sun& sun : suns)
                for (int c = 0; c < columns; ++c) {
                    const bool first = sun.rows[0]->groups[c].shown;
                    shown += first;
                    for (const Row* row : sun.rows)
                        EXPECT_EQ(row->groups[c].shown, first) << where << ", " << sun.name << ", column " << c;
                }
            if (HasFailure()) return;
        }
    // The suns on the horizon are shown somewhere.
    if (type != 1 && type != 7 && type != 8) {
        EXPECT_GT(shown, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, HorizonRows, ::testing::Values(0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace
