/*
 * Checks the zone list's two conversions, zone to position and position to zone, against each
 * other and against the item texts. Position 0 holds the special zone 99, then come 0 to 12, then
 * -11 to -1, so the positions do not follow numeric order.
 */
#include "platform/time/ZoneLists.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct IndexCase {
    int zone;
    int index;
    const char* item;
};

class ZoneIndex : public ::testing::TestWithParam<IndexCase> {};

// Zones 0 to 12 sit at zone + 1 and negative ones at zone + 25: 12 gives 13, -11 gives 14, -1
// gives 24.
TEST_P(ZoneIndex, MapsBothWays) {
    const IndexCase& c = GetParam();
    EXPECT_EQ(qclock::ZoneListIndex(c.zone), c.index);
    EXPECT_EQ(qclock::ZoneOfListIndex(c.index), std::optional<int>(c.zone));
    EXPECT_EQ(qclock::ZoneItems().at(c.index), c.item);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoneIndex,
                         ::testing::Values(IndexCase{99, 0, "vera locale"},
                                           IndexCase{0, 1, "GMT"},
                                           IndexCase{1, 2, "GMT +1 (TMEC)"},
                                           IndexCase{2, 3, "GMT +2 "},
                                           IndexCase{5, 6, "GMT +5 "},
                                           IndexCase{12, 13, "GMT +12 "},
                                           IndexCase{-11, 14, "GMT -11 "},
                                           IndexCase{-10, 15, "GMT -10 "},
                                           IndexCase{-3, 22, "GMT -3 "},
                                           IndexCase{-1, 24, "GMT -1 "}));

TEST(ZoneIndex, EveryItemComesBackToItself) {
    const auto& items = qclock::ZoneItems();
    ASSERT_EQ(items.size(), 25u);
    for (int i = 0; i < 25; ++i) {
        std::optional<int> zone = qclock::ZoneOfListIndex(i);
        // Must stop the test here, since an empty optional may not be dereferenced below.
        ASSERT_TRUE(zone) << i;
        EXPECT_EQ(qclock::ZoneListIndex(*zone), i);
    }
}

// A zone outside the list gives -1, an index outside 0 to 24 an empty optional; -12 and 13 lie
// just past the two ends.
TEST(ZoneIndex, ZonesTheListDoesNotHoldSelectNothing) {
    for (int zone : {-12, 13, 98, 100, -99})
        EXPECT_EQ(qclock::ZoneListIndex(zone), -1) << zone;
    for (int index : {-1, 25, 1000}) EXPECT_FALSE(qclock::ZoneOfListIndex(index)) << index;
}

TEST(ZoneIndex, MinuteItems) {
    auto items = qclock::MinuteItems();
    ASSERT_EQ(items.size(), 60u);
    EXPECT_EQ(items.front(), "0");
    EXPECT_EQ(items.back(), "59");
}

}  // namespace
