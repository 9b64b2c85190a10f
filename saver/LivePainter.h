#pragma once
// One paint of the live dial, for every place Noctilux draws (its own window, a window the
// screen locker owns, a snapshot): the black background, the dial fitted into the window,
// the axes and the substyle line, then the painting of the dial's type (its lines, labels,
// gnomon, the caption block with title, maker and clock, and the shadow of the moment), all in
// Noctilux's own fixed pens, colours and fonts. The types' paintings are in LiveFrame.h.
//
// The canvas is expected to map one logical unit to one pixel (a wx canvas at 2540 ppi), so
// that the window pixel (x, y) is the logical point (x, -y). No wx.
#include <optional>
#include <string>
#include <vector>

#include "astro/AstroMath.h"
#include "dial/DialData.h"
#include "platform/canvas/Canvas.h"
#include "saver/SaverClock.h"

namespace qsaver {

// Where (XMin, YMin) lands in the window and how many pixels a dial unit takes.
struct SaverFit {
    double scale = 1;
    int originX = 0;
    int originY = 0;
};
SaverFit FitDialToWindow(const DialData& dial, int width, int height);

// Window position of a dial point: origin + (v - min) * scale, unrounded, and truncated to its
// pixel (saturating). Inline: a paint maps every point of every line.
inline double DialXInWindow(double x, const DialData& dial, const SaverFit& fit) {
    return fit.originX + (x - dial.XMin) * fit.scale;
}
inline double DialYInWindow(double y, const DialData& dial, const SaverFit& fit) {
    return fit.originY + (y - dial.YMin) * fit.scale;
}
inline int MapDialXToWindow(double x, const DialData& dial, const SaverFit& fit) {
    return TruncToInt(DialXInWindow(x, dial, fit));
}
inline int MapDialYToWindow(double y, const DialData& dial, const SaverFit& fit) {
    return TruncToInt(DialYInWindow(y, dial, fit));
}

// The title of a project path: from after the last '/' up to the first ".qdl"; empty when the
// name has no ".qdl" (the comparison is case-sensitive).
std::string SaverTitle(const std::string& path);

// The fixed pens of the live dial for a window `width` pixels wide (the gnomon and its shadow
// are W / 300 pixels wide, every line 1).
struct LivePens {
    qcanvas::Pen GnomonPen, ShadowPen, DateLinePen, FrenchPen, FrenchHalfPen, ItalianPen, ItalianHalfPen;
    qcanvas::Pen BabylonianPen, BabylonianHalfPen, TemporalPen, TemporalHalfPen, TwilightPen, TwilightHalfPen;
    qcanvas::Pen GuidePen, NoonPen;
};
LivePens MakeLivePens(int width);

// The single-thread dial's mark of the time: where the thread's shadow, the line through S1 and
// S2 (dial units), crosses today's date curve, the ellipse (or, with `ellipse` false, the
// rectangle) of half-axes ax, ay about (cx, cy) turned by `rotationDeg`. `sunInPlaneDeg` is the
// direction z of the sun in the dial's plane, `bothOffPlane` whether both thread points stand off
// the plane. Empty when the shadow misses the curve.
struct DateCurve {
    bool ellipse = true;
    double ax = 0, ay = 0, cx = 0, cy = 0, rotationDeg = 0;
};
struct DialXY {
    double x = 0, y = 0;
};
std::optional<DialXY> SingleThreadTimeMark(const DateCurve& curve, DialXY s1, DialXY s2, double sunInPlaneDeg,
                                           bool bothOffPlane);

// The left footer.
inline constexpr const char* kMakerText = "Vellanor";

struct NumberText;
struct LivePaint;
class LiveFrame;

// The numbers of a dial's paint, which only the dial, the window's size and the title place
// (the sun moves the shadow and the clock, never a number): placed at the first paint that
// keeps them here and written again, unmeasured and unplaced, by every later paint of the same
// dial, size and title.
class PlacedNumbers {
public:
    PlacedNumbers();
    ~PlacedNumbers();
    PlacedNumbers(const PlacedNumbers&) = delete;
    PlacedNumbers& operator=(const PlacedNumbers&) = delete;

private:
    friend void PaintLiveDial(qcanvas::Canvas& canvas, const LivePaint& paint);
    friend class LiveFrame;
    const DialData* dial_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string title_;
    bool placed_ = false;
    std::vector<NumberText> texts_;
};

struct LivePaint {
    const DialData& dial;
    const LiveSun& sun;
    std::string title;  // SaverTitle of the shown file (empty after a failed load)
    int width = 0;
    int height = 0;
    PlacedNumbers* numbers = nullptr;  // kept from one paint of the dial to the next
};

void PaintLiveDial(qcanvas::Canvas& canvas, const LivePaint& paint);

}  // namespace qsaver
