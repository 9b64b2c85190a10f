#pragma once
// Enabling of a page's controls by dial type, driven by tables: each table names its columns
// (groups of control ids) and, for each group of dial types, what happens to every column when
// the page is shown with one of those types. The pages "Linee orarie", "Linee diurne" and "Opzioni"
// keep such a table each; the window code only mirrors the resulting states onto its controls.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dial/DialKinds.h"

namespace qparams {

// What showing the page does to one column of controls.
enum class EnableAct : unsigned char {
    Keep,            // left as it is
    Enable,
    Disable,
    EnableUncheck,   // enabled and its check box cleared
    DisableUncheck,  // disabled and its check box cleared
};

struct EnablingRow {
    std::vector<DialKind> Types;  // the dial types this row is for
    std::vector<EnableAct> Acts;  // one per column of the table
};

struct EnablingTable {
    std::vector<std::vector<int>> Columns;  // control ids of each column
    std::vector<EnablingRow> Rows;
};

inline constexpr const char* kDialTypeError = "Error in the dial type number !";

// The enabled state of a page's controls by id; a control never touched is enabled, as the
// dialog template has it.
class ControlStates {
public:
    bool IsEnabled(int id) const;
    void Enable(int id, bool on) { enabled_[id] = on; }
    // Every control whose state was set, by id.
    const std::map<int, bool>& All() const { return enabled_; }

private:
    std::map<int, bool> enabled_;
};

// Applies the table's row for `type` to `states`; `uncheck` clears the check box of a control
// id. False (and nothing changed) when no row holds the type: the page then shows
// kDialTypeError.
bool ApplyEnabling(const EnablingTable& table, DialKind type, ControlStates& states,
                   const std::function<void(int)>& uncheck);

// A control of a page as its dialog shows it: id and text (empty for a box without text).
struct ControlText {
    int Id;
    const char* Text;
};

}  // namespace qparams
