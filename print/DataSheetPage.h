#pragma once
// The technical sheet (print section 0): the six texts of the dial record framed by two pairs
// of coloured rules with the sun picture in each corner, in a portrait or (landscape job) a
// two-column layout. It computes nothing about the dial and keeps the logical page as it is.
// No wx.
#include <cstdint>
#include <vector>

#include "print/PageContext.h"

namespace qprint {

// The usable size of a printable area: less 5 mm, rounded down to whole centimetres, at least
// one centimetre.
int UsableSheetSize(int printable);

// The corner picture: a 300 x 300 sun, RGB rows from the top, made once.
const std::vector<std::uint8_t>& SunPicturePixels();
inline constexpr int kSunPictureSize = 300;

// Draws the sheet on the context's canvas; `picture` empty (or not valid) leaves the corners
// empty.
void PrintDataSheetPage(PageContext& ctx, const qcanvas::RasterView& picture);
void PrintDataSheetPage(PageContext& ctx);  // with the sun picture

}  // namespace qprint
