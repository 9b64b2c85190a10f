#pragma once
// The model of one table and its two texts. A table is two header lines and rows of cells; the
// window form lines the cells up with PadTableCell, bars and "\r\n" for the fixed-pitch table
// window, the clipboard form separates them with tabs and ends every line with a lone "\r" for a
// spreadsheet. A family's builder fills the model once; both renderers read it, so the two
// forms of a table always hold the same numbers.
#include <string>
#include <string_view>
#include <vector>

namespace qtables {

// One cell: its text in each form. `width` is the window column it is centred in (0: written
// as it stands, as the lemniscate values and some labels are).
struct Cell {
    std::string window;
    std::string clip;
    int width = 7;
};

// A cell of the first header line, standing above `span` cells of the lines below: the window
// centres `window` across their `width` (bars included), the clipboard writes `clip` over the
// first of them and leaves the others empty.
struct HeadCell {
    std::string window;
    std::string clip;
    int width = 7;
    int span = 1;
};

// Cells that a light test shows or refuses together (the three cells of a date point, the four
// intercept cells). A refused group writes its marks instead of its cells.
struct Group {
    bool shown = true;
    std::vector<Cell> cells;
    std::string refusedWindow;  // bars included: "\t|\t|\t|"
    std::string refusedClip;    // separators included: "\t\t\t"
};

// The marks of `count` refused cells in the usual form: "\t|" and "\t" each.
Group RefusedGroup(int count);

struct Row {
    std::vector<Cell> labels;  // the row's labels; the clipboard keeps their points
    std::vector<Group> groups;
};

struct TableModel {
    std::vector<HeadCell> head1;
    std::vector<Cell> head2;  // may be empty: a table with one header line
    std::vector<Row> rows;
    std::string clipRowEnd = "\r";  // a few layouts end their clipboard rows with "\r\n"
};

// The window form: every line begins with "|", every cell ends with "|", lines end "\r\n".
std::string RenderWindow(const TableModel& table);

// The clipboard form: tab-separated fields, lines ending "\r". Every '.' of the rows' values
// becomes `decimalSeparator`; header lines and row labels keep theirs.
std::string RenderClipboard(const TableModel& table, std::string_view decimalSeparator = ".");

}  // namespace qtables
