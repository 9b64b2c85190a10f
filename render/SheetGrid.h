#pragma once
// The grid of 1:X sheets laid over the drawing window: sheets of `PageWidth` x `PageHeight`
// dial units from (XMin, YMin), in rows from the row at YMin, left to right, numbered from 1 up
// to 999. The drawing frames and numbers them and the right mouse button selects them; both go
// through this one walk so that a sheet has the same number on the screen, under the mouse and
// on paper. No wx.
#include <functional>

struct DialData;

namespace qview {

// Calls `visit(n, x, y)` for each sheet in numbering order, (x, y) its corner at the smallest
// coordinates, while `visit` returns true; returns the number the next sheet would have had.
int ForEachSheet(const DialData& dial, double pageWidth, double pageHeight,
                 const std::function<bool(int n, double x, double y)>& visit);

// The number of the sheet holding the dial point (x, y): the first sheet whose right edge is at
// or beyond x and whose lower row edge is at or beyond y; 0 when none (or the sizes are unusable).
int SheetNumberAt(const DialData& dial, double pageWidth, double pageHeight, double x, double y);

}  // namespace qview
