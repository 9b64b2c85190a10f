/*
 * Maps a zone value to its place in one fixed list of 25 items and back, with 99 and GMT at the
 * top and the negative zones after the positive ones.
 */
#include "platform/time/ZoneLists.h"

#include "platform/text/Format.h"

namespace qclock {

const std::vector<std::string>& ZoneItems() {
    static const std::vector<std::string> items = {
        "vera locale", "GMT",      "GMT +1 (TMEC)", "GMT +2 ",  "GMT +3 ",  "GMT +4 ", "GMT +5 ",
        "GMT +6 ",     "GMT +7 ",  "GMT +8 ",       "GMT +9 ",  "GMT +10 ", "GMT +11 ", "GMT +12 ",
        "GMT -11 ",    "GMT -10 ", "GMT -9 ",       "GMT -8 ",  "GMT -7 ",  "GMT -6 ",  "GMT -5 ",
        "GMT -4 ",     "GMT -3 ",  "GMT -2 ",       "GMT -1 ",
    };
    return items;
}

std::vector<std::string> MinuteItems() {
    std::vector<std::string> items;
    for (int m = 0; m < 60; ++m) items.push_back(qtext::Format("%d", m));
    return items;
}

int ZoneListIndex(int zone) {
    if (zone == 99) return 0;
    if (zone == 0) return 1;
    if (zone == 1) return 2;
    // The negative zones fill the tail of the list: -11 gives 14 and -1 gives 24.
    if (zone >= -11 && zone < 0) return zone + 25;
    if (zone > 1 && zone <= 12) return zone + 1;
    return -1;
}

std::optional<int> ZoneOfListIndex(int index) {
    if (index < 0 || index >= static_cast<int>(ZoneItems().size())) return std::nullopt;
    if (index == 0) return 99;
    if (index == 1) return 0;
    if (index == 2) return 1;
    // Index 13 is zone 12, the last positive one, so 14 and up lie in the negative tail.
    if (index > 13) return index - 25;
    return index - 1;
}

}  // namespace qclock
