#pragma once
// The 1:X print: the dial at k hundredths of a millimetre per dial unit over numbered sheets,
// one printed page per selected sheet in number order. Each page is the view's one dial drawing
// with the sheet's own mapping (zoom 1, scale k, the sheet's origin), clipped to the drawing
// window, with the grid, the sheet's outline and its numbers in the printer's line styles. The
// job keeps its own copy of the view's state: the view's mapping is never switched. No wx.
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "render/SheetGrid.h"
#include "render/ViewState.h"
#include "settings/UserSettings.h"

namespace qprint {

struct ScaledPrintJob {
    const DialData* dial = nullptr;
    qrender::DialViewState view{};  // a copy: factor, unit, numbering, grid and selection
    LineStyleSettings printerStyles{};
    // The printable area the sheets are measured on, in hundredths of a millimetre.
    qcanvas::Extent printable{0, 0};

    double Scale() const { return qrender::SheetScale(view.PrintScaleFactor, view.PrintScaleUnit); }
    qrender::SheetGrid Grid() const;
    // The numbers of the sheets to print, in order (the selected sheets that exist).
    std::vector<int> Pages() const;
};

// The grid of `dial` for the view's factor and unit over `printable`.
qrender::SheetGrid ScaledGrid(const DialData& dial, const qrender::DialViewState& view, qcanvas::Extent printable);

// Draws sheet `number` of the job on `canvas`, whose surface is the printable area.
void DrawScaledSheet(qcanvas::Canvas& canvas, const ScaledPrintJob& job, int number);

}  // namespace qprint
