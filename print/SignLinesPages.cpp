#include "print/SignLinesPages.h"

#include "print/PrintStrings.h"
#include "tables/HourLineTable.h"

namespace qprint {

namespace {

using qtables::TypeGroup;

// The number rule's bound on these pages.
constexpr double kSignLinesBound = 1000;

std::vector<int> Edges(int label, int firstGroup, int groups, std::initializer_list<int> steps) {
    std::vector<int> edges = {label, firstGroup};
    for (int g = 0; g < groups; ++g)
        for (int s : steps) edges.push_back(edges.back() + s);
    return edges;
}

// A date block: the label column, then `groups` groups of a time and two coordinate columns;
// the group boundaries and the outer borders doubled, the columns inside a group from the
// second header row. The second top line lies above the top rule on the lower block.
TableLayout DateBlock(int firstGroup, int groups, std::initializer_list<int> steps, bool lower) {
    TableLayout layout;
    layout.edges = Edges(300, firstGroup, groups, steps);
    layout.rules.push_back({0, true, {kDoubleRule}});
    for (int g = 0; g <= groups; ++g) layout.rules.push_back({1 + 3 * g, true, {kDoubleRule}});
    for (int g = 0; g < groups; ++g) {
        layout.rules.push_back({2 + 3 * g, false, {}});
        layout.rules.push_back({3 + 3 * g, false, {}});
    }
    layout.fontHeight = 250;
    layout.headerRuleFromEdge = 1;
    layout.ruleDoubles = {{0, lower ? kDoubleRule : -kDoubleRule}, {2, kDoubleRule}, {-1, kDoubleRule}};
    return layout;
}

// Types other than 12 and 14: six dates of 900 + 900 + 900 in both blocks.
const TableLayout kUpperBlock = DateBlock(1800, 6, {900, 900, 900}, false);
const TableLayout kLowerBlock = DateBlock(1800, 6, {900, 900, 900}, true);
// Types 12 and 14: 700 + 900 + 900, six months above, seven below.
const TableLayout kUpperMonthBlock = DateBlock(1500, 6, {700, 900, 900}, false);
const TableLayout kLowerMonthBlock = DateBlock(1500, 7, {700, 900, 900}, true);
// The intercepts of the ascendant lines: label, then x and y of each intercept.
TableLayout InterceptBlock() {
    TableLayout layout;
    layout.edges = {6500, 8000, 8900, 9800, 10700, 11600};
    layout.rules = {{0, true, {kDoubleRule}}, {1, true, {kDoubleRule}}, {3, true, {kDoubleRule}},
                    {5, true, {kDoubleRule}}, {2, false, {}}, {4, false, {}}};
    layout.fontHeight = 250;
    layout.headerRuleFromEdge = 1;
    layout.ruleDoubles = {{0, -kDoubleRule}, {2, -kDoubleRule}, {-1, -kDoubleRule}};
    return layout;
}
const TableLayout kInterceptBlock = InterceptBlock();

const DateSet kFirstSignDates{{40335, 40336, 40337, 40338, 40339, 40340}, {0, 1, 2, 3, 4, 5}, {}};
const DateSet kSecondSignDates{{40341, 40342, 40343, 40344, 40345, 40346}, {6, 7, 8, 9, 10, 11}, {}};

// The first (rows) and second table's top rules on the page, and the intercept block's.
constexpr int kInterceptTopRule = 30;
// The dial types whose ascendant lines get the intercept block.
constexpr qtables::TypeSet kInterceptTypes = qtables::kHourAngleTypes;
// The points of an ascendant line searched for its direction.
constexpr int kInterceptScan = 48;

}  // namespace

const SignLinesPage kAscendantPage{&kAscendantLines, 12, kStrAscendant, true, true};
const SignLinesPage kEclipticPage{&kEclipticLines, 13, kStrEcliptic, false, false};

std::optional<TablePage> SignLinesTables(const SignLinesPage& page, const DialData& dial, int showCoordParam) {
    const auto group = qtables::GroupOfType(dial.DialType);
    if (!group || *group == TypeGroup::Analemmatic) return std::nullopt;
    const bool months = IsMonthLayout(*group);
    const HourFamily& family = *page.family;

    LineTableSource source;
    source.rows = page.rows;
    source.bound = kSignLinesBound;
    source.labelHead1 = {{0, 0, PrintString(kStrLines)}};
    source.labelHead2 = {PrintString(page.labelHead2)};
    source.firstCellHeader = PrintString(kStrFrenchHour);
    source.labels = [&](int i) {
        return std::vector<std::string>{page.signLabels ? PrintString(kStrFirstSign + i)
                                                        : FormatHourLabel(family.hour(dial, 2 * i))};
    };
    const qtables::CellLight light(kPrintedLightTests[static_cast<int>(*group)], dial);
    source.shown = [&](int, const DialPoint& p) { return light(p); };

    const auto block = [&](const DateSet& dates) {
        LineTableSource s = source;
        for (int id : dates.headers) s.groupHeaders.push_back(PrintString(id));
        s.point = [&dial, &family, &dates](int i, int g) -> const DialPoint& {
            return FamilyDatePoint(family, dates, dial, 2 * i, g);
        };
        return LineTableCells(s, dial, showCoordParam);
    };
    TablePage out;
    const TableLayout& upper = months ? kUpperMonthBlock : kUpperBlock;
    out.headingLeft = upper.Left();
    out.headingRight = upper.Right();
    out.tables.push_back({&upper, block(months ? kFirstHalfMonths : kFirstSignDates), 0});
    out.tables.push_back({months ? &kLowerMonthBlock : &kLowerBlock, block(months ? kSecondHalfMonths : kSecondSignDates),
                          page.rows + 3});
    if (page.interceptBlock && qtables::Has(kInterceptTypes, dial.DialType)) {
        LineTableSource s = source;
        s.interceptColumns = true;
        // The intercepts run through the line's curve points lit on the face, above the horizon
        // or not: they describe the straight line, not a sun. The table window's test.
        const qdial::LitTest test =
            qtables::HourLineTableOf(qtables::Family::Ascendant)->interceptTests[static_cast<int>(*group)].For(dial);
        s.intercepts = [&](int i) {
            return qtables::SearchIntercepts(family.curve(dial, 2 * i), kInterceptScan, qtables::WindowOf(dial),
                                             [&](const DialPoint& p) { return test(p); });
        };
        out.tables.push_back({&kInterceptBlock, LineTableCells(s, dial, showCoordParam), kInterceptTopRule});
    }
    return out;
}

void PrintAscendantLinesPage(PageContext& ctx) {
    DrawTablePage(ctx, 250, [](const DialData& dial, int showCoordParam) {
        return SignLinesTables(kAscendantPage, dial, showCoordParam);
    });
}

void PrintEclipticHoursPage(PageContext& ctx) {
    DrawTablePage(ctx, 250, [](const DialData& dial, int showCoordParam) {
        return SignLinesTables(kEclipticPage, dial, showCoordParam);
    });
}

}  // namespace qprint
