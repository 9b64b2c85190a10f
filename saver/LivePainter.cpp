#include "saver/LivePainter.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "astro/Angles.h"
#include "dial/DialKinds.h"
#include "platform/canvas/FreePlace.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "platform/text/Format.h"
#include "render/LineFamilies.h"
#include "render/Mapping.h"
#include "saver/LiveFamilies.h"
#include "saver/LiveFrame.h"

namespace qsaver {
namespace {

using qcanvas::Pen;
using qcanvas::Rgb;
using qrender::TruncToInt;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;

// Window rectangle (pixels, y down) as a logical rectangle; each edge beyond the int range stops
// at its end, where it has an int negative.
qcanvas::Rect Box(WindowPos left, WindowPos top, WindowPos right, WindowPos bottom) {
    using qrender::WindowEdge;
    return qcanvas::Rect{WindowEdge(left), -WindowEdge(top), WindowEdge(right), -WindowEdge(bottom)};
}

// The pixels of a caption's text in the caption's font, its box's top-left corner at (x, y)
// (window pixels); align: 0 left, 1 centred on x, 2 right end at x.
TextBox CaptionBox(qcanvas::Canvas& c, const std::string& text, WindowPos x, WindowPos y, int align) {
    const qcanvas::Extent e = c.MeasureText(text);
    WindowPos left = x;
    if (align == 1) left = x - e.cx / 2;
    if (align == 2) left = x - e.cx;
    return TextBox{left, y, left + e.cx, y + e.cy};
}

// A caption's text on an opaque black background.
void CaptionText(qcanvas::Canvas& c, const std::string& text, int x, int y, int align) {
    if (text.empty()) return;
    const TextBox t = CaptionBox(c, text, x, y, align);
    const qcanvas::Rect box = Box(t.left, t.top, t.right, t.bottom);
    c.FillRect(box, Rgb(0, 0, 0));
    c.DrawText(text, box, qcanvas::kTextLeft | qcanvas::kTextSingleLine | qcanvas::kTextNoClip);
}

std::string ClockLine(const LiveSun& sun) { return sun.clockText + " - EdT " + sun.equationOfTimeText; }

// The title, the maker and, after the first tick, the clock, in grey on black. It puts back the
// pen and brush in force before the type's painting began and leaves the grey text colour set.
void CaptionBlock(LiveFrame& f, const LivePaint& p, const Pen& pen, const qcanvas::Brush& brush) {
    qcanvas::Canvas& c = f.c;
    c.SetPen(pen);
    c.SetBrush(brush);
    const qcanvas::Font kept = c.CurrentFont();
    c.SetFont(f.fonts.CaptionFont);
    c.SetTextColor(Rgb(100, 100, 100));
    const int W = f.W, H = f.H;
    CaptionText(c, kMakerText, W / 30, H - H / 20, 0);
    CaptionText(c, p.title, W / 2, 0, 1);
    if (p.sun.valid) CaptionText(c, ClockLine(p.sun), W - W / 30, H - H / 20, 2);
    c.SetFont(kept);
}


}  // namespace

SaverFit FitDialToWindow(const DialData& dial, int W, int H) {
    SaverFit f;
    const double dx = dial.XMax - dial.XMin, dy = dial.YMax - dial.YMin;
    if (static_cast<double>(H) / W > dy / dx) {
        f.scale = W / dx;
        f.originX = 0;
        f.originY = TruncToInt((H - dy * f.scale) / 2);
    } else {
        f.scale = H / dy;
        f.originX = TruncToInt((W - dx * f.scale) / 2);
        f.originY = 0;
    }
    if (dial.DialType == DialKind::ShepherdByDeclination || dial.DialType == DialKind::ShepherdByDay) {
        f.scale *= 0.9;
        f.originY = TruncToInt(H * 0.05);
    }
    return f;
}

std::string SaverTitle(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t ext = name.find(".qdl");
    return ext == std::string::npos ? std::string() : name.substr(0, ext);
}

LivePens MakeLivePens(int W) {
    const int u = W / 300;
    LivePens p;
    p.GnomonPen = Pen::Solid(u, Rgb(255, 255, 255));
    p.ShadowPen = Pen::Solid(u, Rgb(146, 84, 18));
    p.DateLinePen = Pen::Solid(1, Rgb(103, 196, 20));
    p.FrenchPen = Pen::Solid(1, Rgb(238, 231, 26));
    p.FrenchHalfPen = Pen::Dash(1, Rgb(238, 231, 26));
    p.ItalianPen = Pen::Solid(1, Rgb(196, 41, 20));
    p.ItalianHalfPen = Pen::Dash(1, Rgb(196, 41, 20));
    p.BabylonianPen = Pen::Solid(1, Rgb(20, 196, 190));
    p.BabylonianHalfPen = Pen::Dash(1, Rgb(20, 196, 190));
    p.TemporalPen = Pen::Solid(1, Rgb(20, 20, 190));
    p.TemporalHalfPen = Pen::Dash(1, Rgb(20, 20, 190));
    p.TwilightPen = Pen::Solid(1, Rgb(150, 150, 150));
    p.TwilightHalfPen = Pen::Dash(1, Rgb(150, 150, 150));
    p.GuidePen = Pen::Dash(1, Rgb(200, 200, 200));
    p.NoonPen = Pen::Solid(1, Rgb(255, 0, 0));
    return p;
}

LiveFonts MakeLiveFonts(int H) {
    LiveFonts f;
    f.SmallFont = qcanvas::Font{"Arial", TruncToInt(H * 0.02), 0, 0, false};
    f.CaptionFont = qcanvas::Font{"Arial", TruncToInt(H * 0.04), 0, 0, false};
    f.SymbolFont = qcanvas::Font{"Wingdings", H / 30, 0, 0, false};
    f.LabelFont = qcanvas::Font{"Arial", H / 30, 0, 0, false};
    return f;
}

namespace {

SunOnPlane SunOn(const qdial::PlaneFacing& plane, double azDeg, double altDeg) {
    return {plane.ElevationDeg(azDeg, altDeg), plane.AzimuthDeg(azDeg, altDeg)};
}

}  // namespace

SunOnPlane SunOnTiltedPlane(double betaDeg, double azDeg, double altDeg) {
    using qdial::PlaneFacing;
    return SunOn(PlaneFacing::Tilted(betaDeg, PlaneFacing::Form::TiltAsin, qdial::AngleTurn::PiOver180), azDeg, altDeg);
}

SunOnPlane SunOnInclinedPlane(double declDeg, double inclDeg, double azDeg, double altDeg) {
    using qdial::PlaneFacing;
    return SunOn(PlaneFacing(inclDeg, declDeg, PlaneFacing::Form::HeightAtan, qdial::AngleTurn::PiOver180), azDeg,
                 altDeg);
}

double AngleBetweenDeg(double a, double b) {
    double d = a - b;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

std::string LemniscateHourText(double hour) {
    const int whole = static_cast<int>(hour);
    return hour == whole ? qtext::Format("%2d", whole) : qtext::Format("%2d.5", whole);
}

LiveFrame::LiveFrame(qcanvas::Canvas& canvas, const DialData& d, const LiveSun& s, const SaverFit& ft, int width,
                     int height, std::function<void()> caption)
    : c(canvas), dial(d), sun(s), fit(ft), W(width), H(height), u(width / 300), v(height / 300),
      pens(MakeLivePens(width)), fonts(MakeLiveFonts(height)), BlackBrush(qcanvas::Brush::Solid(Rgb(0, 0, 0))),
      ShadowBrush(qcanvas::Brush::Solid(Rgb(146, 84, 18))), window{0, 0, width - 1, height - 1,
                                                                   {0, 0, double(width), double(height)}},
      caption_(std::move(caption)) {}

void LiveFrame::Disc(qcanvas::Point at, double hw, double hh) {
    // Negated as a double: a point beyond the window stops at INT_MIN, which has no int negative.
    const double x = at.x, y = -static_cast<double>(at.y);
    c.Ellipse(Box(TruncToInt(x - hw), TruncToInt(y - hh), TruncToInt(x + hw), TruncToInt(y + hh)));
}

void LiveFrame::Mark(double x, double y, double hw, double hh) {
    if (!Finite(x, y)) return;
    Disc(P(x, y), hw, hh);
}

void LiveFrame::Text(const std::string& text, WindowPos left, WindowPos top, WindowPos right, WindowPos bottom,
                     unsigned flags, std::size_t chars) {
    c.DrawText(chars == std::string::npos ? text : text.substr(0, chars),
               Box(left, top, right, bottom), flags | qcanvas::kTextNoClip);
}

void LiveFrame::Label(const std::string& text, WindowPoint at, const LabelWindow& within, WindowPos left,
                      WindowPos top, WindowPos right, WindowPos bottom, unsigned flags, std::size_t chars,
                      const std::vector<std::vector<WindowPoint>>* line, bool byPoint) {
    if (replay) return;
    using qrender::WindowEdge;
    NumberText n;
    n.shown = chars == std::string::npos ? text : text.substr(0, chars);
    const qcanvas::Extent e = c.MeasureText(n.shown);
    // The text's pixels as DrawText lays it out: from the box's top, from its left or centred.
    const WindowPos l = WindowEdge(left), r = WindowEdge(right);
    const WindowPos textLeft = (flags & qcanvas::kTextCenter) != 0 ? l + (r - l - e.cx) / 2 : l;
    const TextBox box{textLeft, WindowEdge(top), textLeft + e.cx, WindowEdge(top) + e.cy};
    // How far [from, to) moves to lie within the edges lo..hi (to lo when it is longer), no
    // farther than keeps the point it hangs from, `anchor`, within them.
    const auto shift = [](WindowPos from, WindowPos to, WindowPos anchor, WindowPos lo, WindowPos hi) {
        WindowPos by = 0;
        if (from < lo) by = lo - from;
        else if (to > hi) by = std::max(hi - to, lo - from);
        return std::clamp(by, lo - anchor, hi - anchor);
    };
    n.dx = shift(box.left, box.right, at.x, within.left, within.right);
    n.dy = shift(box.top, box.bottom, at.y, within.top, within.bottom);
    n.box = TextBox{box.left + n.dx, box.top + n.dy, box.right + n.dx, box.bottom + n.dy};
    n.font = c.CurrentFont();
    n.colour = c.CurrentTextColor();
    n.left = left;
    n.top = top;
    n.right = right;
    n.bottom = bottom;
    n.flags = flags;
    n.within = within;
    n.at = at;
    n.byPoint = byPoint;
    // The line's pieces with their points at least half the text's height apart, each piece's
    // ends kept: the places the search hangs the text from are as many, along fewer segments.
    const WindowPos spacing = std::max<WindowPos>(e.cy / 2, 1);
    if (line)
        for (const std::vector<WindowPoint>& piece : *line) {
            n.line.push_back({piece.front()});
            for (std::size_t i = 1; i < piece.size(); ++i) {
                const WindowPoint& p = piece[i];
                const WindowPoint& kept = n.line.back().back();
                const bool far = std::max(std::abs(p.x - kept.x), std::abs(p.y - kept.y)) >= spacing;
                if (far || i + 1 == piece.size()) n.line.back().push_back(p);
            }
        }
    n.grazing = line && qcanvas::DrawnWithinReach(*line, at, 3 * (box.bottom - box.top));
    if (n.line.empty()) n.line = {{at}};
    n.measured = e.cx > 0 && e.cy > 0;
    n.standing = n.measured && n.dx == 0 && n.dy == 0 && within.left <= box.left && box.right <= within.right + 1 &&
                 within.top <= box.top && box.bottom <= within.bottom + 1 &&
                 std::none_of(captionBoxes.begin(), captionBoxes.end(),
                              [&](const TextBox& o) { return qcanvas::Apart(box).Covers(o); });
    numbers_.push_back(std::move(n));
}

void LiveFrame::WriteNumbers() {
    const qcanvas::Font font = c.CurrentFont();
    const qcanvas::ColorRef colour = c.CurrentTextColor();
    const auto write = [this](const NumberText& n) {
        c.SetFont(n.font);
        c.SetTextColor(n.colour);
        c.DrawText(n.shown, Box(n.left + n.dx, n.top + n.dy, n.right + n.dx, n.bottom + n.dy),
                   n.flags | qcanvas::kTextNoClip);
    };
    if (replay) {
        for (const NumberText& n : placed->texts_) write(n);
        c.SetFont(font);
        c.SetTextColor(colour);
        return;
    }
    std::vector<TextBox> taken = captionBoxes;
    const auto free = [&taken](const TextBox& b) {
        const TextBox apart = qcanvas::Apart(b);
        return std::none_of(taken.begin(), taken.end(), [&](const TextBox& o) { return apart.Covers(o); });
    };
    // A number readable where it stands keeps its place where its box there lies within 3 text
    // heights of its line's drawn part (else it stands by no line there).
    const auto byItsLine = [](const NumberText& n) {
        if (n.byPoint) return true;
        const WindowPoint at = qcanvas::HangingPoint(n.line, n.at, n.box, 3 * (n.box.bottom - n.box.top));
        return at.x == n.at.x && at.y == n.at.y;
    };
    std::vector<bool> kept(numbers_.size(), false);
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        kept[i] = numbers_[i].standing && free(numbers_[i].box) && byItsLine(numbers_[i]);
        if (kept[i]) taken.push_back(numbers_[i].box);
    }
    // The others choose their places, those whose line only grazes the window first
    // (qcanvas::ChoosingOrder); all are written in the order asked.
    std::vector<bool> leftOut(numbers_.size(), false);
    for (const std::size_t i : qcanvas::ChoosingOrder(kept, [this](std::size_t i) { return numbers_[i].grazing; })) {
        NumberText& n = numbers_[i];
        if (n.measured) {
            // Its box at its own place, where its line puts it.
            TextBox own{n.box.left - n.dx, n.box.top - n.dy, n.box.right - n.dx, n.box.bottom - n.dy};
            const TextBox window{n.within.left, n.within.top, n.within.right + 1, n.within.bottom + 1};
            const WindowPos reach = 3 * (own.bottom - own.top);
            // Moved, it hangs from its line's drawn part (the line's end may be cut off or unlit,
            // its pieces along the window's edge lost to the pixels): from the drawn point nearest
            // its own, so that it stands by the line it numbers.
            const WindowPoint at = qcanvas::NearestDrawnPoint(n.line, n.at);
            own = TextBox{own.left + at.x - n.at.x, own.top + at.y - n.at.y, own.right + at.x - n.at.x,
                          own.bottom + at.y - n.at.y};
            // Inlined: the search asks it of every shift it weighs.
            const auto covers = [](const TextBox& a, const TextBox& b) __attribute__((always_inline)) {
                return a.Covers(b);
            };
            const std::optional<TextBox> place = qcanvas::PlaceByLine(own, at, n.line, taken, window, reach, covers);
            if (!place) {
                leftOut[i] = true;
                continue;
            }
            n.dx = place->left - (n.box.left - n.dx);
            n.dy = place->top - (n.box.top - n.dy);
            n.box = *place;
            taken.push_back(n.box);
        }
    }
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (leftOut[i]) continue;
        NumberText& n = numbers_[i];
        write(n);
        // A number written again needs no line: the kept one holds none.
        if (placed) {
            n.line = {};
            placed->texts_.push_back(std::move(n));
        }
    }
    c.SetFont(font);
    c.SetTextColor(colour);
    numbers_.clear();
}

PlacedNumbers::PlacedNumbers() = default;
PlacedNumbers::~PlacedNumbers() = default;

void LiveFrame::Glyph(const std::string& text, WindowPos x, WindowPos y, bool standing) {
    if (text.empty()) return;
    const qcanvas::Font kept = c.CurrentFont();
    c.SetFont(fonts.SymbolFont);
    Text(text, x, y, x, y, qcanvas::kTextVCenter | qcanvas::kTextCenter);
    if (standing) KeepClearOf(text, x, y, 1);
    c.SetFont(kept);
}

void LiveFrame::ClipDialRows(double top, double bottom, int rowsBelow) {
    const qcanvas::Rect clip = Box(X(dial.XMin), Y(top), X(dial.XMax), WindowPos{Y(bottom)} + rowsBelow);
    c.SetClip(clip);
    // The clip keeps the pixels from its lower edges up to, not including, its upper ones.
    window.left = std::max(0, std::min(clip.left, clip.right));
    window.right = std::min(WindowPos{W}, WindowPos{std::max(clip.left, clip.right)}) - 1;
    window.top = std::max(0, std::min(-clip.top, -clip.bottom));
    window.bottom = std::min(WindowPos{H}, WindowPos{std::max(-clip.top, -clip.bottom)}) - 1;
    const double left = DialXInWindow(dial.XMin, dial, fit), right = DialXInWindow(dial.XMax, dial, fit);
    const double upper = DialYInWindow(top, dial, fit), lower = DialYInWindow(bottom, dial, fit) + rowsBelow;
    window.exact = UnroundedBox{std::max(0.0, std::min(left, right)), std::max(0.0, std::min(upper, lower)),
                                std::min(double(W), std::max(left, right)),
                                std::min(double(H), std::max(upper, lower))};
}

void LiveFrame::NoClip() {
    c.SetClip(std::nullopt);
    window = LabelWindow{0, 0, W - 1, H - 1, {0, 0, double(W), double(H)}};
}

void LiveFrame::KeepClearOf(const std::string& text, WindowPos x, WindowPos y, int align) {
    // A text of several lines (the signs of the shepherd's dial): the lines one under the other.
    TextBox box = CaptionBox(c, text, x, y, align);
    if (text.find('\n') != std::string::npos) {
        const std::vector<std::string> lines = qcanvas::SplitTextLines(text, 0);
        box = CaptionBox(c, lines.front(), x, y, align);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const TextBox line = CaptionBox(c, lines[i], x, y, align);
            box.left = std::min(box.left, line.left);
            box.right = std::max(box.right, line.right);
            box.bottom += line.bottom - line.top;
        }
    }
    captionBoxes.push_back(box);
}

LabelWindow LiveFrame::DialWindow() const {
    return LabelWindow{X(dial.XMin), Y(dial.YMin), X(dial.XMax), Y(dial.YMax),
                       {DialXInWindow(dial.XMin, dial, fit), DialYInWindow(dial.YMin, dial, fit),
                        DialXInWindow(dial.XMax, dial, fit), DialYInWindow(dial.YMax, dial, fit)}};
}

bool DrawnPart::RunsWithin(UnroundedPoint exactFrom, UnroundedPoint exactTo) const {
    constexpr double kRounding = 1e-6, kPoint = 0.01;  // of a pixel
    const UnroundedBox& e = window_.exact;
    const double length = std::hypot(exactTo.x - exactFrom.x, exactTo.y - exactFrom.y);
    // A line drawn as a point shows it inside the window, not on its edge, which it only touches
    // (as where a family's lines meet on the horizon line).
    if (length <= kPoint)
        return e.left + kPoint < exactTo.x && exactTo.x < e.right - kPoint && e.top + kPoint < exactTo.y &&
               exactTo.y < e.bottom - kPoint;
    const qcanvas::SegmentBox edges{e.left - kRounding, e.top - kRounding, e.right + kRounding, e.bottom + kRounding};
    double t0 = 0, t1 = 1;
    if (!qcanvas::ClipSegmentToBox(exactFrom.x, exactFrom.y, exactTo.x, exactTo.y, edges, t0, t1)) return false;
    return (t1 - t0) * length > kPoint;
}

void DrawnPart::NewPiece(LinePieces& pieces, WindowPoint from) {
    // Room for a good part of a line at once: most pieces run on for a hundred points and more.
    pieces.emplace_back().reserve(64);
    pieces.back().push_back(from);
}

void DrawnPart::Crossing(WindowPoint from, WindowPoint to, UnroundedPoint exactFrom, UnroundedPoint exactTo) {
    // A segment wholly beyond an edge of the window and of the pixels along it draws nothing.
    const auto beyond = [](WindowPos a, WindowPos b, WindowPos lo, WindowPos hi) {
        return (a < lo - 1 && b < lo - 1) || (a > hi + 1 && b > hi + 1);
    };
    if (beyond(from.x, to.x, window_.left, window_.right) || beyond(from.y, to.y, window_.top, window_.bottom)) return;
    // Nor one that lies outside the window in the dial's units, whatever its pixels reach.
    if (!RunsWithin(exactFrom, exactTo)) return;
    const double ax = static_cast<double>(from.x), ay = static_cast<double>(from.y);
    const double bx = static_cast<double>(to.x), by = static_cast<double>(to.y);
    // A crossing with an edge is rounded to the nearest pixel, within the window.
    const auto within = [](double v, WindowPos lo, WindowPos hi) {
        return std::clamp(static_cast<WindowPos>(std::llround(v)), lo, hi);
    };
    const auto point = [&](double t) {
        return WindowPoint{within(ax + t * (bx - ax), window_.left, window_.right),
                           within(ay + t * (by - ay), window_.top, window_.bottom)};
    };
    const auto clip = [&](double grown, WindowPoint& enters, WindowPoint& leaves) {
        const qcanvas::SegmentBox box{static_cast<double>(window_.left) - grown,
                                      static_cast<double>(window_.top) - grown,
                                      static_cast<double>(window_.right) + grown,
                                      static_cast<double>(window_.bottom) + grown};
        double t0 = 0, t1 = 1;
        if (!qcanvas::ClipSegmentToBox(ax, ay, bx, by, box, t0, t1)) return false;
        // An end within the box stays a pixel of the line, brought within the window.
        const auto end = [this](WindowPoint p) {
            return WindowPoint{std::clamp(p.x, window_.left, window_.right), std::clamp(p.y, window_.top, window_.bottom)};
        };
        enters = t0 == 0 ? end(from) : point(t0);
        leaves = t1 == 1 ? end(to) : point(t1);
        return true;
    };
    // A segment that only touches the window draws a point of it, which carries no number; a
    // line drawn as a point inside the window (its ends alike) shows that point.
    const bool dot = from.x == to.x && from.y == to.y;
    const auto shows = [&](const WindowPoint& enters, const WindowPoint& leaves) {
        return enters.x != leaves.x || enters.y != leaves.y || dot;
    };
    WindowPoint enters = from, leaves = to;
    // A line's pixels are truncated from the dial's units, which puts a line that runs along
    // an edge (the horizon along the clip's edge) a pixel outside it here and there: what is
    // drawn there is kept as drawn along the edge, for a line with nothing drawn within.
    Drawn* drawn = &within_;
    if (!(clip(0, enters, leaves) && shows(enters, leaves))) {
        if (!(clip(1, enters, leaves) && shows(enters, leaves))) return;
        drawn = &alongEdge_;
    }
    Keep(*drawn, enters, leaves);
}

void PaintLiveDial(qcanvas::Canvas& c, const LivePaint& p) {
    const DialData& dial = p.dial;
    const int W = p.width, H = p.height;
    c.FillRect(Box(0, 0, W, H), Rgb(0, 0, 0));
    if (!dial.ParametersDefined || W <= 0 || H <= 0) return;
    const SaverFit fit = FitDialToWindow(dial, W, H);

    // A new drawing context: the white stock brush.
    c.SetBrush(qcanvas::Brush::Solid(Rgb(255, 255, 255)));
    const qcanvas::Brush initialBrush = c.CurrentBrush();
    Pen dateLinePen;
    LiveFrame* framePtr = nullptr;
    LiveFrame f(c, dial, p.sun, fit, W, H, [&] { CaptionBlock(*framePtr, p, dateLinePen, initialBrush); });
    framePtr = &f;
    if (PlacedNumbers* placed = p.numbers) {
        f.placed = placed;
        f.replay = placed->placed_ && placed->dial_ == &dial && placed->width_ == W && placed->height_ == H &&
                   placed->title_ == p.title;
        if (!f.replay) {
            placed->dial_ = &dial;
            placed->width_ = W;
            placed->height_ = H;
            placed->title_ = p.title;
            placed->texts_.clear();
        }
        // The numbers written by this paint are the ones to write again.
        placed->placed_ = true;
    }
    dateLinePen = f.pens.DateLinePen;
    // The caption's texts, which the labels keep clear of.
    c.SetFont(f.fonts.CaptionFont);
    const auto reserve = [&](const std::string& text, int x, int y, int align) {
        if (!text.empty()) f.KeepClearOf(text, x, y, align);
    };
    reserve(kMakerText, W / 30, H - H / 20, 0);
    reserve(p.title, W / 2, 0, 1);
    // The clock's place is kept from the first paint, before its first tick shows it, and for a
    // line of the same form whatever it reads, so that no number moves when the clock appears or
    // its text changes.
    reserve(" 00:00:00 - EdT -00:00:00", W - W / 30, H - H / 20, 2);
    c.SetFont(f.fonts.SmallFont);
    c.SetPen(f.pens.DateLinePen);

    if (dial.DrawXyAxes) {
        c.SetPen(f.pens.GuidePen);
        f.MoveTo(dial.XMin, 0);
        f.LineTo(dial.XMax, 0);
        f.MoveTo(0, dial.YMin);
        f.LineTo(0, dial.YMax);
        c.SetPen(f.pens.DateLinePen);
    }
    if (dial.DrawSubstyle && dial.DialType != DialKind::NorthEquatorial && dial.DialType != DialKind::SouthEquatorial) {
        c.SetPen(f.pens.GuidePen);
        const double t = std::tan(Rad(dial.SubstileDistance));
        if (t != 0) {
            f.MoveTo(dial.XMin, dial.XMin / t);
            f.LineTo(dial.XMax, dial.XMax / t);
        } else {
            f.MoveTo(0, dial.YMin);
            f.LineTo(0, dial.YMax);
        }
        c.SetPen(f.pens.DateLinePen);
    }


    c.SetPen(f.pens.GnomonPen);
    c.SetBrush(f.BlackBrush);
    if (const DialKindTraits* traits = TraitsOf(dial.DialType)) {
        switch (traits->drawing) {
            case DialDrawing::Analemmatic: PaintAnalemmaticDial(f); break;
            case DialDrawing::SingleThread: PaintSingleThreadDial(f); break;
            case DialDrawing::Shepherd: PaintShepherdDial(f); break;
            default: PaintPlaneDial(f); break;
        }
    }
    c.SetClip(std::nullopt);
}

}  // namespace qsaver
