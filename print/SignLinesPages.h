#pragma once
// The printed tables of the ascendant lines (print section 13) and of the ecliptic lines
// (section 14): two tables stacked on the page, the dates 21/12 to 21/5 over 21/6 to 21/11
// (1 January to 1 June over 1 July to 31 December on the single-thread and the second
// shepherd's dial), each date giving the time the shadow reaches the line and where; under the
// ascendant lines of the dials with straight lines, where each line leaves the drawing window.
// Numbers take the exponent form from 1000 on. No wx.
#include "print/HourTable.h"

namespace qprint {

struct SignLinesPage {
    const HourFamily* family;
    int rows;         // the lines printed: records 0, 2, .. 2 (rows - 1)
    int labelHead2;   // string id under "linee"
    bool signLabels;  // rows named after the signs ("capric." ..), else by the record's hour
    bool interceptBlock;  // the third table, on types 0, 1, 2, 3, 4 and 11
};
extern const SignLinesPage kAscendantPage;  // section 13
extern const SignLinesPage kEclipticPage;   // section 14

// The page's tables for `dial` (nothing for the types without this page).
std::optional<TablePage> SignLinesTables(const SignLinesPage& page, const DialData& dial, int showCoordParam);

void PrintAscendantLinesPage(PageContext& ctx);
void PrintEclipticHoursPage(PageContext& ctx);

}  // namespace qprint
