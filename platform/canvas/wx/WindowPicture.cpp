#include "platform/canvas/wx/WindowPicture.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/window.h>

namespace qcanvas {

void PaintStraightOntoWindow(wxWindow& window) {
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    if (!drawing || !GDK_IS_X11_DISPLAY(gdk_window_get_display(drawing))) return;
    // The scroll bars must not be drawn over the window: its parent draws them, and the
    // parent's drawing no longer reaches under the window.
    if (GtkWidget* widget = window.GetHandle(); widget && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
    gdk_window_ensure_native(drawing);
}

WindowPicture::~WindowPicture() {
    if (image_) cairo_surface_destroy(image_);
}

void WindowPicture::Draw(wxWindow& window, wxSize size, const std::function<void(wxDC&)>& draw) {
    if (!image_ || size != size_) {
        if (image_) cairo_surface_destroy(image_);
        image_ = nullptr;
        if (GdkWindow* drawing = window.GTKGetDrawingWindow())
            image_ = gdk_window_create_similar_image_surface(drawing, CAIRO_FORMAT_RGB24, size.x, size.y, 1);
        if (!image_ || cairo_surface_status(image_) != CAIRO_STATUS_SUCCESS) {
            if (image_) cairo_surface_destroy(image_);
            image_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y);
        }
        // Shared memory comes as it was left: start black, as a new bitmap does.
        cairo_t* clear = cairo_create(image_);
        cairo_set_operator(clear, CAIRO_OPERATOR_CLEAR);
        cairo_paint(clear);
        cairo_destroy(clear);
        size_ = size;
        // A bitmap's pixels are made only when something draws on it; this one's never are.
        sizing_ = wxBitmap(size.x, size.y);
    }
    wxMemoryDC dc(sizing_);
    // What wxMemoryDC does with its bitmap's cairo surface, with the picture's instead.
    cairo_t* cr = cairo_create(image_);
    wxGraphicsContext* gc = wxGraphicsContext::CreateFromNative(cr);
    cairo_destroy(cr);
    gc->SetContentScaleFactor(1.0);
    dc.SetGraphicsContext(gc);
    draw(dc);
}

void WindowPicture::CopyTo(wxDC& paint) const {
    if (!image_) return;
    wxGraphicsContext* gc = paint.GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr) return;
    // As wxDC::DrawBitmap copies a bitmap: its surface as the source, nearest pixels.
    cairo_save(cr);
    cairo_set_source_surface(cr, image_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    // A copy that covers the whole of a window's surface is kept by cairo in an image of its
    // own and sent to the X server only when the surface is flushed. GTK flushes the buffer of
    // a top-level window at the end of its paint, but not a child's own X window.
    cairo_surface_flush(cairo_get_target(cr));
}

}  // namespace qcanvas
