/*
 * Builds and prints one table that depends on no dial: 31 day rows under a header of month names.
 * PrintEquationOfTimePage hands DrawTablePage a callback that joins the cached layout with freshly
 * made cells, and each day's value in seconds is turned to text by FormatEquationOfTime.
 */
#include "print/EquationOfTimePage.h"

#include <cmath>

#include "astro/AstroMath.h"
#include "dial/DailyTables.h"
#include "platform/text/Format.h"
#include "print/PrintStrings.h"

namespace qprint {

namespace {

// The day column, then the twelve months, 1500 each; one header row of 700; every edge and the
// rules under the header and at the bottom doubled.
TableLayout MakeLayout() {
    TableLayout layout;
    layout.edges = {700};
    // Fourteen edges bound thirteen columns, from 700 to 20200.
    for (int k = 0; k < 13; ++k) layout.edges.push_back(layout.edges.back() + 1500);
    for (int k = 0; k <= 13; ++k) layout.rules.push_back({k, true, {kDoubleRule}});
    layout.headerRows = 1;
    layout.headerRowHeight = 700;
    layout.ruleDoubles = {{1, kDoubleRule}, {-1, kDoubleRule}};
    return layout;
}

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

std::string FormatEquationOfTime(double seconds) {
    const int minutes = static_cast<int>(std::fabs(seconds) / 60);
    const int rest = static_cast<int>(std::fabs(seconds) - 60 * minutes);
    // With zero whole minutes the sign would be lost, since -0 is 0: -30 gives "-0:30" here, while
    // -75 goes on to the line below and gives "-1:15".
    if (seconds > -60 && seconds < 0) return qtext::Format("-0:%02d", rest);
    return qtext::Format("%2d:%02d", SignOf(seconds) * minutes, rest);
}

const TableLayout& EquationOfTimeLayout() {
    static const TableLayout layout = MakeLayout();
    return layout;
}

TableCells EquationOfTimeCells() {
    TableCells cells;
    cells.head1.push_back({0, 0, PrintString(kStrEquationOfTime),
                           qcanvas::kTextCenter | qcanvas::kTextWordBreak | qcanvas::kTextNoClip});
    for (int m = 1; m <= 12; ++m) cells.head1.push_back({m, m, PrintString(kStrJanuary + m - 1)});
    for (int d = 1; d <= 31; ++d) {
        std::vector<std::string> row = {qtext::Format("%d", d)};
        // A day past the month's end, such as 30 February, never reaches DayOfYear.
        for (int m = 1; m <= 12; ++m)
            row.push_back(d > kMonthDays[m - 1] ? std::string(" ")
                                                : FormatEquationOfTime(EquationOfTimeByDay(DayOfYear(d, m) - 1)));
        cells.rows.push_back(std::move(row));
    }
    return cells;
}

void PrintEquationOfTimePage(PageContext& ctx) {
    DrawTablePage(ctx, 300, [](const DialData&, int) {
        const TableLayout& layout = EquationOfTimeLayout();
        TablePage page{layout.Left(), layout.Right(), {}};
        // The table takes the layout's address, which stays valid because the layout is static.
        page.tables.push_back({&layout, EquationOfTimeCells(), 0});
        return std::optional<TablePage>(page);
    });
}

}  // namespace qprint
