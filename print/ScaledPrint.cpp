/*
 * Splits a dial drawing into sheets at a fixed scale and draws one sheet per call. Pages gives the
 * numbers to draw, and DrawScaledSheet rebuilds the grid from the job each time, so the job's
 * dial, view and printable area must stay unchanged between the two.
 */
#include "print/ScaledPrint.h"

#include "render/DialFrame.h"
#include "render/RenderContext.h"

namespace qprint {

qrender::SheetGrid ScaledGrid(const DialData& dial, const qrender::DialViewState& view, qcanvas::Extent printable) {
    const qrender::SheetSize size = qrender::SheetSizeOf(
        printable.cx, printable.cy, qrender::SheetScale(view.PrintScaleFactor, view.PrintScaleUnit));
    return qrender::SheetGrid(dial, size.width, size.height);
}

qrender::SheetGrid ScaledPrintJob::Grid() const {
    return dial ? ScaledGrid(*dial, view, printable) : qrender::SheetGrid();
}

std::vector<int> ScaledPrintJob::Pages() const {
    std::vector<int> pages;
    for (const qrender::Sheet& sheet : qrender::SelectedSheets(Grid(), view.SelectedPages)) pages.push_back(sheet.number);
    return pages;
}

void DrawScaledSheet(qcanvas::Canvas& canvas, const ScaledPrintJob& job, int number) {
    if (!job.dial) return;
    const qrender::SheetGrid grid = job.Grid();
    const qrender::Sheet sheet = grid.SheetNumber(number);
    // A number of 0 means the grid gave no such sheet, and the canvas is left untouched.
    if (sheet.number == 0) return;
    const double k = job.Scale();
    const qrender::SheetOrigin origin = grid.PrintOrigin(sheet, k);
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::ScaledSheet;
    context.styles = &job.printerStyles;
    // The same origin and scale go into the context here and into the view copy below; change both
    // together.
    context.mapping = qrender::MappingRecord{origin.x, origin.y, k, 1.0};
    context.printerPage = job.printable;
    qrender::DialViewState view = job.view;  // the drawing writes the sheet size and forgets selections
    view.Scale = k;
    view.Zoom = 1.0;
    view.OriginX = origin.x;
    view.OriginY = origin.y;
    view.DeviceOffsetX = view.DeviceOffsetY = 0;
    qrender::DrawDialView(canvas, *job.dial, view, context);
}

}  // namespace qprint
