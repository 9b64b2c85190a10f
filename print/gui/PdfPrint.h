#pragma once
// Printed pages into a PDF document: each page drawn by the same page routines as on paper,
// through a wx canvas over a cairo PDF surface, so lines stay vectors and text stays text.
// The document is made whole in memory and written as every file of the program is
// (qfile::WriteAtomically): never half, never over a read-only file, through links.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qprint {

// The resolution the pages are drawn at, scaled to the document's points by cairo, so that the
// 0.25 mm details of the tables keep their place.
inline constexpr double kPdfDrawingPpi = 1200.0;

// Draws the page of `section` on a canvas whose surface is the printable area.
using PdfPageDrawer = std::function<void(qcanvas::Canvas& canvas, int section)>;

// Writes one page per entry of `sections`, each `width` x `height` logical units (0.01 mm),
// with `title` as the document's title when it is not empty. False with a message in `error`
// (in the interface language when the file cannot be written) and the target untouched.
bool PrintToPdf(const std::string& path, int width, int height, const std::vector<int>& sections,
                const PdfPageDrawer& draw, std::string& error, const std::string& title = {});

}  // namespace qprint
