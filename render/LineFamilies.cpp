#include "render/LineFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "astro/Angles.h"
#include "astro/AstroMath.h"
#include "dial/HorizonLine.h"
#include "dial/NoonShadow.h"
#include "platform/canvas/FreePlace.h"
#include "platform/canvas/MeasuringCanvas.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "platform/text/Format.h"

namespace qrender {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

using qastro::kPi;

// The standard families' hour and azimuth lines can run close from their numbers' places (the
// inclined roofs, walls facing east or west, the tropics, the rays about the foot): a number hung
// below its line's end that would read for another line of its family stands on its own line
// carried on past that end instead, or else at its line's other end, where the lines have spread
// apart (FamilyTexts).
constexpr bool kNumbersOffOtherLines = true;

qcanvas::ColorRef Colour(std::int32_t c) { return static_cast<qcanvas::ColorRef>(c); }

// Whole/half turns of a family: calls draw(record, whole) for every record that is drawn.
template <class Fn>
void ForEachTurn(const DialDrawing& d, int first, int last, bool firstWhole, Fn draw) {
    for (int r = first; r <= last; ++r) {
        bool whole = (((r - first) % 2) == 0) == firstWhole;
        if (!whole && !d.dial.Mezzore) continue;
        draw(r, whole);
    }
}

std::string TwoDigits(int n) { return qtext::Format("%2d", n); }

// The box of a French hour number or a lemniscate label: hanging from y - 3v on the types
// whose rules say so, from y - 3u otherwise.
Rect FrenchLabelBox(const DialDrawing& d, const DialRules& rules, Point at) {
    Rect box = EndLabelBox(d, at);
    if (rules.frenchLabelsFromV) box.top = WindowEdge(WindowPos{at.y} - 3 * d.v);
    return box;
}

// The box of a number (`shown`, drawn from the box's top) hung from `at`: as given, or on a dial
// turned upside down in the south turned about `at` with it, so that the text stands where the
// northern twin's mirror image has it.
Rect HungBox(DialDrawing& d, const DialRules& rules, Point at, const Rect& box, std::string_view shown) {
    if (!rules.southUpsideDown || !(d.dial.Latitude < 0)) return box;
    const WindowPos top = 2 * WindowPos{at.y} - box.top + d.canvas.MeasureText(shown).cy;
    return Rect{box.left, WindowEdge(top), box.right, WindowEdge(top - (WindowPos{box.top} - box.bottom))};
}

// The box of a number (`shown`, drawn from the box's top) on the line through `at` along the unit
// direction (ux, uy), carried on past `at`: what shows of the text centred there, a quarter of its
// height clear of `at`.
Rect PastBox(DialDrawing& d, Point at, double ux, double uy, std::string_view shown) {
    const std::size_t blanks = std::min(shown.find_first_not_of(' '), shown.size());
    const qcanvas::Extent text = d.canvas.MeasureText(shown);
    const int blank = blanks > 0 ? d.canvas.MeasureText(shown.substr(0, blanks)).cx : 0;
    const double halfWidth = (text.cx - blank) / 2.0, halfHeight = text.cy / 2.0;
    const double from = halfWidth * std::fabs(ux) + halfHeight * std::fabs(uy) + text.cy / 4.0;
    const double cx = at.x + ux * from, cy = at.y + uy * from;
    const int left = static_cast<int>(std::lround(cx - halfWidth)) - blank;
    const int top = static_cast<int>(std::lround(cy + halfHeight));
    return Rect{left, top, left + text.cx, top - text.cy};
}

// The box of a number (`shown`, drawn from the box's top) on the line from the gnomon's foot
// through `at`, carried on past `at` towards the foot: what shows of the text centred there, a
// quarter of its height clear of `at`.
Rect TowardFootBox(DialDrawing& d, Point at, std::string_view shown) {
    const Point foot = d.P(0.0, 0.0);
    double ux = static_cast<double>(foot.x) - at.x, uy = static_cast<double>(foot.y) - at.y;
    const double length = std::hypot(ux, uy);
    if (length > 0) {
        ux /= length;
        uy /= length;
    } else {
        ux = 0;
        uy = -1;  // at the foot itself: below it
    }
    return PastBox(d, at, ux, uy, shown);
}

// The box of a line's number at `at`: `box` (as HungBox gives it) or on the rules' dials whose
// lines are rays from the foot, towards the foot.
Rect NumberBoxAt(DialDrawing& d, const DialRules& rules, Point at, const Rect& box, std::string_view shown) {
    if (rules.numbersTowardFoot) return TowardFootBox(d, at, shown);
    return HungBox(d, rules, at, box, shown);
}

// A family of CurveRecord lines, drawn in an element scope with its text colour and the label
// font: optional extended lines first (records 0 to `extendedLast`, points in their stored
// order), then the lines (records 0 to `last`, traced downwards when the rules reverse this
// family), then the caller's label for each drawn record.
struct CurveFamily {
    CurveFamily(const CurveRecord* records_, int last_, std::int32_t textColor_, const qcanvas::Pen& wholePen_,
                const qcanvas::Pen& halfPen_)
        : records(records_), last(last_), extendedLast(last_), textColor(textColor_), wholePen(wholePen_),
          halfPen(halfPen_) {}

    const CurveRecord* records;
    int last;
    int extendedLast;
    int firstPoint = 0;
    int lastPoint = 94;
    bool firstWhole = true;
    bool reversed = false;
    std::int32_t textColor;
    qcanvas::Pen wholePen;
    qcanvas::Pen halfPen;
    // The extended lines pass through the first two points this test finds usable; none when empty.
    std::function<bool(const DialPoint&)> extendedUsable;
};

void DrawExtendedCurves(DialDrawing& d, const CurveFamily& f) {
    if (!f.extendedUsable) return;
    ForEachTurn(d, 0, f.extendedLast, f.firstWhole, [&](int r, bool whole) {
        d.canvas.SetPen(whole ? d.kit.ExtendedHoursPen : d.kit.ExtendedHalfHoursPen);
        DrawExtendedLine(d, f.records[r].Points.data(), f.firstPoint, f.lastPoint, f.extendedUsable);
    });
}

// Whether the lines' numbers have their own places at the start of their tracing: south of the
// equator, where the local summer is at the other end of the lines.
bool OwnPlaceAtStart(const DialDrawing& d, const DialRules& rules) { return rules.SummerAtFirstPoint(d.dial); }

template <class LabelFn>
void DrawCurves(DialDrawing& d, const DialRules& rules, const CurveFamily& f, LabelFn label) {
    const bool atStart = OwnPlaceAtStart(d, rules);
    ForEachTurn(d, 0, f.last, f.firstWhole, [&](int r, bool whole) {
        d.canvas.SetPen(whole ? f.wholePen : f.halfPen);
        const DialPoint* points = f.records[r].Points.data();
        LineEnd end = f.reversed ? DrawPolyline(d, points, f.lastPoint, f.firstPoint, rules.lit, {}, atStart)
                                 : DrawPolyline(d, points, f.firstPoint, f.lastPoint, rules.lit, {}, atStart);
        label(r, whole, end);
    });
}

// The lines of a family, each record's number through `label` (asked for on `d`) and placed by
// `numbers` (FamilyTexts or IntervalLabels) once the lines are drawn.
template <class Numbers, class LabelFn>
void DrawNumberedCurves(DialDrawing& d, const DialRules& rules, const CurveFamily& f, Numbers& numbers,
                        LabelFn label) {
    numbers.Draw(d, [&](DialDrawing& on) { DrawCurves(on, rules, f, label); });
}

template <class Numbers, class LabelFn>
void DrawCurveFamily(DialDrawing& d, const DialRules& rules, const CurveFamily& f, Numbers& numbers, LabelFn label) {
    ElementScope scope(d, f.textColor, d.kit.LabelFont);
    DrawExtendedCurves(d, f);
    DrawNumberedCurves(d, rules, f, numbers, label);
}

// The ascendant and ecliptic lines are drawn in two halves of the year, points 0..47 and
// 47..94, each switched on by a field of its own: the family's records 0 to 24 over one half.
CurveFamily YearHalf(const CurveFamily& family, int half) {
    CurveFamily f = family;
    f.firstPoint = half == 0 ? 0 : 47;
    f.lastPoint = half == 0 ? 47 : 94;
    return f;
}

// Asks for a number (its first `chars` bytes, or the whole text `centred`) hung from `at` in
// `box`, kept inside the window and clear of the drawing's other numbers. A number at its line's
// `own` place stands in `box`; one moved to where its line leaves the window stands kept inside it.
void DrawNumber(DialDrawing& d, FamilyTexts& texts, Point at, const Rect& box, const std::string& text,
                std::size_t chars, bool centred, bool own) {
    const Rect kept = NumberBox(d, at, box, ShownText(text, chars, centred), centred);
    texts.Number(d, at, LabelWindow(d), own ? box : kept, kept, text, chars, centred);
}

// A family numbered with its hour in two digits on every whole line, at its number's place;
// `reversed` numbers hour h as 24 - h.
void DrawHourFamily(DialDrawing& d, const DialRules& rules, const CurveFamily& f, bool reversed) {
    FamilyTexts texts(kNumbersOffOtherLines);
    DrawCurveFamily(d, rules, f, texts, [&](int r, bool whole, const LineEnd& end) {
        if (!whole || !end.label) return;
        int h = static_cast<int>(f.records[r].Value);
        const std::string text = TwoDigits(reversed ? 24 - h : h);
        DrawNumber(d, texts, *end.label,
                   NumberBoxAt(d, rules, *end.label, EndLabelBox(d, *end.label), text.substr(0, 2)), text, 2, false,
                   end.labelOwn);
    });
}

const DialPoint& PointOf(const DialPoint& p) { return p; }
const DialPoint& PointOf(const ElevationPoint& e) { return e.Point; }

// Polyline drawing of elements first to last (downwards when first > last) of a line whose
// elements are, or hold, DialPoints; lit(element) says whether an element is lit.
template <class Element, class LitFn>
LineEnd TracePolyline(DialDrawing& d, const Element* elements, int first, int last, LitFn lit,
                      const PointHook& hook = {}, bool ownAtStart = false) {
    LineEnd end;
    PolylinePen pen;
    LabelAnchor label(LabelWindow(d));
    if (ownAtStart) label.PassOwnPlace();
    std::optional<Point> start;  // the first present point, when lit
    bool started = false;
    const int step = first <= last ? 1 : -1;
    for (int i = first;; i += step) {
        const Element& e = elements[i];
        const DialPoint& p = PointOf(e);
        if (!IsAbsent(p)) {
            Point at = d.P(p);
            bool isLit = lit(e);
            label.Add(at, pen.down && isLit);
            pen.Step(d.canvas, at, isLit);
            if (!started && isLit) start = at;
            started = true;
            end.present = true;
            end.at = at;
            if (hook) hook(p, at, isLit);
        }
        if (i == last) break;
    }
    end.lit = pen.down;
    const std::optional<Point> own = ownAtStart ? start : end.lit ? std::optional<Point>(end.at) : std::nullopt;
    end.label = label.At(own);
    end.labelOwn = end.label && own && *end.label == *own;
    return end;
}

std::function<bool(const DialPoint&)> UsableBy(const LitTest& lit, const std::optional<LitTest>& also = {}) {
    if (also) return [lit, extra = *also](const DialPoint& p) { return !IsAbsent(p) && lit(p) && extra(p); };
    return [lit](const DialPoint& p) { return !IsAbsent(p) && lit(p); };
}

// The extended lines of a family, when `ExtendLines` is set and the rules extend it.
std::function<bool(const DialPoint&)> ExtendedUsable(const DialDrawing& d, const DialRules& rules,
                                                     ExtendedFamily family,
                                                     const std::optional<LitTest>& also = {}) {
    if (!d.dial.ExtendLines || !(rules.extended & family)) return {};
    return UsableBy(rules.lit, also);
}

// The extra test of the extended Italian and Babylonian lines while `Orizzonte` is set.
std::optional<LitTest> ExtendedHorizonTerm(const DialDrawing& d, const DialRules& rules) {
    return d.dial.Orizzonte ? rules.extendedHorizon : std::nullopt;
}

}  // namespace

Rect LabelWindow(const DialDrawing& d) { return d.rendererClip.value_or(d.dialRect); }

namespace {

// The part of the segment a -> b inside the window (edges included), by its parameters along
// the segment; none when the segment misses the window.
std::optional<std::pair<double, double>> PartInside(const Rect& window, Point a, Point b) {
    const qcanvas::SegmentBox box{static_cast<double>(std::min(window.left, window.right)),
                                  static_cast<double>(std::min(window.top, window.bottom)),
                                  static_cast<double>(std::max(window.left, window.right)),
                                  static_cast<double>(std::max(window.top, window.bottom))};
    double t0 = 0, t1 = 1;
    if (!qcanvas::ClipSegmentToBox(a.x, a.y, b.x, b.y, box, t0, t1)) return std::nullopt;
    return std::make_pair(t0, t1);
}

// The point at parameter t of a -> b, the ends themselves at 0 and 1, rounded and kept within
// the window.
Point PointAlong(const Rect& window, Point a, Point b, double t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    const auto along = [t](int from, int to) {
        return static_cast<double>(from) + t * (static_cast<double>(to) - from);
    };
    const auto within = [](double v, int e1, int e2) {
        return static_cast<int>(std::clamp(std::round(v), static_cast<double>(std::min(e1, e2)),
                                           static_cast<double>(std::max(e1, e2))));
    };
    return Point{within(along(a.x, b.x), window.left, window.right), within(along(a.y, b.y), window.top, window.bottom)};
}

}  // namespace

void LabelAnchor::AddOutside(Point from, Point to) {
    // Points in the row or column just beyond an edge may lie along it (OntoWindowEdge).
    std::tie(from, to) = OntoWindowEdge(window_, from, to);
    if (!Inside(from) || !Inside(to)) return AddClipped(from, to);
    if (OnlyTouches(from, to)) return;
    if (!passed_) before_ = to;
    else if (!after_) after_ = from;
}

void LabelAnchor::AddClipped(Point from, Point at) {
    constexpr double kHair = 2;
    const auto part = PartInside(window_, from, at);
    // A piece that only touches the window (a single point of its edge) shows nothing, nor one
    // that reaches into it by no more than the rounding of the points it is cut from (two logical
    // units across and up and down: a line that grazes a corner); a line drawn as a point inside
    // the window (all its points alike) shows that point.
    const auto hair = [&](const std::pair<double, double>& p) {
        const double length = p.second - p.first;
        return std::fabs(length * (at.x - from.x)) <= kHair && std::fabs(length * (at.y - from.y)) <= kHair;
    };
    if (part && ((part->first < part->second && !hair(*part)) || from == at)) {
        if (!passed_) before_ = PointAlong(window_, from, at, part->second);
        else if (!after_) after_ = PointAlong(window_, from, at, part->first);
    }
}

void NearestToJune::Add(int day, Point at, bool drawn) {
    // Day -11 is the December point before the June one.
    const int from = summer_ == 354 ? std::min(std::abs(day + 11), std::abs(day - 354)) : std::abs(day - summer_);
    if (!drawn || !InsideWindow(window_, at) || (at_ && from >= from_)) return;
    at_ = at;
    from_ = from;
}

std::optional<Point> LabelAnchor::At(const std::optional<Point>& own) const {
    if (!before_ && !after_) return std::nullopt;  // nothing drawn inside the window
    if (own && InsideWindow(window_, *own)) return own;
    return before_ ? before_ : after_;
}

bool StrictlyInsideWindow(const DialData& dial, const DialPoint& p) {
    return dial.XMin < p.X && p.X < dial.XMax && dial.YMin < p.Y && p.Y < dial.YMax;
}

char AscendantGlyph(int record) {
    static const char kGlyphs[] = {glyph::kCapricorn, glyph::kAquarius, glyph::kPisces, glyph::kAries,
                                   glyph::kTaurus,    glyph::kGemini,   glyph::kCancer, glyph::kLeo,
                                   glyph::kVirgo,     glyph::kLibra,    glyph::kScorpio, glyph::kSagittarius,
                                   glyph::kCapricorn};
    return kGlyphs[(record / 2) % 13];
}

ElementScope::ElementScope(DialDrawing& d)
    : d_(d), pen_(d.canvas.CurrentPen()), brush_(d.canvas.CurrentBrush()) {}

ElementScope::ElementScope(DialDrawing& d, std::int32_t textColor, const qcanvas::Font& font) : ElementScope(d) {
    d.canvas.SetTextColor(Colour(textColor));
    d.canvas.SetFont(font);
}

ElementScope::~ElementScope() {
    d_.canvas.SetPen(pen_);
    d_.canvas.SetBrush(brush_);
}

LineEnd DrawPolyline(DialDrawing& d, const DialPoint* points, int first, int last, const LitTest& lit,
                     const PointHook& hook, bool ownAtStart) {
    return TracePolyline(d, points, first, last, lit, hook, ownAtStart);
}

void DrawExtendedLine(DialDrawing& d, const DialPoint* points, int first, int last,
                      const std::function<bool(const DialPoint&)>& usable) {
    const DialPoint* P = nullptr;
    const DialPoint* Q = nullptr;
    for (int i = first; i <= last && !Q; ++i) {
        if (!usable(points[i])) continue;
        if (!P) P = &points[i];
        else Q = &points[i];
    }
    if (!Q) return;
    double theta = kPi - std::atan2(Q->Y - P->Y, P->X - Q->X);
    if (std::fabs(theta - kPi / 2) < 1e-10 || std::fabs(theta - 3 * kPi / 2) < 1e-10) {
        d.canvas.MoveTo(d.P(Q->X, d.dial.YMin));
        d.canvas.LineTo(d.P(Q->X, d.dial.YMax));
        return;
    }
    double t = std::tan(theta);
    d.canvas.MoveTo(d.P(d.dial.XMin, Q->Y + t * (d.dial.XMin - Q->X)));
    d.canvas.LineTo(d.P(d.dial.XMax, Q->Y + t * (d.dial.XMax - Q->X)));
}

Rect EndLabelBox(const DialDrawing& d, Point at) {
    return BoxAbout(at, -2 * d.u, -3 * d.u, 2 * d.u, -4 * d.v);
}

Rect KeptInWindow(const Rect& window, Point at, const Rect& box, qcanvas::Extent text, bool centred) {
    // The text's extent along one axis, from `from` over `length` towards `towards`.
    const auto span = [](int from, int length, int towards) {
        return towards >= from ? std::make_pair(from, from + length) : std::make_pair(from - length, from);
    };
    const int middle = Middle(box.left, box.right);
    const auto across = centred ? std::make_pair(middle - text.cx / 2, middle - text.cx / 2 + text.cx)
                                : span(box.left, text.cx, box.right);
    const auto down = span(box.top, text.cy, box.bottom);
    // How far [lo, hi] moves to lie within the window's edges e1, e2 (to the first edge when
    // it is longer than the window), no farther than keeps the point it hangs from, `from`,
    // inside the window.
    const auto shift = [](std::pair<int, int> along, int from, int e1, int e2) {
        const int lo = std::min(e1, e2), hi = std::max(e1, e2);
        int by = 0;
        if (along.first < lo) by = lo - along.first;
        else if (along.second > hi) by = std::max(hi - along.second, lo - along.first);
        return std::clamp(by, lo - from, hi - from);
    };
    const int dx = shift(across, at.x, window.left, window.right);
    const int dy = shift(down, at.y, window.top, window.bottom);
    return Rect{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

Rect NumberBox(DialDrawing& d, Point at, const Rect& box, std::string_view shown, bool centred) {
    return KeptInWindow(LabelWindow(d), at, box, d.canvas.MeasureText(shown), centred);
}

namespace {

// The rectangle a text of size `text` covers when drawn from the top of `box` (left-aligned or
// `centred`), with y growing upward.
Rect TextRect(const Rect& box, qcanvas::Extent text, bool centred) {
    const int left = centred ? Middle(box.left, box.right) - text.cx / 2 : box.left;
    return Rect{left, box.top, left + text.cx, box.top - text.cy};
}

}  // namespace

namespace {

bool Covers(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Within(const Rect& window, const Rect& r) {
    return std::min(window.left, window.right) <= r.left && r.right <= std::max(window.left, window.right) &&
           std::min(window.top, window.bottom) <= r.bottom && r.top <= std::max(window.top, window.bottom);
}

Rect Moved(const Rect& r, int dx, int dy) { return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

namespace {


// The rectangle of what shows of a text: its leading blanks (" 9", "   0") cover nothing.
Rect ShownRect(DialDrawing& d, const Rect& box, std::string_view shown, bool centred) {
    Rect text = TextRect(box, d.canvas.MeasureText(shown), centred);
    const std::size_t blanks = std::min(shown.find_first_not_of(' '), shown.size());
    if (blanks > 0) text.left += d.canvas.MeasureText(shown.substr(0, blanks)).cx;
    return text;
}

}  // namespace

namespace {

// A canvas that keeps what is drawn on it, to draw it on the canvas it stands for later, with a
// family's numbers, placed meanwhile, where they were asked for. It measures as that canvas.
class KeptCanvas : public qcanvas::MeasuringCanvas {
public:
    // A family's lines take thousands of steps: room for them from the start.
    explicit KeptCanvas(qcanvas::Canvas& real) : MeasuringCanvas(real) { steps_.reserve(4096); }

    void SetPen(const qcanvas::Pen& pen) override {
        MeasuringCanvas::SetPen(pen);
        Keep([pen](qcanvas::Canvas& c) { c.SetPen(pen); });
        line_ = steps_.size();
        lineStarts_.push_back(line_);
    }
    void SetBrush(const qcanvas::Brush& brush) override {
        MeasuringCanvas::SetBrush(brush);
        Keep([brush](qcanvas::Canvas& c) { c.SetBrush(brush); });
    }
    void SetFont(const qcanvas::Font& font) override {
        MeasuringCanvas::SetFont(font);
        Keep([font](qcanvas::Canvas& c) { c.SetFont(font); });
    }
    void SetTextColor(qcanvas::ColorRef color) override {
        MeasuringCanvas::SetTextColor(color);
        Keep([color](qcanvas::Canvas& c) { c.SetTextColor(color); });
    }
    void SetClip(const std::optional<Rect>& clip) override {
        Keep([clip](qcanvas::Canvas& c) { c.SetClip(clip); });
    }
    void SetClipUnion(const Rect& a, const Rect& b) override {
        Keep([a, b](qcanvas::Canvas& c) { c.SetClipUnion(a, b); });
    }
    void MoveTo(Point p) override { steps_.push_back(Step{Step::Move, 0, p}); }
    void LineTo(Point p) override { steps_.push_back(Step{Step::Line, 0, p}); }
    void Polyline(const std::vector<Point>& points) override {
        Keep([points](qcanvas::Canvas& c) { c.Polyline(points); });
    }
    void Rectangle(const Rect& r) override {
        Keep([r](qcanvas::Canvas& c) { c.Rectangle(r); });
    }
    void Ellipse(const Rect& r) override {
        Keep([r](qcanvas::Canvas& c) { c.Ellipse(r); });
    }
    void Polygon(const std::vector<Point>& points) override {
        Keep([points](qcanvas::Canvas& c) { c.Polygon(points); });
    }
    void FillRect(const Rect& r, qcanvas::ColorRef color) override {
        Keep([r, color](qcanvas::Canvas& c) { c.FillRect(r, color); });
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        Keep([text = std::string(text), box, flags](qcanvas::Canvas& c) { c.DrawText(text, box, flags); });
    }
    void DrawPicture(const qcanvas::RasterView& picture, const qcanvas::PixelRect& source, const Rect& dest) override {
        Keep([picture, source, dest](qcanvas::Canvas& c) { c.DrawPicture(picture, source, dest); });
    }
    void MaskFillPolygon(const std::vector<Point>& points, const qcanvas::Pattern8& pattern) override {
        Keep([points, pattern](qcanvas::Canvas& c) { c.MaskFillPolygon(points, pattern); });
    }

    // The place of number `n` among what is drawn.
    void Mark(std::size_t n) { steps_.push_back(Step{Step::Number, static_cast<std::uint32_t>(n), {}}); }
    // Where the line being drawn started (the pen last set) and where it is now, in the steps.
    std::pair<std::size_t, std::size_t> Line() const { return {line_, steps_.size()}; }
    // Where each line drawn so far started (the pens set), in the steps.
    const std::vector<std::size_t>& LineStarts() const { return lineStarts_; }
    // The pieces of the line drawn between two steps that lie inside `window` (a segment along
    // an edge as OntoWindowEdge takes it), each a polyline.
    std::vector<std::vector<Point>> Pieces(std::pair<std::size_t, std::size_t> line, const Rect& window) const {
        std::vector<std::vector<Point>> pieces;
        std::optional<Point> at;
        bool open = false;  // the last piece goes on from `at`
        for (std::size_t i = line.first; i < line.second; ++i) {
            const Step& step = steps_[i];
            if (step.kind == Step::Move) {
                at = step.at;
                open = false;
            }
            if (step.kind != Step::Line || !at) continue;
            // Most segments lie whole inside: their ends are the piece's.
            const bool inside = InsideWindow(window, *at) && InsideWindow(window, step.at);
            const auto [a, b] = inside ? std::make_pair(*at, step.at) : OntoWindowEdge(window, *at, step.at);
            const bool whole = inside || (InsideWindow(window, a) && InsideWindow(window, b));
            const auto part = whole ? std::optional<std::pair<double, double>>(std::make_pair(0.0, 1.0))
                                    : PartInside(window, a, b);
            if (part) {
                const Point from = whole ? a : PointAlong(window, a, b, part->first);
                const Point to = whole ? b : PointAlong(window, a, b, part->second);
                if (!open || part->first > 0) {
                    pieces.emplace_back().reserve(64);  // a piece runs on for many segments
                    pieces.back().push_back(from);
                }
                pieces.back().push_back(to);
                open = part->second >= 1;
            } else {
                open = false;
            }
            at = step.at;
        }
        return pieces;
    }
    // Whether `p` ends a segment of the line between two steps drawn whole inside `window` (a
    // segment along an edge as OntoWindowEdge takes it).
    bool DrawsThrough(std::pair<std::size_t, std::size_t> line, const Rect& window, Point p) const {
        const auto drawn = [](const Step& s) { return s.kind == Step::Move || s.kind == Step::Line; };
        // Step i a segment (from the point set before it within the line) through `p`.
        const auto through = [&](std::size_t i) {
            if (steps_[i].kind != Step::Line) return false;
            std::size_t j = i;
            while (j > line.first && !drawn(steps_[j - 1])) --j;
            if (j == line.first) return false;
            const auto [from, to] = OntoWindowEdge(window, steps_[j - 1].at, steps_[i].at);
            return (from == p || to == p) && InsideWindow(window, from) && InsideWindow(window, to);
        };
        // From both ends at once: numbers hang from a line's ends.
        for (std::size_t a = line.first, b = line.second; a < b;) {
            if (through(--b)) return true;
            if (a < b && through(a++)) return true;
        }
        return false;
    }
    // Draws everything on `real` in order, number n by number(n).
    template <class NumberFn>
    void DrawOn(qcanvas::Canvas& real, NumberFn number) const {
        for (const Step& step : steps_) switch (step.kind) {
                case Step::Move: real.MoveTo(step.at); break;
                case Step::Line: real.LineTo(step.at); break;
                case Step::Other: others_[step.index](real); break;
                case Step::Number: number(step.index); break;
            }
    }

private:
    struct Step {
        enum Kind : unsigned char { Move, Line, Other, Number } kind;
        std::uint32_t index;  // of a number or of another primitive
        Point at;             // where a move or a line goes
    };
    void Keep(std::function<void(qcanvas::Canvas&)> draw) {
        steps_.push_back(Step{Step::Other, static_cast<std::uint32_t>(others_.size()), {}});
        others_.push_back(std::move(draw));
    }

    std::vector<Step> steps_;
    std::vector<std::function<void(qcanvas::Canvas&)>> others_;
    std::size_t line_ = 0;
    std::vector<std::size_t> lineStarts_;
};

}  // namespace

namespace {

// A drawn line's pieces, with the boxes around runs of a few of their segments and around the
// whole, so that a text is measured only against the segments that may lie near it.
struct MeasuredLine {
    struct Box {
        int left, top, right, bottom;  // y growing downward, as in the pieces' boxes below
    };
    struct Run {
        Box box;
        std::size_t piece, from, to;  // the points from..to (inclusive) of a piece
    };
    std::vector<std::vector<Point>> pieces;
    std::vector<Run> runs;
    Box bounds{};

    explicit MeasuredLine(std::vector<std::vector<Point>> drawn) : pieces(std::move(drawn)) {
        constexpr std::size_t kRun = 8;  // segments a run holds
        bool first = true;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const std::vector<Point>& piece = pieces[p];
            for (std::size_t from = 0; from < piece.size(); from += kRun) {
                const std::size_t to = std::min(from + kRun, piece.size() - 1);
                Box box{piece[from].x, piece[from].y, piece[from].x, piece[from].y};
                for (std::size_t k = from + 1; k <= to; ++k) {
                    box.left = std::min(box.left, piece[k].x), box.right = std::max(box.right, piece[k].x);
                    box.top = std::min(box.top, piece[k].y), box.bottom = std::max(box.bottom, piece[k].y);
                }
                runs.push_back(Run{box, p, from, to});
                bounds = first ? box
                               : Box{std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                                     std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
                first = false;
                if (to + 1 >= piece.size()) break;
            }
        }
    }
    bool empty() const { return pieces.empty(); }
};

// The distance from a text's rectangle (y growing upward) to the pieces of a drawn line, where it
// is at most `within`; past that, some distance beyond `within`. Segments whose runs lie farther
// than that (by more than a unit, far above the measure's rounding) are not measured.
double ToPieces(const Rect& text, const MeasuredLine& line,
                double within = std::numeric_limits<double>::infinity()) {
    struct Box {
        double left, top, right, bottom;
    };
    const Box box{static_cast<double>(text.left), static_cast<double>(std::min(text.top, text.bottom)),
                  static_cast<double>(text.right), static_cast<double>(std::max(text.top, text.bottom))};
    // Whether a box of the line, or a segment's, lies farther from the text than `limit`.
    const auto farther = [&box](double left, double top, double right, double bottom, double limit) {
        const double dx = std::max({0.0, left - box.right, box.left - right});
        const double dy = std::max({0.0, top - box.bottom, box.top - bottom});
        return dx > limit || dy > limit || dx * dx + dy * dy > limit * limit;
    };
    const auto fartherBox = [&farther](const MeasuredLine::Box& b, double limit) {
        return farther(b.left, b.top, b.right, b.bottom, limit);
    };
    double nearest = std::numeric_limits<double>::infinity();
    if (line.empty() || fartherBox(line.bounds, within + 1)) return nearest;
    for (const MeasuredLine::Run& run : line.runs) {
        if (fartherBox(run.box, std::min(nearest, within) + 1)) continue;
        const std::vector<Point>& piece = line.pieces[run.piece];
        if (run.from == run.to) {  // a line drawn as a point
            nearest = std::min(nearest, qcanvas::detail::SegmentToBox(box, piece[run.from].x, piece[run.from].y,
                                                                      piece[run.from].x, piece[run.from].y));
            continue;
        }
        for (std::size_t k = run.from + 1; k <= run.to; ++k) {
            const Point a = piece[k - 1], b = piece[k];
            if (farther(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                        std::min(nearest, within) + 1))
                continue;
            nearest = std::min(nearest, qcanvas::detail::SegmentToBox(box, a.x, a.y, b.x, b.y));
        }
    }
    return nearest;
}

// Whether a reader takes `text` (y growing upward) for line `own` of `lines`: no other line
// nearer it by more than a quarter of its height (`nearest`: none nearer it at all, none touching
// it), no two about as near, its own within 3 text heights.
bool ReadsFor(const std::vector<MeasuredLine>& lines, std::size_t own, const Rect& text, bool nearest = false) {
    const double height = text.top - text.bottom;
    const double mine = ToPieces(text, lines[own], 3 * height);
    if (mine > 3 * height) return false;
    int asNear = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == own || lines[k].empty()) continue;
        const double there = ToPieces(text, lines[k], mine + height / 4);
        if (there + (nearest ? 0 : height / 4) < mine || (nearest && there == 0)) return false;
        if (there <= mine + height / 4 && ++asNear >= 2) return false;
    }
    return true;
}

// The unit direction a drawn line leaves `end` in, going back along its piece that ends there over
// about `length`; none when no piece of it ends at `end`.
std::optional<std::pair<double, double>> LeavingDirection(const std::vector<std::vector<Point>>& pieces, Point end,
                                                          double length) {
    for (const std::vector<Point>& piece : pieces) {
        if (piece.size() < 2 || (piece.front() != end && piece.back() != end)) continue;
        const bool fromFront = piece.front() == end;
        Point to = end;
        for (std::size_t k = 1; k < piece.size(); ++k) {
            to = fromFront ? piece[k] : piece[piece.size() - 1 - k];
            if (std::hypot(to.x - end.x, to.y - end.y) >= length) break;
        }
        const double dx = static_cast<double>(end.x) - to.x, dy = static_cast<double>(end.y) - to.y;
        const double d = std::hypot(dx, dy);
        if (d > 0) return std::make_pair(dx / d, dy / d);
    }
    return std::nullopt;
}

// The end of a drawn line's pieces farthest from `from`, where that lies farther than a point
// apart; none else.
std::optional<Point> FarEnd(const std::vector<std::vector<Point>>& pieces, Point from) {
    std::optional<Point> far;
    double farthest = 1;
    for (const std::vector<Point>& piece : pieces)
        for (const Point end : {piece.front(), piece.back()})
            if (const double d = std::hypot(end.x - from.x, end.y - from.y); d > farthest) {
                farthest = d;
                far = end;
            }
    return far;
}

// A point of a drawn line a number may stand beside, and the unit normal it stands off along.
struct Beside {
    double far;  // from the number's own point
    Point at;
    double nx, ny;
};

// The points of `pieces` a `step` apart along them, from each piece's middle both ways, and
// its ends (the same points whichever way a piece runs), each with its two normals, nearest
// `from` first; at each the normal pointing away from `foot` first (below, where neither does),
// so that a dial and its mirror image choose alike.
std::vector<Beside> PlacesBeside(const std::vector<std::vector<Point>>& pieces, Point from, double step, Point foot) {
    std::vector<Beside> places;
    const auto add = [&](Point p, double dx, double dy) {
        const double length = std::hypot(dx, dy);
        if (!(length > 0)) return;
        double nx = -dy / length, ny = dx / length;
        const double away = nx * (p.x - foot.x) + ny * (p.y - foot.y);
        if (away < 0 || (away == 0 && ny > 0)) {
            nx = -nx;
            ny = -ny;
        }
        const double far = std::hypot(p.x - from.x, p.y - from.y);
        places.push_back(Beside{far, p, nx, ny});
        places.push_back(Beside{far, p, -nx, -ny});
    };
    std::vector<double> along;  // the length of a piece up to each of its points
    for (const std::vector<Point>& piece : pieces) {
        if (piece.size() < 2) continue;
        along.assign(1, 0.0);
        for (std::size_t k = 1; k < piece.size(); ++k)
            along.push_back(along.back() + std::hypot(static_cast<double>(piece[k].x) - piece[k - 1].x,
                                                      static_cast<double>(piece[k].y) - piece[k - 1].y));
        const double length = along.back();
        // The point `at` along the piece, on the segment that holds it.
        const auto addAt = [&](double at) {
            const std::size_t k = static_cast<std::size_t>(
                std::clamp<std::ptrdiff_t>(std::upper_bound(along.begin(), along.end(), at) - along.begin(), 1,
                                           static_cast<std::ptrdiff_t>(piece.size()) - 1));
            const Point& a = piece[k - 1];
            const Point& b = piece[k];
            const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
            const double span = along[k] - along[k - 1];
            const double t = span > 0 ? std::clamp((at - along[k - 1]) / span, 0.0, 1.0) : 0.0;
            add(Point{static_cast<int>(std::lround(a.x + dx * t)), static_cast<int>(std::lround(a.y + dy * t))}, dx, dy);
        };
        addAt(0);
        addAt(length);
        const int each = static_cast<int>(length / 2 / step);
        addAt(length / 2);
        for (int j = 1; j <= each; ++j) {
            addAt(length / 2 - j * step);
            addAt(length / 2 + j * step);
        }
    }
    std::stable_sort(places.begin(), places.end(), [](const Beside& a, const Beside& b) { return a.far < b.far; });
    return places;
}

}  // namespace

// The drawing a family is drawn on till its numbers are placed.
struct FamilyTexts::Kept {
    explicit Kept(const DialDrawing& d)
        : canvas(d.canvas),
          drawing{canvas, d.dial, d.styles, d.view, d.context, d.mapping, d.kit, d.labelHeight, d.u, d.v,
                  d.dialRect, d.DialClipRegion, d.rendererClip, d.gnomon, {}} {}
    KeptCanvas canvas;
    DialDrawing drawing;
    std::vector<MeasuredLine> lines;  // each line drawn, where numbers are read against the others
};

FamilyTexts::FamilyTexts(bool offOtherLines) : offOtherLines_(offOtherLines) {}
FamilyTexts::~FamilyTexts() = default;
FamilyTexts::FamilyTexts(FamilyTexts&&) noexcept = default;
FamilyTexts& FamilyTexts::operator=(FamilyTexts&&) noexcept = default;

DialDrawing& FamilyTexts::Begin(DialDrawing& d) {
    d_ = &d;
    requests_.clear();
    kept_ = std::make_unique<Kept>(d);
    return kept_->drawing;
}

void FamilyTexts::Number(DialDrawing& d, Point at, const Rect& window, const Rect& standing, const Rect& box,
                         const std::string& text, std::size_t chars, bool centred, bool byPoint) {
    const std::string_view shown = ShownText(text, chars, centred);
    const bool whole = box == standing && Within(window, TextRect(box, d.canvas.MeasureText(shown), centred));
    const auto line = kept_->canvas.Line();
    kept_->canvas.Mark(requests_.size());
    requests_.push_back(
        Request{text,  chars, centred,    box,         window, ShownRect(d, box, shown, centred),
                whole, at,    line.first, line.second, byPoint});
}

void FamilyTexts::End() {
    if (offOtherLines_) StandOffOtherLines();
    std::vector<Rect>& drawn = d_->numberTexts;
    std::vector<std::optional<Rect>> placed(requests_.size());
    // The readable numbers first, where they stand.
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        if (!r.standing) continue;
        // Two that cover each other both give way; else one keeps its room from those kept before.
        const Rect apart = qcanvas::Apart(r.shown);
        const bool kept = std::none_of(requests_.begin(), requests_.end(), [&r](const Request& other) {
                              return &other != &r && other.standing && Covers(r.shown, other.shown);
                          }) &&
                          std::none_of(drawn.begin(), drawn.end(),
                                       [&apart](const Rect& other) { return Covers(apart, other); }) &&
                          [&] {
                              std::optional<Pieces> pieces;
                              return HangingPoint(r, pieces) == r.at;
                          }();
        if (!kept) continue;
        placed[i] = r.box;
        drawn.push_back(r.shown);
    }
    // The others by their lines, in the order asked.
    const std::size_t standingCount = drawn.size();
    std::vector<std::optional<std::size_t>> movedText(requests_.size());  // a moved number's text in `drawn`
    std::vector<std::size_t> drawnBefore(requests_.size());  // the texts drawn when a number chose
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        if (placed[i]) continue;
        const std::size_t n = drawn.size();
        drawnBefore[i] = n;
        placed[i] = ByLine(requests_[i], drawn);
        if (placed[i] && drawn.size() == n + 1) movedText[i] = n;
    }
    if (offOtherLines_) StandMovedOffOtherLines(placed, movedText);
    MakeRoomForGrazingLines(placed, movedText, drawnBefore, standingCount);
    DialDrawing& d = *d_;
    kept_->canvas.DrawOn(d.canvas, [&](std::size_t i) {
        if (!placed[i]) return;
        const Request& r = requests_[i];
        if (r.centred) DrawCentredLabel(d, r.text, *placed[i]);
        else DrawLeftLabel(d, r.text, r.chars, *placed[i]);
    });
    kept_.reset();
    requests_.clear();
}

int FamilyTexts::Reach(const Request& r) { return 3 * (r.shown.top - r.shown.bottom); }

void FamilyTexts::MakeRoomForGrazingLines(std::vector<std::optional<Rect>>& placed,
                                          const std::vector<std::optional<std::size_t>>& movedText,
                                          const std::vector<std::size_t>& drawnBefore, std::size_t standingCount) {
    std::vector<Rect>& drawn = d_->numberTexts;
    // The numbers of grazing lines left out where a number moved before them stands where the
    // search by their lines looks (their texts hung from a point within reach of their own,
    // shifted up to their width and reach across and their height and reach up or down, with a
    // height to spare and the room a text keeps across): choosing first, only those can differ.
    std::vector<std::size_t> crowdedOut;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        if (placed[i] || r.byPoint) continue;
        const int reach = Reach(r), width = r.shown.right - r.shown.left, height = r.shown.top - r.shown.bottom;
        const int across = 2 * reach + width + height + height / 4 + 2, upDown = 2 * reach + 2 * height + 2;
        const Rect nearby{r.shown.left - across, r.shown.top + upDown, r.shown.right + across, r.shown.bottom - upDown};
        const auto first = drawn.begin() + static_cast<std::ptrdiff_t>(standingCount);
        const auto last = drawn.begin() + static_cast<std::ptrdiff_t>(drawnBefore[i]);
        if (std::any_of(first, last, [&nearby](const Rect& text) { return Covers(nearby, text); }) &&
            qcanvas::DrawnWithinReach(kept_->canvas.Pieces({r.lineFrom, r.lineTo}, r.window), r.at, reach))
            crowdedOut.push_back(i);
    }
    // One such number is made room for. Where there are more, the window's corners are crowded
    // with the lines of the family (as with every family on in a large window), and each try,
    // searching every point of the lines about it again, would cost more than the drawing.
    if (crowdedOut.size() != 1) return;
    const std::size_t i = crowdedOut.front();
    const Request& r = requests_[i];
    // Where it would stand choosing first, after the readable numbers only.
    std::vector<Rect> first(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(standingCount));
    const std::optional<Rect> own = ByLine(r, first);
    if (!own) return;
    const Rect text = first.back();
    const Rect apart = qcanvas::Apart(text);
    // The moved numbers in its way give up their places (their texts stay among the drawn till
    // the end, where they cover nothing, so that the others keep their indices) and choose again
    // after it, in the order asked; kept only where each finds a place again.
    constexpr int kFar = std::numeric_limits<int>::min() / 2;
    const Rect nowhere{kFar, kFar, kFar, kFar};
    std::vector<Rect> tried = drawn;
    std::vector<std::optional<Rect>> triedPlaced = placed;
    std::vector<std::size_t> inTheWay;
    for (std::size_t j = 0; j < requests_.size(); ++j) {
        if (!movedText[j]) continue;
        const Rect& other = drawn[*movedText[j]];
        if (!Covers(apart, other) && !Covers(qcanvas::Apart(other), text)) continue;
        inTheWay.push_back(j);
        tried[*movedText[j]] = nowhere;
    }
    tried.push_back(text);
    triedPlaced[i] = own;
    for (const std::size_t j : inTheWay)
        if (!(triedPlaced[j] = ByLine(requests_[j], tried))) return;
    std::erase(tried, nowhere);
    drawn = std::move(tried);
    placed = std::move(triedPlaced);
}

void FamilyTexts::StandOffOtherLines() {
    const std::vector<std::size_t>& starts = kept_->canvas.LineStarts();
    if (requests_.empty() || starts.size() < 2) return;
    const Rect window = requests_.front().window;
    std::vector<MeasuredLine>& lines = kept_->lines;
    lines.reserve(starts.size());
    const std::size_t last = kept_->canvas.Line().second;
    for (std::size_t i = 0; i < starts.size(); ++i)
        lines.emplace_back(kept_->canvas.Pieces({starts[i], i + 1 < starts.size() ? starts[i + 1] : last}, window));
    DialDrawing& d = *d_;
    const Point foot = d.P(0.0, 0.0);
    for (Request& r : requests_) {
        const std::optional<std::size_t> measured = MeasuredLineOf(r, window);
        if (!r.standing || !measured) continue;
        const std::size_t line = *measured;
        if (ReadsFor(lines, line, r.shown)) {
            r.reading = Request::Reading::Reads;
            continue;
        }
        // A number hung farther than its reach from its line hangs from its line's drawn part
        // when placed (HangingPoint).
        const int reach = Reach(r);
        if (ToPieces(r.shown, lines[line], reach) > reach) continue;
        const std::string_view shown = r.Shown();
        const int height = r.shown.top - r.shown.bottom;
        const qcanvas::Extent size = d.canvas.MeasureText(shown);
        // Stands in `box`, hung from `at`, where its text lies inside the window and reads for
        // its own line there.
        const auto standsIn = [&](const Rect& box, Point at, bool nearest = false) {
            const Rect text = ShownRect(d, box, shown, r.centred);
            if (!Within(window, TextRect(box, size, r.centred)) || !ReadsFor(lines, line, text, nearest)) return false;
            r.box = box;
            r.shown = text;
            r.at = at;
            r.reading = Request::Reading::Reads;
            return true;
        };
        // On its own line carried on past the end it hangs from.
        const auto leaving = LeavingDirection(lines[line].pieces, r.at, height);
        if (leaving && standsIn(PastBox(d, r.at, leaving->first, leaving->second, shown), r.at)) continue;
        // Else where the lines have spread apart: at its line's other end (where its drawn part
        // leaves the window), hung there as from its own, kept inside the window.
        if (const std::optional<Point> far = FarEnd(lines[line].pieces, r.at))
            if (standsIn(KeptInWindow(window, *far, Moved(r.box, far->x - r.at.x, far->y - r.at.y), size, r.centred),
                         *far))
                continue;
        // Else beside its line, a quarter of its height clear of it, at the nearest of its points
        // (a height apart) where no other line of its colour is nearer it or crosses it: on the
        // side away from the foot first.
        for (const Beside& b : PlacesBeside(lines[line].pieces, r.at, height, foot))
            if (standsIn(PastBox(d, b.at, b.nx, b.ny, shown), b.at, true)) break;
        if (r.reading != Request::Reading::Reads) r.reading = Request::Reading::Nowhere;
    }
}

std::optional<std::size_t> FamilyTexts::MeasuredLineOf(const Request& r, const Rect& window) const {
    const std::vector<std::size_t>& starts = kept_->canvas.LineStarts();
    const auto own = std::find(starts.begin(), starts.end(), r.lineFrom);
    if (r.byPoint || !(r.window == window) || own == starts.end()) return std::nullopt;
    return static_cast<std::size_t>(own - starts.begin());
}

void FamilyTexts::StandMovedOffOtherLines(std::vector<std::optional<Rect>>& placed,
                                          const std::vector<std::optional<std::size_t>>& movedText) {
    const std::vector<MeasuredLine>& lines = kept_->lines;
    if (lines.empty()) return;
    std::vector<Rect>& drawn = d_->numberTexts;
    DialDrawing& d = *d_;
    const Point foot = d.P(0.0, 0.0);
    const Rect window = requests_.front().window;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const Request& r = requests_[i];
        const std::optional<std::size_t> measured = MeasuredLineOf(r, window);
        if (!movedText[i] || !measured) continue;
        const std::size_t line = *measured;
        Rect& text = drawn[*movedText[i]];
        // No place beside its line reads for it (StandOffOtherLines found none, clear or not),
        // or it stands where it was found to read.
        if (r.reading == Request::Reading::Nowhere || (r.reading == Request::Reading::Reads && text == r.shown) ||
            ReadsFor(lines, line, text))
            continue;
        const std::string_view shown = r.Shown();
        const int height = r.shown.top - r.shown.bottom;
        const qcanvas::Extent size = d.canvas.MeasureText(shown);
        // Beside its line as a standing number that reads for another line, clear of the texts
        // drawn, within two text heights of its own place (farther, the places a family's lines
        // leave free are many, each weighed against every line).
        for (const Beside& b : PlacesBeside(lines[line].pieces, r.at, height, foot)) {
            if (b.far > 2 * height) break;
            const Rect box = PastBox(d, b.at, b.nx, b.ny, shown);
            if (!Within(window, TextRect(box, size, r.centred))) continue;
            const Rect there = ShownRect(d, box, shown, r.centred);
            const Rect apart = qcanvas::Apart(there);
            const bool clear = std::none_of(drawn.begin(), drawn.end(), [&](const Rect& other) {
                return &other != &text && Covers(apart, other);
            });
            if (!clear || !ReadsFor(lines, line, there, true)) continue;
            text = there;
            placed[i] = box;
            break;
        }
    }
}

Point FamilyTexts::HangingPoint(const Request& r, std::optional<Pieces>& pieces) const {
    // The text's box with its top the lesser y, as the pieces' axes hold it.
    const Rect box{r.shown.left, std::min(r.shown.top, r.shown.bottom), r.shown.right,
                   std::max(r.shown.top, r.shown.bottom)};
    if (r.byPoint) return r.at;
    // Most numbers hang from a point their line draws, their text by it: no pieces to gather.
    if (!pieces && qcanvas::WithinReach(box, r.at, Reach(r)) &&
        kept_->canvas.DrawsThrough({r.lineFrom, r.lineTo}, r.window, r.at))
        return r.at;
    if (!pieces) pieces = kept_->canvas.Pieces({r.lineFrom, r.lineTo}, r.window);
    return qcanvas::HangingPoint(*pieces, r.at, box, Reach(r));
}

std::optional<Rect> FamilyTexts::ByLine(const Request& request, std::vector<Rect>& drawn) const {
    const Rect& window = request.window;
    if (request.shown.right - request.shown.left > std::abs(window.right - window.left) ||
        request.shown.top - request.shown.bottom > std::abs(window.top - window.bottom))
        return Shifted(request, drawn);  // a window that cannot hold the text
    // Hung from the drawn point nearest its own where its text lies off its line's drawn part.
    std::optional<Pieces> piecesDrawn;
    const Point at = HangingPoint(request, piecesDrawn);
    const int hx = at.x - request.at.x, hy = at.y - request.at.y;
    const Rect text = Moved(request.shown, hx, hy);
    const Rect box = Moved(request.box, hx, hy);
    if (Within(window, text) &&
        std::none_of(drawn.begin(), drawn.end(),
                     [apart = qcanvas::Apart(text)](const Rect& other) { return Covers(apart, other); })) {
        drawn.push_back(text);  // clear where it stands
        return box;
    }
    // On axes with y growing downward, as the search takes them.
    struct Box {
        int left, top, right, bottom;
    };
    struct At {
        int x, y;
    };
    const auto down = [](const Rect& r) {
        return Box{std::min(r.left, r.right), -std::max(r.top, r.bottom), std::max(r.left, r.right),
                   -std::min(r.top, r.bottom)};
    };
    std::vector<Box> taken;
    taken.reserve(drawn.size());
    for (const Rect& r : drawn) taken.push_back(down(r));
    if (!piecesDrawn) piecesDrawn = kept_->canvas.Pieces({request.lineFrom, request.lineTo}, window);
    const Pieces& drawnPieces = *piecesDrawn;
    std::vector<std::vector<At>> pieces(drawnPieces.size());
    for (std::size_t k = 0; k < drawnPieces.size(); ++k) {
        pieces[k].reserve(drawnPieces[k].size());
        for (const Point& p : drawnPieces[k]) pieces[k].push_back(At{p.x, -p.y});
    }
    if (pieces.empty()) pieces.push_back({At{at.x, -at.y}});  // a point, not a line
    // Inlined: the search asks it of every shift it weighs.
    const auto covers = [](const Box& a, const Box& b) __attribute__((always_inline)) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const int reach = Reach(request);
    // Moved, it hangs from its line's drawn part: from the drawn point nearest its own.
    const At from = qcanvas::NearestDrawnPoint(pieces, At{at.x, -at.y});
    const std::optional<Box> found = qcanvas::PlaceByLine(down(Moved(text, from.x - at.x, -from.y - at.y)), from,
                                                          pieces, taken, down(window), reach, covers);
    if (!found) return std::nullopt;  // no clear place by its line
    const int dx = found->left - text.left, dy = -found->top - text.top;
    drawn.push_back(Moved(text, dx, dy));
    return Moved(box, dx, dy);
}

std::optional<Rect> FamilyTexts::Shifted(const Request& request, std::vector<Rect>& drawn) const {
    const Rect& window = request.window;
    const Rect& text = request.shown;
    const auto covered = [&](const Rect& r) -> const Rect* {
        for (const Rect& other : drawn)
            if (Covers(r, other)) return &other;
        return nullptr;
    };
    const Rect* first = covered(text);
    if (!first) {
        drawn.push_back(text);
        return request.box;
    }
    // Along the edge the text stands against: up or down by a side edge, else sideways; first
    // away from the text it covers, then the other way, each time past every text in the way.
    const int wl = std::min(window.left, window.right), wr = std::max(window.left, window.right);
    const bool bySide = text.left <= wl || text.right >= wr;
    const bool forward = bySide ? text.top + text.bottom >= first->top + first->bottom
                                : text.left + text.right >= first->left + first->right;
    for (const bool ahead : {forward, !forward}) {
        int dx = 0, dy = 0;
        Rect r = text;
        // A text the window cannot hold whole (its place kept by the point it hangs from) only
        // has to stay clear of the others.
        const bool whole = Within(window, text);
        for (const Rect* other = first; other && (!whole || Within(window, r)); other = covered(r)) {
            if (bySide) dy += ahead ? other->top - r.bottom : other->bottom - r.top;
            else dx += ahead ? other->right - r.left : other->left - r.right;
            r = Moved(text, dx, dy);
            if (!whole && !InsideWindow(window, Point{r.left, r.top}) && !InsideWindow(window, Point{r.right, r.bottom})) break;
        }
        if ((!whole || Within(window, r)) && !covered(r)) {
            drawn.push_back(r);
            return Moved(request.box, dx, dy);
        }
    }
    return std::nullopt;  // no free place
}

void DrawLeftLabel(DialDrawing& d, const std::string& text, std::size_t chars, const Rect& box) {
    d.canvas.DrawText(text.substr(0, chars), box, qcanvas::kTextVCenter | qcanvas::kTextNoClip);
}

namespace {
constexpr unsigned kCentredLabel = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip;
}  // namespace

void DrawCentredLabel(DialDrawing& d, const std::string& text, const Rect& box) {
    d.canvas.DrawText(text, box, kCentredLabel);
}

void DrawStandingLabel(DialDrawing& d, const std::string& text, const Rect& box) {
    DrawCentredLabel(d, text, box);
    // Where its lines stand, as the canvas lays them out.
    const qcanvas::TextLayoutResult layout =
        qcanvas::LayoutText(text, box, kCentredLabel, d.canvas.LineHeight(),
                            [&d](std::string_view line) { return d.canvas.MeasureText(line).cx; });
    if (!layout.lines.empty()) d.numberTexts.push_back(qcanvas::LaidOutBounds(layout));
}

void StandingStyle(DialDrawing& d, Point from, Point to) {
    const Rect& w = d.dialRect;
    const qcanvas::Font font = d.canvas.CurrentFont();
    d.canvas.SetFont(d.kit.LabelFont);
    const int height = d.canvas.MeasureText("0").cy;
    d.canvas.SetFont(font);
    // In stretches of a quarter of a number's height: a number stands at most an eighth of its
    // height further off than the stroke asks.
    qcanvas::CoverSegment(from.x, from.y, to.x, to.y, d.kit.GnomonPen.width / 2.0, std::max(height / 4.0, 1.0),
                          std::min(w.left, w.right), std::min(w.top, w.bottom), std::max(w.left, w.right),
                          std::max(w.top, w.bottom), [&d](double l, double t, double r, double b) {
                              d.numberTexts.push_back(Rect{static_cast<int>(std::floor(l)), static_cast<int>(std::ceil(b)),
                                                           static_cast<int>(std::ceil(r)), static_cast<int>(std::floor(t))});
                          });
}

void StandingMark(DialDrawing& d, const Rect& box) {
    d.numberTexts.push_back(Rect{std::min(box.left, box.right), std::max(box.top, box.bottom),
                                 std::max(box.left, box.right), std::min(box.top, box.bottom)});
}

void IntervalLabels::After(DialDrawing& d, const LineEnd& end, bool whole, double hour, bool draw) {
    if (!end.label) {
        // A line with no place in the window (beyond it, or in shade) bounds the hours on both
        // its sides: no numeral stands for them between the lines placed before and after it.
        kept_ = false;
        return;
    }
    const Point at = *end.label;
    const bool sameColumn = sameColumnRule_ && at_.x == at.x && keptOwn_ && end.labelOwn;
    if (kept_ && whole && !sameColumn && draw) {
        const Point mid{Middle(at_.x, at.x), Middle(at_.y, at.y)};
        const Rect box{mid.x, mid.y, mid.x, mid.y};
        // Kept inside as a number is; a box of no height stands for a text hanging from its top.
        const Rect window = LabelWindow(d);
        const Rect hanging = KeptInWindow(window, mid, Rect{mid.x, mid.y, mid.x, mid.y - 1}, d.canvas.MeasureText(text_), true);
        const Rect kept = Moved(box, hanging.left - box.left, hanging.top - box.top);
        texts_.Number(d, mid, window, box, kept, text_, text_.size(), true, true);
    }
    kept_ = true;
    keptOwn_ = end.labelOwn;
    at_ = at;
    text_ = RomanNumeral(static_cast<int>(hour) + 1);
}

// ---- elements ----

std::optional<ClipRows> HorizonClipRows(const DialData& dial, HorizonClip clip) {
    const double H = qdial::HorizonLineY(dial);
    switch (clip) {
        case HorizonClip::None: break;
        case HorizonClip::BelowFoot: return ClipRows{std::max(dial.YMin, 0.0), std::max(dial.YMax, 0.0)};
        case HorizonClip::BelowHorizonLine: return ClipRows{std::max(dial.YMin, H), std::max(dial.YMax, 0.0)};
        case HorizonClip::AboveHorizonLine: return ClipRows{dial.YMin, std::min(dial.YMax, H)};
    }
    return std::nullopt;
}

void SetHorizonClip(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Orizzonte) return;
    const std::optional<ClipRows> rows = HorizonClipRows(dial, rules.clip);
    if (!rows) return;
    // The clip that ends on the horizon line keeps the line itself, 0.4 mm further down.
    const int below = rules.clip == HorizonClip::AboveHorizonLine ? 40 : 0;
    Rect HorizonClipRegion{d.X(dial.XMin), d.Y(rows->top), d.X(dial.XMax), d.Y(rows->bottom) - below};
    // Within the dial's frame: a horizon far off the dial (at latitude 0 it lies at infinity)
    // gives no region beyond the frame.
    const Rect& frame = d.dialRect;
    const auto within = [](int v, int a, int b) { return std::clamp(v, std::min(a, b), std::max(a, b)); };
    HorizonClipRegion = Rect{within(HorizonClipRegion.left, frame.left, frame.right),
                             within(HorizonClipRegion.top, frame.top, frame.bottom),
                             within(HorizonClipRegion.right, frame.left, frame.right),
                             within(HorizonClipRegion.bottom, frame.top, frame.bottom)};
    d.rendererClip = HorizonClipRegion;
    if (!d.PrintPreview()) d.canvas.SetClip(HorizonClipRegion);
}

namespace {

// How a point of a date line's walk stands: not usable (a break), the start of a run, or the end
// of a segment from the point before, then with whether the line's mark goes there.
enum class DateStep { Break, RunStart, Segment };

// Walks the points of a date line from its first to its last point (from the last back to the
// first when `backward`) by the rules' tests: visit(at, step, first, markHere) for each point,
// `first` for the walk's first point. The glyph goes at the end of each segment that brings the
// count of segments ending strictly inside the window since a run started to the rules' number
// (a run the walk starts with is not counted from its start).
template <class Visit>
void WalkDateLine(DialDrawing& d, const DialRules& rules, const DialPoint* points, bool backward, Visit visit) {
    int count = rules.dates.glyphCountStart;
    bool down = false;
    for (int k = 0; k < 241; ++k) {
        const DialPoint& p = points[backward ? 240 - k : k];
        const Point at = d.P(p);
        if (!(k == 0 ? rules.dates.first : rules.dates.later)(p)) {
            down = false;
            visit(at, DateStep::Break, k == 0, false);
            continue;
        }
        if (!down) {
            down = true;
            if (k != 0) count = 0;
            visit(at, DateStep::RunStart, k == 0, false);
            continue;
        }
        if (StrictlyInsideWindow(d.dial, p)) ++count;
        visit(at, DateStep::Segment, false, count == rules.dates.glyphAt);
    }
}

}  // namespace

void DrawDateLines(DialDrawing& d, const DialRules& rules) {
    ElementScope scope(d);
    const DialData& dial = d.dial;
    d.canvas.SetPen(d.kit.DayLinesPen);
    d.canvas.SetFont(d.kit.GlyphFont);
    d.canvas.SetTextColor(Colour(d.styles.DayLinesColor));
    const int lastSlot = dial.AdditionalDate ? 7 : 6;
    for (int slot = 0; slot <= lastSlot; ++slot) {
        if (!qdial::DateSlotDrawn(dial, slot)) continue;
        std::string text;
        if (slot == 0) text = qtext::Format("%c", glyph::kCapricorn);
        else if (slot == 3) text = qtext::Format("%c  %c", glyph::kAries, glyph::kLibra);
        else if (slot == 6) text = qtext::Format("%c", glyph::kCancer);
        const DialPoint* points = dial.DateLines[static_cast<std::size_t>(slot)].Points.data();
        const bool marks = !text.empty();
        auto mark = [&](Point at) { DrawStandingLabel(d, text, BoxAbout(at, -2 * d.u, 4 * d.u, 2 * d.u, -4 * d.v)); };
        WalkDateLine(d, rules, points, false, [&](Point at, DateStep step, bool first, bool markHere) {
            if (step == DateStep::Segment)
                d.canvas.LineTo(at);
            else if (step == DateStep::RunStart || !first || rules.dates.moveToUnusableFirst)
                d.canvas.MoveTo(at);
            if (markHere && marks && !rules.dates.markFromEnd) mark(at);
        });
        if (marks && rules.dates.markFromEnd)
            WalkDateLine(d, rules, points, true, [&](Point at, DateStep, bool, bool markHere) {
                if (markHere) mark(at);
            });
    }
}

bool FacesEast(const DialData& dial) { return -180 < dial.Declination && dial.Declination < 0; }

void DrawHorizonCurve(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    ElementScope scope(d);
    d.canvas.SetPen(d.kit.DayLinesPen);
    if (rules.horizon == HorizonCurve::Lit) {
        if (!dial.Orizzonte) return;
        for (int r : {0, 24}) {
            const DialPoint* points = dial.TemporalCurves[static_cast<std::size_t>(r)].Points.data();
            if (rules.reversed) DrawPolyline(d, points, 94, 0, rules.lit);
            else DrawPolyline(d, points, 0, 94, rules.lit);
        }
        return;
    }
    // The boundary of a projection of the whole sky: the sunrise and sunset curves through
    // every present point, an absent one lifting the pen; where they do not close (beyond the
    // polar circles), the circle of the horizon.
    if (std::fabs(dial.Latitude) < 66.5) {
        for (int r : {0, 24}) {
            const auto& points = dial.TemporalCurves[static_cast<std::size_t>(r)].Points;
            bool down = false;
            for (int i = 0; i <= 94; ++i) {
                const DialPoint& p = points[static_cast<std::size_t>(i)];
                if (IsAbsent(p)) {
                    down = false;
                    continue;
                }
                if (down) d.canvas.LineTo(d.P(p));
                else d.canvas.MoveTo(d.P(p));
                down = true;
            }
        }
        return;
    }
    const double R = dial.EllipseRadius;
    for (int i = 0; i <= 100; ++i) {
        const double a = i * 0.02 * kPi;
        Point at = d.P(R * std::cos(a), R * std::sin(a));
        if (i == 0) d.canvas.MoveTo(at);
        else d.canvas.LineTo(at);
    }
}

void DrawItalianHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreItaliche && !dial.OreCampanile) return;
    CurveFamily f(dial.ItalianCurves.data(), 47, d.styles.ItalicHoursColor,
                  d.kit.ItalicHoursPen, d.kit.ItalicHalfHoursPen);
    f.firstWhole = dial.OreItaliche != 0;
    f.reversed = rules.reversed;
    f.extendedUsable = ExtendedUsable(d, rules, kExtendItalian, ExtendedHorizonTerm(d, rules));
    DrawHourFamily(d, rules, f, dial.ReverseItalic != 0);
}

void DrawBabylonianHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreBabilonesi) return;
    CurveFamily f(dial.BabylonianCurves.data(), 47, d.styles.BabilonicHoursColor,
                  d.kit.BabilonicHoursPen, d.kit.BabilonicHalfHoursPen);
    f.reversed = rules.reversed;
    f.extendedUsable = ExtendedUsable(d, rules, kExtendBabylonian, ExtendedHorizonTerm(d, rules));
    DrawHourFamily(d, rules, f, false);
}

void DrawTwilightHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreCrepuscolari) return;
    CurveFamily f(dial.TwilightCurves.data(), 47, d.styles.TwilightHoursColor,
                  d.kit.TwilightHoursPen, d.kit.TwilightHalfHoursPen);
    f.reversed = rules.reversed;
    DrawHourFamily(d, rules, f, dial.ReverseItalic && dial.MorningEvening == 1);
}

void DrawTemporalHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreTemporali) return;
    CurveFamily f(dial.TemporalCurves.data(), 24, d.styles.TemporalHoursColor,
                  d.kit.TemporalHoursPen, d.kit.TemporalHalfHoursPen);
    f.reversed = rules.reversed;
    IntervalLabels labels(rules.intervalSameColumn);
    DrawCurveFamily(d, rules, f, labels, [&](int r, bool whole, const LineEnd& end) {
        labels.After(d, end, whole, f.records[r].Value);
    });
}

void DrawAscendantLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Ascendenti1 && !dial.Ascendenti2) return;
    ElementScope scope(d, d.styles.TemporalHoursColor, d.kit.GlyphFont);
    CurveFamily family(dial.AscendantCurves.data(), 24, d.styles.TemporalHoursColor, d.kit.TemporalHoursPen,
                       d.kit.TemporalHalfHoursPen);
    if (dial.ExtendLines && (rules.extended & kExtendAscendant))
        family.extendedUsable = UsableBy(rules.AscendantExtendedLit());
    // Each half's glyph stands at the n-th lit point of a whole line inside the window.
    struct Half {
        int on;
        CurveFamily f;
        int glyphAt;
    };
    const Half halves[] = {{dial.Ascendenti1, YearHalf(family, 0), 20}, {dial.Ascendenti2, YearHalf(family, 1), 2}};
    for (const Half& h : halves)
        if (h.on) DrawExtendedCurves(d, h.f);
    for (const Half& h : halves) {
        if (!h.on) continue;
        ForEachTurn(d, 0, h.f.last, h.f.firstWhole, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? h.f.wholePen : h.f.halfPen);
            int count = 0;
            std::string text = qtext::Format("%c", AscendantGlyph(r));
            PointHook hook;
            if (whole) {
                hook = [&](const DialPoint& p, Point at, bool lit) {
                    if (!lit) return;
                    if (StrictlyInsideWindow(d.dial, p)) ++count;
                    if (count == h.glyphAt) DrawCentredLabel(d, text, Rect{at.x, at.y, at.x, at.y});
                };
            }
            DrawPolyline(d, h.f.records[r].Points.data(), h.f.firstPoint, h.f.lastPoint, rules.lit, hook);
        });
    }
}

void DrawEclipticLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Eclittiche1 && !dial.Eclittiche2) return;
    ElementScope scope(d, d.styles.TwilightHoursColor, d.kit.LabelFont);
    CurveFamily family(dial.EclipticCurves.data(), 24, d.styles.TwilightHoursColor, d.kit.TwilightHoursPen,
                       d.kit.TwilightHalfHoursPen);
    family.reversed = rules.reversed;
    // The second half is labelled only when the first is not drawn.
    const int on[] = {dial.Eclittiche1, dial.Eclittiche2};
    const bool labelled[] = {true, !dial.Eclittiche1};
    for (int half : {0, 1}) {
        if (!on[half]) continue;
        const CurveFamily f = YearHalf(family, half);
        IntervalLabels labels(rules.intervalSameColumn);
        const auto label = [&](int r, bool whole, const LineEnd& end) {
            labels.After(d, end, whole, f.records[r].Value, labelled[half]);
        };
        DrawNumberedCurves(d, rules, f, labels, label);
    }
}

void DrawAzimuthLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.LineeAzimut) return;
    CurveFamily f(dial.AzimuthCurves.data(), 36, d.styles.BabilonicHoursColor,
                  d.kit.BabilonicHoursPen, d.kit.BabilonicHalfHoursPen);
    f.extendedUsable = ExtendedUsable(d, rules, kExtendAzimuth);
    FamilyTexts texts(kNumbersOffOtherLines);
    DrawCurveFamily(d, rules, f, texts, [&](int r, bool whole, const LineEnd& end) {
        if (!whole || !end.label || RepeatsAzimuthZero(0, r)) return;
        const std::string text = qtext::Format("%4d", static_cast<int>(f.records[r].Value));
        DrawNumber(d, texts, *end.label, HungBox(d, rules, *end.label, EndLabelBox(d, *end.label), text), text,
                   text.size(), true, end.labelOwn);
    });
}

void DrawElevationLines(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.LineeAltezza) return;
    ElementScope scope(d, d.styles.ItalicHoursColor, d.kit.LabelFont);
    const LitTest& lit = rules.ElevationLit();
    // The records hold ElevationPoint; draw their DialPoint parts by the polyline rule.
    auto drawCurve = [&](DialDrawing& on, const ElevationCurveRecord& rec, bool needValid) {
        return TracePolyline(on, rec.Points.data(), 0, 360, [&](const ElevationPoint& e) {
            return lit(e.Point) && (!needValid || e.Valid != 0);
        });
    };
    if (dial.ExtendLines) {
        ForEachTurn(d, 0, 18, true, [&](int r, bool whole) {
            d.canvas.SetPen(whole ? d.kit.ExtendedHoursPen : d.kit.ExtendedHalfHoursPen);
            drawCurve(d, dial.ElevationCurves[static_cast<std::size_t>(r)], false);
        });
    }
    FamilyTexts texts;
    const auto drawNumbered = [&](DialDrawing& on) {
        ForEachTurn(on, 0, 18, true, [&](int r, bool whole) {
            on.canvas.SetPen(whole ? on.kit.ItalicHoursPen : on.kit.ItalicHalfHoursPen);
            const ElevationCurveRecord& rec = dial.ElevationCurves[static_cast<std::size_t>(r)];
            LineEnd end = drawCurve(on, rec, true);
            if (!whole || !end.label) return;
            const std::string text = TwoDigits(static_cast<int>(rec.Value));
            DrawNumber(d, texts, *end.label, BoxAbout(*end.label, -2 * d.u, d.v, 2 * d.u, -d.v), text, 2, false,
                       end.labelOwn);
        });
    };
    texts.Draw(d, drawNumbered);
}

void DrawFrenchHours(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.OreFrancesi) return;
    CurveFamily f(dial.FrenchCurves.data(), rules.frenchLastRecord, d.styles.FrenchHoursColor,
                  d.kit.FrenchHoursPen, d.kit.FrenchHalfHoursPen);
    f.extendedLast = 47;
    f.reversed = rules.reversed;
    f.extendedUsable = ExtendedUsable(d, rules, kExtendFrench);
    FamilyTexts texts(kNumbersOffOtherLines);
    DrawCurveFamily(d, rules, f, texts, [&](int r, bool whole, const LineEnd& end) {
        if (!whole || !end.label || (r == 0 && !rules.frenchNumberZero)) return;
        const std::string text = TwoDigits(static_cast<int>(f.records[r].Value));
        DrawNumber(d, texts, *end.label, NumberBoxAt(d, rules, *end.label, FrenchLabelBox(d, rules, *end.label), text),
                   text, 2, false, end.labelOwn);
    });
}

void DrawLemniscates(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!rules.lemniscates || (!dial.Lemniscata_tutte && !dial.Lemniscata_12)) return;
    ElementScope scope(d);
    d.canvas.SetFont(d.kit.LabelFont);
    d.canvas.SetTextColor(Colour(d.styles.FrenchHoursColor));
    int first = 0, last = 47;
    if (dial.Lemniscata_12) {
        // A damaged hour draws nothing (and is checked before it is doubled).
        if (dial.LemniscataHour < 0 || dial.LemniscataHour > 24) return;
        first = last = 2 * dial.LemniscataHour + (dial.LemniscataHalfHour ? 1 : 0);
        if (first > 48) return;
    }
    const int dayFirst = dial.Lemniscata_inv_prim ? -11 : 171;
    const int dayEnd = dial.Lemniscata_est_aut ? 355 : 172;
    const Rect window = LabelWindow(d);
    // The number's own place: the turn's point of the local summer solstice (the equatorial
    // faces keep the June point).
    const bool south = rules.SummerAtFirstPoint(dial);
    const int summerDay = south ? 354 : 171;
    FamilyTexts texts;
    const auto drawTurns = [&](DialDrawing& on) {
        int turn = 0;
        for (int r = first; r <= last; ++r, ++turn) {
            bool whole = turn % 2 == 0;
            if (!whole && !dial.Mezzore) continue;
            const HourLineRecord& rec = dial.FrenchLines[static_cast<std::size_t>(r)];
            on.canvas.SetPen(whole ? d.kit.FrenchHoursPen : d.kit.FrenchHalfHoursPen);
            PolylinePen pen;
            NearestToJune nearest(window, summerDay);
            for (int day = dayFirst; day < dayEnd; ++day) {
                const DialPoint& p = rec.Analemma[static_cast<std::size_t>(day < 0 ? day + 365 : day)];
                const Point at = d.P(p);
                const bool lit = rules.lit(p);
                pen.Step(on.canvas, at, lit);
                nearest.Add(day, at, lit && !IsAbsent(p));
            }
            if (!whole || (!dial.Lemniscata_inv_prim && !dial.Lemniscata_est_aut) || dial.OreFrancesi) continue;
            const DialPoint& summer = rec.Analemma[static_cast<std::size_t>(summerDay)];
            const bool summerOk = !rules.lemniscateAnchorPresent ||
                                  (std::fabs(summer.X) <= kAbsentLimit && std::fabs(summer.Y) <= kAbsentLimit);
            // The number's place: the summer point where the turn is lit there, inside the window.
            std::optional<Point> anchor = nearest.At();
            const bool own = rules.lit(rec.DatePoints[south ? 0 : 6]) && summerOk && InsideWindow(window, d.P(summer));
            if (own) anchor = d.P(summer);
            if (anchor) {
                int h = static_cast<int>(rec.Hour);
                bool wholeHour = rec.Hour == static_cast<double>(h);
                std::string text = wholeHour ? TwoDigits(h) : qtext::Format("%2d.5", h);
                DrawNumber(d, texts, *anchor, FrenchLabelBox(d, rules, *anchor), text, wholeHour ? 2 : 4, false, own);
            }
        }
    };
    texts.Draw(d, drawTurns);
}

void DrawNoonLine(DialDrawing& d, const DialRules& rules) {
    const DialData& dial = d.dial;
    if (!dial.Campana || !rules.noonLine) return;
    const std::optional<qdial::NoonShadow> shadow = qdial::NoonShadowOf(dial, rules.lit);
    if (!shadow) return;
    const auto& noon = dial.TemporalCurves[12].Points;
    const Point from = d.P(noon[static_cast<std::size_t>(shadow->first)]);
    const Point to = d.P(noon[static_cast<std::size_t>(shadow->last)]);
    const Point bellEnd = shadow->bell == shadow->last ? to : from, otherEnd = shadow->bell == shadow->last ? from : to;
    // The bell hangs from the line's end as drawn: its end point where it lies inside the window,
    // else where the line leaves it; nothing of the line inside the window, no bell either.
    const Rect window = LabelWindow(d);
    LabelAnchor drawnEnd(window);
    drawnEnd.Add(otherEnd, false);
    drawnEnd.Add(bellEnd, true);
    const std::optional<Point> end = drawnEnd.At(bellEnd);
    if (!end) return;
    ElementScope scope(d);
    d.canvas.SetPen(d.kit.BellPen);
    d.canvas.MoveTo(from);
    d.canvas.LineTo(to);
    d.canvas.SetFont(d.kit.GlyphFont);
    d.canvas.SetTextColor(Colour(d.styles.BellColor));
    // The glyph, centred in its box, is kept inside the window as a number is (KeptInWindow takes
    // it as hanging from its top).
    const std::string bell = qtext::Format("%c", glyph::kBell);
    const Rect box = BoxAbout(*end, 0, -10 * d.u, 0, -10 * d.v);
    const qcanvas::Extent size = d.canvas.MeasureText(bell);
    const Point centre{Middle(box.left, box.right), Middle(box.top, box.bottom)};
    const int top = centre.y + size.cy / 2;
    const Rect kept = KeptInWindow(window, Point{centre.x, top}, Rect{centre.x, top, centre.x, top - 1}, size, true);
    DrawCentredLabel(d, bell, Moved(box, kept.left - centre.x, kept.top - top));
}

void DrawStandardFamilies(DialDrawing& d, const DialRules& rules) {
    SetHorizonClip(d, rules);
    DrawDateLines(d, rules);
    DrawHorizonCurve(d, rules);
    DrawItalianHours(d, rules);
    DrawBabylonianHours(d, rules);
    DrawTwilightHours(d, rules);
    DrawTemporalHours(d, rules);
    DrawAscendantLines(d, rules);
    DrawEclipticLines(d, rules);
    DrawAzimuthLines(d, rules);
    DrawElevationLines(d, rules);
    DrawFrenchHours(d, rules);
    DrawLemniscates(d, rules);
    DrawNoonLine(d, rules);
}

}  // namespace qrender
