#include "export/Procedures.h"

#include <algorithm>
#include <cmath>

#include "dial/HorizonLine.h"
#include "dial/NoonShadow.h"
#include "platform/canvas/FreePlace.h"
#include "platform/text/Format.h"
#include "render/Mapping.h"

namespace qexport {

SpanPoint FromDialPoint(const DialPoint& p) { return SpanPoint{p.X, p.Y, p.Azimuth, p.Altitude, 1}; }

Span PointSpan(const DialPoint* points, int from, int to) {
    Span span;
    const int step = from <= to ? 1 : -1;
    span.reserve(static_cast<std::size_t>(std::abs(to - from) + 1));
    for (int k = from;; k += step) {
        span.push_back(FromDialPoint(points[k]));
        if (k == to) break;
    }
    return span;
}

Span ElevationSpan(const ElevationPoint* points, int from, int to) {
    Span span;
    const int step = from <= to ? 1 : -1;
    span.reserve(static_cast<std::size_t>(std::abs(to - from) + 1));
    for (int k = from;; k += step) {
        SpanPoint p = FromDialPoint(points[k].Point);
        p.Defined = points[k].Valid;
        span.push_back(p);
        if (k == to) break;
    }
    return span;
}

Span DaySpan(const HourLineRecord& record, int first, int last) {
    Span span;
    span.reserve(static_cast<std::size_t>(std::max(last - first + 1, 0)));
    for (int d = first; d <= last; ++d) span.push_back(FromDialPoint(record.Analemma[d < 0 ? d + 365 : d]));
    return span;
}

bool ClipWindow::Inside(double x, double y) const {
    if (inclusive) return xMin <= x && x <= xMax && yMin <= y && y <= yMax;
    return xMin < x && x < xMax && yMin < y && y < yMax;
}

double ClipWindow::Hair() const {
    const double size = (xMax - xMin) + (UpperY() - LowerY());
    return std::isfinite(size) ? 1e-9 * size : 0;
}

bool ClipWindow::OnEdge(Vec2 p) const {
    const double lo[2] = {xMin, LowerY()}, hi[2] = {xMax, UpperY()};
    const double hair = Hair(), at[2] = {p.x, p.y};
    for (int axis = 0; axis < 2; ++axis)
        if (std::fabs(at[axis] - lo[axis]) <= hair || std::fabs(at[axis] - hi[axis]) <= hair) return true;
    return false;
}

bool ClipWindow::Cut(Vec2& a, Vec2& b) const {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return false;
    // An end within a hair of the window is kept as it is, so that a line computed on an edge
    // (the sunrise line along the top of a shepherd's dial, some units in the last place
    // outside) is kept whole; an end beyond that is moved onto the edge the line crosses.
    const double lo[2] = {xMin, LowerY()}, hi[2] = {xMax, UpperY()};
    const double hair = Hair();
    const double start[2] = {a.x, a.y}, step[2] = {b.x - a.x, b.y - a.y};
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;  // 2 axis + (1 for the upper bound)
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            if (start[axis] < lo[axis] - hair || start[axis] > hi[axis] + hair) return false;
            continue;
        }
        const double tLo = (lo[axis] - hair - start[axis]) / step[axis];
        const double tHi = (hi[axis] + hair - start[axis]) / step[axis];
        const bool rising = step[axis] > 0;
        if (const double enter = rising ? tLo : tHi; enter > t0) {
            t0 = enter;
            edge0 = 2 * axis + (rising ? 0 : 1);
        }
        if (const double leave = rising ? tHi : tLo; leave < t1) {
            t1 = leave;
            edge1 = 2 * axis + (rising ? 1 : 0);
        }
    }
    if (!(t0 < t1)) return false;
    auto onEdge = [&](int edge) {
        const int axis = edge / 2, other = 1 - axis;
        const double bound = edge % 2 ? hi[axis] : lo[axis];
        double p[2];
        p[axis] = bound;
        p[other] = std::clamp(start[other] + (bound - start[axis]) / step[axis] * step[other], lo[other], hi[other]);
        return Vec2{p[0], p[1]};
    };
    if (edge0 >= 0) a = onEdge(edge0);
    if (edge1 >= 0) b = onEdge(edge1);
    return true;
}

ClipWindow PlainWindow(const DialData& dial) { return ClipWindow{dial.XMin, dial.XMax, dial.YMin, dial.YMax}; }

ClipWindow WindowAboveAxis(const DialData& dial) {
    ClipWindow window = PlainWindow(dial);
    if (dial.Orizzonte) {
        window.yMin = std::max(dial.YMin, -0.001 * dial.YMax);
        window.cutYMin = 0;
    }
    return window;
}

ClipWindow WindowCutAtSunrise(const DialData& dial, bool keepBelow) {
    ClipWindow window = PlainWindow(dial);
    const double sunriseY = qdial::HorizonLineY(dial);
    if (dial.Orizzonte) {
        if (keepBelow)
            window.yMin = std::max(dial.YMin, sunriseY);
        else
            window.yMax = std::min(dial.YMax, sunriseY);
    }
    return window;
}

ClipWindow ClipWindow::Clipped() const {
    return ClipWindow{xMin, xMax, std::max(yMin, clipYMin), std::min(yMax, clipYMax), inclusive};
}

ClipWindow WallWindow(const DialData& dial) {
    ClipWindow window = WindowAboveAxis(dial);
    window.clipYMin = window.cutYMin;
    return window;
}

ClipWindow ClippedAs(ClipWindow window, const ClipWindow& clip) {
    window.clipYMin = std::max({window.clipYMin, clip.yMin, clip.cutYMin, clip.clipYMin});
    window.clipYMax = std::min({window.clipYMax, clip.yMax, clip.clipYMax});
    return window;
}

namespace {

// Adds the piece a-b to `pieces`: onto the last polyline where it starts at that one's end.
void AddPiece(Pieces& pieces, Vec2 a, Vec2 b) {
    if (pieces.empty() || !(pieces.back().back() == a))
        pieces.push_back({a, b});
    else
        pieces.back().push_back(b);
}

}  // namespace

void Pen::Draw(Vec2 from, Vec2 to) {
    if (!down_) {
        sink_.BeginRun(stroke_);
        down_ = true;
    }
    sink_.Segment(from, to);
}

void Pen::Up() {
    if (down_) sink_.EndRun();
    down_ = false;
}

CurvePass::CurvePass(VectorSink& sink, const PassRules& rules, Stroke stroke, PassHooks hooks)
    : rules_(rules), hooks_(std::move(hooks)), pen_(sink, stroke), lastX_(rules.jumpStartX),
      jumpRef_{1e30, 1e30, 0, 0, 1} {}

void CurvePass::Walk(const Span& span) {
    for (const SpanPoint& p : span) {
        const bool first = !started_;
        started_ = true;
        last = p;
        hasLast = true;
        bool jumped = false;
        if (rules_.jump == JumpRule::AcrossWidth) {
            if (std::fabs(p.X - lastX_) > rules_.jumpLimit) {
                valid = false;
                jumped = true;
            }
            lastX_ = p.X;
        }
        const bool absent = rules_.absent != AbsentRule::Untested && !(first && rules_.firstPointPresent) && IsAbsent(p);
        if (absent && rules_.absent == AbsentRule::Ignored) {
            jumpRef_ = p;
            continue;
        }
        if (absent && rules_.absent == AbsentRule::EndsRun) {
            pen_.Up();
            jumpRef_ = p;
            continue;
        }
        const LitTest& test = first && rules_.firstUsable ? *rules_.firstUsable : rules_.usable;
        if (absent || !Passes(test, p)) {
            pen_.Up();
            if (rules_.failKeepsPrevious) {
                jumpRef_ = p;
                continue;
            }
            previous = p;
            hasPrevious = true;
            valid = false;
            jumpRef_ = p;
            continue;
        }
        if (hooks_.pointPassed) hooks_.pointPassed(p);
        if (valid) {
            if (rules_.jump == JumpRule::Step &&
                (std::fabs(p.X - jumpRef_.X) > rules_.jumpLimit || std::fabs(p.Y - jumpRef_.Y) > rules_.jumpLimit ||
                 !std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(jumpRef_.X) ||
                 !std::isfinite(jumpRef_.Y))) {
                pen_.Up();
                previous = p;
            } else if (rules_.window.Inside(previous) && rules_.window.Inside(p)) {
                // Inside a window that ends its lines within it, only the part up to that end is
                // drawn; the segment counts for the marks and labels all the same.
                if (rules_.window.CutsInside())
                    DrawCut(At(previous), At(p), false);
                else
                    DrawPiece(At(previous), At(p), false);
                ends.push_back(p);
                previous = p;
                if (hooks_.segmentDrawn) hooks_.segmentDrawn(p, pen_);
            } else {
                // A segment across the window's edge is drawn up to the edge: a run leaving the
                // window ends there, one entering starts there and goes on. Only the segments
                // inside count for the marks and labels.
                DrawCut(At(previous), At(p), true);
                previous = p;
            }
        } else {
            if (jumped) pen_.Up();
            valid = true;
            previous = p;
            hasPrevious = true;
            if (!first && hooks_.runStarted) hooks_.runStarted();
        }
        jumpRef_ = p;
    }
}

void CurvePass::DrawPiece(Vec2 from, Vec2 to, bool cut) {
    pen_.Draw(from, to);
    // A segment that only grazes the window's corner is cut to a point or a hair: nothing of the
    // line is drawn there.
    // (Its length measured only where it is no longer across and up and down than that.)
    const double h = rules_.window.Hair(), dx = to.x - from.x, dy = to.y - from.y;
    const bool hair = std::fabs(dx) <= h && std::fabs(dy) <= h && std::hypot(dx, dy) <= h;
    if (cut && hair) return;
    // A line drawn as a point shows it where the point lies inside the window, not on its edge,
    // which it only touches (as where a family's lines meet on the horizon line).
    if (hair && rules_.window.OnEdge(to)) return;
    drawn.any = true;
    if (hair) return;
    drawn.lastShown = to;
    if (!drawn.firstShown) drawn.firstShown = from;
    if (rules_.keepPieces) AddPiece(drawn.pieces, from, to);
    if (hooks_.pieceDrawn) hooks_.pieceDrawn(from, to);
}

void CurvePass::DrawCut(Vec2 from, Vec2 to, bool crossing) {
    Vec2 a = from, b = to;
    if (!rules_.window.Cut(a, b)) {
        pen_.Up();
        return;
    }
    if (!(a == from)) pen_.Up();
    DrawPiece(a, b, crossing || !(a == from) || !(b == to));
    if (!(b == to)) pen_.Up();
}

PassResult RunPass(VectorSink& sink, const Span& span, const PassRules& rules, Stroke stroke, PassHooks hooks) {
    CurvePass pass(sink, rules, stroke, std::move(hooks));
    pass.Walk(span);
    pass.Finish();
    return PassResult{pass.valid,         pass.hasLast,          pass.last, pass.hasPrevious, pass.previous,
                      std::move(pass.ends), pass.drawn};
}

namespace {
// Whether p leaves the straight line that a run has followed from its anchor to its end: it lies
// back towards the anchor, or off the line by more than a millionth of its distance from the
// anchor (a run anchored on a point off the line, such as the one point at which the computation
// leaves the days without the hour, bends where the line starts).
bool LeavesLine(const SpanPoint& anchor, const SpanPoint& end, const SpanPoint& p) {
    const double dx = end.X - anchor.X, dy = end.Y - anchor.Y;
    const double px = p.X - anchor.X, py = p.Y - anchor.Y;
    if ((p.X - end.X) * dx + (p.Y - end.Y) * dy < 0) return true;
    return std::fabs(dx * py - dy * px) > 1e-6 * std::hypot(dx, dy) * std::hypot(px, py);
}
}  // namespace

PassResult RunChords(VectorSink& sink, const Span& span, const PassRules& rules, const ChordRules& chords,
                     Stroke stroke) {
    PassResult result;
    const ClipWindow& window = rules.window;
    const ClipWindow& anchorWindow = chords.ownAnchorWindow ? chords.anchorWindow : window;
    bool anchored = false, open = false, hasPrevious = false;
    SpanPoint anchor, end, previous;
    // Whether a stroke shows more than a hair (one grazing the window's corner does not).
    auto shows = [&window](Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y) > window.Hair(); };
    auto draw = [&] {
        if (!open) return;
        open = false;
        Vec2 a = At(anchor), b = At(end);
        if (window.CutsInside() && !window.Cut(a, b)) return;
        sink.BeginRun(stroke);
        sink.Segment(a, b);
        sink.EndRun();
        // What the labels take as drawn is the chord as drawn, cut where the page's clip ends it;
        // a chord drawn as a point on the window's edge only touches it.
        const bool visible = shows(a, b);
        if (!visible && window.OnEdge(b)) return;
        result.drawn.any = true;
        if (visible) {
            result.drawn.lastShown = b;
            if (!result.drawn.firstShown) result.drawn.firstShown = a;
            if (rules.keepPieces) AddPiece(result.drawn.pieces, a, b);
        }
    };
    // One chord stands for the run only while the run goes straight on: a line that turns back
    // along itself (an azimuth line through the zenith's point) or bends would lose what lies
    // beyond the bend, so the chord so far is drawn and the next starts there.
    auto extend = [&](const SpanPoint& p) {
        if (open && LeavesLine(anchor, end, p)) {
            const SpanPoint turn = end;
            draw();
            anchor = turn;
        }
        end = p;
        open = true;  // drawn when it ends or at the record's end
    };
    // The part of the segment from the previous point to p inside the window: where it enters
    // and where it leaves (each p's sun).
    SpanPoint entry, exit;
    auto cut = [&](const SpanPoint& p) {
        Vec2 a = At(previous), b = At(p);
        if (!window.Cut(a, b)) return false;
        entry = exit = p;
        entry.X = a.x;
        entry.Y = a.y;
        exit.X = b.x;
        exit.Y = b.y;
        return true;
    };
    for (const SpanPoint& p : span) {
        result.hasLast = true;
        result.last = p;
        if (IsAbsent(p)) {
            if (chords.absentEndsRun) draw();
            continue;
        }
        if (!Passes(rules.usable, p)) {
            draw();
            anchored = false;
            hasPrevious = false;
            result.valid = false;
            continue;
        }
        result.valid = true;
        const bool inside = window.Inside(p);
        const bool previousInside = hasPrevious && window.Inside(previous);
        const bool crosses = hasPrevious && inside != previousInside && cut(p);
        if (crosses && inside && (anchored || anchorWindow.Inside(p))) {
            // The line enters the window: its chord starts at the edge.
            draw();
            if (anchored) result.ends.push_back(p);
            anchored = true;
            anchor = entry;
            end = p;
            open = true;
        } else if (!anchored) {
            if (anchorWindow.Inside(p) && inside) {
                anchored = true;
                anchor = p;
            }
        } else if (inside) {
            extend(p);
            result.ends.push_back(p);
        } else {
            // The line leaves the window: its chord ends at the edge.
            if (crosses) extend(exit);
            if (!chords.leavingPassedOver) draw();
        }
        if (!inside && !previousInside && hasPrevious && cut(p)) {
            // A segment that crosses the window with both ends outside it.
            sink.BeginRun(stroke);
            sink.Segment(At(entry), At(exit));
            sink.EndRun();
            if (shows(At(entry), At(exit))) {
                result.drawn.any = true;
                result.drawn.lastShown = At(exit);
                if (!result.drawn.firstShown) result.drawn.firstShown = At(entry);
                if (rules.keepPieces) AddPiece(result.drawn.pieces, At(entry), At(exit));
            }
        }
        previous = p;
        hasPrevious = true;
    }
    draw();
    return result;
}

void ExtendedCopy(VectorSink& sink, const Span& scan, const LitTest& usable, const ClipWindow& w, Stroke stroke) {
    const SpanPoint* found[2] = {nullptr, nullptr};
    int n = 0;
    for (const SpanPoint& p : scan) {
        if (IsAbsent(p) || !Passes(usable, p)) continue;
        found[n++] = &p;
        if (n == 2) break;
    }
    if (n < 2) return;
    const double x0 = found[0]->X, y0 = found[0]->Y, x1 = found[1]->X, y1 = found[1]->Y;
    const double pi = qastro::kPi;
    const double a = pi - std::atan2(y1 - y0, x0 - x1);
    // The copy's part inside the page's clip: a window clipped within it, or one turned upside
    // down by a horizon beyond the frame, keeps less than the edges' crossings span.
    const ClipWindow clip = w.Clipped();
    auto draw = [&](Vec2 from, Vec2 to) {
        if (!clip.Cut(from, to)) return;
        sink.BeginRun(stroke);
        sink.Segment(from, to);
        sink.EndRun();
    };
    if (std::fabs(a - pi / 2) <= 1e-10 || std::fabs(a + pi / 2) <= 1e-10) {
        if (w.xMin < x1 && x1 < w.xMax) draw({x1, w.yMin}, {x1, w.yMax});
        return;
    }
    const double t = std::tan(a);
    Vec2 crossing[2];
    int c = 0;
    auto take = [&](Vec2 p) {
        if (c < 2) crossing[c++] = p;
    };
    const double ya = (w.xMin - x1) * t + y1;
    if (w.yMin < ya && ya < w.yMax) take({w.xMin, ya});
    const double yb = (w.xMax - x1) * t + y1;
    if (w.yMin < yb && yb < w.yMax) take({w.xMax, yb});
    const double xc = (w.yMin - y1) / t + x1;
    if (w.xMin < xc && xc <= w.xMax) take({xc, w.yMin});
    const double xd = (w.yMax - y1) / t + x1;
    if (w.xMin < xd && xd <= w.xMax) take({xd, w.yMax});
    if (c < 2) return;
    draw(crossing[0], crossing[1]);
}

std::optional<LabelPlace> PlaceOfLabel(const SpanPoint& end, bool endCounts, const DrawnPart& drawn,
                                       const ClipWindow& window) {
    if (endCounts && drawn.any && window.Inside(end)) return LabelPlace{At(end), true};
    if (!drawn.lastShown) return std::nullopt;
    // A piece's end kept a hair beyond the window (Cut) is brought onto its edge.
    const Vec2 p = *drawn.lastShown;
    return LabelPlace{{std::clamp(p.x, window.xMin, window.xMax), std::clamp(p.y, window.yMin, window.yMax)}, false};
}

std::optional<Vec2> LabelAnchor(const SpanPoint& end, bool endCounts, const DrawnPart& drawn, const ClipWindow& window) {
    const std::optional<LabelPlace> place = PlaceOfLabel(end, endCounts, drawn, window);
    if (!place) return std::nullopt;
    return place->at;
}

bool OwnPlaceFirstWalked(const DialData& dial) { return dial.Latitude < 0; }

DrawnPart SeenFromStart(DrawnPart drawn) {
    drawn.lastShown = drawn.firstShown;
    return drawn;
}

Vec2 KeptInside(const VectorSink& sink, const ClipWindow& frame, Vec2 from, Vec2 at, const std::string& text,
                double height, TextAnchor anchor) {
    const TextBox box = sink.BoxOf(at, text, height, anchor);
    // How far [a, b] moves to lie within [lo, hi], no farther than keeps `p` within it.
    const auto shift = [](double a, double b, double p, double lo, double hi) {
        double by = 0;
        if (a < lo)
            by = lo - a;
        else if (b > hi)
            by = std::max(hi - b, lo - a);
        return std::clamp(by, std::min(lo - p, 0.0), std::max(hi - p, 0.0));
    };
    const double dx = shift(box.left, box.right, from.x, frame.xMin, frame.xMax);
    const double dy = shift(box.top, box.bottom, from.y, frame.yMin, frame.yMax);
    return {dx == 0 ? at.x : at.x + dx, dy == 0 ? at.y : at.y + dy};
}

namespace {

// Whether two boxes cover each other by more than the rounding of a box moved up to another's edge.
[[gnu::always_inline]] inline bool Covers(const TextBox& a, const TextBox& b) {
    const double e = 1e-9 * ((a.bottom - a.top) + (b.bottom - b.top));
    return a.left + e < b.right && b.left + e < a.right && a.top + e < b.bottom && b.top + e < a.bottom;
}

bool Within(const ClipWindow& frame, const TextBox& b) {
    return b.left >= frame.xMin && b.right <= frame.xMax && b.top >= frame.yMin && b.bottom <= frame.yMax;
}

}  // namespace

void KeepingClear::BeginRun(Stroke stroke) {
    to_.BeginRun(stroke);
    last_.reset();
    // The dotted and dashed marks (the crosses at the feet) are construction lines, which a
    // number may cross as it crosses the lines of the other families.
    kept_ = stroke != Stroke::Dotted && stroke != Stroke::DashedInForce;
}

void KeepingClear::Segment(Vec2 from, Vec2 to) {
    to_.Segment(from, to);
    if (kept_) Cover(from, to);
}

void KeepingClear::PathTo(Vec2 point) {
    to_.PathTo(point);
    if (kept_ && last_) Cover(*last_, point);
    last_ = point;
}

void KeepingClear::Circle(Vec2 centre, double radius) {
    to_.Circle(centre, radius);
    const TextBox box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    if (box.right >= window_.xMin && box.left <= window_.xMax && box.bottom >= window_.yMin && box.top <= window_.yMax)
        drawn_.push_back(box);
}

void KeepingClear::Cover(Vec2 a, Vec2 b) {
    qcanvas::CoverSegment(a.x, a.y, b.x, b.y, 0.0, step_, window_.xMin, window_.yMin, window_.xMax, window_.yMax,
                          [this](double l, double t, double r, double bt) { drawn_.push_back(TextBox{l, t, r, bt}); });
}

bool SouthTurnedOver(DialKind kind) {
    const DialKindTraits* traits = TraitsOf(kind);
    if (!traits) return false;
    const DialDrawing drawing = traits->drawing;
    return drawing == DialDrawing::Horizontal || drawing == DialDrawing::HorizontalAzimuthal ||
           drawing == DialDrawing::Polar;
}

void DrawingNumbers::Ask(const VectorSink& sink, const std::string& layer, const ClipWindow& frame, Vec2 from,
                         Vec2 at, const std::string& text, double height, TextAnchor anchor, Pieces drawn,
                         bool byPoint) {
    asked_.push_back(Asked{layer, frame, from, at, sink.BoxOf(at, text, height, anchor), text, height, anchor,
                           std::move(drawn), byPoint});
}

void DrawingNumbers::Write(VectorSink& sink) {
    // A drawing's text box is as high as its digits: a number keeps a quarter of its height from
    // the texts above and below it too, not only (as in every output) across.
    const auto above = [](const TextBox& b, double height) {
        return TextBox{b.left, b.top - height / 4, b.right, b.bottom + height / 4};
    };
    const auto clear = [this, &above](const TextBox& b) {
        const TextBox apart = above(qcanvas::Apart(b), b.bottom - b.top);
        return std::none_of(taken_.begin(), taken_.end(), [&apart](const TextBox& o) { return Covers(apart, o); });
    };
    // Whether `meets` holds of one of the style's boxes that number `a` keeps clear of, asked in
    // their order: as drawn, and where asked moved as its box turned over about the height of its
    // point would be (KeepOff). The moved ones are made as they are asked, none kept.
    const auto anyOfStyle = [this](const Asked& a, const auto& meets) {
        for (const TextBox& b : style_)
            if (meets(b)) return true;
        const double by = a.box.top + a.box.bottom - 2 * a.from.y;
        if (styleTurned_ && by != 0)
            for (const TextBox& b : style_)
                if (meets(TextBox{b.left, b.top + by, b.right, b.bottom + by})) return true;
        return false;
    };
    const auto clearOfStyle = [&above, &anyOfStyle](const Asked& a) {
        const TextBox apart = above(qcanvas::Apart(a.box), a.box.bottom - a.box.top);
        return !anyOfStyle(a, [&apart](const TextBox& o) { return Covers(apart, o); });
    };
    // The point a number hangs from: its own, or the drawn point nearest it where its box lies
    // farther than 3 text heights from its line's drawn part.
    const auto hanging = [](const Asked& a) {
        if (a.byPoint) return a.from;
        return qcanvas::HangingPoint(a.drawn, a.from, a.box, 3 * (a.box.bottom - a.box.top));
    };
    // The numbers readable where they stand, by their lines, keep their places, the first asked
    // first.
    std::vector<bool> kept(asked_.size(), false);
    for (std::size_t i = 0; i < asked_.size(); ++i) {
        if (!Within(asked_[i].frame, asked_[i].box) || !clear(asked_[i].box)) continue;
        if (!clearOfStyle(asked_[i])) continue;
        if (const Vec2 at = hanging(asked_[i]); !(at == asked_[i].from)) continue;
        kept[i] = true;
        taken_.push_back(asked_[i].box);
    }
    // The way its family's numbers run across (1 right, -1 left): from the one asked before it
    // that stands apart across, else to the one after. A number whose places left and right of
    // its point are alike (one on the dial's axis, the style there too) steps that way, so that
    // the dial of the other hemisphere, its lines the mirror image of these and numbered in the
    // same order, steps its twin the mirrored way.
    const auto runs = [this](std::size_t i) {
        const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
        for (std::size_t j = i; j-- > 0;)
            if (asked_[j].layer == asked_[i].layer && asked_[j].from.x != asked_[i].from.x)
                return sign(asked_[i].from.x - asked_[j].from.x);
        for (std::size_t j = i + 1; j < asked_.size(); ++j)
            if (asked_[j].layer == asked_[i].layer && asked_[j].from.x != asked_[i].from.x)
                return sign(asked_[j].from.x - asked_[i].from.x);
        return 0;
    };
    // The others choose their places one after another, those whose line only grazes the window
    // first (qcanvas::ChoosingOrder); they are written in the order asked.
    const auto near = [](const Asked& a) {
        return qcanvas::DrawnWithinReach(a.drawn, a.from, 3 * (a.box.bottom - a.box.top));
    };
    const std::vector<std::size_t> order =
        qcanvas::ChoosingOrder(kept, [this, &near](std::size_t i) { return near(asked_[i]); });
    std::vector<std::optional<Vec2>> shifts(asked_.size());
    for (std::size_t i = 0; i < asked_.size(); ++i)
        if (kept[i]) shifts[i] = Vec2{0, 0};
    for (const std::size_t i : order) {
        const Asked& a = asked_[i];
        double dx = 0, dy = 0;
        if (!kept[i]) {
            // The search sees every place on a grid of 1e-7 of the frame's size (the points at the
            // nearest, the boxes grown and the frame shrunk to it), so that a dial and its mirror
            // image, whose points differ in the last places, choose among equal places alike.
            const ClipWindow& f = a.frame;
            const double grid = 1e-7 * ((f.xMax - f.xMin) + (f.yMax - f.yMin));
            const auto on = [grid](double v) { return std::round(v / grid) * grid; };
            // An edge within the rounding of its point (a millionth of a step) of the grid stands
            // on it: where two texts hang from one point reached in different last places (an
            // analemmatic dial's hours on an east wall), the grid would part their edges by a step.
            const auto down = [grid](double v) { return std::floor(v / grid + 1e-6) * grid; };
            const auto up = [grid](double v) { return std::ceil(v / grid - 1e-6) * grid; };
            const auto grown = [&](const TextBox& b) {
                return TextBox{down(b.left), down(b.top), up(b.right), up(b.bottom)};
            };
            const TextBox own = grown(a.box);
            // Moved, it hangs from its line's drawn part: from the drawn point nearest its own. A
            // numeral between two lines is sought about its own point first, then along its line.
            const Vec2 at = a.byPoint ? a.from : qcanvas::NearestDrawnPoint(a.drawn, a.from);
            const TextBox standing = at == a.from ? own
                                                  : grown({a.box.left + (at.x - a.from.x), a.box.top + (at.y - a.from.y),
                                                           a.box.right + (at.x - a.from.x),
                                                           a.box.bottom + (at.y - a.from.y)});
            const Vec2 from{on(at.x), on(at.y)};
            const double reach = 3 * (a.box.bottom - a.box.top);
            const TextBox window{up(f.xMin), up(f.yMin), down(f.xMax), down(f.yMax)};
            // Inlined: the search asks it of every shift it weighs.
            const auto covers = [](const TextBox& p, const TextBox& q) __attribute__((always_inline)) {
                return Covers(p, q);
            };
            // The places searched: about the number's own place first, then about the ends of its
            // line's drawn part (its other end, where it leaves the window): the parts of the line
            // within the reach of them.
            const double w = standing.right - standing.left + reach, h = standing.bottom - standing.top + reach;
            const double within = reach;
            Pieces drawn = a.drawn;
            for (std::vector<Vec2>& piece : drawn)
                for (Vec2& p : piece) p = {on(p.x), on(p.y)};
            const double step = a.box.bottom - a.box.top;
            const auto partsNear = [&drawn, within](const std::vector<Vec2>& centres) {
                Pieces near;
                for (const Vec2 c : centres) {
                    near.push_back({c});
                    const ClipWindow around{c.x - within, c.x + within, c.y - within, c.y + within, true};
                    for (const std::vector<Vec2>& piece : drawn) {
                        if (piece.size() == 1 && around.Inside(piece[0])) near.push_back(piece);
                        for (std::size_t k = 0; k + 1 < piece.size(); ++k) {
                            Vec2 p = piece[k], q = piece[k + 1];
                            if (!around.Cut(p, q)) continue;
                            if (near.back().back() == p)
                                near.back().push_back(q);
                            else
                                near.push_back({p, q});
                        }
                    }
                }
                return near;
            };
            // Hung from points a text height apart along them (each its own piece), and their ends;
            // a point met again (a piece's end at the next one's start) once.
            const auto pointsAlong = [step](const Pieces& pieces) {
                Pieces points;
                const auto add = [&points](Vec2 p) {
                    if (points.empty() || !(points.back()[0] == p)) points.push_back({p});
                };
                for (const std::vector<Vec2>& piece : pieces) {
                    add(piece.front());
                    double left = step;  // along the piece to the next point
                    for (std::size_t k = 1; k < piece.size(); ++k) {
                        const Vec2 a = piece[k - 1], b = piece[k];
                        const double length = std::hypot(b.x - a.x, b.y - a.y);
                        double at = left;
                        for (; at < length; at += step)
                            add({a.x + (b.x - a.x) * at / length, a.y + (b.y - a.y) * at / length});
                        left = at - length;
                    }
                    if (piece.size() > 1) add(piece.back());
                }
                return points;
            };
            // The taken boxes that a box hung from the parts and shifted by up to its size and the
            // reach can meet, and those about its own place, which the search asks first.
            std::vector<TextBox> taken;
            const auto takenNear = [&](const Pieces& along) {
                std::vector<TextBox> regions{{standing.left - w, standing.top - h, standing.right + w, standing.bottom + h}};
                for (const std::vector<Vec2>& piece : along) {
                    TextBox r{piece[0].x, piece[0].y, piece[0].x, piece[0].y};
                    for (const Vec2 p : piece)
                        r = {std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x),
                             std::max(r.bottom, p.y)};
                    regions.push_back({r.left + standing.left - from.x - w, r.top + standing.top - from.y - h,
                                       r.right + standing.right - from.x + w, r.bottom + standing.bottom - from.y + h});
                }
                taken.clear();
                const auto keep = [&](const TextBox& b) {
                    if (std::any_of(regions.begin(), regions.end(), [&b](const TextBox& r) { return Covers(r, b); }))
                        taken.push_back(grown(above(b, a.box.bottom - a.box.top)));
                };
                for (const TextBox& b : taken_) keep(b);
                anyOfStyle(a, [&keep](const TextBox& b) {  // asked of every one: none "meets"
                    keep(b);
                    return false;
                });
            };
            // Hung from `points`, clear of the taken boxes about them and about its own place;
            // the points of the search before (where no part of the line lies near its place)
            // give nothing again.
            std::optional<Pieces> searched;
            const int lean = runs(i);
            const auto hungFrom = [&](Pieces points) -> std::optional<TextBox> {
                if (searched && points == *searched) return std::nullopt;
                takenNear(points);
                searched = std::move(points);
                return qcanvas::PlaceByLine(standing, from, *searched, taken, window, reach, covers, lean);
            };
            // Hung from its own place only first: the cheapest search, and the one most numbers need.
            std::optional<TextBox> box = hungFrom({{from}});
            if (!box) box = hungFrom(pointsAlong(partsNear({from})));
            if (!box && !drawn.empty()) {
                std::vector<Vec2> ends;
                for (const Vec2 end : {drawn.front().front(), drawn.back().back()})
                    if (std::fabs(end.x - from.x) + std::fabs(end.y - from.y) > within) ends.push_back(end);
                if (!ends.empty()) box = hungFrom(pointsAlong(partsNear(ends)));
            }
            // Else anywhere along its drawn part.
            if (!box && !drawn.empty()) box = hungFrom(pointsAlong(drawn));
            if (!box) continue;
            dx = box->left - own.left;
            dy = box->top - own.top;
            taken_.push_back({a.box.left + dx, a.box.top + dy, a.box.right + dx, a.box.bottom + dy});
        }
        shifts[i] = Vec2{dx, dy};
    }
    std::string layer;
    for (std::size_t i = 0; i < asked_.size(); ++i) {
        if (!shifts[i]) continue;
        const Asked& a = asked_[i];
        const double dx = shifts[i]->x, dy = shifts[i]->y;
        if (i == 0 || a.layer != layer) sink.SetLayer(layer = a.layer);
        sink.Text({dx == 0 ? a.at.x : a.at.x + dx, dy == 0 ? a.at.y : a.at.y + dy}, a.text, a.height, a.anchor);
    }
    asked_.clear();
}

TextBox CadTextBox(Vec2 at, const std::string& text, double height) {
    // The drawn characters, the blanks about them left out (" -20" draws "-20"): their cells but
    // the last one's spacing.
    const std::size_t first = text.find_first_not_of(' ');
    const double drawn = first == std::string::npos
                             ? 0.0
                             : static_cast<double>(text.find_last_not_of(' ') - first + 1) - kCadSpacing;
    const double half = 0.5 * drawn * height;
    return {at.x - half, at.y, at.x + half, at.y + height};
}

TextBox CadSymbolBox(Vec2 at, const std::string& text, double height) {
    const double half = 0.5 * static_cast<double>(text.size()) * height;
    return {at.x - half, at.y, at.x + half, at.y + height};
}

std::string IntegerText(const char* format, double value) { return qtext::Format(format, std::trunc(value)); }

void IntervalLabels::After(const VectorSink& sink, const std::optional<LabelPlace>& anchor, bool whole, double hour,
                           const ClipWindow& window, const ClipWindow& frame, bool write, const Placement& placement,
                           double height, DrawingNumbers& numbers, const std::string& layer, Pieces drawn) {
    if (!anchor) {
        Break();
        return;
    }
    // The anchors lie inside the window or on its edge (where a line leaves it): so may their
    // midpoint.
    ClipWindow edgesIn = window;
    edgesIn.inclusive = true;
    const Vec2 end = anchor->at;
    if (kept_) {
        const Vec2 mid{(kept_->at.x + end.x) / 2, (kept_->at.y + end.y) / 2};
        // Two lines that end at one x at their own places hold no hour between them; two moved to
        // one edge of the window still do.
        const bool column = kept_->at.x == end.x && kept_->own && anchor->own;
        if (write && edgesIn.Inside(mid) && (!placement.requireXDiffers || !column) && whole) {
            const Vec2 from = placement.atEnd ? end : mid;
            numbers.Ask(sink, layer, frame, from, {from.x + placement.offset.x, from.y + placement.offset.y}, numeral_,
                        height, placement.anchor, std::move(drawn), true);
        }
    }
    numeral_ = qrender::RomanNumeral(static_cast<int>(std::trunc(hour)) + 1);
    kept_ = anchor;
}

std::string SignMark(int record) {
    static constexpr char kSigns[13] = {0x67, 0x68, 0x69, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67};
    if (record < 0 || record > 24 || record % 2 != 0) return std::string();
    return qtext::Format(record == 6 ? "%c " : "%c", kSigns[record / 2]);
}

bool NthCountedEnd(const std::vector<SpanPoint>& ends, int n, const std::function<bool(const SpanPoint&)>& counted,
                   SpanPoint& anchor) {
    int count = 0;
    for (const SpanPoint& e : ends) {
        if (counted && !counted(e)) continue;
        if (++count == n) {
            anchor = e;
            return true;
        }
    }
    return false;
}

std::string DateMark(int slot) {
    switch (slot) {
        case 0: return qtext::Format("%c", 0x67);
        case 3: return qtext::Format("%c  %c", 0x5E, 0x64);
        case 6: return qtext::Format("%c", 0x61);
        default: return std::string();
    }
}

std::optional<TextBox> DrawDateLine(VectorSink& sink, const DialData& dial, int slot, const DateLineRules& rules,
                                    double height) {
    int counter = rules.counterStart;
    std::string mark;
    SpanPoint at;
    const ClipWindow plain = PlainWindow(dial);
    PassHooks hooks;
    hooks.runStarted = [&counter] { counter = 0; };
    hooks.segmentDrawn = [&](const SpanPoint& end, Pen&) {
        if (rules.countInsidePlainOnly && !plain.Inside(end)) return;
        if (++counter == 3) {
            mark = DateMark(slot);
            at = end;
        }
    };
    const DialPoint* points = dial.DateLines[slot].Points.data();
    RunPass(sink, PointSpan(points, 0, 240), rules.pass, Stroke::Solid, rules.markFromEnd ? PassHooks{} : hooks);
    if (rules.markFromEnd) {
        NoDrawing walk(sink);
        RunPass(walk, PointSpan(points, 240, 0), rules.pass, Stroke::Solid, hooks);
    }
    if (mark.empty()) return std::nullopt;
    const Vec2 markAt{at.X + rules.markOffset.x, at.Y + rules.markOffset.y};
    sink.SymbolText(markAt, mark, height);
    return sink.SymbolBoxOf(markAt, mark, height);
}

DateLineRules FaceDateRules(const LitTest& lit, const ClipWindow& window) {
    DateLineRules rules;
    rules.pass.firstUsable = lit;
    rules.pass.usable = lit.Above(0.1);
    rules.pass.window = window;
    rules.pass.absent = AbsentRule::Unusable;
    return rules;
}

std::vector<TextBox> DrawDateLines(VectorSink& sink, const DialData& dial, const DateLineRules& rules, double height) {
    sink.SetLayer("day lines");
    std::vector<TextBox> marks;
    for (int slot = 0; slot < 8; ++slot)
        if (qdial::DateSlotDrawn(dial, slot))
            if (const std::optional<TextBox> mark = DrawDateLine(sink, dial, slot, rules, height)) marks.push_back(*mark);
    return marks;
}

void DrawFaceHorizon(VectorSink& sink, const DialData& dial, const LitTest& usable, bool backward) {
    if (!dial.Orizzonte) return;
    PassRules horizon;
    horizon.usable = usable;
    horizon.window = PlainWindow(dial);
    horizon.absent = AbsentRule::EndsRun;
    DrawHorizonLines(sink, dial, horizon, backward);
}

void DrawHorizonLines(VectorSink& sink, const DialData& dial, const PassRules& rules, bool backward) {
    for (int r : {0, 24})
        RunPass(sink, PointSpan(dial.TemporalCurves[r].Points.data(), backward ? 94 : 0, backward ? 0 : 94), rules,
                Stroke::Solid);
}

LemniscateRules LemniscatesLitIn(const LitTest& lit, const ClipWindow& window, Vec2 labelOffset) {
    LemniscateRules rules;
    rules.pass.usable = lit;
    rules.pass.window = window;
    rules.labelWindow = window;
    rules.labelLit = lit;
    rules.labelOffset = labelOffset;
    return rules;
}

void DrawLemniscates(VectorSink& sink, const DialData& dial, const LemniscateRules& rules, double height,
                     DrawingNumbers& numbers) {
    if (!dial.Lemniscata_12 && !dial.Lemniscata_tutte) return;
    int first = 0, last = 47;
    if (dial.Lemniscata_12) first = last = 2 * dial.LemniscataHour + (dial.LemniscataHalfHour ? 1 : 0);
    if (first < 0 || last > 48) return;
    const int d0 = dial.Lemniscata_inv_prim ? -11 : 171;
    const int d1 = dial.Lemniscata_est_aut ? 354 : 171;
    PassRules pass = rules.pass;
    pass.absent = AbsentRule::Untested;
    bool half = true;
    for (int r = first; r <= last; ++r) {
        if (rules.recordDrawn && !rules.recordDrawn(r)) continue;
        half = !half;
        if (half && !dial.Mezzore) continue;
        const HourLineRecord& rec = dial.FrenchLines[r];
        // Only a numbered lemniscate keeps its drawn pieces, for its number's place.
        const bool numbered = (dial.Lemniscata_inv_prim || dial.Lemniscata_est_aut) && !dial.OreFrancesi && !half &&
                              (rules.labelRecordZero || r != 0);
        pass.keepPieces = numbered;
        // The drawn day point nearest the summer solstice of the dial's hemisphere (21 June in
        // the north, 21 December in the south) in day order (the first walked of two as near): a
        // piece's ends stand for its two days.
        const bool south = rules.ownPlaceByHemisphere && OwnPlaceFirstWalked(dial);
        const int solstice = south ? 354 : 171;
        auto daysFrom = [&](int d) {
            const int apart = std::abs(d - solstice);
            return south ? std::min(apart, 365 - apart) : apart;
        };
        const Span days = DaySpan(rec, d0, d1);
        int day = d0, nearestDays = 0;
        DrawnPart nearest;
        auto consider = [&](int d, Vec2 p) {
            if (nearest.lastShown && daysFrom(d) >= nearestDays) return;
            nearest.lastShown = p;
            nearestDays = daysFrom(d);
        };
        PassHooks hooks;
        hooks.pieceDrawn = [&](Vec2 from, Vec2 to) {
            consider(day - 1, from);
            consider(day, to);
        };
        CurvePass walk(sink, pass, half ? Stroke::Dotted : Stroke::Solid, hooks);
        // Walked a day at a time, through one span of one point.
        Span one(1);
        for (const SpanPoint& p : days) {
            one[0] = p;
            walk.Walk(one);
            ++day;
        }
        walk.Finish();
        nearest.any = walk.drawn.any;
        const DialPoint& p171 = rec.Analemma[solstice];
        const DialPoint& tested = rules.labelLitDay < 0 ? rec.DatePoints[south ? 0 : 6] : rec.Analemma[rules.labelLitDay];
        if (!numbered) continue;
        const std::optional<Vec2> at = LabelAnchor(FromDialPoint(p171), Passes(rules.labelLit, FromDialPoint(tested)),
                                                   nearest, rules.labelWindow);
        if (!at) continue;
        const Vec2 offset = rules.labelOffsetOf ? rules.labelOffsetOf(r) : rules.labelOffset;
        numbers.Ask(sink, "analemma", PlainWindow(dial), *at, {at->x + offset.x, at->y + offset.y},
                    IntegerText("%2d", rec.Hour), height, TextAnchor::TopCenter, std::move(walk.drawn.pieces));
    }
    numbers.Write(sink);
}

void DrawNoonLine(VectorSink& sink, const DialData& dial, const LitTest& lit, const ClipWindow& window, Stroke dashes,
                  Vec2 bellOffset, double height) {
    if (!dial.Campana) return;
    const std::optional<qdial::NoonShadow> shadow = qdial::NoonShadowOf(dial, lit);
    if (!shadow) return;
    const DialPoint& a = dial.TemporalCurves[12].Points[static_cast<std::size_t>(shadow->first)];
    const DialPoint& b = dial.TemporalCurves[12].Points[static_cast<std::size_t>(shadow->last)];
    Vec2 from{a.X, a.Y}, to{b.X, b.Y};
    // Nothing of the line inside the window: no bell either.
    if (!window.Cut(from, to)) return;
    sink.BeginRun(dashes);
    sink.Segment(from, to);
    sink.EndRun();
    // The bell hangs from the line's end as drawn, its end point where it lies inside the window,
    // else where the line leaves it; its glyph, about as wide as it is high, is kept inside.
    const Vec2 end = shadow->bell == shadow->last ? to : from;
    const Vec2 bell = KeptInside(window.Clipped(), {end.x + bellOffset.x, end.y + bellOffset.y}, height, height);
    sink.SymbolText(bell, qtext::Format("%c", 0x25), height);
}

Vec2 KeptInside(const ClipWindow& window, Vec2 topCentre, double width, double height) {
    auto within = [](double v, double lo, double hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
    return Vec2{within(topCentre.x, window.xMin + width / 2, window.xMax - width / 2),
                within(topCentre.y, window.yMin, window.yMax - height)};
}

DrawingSizes SizesOf(const DialData& dial) {
    const double w = dial.XMax - dial.XMin, h = dial.YMax - dial.YMin;
    return DrawingSizes{0.02 * h, 0.0005 * 1.1 * w, 0.02 * w, 0.02 * h, 0.005 * h, 1.1 * w};
}

ClipWindow KeepingHorizonLine(ClipWindow window, const DialData& dial) {
    const double horizonY = qdial::HorizonLineY(dial);
    // Far below what the file's six decimals or the page can show, far above the rounding of
    // the points (some 1e-15 of the window).
    const double hair = 1e-9 * (dial.YMax - dial.YMin);
    if (window.yMin == horizonY && window.yMin != dial.YMin) window.yMin -= hair;
    if (window.yMax == horizonY && window.yMax != dial.YMax) window.yMax += hair;
    return window;
}

void Cross(VectorSink& sink, Stroke dashes, Vec2 c, double dx, double firstDy) {
    Path(sink, dashes, {{c.x - dx, c.y}, {c.x + dx, c.y}});
    Path(sink, dashes, {{c.x, c.y + firstDy}, {c.x, c.y - firstDy}});
}

void DrawPlaneGnomon(VectorSink& sink, const DrawingSizes& sizes, Stroke dashes, bool meets, Vec2 foot, Vec2 p,
                     Vec2 q) {
    const Vec2 o{0, 0};
    if (meets) {
        Path(sink, Stroke::Solid, {o, foot});
        sink.Circle(o, sizes.circle);
        sink.Circle(foot, sizes.circle);
        Cross(sink, dashes, o, sizes.crossX, sizes.crossY);
        Cross(sink, dashes, foot, sizes.crossX, sizes.crossY);
    } else {
        Path(sink, Stroke::Solid, {p, q});
        sink.Circle(o, sizes.circle);
        Cross(sink, dashes, o, sizes.crossX, sizes.crossY);
    }
}

void FoldedOutline(VectorSink& sink, Stroke dashes, Vec2 p, Vec2 q, Vec2 n, double k1, double k2) {
    Path(sink, dashes, {p, {p.x + k1 * n.x, p.y + k1 * n.y}, {q.x + k2 * n.x, q.y + k2 * n.y}, q});
}

void Path(VectorSink& sink, Stroke stroke, std::initializer_list<Vec2> points) {
    sink.BeginRun(stroke);
    for (Vec2 p : points) sink.PathTo(p);
    sink.EndRun();
}

}  // namespace qexport
