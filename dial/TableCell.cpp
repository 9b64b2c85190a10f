#include "dial/TableCell.h"

void PadTableCell(const std::string& text, std::string* cell, int width) {
    if (!cell) return;
    cell->clear();
    const int n = static_cast<int>(text.size());
    if (n > width) {
        *cell = width > 0 ? text.substr(0, static_cast<size_t>(width)) : std::string();
    } else if (n == width) {
        *cell = text;
    } else {
        cell->assign(static_cast<size_t>((width - n) / 2), ' ');
        *cell += text;
        *cell += '\t';
    }
    const int r = width - static_cast<int>(cell->size());
    if (r >= 24)
        *cell += "\t\t\t";
    else if (r >= 16)
        *cell += "\t\t";
    else if (r >= 8)
        *cell += "\t";
}
