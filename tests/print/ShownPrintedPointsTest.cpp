// Every point a printed table shows is one the dial draws, with the sun above the horizon and on
// the lit side of the face: read from the printed sun coordinates (azimuth and elevation) of
// every page of lines, over every dial type, places north and south, in the tropics, on the
// equator and beyond the polar circles, planes facing several ways.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "dial/LitTest.h"
#include "print/HourFamilyPages.h"
#include "print/LemniscatePages.h"
#include "print/LineTablePages.h"
#include "print/PrintStrings.h"
#include "print/SignLinesPages.h"
#include "dial/DialFamilies.h"
#include "tables/BuildTable.h"
#include "tables/HourLineTable.h"
#include "tables/LightTests.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qprint;
using qdial::PlaneFacing;

// The printed values have one decimal: a point on the horizon or grazing the plane may print
// this far on the wrong side of it.
constexpr double kPrinted = 0.2;

struct Place {
    double latitude, declination, inclination;
};

std::vector<Place> PlacesOf(int type) {
    std::vector<Place> places;
    for (double phi : {45.0, -35.0, 20.0, -20.0, 0.0, 64.15, -70.0}) {
        if (type == 0 || type == 6 || type == 9 || type == 10)
            for (double d : {0.0, -135.0, 90.0, 180.0}) places.push_back({phi, d, 90});
        else if (type == 11 || type == 12)
            for (Place p : {Place{0, 0, 30}, Place{0, 135, 60}, Place{0, -90, -30}, Place{0, 20, 90}})
                places.push_back({phi, p.declination, p.inclination});
        else
            places.push_back({phi, 0, type == 1 || type == 5 ? 0.0 : 90.0});
    }
    return places;
}

// The plane of a dial's face, where it is one the sun stands above or under.
std::optional<PlaneFacing> FaceOf(const DialData& dial) {
    switch (dial.DialType) {
        case DialKind::Polar: return PlaneFacing(dial.Latitude, 0);
        case DialKind::NorthEquatorial: return PlaneFacing(dial.Latitude - 90, 0);
        case DialKind::SouthEquatorial: return PlaneFacing(dial.Latitude + 90, 0);
        case DialKind::Inclined:
        case DialKind::SingleThread: return PlaneFacing(dial.Inclination, dial.Declination);
        default: return std::nullopt;
    }
}

// Checks the point of every "azimut"/"elev." pair of columns that holds one.
void CheckCells(const DialData& dial, const std::vector<std::string>& head, const TableCells& cells,
                const std::string& where) {
    const std::string azimuth = PrintString(kStrAzimuth), elevation = PrintString(kStrElevation);
    const auto group = qtables::GroupOfType(dial.DialType);
    const bool wall = *group == qtables::TypeGroup::Vertical || dial.DialType == DialKind::VerticalAnalemmatic;
    for (std::size_t r = 0; r < cells.rows.size(); ++r) {
        const std::vector<std::string>& row = cells.rows[r];
        for (std::size_t c = 1; c < head.size() && c < row.size(); ++c) {
            if (head[c - 1] != azimuth || head[c] != elevation || row[c].empty()) continue;
            const double a = std::strtod(row[c - 1].c_str(), nullptr), h = std::strtod(row[c].c_str(), nullptr);
            const std::string at = where + ", row " + std::to_string(r) + ", column " + std::to_string(c);
            EXPECT_GT(h, -kPrinted) << at << ": the sun under the horizon";
            // The walls print the azimuth from the meridian (the analemmatic one from the wall).
            if (wall) {
                const double fromWall = dial.DialType == DialKind::VerticalAnalemmatic ? a : a - dial.Declination;
                EXPECT_LE(std::fabs(std::remainder(fromWall, 360.0)), 90 + kPrinted) << at << ": behind the wall";
            }
            if (const auto face = FaceOf(dial)) {
                EXPECT_GT(face->ElevationDeg(a, h), -kPrinted) << at << ": under the face";
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

class ShownPrintedPoints : public ::testing::TestWithParam<int> {};

TEST_P(ShownPrintedPoints, AreLitWithTheSunAboveTheHorizon) {
    const int type = GetParam();
    const HourPage* hourPages[] = {&kFrenchSolsticesPage,    &kFrenchZodiacPage,   &kItalianSolsticesPage,
                                   &kItalianZodiacPage,      &kBabylonianSolsticesPage, &kBabylonianZodiacPage};
    for (const Place& place : PlacesOf(type)) {
        const auto dial = qtest::TestDial(type).Latitude(place.latitude).Wall(place.declination, place.inclination).Defined();
        const std::string where = "type " + std::to_string(type) + " at " + std::to_string(place.latitude) + ", plane " +
                                  std::to_string(place.declination) + "/" + std::to_string(place.inclination);
        for (int p = 0; p < 6; ++p) {
            if (!HourPageLayout(*hourPages[p], dial->DialType)) continue;
            const TableCells cells = HourPageCells(*hourPages[p], *dial, 1);
            CheckCells(*dial, cells.head2, cells, where + ", hour page " + std::to_string(p));
        }
        for (int section : {9, 10, 11, 12, 21, 22, 23, 24})
            if (const auto table = BuildLineTable(*LinePageOf(section), *dial, 1))
                CheckCells(*dial, table->cells.head2, table->cells, where + ", section " + std::to_string(section));
        for (const SignLinesPage* page : {&kAscendantPage, &kEclipticPage})
            if (const auto tables = SignLinesTables(*page, *dial, 1))
                for (const PlacedTable& t : tables->tables) CheckCells(*dial, t.cells.head2, t.cells, where + ", signs");
        for (int section : {15, 16, 17, 18}) {
            const TableCells cells = LemniscateCells(*dial, *LemniscateSliceOf(section), 1);
            std::vector<std::string> head(cells.rows.empty() ? 0 : cells.rows[0].size());
            for (const SpanCell& s : cells.spans)
                if (s.fromBand == 4 && s.first > 0) head[s.first] = s.text;
            CheckCells(*dial, head, cells, where + ", lemniscates " + std::to_string(section));
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ShownPrintedPoints, ::testing::Range(0, 15),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

// The pages print what the table window shows of every sun on the horizon: the sunrise and
// sunset rows of the temporal, Italian and Babylonian pages, the ascendant lines on their own
// signs and the ecliptic lines at sunrise, and none of the stand-ins of a day without sunrise.
// Each printed date group is compared with the window's cell of the same point.
struct PrintedGroups {
    qtables::Family family;
    const TableCells* cells;
    int windowRowStep;   // window row = step * printed row
    int firstColumn;     // window column of the first printed group (months, zodiac dates)
    std::vector<int> slots;  // or the window columns of the groups, in order
};

class HorizonOnThePages : public ::testing::TestWithParam<int> {};

TEST_P(HorizonOnThePages, AreWhatTheWindowShows) {
    const int type = GetParam();
    std::vector<Place> places = PlacesOf(type);
    if (type == 0) places.push_back({45, -90, 90});  // the east wall's sunrise
    int compared = 0;
    for (const Place& place : places) {
        const auto dial = qtest::TestDial(type).Latitude(place.latitude).Wall(place.declination, place.inclination).Defined();
        const auto group = *qtables::GroupOfType(dial->DialType);
        const bool months = group == qtables::TypeGroup::SingleThread || group == qtables::TypeGroup::Shepherd;
        const std::string where = "type " + std::to_string(type) + " at " + std::to_string(place.latitude) + ", plane " +
                                  std::to_string(place.declination) + "/" + std::to_string(place.inclination);
        const std::vector<int> solstices = months ? std::vector<int>{} : std::vector<int>{0, 3, 6};
        const std::vector<int> zodiac = months ? std::vector<int>{} : std::vector<int>{1, 2, 4, 5};
        const TableCells temporal9 = BuildLineTable(*LinePageOf(9), *dial, 1)->cells;
        const TableCells temporal10 = BuildLineTable(*LinePageOf(10), *dial, 1)->cells;
        const TableCells italian = HourPageCells(kItalianSolsticesPage, *dial, 1);
        const TableCells babylonian = HourPageCells(kBabylonianZodiacPage, *dial, 1);
        const auto ascendant = SignLinesTables(kAscendantPage, *dial, 1);
        const auto ecliptic = SignLinesTables(kEclipticPage, *dial, 1);
        const std::vector<PrintedGroups> pages = {
            {qtables::Family::Temporal, &temporal9, 1, 0, solstices},
            {qtables::Family::Temporal, &temporal10, 1, 6, zodiac},
            {qtables::Family::Italian, &italian, 1, 0, solstices},
            {qtables::Family::Babylonian, &babylonian, 1, 6, zodiac},
            {qtables::Family::Ascendant, &ascendant->tables[0].cells, 1, 0, {}},
            {qtables::Family::Ascendant, &ascendant->tables[1].cells, 1, 6, {}},
            {qtables::Family::Ecliptic, &ecliptic->tables[0].cells, 2, 0, {}},
            {qtables::Family::Ecliptic, &ecliptic->tables[1].cells, 2, 6, {}},
        };
        for (const PrintedGroups& page : pages) {
            const qtables::HourLineTable& table = *qtables::HourLineTableOf(page.family);
            const auto window = qtables::BuildTableModel(page.family, qtables::Form::Clipboard, *dial, {});
            ASSERT_TRUE(window);
            std::vector<int> elevations;  // the printed column of each group's elevation
            for (std::size_t c = 0; c < page.cells->head2.size(); ++c)
                if (page.cells->head2[c] == PrintString(kStrElevation)) elevations.push_back(static_cast<int>(c));
            for (std::size_t i = 0; i < page.cells->rows.size(); ++i) {
                const int r = page.windowRowStep * static_cast<int>(i);
                for (std::size_t g = 0; g < elevations.size(); ++g) {
                    const int column = page.slots.empty() ? page.firstColumn + static_cast<int>(g) : page.slots[g];
                    const DialPoint& p =
                        dial->DialType == DialKind::SingleThread
                            ? table.arrays.monoPoint(*dial, r, dialfamilies::MonoMonthStartIndex[column]).point
                            : table.arrays.datePoint(*dial, r, column).point;
                    // The window's ecliptic and ascendant tables leave out a point a million units
                    // out or farther, which the pages print in the exponent form.
                    if (!(std::fabs(p.Altitude) < 0.01) || std::fabs(p.X) >= 1e6 || std::fabs(p.Y) >= 1e6) continue;
                    ++compared;
                    const bool printed = !page.cells->rows[i][elevations[g]].empty();
                    EXPECT_EQ(printed, window->rows[r].groups[column].shown)
                        << where << ", " << qtables::InfoOf(page.family).name << " row " << r << ", column " << column
                        << ", altitude " << p.Altitude << ", time " << p.Aux;
                }
            }
        }
        if (HasFailure()) return;
    }
    // The horizontal dial's suns on the horizon cast their shadows to infinity.
    if (type != 1) {
        EXPECT_GT(compared, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, HorizonOnThePages, ::testing::Values(0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14),
                         [](const auto& info) { return "Type" + std::to_string(info.param); });

}  // namespace
