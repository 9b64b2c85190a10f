#pragma once
// The table families: their names, titles, help topics and the two commands of each. What a
// family's table holds is in its description (HourLineTables.cpp); BuildTable.h turns it into text.
#include <optional>
#include <string_view>

namespace qtables {

enum class Family {
    French,
    Italian,
    Babylonian,
    Temporal,
    Twilight,
    Ascendant,
    Ecliptic,
    Azimuth,
    Elevation,
    Lemniscate,
    EquationOfTime,
};
inline constexpr int kFamilyCount = 11;

enum class Form { Window, Clipboard };

struct FamilyInfo {
    Family family;
    const char* name;         // qtool's name: "french"
    const char* title;        // the table window's title (Italian)
    const char* helpTopic;    // the help topic of the table window
    int windowCommand;
    int clipboardCommand;
};

const FamilyInfo& InfoOf(Family family);
std::optional<Family> FamilyNamed(std::string_view name);

// The command `id` as a table command, or nothing.
struct TableCommand {
    Family family;
    Form form;
};
std::optional<TableCommand> TableCommandOf(int id);

}  // namespace qtables
