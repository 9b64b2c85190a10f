/*
 * Turns a section number into a run of hour records and draws them as one page of a fixed-size
 * table. PrintLemniscatePage looks up the slice, opens the page frame, builds layout and cells
 * apart from each other and passes both to DrawTable. The two builders agree only through column
 * and row numbers: column 0 holds the hour and pair k owns columns 1 + 2k and 2 + 2k, so a change
 * to the constants below has to hold in both. The frame must be open before drawing, because it
 * selects the pen and font.
 */
#include "print/LemniscatePages.h"

#include <optional>

#include "dial/MonthNames.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "print/PageFrame.h"
#include "print/PrintStrings.h"
#include "tables/HourLineTable.h"

namespace qprint {

namespace {

constexpr int kPairs = 10;
constexpr int kDays = 37;
constexpr int kSubRows = 4;
constexpr int kHeaderRows = 5;

}  // namespace

// The slices join without gap or overlap, 12 + 12 + 12 + 13 = 49 records, with the odd record on
// the last page.
std::optional<LemniscateSlice> LemniscateSliceOf(int section) {
    switch (section) {
        case 15: return LemniscateSlice{0, 12};
        case 16: return LemniscateSlice{12, 12};
        case 17: return LemniscateSlice{24, 12};
        case 18: return LemniscateSlice{36, 13};
        default: return std::nullopt;
    }
}

// Three marks to a month: j = 10 gives month index 3 and day 11. The last mark needs its own case
// because 36 / 3 is 12, one past December's index.
std::string LemniscateDayLabel(int j) {
    constexpr int kDayOfMark[3] = {1, 11, 21};
    const int month = j == kDays - 1 ? 11 : j / 3;
    const int day = j == kDays - 1 ? 31 : kDayOfMark[j % 3];
    return qtext::Format("%d-%s", day, qtext::Translated(qdial::kMonthAbbreviations[month]));
}

TableLayout LemniscateLayout() {
    TableLayout layout;
    layout.edges = {500};
    // The 21 edges here run from 1800 to 19800; with the edge at 500 they bound the hour column
    // and twenty value columns.
    for (int i = 0; i <= 2 * kPairs; ++i) layout.edges.push_back(1800 + 900 * i);
    layout.rules = {{0, true, {25}}};
    for (int k = 0; k < kPairs; ++k) {
        layout.rules.push_back({1 + 2 * k, true, {25}});
        layout.rules.push_back({2 + 2 * k, false, {}, 4});
    }
    layout.rules.push_back({layout.Columns(), true, {25}});
    layout.fontHeight = 250;
    layout.rowHeight = 300;
    layout.headerRows = kHeaderRows;
    layout.headerRuleFromEdge = 1;
    layout.splitHeaderRows = 4;
    layout.recordRows = kSubRows;
    layout.recordRuleFromEdge = 1;
    layout.doubleRecordTops = true;
    return layout;
}

TableCells LemniscateCells(const DialData& dial, const LemniscateSlice& slice, int showCoordParam) {
    TableCells cells;
    cells.spans.push_back({0, 0, 0, 3, PrintString(kStrLemniscate)});
    // The date labels of the first three sub-rows pair by pair, then those of the fourth.
    for (int k = 0; k < kPairs; ++k)
        for (int s = 0; s < 3; ++s) cells.spans.push_back({1 + 2 * k, 2 + 2 * k, s, s, LemniscateDayLabel(10 * s + k)});
    // Marks 30 to 36 fill pairs 0 to 6 only, so the last three pairs have no fourth date.
    for (int j = 30; j < kDays; ++j) cells.spans.push_back({1 + 2 * (j - 30), 2 + 2 * (j - 30), 3, 3, LemniscateDayLabel(j)});
    cells.spans.push_back({0, 0, 4, 4, PrintString(kStrHour)});
    for (int k = 0; k < kPairs; ++k) {
        cells.spans.push_back({1 + 2 * k, 1 + 2 * k, 4, 4, PrintString(showCoordParam ? kStrAzimuth : kStrX)});
        cells.spans.push_back({2 + 2 * k, 2 + 2 * k, 4, 4, PrintString(showCoordParam ? kStrElevation : kStrY)});
    }

    // The lemniscates of the dial types whose lemniscate table is greyed are not computed: their
    // records hold an earlier dial's points, which must not print as this dial's.
    const qtables::HourLineTable& table = *qtables::HourLineTableOf(qtables::Family::Lemniscate);
    const bool computed = qtables::Has(table.cellTypes, dial.DialType);
    // A point is printed as the lemniscate table shows it.
    std::optional<qtables::CellLight> light;
    // Stays empty for a type that is not computed; the loop below tests computed before it
    // dereferences this.
    if (computed) light.emplace(table.light[static_cast<int>(*qtables::GroupOfType(dial.DialType))], dial);
    for (int r = 0; r < slice.count; ++r) {
        const HourLineRecord& line = dial.FrenchLines[slice.first + r];
        // Record 2, for example, takes rows 13 to 16.
        const int top = kHeaderRows + kSubRows * r;
        cells.spans.push_back({0, 0, top, top + kSubRows - 1, FormatHourLabel(line.Hour)});
        for (int s = 0; s < kSubRows; ++s) {
            // Every row has the full width, so an unlit point leaves two blank cells and later
            // columns keep their places. Column 0 stays empty because the hour is a span over the
            // four sub-rows.
            std::vector<std::string> row(1 + 2 * kPairs);
            for (int k = 0; computed && k < kPairs && 10 * s + k < kDays; ++k) {
                const DialPoint& p = line.Lemniscate[10 * s + k];
                if (!(*light)(p)) continue;
                // The azimuth from the meridian on the vertical dial alone.
                const double first = showCoordParam == 0 ? p.X : (dial.DialType == DialKind::Vertical ? p.Azimuth + dial.Declination : p.Azimuth);
                const double second = showCoordParam == 0 ? p.Y : p.Altitude;
                row[1 + 2 * k] = FormatTableNumber(first);
                row[2 + 2 * k] = FormatTableNumber(second);
            }
            cells.rows.push_back(std::move(row));
        }
    }
    return cells;
}

void PrintLemniscatePage(PageContext& ctx, int section) {
    const auto slice = LemniscateSliceOf(section);
    if (!slice) return;
    PageFrame frame(ctx);
    // The same height as the layout's fontHeight; change both together.
    if (!frame.BeginTablePage(250)) return;
    const TableLayout layout = LemniscateLayout();
    const TableCells cells = LemniscateCells(ctx.dial, *slice, ctx.showCoordParam);
    frame.DrawPageHeading(layout.Left(), layout.Right());
    DrawTable(ctx.canvas, layout, cells);
}

}  // namespace qprint
