#pragma once
// Printed pages into a PDF document: each page drawn by the same page routines as on paper,
// through a wx canvas over a cairo PDF surface, so lines stay vectors and text stays text.
// The document is written to a temporary file beside the target and renamed when complete.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qprint {

// Draws the page of `section` on a canvas whose surface is the printable area.
using PdfPageDrawer = std::function<void(qcanvas::Canvas& canvas, int section)>;

// Writes one page per entry of `sections`, each `width` x `height` logical units (0.01 mm),
// with `title` as the document's title when it is not empty. False with a message in `error`
// when the file cannot be written (the target is untouched).
bool PrintToPdf(const std::string& path, int width, int height, const std::vector<int>& sections,
                const PdfPageDrawer& draw, std::string& error, const std::string& title = {});

}  // namespace qprint
