#pragma once
// A canvas that draws nothing and writes down every primitive, one line each, for tests and
// for `qtool render FILE OUT.txt`. No wx: usable from core-level tests.
//
// Text is measured with a fixed metric so that text positions are reproducible: the em size
// of a font is -height (character height) or height * 20 / 23 (cell height); one line is
// em * 23 / 20 high and every character em / 2 wide.
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qcanvas {

class RecordingCanvas : public Canvas {
public:
    // A surface of `extent` logical units, `logicalPerPixel` logical units per device pixel.
    explicit RecordingCanvas(Extent extent = {30000, 20000}, double logicalPerPixel = 2540.0 / 96.0,
                             bool printing = false);

    const std::vector<std::string>& Log() const { return log_; }
    std::string Text() const;  // the log, one entry per line, each ended by '\n'
    void ClearLog() { log_.clear(); }

    Extent SurfaceExtent() const override { return extent_; }
    bool IsPrinting() const override { return printing_; }
    double LogicalPerPixelX() const override { return logicalPerPixel_; }
    double LogicalPerPixelY() const override { return logicalPerPixel_; }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColor(ColorRef color) override;
    const Pen& CurrentPen() const override { return pen_; }
    const Brush& CurrentBrush() const override { return brush_; }
    const Font& CurrentFont() const override { return font_; }
    ColorRef CurrentTextColor() const override { return textColor_; }
    void SetClip(const std::optional<Rect>& clip) override;
    void SetClipUnion(const Rect& a, const Rect& b) override;

    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Polyline(const std::vector<Point>& points) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& bounds) override;
    void Polygon(const std::vector<Point>& points) override;
    void FillRect(const Rect& r, ColorRef color) override;
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override;
    void DrawPicture(const RasterView& picture, const PixelRect& source, const Rect& dest) override;
    void MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) override;

    Extent MeasureText(std::string_view text) override;
    int LineHeight() override;
    // MeasureText with `font` instead of the selected one, which stays selected (no line in the
    // log).
    Extent MeasureTextIn(const Font& font, std::string_view text);

    // Names used in the log.
    static std::string ColorName(ColorRef c);
    static std::string PenName(const Pen& pen);
    static std::string BrushName(const Brush& brush);

private:
    void Add(std::string line) { log_.push_back(std::move(line)); }
    int Em() const;

    Extent extent_;
    double logicalPerPixel_;
    bool printing_;
    Pen pen_ = Pen::Solid(0, 0);
    Brush brush_ = Brush::Solid(Rgb(255, 255, 255));
    Font font_;
    ColorRef textColor_ = 0;
    Point position_;
    std::vector<std::string> log_;
};

}  // namespace qcanvas
