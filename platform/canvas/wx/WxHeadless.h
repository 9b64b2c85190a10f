#pragma once
// Starts wxWidgets for drawing into memory bitmaps from a program without windows (qtool,
// tests). Needs a display (Xvfb will do). Safe to call more than once; false when wx could
// not start (no display).
namespace qcanvas {

bool StartWxForDrawing();

}  // namespace qcanvas
