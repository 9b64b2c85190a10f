#pragma once
// What one paint of the live dial hands to the painting of the dial's type: the canvas, the
// record, the sun of the moment, the fit, the label spacings u and v, the fixed pens, brushes
// and fonts, and the caption block, which every type runs at its own place in its order. It
// works in window pixels with y growing down; the canvas is expected to map one logical unit to
// one pixel, so that the pixel (x, y) is the logical point (x, -y). No wx.
//
// A type's painting is one function below; the hour-line families of the plane, single-thread
// and shepherd's dials are described by data (which array, which records and points, which
// pens, label and lit test) and walked by one procedure each.
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dial/DialData.h"
#include "dial/LitTest.h"
#include "platform/canvas/Canvas.h"
#include "render/LineFamilies.h"
#include "saver/LivePainter.h"

namespace qsaver {

using qdial::LitTest;

// The sun's elevation e over a plane and its direction z in the plane (degrees), from its
// azimuth and altitude: the polar and equatorial planes are the horizon tilted by beta about
// the east-west line; the inclined planes are turned by their declination first.
struct SunOnPlane {
    double e = 0;
    double z = 0;
};
SunOnPlane SunOnTiltedPlane(double betaDeg, double azimuthDeg, double altitudeDeg);
SunOnPlane SunOnInclinedPlane(double declinationDeg, double inclinationDeg, double azimuthDeg, double altitudeDeg);
// a - b brought into -180..180 (above 180 less 360, then below -180 plus 360).
double AngleBetweenDeg(double a, double b);

struct LiveFonts {
    qcanvas::Font SmallFont, CaptionFont, SymbolFont, LabelFont;
};
LiveFonts MakeLiveFonts(int height);

// A window position in a label's arithmetic (render/Mapping.h): a label's box lies a few label
// sizes from a point stopped at the int range's end, and a numeral between two lines sits at
// their ends' mean. Text and Glyph bring such a position back within range.
using qrender::WindowPos;

struct WindowPoint {
    WindowPos x = 0, y = 0;
};

// A window position before it is truncated to its pixel (the pixel x covers x to x + 1).
struct UnroundedPoint {
    double x = 0, y = 0;
};

// A rectangle of window pixels, edges included; empty when an edge passes the other.
// `exact`: the same window as unrounded positions, edges included: the dial's window or clip before
// its edges were truncated to pixels, within the screen's (0 to W, 0 to H).
struct UnroundedBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};
struct LabelWindow {
    WindowPos left = 0, top = 0, right = -1, bottom = -1;
    UnroundedBox exact;
    bool Contains(WindowPoint p) const { return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom; }
};

// The pixels a text covers: from left, top up to, not including, right, bottom.
struct TextBox {
    WindowPos left = 0, top = 0, right = 0, bottom = 0;
    // Inlined even within the number search, which asks it of every box it weighs.
    [[gnu::always_inline]] bool Covers(const TextBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// A number asked for while the lines are drawn, written with the others after them: its text
// in its font and colour, its box as Text lays it out, the shift from there to where it is
// written (first the one that keeps it inside its window) and its pixels there; the point it
// hangs from and its line's pieces drawn within the window.
struct NumberText {
    std::string shown;
    qcanvas::Font font;
    qcanvas::ColorRef colour = 0;
    WindowPos left = 0, top = 0, right = 0, bottom = 0;
    unsigned flags = 0;
    WindowPos dx = 0, dy = 0;
    TextBox box;  // shifted by dx, dy
    LabelWindow within;
    bool measured = false;
    bool standing = false;  // readable where its line puts it: no shift, clear of the caption
    bool byPoint = false;   // a numeral between two lines, standing by its point
    WindowPoint at;
    std::vector<std::vector<WindowPoint>> line;
    bool grazing = false;  // its line's drawn part lies wholly within its reach (qcanvas::DrawnWithinReach)
};

class LiveFrame {
public:
    LiveFrame(qcanvas::Canvas& canvas, const DialData& dial, const LiveSun& sun, const SaverFit& fit, int width,
              int height, std::function<void()> caption);

    qcanvas::Canvas& c;
    const DialData& dial;
    const LiveSun& sun;
    SaverFit fit;
    int W, H;
    int u, v;  // W / 300 and H / 300
    LivePens pens;
    LiveFonts fonts;
    qcanvas::Brush BlackBrush, ShadowBrush;

    // Window pixels of dial coordinates.
    int X(double x) const { return MapDialXToWindow(x, dial, fit); }
    int Y(double y) const { return MapDialYToWindow(y, dial, fit); }
    // y up: the window's row negated, a row saturated at INT_MIN going to INT_MAX.
    static qcanvas::Point At(int x, int y) { return qcanvas::Point{x, y == INT_MIN ? INT_MAX : -y}; }
    qcanvas::Point P(double x, double y) const { return At(X(x), Y(y)); }
    qcanvas::Point P(const DialPoint& p) const { return P(p.X, p.Y); }
    // The window position of dial coordinates before it is truncated to X and Y.
    UnroundedPoint Unrounded(double x, double y) const {
        return {DialXInWindow(x, dial, fit), DialYInWindow(y, dial, fit)};
    }
    UnroundedPoint Unrounded(const DialPoint& p) const { return Unrounded(p.X, p.Y); }

    void MoveTo(double x, double y) { c.MoveTo(P(x, y)); }
    void LineTo(double x, double y) { c.LineTo(P(x, y)); }
    // The ellipse in the box (x - hw, y - hh) to (x + hw, y + hh) about a window point, each
    // edge truncated toward zero.
    void Disc(qcanvas::Point at, double halfWidth, double halfHeight);
    // A dot (u by v) and the marker (2u by 8v/3) about a dial point; nothing when it is not finite.
    void Dot(double x, double y) { Mark(x, y, u, v); }
    void Marker(double x, double y) { Mark(x, y, 2.0 * u, 8.0 * v / 3); }
    void Mark(double x, double y, double halfWidth, double halfHeight);
    // Text in a window-pixel box (left, top, right, bottom) by the classic rules; `chars` bytes
    // of it (all when npos). Each edge beyond the int range stops at its end.
    void Text(const std::string& text, WindowPos left, WindowPos top, WindowPos right, WindowPos bottom,
              unsigned flags, std::size_t chars = std::string::npos);
    // A label as Text draws it, asked for now and written by WriteNumbers: its box shifted, as
    // little as it takes, so that the text lies inside `within` (as far as the point `at` it
    // hangs from stays inside). `line`: the pieces of its line drawn within the window, along
    // which it may move; none for a number that stands by a point alone. `byPoint`: a numeral
    // between two lines, which stands by its point and, where it has no room there, goes along
    // `line`, the line that closes its interval, as in the drawing window.
    void Label(const std::string& text, WindowPoint at, const LabelWindow& within, WindowPos left, WindowPos top,
               WindowPos right, WindowPos bottom, unsigned flags, std::size_t chars,
               const std::vector<std::vector<WindowPoint>>* line = nullptr, bool byPoint = false);
    // A line's number: a label kept inside the window the lines are clipped to.
    void Number(const std::string& text, WindowPoint at, WindowPos left, WindowPos top, WindowPos right,
                WindowPos bottom, unsigned flags, std::size_t chars,
                const std::vector<std::vector<WindowPoint>>* line = nullptr) {
        Label(text, at, window, left, top, right, bottom, flags, chars, line);
    }
    // Writes the numbers asked for so far, whatever their family, after the lines. The numbers
    // that stand readable at their places, within three text heights of their lines' drawn parts,
    // keep them, in the order they were asked for, each clear of the caption's texts (and the
    // months of the shepherd's dial by days) and of those kept before it. Every other number takes the
    // nearest place inside its window clear of the caption and of every number placed before
    // it, hung from its own point or from a point along its line's drawn pieces, within three
    // text heights of them; where there is none it is left out.
    void WriteNumbers();
    // The numbers kept from paint to paint, if any; `replay` when they were placed by an
    // earlier paint of this dial, size and title, and are written again as they stand.
    PlacedNumbers* placed = nullptr;
    bool replay = false;
    // Glyphs of the symbol font centred on a window point, the font in force put back;
    // `standing`, the labels keep clear of them (a date's glyphs).
    void Glyph(const std::string& text, WindowPos x, WindowPos y, bool standing = false);
    // The clip rectangle from (XMin, top) to (XMax, bottom) in dial coordinates, its lower edge
    // `rowsBelow` pixels further down; none removes it.
    void ClipDialRows(double top, double bottom, int rowsBelow = 0);
    void NoClip();
    // The pixels the lines drawn now reach: those of the clip rectangle in force within the
    // window's, or the window's.
    LabelWindow window;
    // The dial window from (XMin, YMin) to (XMax, YMax), edges included.
    LabelWindow DialWindow() const;
    // The boxes of the caption's texts (the title, the maker, the clock once it is shown), of
    // the dates' glyphs and of the months or signs of the shepherd's dials, which the labels keep
    // clear of.
    std::vector<TextBox> captionBoxes;
    // Adds to them a text as drawn from (x, y) in the current font: `align` 0 from its left, 1
    // centred, 2 to its right.
    void KeepClearOf(const std::string& text, WindowPos x, WindowPos y, int align);
    // The caption block, at the place the type's order gives it.
    void Caption() {
        if (caption_) caption_();
    }

private:
    std::function<void()> caption_;
    std::vector<NumberText> numbers_;
};


// Keeps the pen and brush in force and puts them back at the end of a step.
class KeepPenAndBrush {
public:
    explicit KeepPenAndBrush(qcanvas::Canvas& c) : c_(c), pen_(c.CurrentPen()), brush_(c.CurrentBrush()) {}
    ~KeepPenAndBrush() {
        c_.SetPen(pen_);
        c_.SetBrush(brush_);
    }
    KeepPenAndBrush(const KeepPenAndBrush&) = delete;
    KeepPenAndBrush& operator=(const KeepPenAndBrush&) = delete;

private:
    qcanvas::Canvas& c_;
    qcanvas::Pen pen_;
    qcanvas::Brush brush_;
};

inline bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// "%2d" of a whole hour, "%2d.5" of the whole part of a half hour.
std::string LemniscateHourText(double hour);

// The types' paintings.
void PaintPlaneDial(LiveFrame& f);         // 0 to 4, 7 to 11
void PaintAnalemmaticDial(LiveFrame& f);   // 5, 6
void PaintSingleThreadDial(LiveFrame& f);  // 12
void PaintShepherdDial(LiveFrame& f);      // 13, 14

}  // namespace qsaver
