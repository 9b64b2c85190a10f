/*
 * Turns constant page descriptions into the printed French, Italian and Babylonian hour tables.
 * PrintHourPage hands DrawTablePage a builder that looks up the dial's layout with HourPageLayout
 * and gets the text from HourPageCells, which fills a LineTableSource and passes it to
 * LineTableCells. Layout and cells are chosen separately, so the columns HourPageCells produces
 * must number one less than the layout's edges. The layouts come first because the pages point at
 * them and some copy the edges of an earlier one.
 */
#include "print/HourFamilyPages.h"

#include <initializer_list>

#include "print/PrintStrings.h"
#include "tables/HourLineTable.h"
#include "tables/TableValues.h"

namespace qprint {

namespace {

using qtables::TypeGroup;

// Column edges: the first ones, then `steps` repeated `times` times.
std::vector<int> Edges(std::initializer_list<int> first, std::initializer_list<int> steps, int times) {
    std::vector<int> edges(first);
    // Each step is a width added to the edge before it: {500, 1700} with {1300} 14 times gives
    // 500, 1700, 3000 up to 19900, which is 16 edges for 15 columns. `first` needs at least one
    // edge, since back() on an empty vector is undefined.
    for (int t = 0; t < times; ++t)
        for (int s : steps) edges.push_back(edges.back() + s);
    return edges;
}

// Vertical rules: `doubled` full height with a second line 25 to the right, `inner` single from
// the rule between the header rows.
std::vector<VerticalRule> Rules(std::initializer_list<int> doubled, std::initializer_list<int> inner) {
    // The numbers are indexes into the layout's edges, not positions, so adding a column means
    // renumbering the rules after it.
    std::vector<VerticalRule> rules;
    for (int e : doubled) rules.push_back({e, true, {kDoubleRule}});
    for (int e : inner) rules.push_back({e, false, {}});
    return rules;
}

// Extends a finished rule list inside an initializer. The Italian layouts need it for edge 1,
// which is doubled yet not full height, a mix that Rules cannot express.
std::vector<VerticalRule> With(std::vector<VerticalRule> rules, VerticalRule rule) {
    rules.push_back(std::move(rule));
    return rules;
}

// French hours, solstices.
const TableLayout kFrenchWideVertical{
    Edges({500, 1700}, {1300}, 14),
    {{0, true, {25}}, {2, true, {25}}, {5, true, {25}}, {8, true, {25}}, {11, true, {25}}, {13, true, {25}},
     {15, true, {-25, 25}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}, {12, false, {}}, {14, false, {}}},
};
// The columns are those of the vertical layout and only the rules differ. Copying its edges works
// because constants in one file are initialized in the order they are defined, so keep this one
// below it. The -25 at edge 15 puts the second line to the left of the closing rule.
const TableLayout kFrenchWideOther{
    kFrenchWideVertical.edges,
    {{0, true, {25}}, {2, true, {25}}, {11, true, {25}}, {15, true, {-25}},
     {5, true, {}}, {8, true, {}}, {13, true, {}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}, {12, false, {}}, {14, false, {}}},
};
// Eleven columns: two labels and three dates of three cells. There is no room for intercepts,
// which HourPageCells omits for the analemmatic group.
const TableLayout kFrenchNarrow{
    Edges({1000, 2200}, {1300}, 10),
    {{0, true, {25}}, {2, true, {25}}, {5, true, {25}}, {8, true, {25}}, {11, true, {-25}},
     {1, false, {}}, {3, false, {}}, {4, false, {}}, {6, false, {}}, {7, false, {}}, {9, false, {}},
     {10, false, {}}},
};
// Thirteen columns: the hour, then six months of two coordinates each, because the French month
// form has neither angle nor distance.
const TableLayout kFrenchMonths{Edges({1000, 2800}, {1300}, 12), Rules({0, 1, 3, 5, 7, 9, 11, 13}, {2, 4, 6, 8, 10, 12}),
                                300, 1};
// French hours, sign pairs and July on.
const TableLayout kFrenchFourDates{Edges({1000, 2200}, {1300}, 13),
                                   Rules({0, 2, 5, 8, 11, 14}, {1, 3, 4, 6, 7, 9, 10, 12, 13})};
// Fifteen columns: the hour and seven dates of two coordinates each.
const TableLayout kFrenchSevenDates{Edges({300, 1600}, {1300}, 14),
                                    Rules({0, 1, 3, 5, 7, 9, 11, 13, 15}, {2, 4, 6, 8, 10, 12, 14}), 300, 1};
// Italian hours, solstices.
const TableLayout kItalianSolsticeVertical{Edges({0, 1500, 3100}, {1300}, 13),
                                           Rules({0, 2, 5, 8, 11, 13, 15}, {1, 3, 4, 6, 7, 9, 10, 12, 14})};
const TableLayout kItalianSolsticeOther{
    kItalianSolsticeVertical.edges,
    With(Rules({0, 2, 5, 8, 11, 13, 15}, {3, 4, 6, 7, 9, 10, 12, 14}), {1, false, {kDoubleRule}})};
// One round of steps is one month: a time cell of 800 and two coordinates of 1000. Two labels and
// six rounds make 20 columns.
const TableLayout kItalianMonths{Edges({500, 1300, 2100}, {800, 1000, 1000}, 6),
                                 Rules({0, 2, 5, 8, 11, 14, 17, 20}, {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19}),
                                 250};
// Italian hours, sign pairs and July on.
const TableLayout kItalianFourDatesVertical{Edges({1000, 2200, 3400}, {1300, 1300, 1200}, 4),
                                            Rules({0, 2, 5, 8, 11, 14}, {1, 3, 4, 6, 7, 9, 10, 12, 13})};
const TableLayout kItalianFourDatesOther{
    kItalianFourDatesVertical.edges,
    With(Rules({0, 2, 5, 8, 11, 14}, {3, 4, 6, 7, 9, 10, 12, 13}), {1, false, {kDoubleRule}})};
// Two labels and seven rounds of three cells make 23 columns, the last edge falling at 1700 + 7 *
// 2500 = 19200.
const TableLayout kItalianSevenDates{
    Edges({300, 1000, 1700}, {700, 900, 900}, 7),
    Rules({0, 2, 5, 8, 11, 14, 17, 20, 23}, {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22}), 250};
// Babylonian hours, solstices.
const TableLayout kBabylonianSolstices{Edges({1000, 2500}, {1300}, 13),
                                       Rules({0, 1, 4, 7, 10, 12, 14}, {2, 3, 5, 6, 8, 9, 11, 13}), 300, 1};
// Unlike the Italian tables there is a single label column, so the first date group starts at edge
// 1 and the count is 1 + 6 * 3 = 19 columns.
const TableLayout kBabylonianMonths{Edges({500, 1800}, {900, 1000, 1000}, 6),
                                    Rules({0, 1, 4, 7, 10, 13, 16, 19}, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}),
                                    300, 1};
// Babylonian hours, sign pairs and July on.
const TableLayout kBabylonianFourDates{Edges({1300, 2800}, {1300}, 12),
                                       Rules({0, 1, 4, 7, 10, 13}, {2, 3, 5, 6, 8, 9, 11, 12}), 300, 1};
const TableLayout kBabylonianSevenDates{
    Edges({300, 1000}, {700, 900, 900}, 7),
    Rules({0, 1, 4, 7, 10, 13, 16, 19, 22}, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18, 20, 21}), 250, 1};

// The dial types whose rows print the intercepts.
constexpr qtables::TypeSet kInterceptTypes = qtables::kHourAngleTypes;

// The set chosen here fixes the number of date groups: three or six on a solstice page, four or
// seven on a zodiac page. A change in a set's size needs a matching change in the layouts.
const DateSet& PageDates(const HourPage& page, bool months) {
    if (page.solstices) return months ? kFirstHalfMonths : kSolsticeDates;
    return months ? kSecondHalfMonths : kSignPairDates;
}

}  // namespace

// This is the one page with an analemmatic layout; the others hold nullptr there, so types 5 and 6
// get no table from them.
const HourPage kFrenchSolsticesPage{&kFrenchHours, HourLabels::French, true,
                                    {&kFrenchWideVertical, &kFrenchWideOther, &kFrenchNarrow, &kFrenchMonths}, true};
const HourPage kFrenchZodiacPage{&kFrenchHours, HourLabels::French, false,
                                 {&kFrenchFourDates, &kFrenchFourDates, nullptr, &kFrenchSevenDates}, true};
const HourPage kItalianSolsticesPage{&kItalianHours, HourLabels::Italian, true,
                                     {&kItalianSolsticeVertical, &kItalianSolsticeOther, nullptr, &kItalianMonths},
                                     false};
const HourPage kItalianZodiacPage{&kItalianHours, HourLabels::Italian, false,
                                  {&kItalianFourDatesVertical, &kItalianFourDatesOther, nullptr, &kItalianSevenDates},
                                  false};
const HourPage kBabylonianSolsticesPage{&kBabylonianHours, HourLabels::Babylonian, true,
                                        {&kBabylonianSolstices, &kBabylonianSolstices, nullptr, &kBabylonianMonths},
                                        true};
// Of the two closing flags, `false` leaves the font to the layout and `true` turns on the padded
// minutes for the vertical dials.
const HourPage kBabylonianZodiacPage{
    &kBabylonianHours, HourLabels::Babylonian, false,
    {&kBabylonianFourDates, &kBabylonianFourDates, nullptr, &kBabylonianSevenDates}, false, true};

// Returns nullptr both for a type outside the known groups and for a group the page has no layout
// for; PrintHourPage treats the two alike.
const TableLayout* HourPageLayout(const HourPage& page, DialKind dialType) {
    const auto group = qtables::GroupOfType(dialType);
    if (!group) return nullptr;
    switch (*group) {
        case TypeGroup::Vertical: return page.layouts.vertical;
        case TypeGroup::Analemmatic: return page.layouts.analemmatic;
        case TypeGroup::SingleThread:
        case TypeGroup::Shepherd: return page.layouts.months;
        // A type group added later lands here and prints with the `other` layout until it gets its
        // own case.
        default: return page.layouts.other;
    }
}

ItalianLabels ItalianRowLabels(double hour, bool reverse) {
    const double h = reverse ? 24 - hour : hour;
    // The half hour is taken against the direction in which the hours run. Forward, hour 0 gives
    // -0.5, which wraps to 23.5; backwards, hour 0 becomes h = 24 and 24.5 wraps to 0.5.
    double bell = reverse ? h + 0.5 : h - 0.5;
    // Both comparisons are strict so that 24 is kept: backwards, hour 0.5 gives h = 23.5 and a
    // bell-tower hour of 24, not 0.
    if (bell > 24) bell -= 24;
    if (bell < 0) bell += 24;
    return {FormatHourLabel(h), FormatHourLabel(bell)};
}

TableCells HourPageCells(const HourPage& page, const DialData& dial, int showCoordParam) {
    // The optional is dereferenced unchecked, so the type must belong to a group. PrintHourPage
    // ensures this by asking for the layout first.
    const TypeGroup group = *qtables::GroupOfType(dial.DialType);
    const bool months = IsMonthLayout(group);
    const bool analemmatic = group == TypeGroup::Analemmatic;
    // The solstice page's wide layouts write their headers in full.
    const bool wide = page.solstices && !months;
    const DateSet& dates = PageDates(page, months);
    const HourFamily& family = *page.family;

    LineTableSource source;
    for (int id : dates.headers) source.groupHeaders.push_back(PrintString(SeasonHeader(id, dial.Latitude)));
    // This and later callbacks hold references to locals and to the dial. That works because
    // LineTableCells runs them before this function returns; `source` must not outlive the call.
    source.point = [&](int i, int g) -> const DialPoint& { return FamilyDatePoint(family, dates, dial, i, g); };
    // The group's enumerator value is the index, so the order of kPrintedLightTests has to follow
    // the order of TypeGroup.
    const qtables::CellLight test(kPrintedLightTests[static_cast<int>(group)], dial);
    source.shown = [test](int, const DialPoint& p) { return test(p); };
    if (page.wallFirstGroupPaddedMinutes && group == TypeGroup::Vertical)
        source.time = [](int g, double hours) { return FormatTimeOfDay(hours) + (g == 0 ? "  " : ""); };
    // The columns depend on the layout, their contents on the dial type. A wide table for a type
    // outside kInterceptTypes still gets its four intercept columns, left empty, so that the cells
    // fit the rules.
    source.interceptColumns = wide && !analemmatic;
    if (source.interceptColumns && qtables::Has(kInterceptTypes, dial.DialType))
        source.intercepts = [&](int i) { return FamilyIntercepts(family, dial, i); };

    switch (page.labels) {
        case HourLabels::French:
            // Only the hour is returned even where the table has an angle column; LineTableCells
            // widens the row, and `finish` below fills cell 1.
            source.labels = [&](int i) { return std::vector<std::string>{FormatHourLabel(family.hour(dial, i))}; };
            if (months) {
                source.labelHead1 = {{0, 0, PrintString(kStrFrench)}};
                source.labelHead2 = {PrintString(kStrHour)};
                source.dateCells = DateCells::Pair;
                // Leaves the switch before the angle and distance are set up. With Pair there is
                // no first cell, so firstCellHeader can stay empty.
                break;
            }
            source.labelHead1 = {{0, 1, PrintString(kStrFrench)}};
            source.labelHead2 = {PrintString(kStrHour), PrintString(kStrAngle)};
            source.dateCells = DateCells::DistanceAndPair;
            source.firstCellHeader = PrintString(kStrDistance);
            // The line's angle where the table window writes it: on its types, beside a point.
            source.finish = [&](int i, bool anyShown, std::vector<std::string>& row) {
                const qtables::TypeSet angleTypes = qtables::HourLineTableOf(qtables::Family::French)->angleTypes;
                // A row with no visible point keeps its angle cell blank, so the row shows just
                // its hour.
                if (anyShown && qtables::Has(angleTypes, dial.DialType))
                    row[1] = qtables::AngleText(dial.FrenchLines[i].Angle);
            };
            break;
        case HourLabels::Italian:
            source.labelHead1 = {{0, 1, PrintString(kStrHour)}};
            // Two entries here are what make LineTableCells reserve two label columns; the row
            // labels below must supply the same number.
            source.labelHead2 = {PrintString(kStrItalian), PrintString(wide ? kStrBellTower : kStrBellTowerShort)};
            source.labels = [&](int i) {
                const ItalianLabels l = ItalianRowLabels(family.hour(dial, i), dial.ReverseItalic != 0);
                return std::vector<std::string>{l.hour, l.bellTower};
            };
            break;
        case HourLabels::Babylonian:
            source.labelHead1 = {{0, 0, PrintString(kStrHour)}};
            source.labelHead2 = {PrintString(months ? kStrBabylonianShort : kStrBabylonian)};
            source.labels = [&](int i) { return std::vector<std::string>{FormatHourLabel(family.hour(dial, i))}; };
            break;
    }
    // Italian and Babylonian pages keep the default TimeAndPair, so their first cell is a time,
    // also in the month layouts. The wide tables use a different heading string from the others.
    if (page.labels != HourLabels::French) source.firstCellHeader = PrintString(wide ? kStrFrenchHour : kStrFrenchHour2);
    return LineTableCells(source, dial, showCoordParam);
}

void PrintHourPage(PageContext& ctx, const HourPage& page) {
    // A height of 300 selects the font before the builder runs; 0 defers to the chosen layout's
    // fontHeight, which is known only afterwards.
    DrawTablePage(ctx, page.fontBeforeType ? 300 : 0,
                  [&page](const DialData& dial, int showCoordParam) -> std::optional<TablePage> {
                      const TableLayout* layout = HourPageLayout(page, dial.DialType);
                      // Must come before HourPageCells, which cannot handle an unknown type. The
                      // empty result makes DrawTablePage stop before the heading.
                      if (!layout) return std::nullopt;
                      TablePage out{layout->Left(), layout->Right(), {}};
                      out.tables.push_back({layout, HourPageCells(page, dial, showCoordParam), 0});
                      return out;
                  });
}

// Repeats the choice HourPageLayout makes for kFrenchSolsticesPage, but from a group and without a
// null result. Keep it in step with that page's layouts.
const TableLayout& FrenchSolsticesLayout(TypeGroup group) {
    if (IsMonthLayout(group)) return kFrenchMonths;
    if (group == TypeGroup::Analemmatic) return kFrenchNarrow;
    return group == TypeGroup::Vertical ? kFrenchWideVertical : kFrenchWideOther;
}

TableCells FrenchSolsticesCells(const DialData& dial, int showCoordParam) {
    return HourPageCells(kFrenchSolsticesPage, dial, showCoordParam);
}

void PrintFrenchHoursSolsticesPage(PageContext& ctx) { PrintHourPage(ctx, kFrenchSolsticesPage); }
void PrintFrenchHoursZodiacPage(PageContext& ctx) { PrintHourPage(ctx, kFrenchZodiacPage); }
void PrintItalianHoursSolsticesPage(PageContext& ctx) { PrintHourPage(ctx, kItalianSolsticesPage); }
void PrintItalianHoursZodiacPage(PageContext& ctx) { PrintHourPage(ctx, kItalianZodiacPage); }
void PrintBabylonianHoursSolsticesPage(PageContext& ctx) { PrintHourPage(ctx, kBabylonianSolsticesPage); }
void PrintBabylonianHoursZodiacPage(PageContext& ctx) { PrintHourPage(ctx, kBabylonianZodiacPage); }

}  // namespace qprint
