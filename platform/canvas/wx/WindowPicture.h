#pragma once
// A window whose paint only copies one kept picture over its client area.
//
// On X11, GTK 3 paints a child window that has no X window of its own through its top-level
// window: every paint makes a server pixmap the size of the damage, clears it, renders the
// top-level's background and every container's on it, then the child's picture, and copies
// the pixmap onto the screen. A window with an X window of its own is painted alone and
// straight onto the screen: the picture is copied once. Its scroll bars then stand beside it
// (GTK's overlay scroll bars are drawn by the parent, which no longer draws under such a
// window). Other displays (Wayland) keep GTK's own way.
//
// The picture itself is kept in an image that the window's display takes as it is: on X11 an
// image in memory shared with the X server (when the server offers it), which the server
// copies from without our copying it into such memory first at each paint.
#include <wx/bitmap.h>

#include <functional>

using cairo_surface_t = struct _cairo_surface;
class wxDC;
class wxWindow;

namespace qcanvas {

// Gives `window` (a realized window that paints every pixel of its client area in each paint)
// an X window of its own, as said above. Does nothing on other displays. Call it each time
// the window is realized (wxWindow::GTKHandleRealized).
void PaintStraightOntoWindow(wxWindow& window);

class WindowPicture {
public:
    WindowPicture() = default;
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Calls `draw` with a memory DC that draws into the picture (made anew for `window` at
    // `size` when its size differs, and then all black, as a new wxBitmap is). The DC is a
    // wxMemoryDC over a bitmap of that size whose drawing is sent to the picture: it draws as
    // a wxMemoryDC on a wxBitmap does, to the byte.
    void Draw(wxWindow& window, wxSize size, const std::function<void(wxDC&)>& draw);
    // Copies the picture onto `paint` (a paint DC, clipped to the damaged region) at the
    // client area's origin, and hands the copy to the display at once. Nothing before the
    // first Draw.
    void CopyTo(wxDC& paint) const;
    // The picture's size; 0 x 0 before the first Draw.
    wxSize Size() const { return size_; }

private:
    cairo_surface_t* image_ = nullptr;
    wxSize size_{0, 0};
    wxBitmap sizing_;  // gives the memory DC its size; never drawn into
};

}  // namespace qcanvas
