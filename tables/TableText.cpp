/*
 * Turns a filled TableModel into text, once with padded cells and bars for the window and once
 * with tabs for the clipboard. Both renderers walk the header lines, then each row's labels and
 * groups, and neither changes the model. A group that is not shown contributes its ready-made
 * marks in place of its cells.
 */
#include "tables/TableText.h"

#include <algorithm>

#include "dial/TableCell.h"

namespace qtables {

namespace {

void AppendFitted(std::string& out, const std::string& text, int width) {
    if (width <= 0) {
        out += text;
        return;
    }
    std::string cell;
    PadTableCell(text, &cell, width);
    out += cell;
}

void AppendValues(std::string& out, const std::string& clip, std::string_view separator) {
    for (char c : clip) {
        if (c == '.') out += separator;
        else out += c;
    }
}

}  // namespace

Group RefusedGroup(int count) {
    Group g;
    g.shown = false;
    for (int i = 0; i < count; ++i) {
        g.refusedWindow += "\t|";
        g.refusedClip += '\t';
    }
    return g;
}

std::string RenderWindow(const TableModel& table) {
    std::string out = "|";
    for (const HeadCell& h : table.head1) {
        AppendFitted(out, h.window, h.width);
        out += '|';
    }
    out += "\r\n";
    if (!table.head2.empty()) {
        out += '|';
        for (const Cell& c : table.head2) {
            AppendFitted(out, c.window, c.width);
            out += '|';
        }
        out += "\r\n";
    }
    for (const Row& row : table.rows) {
        out += '|';
        for (const Cell& c : row.labels) {
            AppendFitted(out, c.window, c.width);
            out += '|';
        }
        for (const Group& g : row.groups) {
            if (!g.shown) {
                // The marks bring their own bars, so they must hold as many as the group has cells
                // or the rest of the row moves out of its columns.
                out += g.refusedWindow;
                continue;
            }
            for (const Cell& c : g.cells) {
                AppendFitted(out, c.window, c.width);
                out += '|';
            }
        }
        out += "\r\n";
    }
    return out;
}

std::string RenderClipboard(const TableModel& table, std::string_view decimalSeparator) {
    std::string out;
    for (std::size_t i = 0; i < table.head1.size(); ++i) {
        out += table.head1[i].clip;
        // A head cell with a span of 3 writes three tabs, which puts the next one above the fourth
        // column. The lower bound of 1 keeps two heads apart even if a span is 0.
        if (i + 1 < table.head1.size()) out.append(static_cast<std::size_t>(std::max(table.head1[i].span, 1)), '\t');
    }
    out += '\r';
    for (std::size_t i = 0; i < table.head2.size(); ++i) {
        if (i > 0) out += '\t';
        out += table.head2[i].clip;
    }
    if (!table.head2.empty()) out += '\r';
    for (const Row& row : table.rows) {
        for (std::size_t i = 0; i < row.labels.size(); ++i) {
            if (i > 0) out += '\t';
            out += row.labels[i].clip;
        }
        for (const Group& g : row.groups) {
            if (!g.shown) {
                out += g.refusedClip;
                continue;
            }
            // Each value brings its tab in front, which is why the labels end without one. Only
            // these cells go through AppendValues, so a point in a label stays a point.
            for (const Cell& c : g.cells) AppendValues(out, "\t" + c.clip, decimalSeparator);
        }
        out += table.clipRowEnd;
    }
    return out;
}

}  // namespace qtables
