/*
 * Holds the fixed table of families and answers three lookups on it: by enum value, by name and by
 * command id. The first indexes the array directly, while the other two search it and return
 * nothing when no entry matches. The data is constant, so the lookups share no changing state.
 */
#include "tables/TableFamilies.h"

#include <array>

namespace qtables {

namespace {

// The entries must stand in the order of the Family enum, because InfoOf uses the enum value as
// the index; a swapped pair would give one family the other's title and commands.
constexpr std::array<FamilyInfo, kFamilyCount> kFamilies = {{
    {Family::French, "french", "Linee Orarie Francesi", "html\\Visualizza.htm#francesi", 32778, 32784},
    {Family::Italian, "italian", "Linee Orarie Italiche", "html\\Visualizza.htm#italiche", 32779, 32785},
    {Family::Babylonian, "babylonian", "Linee Orarie Babilonesi", "html\\Visualizza.htm#babilonesi",
     32780, 32786},
    {Family::Temporal, "temporal", "Linee Orarie Temporali", "html\\Visualizza.htm#temporali", 32798,
     32799},
    {Family::Twilight, "twilight", "Linee Orarie Crepuscolari", "html\\Visualizza.htm#crepuscolari",
     32810, 32811},
    {Family::Ascendant, "ascendant", "Linee degli Ascendenti", "html\\Visualizza.htm#ascendenti", 32836,
     32840},
    {Family::Ecliptic, "ecliptic", "Linee Orarie Eclittiche", "html\\Visualizza.htm#eclittiche", 32837,
     32841},
    {Family::Azimuth, "azimuth", "Linee Azimut", "html\\Visualizza.htm#azimut", 32838, 32842},
    {Family::Elevation, "elevation", "Linee Elevazione", "html\\Visualizza.htm#elevazione", 32839,
     32843},
    {Family::Lemniscate, "lemniscate", "Tabella delle Lemniscata", "html\\Visualizza.htm#lemniscata",
     32788, 32789},
    // The equation of time has no topic of its own: the page of the view menu's commands.
    {Family::EquationOfTime, "eot", "Equazione del Tempo", "html\\Visualizza.htm", 32844, 32845},
}};

}  // namespace

const FamilyInfo& InfoOf(Family family) { return kFamilies[static_cast<int>(family)]; }

std::optional<Family> FamilyNamed(std::string_view name) {
    for (const FamilyInfo& f : kFamilies)
        if (name == f.name) return f.family;
    return std::nullopt;
}

// An entry answers to two ids: 32778 gives the French table in its window form, 32784 the same
// table for the clipboard.
std::optional<TableCommand> TableCommandOf(int id) {
    for (const FamilyInfo& f : kFamilies) {
        if (id == f.windowCommand) return TableCommand{f.family, Form::Window};
        if (id == f.clipboardCommand) return TableCommand{f.family, Form::Clipboard};
    }
    return std::nullopt;
}

}  // namespace qtables
