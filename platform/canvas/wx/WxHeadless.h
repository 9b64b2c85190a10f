#pragma once
// Starts wxWidgets for drawing into memory bitmaps from a program without windows (qtool,
// tests). Needs a display (Xvfb will do). Safe to call more than once; false when wx could
// not start (no display), after saying so on stderr.
namespace qcanvas {

bool StartWxForDrawing();

// Writes the one line on stderr that says wx could not start and which display it was given
// (for programs that start wx themselves).
void ReportWxStartFailure();

}  // namespace qcanvas
