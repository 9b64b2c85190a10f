#pragma once
// The printed table of the equation of time (print section 25): the days of a common year in
// 31 rows by 12 months, each the correction in minutes and seconds. No wx.
#include <string>

#include "print/HourTable.h"

namespace qprint {

// The correction of `seconds` as the table writes it: "%2d:%02d" of the signed whole minutes
// and the whole seconds, both truncated; "-0:ss" between -60 and 0 seconds.
std::string FormatEquationOfTime(double seconds);

const TableLayout& EquationOfTimeLayout();
// The header and the 31 day rows; a day the month lacks is a single blank.
TableCells EquationOfTimeCells();

void PrintEquationOfTimePage(PageContext& ctx);

}  // namespace qprint
