#pragma once
// The printed lemniscate table (print sections 15 to 18): for every half hour, where the shadow
// of that mean-time hour falls on 37 days of the year (1, 11 and 21 of each month and 31
// December), ten days to a sub-row, on four pages split by the hour of the day. One builder and
// a slice of the 49 hours per page. Dial types whose lemniscates are not computed print the
// page without values. No wx.
#include <optional>

#include "print/PageContext.h"
#include "print/PrintedTable.h"

namespace qprint {

struct LemniscateSlice {
    int first;  // the first French-hour record of the page
    int count;
};
// The slice of print section 15..18; nothing for another section.
std::optional<LemniscateSlice> LemniscateSliceOf(int section);

// "1-gen" .. "21-dic", "31-dic": day mark j (0..36) with the first three letters of its month's name.
std::string LemniscateDayLabel(int j);

TableLayout LemniscateLayout();
TableCells LemniscateCells(const DialData& dial, const LemniscateSlice& slice, int showCoordParam);

void PrintLemniscatePage(PageContext& ctx, int section);

}  // namespace qprint
