#pragma once
// A family of dial lines as a table: the data every hour-line table is built from. One row per
// record of the family's arrays, one column per date line (or, on the single-thread and the
// second shepherd's dial, per month mark), each column the cells of one point; where the dial
// type has straight lines, two intercept columns. A family differs from another only by the
// values of this record: add a family by writing its spec in HourLineSpecs.cpp.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "dial/DialData.h"
#include "tables/LightTests.h"
#include "tables/TableFamilies.h"

namespace qtables {

// Where a family's points are stored.
struct LineArrays {
    int rows;
    double (*value)(const DialData& dial, int row);                // the row's hour
    const DialPoint* (*datePoints)(const DialData& dial, int row);  // 13 date slots
    const DialPoint* (*monoPoints)(const DialData& dial, int row);  // 3650 (single-thread dial)
    const DialPoint* (*curvePoints)(const DialData& dial, int row);  // the traced line
};

// The columns of the date layout.
enum class DateColumns { SevenDates, TwelveZodiac };

// The cells of a shown point.
enum class PointCells {
    DistanceAndPair,  // Aux as a length, then the coordinate pair
    TimeAndPair,      // Aux as a time of day, then the coordinate pair
    Pair,             // the coordinate pair alone
};

// A set of dial types, one bit each.
using TypeSet = std::uint32_t;
constexpr TypeSet Types(std::initializer_list<int> types) {
    TypeSet s = 0;
    for (int t : types) s |= TypeSet{1} << t;
    return s;
}
constexpr bool Has(TypeSet s, int type) { return type >= 0 && type < 32 && (s >> type) & 1; }

// A curve point usable for the intercept search (it must be present as well): the light test
// of its group, but on the inclined dial the sun may stand below the horizon.
inline constexpr GroupTests kStandardInterceptTests =
    WithTest(kStandardLightTests, TypeGroup::Inclined, {SunTest::FacingPlane});

struct HourLineSpec {
    Family family;
    const char* shortLabel;  // the window's first header cell
    const char* longLabel;   // the clipboard's
    LineArrays arrays;
    DateColumns dates = DateColumns::SevenDates;
    PointCells dateCells = PointCells::TimeAndPair;
    PointCells monthCells = PointCells::TimeAndPair;
    // An "angolo" column after the label in the date layout, with the row's line angle on the
    // dial plane; its cell is filled on these types when one of the row's date points is shown.
    double (*angle)(const DialData& dial, int row) = nullptr;
    TypeSet angleTypes = 0;
    // The analemmatic dials (5, 6) have a table of this family.
    bool analemmaticLayout = false;
    GroupTests light = kStandardLightTests;
    // Dial types with intercept columns, the curve points searched and their test.
    TypeSet interceptTypes = 0;
    int interceptPoints = 95;
    GroupTests interceptTests = kStandardInterceptTests;
};

// The spec of an hour-line family, or nullptr.
const HourLineSpec* HourLineSpecOf(Family family);

}  // namespace qtables
