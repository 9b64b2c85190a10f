#pragma once
// The lists a time zone is chosen from: the 25 zone items (the parameters sheet's page Tipo, the
// lemniscates' zone dialog and the declination wizard show them in this order), the extra
// minutes, and the mapping between a zone, as the project file holds it (99 for true local
// time), and its list index. No wx.
#include <optional>
#include <string>
#include <vector>

namespace qclock {

// The zone items, "vera locale", "GMT", "GMT +1 (TMEC)", "GMT +2 " .. "GMT +12 ",
// "GMT -11 " .. "GMT -1 ".
const std::vector<std::string>& ZoneItems();
// The extra minutes, "0" .. "59".
std::vector<std::string> MinuteItems();

// List index of a zone: 99 gives 0, 0 gives 1, 1 gives 2, a zone -11..-1 gives zone + 25,
// 2..12 gives zone + 1. -1 (no selection) for a zone that the list does not hold.
int ZoneListIndex(int zone);
// Zone of a list index: 0 gives 99, 1 gives 0, 2 gives 1, 14..24 give index - 25, 3..13 give
// index - 1. Nothing for an index outside the list (no selection).
std::optional<int> ZoneOfListIndex(int index);

}  // namespace qclock
