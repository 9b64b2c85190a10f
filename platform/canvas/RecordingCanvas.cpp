/*
 * Turns drawing calls into lines of text, appended to log_ in the order they arrive. The setters
 * for pen, brush, font and text colour keep the current value and write a line only when it
 * changes, so a primitive's look is read from the last such line above it. Text is measured by
 * arithmetic on the selected font's height, and DrawText passes that measure to LayoutText to log
 * where each line would start. A font must therefore be selected before the text that depends on
 * it.
 */
#include "platform/canvas/RecordingCanvas.h"

#include "platform/canvas/TextLayout.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"

namespace qcanvas {
namespace {

std::string P(Point p) { return qtext::Format("%d,%d", p.x, p.y); }
std::string R(const Rect& r) { return qtext::Format("%d,%d,%d,%d", r.left, r.top, r.right, r.bottom); }
// The count comes first, then the points: a triangle gives "3 0,0 10,0 10,5".
std::string Points(const std::vector<Point>& pts) {
    std::string s = qtext::Format("%d", static_cast<int>(pts.size()));
    for (const Point& p : pts) s += " " + P(p);
    return s;
}

}  // namespace

RecordingCanvas::RecordingCanvas(Extent extent, double logicalPerPixel, bool printing)
    : extent_(extent), logicalPerPixel_(logicalPerPixel), printing_(printing) {}

std::string RecordingCanvas::Text() const {
    std::string s;
    for (const std::string& line : log_) s += line + "\n";
    return s;
}

std::string RecordingCanvas::ColorName(ColorRef c) {
    return qtext::Format("#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
}

// Solid leaves the switch and shares the final return. A null pen has neither width nor colour in
// its name, so null pens that differ there read the same in the log.
std::string RecordingCanvas::PenName(const Pen& pen) {
    switch (pen.style) {
        case PenStyle::Null: return "null";
        case PenStyle::Dash: return qtext::Format("dash %d ", pen.width) + ColorName(pen.color);
        case PenStyle::Dot: return qtext::Format("dot %d ", pen.width) + ColorName(pen.color);
        case PenStyle::Solid: break;
    }
    return qtext::Format("solid %d ", pen.width) + ColorName(pen.color);
}

std::string RecordingCanvas::BrushName(const Brush& brush) {
    switch (brush.style) {
        case BrushStyle::Null: return "null";
        case BrushStyle::Solid: return "solid " + ColorName(brush.color);
        case BrushStyle::Pattern: break;
    }
    // A short fingerprint of the pattern: its distinct colours in order of appearance.
    std::string s = "pattern";
    // Linear search keeps the order of first appearance: pixels A, B, A, C give "pattern A B C".
    // Patterns that arrange the same colours differently can share a name.
    std::vector<ColorRef> seen;
    for (ColorRef c : brush.pattern.pixels) {
        bool found = false;
        for (ColorRef k : seen) found = found || k == c;
        if (!found) {
            seen.push_back(c);
            s += " " + ColorName(c);
        }
    }
    return s;
}

// The comparison is with the canvas's own state, not with the log: choosing the initial solid
// black pen first writes nothing, and after ClearLog a pen still selected is not written again.
void RecordingCanvas::SetPen(const Pen& pen) {
    if (pen == pen_) return;
    pen_ = pen;
    Add("pen " + PenName(pen));
}

void RecordingCanvas::SetBrush(const Brush& brush) {
    if (brush == brush_) return;
    brush_ = brush;
    Add("brush " + BrushName(brush));
}

void RecordingCanvas::SetFont(const Font& font) {
    if (font == font_) return;
    font_ = font;
    Add(qtext::Format("font \"%s\" %d %d %d%s", font.face, font.height, font.width, font.weight,
                      font.italic ? " italic" : ""));
}

void RecordingCanvas::SetTextColor(ColorRef color) {
    if (color == textColor_) return;
    textColor_ = color;
    Add("textcolor " + ColorName(color));
}

// Unlike the pen or brush, a clip is not remembered, so setting the same one twice writes two
// lines.
void RecordingCanvas::SetClip(const std::optional<Rect>& clip) {
    Add(clip ? "clip " + R(*clip) : std::string("clip none"));
}

void RecordingCanvas::SetClipUnion(const Rect& a, const Rect& b) { Add("clip " + R(a) + " + " + R(b)); }

void RecordingCanvas::MoveTo(Point p) {
    position_ = p;
    Add("moveto " + P(p));
}

void RecordingCanvas::LineTo(Point p) {
    position_ = p;
    Add("lineto " + P(p));
}

void RecordingCanvas::Polyline(const std::vector<Point>& points) { Add("polyline " + Points(points)); }
void RecordingCanvas::Rectangle(const Rect& r) { Add("rectangle " + R(r)); }
void RecordingCanvas::Ellipse(const Rect& r) { Add("ellipse " + R(r)); }
void RecordingCanvas::Polygon(const std::vector<Point>& points) { Add("polygon " + Points(points)); }
void RecordingCanvas::FillRect(const Rect& r, ColorRef color) { Add("fillrect " + R(r) + " " + ColorName(color)); }

// A height of 115 gives 115 * 20 / 23 = 100, the same em as -100. A font with height 0 gets 350.
int RecordingCanvas::Em() const {
    if (font_.height < 0) return -font_.height;
    if (font_.height > 0) return font_.height * 20 / 23;
    return 350;
}

Extent RecordingCanvas::MeasureText(std::string_view text) {
    // Em() / 2 is cut to an integer before multiplying, so an em of 101 gives 50 per character and
    // widths stay exact multiples of the character count.
    return Extent{static_cast<int>(qtext::Utf8Length(text)) * (Em() / 2), LineHeight()};
}

// A positive height is returned as it stands; going through Em() and back could lose units to
// integer division.
int RecordingCanvas::LineHeight() { return font_.height > 0 ? font_.height : Em() * 23 / 20; }

Extent RecordingCanvas::MeasureTextIn(const Font& font, std::string_view text) {
    const Font selected = font_;
    // Assigned directly, since SetFont would log the change and the change back.
    font_ = font;
    const Extent extent = MeasureText(text);
    font_ = selected;
    return extent;
}

void RecordingCanvas::DrawText(std::string_view text, const Rect& box, unsigned flags) {
    // The layout measures with the font selected now, through the same MeasureText that callers
    // use.
    TextLayoutResult layout = LayoutText(text, box, flags, LineHeight(),
                                         [this](std::string_view s) { return MeasureText(s).cx; });
    std::string line = "text " + R(box) + " " + TextFlagsName(flags) + " \"";
    for (char c : text) {
        // Line breaks are written as escapes so that the entry stays on one line of the log.
        if (c == '\r') line += "\\r";
        else if (c == '\n') line += "\\n";
        else line += c;
    }
    line += "\"";
    // One position per laid-out line, after the whole text; empty text has none.
    for (const TextLine& l : layout.lines) line += " @" + P(l.topLeft);
    Add(line);
}

void RecordingCanvas::DrawPicture(const RasterView& picture, const PixelRect& s, const Rect& dest) {
    Add(qtext::Format("picture %dx%d %d,%d,%d,%d -> ", picture.width, picture.height, s.left, s.top,
                      s.right, s.bottom) + R(dest));
}

void RecordingCanvas::MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) {
    // substr(8) cuts the leading "pattern " from the brush name and leaves the colours, so it
    // depends on that prefix in BrushName keeping its length.
    Add("maskfill " + BrushName(Brush::FromPattern(pattern)).substr(8) + " " + Points(points));
}

}  // namespace qcanvas
