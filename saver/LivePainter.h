#pragma once
// One paint of the live dial, for every place Noctilux draws (its own window, a window the
// screen locker owns, a snapshot): the black background, the dial fitted into the window,
// the caption block (title, maker, clock), then the dial's lines through the program's one
// dial drawing in Noctilux's fixed colours, and the shadow of the moment on top.
//
// The canvas is expected to map one logical unit to one pixel (a wx canvas at 2540 ppi), so
// that the window pixel (x, y) is the logical point (x, -y). No wx.
#include <functional>
#include <string>

#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "saver/SaverClock.h"
#include "settings/UserSettings.h"

namespace qsaver {

// Where (XMin, YMin) lands in the window and how many pixels a dial unit takes.
struct SaverFit {
    double scale = 1;
    int originX = 0;
    int originY = 0;
};
SaverFit FitDialToWindow(const DialData& dial, int width, int height);

// Window position of a dial point: origin + (v - min) * scale, truncated (saturating).
int MapDialXToWindow(double x, const DialData& dial, const SaverFit& fit);
int MapDialYToWindow(double y, const DialData& dial, const SaverFit& fit);

// The title of a project path: from after the last '/' up to the first ".qdl"; empty when the
// name has no ".qdl" (the comparison is case-sensitive).
std::string SaverTitle(const std::string& path);

// The fixed pens and colours of the live dial as a line-style record (widths in pixels).
LineStyleSettings LiveDialStyles(int width, int height, const DialData& dial, const SaverFit& fit);

// The left footer.
inline constexpr const char* kMakerText = "Vellanor";

struct LivePaint {
    const DialData& dial;
    const LiveSun& sun;
    std::string title;  // SaverTitle of the shown file (empty after a failed load)
    int width = 0;
    int height = 0;
    // Drawing failures, once each (the caller prints them); may be empty.
    std::function<void(const std::string&)> report;
};

void PaintLiveDial(qcanvas::Canvas& canvas, const LivePaint& paint);

}  // namespace qsaver
