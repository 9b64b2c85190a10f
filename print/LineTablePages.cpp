/*
 * Builds and draws eight table pages from one routine, steered by a description per page and by
 * the dial type. PrintLineTablePage finds the page by section, opens the frame and asks
 * BuildLineTable for layout and cells. BuildLineTable first fixes the number and width of the
 * column groups, then writes headers and rows by the same column arithmetic, where group i starts
 * at column 1 + 3i. The helpers above it hide where a family keeps its points and row values, so
 * the row loop is the same for lines by date, lines by month and two-branch elevation lines.
 */
#include "print/LineTablePages.h"

#include <cmath>

#include "dial/DialFamilies.h"
#include "platform/text/Format.h"
#include "print/HourTable.h"
#include "print/PageFrame.h"
#include "print/PrintStrings.h"
#include "tables/HourLineTable.h"
#include "tables/TableValues.h"

namespace qprint {

namespace {

using qdial::LitTest;
using qtables::TypeGroup;

using dialfamilies::MonoMonthStartIndex;

// Where a table starts, where its label column ends and the widths of a date group's columns.
struct Geometry {
    int x0, x1;
    int widths[3];
};

// The section number inside page is the key by which a description is found.
struct PageDescription {
    LinePage page;
    Geometry regular;  // the types with date lines
    Geometry monthly;  // the single-thread and the second shepherd's dial
    bool smallMonthlyFont;  // 250 high on the monthly layout
};

constexpr Geometry Wide(int x0, int x1) { return {x0, x1, {1300, 1300, 1300}}; }
constexpr Geometry kSixMonths{500, 1800, {900, 1000, 1000}};
constexpr Geometry kSevenMonths{300, 1000, {700, 900, 900}};
constexpr Geometry kElevationMonths{1000, 1700, {700, 900, 900}};

constexpr PageDescription kPages[] = {
    {{9, LineFamily::Temporal, false}, Wide(1500, 3000), kSixMonths, false},
    {{10, LineFamily::Temporal, true}, Wide(1300, 2800), kSevenMonths, true},
    {{11, LineFamily::Twilight, false}, Wide(1300, 3300), kSixMonths, false},
    {{12, LineFamily::Twilight, true}, Wide(1300, 3300), kSevenMonths, true},
    {{21, LineFamily::Azimuth, false}, Wide(1000, 2500), kSixMonths, false},
    {{22, LineFamily::Azimuth, true}, Wide(1300, 2800), {700, 1700, {700, 900, 900}}, true},
    {{23, LineFamily::Elevation, false}, Wide(1300, 3300), kElevationMonths, true},
    {{24, LineFamily::Elevation, true}, Wide(1300, 3300), kElevationMonths, true},
};

// Compares the section number alone. A page that is not in the table gets the first description,
// so the returned reference is valid for any argument.
const PageDescription& DescriptionOf(const LinePage& page) {
    for (const PageDescription& d : kPages)
        if (d.page.section == page.section) return d;
    return kPages[0];
}

// The lit tests by family: the printed ones. On the elevation pages a crossing must also exist:
// the sun reaches the row's altitude on that date (a crossing that does not exist keeps whatever
// values the record held, which the light tests alone would let through on the walls).
constexpr qtables::GroupTests kElevationTests = qtables::NeedingReached(kPrintedLightTests);

const qtables::GroupTests& TestsOf(LineFamily family) {
    return family == LineFamily::Elevation ? kElevationTests : kPrintedLightTests;
}

// Elevation would end up with the azimuth arrays, but the callers here handle that family before
// they get this far, since its points lie in records of their own.
const qtables::LineArrays& ArraysOf(LineFamily family) {
    switch (family) {
        case LineFamily::Temporal: return qtables::HourLineTableOf(qtables::Family::Temporal)->arrays;
        case LineFamily::Twilight: return qtables::HourLineTableOf(qtables::Family::Twilight)->arrays;
        case LineFamily::Azimuth:
        case LineFamily::Elevation: break;
    }
    return qtables::HourLineTableOf(qtables::Family::Azimuth)->arrays;
}

constexpr qtables::TypeSet kInterceptTypes = qtables::kHourAngleTypes;

// The number rule of the tables, with the blank that a page puts before its one-decimal form
// or after its exponent form.
std::string Value(double v, bool blankBefore, bool blankAfter) {
    // The limit has to agree with the one at which FormatTableNumber changes to the exponent form,
    // or the blank lands on the wrong side. With both flags false the text passes through
    // unchanged.
    const std::string text = FormatTableNumber(v);
    if (std::fabs(v) < 10000) return blankBefore ? " " + text : text;
    return blankAfter ? text + " " : text;
}

std::string HalfHourLabel(double v, bool leadingBlank) {
    const int n = static_cast<int>(v);
    // Expects a multiple of one half: 7.5 truncates to 7 and prints as " 7:30", and any other
    // fraction would also read as ":30".
    return qtext::Format(leadingBlank ? " %2d" : "%2d", n) + (v - n == 0 ? ":00" : ":30");
}

// The point of one group in one row (and branch): the date slot, type 14's month mark or the
// single-thread dial's month-mark index.
qtables::PointRef PointOf(const LinePage& page, const DialData& dial, int row, int branch, int column) {
    // The single-thread dial keeps its points along a year curve, so a month column must go
    // through MonoMonthStartIndex; the other types use the column directly as the slot.
    const bool mono = dial.DialType == DialKind::SingleThread;
    if (page.family == LineFamily::Elevation) {
        const ElevationPoint& p = mono ? dial.MonoElevationCurves[row].Branches[branch].Points[MonoMonthStartIndex[column]]
                                       : dial.ElevationLines[row].Branches[branch].Points[column];
        // Valid travels as the reached flag, which kElevationTests demands before a cell is
        // printed.
        return {p.Point, p.Valid};
    }
    const qtables::LineArrays& arrays = ArraysOf(page.family);
    return mono ? arrays.monoPoint(dial, row, MonoMonthStartIndex[column]) : arrays.datePoint(dial, row, column);
}

// Yields the text of the label column from the line's own value, not from the row number.
std::string RowLabel(const LinePage& page, const DialData& dial, int row) {
    switch (page.family) {
        case LineFamily::Temporal: {
            const bool blank = page.section == 9 && qtables::GroupOfType(dial.DialType) == qtables::TypeGroup::Vertical;
            return HalfHourLabel(ArraysOf(page.family).value(dial, row), blank);
        }
        case LineFamily::Twilight: {
            double v = ArraysOf(page.family).value(dial, row);
            // With both settings on, the hour is counted from the other end of the day: 18 becomes
            // 6.
            if (dial.ReverseItalic != 0 && dial.MorningEvening == 1) v = 24 - v;
            return HalfHourLabel(v, false);
        }
        case LineFamily::Azimuth: {
            double a = ArraysOf(page.family).value(dial, row);
            // Brings negative azimuths into the range of a full circle, so -90 prints as 270.
            if (a < 0) a += 360;
            return qtext::Format("%4d", static_cast<int>(a));
        }
        case LineFamily::Elevation: {
            // Branch 0 supplies the label for both sub-rows, which share one label cell.
            const double h = dial.DialType == DialKind::SingleThread ? dial.MonoElevationCurves[row].Branches[0].Value
                                                 : dial.ElevationLines[row].Branches[0].Value;
            return qtext::Format("%2d", static_cast<int>(h));
        }
    }
    return {};
}

int RowCount(LineFamily family) {
    // The row loop uses this count as an index limit, so the elevation curves of both dial layouts
    // must hold at least 19 records.
    return family == LineFamily::Elevation ? 19 : ArraysOf(family).rows;
}

}  // namespace

// The pointer leads into the constant table above, so it stays valid for the whole run and the
// caller must not free it. Null means that the section belongs to other pages.
const LinePage* LinePageOf(int section) {
    for (const PageDescription& d : kPages)
        if (d.page.section == section) return &d.page;
    return nullptr;
}

// Both the frame's font and the layout's fontHeight come from this function, which keeps the drawn
// text and the table measures in step. The smaller height serves monthly pages, which carry up to
// seven groups.
int LinePageFontHeight(const LinePage& page, DialKind dialType) {
    const auto group = qtables::GroupOfType(dialType);
    const bool monthly = group == TypeGroup::SingleThread || group == TypeGroup::Shepherd;
    return monthly && DescriptionOf(page).smallMonthlyFont ? 250 : 300;
}

// Works in a fixed order: group count, edges and rules, headers, then rows. The later steps rely
// on the column count that the edges have set, so a new column must be added in the layout, in
// head2 and in the rows alike.
std::optional<PrintedTableContent> BuildLineTable(const LinePage& page, const DialData& dial, int showCoordParam) {
    const auto group = qtables::GroupOfType(dial.DialType);
    if (!group || *group == TypeGroup::Analemmatic) return std::nullopt;
    const bool monthly = *group == TypeGroup::SingleThread || *group == TypeGroup::Shepherd;
    const bool elevation = page.family == LineFamily::Elevation;
    const PageDescription& description = DescriptionOf(page);
    const Geometry& g = monthly ? description.monthly : description.regular;
    // Seven groups on the second monthly page, because 31 December follows the six month starts.
    const int groups = monthly ? (page.second ? 7 : 6) : (page.second ? 4 : 3);
    // These two extra groups add four columns, which makes 1 + 9 + 4 = 14 on that page.
    const bool interceptGroups = page.family == LineFamily::Azimuth && !page.second && !monthly;

    PrintedTableContent t;
    TableLayout& layout = t.layout;
    layout.fontHeight = LinePageFontHeight(page, dial.DialType);
    layout.headerRuleFromEdge = 1;
    if (elevation) {
        layout.recordRows = 2;
        layout.recordRuleFromEdge = 1;
    }
    layout.edges = {g.x0, g.x1};
    layout.rules = {{0, true, {25}}};
    // Appends one group at the right end of the table: a rule on its left edge and a lighter kind
    // between its columns. Its right edge is left to the next group, or to the closing rule after
    // the last one.
    const auto addGroup = [&](int columns, int width0, int width1, int width2) {
        // Taken before any edge is added. On the first call there are two edges, so a is 1, the
        // new edges are 2, 3 and 4, the inner rules stand at 2 and 3, and the next group starts at
        // 4.
        const int a = static_cast<int>(layout.edges.size()) - 1;
        layout.rules.push_back({a, true, {25}});
        const int widths[3] = {width0, width1, width2};
        for (int c = 0; c < columns; ++c) {
            layout.edges.push_back(layout.edges.back() + widths[c]);
            if (c + 1 < columns) layout.rules.push_back({a + 1 + c, false, {}});
        }
    };
    // With the seven-month widths the table ends at 1000 + 7 * 2500 = 18500.
    for (int i = 0; i < groups; ++i) addGroup(3, g.widths[0], g.widths[1], g.widths[2]);
    if (interceptGroups)
        for (int n = 0; n < 2; ++n) addGroup(2, 1300, 1300, 0);
    layout.rules.push_back({layout.Columns(), true, {25}});

    // Headers.
    TableCells& cells = t.cells;
    int labelHead[2] = {kStrHour, kStrTemporal};
    switch (page.family) {
        case LineFamily::Temporal: labelHead[1] = monthly ? kStrTemporalShort : kStrTemporal; break;
        case LineFamily::Twilight: labelHead[1] = monthly ? kStrTwilightShort : kStrTwilight; break;
        case LineFamily::Azimuth: labelHead[0] = kStrLines, labelHead[1] = kStrAzimuth; break;
        case LineFamily::Elevation: labelHead[0] = kStrLines, labelHead[1] = monthly ? kStrElevation : kStrElevationLong; break;
    }
    cells.head1.push_back({0, 0, PrintString(labelHead[0])});
    cells.head2.push_back(PrintString(labelHead[1]));
    // Zero marks the solstice pages, whose titles depend on the latitude. Otherwise titles are
    // counted up from the first one, so the string numbers of the months and of the zodiac titles
    // must each be consecutive.
    const int firstTitle = monthly ? (page.second ? kStrFirstJuly : kStrFirstMonth) : (page.second ? kStrFirstZodiac : 0);
    // The two slot lists together cover the date slots 0 to 6, each once, so the two pages of a
    // family complete each other.
    constexpr int kSolsticeSlots[3] = {0, 3, 6};
    constexpr int kZodiacSlots[4] = {1, 2, 4, 5};
    const std::string frenchHour = PrintString(!page.second && !monthly ? kStrFrenchHour : kStrFrenchHour2);
    for (int i = 0; i < groups; ++i) {
        const int title = firstTitle ? firstTitle + i : SeasonHeader(kSolsticeDates.headers[i], dial.Latitude);
        cells.head1.push_back({1 + 3 * i, 3 + 3 * i, PrintString(title)});
        cells.head2.push_back(frenchHour);
        cells.head2.push_back(PrintString(showCoordParam ? kStrAzimuth : kStrX));
        cells.head2.push_back(PrintString(showCoordParam ? kStrElevation : kStrY));
    }
    if (interceptGroups) {
        for (int n = 1; n <= 2; ++n) {
            // With three date groups this is column 10 for the first intercept and 12 for the
            // second.
            const int c = 1 + 3 * groups + 2 * (n - 1);
            cells.head1.push_back({c, c + 1, qtext::Format("%s %d", PrintString(kStrIntercept), n)});
            cells.head2.push_back(PrintString(kStrX));
            cells.head2.push_back(PrintString(kStrY));
        }
    }

    // The number forms of the page.
    const bool trailingBlank = page.section == 12 || (page.section == 9 && !monthly);
    const bool leadingBlank = page.section == 24 && monthly;

    // Rows: one per line, or one per branch of an elevation line (upper sub-row first).
    const qtables::CellLight test(TestsOf(page.family)[static_cast<int>(*group)], dial);
    const int lines = RowCount(page.family);
    const int branches = elevation ? 2 : 1;
    const int columns = layout.Columns();
    // The intercept columns and their headers remain on the page for a type outside the set; only
    // their cells stay blank.
    const bool printsIntercepts = interceptGroups && qtables::Has(kInterceptTypes, dial.DialType);
    const LitTest curveTest = kPrintedInterceptTests[static_cast<int>(*group)].For(dial);
    for (int r = 0; r < lines; ++r) {
        const std::string label = RowLabel(page, dial, r);
        if (elevation) cells.spans.push_back({0, 0, 2 + 2 * r, 3 + 2 * r, label});
        for (int s = 0; s < branches; ++s) {
            // Elevation branches: half 1 over half 0 on the date-line layout, half 0 first by months.
            const int branch = elevation ? (monthly ? s : 1 - s) : 0;
            // Full width from the start, so whatever is skipped below prints as a blank cell
            // without shifting the others.
            std::vector<std::string> row(columns);
            if (!elevation) row[0] = label;
            for (int i = 0; i < groups; ++i) {
                // The second monthly page reads marks 6 to 12, the first reads 0 to 5.
                const int column = monthly ? (page.second ? 6 + i : i) : (page.second ? kZodiacSlots[i] : kSolsticeSlots[i]);
                const qtables::PointRef ref = PointOf(page, dial, r, branch, column);
                const DialPoint& p = ref.point;
                // Skips the hour together with the coordinates, so a group is either complete or
                // empty. The row itself is still printed with its label.
                if (!test(p, ref.reached)) continue;
                const auto [first, second] = CoordinateValues(dial, p, showCoordParam);
                row[1 + 3 * i] = qtables::TimeCell(p.Aux).window;
                row[2 + 3 * i] = Value(first, leadingBlank, trailingBlank);
                row[3 + 3 * i] = Value(second, false, trailingBlank);
            }
            if (printsIntercepts) {
                const auto found = qtables::SearchIntercepts(
                    ArraysOf(page.family).curvePoints(dial, r), 95, qtables::WindowOf(dial),
                    [&](const DialPoint& p) { return curveTest(p); });
                // Either all four values are written or none of them.
                if (found) {
                    const int c = 1 + 3 * groups;
                    row[c] = FormatTableNumber(found->x1);
                    row[c + 1] = FormatTableNumber(found->y1);
                    row[c + 2] = FormatTableNumber(found->x2);
                    row[c + 3] = FormatTableNumber(found->y2);
                }
            }
            cells.rows.push_back(std::move(row));
        }
    }
    return t;
}

// The frame opens, and reports the page size, before the table is built. A dial type without a
// table therefore gives a blank page of the usual size, without even a heading.
void PrintLineTablePage(PageContext& ctx, int section) {
    const LinePage* page = LinePageOf(section);
    if (!page) return;
    PageFrame frame(ctx);
    if (!frame.BeginTablePage(LinePageFontHeight(*page, ctx.dial.DialType))) return;
    const auto table = BuildLineTable(*page, ctx.dial, ctx.showCoordParam);
    if (!table) return;
    frame.DrawPageHeading(table->layout.Left(), table->layout.Right());
    DrawTable(ctx.canvas, table->layout, table->cells);
}

}  // namespace qprint
