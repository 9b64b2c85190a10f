/*
 * Fits a text into a tab-aligned column by cutting, copying or centring it, then adding tabs.
 */
#include "dial/TableCell.h"

#include "platform/text/Utf8.h"

void PadTableCell(const std::string& text, std::string* cell, int width) {
    if (!cell) return;
    cell->clear();
    const int n = static_cast<int>(qtext::Utf8Length(text));
    if (n > width) {
        if (width > 0) *cell = qtext::Utf8Prefix(text, static_cast<size_t>(width));
    } else if (n == width) {
        *cell = text;
    } else {
        cell->assign(static_cast<size_t>((width - n) / 2), ' ');
        *cell += text;
        *cell += '\t';
    }
    // The tab counts as one character: four letters in width 24 make 10 + 4 + 1 = 15, leaving 9,
    // so one more follows.
    const int r = width - static_cast<int>(qtext::Utf8Length(*cell));
    if (r >= 24)
        *cell += "\t\t\t";
    else if (r >= 16)
        *cell += "\t\t";
    else if (r >= 8)
        *cell += "\t";
}
