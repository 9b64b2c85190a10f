/*
 * Prints a table of 49 French hour lines, in one of four column layouts picked by the dial type's
 * group. PrintFrenchHoursSolsticesPage starts the page, checks that the type has a group, and then
 * takes the layout and the cells from two functions that both branch on that group, so their
 * column counts must agree: 13 for the month layout, 11 for the analemmatic dials, 15 for the
 * rest. A point that fails the group's light test leaves its cells empty, while its row still
 * prints.
 */
#include "print/FrenchHoursPage.h"

#include "platform/text/Format.h"
#include "print/PageFrame.h"
#include "print/PrintStrings.h"
#include "tables/HourLineTable.h"

namespace qprint {

namespace {

using qtables::TypeGroup;

// Column edges and rules of the three layouts.
const TableLayout kWideVertical{
    {500, 1700, 3000, 4300, 5600, 6900, 8200, 9500, 10800, 12100, 13400, 14700, 16000, 17300, 18600, 19900},
    {{0, true, {25}}, {2, true, {25}}, {5, true, {25}}, {8, true, {25}}, {11, true, {25}}, {13, true, {25}},
     {15, true, {-25, 25}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}, {12, false, {}}, {14, false, {}}},
};
// The edges are copied during static initialization, so kWideVertical must stay defined above this
// one.
const TableLayout kWideOther{
    kWideVertical.edges,
    {{0, true, {25}}, {2, true, {25}}, {11, true, {25}}, {15, true, {-25}},
     {5, true, {}}, {8, true, {}}, {13, true, {}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}, {12, false, {}}, {14, false, {}}},
};
// Twelve edges for the eleven columns of an analemmatic dial: the wide layouts' last four columns,
// the intercepts, are absent.
const TableLayout kNarrow{
    {1000, 2200, 3500, 4800, 6100, 7400, 8700, 10000, 11300, 12600, 13900, 15200},
    {{0, true, {25}}, {2, true, {25}}, {5, true, {25}}, {8, true, {25}}, {11, true, {-25}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}},
};
// One hour column of 1800, then a pair of 1300 columns for each of six months.
const TableLayout kMonths{
    {1000, 2800, 4100, 5400, 6700, 8000, 9300, 10600, 11900, 13200, 14500, 15800, 17100, 18400},
    {{0, true, {25}}, {1, true, {25}}, {3, true, {25}}, {5, true, {25}}, {7, true, {25}}, {9, true, {25}},
     {11, true, {25}}, {13, true, {25}},
     {2, false, {}}, {4, false, {}}, {6, false, {}}, {8, false, {}}, {10, false, {}}, {12, false, {}}},
    300,
    1,
};

// The dial types whose rows print the line's angle and, from the curve, the intercepts (the
// analemmatic dials print the angle always and have no intercept columns).
constexpr qtables::TypeSet kAngleAndInterceptTypes = qtables::Types({0, 1, 2, 3, 4, 11});
// The first day of January to June on the single-thread dial's year of tenths of a day.
constexpr int kMonoMonthIndex[6] = {0, 315, 595, 905, 1205, 1515};

bool IsMonthLayout(TypeGroup g) { return g == TypeGroup::SingleThread || g == TypeGroup::Shepherd; }

// The same showCoordParam goes to PointCoordinates for the cells, so headings and numbers switch
// together between x, y and azimuth, elevation.
std::vector<std::string> PairHeaders(int showCoordParam) {
    return {PrintString(showCoordParam ? kStrAzimuth : kStrX), PrintString(showCoordParam ? kStrElevation : kStrY)};
}

TableCells MonthCells(const DialData& dial, TypeGroup group, int showCoordParam) {
    TableCells cells;
    cells.head1.push_back({0, 0, PrintString(kStrFrench)});
    cells.head2.push_back(PrintString(kStrHour));
    const auto pair = PairHeaders(showCoordParam);
    for (int m = 0; m < 6; ++m) {
        // Month m takes columns 1 + 2m and 2 + 2m, so the last one, m = 5, fills 11 and 12.
        cells.head1.push_back({1 + 2 * m, 2 + 2 * m, PrintString(kStrFirstMonth + m)});
        cells.head2.insert(cells.head2.end(), pair.begin(), pair.end());
    }
    const qtables::PointTest& test = kPrintedLightTests[static_cast<int>(group)];
    for (int i = 0; i < 49; ++i) {
        std::vector<std::string> row(13);
        row[0] = FormatHourLabel(dial.FrenchLines[i].Hour);
        for (int m = 0; m < 6; ++m) {
            // The single-thread dial takes its points from a long curve, so month 1 reads point
            // 315 of it; the shepherd dial has a date point for each month, at index m.
            const DialPoint& p = group == TypeGroup::SingleThread
                                     ? dial.MonoFrenchCurves[i].Points[kMonoMonthIndex[m]]
                                     : dial.FrenchLines[i].DatePoints[m];
            if (!qtables::PassesTest(test, dial, p)) continue;
            const CoordinatePair c = PointCoordinates(dial, p, showCoordParam);
            row[1 + 2 * m] = c.first;
            row[2 + 2 * m] = c.second;
        }
        cells.rows.push_back(std::move(row));
    }
    return cells;
}

}  // namespace

const TableLayout& FrenchSolsticesLayout(TypeGroup group) {
    if (IsMonthLayout(group)) return kMonths;
    if (group == TypeGroup::Analemmatic) return kNarrow;
    return group == TypeGroup::Vertical ? kWideVertical : kWideOther;
}

TableCells FrenchSolsticesCells(const DialData& dial, int showCoordParam) {
    // The type must belong to a group, which PrintFrenchHoursSolsticesPage checks before it calls.
    const TypeGroup group = *qtables::GroupOfType(dial.DialType);
    if (IsMonthLayout(group)) return MonthCells(dial, group, showCoordParam);
    const bool analemmatic = group == TypeGroup::Analemmatic;
    const int columns = analemmatic ? 11 : 15;

    TableCells cells;
    cells.head1 = {{0, 1, PrintString(kStrFrench)},
                   {2, 4, PrintString(kStrWinter)},
                   {5, 7, PrintString(kStrEquinoxes)},
                   {8, 10, PrintString(kStrSummer)}};
    cells.head2 = {PrintString(kStrHour), PrintString(kStrAngle)};
    const auto pair = PairHeaders(showCoordParam);
    for (int d = 0; d < 3; ++d) {
        cells.head2.push_back(PrintString(kStrDistance));
        cells.head2.insert(cells.head2.end(), pair.begin(), pair.end());
    }
    if (!analemmatic) {
        // Intercept 1 stands over columns 11 and 12, intercept 2 over 13 and 14.
        for (int n = 1; n <= 2; ++n) {
            cells.head1.push_back({9 + 2 * n, 10 + 2 * n, qtext::Format("%s %d", PrintString(kStrIntercept), n)});
            cells.head2.push_back(PrintString(kStrX));
            cells.head2.push_back(PrintString(kStrY));
        }
    }

    // Two tests by group: one decides whether a date's point prints, the other is handed to the
    // intercept search for the curve's points.
    const qtables::PointTest& test = kPrintedLightTests[static_cast<int>(group)];
    const qtables::PointTest& curveTest = kPrintedInterceptTests[static_cast<int>(group)];
    const bool angleAndIntercepts = qtables::Has(kAngleAndInterceptTypes, dial.DialType);
    const qtables::Window window = qtables::WindowOf(dial);
    constexpr int kDateSlots[3] = {0, 3, 6};  // winter solstice, equinoxes, summer solstice
    for (int i = 0; i < 49; ++i) {
        const HourLineRecord& line = dial.FrenchLines[i];
        std::vector<std::string> row(columns);
        row[0] = FormatHourLabel(line.Hour);
        bool anyLit = false;
        for (int d = 0; d < 3; ++d) {
            const DialPoint& p = line.DatePoints[kDateSlots[d]];
            if (!qtables::PassesTest(test, dial, p)) continue;
            anyLit = true;
            const CoordinatePair c = PointCoordinates(dial, p, showCoordParam);
            // Date d fills three cells from column 2 + 3d: the summer solstice, d = 2, takes 8, 9
            // and 10.
            row[2 + 3 * d] = FormatTableNumber(p.Aux);
            row[3 + 3 * d] = c.first;
            row[4 + 3 * d] = c.second;
        }
        // Outside the analemmatic dials the angle needs at least one of the three dates lit; a
        // line lit on none leaves the cell empty.
        if (analemmatic || (angleAndIntercepts && anyLit)) row[1] = qtext::Format("%.2f", line.Angle);
        // The search does not depend on anyLit, so a row can have intercepts and no angle. The
        // type set must hold no analemmatic type, whose rows have 11 cells, because row[11] would
        // lie past the end.
        if (angleAndIntercepts) {
            const auto found = qtables::SearchIntercepts(
                dial.FrenchCurves[i].Points.data(), 95, window,
                [&](const DialPoint& p) { return qtables::PassesTest(curveTest, dial, p); });
            if (found) {
                row[11] = FormatTableNumber(found->x1);
                row[12] = FormatTableNumber(found->y1);
                row[13] = FormatTableNumber(found->x2);
                row[14] = FormatTableNumber(found->y2);
            }
        }
        cells.rows.push_back(std::move(row));
    }
    return cells;
}

void PrintFrenchHoursSolsticesPage(PageContext& ctx) {
    PageFrame frame(ctx);
    if (!frame.BeginTablePage(300)) return;
    // The layout choice below and FrenchSolsticesCells both dereference the group, so a type
    // without one must stop here, before the heading is drawn.
    if (!qtables::GroupOfType(ctx.dial.DialType)) return;
    const TableLayout& layout = FrenchSolsticesLayout(*qtables::GroupOfType(ctx.dial.DialType));
    const TableCells cells = FrenchSolsticesCells(ctx.dial, ctx.showCoordParam);
    frame.DrawPageHeading(layout.Left(), layout.Right());
    DrawTable(ctx.canvas, layout, cells);
}

}  // namespace qprint
