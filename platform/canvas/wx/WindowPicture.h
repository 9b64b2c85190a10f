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
class wxBitmap;
class wxDC;
class wxWindow;

namespace qcanvas {

// Gives `window` (a realized window that paints every pixel of its client area in each paint)
// an X window of its own, as said above. Does nothing on other displays. Call it each time
// the window is realized (wxWindow::GTKHandleRealized).
void PaintStraightOntoWindow(wxWindow& window);

// Copies `picture` onto `paint` (a paint DC, clipped to the damaged region) at the client
// area's origin, and hands the copy to the display at once.
void CopyPicture(wxDC& paint, const wxBitmap& picture);

}  // namespace qcanvas
