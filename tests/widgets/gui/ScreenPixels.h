#pragma once
// What a window's client area shows on the screen, read back from the X server through a cairo
// surface of its own (the window's own surface may hold a copy not sent yet).
#include <wx/image.h>
#include <wx/window.h>

#include <cstdint>

// Last: Xlib's macros (None, Bool, Status) must not meet the headers above.
#include <cairo-xlib.h>
#include <cairo.h>
#include <gdk/gdkx.h>

inline wxImage ClientOnScreen(const wxWindow& window) {
    GdkWindow* root = gdk_get_default_root_window();
    const wxSize client = window.GetClientSize();
    const wxPoint origin = window.ClientToScreen(wxPoint(0, 0));
    gdk_display_sync(gdk_window_get_display(root));
    cairo_surface_t* shown =
        cairo_xlib_surface_create(gdk_x11_display_get_xdisplay(gdk_window_get_display(root)), gdk_x11_window_get_xid(root),
                                  gdk_x11_visual_get_xvisual(gdk_window_get_visual(root)), gdk_window_get_width(root),
                                  gdk_window_get_height(root));
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, client.x, client.y);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, shown, -origin.x, -origin.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    wxImage image(client.x, client.y);
    const unsigned char* rows = cairo_image_surface_get_data(copy);
    const int stride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < client.y; ++y)
        for (int x = 0; x < client.x; ++x) {
            const auto pixel = reinterpret_cast<const std::uint32_t*>(rows + y * stride)[x];
            image.SetRGB(x, y, (pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff);
        }
    cairo_surface_destroy(copy);
    cairo_surface_destroy(shown);
    return image;
}
