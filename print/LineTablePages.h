#pragma once
// The printed tables of the temporal, twilight, azimuth and elevation lines (print sections 9 to
// 12 and 21 to 24): for every line one row (two sub-rows on the elevation pages, one per branch),
// for every date one group of three cells, the French hour of the crossing and its coordinate
// pair; the azimuth page of the solstices adds where the straight lines leave the drawing window.
// The single-thread and the second shepherd's dial list the first days of the months instead
// (January to June on the first page of a family, July to 31 December on the second). The eight
// pages are one builder over a description each; the analemmatic dials have no table. No wx.
#include <optional>

#include "print/PageContext.h"
#include "print/PrintedTable.h"

namespace qprint {

enum class LineFamily { Temporal, Twilight, Azimuth, Elevation };

struct LinePage {
    int section;
    LineFamily family;
    bool second;  // the zodiac lines, or July to December
};

// The page of print section `section`, or nothing.
const LinePage* LinePageOf(int section);

// The font height of the page for a dial type.
int LinePageFontHeight(const LinePage& page, DialKind dialType);

struct PrintedTableContent {
    TableLayout layout;
    TableCells cells;
};

// The table of `page` for `dial`; nothing for the analemmatic dials and a type outside 0..14.
std::optional<PrintedTableContent> BuildLineTable(const LinePage& page, const DialData& dial, int showCoordParam);

// Draws the page of `section` (one of the eight).
void PrintLineTablePage(PageContext& ctx, int section);

}  // namespace qprint
