#pragma once
// The short names of the months that the tables and the printed pages mark days with.
#include <array>

namespace qdial {

// "gen" .. "dic", the Italian text each language's catalog gives its own short name for: the
// first letters of the translated month names can be alike (Czech June and July, "červen" and
// "červenec").
inline constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

}  // namespace qdial
