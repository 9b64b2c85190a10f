#pragma once
// The lemniscates' time-zone dialog ("Fuso orario") without its window: the zone list (the 25
// zone items of page Tipo, in the same order), the extra-minutes list, and the mapping between
// a zone and its list index.
#include <optional>
#include <string>
#include <vector>

namespace qparams {

inline constexpr const char* kTimeZoneDialogTitle = "Fuso orario";
inline constexpr int kTimeZoneListId = 1155;
inline constexpr int kTimeZoneMinutesId = 1156;
inline constexpr const char* kTimeZoneHelpTopic = "html\\Parametri Orologio.htm#pagina4";

struct TimeZoneDialogModel {
    int ZoneIndex = -1;       // selection of the zone list, -1 none
    std::string MinutesText;  // the minutes combo's text

    // The zone items, "vera locale", "GMT", "GMT +1 (TMEC)", "GMT +2 " .. "GMT -1 ".
    static const std::vector<std::string>& ZoneItems();
    // "0" .. "59".
    static std::vector<std::string> MinuteItems();
};

// List index of a zone: 99 gives 0, 0 gives 1, 1 gives 2, a zone -11..-1 gives zone + 25,
// 2..12 gives zone + 1. -1 (no selection) for a zone that the list does not hold.
int ZoneListIndex(int zone);
// Zone of a list index: 0 gives 99, 1 gives 0, 2 gives 1, 14..24 give index - 25, 3..13 give
// index - 1. Nothing for an index outside the list (no selection).
std::optional<int> ZoneOfListIndex(int index);

}  // namespace qparams
