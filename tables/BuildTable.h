#pragma once
// The table engine's entry: a computed dial in, one table's text out.
//
// BuildTable picks the family's description (HourLineTables.cpp: every family of lines and the
// lemniscates; the equation of time is a calendar of its own), builds the
// table model from the dial record and renders it in the window or the clipboard form
// (TableText.h). The builder only reads the record. A new family is a description, not a new builder;
// a family that departs from the common frame gets an option in its description.
#include <functional>
#include <optional>
#include <string>

#include "dial/DialData.h"
#include "tables/TableFamilies.h"
#include "tables/TableText.h"

namespace qtables {

struct TableOptions {
    bool sunCoordinates = false;  // the sun's azimuth and elevation instead of x and y
    std::string decimalSeparator = ".";  // of the clipboard's values: one UTF-8 character
};

// Maps an Italian text to the interface language (both UTF-8, as every text of a table).
using Texts = std::function<std::string(const char* italian)>;
std::string ItalianTexts(const char* italian);

// The table model for `form`, or nothing where the family has no table for the dial's type.
std::optional<TableModel> BuildTableModel(Family family, Form form, const DialData& dial,
                                          const TableOptions& options,
                                          const Texts& texts = ItalianTexts);

// The table's text in `form`, or nothing where the family has no table for the dial's type.
std::optional<std::string> BuildTable(Family family, Form form, const DialData& dial,
                                      const TableOptions& options,
                                      const Texts& texts = ItalianTexts);

}  // namespace qtables
