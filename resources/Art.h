#pragma once
// Pictures of quadrelio: the toolbar images, the splash picture and the program icon.
#include <wx/bitmap.h>
#include <wx/iconbndl.h>

namespace qres {

// Toolbar image `index` (0..8: parameters, open, save, print, help, Italian, English, Czech,
// Portuguese), 16 by 15 pixels.
wxBitmap ToolbarImage(int index);
constexpr int kToolbarImageWidth = 16;
constexpr int kToolbarImageHeight = 15;

// The splash picture (bitmap 185), 536 by 418 pixels, without the texts drawn over it.
wxBitmap SplashPicture();

// The program icon in the usual sizes.
wxIconBundle ProgramIcon();
// The program icon as SVG text (the file installed for the desktop).
const char* ProgramIconSvg();

}  // namespace qres
