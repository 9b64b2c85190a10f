#include "platform/canvas/wx/WindowPicture.h"

#include <cairo.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/dc.h>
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

void CopyPicture(wxDC& paint, const wxBitmap& picture) {
    if (!picture.IsOk()) return;
    paint.DrawBitmap(picture, 0, 0, false);
    // A copy that covers the whole of a window's surface is kept by cairo in an image of its
    // own and sent to the X server only when the surface is flushed. GTK flushes the buffer of
    // a top-level window at the end of its paint, but not a child's own X window.
    if (wxGraphicsContext* gc = paint.GetGraphicsContext())
        if (auto* cr = static_cast<cairo_t*>(gc->GetNativeContext())) cairo_surface_flush(cairo_get_target(cr));
}

}  // namespace qcanvas
