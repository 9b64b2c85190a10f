/*
 * Looks up the table row for a dial type and writes its acts, column by column, into a map of
 * control states.
 */
#include "params/PageEnabling.h"

#include <algorithm>

namespace qparams {

// Searches with find rather than the index operator, so that asking about a control adds no entry
// to All().
bool ControlStates::IsEnabled(int id) const {
    auto it = enabled_.find(id);
    return it == enabled_.end() || it->second;
}

bool ApplyEnabling(const EnablingTable& table, DialKind type, ControlStates& states,
                   const std::function<void(int)>& uncheck) {
    for (const EnablingRow& row : table.Rows) {
        // The first row listing the type wins; later rows are not looked at.
        if (std::find(row.Types.begin(), row.Types.end(), type) == row.Types.end()) continue;
        // A row with fewer acts than columns leaves the remaining columns untouched.
        for (std::size_t c = 0; c < table.Columns.size() && c < row.Acts.size(); ++c) {
            for (int id : table.Columns[c]) {
                switch (row.Acts[c]) {
                    case EnableAct::Keep: break;
                    case EnableAct::Enable: states.Enable(id, true); break;
                    case EnableAct::Disable: states.Enable(id, false); break;
                    case EnableAct::EnableUncheck:
                        states.Enable(id, true);
                        uncheck(id);
                        break;
                    case EnableAct::DisableUncheck:
                        states.Enable(id, false);
                        uncheck(id);
                        break;
                }
            }
        }
        return true;
    }
    return false;
}

}  // namespace qparams
