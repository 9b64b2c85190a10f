/*
 * Supplies what the line table pages share: the cell builder, the accessors for each line family,
 * the date sets and the drawing sequence. A page fills a LineTableSource, usually from a
 * HourFamily and a DateSet, and LineTableCells calls its functions row by row, placing text by
 * column arithmetic alone. DrawTablePage then runs the page's builder and draws the result. The
 * accessors return references and pointers into the dial, so the dial has to outlive their use.
 */
#include "print/HourTable.h"

#include "dial/DialFamilies.h"
#include "platform/text/Format.h"
#include "print/PageFrame.h"
#include "print/PrintStrings.h"

namespace qprint {

using qtables::TypeGroup;
using dialfamilies::MonoMonthStartIndex;

TableCells LineTableCells(const LineTableSource& source, const DialData& dial, int showCoordParam) {
    TableCells cells;
    cells.head1 = source.labelHead1;
    cells.head2 = source.labelHead2;
    // The label count comes from the second header row, so that row needs one entry per label
    // column even if its text is empty. All later column positions build on it.
    const int labels = static_cast<int>(source.labelHead2.size());
    const int width = source.dateCells == DateCells::Pair ? 2 : 3;
    const std::string first = PrintString(showCoordParam ? kStrAzimuth : kStrX);
    const std::string second = PrintString(showCoordParam ? kStrElevation : kStrY);
    const int groups = static_cast<int>(source.groupHeaders.size());
    for (int g = 0; g < groups; ++g) {
        // With two labels and three cells per date, group 1 covers columns 5 to 7. The header span
        // includes its last column.
        const int from = labels + width * g;
        cells.head1.push_back({from, from + width - 1, source.groupHeaders[g]});
        if (width == 3) cells.head2.push_back(source.firstCellHeader);
        cells.head2.push_back(first);
        cells.head2.push_back(second);
    }
    // For the wide French table this is 2 + 3 * 3 = 11: the intercept spans cover columns 11 to 12
    // and 13 to 14, making 15 columns in all.
    const int interceptsFrom = labels + width * groups;
    if (source.interceptColumns) {
        for (int n = 0; n < 2; ++n) {
            cells.head1.push_back({interceptsFrom + 2 * n, interceptsFrom + 2 * n + 1,
                                   qtext::Format("%s %d", PrintString(kStrIntercept), n + 1)});
            // Intercepts are headed x and y whatever showCoordParam says, unlike the date groups,
            // which may switch to azimuth and elevation.
            cells.head2.push_back(PrintString(kStrX));
            cells.head2.push_back(PrintString(kStrY));
        }
    }
    const int columns = interceptsFrom + (source.interceptColumns ? 4 : 0);

    for (int i = 0; i < source.rows; ++i) {
        std::vector<std::string> row = source.labels(i);
        // Brings the row to full width with empty strings. The writes below index cells directly,
        // so they depend on this.
        row.resize(columns);
        bool anyShown = false;
        for (int g = 0; g < groups; ++g) {
            // The point is fetched before it is tested, so `point` must return a valid reference
            // for hidden dates too.
            const DialPoint& p = source.point(i, g);
            if (!source.shown(g, p)) continue;
            anyShown = true;
            // A first cell, if there is one, advances `c`, so the pair lands in the group's last
            // two columns; for Pair it starts at the group's first column.
            int c = labels + width * g;
            if (source.dateCells == DateCells::DistanceAndPair) row[c++] = FormatTableNumber(p.Aux, source.bound);
            if (source.dateCells == DateCells::TimeAndPair)
                row[c++] = source.time ? source.time(g, p.Aux) : FormatTimeOfDay(p.Aux);
            const CoordinatePair pair = PointCoordinates(dial, p, showCoordParam, source.bound);
            row[c] = pair.first;
            row[c + 1] = pair.second;
        }
        if (source.interceptColumns && source.intercepts) {
            if (const auto found = source.intercepts(i)) {
                row[interceptsFrom] = FormatTableNumber(found->x1, source.bound);
                row[interceptsFrom + 1] = FormatTableNumber(found->y1, source.bound);
                row[interceptsFrom + 2] = FormatTableNumber(found->x2, source.bound);
                row[interceptsFrom + 3] = FormatTableNumber(found->y2, source.bound);
            }
        }
        // Runs last so that it can overwrite any cell and knows whether a date was shown. The row
        // is moved away right after.
        if (source.finish) source.finish(i, anyShown, row);
        cells.rows.push_back(std::move(row));
    }
    return cells;
}

std::string FormatTimeOfDay(double hours) {
    const int whole = static_cast<int>(hours);
    // Truncating the minutes keeps them below 60: 7.999 leaves 59.94 and prints 59, where rounding
    // would print 60. A time of 13.5 gives "13:30".
    return qtext::Format("%2d:", whole) + qtext::Format("%02d", static_cast<int>((hours - whole) * 60));
}

// The entries follow the member order of HourFamily: hour, date, curve, mono. The explicit
// reference return types keep the points inside the dial instead of copying them. Indexes are not
// checked here.
const HourFamily kFrenchHours{
    [](const DialData& d, int i) { return d.FrenchLines[i].Hour; },
    [](const DialData& d, int i, int slot) -> const DialPoint& { return d.FrenchLines[i].DatePoints[slot]; },
    [](const DialData& d, int i) { return d.FrenchCurves[i].Points.data(); },
    [](const DialData& d, int i, int n) -> const DialPoint& { return d.MonoFrenchCurves[i].Points[n]; },
};
const HourFamily kItalianHours{
    [](const DialData& d, int i) { return d.ItalianLines[i].Value; },
    [](const DialData& d, int i, int slot) -> const DialPoint& { return d.ItalianLines[i].DatePoints[slot]; },
    [](const DialData& d, int i) { return d.ItalianCurves[i].Points.data(); },
    [](const DialData& d, int i, int n) -> const DialPoint& { return d.MonoItalianCurves[i].Points[n]; },
};
const HourFamily kBabylonianHours{
    [](const DialData& d, int i) { return d.BabylonianLines[i].Value; },
    [](const DialData& d, int i, int slot) -> const DialPoint& { return d.BabylonianLines[i].DatePoints[slot]; },
    [](const DialData& d, int i) { return d.BabylonianCurves[i].Points.data(); },
    [](const DialData& d, int i, int n) -> const DialPoint& { return d.MonoBabylonianCurves[i].Points[n]; },
};

const HourFamily kAscendantLines{
    [](const DialData& d, int i) { return d.AscendantLines[i].Value; },
    [](const DialData& d, int i, int slot) -> const DialPoint& { return d.AscendantLines[i].DatePoints[slot]; },
    [](const DialData& d, int i) { return d.AscendantCurves[i].Points.data(); },
    [](const DialData& d, int i, int n) -> const DialPoint& { return d.MonoAscendantCurves[i].Points[n]; },
};
const HourFamily kEclipticLines{
    [](const DialData& d, int i) { return d.EclipticLines[i].Value; },
    [](const DialData& d, int i, int slot) -> const DialPoint& { return d.EclipticLines[i].DatePoints[slot]; },
    [](const DialData& d, int i) { return d.EclipticCurves[i].Points.data(); },
    [](const DialData& d, int i, int n) -> const DialPoint& { return d.MonoEclipticCurves[i].Points[n]; },
};

// The three lists run in parallel, one entry per date. Leaving the marks empty makes
// FamilyDatePoint read the date slots for every dial type.
const DateSet kSolsticeDates{{kStrWinter, kStrEquinoxes, kStrSummer}, {0, 3, 6}, {}};
const DateSet kFirstHalfMonths{{40310, 40311, 40312, 40313, 40314, 40315},
                               {0, 1, 2, 3, 4, 5},
                               {MonoMonthStartIndex.begin(), MonoMonthStartIndex.begin() + 6}};
// These slots fill the gaps left by kSolsticeDates, so the two sets together use slots 0 to 6 once
// each.
const DateSet kSignPairDates{{40316, 40317, 40318, 40319}, {1, 2, 4, 5}, {}};
// Takes the marks from the seventh on, so MonoMonthStartIndex must hold 13 entries to match the
// seven headers.
const DateSet kSecondHalfMonths{{40320, 40321, 40322, 40323, 40324, 40325, 40326},
                                {6, 7, 8, 9, 10, 11, 12},
                                {MonoMonthStartIndex.begin() + 6, MonoMonthStartIndex.end()}};

int SeasonHeader(int header, double latitudeDeg) {
    // Written as a negation so that a latitude that is not a number also keeps the header. Just
    // the heading changes; the points still come from the same slots.
    if (!(latitudeDeg < 0)) return header;
    if (header == kStrWinter) return kStrSummer;
    if (header == kStrSummer) return kStrWinter;
    return header;
}

const DialPoint& FamilyDatePoint(const HourFamily& family, const DateSet& set, const DialData& dial, int row,
                                 int g) {
    // Both conditions are needed: the marks index the single-thread curve, and a set without marks
    // has no entry to read.
    if (dial.DialType == DialKind::SingleThread && !set.monoMarks.empty()) return family.mono(dial, row, set.monoMarks[g]);
    return family.date(dial, row, set.slots[g]);
}

std::optional<qtables::Intercepts> FamilyIntercepts(const HourFamily& family, const DialData& dial, int row) {
    const auto group = qtables::GroupOfType(dial.DialType);
    if (!group) return std::nullopt;
    // Uses the intercept test table, not the light tests that decide which date points are
    // printed, so the two can differ for one dial.
    const qdial::LitTest test = kPrintedInterceptTests[static_cast<int>(*group)].For(dial);
    // 95 is the number of points in a traced curve and must match the arrays that `curve` returns.
    return qtables::SearchIntercepts(family.curve(dial, row), 95, qtables::WindowOf(dial),
                                     [&](const DialPoint& p) { return test(p); });
}

bool IsMonthLayout(TypeGroup group) { return group == TypeGroup::SingleThread || group == TypeGroup::Shepherd; }

void DrawTablePage(PageContext& ctx, int fontHeight, const TablePageBuilder& build) {
    PageFrame frame(ctx);
    if (!frame.BeginTablePage(fontHeight)) return;
    const std::optional<TablePage> page = build(ctx.dial, ctx.showCoordParam);
    // At this point the page has already been begun, so a dial without a table still gets its
    // page, without heading or table.
    if (!page || page->tables.empty()) return;
    // Waits for the builder because the height belongs to the layout. With several tables the
    // first one decides the font selected here, and the heading is drawn after that choice.
    if (fontHeight == 0) frame.SelectTableFont(page->tables.front().layout->fontHeight);
    frame.DrawPageHeading(page->headingLeft, page->headingRight);
    for (const PlacedTable& t : page->tables) DrawTable(ctx.canvas, *t.layout, t.cells, t.topRule);
}

}  // namespace qprint
