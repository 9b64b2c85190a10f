#pragma once
// The drawing surface every picture of the program is drawn on: the dial on screen, on paper,
// on a 1:X sheet, in a bitmap, and later the vector exports.
//
// Coordinates are logical units of 0.01 mm with x growing to the right and y growing UPWARD
// (the HIMETRIC convention): the device's top-left corner is the logical origin, so a visible
// point on a page has y <= 0. Callers map their own units to logical units themselves (with
// whatever truncation their formulas prescribe); a canvas maps logical units to its device
// linearly and nothing else.
//
// Drawing state works like a classic device context: one pen, one brush, one font, one text
// colour and one current position are "selected" at a time; every primitive uses what is
// selected. Text is UTF-8, as the interface's; texts kept in Windows-1252 (the places
// list, data files) are converted where they enter a drawing. The symbol face "Wingdings" is
// understood for the characters the dials use (zodiac signs 0x5E..0x69, the bell 0x25).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qcanvas {

// A colour laid out as 0x00BBGGRR (red in the lowest byte), the layout of the stored settings.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle by its edges, in logical units. With y up, a box on the page normally has
// top > bottom; nothing is normalised (text boxes keep their "top" as given).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Size of something in logical units (both positive).
struct Extent {
    int cx = 0;
    int cy = 0;
};

enum class PenStyle { Solid, Dash, Null, Dot };

// A pen. The width is in logical units; whatever it is, a line is at least one device pixel
// wide (a width of 0 gives the thinnest line).
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;
    ColorRef color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
    static Pen Solid(int width, ColorRef color) { return {PenStyle::Solid, width, color}; }
    static Pen Dash(int width, ColorRef color) { return {PenStyle::Dash, width, color}; }
    // The classic dotted pen (the charts' grids and secondary paths).
    static Pen Dot(int width, ColorRef color) { return {PenStyle::Dot, width, color}; }
    static Pen None() { return {PenStyle::Null, 0, 0}; }
};

// An 8 x 8 pattern, row 0 at the top, colours per pixel. Tiled from the device origin.
struct Pattern8 {
    std::array<ColorRef, 64> pixels{};
    friend bool operator==(const Pattern8&, const Pattern8&) = default;
    // A two-colour pattern from eight rows of bits (bit 7 = leftmost pixel): set bits take
    // `one`, clear bits `zero`.
    static Pattern8 FromBits(const std::array<std::uint8_t, 8>& rows, ColorRef one, ColorRef zero);
};

enum class BrushStyle { Null, Solid, Pattern };

struct Brush {
    BrushStyle style = BrushStyle::Null;
    ColorRef color = 0;
    Pattern8 pattern{};
    friend bool operator==(const Brush&, const Brush&) = default;
    static Brush None() { return {}; }
    static Brush Solid(ColorRef color) { return {BrushStyle::Solid, color, {}}; }
    static Brush FromPattern(const Pattern8& p) { return {BrushStyle::Pattern, 0, p}; }
};

// A font as the drawing routines ask for it. height < 0: character height (the em size) of
// -height logical units; height > 0: cell height (ascent + descent); 0: a default size.
// width 0 is the face's natural width. weight 0 is the default (normal) weight, 700 bold.
struct Font {
    std::string face = "Arial";
    int height = 0;
    int width = 0;
    int weight = 0;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// DrawText format flags (the subset of the classic ones the program uses).
enum TextFlags : unsigned {
    kTextLeft = 0,
    kTextCenter = 1u << 0,      // each line centred between left and right
    kTextRight = 1u << 1,
    kTextVCenter = 1u << 2,     // vertical centring; only together with kTextSingleLine
    kTextBottom = 1u << 3,      // bottom alignment; only together with kTextSingleLine
    kTextSingleLine = 1u << 4,  // no line breaks
    kTextNoClip = 1u << 5,      // without it, the text is clipped to its box
    kTextWordBreak = 1u << 6,   // lines also break at blanks to fit the box's width
};

// A picture in memory, seen without copying: rows from the top, `channels` bytes per pixel
// (3 RGB or 4 RGBA; alpha is ignored).
struct RasterView {
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
    int channels = 3;
    bool IsOk() const { return width > 0 && height > 0 && pixels && (channels == 3 || channels == 4); }
};

// Pixel rectangle of a picture: left, top inclusive; right, bottom exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // --- device ---
    // Size of the whole drawing surface in logical units (a bitmap, the client area, the
    // printable area of a page).
    virtual Extent SurfaceExtent() const = 0;
    // True for a printer or print preview surface.
    virtual bool IsPrinting() const { return false; }
    // Logical units per device pixel, horizontally and vertically (for hit tests and for
    // callers that need to convert device rectangles).
    virtual double LogicalPerPixelX() const = 0;
    virtual double LogicalPerPixelY() const = 0;

    // --- drawing state ---
    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    virtual void SetTextColor(ColorRef color) = 0;
    virtual const Pen& CurrentPen() const = 0;
    virtual const Brush& CurrentBrush() const = 0;
    virtual const Font& CurrentFont() const = 0;
    virtual ColorRef CurrentTextColor() const = 0;

    // Clip to one rectangle, replacing any previous clip; nullopt removes the clip.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;
    // Clip to the union of two rectangles (a band that wraps around an edge of a chart),
    // replacing any previous clip.
    virtual void SetClipUnion(const Rect& a, const Rect& b) = 0;

    // --- primitives ---
    // Current position and straight segments with the pen (no fill).
    virtual void MoveTo(Point p) = 0;
    virtual void LineTo(Point p) = 0;
    virtual void Polyline(const std::vector<Point>& points) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Rectangle(const Rect& r) = 0;
    virtual void Ellipse(const Rect& bounds) = 0;
    virtual void Polygon(const std::vector<Point>& points) = 0;
    // Fills a rectangle with a colour, without outline and ignoring the selected brush.
    virtual void FillRect(const Rect& r, ColorRef color) = 0;
    // Text in a box by the classic DrawText rules (see TextLayout.h), in the text colour,
    // with a transparent background.
    virtual void DrawText(std::string_view text, const Rect& box, unsigned flags) = 0;
    // Draws the part `source` of a picture stretched into the logical rectangle `dest`.
    virtual void DrawPicture(const RasterView& picture, const PixelRect& source, const Rect& dest) = 0;
    // Darkens a polygon with a pattern: each device pixel inside becomes (pixel AND pattern
    // colour), the pattern tiled from the device origin ("mask pen" hatching). No outline.
    virtual void MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) = 0;

    // Everything drawn so far reaches the device (batched segments are flushed).
    virtual void Flush() {}

    // Text measurement in logical units with the selected font: width and height of one line.
    virtual Extent MeasureText(std::string_view text) = 0;
    // Height of one text line of the selected font (ascent + descent), logical units.
    virtual int LineHeight() = 0;
};

}  // namespace qcanvas
