// Every printed table's layout, for every dial type: its rules stand on its own column edges and
// its outer borders run the whole height. A rule that names an edge past the last one draws at
// whatever lies beyond the edge list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/EquationOfTimePage.h"
#include "print/HourFamilyPages.h"
#include "print/LemniscatePages.h"
#include "print/LineTablePages.h"
#include "print/SignLinesPages.h"
#include "PrintFixture.h"

namespace {

using qprint::TableLayout;

struct NamedLayout {
    std::string name;
    TableLayout layout;
};

std::vector<NamedLayout> EveryPrintedLayout() {
    std::vector<NamedLayout> out;
    const std::pair<const char*, const qprint::HourPage*> hourPages[] = {
        {"French solstices", &qprint::kFrenchSolsticesPage},   {"French zodiac", &qprint::kFrenchZodiacPage},
        {"Italian solstices", &qprint::kItalianSolsticesPage}, {"Italian zodiac", &qprint::kItalianZodiacPage},
        {"Babylonian solstices", &qprint::kBabylonianSolsticesPage},
        {"Babylonian zodiac", &qprint::kBabylonianZodiacPage},
    };
    const std::pair<const char*, const qprint::SignLinesPage*> signPages[] = {
        {"ascendant", &qprint::kAscendantPage}, {"ecliptic", &qprint::kEclipticPage}};
    const auto dial = printtest::FixtureDial(0);
    for (int type = 0; type <= 14; ++type) {
        const std::string t = " type " + std::to_string(type);
        dial->DialType = DialKindOf(type);
        for (const auto& [name, page] : hourPages)
            if (const TableLayout* layout = qprint::HourPageLayout(*page, DialKindOf(type))) out.push_back({name + t, *layout});
        for (const auto& [name, page] : signPages)
            if (const auto tables = qprint::SignLinesTables(*page, *dial, 0))
                for (std::size_t i = 0; i < tables->tables.size(); ++i)
                    out.push_back({name + t + " table " + std::to_string(i), *tables->tables[i].layout});
        for (int section : {9, 10, 11, 12, 21, 22, 23, 24})
            if (const auto table = qprint::BuildLineTable(*qprint::LinePageOf(section), *dial, 0))
                out.push_back({"section " + std::to_string(section) + t, table->layout});
    }
    out.push_back({"lemniscate", qprint::LemniscateLayout()});
    out.push_back({"equation of time", qprint::EquationOfTimeLayout()});
    return out;
}

TEST(PrintedTableLayouts, RulesStandOnTheirOwnEdges) {
    const auto layouts = EveryPrintedLayout();
    ASSERT_GT(layouts.size(), 200u);
    for (const auto& [name, layout] : layouts) {
        const int edges = static_cast<int>(layout.edges.size());
        ASSERT_GE(edges, 2) << name;
        for (int k = 1; k < edges; ++k) EXPECT_LT(layout.edges[k - 1], layout.edges[k]) << name << " edge " << k;
        for (const qprint::VerticalRule& rule : layout.rules) {
            EXPECT_GE(rule.edge, 0) << name;
            EXPECT_LT(rule.edge, edges) << name;
        }
        EXPECT_LT(layout.headerRuleFromEdge, edges) << name;
        EXPECT_LT(layout.recordRuleFromEdge, edges) << name;
        // Both borders close the table from its top rule down.
        for (const int border : {0, edges - 1}) {
            bool full = false;
            for (const qprint::VerticalRule& rule : layout.rules) full = full || (rule.edge == border && rule.full);
            EXPECT_TRUE(full) << name << " border at edge " << border;
        }
    }
}

// The Babylonian solstice table (layout A): the right border at 19400 doubled 25 outside, from
// the top rule, and no vertical rule outside the table.
TEST(PrintedTableLayouts, BabylonianSolsticeRightBorder) {
    const TableLayout& layout = *qprint::HourPageLayout(qprint::kBabylonianSolsticesPage, DialKind::Vertical);
    ASSERT_EQ(layout.Right(), 19400);
    bool border = false;
    for (const qprint::VerticalRule& rule : layout.rules) {
        ASSERT_LT(rule.edge, static_cast<int>(layout.edges.size()));
        if (layout.edges[rule.edge] == 19400)
            border = rule.full && rule.doubles == std::vector<int>{qprint::kDoubleRule};
    }
    EXPECT_TRUE(border);
}

}  // namespace
