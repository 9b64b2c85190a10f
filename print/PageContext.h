#pragma once
// What one printed page is drawn with: the canvas of the page (its surface is the printable
// area, in logical units of 0.01 mm, y up from the area's top-left corner), the dial record,
// the job's flags and where a page that chooses a logical page size reports it. The page
// routines of every section receive one of these and nothing else. No wx.
#include <functional>
#include <string>

#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"

struct LineStyleSettings;

namespace qrender {
struct DialViewState;
}

namespace qprint {

struct PageContext {
    PageContext(qcanvas::Canvas& pageCanvas, const DialData& dialRecord) : canvas(pageCanvas), dial(dialRecord) {}

    qcanvas::Canvas& canvas;
    const DialData& dial;
    std::string documentTitle;  // UTF-8, as the interface shows it
    bool landscape = false;     // the job's paper is not in portrait orientation
    bool preview = false;       // the job is a print preview
    // The user's choice between x/y (0) and the sun's azimuth and elevation (not 0) in tables.
    int showCoordParam = 0;
    // Receives the logical page size (width, height) a page chooses; the view stores it in the
    // document and in its scroll sizes. May be empty.
    std::function<void(int width, int height)> setLogicalPage;
    // The dial page: the printer's line styles and a copy of the view's state to draw with.
    const LineStyleSettings* printerStyles = nullptr;
    qrender::DialViewState* viewState = nullptr;

    bool Printing() const { return canvas.IsPrinting(); }
};

// A page routine: draws the whole page of its section in one call.
using PageRoutine = std::function<void(PageContext&)>;

}  // namespace qprint
