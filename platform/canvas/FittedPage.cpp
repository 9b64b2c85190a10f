/*
 * Shrinks a drawing to fit an area in two passes. The drawing first runs on a BoundsCanvas, which
 * paints nothing in the primitives here but merges the box of each into bounds_, cut by clip_ and
 * widened by the pen. FitFactor turns such a box into a factor of at most 1, and a ScaledCanvas
 * then passes the same calls to its target with coordinates, pens and fonts multiplied by that
 * factor. Text is measured on the real page when there is one, so that the first pass lays lines
 * out as the page would.
 */
#include "platform/canvas/FittedPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/canvas/TextLayout.h"

namespace qcanvas {

// --- what a drawing covers ---

BoundsCanvas::BoundsCanvas(Extent extent, double logicalPerPixel, bool printing, Canvas* page)
    : RecordingCanvas(extent, logicalPerPixel, printing), page_(page) {}

Extent BoundsCanvas::MeasureText(std::string_view text) {
    if (!page_) return RecordingCanvas::MeasureText(text);
    // A recording canvas writes down every font it is given: it measures in one without it.
    if (auto* recording = dynamic_cast<RecordingCanvas*>(page_)) return recording->MeasureTextIn(CurrentFont(), text);
    // Selecting a font on the page costs far more than measuring: each text is measured there
    // once in each font.
    auto font = std::find_if(measured_.begin(), measured_.end(),
                             [this](const auto& known) { return known.first == CurrentFont(); });
    // The iterator is taken again from insert, so it points at the new entry, whose table of
    // extents starts empty.
    if (font == measured_.end()) font = measured_.insert(measured_.end(), {CurrentFont(), {}});
    auto& extents = font->second;
    if (const auto known = extents.find(text); known != extents.end()) return known->second;
    // The page's own font is put back after measuring, so this pass leaves the page's selection as
    // it was.
    const Font selected = page_->CurrentFont();
    page_->SetFont(CurrentFont());
    const Extent extent = page_->MeasureText(text);
    page_->SetFont(selected);
    extents.emplace(std::string(text), extent);
    return extent;
}

// With a page, the height of an empty text serves as the line height, so it is cached per font
// like other measurements.
int BoundsCanvas::LineHeight() { return page_ ? MeasureText({}).cy : RecordingCanvas::LineHeight(); }

// A stroke lies centred on its path, so a pen 50 wide reaches 25 beyond it on each side.
double BoundsCanvas::HalfPen() const {
    return CurrentPen().style == PenStyle::Null ? 0.0 : CurrentPen().width / 2.0;
}

// The corners may come in any order. The box grows before it is clipped, so a thick pen cannot
// reach past the clip. Rounding goes outwards: x = 100 with grow 12.5 spans 87.5 to 112.5 and is
// stored as 87 to 113.
void BoundsCanvas::Cover(double x1, double y1, double x2, double y2, double grow) {
    double left = std::min(x1, x2) - grow, right = std::max(x1, x2) + grow;
    double bottom = std::min(y1, y2) - grow, top = std::max(y1, y2) + grow;
    if (clip_) {
        left = std::max(left, static_cast<double>(std::min(clip_->left, clip_->right)));
        right = std::min(right, static_cast<double>(std::max(clip_->left, clip_->right)));
        bottom = std::max(bottom, static_cast<double>(std::min(clip_->top, clip_->bottom)));
        top = std::min(top, static_cast<double>(std::max(clip_->top, clip_->bottom)));
        if (left > right || bottom > top) return;  // wholly clipped away
    }
    // Points far off (an absent point drawn at "infinity") are held at the int range.
    const auto toInt = [](double v, bool up) {
        const double limit = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(up ? std::ceil(v) : std::floor(v), -limit, limit));
    };
    const Rect r{toInt(left, false), toInt(top, true), toInt(right, true), toInt(bottom, false)};
    // The first box is taken as it is; merging it with a zero rectangle would pull the origin into
    // the bounds.
    if (!bounds_) {
        bounds_ = r;
        return;
    }
    bounds_->left = std::min(bounds_->left, r.left);
    bounds_->right = std::max(bounds_->right, r.right);
    bounds_->top = std::max(bounds_->top, r.top);
    bounds_->bottom = std::min(bounds_->bottom, r.bottom);
}

void BoundsCanvas::CoverPoints(const std::vector<Point>& points, bool outlined) {
    if (points.empty()) return;
    double left = points[0].x, right = left, bottom = points[0].y, top = bottom;
    for (const Point& p : points) {
        left = std::min(left, static_cast<double>(p.x));
        right = std::max(right, static_cast<double>(p.x));
        bottom = std::min(bottom, static_cast<double>(p.y));
        top = std::max(top, static_cast<double>(p.y));
    }
    Cover(left, top, right, bottom, outlined ? HalfPen() : 0.0);
}

void BoundsCanvas::SetClip(const std::optional<Rect>& clip) { clip_ = clip; }

// Keeps one box around both rectangles. Strips from 0 to 10 and from 90 to 100 become 0 to 100, so
// drawing in the gap counts too: the bounds may come out too large, but not too small.
void BoundsCanvas::SetClipUnion(const Rect& a, const Rect& b) {
    clip_ = Rect{std::min({a.left, a.right, b.left, b.right}), std::max({a.top, a.bottom, b.top, b.bottom}),
                 std::max({a.left, a.right, b.left, b.right}), std::min({a.top, a.bottom, b.top, b.bottom})};
}

void BoundsCanvas::MoveTo(Point p) { position_ = p; }

void BoundsCanvas::LineTo(Point p) {
    // An invisible pen covers nothing, yet the position still moves, because the next segment
    // starts from it.
    if (CurrentPen().style != PenStyle::Null) CoverPoints({position_, p}, true);
    position_ = p;
}

void BoundsCanvas::Polyline(const std::vector<Point>& points) {
    if (CurrentPen().style != PenStyle::Null) CoverPoints(points, true);
}

// Filled shapes count even with a null pen: HalfPen is then 0 and the plain box remains.
void BoundsCanvas::Rectangle(const Rect& r) { CoverPoints({{r.left, r.top}, {r.right, r.bottom}}, true); }
void BoundsCanvas::Ellipse(const Rect& r) { CoverPoints({{r.left, r.top}, {r.right, r.bottom}}, true); }
void BoundsCanvas::Polygon(const std::vector<Point>& points) { CoverPoints(points, true); }
void BoundsCanvas::FillRect(const Rect& r, ColorRef) { CoverPoints({{r.left, r.top}, {r.right, r.bottom}}, false); }

void BoundsCanvas::DrawText(std::string_view text, const Rect& box, unsigned flags) {
    const TextLayoutResult layout =
        LayoutText(text, box, flags, LineHeight(), [this](std::string_view s) { return MeasureText(s).cx; });
    const std::optional<Rect> outer = clip_;
    if (layout.clip) {
        // Cut to the box as well as to the clip in force.
        Rect cut{std::min(box.left, box.right), std::max(box.top, box.bottom), std::max(box.left, box.right),
                 std::min(box.top, box.bottom)};
        if (clip_) {
            cut.left = std::max(cut.left, std::min(clip_->left, clip_->right));
            cut.right = std::min(cut.right, std::max(clip_->left, clip_->right));
            cut.top = std::min(cut.top, std::max(clip_->top, clip_->bottom));
            cut.bottom = std::max(cut.bottom, std::min(clip_->top, clip_->bottom));
        }
        // Leaves before clip_ is changed, so there is nothing to restore on this path.
        if (cut.left > cut.right || cut.bottom > cut.top) return;
        clip_ = cut;
    }
    // Lines hang down from topLeft and y grows upward, so the height is subtracted: a top of -100
    // and a line height of 400 give a bottom of -500.
    for (const TextLine& line : layout.lines)
        Cover(line.topLeft.x, line.topLeft.y, static_cast<double>(line.topLeft.x) + line.width,
              static_cast<double>(line.topLeft.y) - layout.lineHeight, 0.0);
    clip_ = outer;
}

void BoundsCanvas::DrawPicture(const RasterView& picture, const PixelRect&, const Rect& dest) {
    if (picture.IsOk()) CoverPoints({{dest.left, dest.top}, {dest.right, dest.bottom}}, false);
}

void BoundsCanvas::MaskFillPolygon(const std::vector<Point>& points, const Pattern8&) { CoverPoints(points, false); }

// Scaling keeps the origin in place, so only the right and bottom edges decide. A right edge of
// 12000 in a width of 10000 gives about 0.83, a bottom of -30000 in a height of 20000 gives about
// 0.67, and the smaller one wins. An empty drawing, or one that already fits, keeps 1.0 and is not
// enlarged.
double FitFactor(const std::optional<Rect>& bounds, Extent area) {
    if (!bounds) return 1.0;
    double factor = 1.0;
    if (bounds->right > area.cx && bounds->right > 0) factor = std::min(factor, static_cast<double>(area.cx) / bounds->right);
    if (-bounds->bottom > area.cy && bounds->bottom < 0)
        factor = std::min(factor, static_cast<double>(area.cy) / -bounds->bottom);
    return factor;
}

// --- drawing scaled ---

int ScaledCanvas::S(int v) const {
    // Rounded towards the origin, so that nothing rounds out past the edge it was fitted to.
    const double scaled = std::trunc(v * factor_);
    const double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(scaled, -limit, limit));
}

std::vector<Point> ScaledCanvas::S(const std::vector<Point>& points) const {
    std::vector<Point> scaled;
    scaled.reserve(points.size());
    for (const Point& p : points) scaled.push_back(S(p));
    return scaled;
}

// Turns a size measured on the target into the caller's units, so 50 at factor 0.5 reads as 100.
// The factor must not be zero.
int ScaledCanvas::Back(int v) const { return static_cast<int>(std::lround(v / factor_)); }

void ScaledCanvas::SetPen(const Pen& pen) {
    // The pen is kept unscaled and only the copy sent to the target is changed, so factors do not
    // build up when a caller selects a saved pen again.
    pen_ = pen;
    Pen scaled = pen;
    scaled.width = static_cast<int>(std::lround(pen.width * factor_));
    target_.SetPen(scaled);
}

void ScaledCanvas::SetBrush(const Brush& brush) { target_.SetBrush(brush); }

void ScaledCanvas::SetFont(const Font& font) {
    font_ = font;
    Font scaled = font;
    scaled.height = static_cast<int>(std::lround(font.height * factor_));
    // A height of 0 would ask for the default size, so a tiny font stays at 1 unit, with its sign
    // kept because that chooses between em and cell height.
    if (font.height != 0 && scaled.height == 0) scaled.height = font.height < 0 ? -1 : 1;
    scaled.width = static_cast<int>(std::lround(font.width * factor_));
    target_.SetFont(scaled);
}

void ScaledCanvas::SetTextColor(ColorRef color) { target_.SetTextColor(color); }

void ScaledCanvas::SetClip(const std::optional<Rect>& clip) {
    target_.SetClip(clip ? std::optional<Rect>(S(*clip)) : std::nullopt);
}

void ScaledCanvas::SetClipUnion(const Rect& a, const Rect& b) { target_.SetClipUnion(S(a), S(b)); }

// The target measures in the scaled font and the result is scaled back, so callers can lay out
// text in their own units.
Extent ScaledCanvas::MeasureText(std::string_view text) {
    const Extent e = target_.MeasureText(text);
    return Extent{Back(e.cx), Back(e.cy)};
}

int ScaledCanvas::LineHeight() { return Back(target_.LineHeight()); }

}  // namespace qcanvas
