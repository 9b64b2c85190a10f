#pragma once
// The explanatory pictures of the gnomon construction window, drawn as vectors. Each picture
// has a fixed pixel size and is drawn by one of a few painters (the triangle, the plate, the
// side views, polar, equatorial, the two analemmatic dials, the single-thread and the
// shepherd's dial); the mirror images and the exchanged letters are parameters of a painter,
// not copies. No wx: the window draws them on a canvas of one logical unit per pixel.
#include "platform/canvas/Canvas.h"

namespace qrender {

struct StylePictureSize {
    int width = 0;
    int height = 0;
};

// The size of picture `id` ({0, 0} for an unknown id).
StylePictureSize StylePictureSizeOf(int id);

// Draws picture `id` with its top-left corner at `origin` (logical units, y up: a canvas of one
// logical unit per pixel puts pixel (x, y) of the picture at origin + (x, -y)). False for an
// unknown id.
bool DrawStylePicture(qcanvas::Canvas& canvas, int id, qcanvas::Point origin);
// The same stretched over `box` (its top-left corner and size in logical units), as a printed
// page draws it.
bool DrawStylePictureIn(qcanvas::Canvas& canvas, int id, const qcanvas::Rect& box);

// Every picture id, for tests and tools.
extern const int kStylePictureIds[22];

}  // namespace qrender
