#pragma once
// Context help without a window: the pair tables of the dialogs and the help texts they point to.
//
// A dialog with context help keeps a table of (control id, context id) pairs ended by (0, 0). A
// help request on a control looks its id up in the table; the context id names a text of the
// help set's "cshelp.txt". That file is UTF-8 text made of topics, each opened by a line
//
//     .topic 2560
//
// and followed by its text, up to the next ".topic" line or the end of the file. Lines before the
// first topic and lines starting with ';' are comments. Blank lines at the ends of a text are
// dropped; blank lines inside it separate paragraphs. A ".topic" line without a positive number
// opens a topic that is skipped; a number given twice keeps its first text.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qui {

struct ContextHelpPair {
    int controlId = 0;
    int contextId = 0;
};
// Written as the dialogs carry them, with the closing (0, 0) pair.
using ContextHelpPairs = std::vector<ContextHelpPair>;

// The context id of `controlId` (the first pair that names it, up to the (0, 0) pair), or 0 when
// the id is 0 or negative or the table has no pair for it.
int ContextIdFor(const ContextHelpPairs& pairs, int controlId);

class ContextHelpTexts {
public:
    static ContextHelpTexts Parse(std::string_view fileText);
    // The text of `contextId`; empty when the file has none.
    std::string Text(int contextId) const;
    std::size_t Size() const { return texts_.size(); }
    // The context ids with a text, ascending.
    std::vector<int> Ids() const;

private:
    std::map<int, std::string> texts_;
};

}  // namespace qui
