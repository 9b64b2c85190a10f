#pragma once
// A family of dial lines as a table: the data every line table is built from. One row per
// record of the family's arrays, one column per date line (or, on the single-thread and the
// second shepherd's dial, per month mark), each column the cells of one point; where the dial
// type has straight lines, two intercept columns. A family differs from another only by the
// values of this record: add a family by writing its description in HourLineTables.cpp, and give a
// family that departs from the common frame an option here.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "dial/DialData.h"
#include "tables/LightTests.h"
#include "tables/TableFamilies.h"

namespace qtables {

// A point of a line and the elevation lines' "the sun reaches this altitude" flag (1 elsewhere).
struct PointRef {
    const DialPoint& point;
    int reached = 1;
};

// Where a family's points are stored, by table row.
struct LineArrays {
    int rows;
    double (*value)(const DialData& dial, int row);  // the row's hour, azimuth or altitude
    PointRef (*datePoint)(const DialData& dial, int row, int slot);   // a date slot, 0..12
    PointRef (*monoPoint)(const DialData& dial, int row, int index);  // a tenth of a day (type 12)
    const DialPoint* (*curvePoints)(const DialData& dial, int row);   // the traced line
};

// The columns of the date layout.
enum class DateColumns {
    SevenDates,    // "21-dic" .. "21-giu"
    TwelveZodiac,  // "21/12" .. "21/11"
    DayMarks,      // "1-gen", "11-gen", "21-gen" .. "31-dic", on every dial type
};

// The cells of a shown point.
enum class PointCells {
    DistanceAndPair,  // Aux as a length, then the coordinate pair
    TimeAndPair,      // Aux as a time of day, then the coordinate pair
    Pair,             // the coordinate pair alone
};

// How a row is labelled.
enum class RowLabels {
    Hour,             // " 7:30" / "07:30" of the row's value
    ItalianAndBell,   // the Italian hour and the bell-tower hour, reversed by ReverseItalic
    TwilightHour,     // the hour, counted back from 24 when reversed for the evening twilight
    Azimuth,          // the azimuth brought into 0..359, "%4d"
    ElevationBranch,  // "%4d" of the altitude over the first branch, nothing over the second
    Sign,             // the sign names, Capricorn first
    LemniscateHour,   // as Hour, written as it stands in the window
};

// A set of dial types, one bit each.
using TypeSet = std::uint32_t;
constexpr TypeSet Types(std::initializer_list<DialKind> types) {
    TypeSet s = 0;
    for (DialKind t : types) s |= TypeSet{1} << DialKindIndex(t);
    return s;
}
// The types whose traits pass `test`.
template <class Test>
constexpr TypeSet TypesWhere(Test test) {
    TypeSet s = 0;
    for (const DialKindTraits& t : kDialKindTraits)
        if (test(t)) s |= TypeSet{1} << DialKindIndex(t.kind);
    return s;
}
constexpr bool Has(TypeSet s, DialKind type) {
    return IsDialKind(type) && (s >> DialKindIndex(type)) & 1;
}
inline constexpr TypeSet kAllTypes = 0x7FFF;
// The hour-angle dials, whose hour lines are straight: the types with intercepts.
inline constexpr TypeSet kHourAngleTypes =
    TypesWhere([](const DialKindTraits& t) { return t.family == DialFamily::HourAngle; });

struct HourLineTable {
    Family family;
    const char* shortLabel;  // the window's first header cell
    const char* longLabel;   // the clipboard's
    LineArrays arrays;
    RowLabels labels = RowLabels::Hour;
    // A second label column ("Camp." / "da Campanile").
    const char* shortLabel2 = nullptr;
    const char* longLabel2 = nullptr;
    // The second header line's cell over the labels; nullptr: an empty cell written as a tab.
    const char* labelHead = "ora";
    DateColumns dates = DateColumns::SevenDates;
    PointCells dateCells = PointCells::TimeAndPair;
    PointCells monthCells = PointCells::TimeAndPair;
    // The clipboard writes the hour of a time " %2d" on the month layout (types 12 and 14).
    bool blankHourOnMonths = false;
    // The window writes the values unpadded, a tab after those shorter than a cell.
    bool unpaddedValues = false;
    // Dial types whose rows have cells at all (the others: labels only).
    TypeSet cellTypes = kAllTypes;
    // An "angolo" column after the label in the date layout, with the row's line angle on the
    // dial plane; its cell is filled on these types when one of the row's date points is shown.
    double (*angle)(const DialData& dial, int row) = nullptr;
    TypeSet angleTypes = 0;
    // The analemmatic dials (5, 6) have a table of this family.
    bool analemmaticLayout = false;
    // The tests of the groups; every point also needs the sun above the horizon (CellLight).
    GroupTests light = kStandardLightTests;
    // Dial types with intercept columns (and those with them on the clipboard only), the curve
    // points searched and their test.
    TypeSet interceptTypes = 0;
    TypeSet clipInterceptTypes = 0;
    int interceptPoints = 95;
    GroupTests interceptTests = kStandardInterceptTests;
    // A refused point writes the window's own mark on these types, and the clipboard's own mark
    // (when there is one) on every type.
    TypeSet markedRefusalTypes = 0;
    const char* refusedWindowMark = nullptr;
    const char* refusedClipMark = nullptr;
    // Dial types whose clipboard rows end "\r\n".
    TypeSet crlfRowTypes = 0;
};

// The description of a line family's table, or nullptr.
const HourLineTable* HourLineTableOf(Family family);

}  // namespace qtables
