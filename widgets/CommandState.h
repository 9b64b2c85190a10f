#pragma once
// Which commands of the main frame need a computed dial, and which a dial type that has the
// line family: the enabling rules of the menu items and toolbar buttons. No wx.
#include <optional>

#include "dial/DialKinds.h"

namespace qui {

enum class CommandRule {
    DialDefined,     // enabled when the dial is computed
    NotAnalemmatic,  // computed, and the dial type does not draw an analemmatic dial
    Lemniscate,      // computed, and the dial type has lemniscates
};

// The rule that governs command `id`, or nothing when the frame does not gate it.
std::optional<CommandRule> RuleForCommand(int id);

// Whether a command under `rule` is enabled for a dial with this computed flag and type.
bool CommandEnabled(CommandRule rule, bool computed, DialKind dialType);

// The command ids the frame gates, for binding its update handlers.
const int* GatedCommands(int& count);

// Commands whose window or output is not built yet: greyed whatever the dial, never silently
// inert. A command leaves this list when its window is built.
bool AwaitsItsWindow(int id);
const int* CommandsAwaitingTheirWindow(int& count);

}  // namespace qui
