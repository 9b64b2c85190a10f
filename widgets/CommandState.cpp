#include "widgets/CommandState.h"

#include <array>
#include <iterator>

namespace qui {

namespace {

struct Entry {
    int id;
    CommandRule rule;
};

constexpr Entry kTable[] = {
    // Save, save as, print, print preview, gnomon design, French table and copy, dial
    // picture copy, illumination charts, vector and raster exports, zoom to the whole dial.
    {57603, CommandRule::DialDefined}, {57604, CommandRule::DialDefined},
    {57607, CommandRule::DialDefined}, {57609, CommandRule::DialDefined},
    {32781, CommandRule::DialDefined}, {32778, CommandRule::DialDefined},
    {32784, CommandRule::DialDefined}, {32787, CommandRule::DialDefined},
    {32792, CommandRule::DialDefined}, {32802, CommandRule::DialDefined},
    {32801, CommandRule::DialDefined}, {32831, CommandRule::DialDefined},
    {32819, CommandRule::DialDefined}, {32846, CommandRule::DialDefined},
    {32820, CommandRule::DialDefined},
    // Tables of the hour families an analemmatic dial does not have, and their copies.
    {32779, CommandRule::NotAnalemmatic}, {32780, CommandRule::NotAnalemmatic},
    {32798, CommandRule::NotAnalemmatic}, {32810, CommandRule::NotAnalemmatic},
    {32836, CommandRule::NotAnalemmatic}, {32837, CommandRule::NotAnalemmatic},
    {32838, CommandRule::NotAnalemmatic}, {32839, CommandRule::NotAnalemmatic},
    {32785, CommandRule::NotAnalemmatic}, {32786, CommandRule::NotAnalemmatic},
    {32799, CommandRule::NotAnalemmatic}, {32811, CommandRule::NotAnalemmatic},
    {32840, CommandRule::NotAnalemmatic}, {32841, CommandRule::NotAnalemmatic},
    {32842, CommandRule::NotAnalemmatic}, {32843, CommandRule::NotAnalemmatic},
    // Lemniscate table and its copy.
    {32788, CommandRule::Lemniscate}, {32789, CommandRule::Lemniscate},
};

int kIds[std::size(kTable)] = {};

// Commands whose window is not built yet: none now (the list stays for the next one).
constexpr std::array<int, 0> kAwaitingTheirWindow{};

}  // namespace

std::optional<CommandRule> RuleForCommand(int id) {
    for (const auto& e : kTable)
        if (e.id == id) return e.rule;
    return std::nullopt;
}

bool CommandEnabled(CommandRule rule, bool computed, DialKind dialType) {
    if (!computed) return false;
    // A number that is no dial type passes the type's rules, as it always has.
    const DialKindTraits* traits = TraitsOf(dialType);
    switch (rule) {
        case CommandRule::DialDefined:
            return true;
        case CommandRule::NotAnalemmatic:
            return !traits || traits->drawing != DialDrawing::Analemmatic;
        case CommandRule::Lemniscate:
            return !traits || traits->lemniscates;
    }
    return false;
}

const int* GatedCommands(int& count) {
    for (std::size_t i = 0; i < std::size(kTable); ++i) kIds[i] = kTable[i].id;
    count = static_cast<int>(std::size(kTable));
    return kIds;
}

bool AwaitsItsWindow(int id) {
    for (int awaiting : kAwaitingTheirWindow)
        if (awaiting == id) return true;
    return false;
}

const int* CommandsAwaitingTheirWindow(int& count) {
    count = static_cast<int>(std::size(kAwaitingTheirWindow));
    return kAwaitingTheirWindow.data();
}

}  // namespace qui
