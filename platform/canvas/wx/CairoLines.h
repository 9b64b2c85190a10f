#pragma once
// Lines stroked straight on the cairo context of a memory bitmap's DC.
//
// On GTK 3 a wxDC draws through cairo, and stroking lines is most of what a dial costs to
// draw. Where the DC draws on a cairo image surface in plain device pixels, the canvas strokes
// its lines here, on the DC's own cairo context, exactly as wx's cairo back end strokes them
// (the pen's colour, width, cap, join and dashes as wx turns them into cairo's, the half-pixel
// shift of odd widths, the DC's clip), without the path object wx builds for every line.
//
// A dashed line that reaches far outside the surface (an hour line extended "to infinity")
// is cut near the surface, and its dashes start at the cut with the phase they had there: the
// dashes on the surface stay where they were, and cairo no longer steps through the thousands
// of dashes nobody sees. The cut point is not a whole pixel: the part left may lie up to
// 1/512 of a pixel off the original line, which can change an edge pixel of such a line by a
// level of antialiasing.
#include <cairo.h>

#include <cstddef>
#include <memory>
#include <vector>

class wxDC;
class wxPen;
class wxGraphicsContext;
class wxPoint;

namespace qcanvas {

class CairoBands;

class CairoLines {
public:
    // The lines of a DC, or null where the DC does not draw on a cairo image surface in plain
    // device pixels (printers, PDF pages, windows, scaled contexts).
    static std::unique_ptr<CairoLines> For(wxDC& dc);

    // The DC's pen, selected for the lines from now on.
    void SetPen(const wxPen& pen);
    // Strokes a polyline of device points with the pen. False when this pen is one the class
    // does not reproduce (the caller draws through the DC).
    bool Stroke(const wxPoint* points, std::size_t count);
    // From now on the lines are handed to `bands` (which draws them later, band by band) instead
    // of being stroked at once; null strokes them at once again.
    void SendTo(CairoBands* bands) { bands_ = bands; }
    // The DC's own cairo context.
    cairo_t* Context() const { return context_; }
    // The DC shifts what it draws with odd-width pens by half a pixel.
    bool OffsetEnabled() const;

    // The distance beyond the surface at which dashed lines are cut, in device pixels.
    static constexpr double kDashCutMargin = 1024;

    struct Style {
        double red = 0, green = 0, blue = 0;
        double width = 1;
        cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
        cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
        std::vector<double> dashes;
        bool offset = false;  // wx shifts odd widths by half a pixel
    };
    // Device rows top .. bottom - 1.
    struct Rows {
        int top, bottom;
    };
    // The stroke of a polyline on `context` (identity matrix) whose target surface is
    // surfaceWidth x surfaceHeight device pixels. Plain cairo: callable from any thread. With
    // `only`, a band's rows, what cannot reach them is left out: the segments of a solid line
    // that stay farther than the pen's reach (the rest is still one path: where its pieces
    // cross, the stroke darkens once), and the end of a dashed line after the last segment that
    // comes near (its dashes depend on everything before, so it still starts where the whole
    // line starts).
    static void StrokeOn(cairo_t* context, const Style& style, const wxPoint* points, std::size_t count,
                         double surfaceWidth, double surfaceHeight, const Rows* only = nullptr);
    // How far a stroke's pixels can reach beyond its points: caps, joins, the half-pixel shift
    // and the antialiasing.
    static double Reach(const Style& style) { return style.width + 2; }

private:
    CairoLines(wxGraphicsContext* gc, cairo_t* context);

    wxGraphicsContext* gc_;
    cairo_t* context_;  // the DC's own context (not owned)
    double width_, height_;
    bool penUsable_ = false;
    Style style_;
    CairoBands* bands_ = nullptr;
};

}  // namespace qcanvas
