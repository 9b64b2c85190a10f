#pragma once
// Starts wxWidgets for drawing into memory bitmaps from a program without windows (qtool,
// tests). Needs a display (Xvfb will do). Safe to call more than once; false when wx could
// not start (no display), after saying so on stderr.
namespace qcanvas {

bool StartWxForDrawing();

// Writes the one line on stderr that says wx could not start and which display it was given
// (for programs that start wx themselves).
void ReportWxStartFailure();

// Registers the picture formats wx reads and writes (the handlers wxInitAllImageHandlers adds),
// each one only when none of its type is registered yet: wx says "Adding duplicate image
// handler" on its log for every handler given twice. The one way the programs register them.
void AddImageHandlers();

// What a failed wx assertion does instead of wx's modal dialog, which would hold the program
// until someone answered it: a line on stderr, and for the programs that check (qtool, the
// tests) then the end of the process with kWxAssertionStatus, so that it cannot pass unseen.
// StartWxForDrawing sets ReportAndFail unless a program chose before; quadrelio and Noctilux
// choose Report before wx starts.
enum class WxAssertions { Report, ReportAndFail };
void HandleWxAssertions(WxAssertions what);
inline constexpr int kWxAssertionStatus = 70;

}  // namespace qcanvas
