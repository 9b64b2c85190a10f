#include "print/gui/PdfPrint.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/graphics.h>
#include <wx/dcgraph.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/canvas/wx/WxCanvas.h"

namespace qprint {

namespace {

// The page is drawn at this resolution and scaled to PDF points by cairo, so that the 0.25 mm
// details of the tables keep their place.
constexpr double kDrawingPpi = 1200.0;
constexpr double kPointsPerInch = 72.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

}  // namespace

bool PrintToPdf(const std::string& path, int width, int height, const std::vector<int>& sections,
                const PdfPageDrawer& draw, std::string& error, const std::string& title) {
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!renderer) {
        error = "no cairo renderer";
        return false;
    }
    const std::string partial = path + ".part";
    const double widthPt = width / 2540.0 * kPointsPerInch;
    const double heightPt = height / 2540.0 * kPointsPerInch;
    bool ok = true;
    {
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_pdf_surface_create(partial.c_str(), widthPt, heightPt));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            error = "cannot write " + path;
            std::remove(partial.c_str());
            return false;
        }
        if (!title.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        const wxSize device(static_cast<int>(width / 2540.0 * kDrawingPpi),
                            static_cast<int>(height / 2540.0 * kDrawingPpi));
        for (int section : sections) {
            cairo_t* cr = cairo_create(surface.get());
            cairo_scale(cr, kPointsPerInch / kDrawingPpi, kPointsPerInch / kDrawingPpi);
            {
                wxGCDC dc(renderer->CreateContextFromNativeContext(cr));
                qcanvas::WxCanvasOptions options;
                options.ppiX = options.ppiY = kDrawingPpi;
                options.deviceSize = device;
                options.printing = true;
                qcanvas::WxCanvas canvas(dc, options);
                draw(canvas, section);
                canvas.Flush();
            }
            cairo_show_page(cr);
            cairo_destroy(cr);
        }
        cairo_surface_finish(surface.get());
        ok = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(partial, ec);
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace qprint
