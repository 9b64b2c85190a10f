#include "widgets/CommandState.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int id;
    bool computed;
    int dialType;
    bool enabled;
};

class CommandStateTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandStateTest, EnablingFollowsComputedFlagAndDialType) {
    const Case c = GetParam();
    const auto rule = qui::RuleForCommand(c.id);
    ASSERT_TRUE(rule.has_value()) << c.id;
    EXPECT_EQ(qui::CommandEnabled(*rule, c.computed, DialKindOf(c.dialType)), c.enabled)
        << "command " << c.id << " computed " << c.computed << " type " << c.dialType;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandStateTest,
    ::testing::Values(
        // Nothing that needs a dial is enabled before it is computed.
        Case{57603, false, 0, false}, Case{57604, false, 0, false}, Case{57607, false, 0, false},
        Case{57609, false, 0, false}, Case{32781, false, 0, false}, Case{32801, false, 0, false},
        Case{32831, false, 0, false}, Case{32819, false, 0, false}, Case{32779, false, 0, false},
        Case{32788, false, 0, false}, Case{32846, false, 0, false},
        // Computed: save, French tables, charts and exports for every dial type.
        Case{57603, true, 5, true}, Case{32778, true, 6, true}, Case{32784, true, 12, true},
        Case{32792, true, 12, true}, Case{32802, true, 14, true}, Case{32787, true, 0, true},
        Case{32846, true, 5, true}, Case{32831, true, 3, true},
        // Analemmatic dials have only the French table.
        Case{32779, true, 5, false}, Case{32785, true, 6, false}, Case{32843, true, 5, false},
        Case{32836, true, 6, false}, Case{32779, true, 4, true}, Case{32843, true, 7, true},
        Case{32811, true, 12, true},
        // The lemniscate tables: not for types 5 to 10 and 12.
        Case{32788, true, 0, true}, Case{32789, true, 1, true}, Case{32788, true, 4, true},
        Case{32788, true, 5, false}, Case{32789, true, 6, false}, Case{32788, true, 7, false},
        Case{32788, true, 8, false}, Case{32789, true, 9, false}, Case{32788, true, 10, false},
        Case{32788, true, 11, true}, Case{32789, true, 12, false}, Case{32788, true, 13, true},
        Case{32788, true, 14, true},
        // "Zoom tutto il quadrante" fits a drawing that exists only once the dial is computed.
        Case{32820, false, 0, false}, Case{32820, false, 13, false}, Case{32820, true, 0, true},
        Case{32820, true, 5, true}, Case{32820, true, 14, true}));

TEST(CommandStateTest, CommandsWithoutRuleAreNotGated) {
    // Parameters, open, help, the languages and the equation-of-time tables are never grey.
    for (int id : {57600, 57601, 32782, 32813, 32812, 32815, 32832, 32844, 32845})
        EXPECT_FALSE(qui::RuleForCommand(id).has_value()) << id;
}

TEST(CommandStateTest, GatedCommandListHasEveryRuleOnce) {
    int count = 0;
    const int* ids = qui::GatedCommands(count);
    EXPECT_EQ(count, 15 + 16 + 2);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(qui::RuleForCommand(ids[i]).has_value());
}

}  // namespace
