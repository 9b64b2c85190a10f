#pragma once
// One cell of a text table aligned with tab characters (tab stops every 8 characters). The
// text is UTF-8; widths count characters.
#include <string>

// Lays text out for a column of the given width: a shorter text is centred (leading blanks,
// the text and a tab), a longer one cut to the width, one of exactly the width taken as it
// is; then one, two or three tabs are added while the column still has 8, 16 or 24 characters
// to spare. The cell is replaced, not appended to. A cut or full-width cell gets no tab of its
// own, so the caller adds the separator it needs.
void PadTableCell(const std::string& text, std::string* cell, int width);
