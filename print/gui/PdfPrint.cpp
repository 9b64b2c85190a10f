/*
 * Renders pages into a PDF held in memory and writes it to disk once it is complete. PrintToPdf
 * opens a cairo surface whose stream callback appends to a string, gives each section a context
 * scaled from drawing pixels to points, and lets the caller's drawer fill it. The surface has to
 * be finished before its status is read and the string written, since cairo still emits data at
 * that point.
 */
#include "print/gui/PdfPrint.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <wx/graphics.h>
#include <wx/dcgraph.h>

#include <memory>
#include <new>

#include "platform/canvas/wx/WxCanvas.h"
#include "platform/files/AtomicFile.h"

namespace qprint {

namespace {

constexpr double kDrawingPpi = kPdfDrawingPpi;
constexpr double kPointsPerInch = 72.0;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// cairo's output stream: the document grows in memory.
cairo_status_t AppendToString(void* document, const unsigned char* data, unsigned int length) {
    // cairo is C code, so no exception may pass through it; a failed allocation becomes a status
    // that cairo keeps on the surface.
    try {
        static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool PrintToPdf(const std::string& path, int width, int height, const std::vector<int>& sections,
                const PdfPageDrawer& draw, std::string& error, const std::string& title) {
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!renderer) {
        error = "no cairo renderer";
        return false;
    }
    // Sizes come in hundredths of a millimetre, 2540 to the inch: a width of 21000 gives 21000 /
    // 2540 * 72 = 595.28 points.
    const double widthPt = width / 2540.0 * kPointsPerInch;
    const double heightPt = height / 2540.0 * kPointsPerInch;
    std::string document;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    {
        std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
            cairo_pdf_surface_create_for_stream(AppendToString, &document, widthPt, heightPt));
        if (!title.empty()) cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
        // The same width of 21000 gives 9921 pixels here, the fraction of 9921.26 cut off.
        const wxSize device(static_cast<int>(width / 2540.0 * kDrawingPpi),
                            static_cast<int>(height / 2540.0 * kDrawingPpi));
        for (int section : sections) {
            // A cairo surface keeps its first error, so the remaining pages are skipped and the
            // status read after the loop still reports it.
            if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) break;
            cairo_t* cr = cairo_create(surface.get());
            // 72 / 1200 = 0.06, so 1200 drawing pixels come out as 72 points, one inch.
            cairo_scale(cr, kPointsPerInch / kDrawingPpi, kPointsPerInch / kDrawingPpi);
            qcanvas::WxCanvasOptions options;
            options.ppiX = options.ppiY = kDrawingPpi;
            options.deviceSize = device;
            options.printing = true;
            qcanvas::DrawOnCairo(cr, options, [&](qcanvas::Canvas& canvas) { draw(canvas, section); });
            cairo_show_page(cr);
            cairo_destroy(cr);
        }
        cairo_surface_finish(surface.get());
        status = cairo_surface_status(surface.get());
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    int errorNumber = 0;
    if (!qfile::WriteAtomically(path, document, nullptr, false, &errorNumber)) {
        error = qfile::CannotWriteMessage(path, errorNumber);
        return false;
    }
    return true;
}

}  // namespace qprint
