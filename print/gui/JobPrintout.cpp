#include "print/gui/JobPrintout.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>
#include <wx/dcprint.h>

#include "platform/canvas/wx/WxCanvas.h"
#include "print/gui/PdfPrint.h"

qcanvas::WxCanvasOptions PreparePageDc(wxPrintout& printout, wxDC& dc, const qui::PageMargins& margins) {
    int ppiX = 0, ppiY = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    int w = 0, h = 0;
    printout.GetPageSizePixels(&w, &h);
    // Printer pixels in the DC's logical units: a preview DC scales them to the screen itself.
    dc.SetUserScale(1.0, 1.0);
    if (printout.IsPreview()) {
        int dw = 0, dh = 0;
        dc.GetSize(&dw, &dh);
        if (w > 0 && h > 0) dc.SetUserScale(static_cast<double>(dw) / w, static_cast<double>(dh) / h);
    }
    dc.SetDeviceOrigin(0, 0);
    qcanvas::WxCanvasOptions options;
    options.ppiX = ppiX > 0 ? ppiX : 600;
    options.ppiY = ppiY > 0 ? ppiY : 600;
    // The printable area's corner on the DC. The preview's DC has the paper's corner at (0, 0),
    // in the band of the margins that a printer may not reach. GTK's printer DC has its origin
    // at the printable area's corner moved back by the left and top margins of the upright
    // paper, as GTK keeps them: the corner lies those margins in, on a landscape page its top
    // and right ones.
    const auto pixels = [](double hundredthsMm, double ppi) {
        return static_cast<int>(std::lround(hundredthsMm * ppi / 2540));
    };
    const bool turnedPrinterPage = dc.IsKindOf(wxCLASSINFO(wxPrinterDC)) && w > h;
    options.deviceOrigin = turnedPrinterPage
                               ? wxPoint(pixels(margins.top, options.ppiX), pixels(margins.right, options.ppiY))
                               : wxPoint(pixels(margins.left, options.ppiX), pixels(margins.top, options.ppiY));
    if (w > 0 && h > 0)
        options.deviceSize =
            wxSize(std::max(1, w - pixels(margins.left, options.ppiX) - pixels(margins.right, options.ppiX)),
                   std::max(1, h - pixels(margins.top, options.ppiY) - pixels(margins.bottom, options.ppiY)));
    options.printing = true;
    return options;
}

void DrawPrintedPage(wxPrintout& printout, wxDC& dc, const qui::PageMargins& margins,
                     const std::function<void(qcanvas::Canvas&)>& draw) {
    const qcanvas::WxCanvasOptions options = PreparePageDc(printout, dc, margins);
    if (void* cr = qcanvas::CairoContextOf(dc)) {
        if (!dc.IsKindOf(wxCLASSINFO(wxPrinterDC))) {
            qcanvas::DrawOnCairo(cr, options, draw);
            return;
        }
        // On GTK's printer DC the page is drawn at the resolution of qtool's PDF pages and scaled
        // to the printer's by cairo: the texts are laid out (their glyphs placed on whole pixels) as on
        // those pages, whatever the printer's resolution.
        auto* context = static_cast<cairo_t*>(cr);
        const double kx = qprint::kPdfDrawingPpi / options.ppiX, ky = qprint::kPdfDrawingPpi / options.ppiY;
        qcanvas::WxCanvasOptions drawn = options;
        drawn.ppiX = drawn.ppiY = qprint::kPdfDrawingPpi;
        drawn.deviceOrigin = wxPoint(static_cast<int>(std::lround(options.deviceOrigin.x * kx)),
                                     static_cast<int>(std::lround(options.deviceOrigin.y * ky)));
        drawn.deviceSize = wxSize(static_cast<int>(std::lround(options.deviceSize.x * kx)),
                                  static_cast<int>(std::lround(options.deviceSize.y * ky)));
        cairo_save(context);
        cairo_scale(context, 1 / kx, 1 / ky);
        qcanvas::DrawOnCairo(context, drawn, draw);
        cairo_restore(context);
        return;
    }
    qcanvas::WxCanvas canvas(dc, options);
    draw(canvas);
    canvas.Flush();
}

CJobPrintout::CJobPrintout(const PrintJobData& job, bool preview)
    : wxPrintout("Quadrelio"), job_(job), preview_(preview) {}

void CJobPrintout::OnPreparePrinting() {
    // The job's orientation: the paper as the printer (or the preview) lays it out.
    int w = 0, h = 0;
    GetPageSizeMM(&w, &h);
    landscape_ = w > h;
}

void CJobPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    const int count = qprint::PageCount(job_.sections);
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = count;
}

bool CJobPrintout::HasPage(int page) { return page >= 1 && page <= qprint::PageCount(job_.sections); }

bool CJobPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    const auto section = qprint::SectionOfPage(job_.sections, page);
    if (!dc || !job_.dial || !section) return dc != nullptr;
    DrawPrintedPage(*this, *dc, job_.margins, [&](qcanvas::Canvas& canvas) {
        qprint::PageContext ctx(canvas, *job_.dial);
        ctx.documentTitle = job_.documentTitle;
        ctx.landscape = landscape_;
        ctx.preview = preview_;
        ctx.showCoordParam = job_.showCoordParam;
        ctx.setLogicalPage = job_.setLogicalPage;
        ctx.printerStyles = &job_.printerStyles;
        ctx.viewState = &job_.viewState;
        qprint::PrintSectionPage(ctx, *section);
    });
    drawn_.push_back(*section);
    return true;
}
