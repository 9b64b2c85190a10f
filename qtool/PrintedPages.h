#pragma once
// What the printing commands (print, sheets) share: the printable area option, lists of numbers,
// and their pages written as primitives or as a PDF document.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "print/gui/PdfPrint.h"

namespace qtool {

// Reads "--printable W H" standing at args[i] (1000 to 200000 logical units a side) and moves
// `i` to its last word. Returns 0, or the exit status after an error on stderr with "qtool
// COMMAND: " before it.
int TakePrintableArea(const char* command, const std::vector<std::string>& args, std::size_t& i,
                      qcanvas::Extent& printable);

// Calls `take` with each number of a comma-separated list, in order (empty items are skipped),
// and returns the first status other than 0 it gives, or 2 for an item that is not a number.
int ForEachListedNumber(const std::string& list, const std::function<int(int number, const std::string& item)>& take);

// Writes `pages` drawn on the recording canvas of `printable` at 600 dpi to `out`: each page's
// primitives after the line `header` gives for its index (no line when it is empty).
int WriteRecordedPages(const char* command, const std::string& out, qcanvas::Extent printable,
                       const std::vector<int>& pages, const std::function<std::string(std::size_t index)>& header,
                       const qprint::PdfPageDrawer& draw);

// Writes `pages` as a PDF document, one page of `printable` each, titled `title` when it is not
// empty. Returns the exit status.
int WritePdfPages(const char* command, const std::string& out, qcanvas::Extent printable, const std::vector<int>& pages,
                  const qprint::PdfPageDrawer& draw, const std::string& title = {});

}  // namespace qtool
