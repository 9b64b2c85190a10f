#include "print/ScaledPrint.h"

#include "render/DialFrame.h"
#include "render/RenderContext.h"

namespace qprint {

qview::SheetGrid ScaledGrid(const DialData& dial, const qview::DialViewState& view, qcanvas::Extent printable) {
    const qview::SheetSize size = qview::SheetSizeOf(
        printable.cx, printable.cy, qview::SheetScale(view.PrintScaleFactor, view.PrintScaleUnit));
    return qview::SheetGrid(dial, size.width, size.height);
}

qview::SheetGrid ScaledPrintJob::Grid() const {
    return dial ? ScaledGrid(*dial, view, printable) : qview::SheetGrid();
}

std::vector<int> ScaledPrintJob::Pages() const {
    std::vector<int> pages;
    for (const qview::Sheet& sheet : qview::SelectedSheets(Grid(), view.SelectedPages)) pages.push_back(sheet.number);
    return pages;
}

void DrawScaledSheet(qcanvas::Canvas& canvas, const ScaledPrintJob& job, int number) {
    if (!job.dial) return;
    const qview::SheetGrid grid = job.Grid();
    const qview::Sheet sheet = grid.SheetNumber(number);
    if (sheet.number == 0) return;
    const double k = job.Scale();
    const qview::SheetOrigin origin = grid.PrintOrigin(sheet, k);
    qview::RenderContext context;
    context.target = qview::RenderTarget::ScaledSheet;
    context.styles = &job.printerStyles;
    context.mapping = qview::MappingRecord{origin.x, origin.y, k, 1.0};
    context.printerPage = job.printable;
    qview::DialViewState view = job.view;  // the drawing writes the sheet size and forgets selections
    view.Scale = k;
    view.Zoom = 1.0;
    view.OriginX = origin.x;
    view.OriginY = origin.y;
    view.DeviceOffsetX = view.DeviceOffsetY = 0;
    qview::DrawDialView(canvas, *job.dial, view, context);
}

}  // namespace qprint
