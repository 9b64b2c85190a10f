#pragma once
// The printed table of the French hours at the solstices and equinoxes (print section 3): for
// each half hour, the hour line's angle, its points on the winter solstice, equinox and summer
// solstice date lines, and where the straight hour lines leave the drawing window; a table by
// month (January to June) for the single-thread and the second shepherd's dial. No wx.
#include "print/PageContext.h"
#include "print/PrintedTable.h"
#include "tables/LightTests.h"

namespace qprint {

// The layout of a type group's table.
const TableLayout& FrenchSolsticesLayout(qtables::TypeGroup group);
// The cells of the table of `dial` (its type in a known group).
TableCells FrenchSolsticesCells(const DialData& dial, int showCoordParam);

void PrintFrenchHoursSolsticesPage(PageContext& ctx);

}  // namespace qprint
