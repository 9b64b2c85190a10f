#pragma once
// A page that must fit a printable area: the area a drawing covers, measured on a canvas that
// draws nothing, and a canvas that draws on another one scaled down about the logical origin
// (the printable area's top-left corner). A page that fits is drawn as it is; one that does
// not is drawn once more, scaled so that its right and bottom edges meet the area's.
// No wx.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/RecordingCanvas.h"

namespace qcanvas {

// What a drawing covers: every line, shape, text line and picture, each cut to the clip in
// force (a clip of two rectangles counts as their bounding box); lines and outlines grow by
// half their pen's width. Texts are measured as `page`, the canvas the drawing will be drawn
// on, measures them in their font; with none, with the recording canvas's metric.
class BoundsCanvas : public RecordingCanvas {
public:
    explicit BoundsCanvas(Extent extent, double logicalPerPixel, bool printing, Canvas* page = nullptr);

    // The covered area (y up: top >= bottom), nothing when nothing was drawn.
    const std::optional<Rect>& Bounds() const { return bounds_; }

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

private:
    // Adds the box spanned by two corners, grown by `grow` on every side and cut to the clip.
    void Cover(double x1, double y1, double x2, double y2, double grow);
    void CoverPoints(const std::vector<Point>& points, bool outlined);
    double HalfPen() const;

    Canvas* page_;
    // The texts measured on the page, by font.
    std::vector<std::pair<Font, std::map<std::string, Extent, std::less<>>>> measured_;
    std::optional<Rect> clip_;
    std::optional<Rect> bounds_;
    Point position_;
};

// The factor that brings `bounds` into an area of `area` starting at the origin (x to the
// right, y down from 0): 1 when it fits, else the largest factor below 1 that fits the right
// and bottom edges.
double FitFactor(const std::optional<Rect>& bounds, Extent area);

// Draws on `target` everything drawn on it, every coordinate, pen width and font height
// multiplied by `factor` about the logical origin; measures come back divided by it. The
// surface it reports is the target's, so a page laid out on the surface is laid out the same.
class ScaledCanvas : public Canvas {
public:
    ScaledCanvas(Canvas& target, double factor) : target_(target), factor_(factor) {}

    Extent SurfaceExtent() const override { return target_.SurfaceExtent(); }
    bool IsPrinting() const override { return target_.IsPrinting(); }
    double LogicalPerPixelX() const override { return target_.LogicalPerPixelX() / factor_; }
    double LogicalPerPixelY() const override { return target_.LogicalPerPixelY() / factor_; }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColor(ColorRef color) override;
    const Pen& CurrentPen() const override { return pen_; }
    const Brush& CurrentBrush() const override { return target_.CurrentBrush(); }
    const Font& CurrentFont() const override { return font_; }
    ColorRef CurrentTextColor() const override { return target_.CurrentTextColor(); }
    void SetClip(const std::optional<Rect>& clip) override;
    void SetClipUnion(const Rect& a, const Rect& b) override;

    void MoveTo(Point p) override { target_.MoveTo(S(p)); }
    void LineTo(Point p) override { target_.LineTo(S(p)); }
    void Polyline(const std::vector<Point>& points) override { target_.Polyline(S(points)); }
    void Rectangle(const Rect& r) override { target_.Rectangle(S(r)); }
    void Ellipse(const Rect& bounds) override { target_.Ellipse(S(bounds)); }
    void Polygon(const std::vector<Point>& points) override { target_.Polygon(S(points)); }
    void FillRect(const Rect& r, ColorRef color) override { target_.FillRect(S(r), color); }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        target_.DrawText(text, S(box), flags);
    }
    void DrawPicture(const RasterView& picture, const PixelRect& source, const Rect& dest) override {
        target_.DrawPicture(picture, source, S(dest));
    }
    void MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) override {
        target_.MaskFillPolygon(S(points), pattern);
    }
    void Flush() override { target_.Flush(); }

    Extent MeasureText(std::string_view text) override;
    int LineHeight() override;

private:
    int S(int v) const;
    Point S(Point p) const { return Point{S(p.x), S(p.y)}; }
    Rect S(const Rect& r) const { return Rect{S(r.left), S(r.top), S(r.right), S(r.bottom)}; }
    std::vector<Point> S(const std::vector<Point>& points) const;
    int Back(int v) const;

    Canvas& target_;
    double factor_;
    // The pen and font as the page selected them (the target holds them scaled).
    Pen pen_ = target_.CurrentPen();
    Font font_ = target_.CurrentFont();
};

}  // namespace qcanvas
