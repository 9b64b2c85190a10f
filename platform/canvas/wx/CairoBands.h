#pragma once
// A picture drawn in horizontal bands side by side on the worker pool.
//
// The lines and texts of a memory bitmap's DC are written down as they come (the DC's clip of
// the moment, the pen as wx strokes it, the font and colour as wx draws text) and drawn later,
// each band by its own plain cairo context on its own rows of the bitmap's surface, in the
// order they came. No wx is called on the workers: what a band needs is taken from wx when it
// is written down.
//
// The band edges depend only on what is drawn, never on the machine or the number of threads,
// so the picture is always the same bytes. It is not quite the picture drawn in one piece: cairo's antialiasing
// of a stroke depends a little on the first row it rasterizes, so a few pixels near a band edge
// can differ by a level or two. That is why only the screen picture is drawn this way; saved
// and copied pictures are drawn in one piece.
#include <cairo.h>
#include <pango/pango.h>
#include <wx/gdicmn.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/wx/CairoLines.h"

class wxColour;
class wxFont;

namespace qcanvas {

class CairoBands {
public:
    // The fewest rows of a band.
    static constexpr int kMinBandRows = 16;
    // The least work of a band, in rows crossed by a segment or a text (about a millisecond of
    // cairo's work): a drawing with less is drawn in one band, on the calling thread.
    static constexpr int kWorkPerBand = 12000;

    // The bands of the image surface `context` draws on (the DC's own context, not owned).
    // `offset`: the DC shifts shapes drawn with an odd-width pen by half a pixel. `bands`: how
    // many bands the rows are shared out into at most (fewer for a small drawing).
    CairoBands(cairo_t* context, bool offset, int bands);
    ~CairoBands();
    CairoBands(const CairoBands&) = delete;
    CairoBands& operator=(const CairoBands&) = delete;

    // The DC's clip has changed: it is read again before the next line or text.
    void ClipChanged() { clip_ = -1; }
    // A stroke as CairoLines::StrokeOn draws it. False when the DC's clip is not one the bands
    // can take (not made of rectangles): the caller draws through the DC.
    bool Stroke(const CairoLines::Style& style, const wxPoint* points, std::size_t count);
    // The DC's font, taken for the texts from now on. False for a font whose texts the bands do
    // not draw as wx does (underlined or struck through): the caller draws those through the DC.
    bool SetFont(const wxFont& font);
    // A font as wx's cairo contexts draw and measure it: scaled by the screen's font resolution
    // against 96 dpi.
    static wxFont AsDrawn(const wxFont& font);
    // One line of UTF-8 text with its top left corner at `topLeft`, as the DC draws it with the
    // font set last (`lineHeight`: the font's, in device pixels). False as for Stroke, or when the
    // font is not one the bands draw.
    bool Text(const std::string& utf8, const wxPoint& topLeft, int lineHeight, const wxColour& colour);

    // A rectangle of device pixels filled with `colour`, as the DC fills it with a solid brush
    // and no pen (DrawRectangle). False as for Stroke.
    bool FillRectangle(const wxRect& r, const wxColour& colour);
    // A polygon (closed back to its first point) or an ellipse in its bounding box, filled with a
    // solid brush and outlined with a solid pen one pixel wide, both of `colour`, as the DC draws
    // them (DrawPolygon, DrawEllipse). False as for Stroke.
    bool FilledPolygon(const wxPoint* points, std::size_t count, const wxColour& colour);
    bool FilledEllipse(const wxRect& bounds, const wxColour& colour);

    // Everything written down so far is drawn, and forgotten. Called before anything else draws
    // on the surface, and at the end.
    void Draw();

private:
    struct Clip {
        std::vector<cairo_rectangle_t> rectangles;  // none: no clip
        int top = 0, bottom = 0;                    // rows it lets through
    };
    enum class Kind { Stroke, Text, Shape, Fill };
    struct Op {
        Kind kind;
        int clip;
        int top, bottom;    // the rows it may touch, within its clip
        std::size_t index;  // its stroke or its text
    };
    struct StrokeOp {
        int style;
        std::size_t first, count;  // in points_
    };
    // A colour as cairo takes it (wx's channels / 255).
    struct Rgba {
        double red, green, blue, alpha;
        static Rgba Of(const wxColour& colour);
        void SetSourceOn(cairo_t* cr) const { cairo_set_source_rgba(cr, red, green, blue, alpha); }
    };
    struct TextOp {
        int font;
        double x, y;
        Rgba colour;
        std::string utf8;
    };
    struct ShapeOp {
        cairo_path_t* path;  // owned
        Rgba colour;
    };
    struct FillOp {
        double x, y, width, height;
        Rgba colour;
    };
    cairo_t* Paths();
    bool AddShape(cairo_path_t* path, double top, double bottom, const wxColour& colour);
    void DrawShape(cairo_t* cr, const ShapeOp& shape) const;

    int CurrentClip();
    // The op of a stroke or text that may touch rows top .. bottom, within the clip (no rows:
    // nothing of it can show); none when the clip cannot be read.
    std::optional<Op> Place(Kind kind, std::size_t index, double top, double bottom);
    std::vector<int> Edges() const;
    void DrawBand(int top, int bottom) const;

    int bands_;
    cairo_t* context_;
    cairo_surface_t* surface_;
    int width_, height_;
    cairo_antialias_t antialias_;
    double tolerance_;
    cairo_font_options_t* fontOptions_;

    std::vector<Clip> clips_;
    int clip_ = -1;
    static constexpr std::size_t kStylesLookedAt = 4;
    std::vector<CairoLines::Style> styles_;
    std::vector<wxPoint> points_;
    std::vector<StrokeOp> strokes_;
    std::vector<PangoFontDescription*> fonts_;  // owned
    int font_ = -1;
    std::vector<TextOp> texts_;
    std::vector<ShapeOp> shapes_;
    std::vector<FillOp> fills_;
    bool offset_;
    cairo_t* paths_ = nullptr;  // where shapes' paths are made, as the DC makes them (owned)
    std::vector<Op> ops_;
};

}  // namespace qcanvas
