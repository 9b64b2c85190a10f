#pragma once
// A canvas that draws nothing and measures as the canvas it stands for: a drawing walked on it
// for where its texts would stand (a family's numbers surveyed before they are drawn).

#include <optional>
#include <string_view>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qcanvas {

// It measures the texts with the font of the canvas drawn on, which the walk sets there.
class MeasuringCanvas : public Canvas {
public:
    explicit MeasuringCanvas(Canvas& real)
        : real_(real), pen_(real.CurrentPen()), brush_(real.CurrentBrush()), font_(real.CurrentFont()),
          textColor_(real.CurrentTextColor()) {}

    Extent SurfaceExtent() const override { return real_.SurfaceExtent(); }
    bool IsPrinting() const override { return real_.IsPrinting(); }
    double LogicalPerPixelX() const override { return real_.LogicalPerPixelX(); }
    double LogicalPerPixelY() const override { return real_.LogicalPerPixelY(); }
    void SetPen(const Pen& pen) override { pen_ = pen; }
    void SetBrush(const Brush& brush) override { brush_ = brush; }
    void SetFont(const Font& font) override { font_ = font; }
    void SetTextColor(ColorRef color) override { textColor_ = color; }
    const Pen& CurrentPen() const override { return pen_; }
    const Brush& CurrentBrush() const override { return brush_; }
    const Font& CurrentFont() const override { return font_; }
    ColorRef CurrentTextColor() const override { return textColor_; }
    void SetClip(const std::optional<Rect>&) override {}
    void SetClipUnion(const Rect&, const Rect&) override {}
    void MoveTo(Point) override {}
    void LineTo(Point) override {}
    void Polyline(const std::vector<Point>&) override {}
    void Rectangle(const Rect&) override {}
    void Ellipse(const Rect&) override {}
    void Polygon(const std::vector<Point>&) override {}
    void FillRect(const Rect&, ColorRef) override {}
    void DrawText(std::string_view, const Rect&, unsigned) override {}
    void DrawPicture(const RasterView&, const PixelRect&, const Rect&) override {}
    void MaskFillPolygon(const std::vector<Point>&, const Pattern8&) override {}
    Extent MeasureText(std::string_view text) override { return real_.MeasureText(text); }
    int LineHeight() override { return real_.LineHeight(); }

private:
    Canvas& real_;
    Pen pen_;
    Brush brush_;
    Font font_;
    ColorRef textColor_;
};

}  // namespace qcanvas
