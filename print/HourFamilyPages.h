#pragma once
// The printed tables of the French, Italian and Babylonian hours (print sections 3 to 8): for
// each half hour, where the hour line meets the date lines (the solstices and equinoxes, or the
// sign pairs between them), with the French hour line's angle or the time the shadow reaches
// the point, and where the straight hour lines leave the drawing window; tables by month for
// the single-thread and the second shepherd's dial (January to June on the solstice pages, July
// to 31 December on the zodiac pages). One description per page (HourPage): its family, its
// dates, its layouts and its particular rules; one cell builder for all six. No wx.
#include "print/HourTable.h"

namespace qprint {

enum class HourLabels {
    French,      // the hour, and the line's angle outside the month layouts
    Italian,     // the Italian hour and its bell-tower form
    Babylonian,  // the hour
};

// The layouts of a page by type group (nullptr: the group prints a blank page).
struct HourPageLayouts {
    const TableLayout* vertical;     // types 0, 9, 10
    const TableLayout* other;        // types 1-4, 7, 8, 11, 13
    const TableLayout* analemmatic;  // types 5, 6
    const TableLayout* months;       // types 12, 14
};

struct HourPage {
    const HourFamily* family;
    HourLabels labels;
    bool solstices;  // the solstice dates and January to June; else the sign pairs and July on
    HourPageLayouts layouts;
    // The font is chosen before the dial type is looked at (300), or by the layout after it.
    bool fontBeforeType;
    // Particular rules of single pages:
    // on the vertical dials the first date group writes its minutes "%02d  ".
    bool wallFirstGroupPaddedMinutes = false;
};

extern const HourPage kFrenchSolsticesPage;     // section 3
extern const HourPage kFrenchZodiacPage;        // section 4
extern const HourPage kItalianSolsticesPage;    // section 5
extern const HourPage kItalianZodiacPage;       // section 6
extern const HourPage kBabylonianSolsticesPage;  // section 7
extern const HourPage kBabylonianZodiacPage;    // section 8

// An Italian row's labels: the hour h (24 - h when the hours run backwards) and the bell-tower
// hour h - 0.5 (h + 0.5 backwards), brought into 0..24 (24 itself stays).
struct ItalianLabels {
    std::string hour;
    std::string bellTower;
};
ItalianLabels ItalianRowLabels(double hour, bool reverse);

// The layout of a dial type on a page; nullptr for a blank page.
const TableLayout* HourPageLayout(const HourPage& page, DialKind dialType);
// The cells of the table of `dial` (its type having a layout on the page).
TableCells HourPageCells(const HourPage& page, const DialData& dial, int showCoordParam);
void PrintHourPage(PageContext& ctx, const HourPage& page);

// Section 3's layout of a type group and its cells.
const TableLayout& FrenchSolsticesLayout(qtables::TypeGroup group);
TableCells FrenchSolsticesCells(const DialData& dial, int showCoordParam);

void PrintFrenchHoursSolsticesPage(PageContext& ctx);
void PrintFrenchHoursZodiacPage(PageContext& ctx);
void PrintItalianHoursSolsticesPage(PageContext& ctx);
void PrintItalianHoursZodiacPage(PageContext& ctx);
void PrintBabylonianHoursSolsticesPage(PageContext& ctx);
void PrintBabylonianHoursZodiacPage(PageContext& ctx);

}  // namespace qprint
