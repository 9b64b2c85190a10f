#pragma once
// The cells of the printed line tables and the drawing of a table page. A line table has a few
// label columns, then one group of cells per date (the point of the line on that date: its
// distance along the line or the time the shadow reaches it, then its two coordinates), and
// perhaps the two window intercepts of the line. A page describes its table with a
// LineTableSource (labels, date groups, where each point comes from, which points it shows) and
// LineTableCells writes the cells; DrawTablePage draws the page's frame, heading and tables.
// The French, Italian and Babylonian hours share their arrays' shape (HourFamily) and their
// date sets (DateSet). No wx.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/PageContext.h"
#include "print/PrintedTable.h"
#include "tables/LightTests.h"

namespace qprint {

// What the cells of a date group hold.
enum class DateCells {
    Pair,             // the point's two coordinates
    DistanceAndPair,  // its distance along the line (Aux, by the number rule), then the pair
    TimeAndPair,      // the time of day the shadow reaches it (Aux), then the pair
};

struct LineTableSource {
    std::vector<HeaderSpan> labelHead1;    // header row 1 over the label columns
    std::vector<std::string> labelHead2;   // header row 2, one per label column
    std::vector<std::string> groupHeaders;  // one per date group
    DateCells dateCells = DateCells::TimeAndPair;
    std::string firstCellHeader;            // "distanza" or "ora fr." (not for Pair)
    bool interceptColumns = false;          // two (x, y) pairs after the date groups
    int rows = 49;
    double bound = 10000;  // the number rule's bound
    // The label columns of a row.
    std::function<std::vector<std::string>(int row)> labels;
    // The point of date group `group` in row `row`, and whether its cells are printed.
    std::function<const DialPoint&(int row, int group)> point;
    std::function<bool(int group, const DialPoint&)> shown;
    // The time cell of a group (FormatTimeOfDay when empty).
    std::function<std::string(int group, double hours)> time;
    // The intercepts of a row (none: the four cells stay empty).
    std::function<std::optional<qtables::Intercepts>(int row)> intercepts;
    // Called with each row's cells once written, and whether any of its date groups was shown.
    std::function<void(int row, bool anyShown, std::vector<std::string>& cells)> finish;
};

TableCells LineTableCells(const LineTableSource& source, const DialData& dial, int showCoordParam);

// A time of day from decimal hours: "%2d:" of the whole hours, then "%02d" of the minutes, both
// truncated (7.999 is " 7:59").
std::string FormatTimeOfDay(double hours);

// The arrays of an hour family: the row's hour, its date points, its traced curve (95 points)
// and the single-thread dial's curve (3650 points).
struct HourFamily {
    double (*hour)(const DialData&, int row);
    const DialPoint& (*date)(const DialData&, int row, int slot);
    const DialPoint* (*curve)(const DialData&, int row);
    const DialPoint& (*mono)(const DialData&, int row, int index);
};
extern const HourFamily kFrenchHours;
extern const HourFamily kItalianHours;
extern const HourFamily kBabylonianHours;
// The ascendant and ecliptic lines (25 records, the even ones printed).
extern const HourFamily kAscendantLines;
extern const HourFamily kEclipticLines;

// The dates of a table: their headers (string ids), the date slots of the line records (also
// the second shepherd's dial's months) and the single-thread dial's marks in its year.
struct DateSet {
    std::vector<int> headers;
    std::vector<int> slots;
    std::vector<int> monoMarks;
    int size() const { return static_cast<int>(headers.size()); }
};
extern const DateSet kSolsticeDates;      // winter solstice, equinoxes, summer solstice
extern const DateSet kFirstHalfMonths;    // 1 January .. 1 June
extern const DateSet kSignPairDates;      // the four sign pairs between the solstices
extern const DateSet kSecondHalfMonths;   // 1 July .. 1 December and 31 December

// The header of a date group on a dial at `latitudeDeg`: south of the equator 21 December is the
// summer and 21 June the winter, so the two solstice headers change places; every other header
// (and the equator's) stays as it is.
int SeasonHeader(int header, double latitudeDeg);

// The point of date `g` of `set` in row `row` of `family`: the single-thread dial's from its
// curve at the mark, every other type's from the date slot.
const DialPoint& FamilyDatePoint(const HourFamily& family, const DateSet& set, const DialData& dial, int row,
                                 int g);

// The intercepts of a family's row over its traced curve with the printed intercept test.
std::optional<qtables::Intercepts> FamilyIntercepts(const HourFamily& family, const DialData& dial, int row);

bool IsMonthLayout(qtables::TypeGroup group);

// A table placed on a page at rule `topRule`.
struct PlacedTable {
    const TableLayout* layout;
    TableCells cells;
    int topRule = 0;
};
struct TablePage {
    int headingLeft = 0;
    int headingRight = 0;
    std::vector<PlacedTable> tables;
};
// What a page draws for a dial; nothing for a type without a table.
using TablePageBuilder = std::function<std::optional<TablePage>(const DialData& dial, int showCoordParam)>;

// A table page: the frame (with the "Arial" font of `fontHeight` chosen before the dial type is
// looked at, or, when 0, the first table's font after it), then the heading and the tables.
void DrawTablePage(PageContext& ctx, int fontHeight, const TablePageBuilder& build);

}  // namespace qprint
