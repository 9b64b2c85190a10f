#include "platform/canvas/wx/CairoLines.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/canvas/wx/CairoBands.h"
#include "platform/canvas/wx/SegmentClip.h"

namespace qcanvas {
namespace {

bool IsIdentity(const cairo_matrix_t& m) {
    return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

// What wx's cairo back end makes of a pen; false for pens it draws another way (stipples,
// hatches, the dash styles the canvas never uses).
bool StyleOf(const wxPen& pen, bool offsetEnabled, CairoLines::Style& style) {
    if (!pen.IsOk() || pen.GetWidth() < 1) return false;
    const wxColour colour = pen.GetColour();
    if (!colour.IsOk() || colour.Alpha() != wxALPHA_OPAQUE) return false;
    style.red = colour.Red() / 255.0;
    style.green = colour.Green() / 255.0;
    style.blue = colour.Blue() / 255.0;
    style.width = pen.GetWidth();
    switch (pen.GetCap()) {
        case wxCAP_ROUND: style.cap = CAIRO_LINE_CAP_ROUND; break;
        case wxCAP_PROJECTING: style.cap = CAIRO_LINE_CAP_SQUARE; break;
        default: style.cap = CAIRO_LINE_CAP_BUTT; break;
    }
    switch (pen.GetJoin()) {
        case wxJOIN_ROUND: style.join = CAIRO_LINE_JOIN_ROUND; break;
        case wxJOIN_BEVEL: style.join = CAIRO_LINE_JOIN_BEVEL; break;
        default: style.join = CAIRO_LINE_JOIN_MITER; break;
    }
    // Dash lengths are in units of the width (at least 1), gaps at least 2 pixels longer.
    const double unit = std::max(1.0, style.width);
    style.dashes.clear();
    switch (pen.GetStyle()) {
        case wxPENSTYLE_SOLID:
            break;
        case wxPENSTYLE_DOT:
            style.dashes = {unit, unit + 2.0};
            break;
        case wxPENSTYLE_USER_DASH: {
            wxDash* dashes = nullptr;
            const int count = pen.GetDashes(&dashes);
            if (!dashes || count <= 0) return false;
            for (int i = 0; i < count; ++i) {
                double length = dashes[i] * unit;
                if (i % 2 == 1 && length < unit + 2.0) length = unit + 2.0;
                if (i % 2 == 0 && length < unit) length = unit;
                style.dashes.push_back(length);
            }
            break;
        }
        default:
            return false;
    }
    style.offset = offsetEnabled && std::fmod(style.width, 2.0) == 1.0;
    return true;
}

}  // namespace

std::unique_ptr<CairoLines> CairoLines::For(wxDC& dc) {
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || !gc->GetRenderer() || gc->GetRenderer()->GetName() != "cairo") return nullptr;
    if (gc->GetContentScaleFactor() != 1.0) return nullptr;
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_surface_t* surface = cairo_get_target(cr);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    return std::unique_ptr<CairoLines>(new CairoLines(gc, cr));
}

CairoLines::CairoLines(wxGraphicsContext* gc, cairo_t* context)
    : gc_(gc),
      context_(context),
      width_(cairo_image_surface_get_width(cairo_get_target(context))),
      height_(cairo_image_surface_get_height(cairo_get_target(context))) {}

bool CairoLines::OffsetEnabled() const { return gc_->OffsetEnabled(); }

void CairoLines::SetPen(const wxPen& pen) { penUsable_ = StyleOf(pen, gc_->OffsetEnabled(), style_); }

bool CairoLines::Stroke(const wxPoint* points, std::size_t count) {
    if (!penUsable_ || count < 2) return false;
    cairo_matrix_t m;
    cairo_get_matrix(context_, &m);
    if (!IsIdentity(m)) return false;
    if (bands_) return bands_->Stroke(style_, points, count);
    StrokeOn(context_, style_, points, count, width_, height_);
    return true;
}

namespace {

// Where a dashed line first comes within kDashCutMargin of the surface (segment `first` of
// `points`, at `start` along it) and where it last leaves (segment `last`, at `end`). False
// when it stays farther.
struct MarginCut {
    std::size_t first = 0, last = 0;
    double start = 0, end = 1;
};
bool CutAtMargin(const wxPoint* points, std::size_t count, double shift, double width, double height,
                 MarginCut& cut) {
    constexpr double margin = CairoLines::kDashCutMargin;
    const SegmentBox box{-margin - shift, -margin - shift, width + margin - shift, height + margin - shift};
    for (std::size_t i = 1; i < count; ++i) {
        double t0 = 0, t1 = 1;
        if (!ClipSegmentToBox(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, box, t0, t1)) continue;
        if (cut.first == 0) {
            cut.first = i;
            cut.start = t0;
        }
        cut.last = i;
        cut.end = t1;
    }
    return cut.first != 0;
}

void PointAt(const wxPoint* points, std::size_t i, double t, double& x, double& y) {
    const double ax = points[i - 1].x, ay = points[i - 1].y;
    x = ax + t * (points[i].x - ax);
    y = ay + t * (points[i].y - ay);
}

// The points of the cut path as cairo is handed them: where the line comes within the margin,
// the points between, where it leaves.
template <class Add>
void ForCutPoints(const wxPoint* points, const MarginCut& cut, Add add) {
    double x = 0, y = 0;
    PointAt(points, cut.first, cut.start, x, y);
    add(x, y);
    for (std::size_t i = cut.first; i < cut.last; ++i) add(points[i].x, points[i].y);
    PointAt(points, cut.last, cut.end, x, y);
    add(x, y);
}

// The dash offset at the cut's start: the length of the line before it, in periods.
double CutOffset(const CairoLines::Style& style, const wxPoint* points, const MarginCut& cut) {
    if (cut.start == 0 && cut.first == 1) return 0.0;
    double before = 0;
    for (std::size_t i = 1; i < cut.first; ++i)
        before += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    double x = 0, y = 0;
    PointAt(points, cut.first, cut.start, x, y);
    before += std::hypot(x - points[cut.first - 1].x, y - points[cut.first - 1].y);
    double period = 0;
    for (double d : style.dashes) period += d;
    return std::fmod(before, period);
}

// The path of a dashed line from where it first comes within kDashCutMargin of the surface to
// where it last leaves, and the dash offset of that start. A line that stays within the margin
// is the whole line with offset 0, as wx strokes it. With `only`, the path ends after the last
// segment that can reach those rows.
void DashedPath(cairo_t* context, const CairoLines::Style& style, const wxPoint* points, std::size_t count,
                double shift, double width, double height, const CairoLines::Rows* only) {
    MarginCut cut;
    if (!CutAtMargin(points, count, shift, width, height, cut)) return;  // nothing to stroke
    const double offset = CutOffset(style, points, cut);
    if (only) {
        // Only the end is cut: the dashes' phase at a point is what cairo accumulates along
        // everything before it, which an offset computed here would not match to the bit.
        const double bottom = only->bottom + CairoLines::Reach(style), top = only->top - CairoLines::Reach(style);
        std::size_t to = cut.last;
        while (to >= cut.first && (std::max(points[to - 1].y, points[to].y) < top ||
                                   std::min(points[to - 1].y, points[to].y) > bottom))
            --to;
        if (to < cut.first) return;
        if (to < cut.last) {
            cut.last = to;
            cut.end = 1;
        }
    }
    bool first = true;
    ForCutPoints(points, cut, [&](double x, double y) {
        if (first) cairo_move_to(context, x, y);
        else cairo_line_to(context, x, y);
        first = false;
    });
    cairo_set_dash(context, style.dashes.data(), static_cast<int>(style.dashes.size()), offset);
}

// cairo 1.16's arithmetic for dashes, followed to the bit.
// A device coordinate in cairo's 24.8 fixed point: the nearest 256th, ties to even.
std::int32_t Fixed(double d) { return static_cast<std::int32_t>(std::nearbyint(d * 256.0)); }
// What is left of a dash below this counts as nothing.
constexpr double kDashStepError = 1.0 / 512.0;
// A gap longer than any path: the dashes of a band end with it.
constexpr double kEndlessGap = 1e9;

// The dash being laid and what is left of it.
struct DashState {
    const std::vector<double>* dashes;
    std::size_t index;
    bool on;
    double left;

    // cairo_set_dash's offset, then the stroker's first dash.
    static DashState FromOffset(const std::vector<double>& d, double offset) {
        double total = 0;
        for (double length : d) total += length;
        if (d.size() % 2 == 1) total *= 2;
        offset = std::fmod(offset, total);
        if (offset < 0.0) offset += total;
        if (offset <= 0.0) offset = 0.0;
        DashState state{&d, 0, true, 0};
        while (offset > 0.0 && offset >= d[state.index]) {
            offset -= d[state.index];
            state.on = !state.on;
            if (++state.index == d.size()) state.index = 0;
        }
        state.left = d[state.index] - offset;
        return state;
    }
    // At the start of dash `index`, laid on.
    static DashState At(const std::vector<double>& d, std::size_t index) { return {&d, index, true, d[index]}; }

    // One step along a segment of which `remain` is left; true when it ends the dash.
    bool Step(double& remain) {
        const double step = left < remain ? left : remain;
        remain -= step;
        left -= step;
        if (left >= kDashStepError) return false;
        if (++index == dashes->size()) index = 0;
        on = !on;
        left += (*dashes)[index];
        return true;
    }
};

// The length of a segment between fixed points as the stroker measures it.
double SegmentLength(std::int32_t dx, std::int32_t dy) {
    const double x = dx / 256.0, y = dy / 256.0;
    if (x == 0.0) return std::fabs(y);
    if (y == 0.0) return std::fabs(x);
    return std::hypot(x, y);
}

std::atomic<bool> misplanDashes{false};
enum class Probe { NotRun, Holds, Differs };
std::atomic<Probe> dashProbe{Probe::NotRun};

enum class Planned { Stroke, Nothing, Whole };

// A band's part of a planned dashed line: the path from the start of the segment in which the
// last dash before the rows begins, with dashes that cairo steps through as through the whole
// line (a zero dash, a gap that ends exactly where that dash begins, the dashes that follow as
// far as past the rows, an endless gap), so that every dash near the rows has the same fixed
// point ends, caps and joins as when the whole line is stroked. Whole where that cannot be
// shown (no such dash, a gap no double gives exactly, a cut point cairo rounds otherwise on
// this band's surface); Nothing where no part of the line comes near the rows.
Planned StrokePlanned(cairo_t* context, const CairoLines::Style& style, const CairoLines::DashPlan& plan,
                      double shift, double width, const CairoLines::Rows& rows) {
    const auto& path = plan.path;
    const auto& v = plan.vertices;
    if (v.size() < 2) return Planned::Whole;
    // The points are the plan's moved by the surface's origin, as long as cairo rounds the cut
    // points the same there (whole points always move exactly).
    double originX = 0, originY = 0;
    cairo_surface_get_device_offset(cairo_get_target(context), &originX, &originY);
    if (originX != 0 || originY != std::floor(originY)) return Planned::Whole;
    for (const CairoLines::DashPlan::Point& p : {path.front(), path.back()})
        if (Fixed((p.y + shift) + originY) != Fixed(p.y + shift) + static_cast<std::int32_t>(originY) * 256)
            return Planned::Whole;
    // The first and the last segment that come near the rows, and where.
    const double margin = CairoLines::Reach(style) + CairoLines::kBandDashMargin;
    const SegmentBox box{-margin - shift, rows.top - margin - shift, width + margin - shift, rows.bottom + margin - shift};
    std::size_t entry = v.size(), exit = 0;
    double entryT = 0, exitT = 1;
    for (std::size_t s = 0; s + 1 < v.size(); ++s) {
        const auto& a = path[v[s].at];
        const auto& b = path[v[s + 1].at];
        if ((a.y < box.top && b.y < box.top) || (a.y > box.bottom && b.y > box.bottom)) continue;
        double t0 = 0, t1 = 1;
        if (!ClipSegmentToBox(a.x, a.y, b.x, b.y, box, t0, t1)) continue;
        if (entry == v.size()) {
            entry = s;
            entryT = t0;
        }
        exit = s;
        exitT = t1;
    }
    if (entry == v.size()) return Planned::Nothing;
    // The last dash that begins a pixel or more before the margin.
    const double before = entryT * plan.lengths[entry] - 1;
    const auto after = std::upper_bound(plan.starts.begin(), plan.starts.end(), 0,
                                        [&](int, const CairoLines::DashPlan::Start& k) {
                                            return k.segment > entry ||
                                                   (k.segment == entry && plan.lengths[k.segment] - k.left > before);
                                        });
    if (after == plan.starts.begin()) return Planned::Whole;
    const CairoLines::DashPlan::Start& start = *(after - 1);
    // From there, the dash under way a pixel past the margin.
    const double past = exitT * plan.lengths[exit] + 1;
    DashState dash = DashState::At(style.dashes, start.index);
    long last = -1, steps = 0;
    for (std::size_t s = start.segment; s <= exit && last < 0; ++s) {
        double remain = s == start.segment ? start.left : plan.lengths[s];
        while (remain != 0.0) {
            const double step = dash.left < remain ? dash.left : remain;
            if (s == exit && plan.lengths[s] - (remain - step) > past) {
                last = steps;
                break;
            }
            if (dash.Step(remain)) ++steps;
        }
    }
    if (last < 0) last = steps;
    // The gap: cairo takes it off the segment's length in one subtraction.
    const double length = plan.lengths[start.segment];
    double gap = length - start.left;
    for (int tries = 0; tries < 8 && length - gap != start.left; ++tries)
        gap = std::nextafter(gap, length - gap > start.left ? HUGE_VAL : -HUGE_VAL);
    if (length - gap != start.left || !(gap > 0) || !(gap < length)) return Planned::Whole;
    thread_local std::vector<double> dashes;
    dashes.assign({0.0, gap});
    const std::size_t n = style.dashes.size();
    for (long k = 0; k <= last - last % 2; ++k)
        dashes.push_back(style.dashes[(start.index + static_cast<std::size_t>(k)) % n]);
    dashes.push_back(kEndlessGap);
    const std::size_t from = v[start.segment].at, to = v[std::min(exit + 1, v.size() - 1)].at;
    cairo_move_to(context, path[from].x, path[from].y);
    for (std::size_t i = from + 1; i <= to; ++i) cairo_line_to(context, path[i].x, path[i].y);
    cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
    return Planned::Stroke;
}

}  // namespace

CairoLines::DashPlan::DashPlan(const Style& style, const wxPoint* points, std::size_t count, double surfaceWidth,
                               double surfaceHeight) {
    if (style.cap != CAIRO_LINE_CAP_BUTT || style.dashes.empty() || count < 2) return;
    const double shift = style.offset ? 0.5 : 0.0;
    MarginCut cut;
    if (!CutAtMargin(points, count, shift, surfaceWidth, surfaceHeight, cut)) return;
    offset = CutOffset(style, points, cut);
    ForCutPoints(points, cut, [&](double x, double y) { path.push_back({x, y}); });
    // The points as cairo keeps them: fixed point (no origin offset), a point equal to the last
    // one dropped, a segment that goes on in the same direction as the last merged with it.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vertex p{Fixed(path[i].x + shift), Fixed(path[i].y + shift), i};
        if (vertices.size() >= 2) {
            const Vertex& a = vertices[vertices.size() - 2];
            const Vertex& b = vertices.back();
            if (p.x == b.x && p.y == b.y) continue;
            const std::int64_t adx = b.x - a.x, ady = b.y - a.y, bdx = p.x - b.x, bdy = p.y - b.y;
            if ((a.x == b.x && a.y == b.y) || (ady * bdx == bdy * adx && ((adx ^ bdx) | (ady ^ bdy)) >= 0))
                vertices.pop_back();
        }
        vertices.push_back(p);
    }
    // Along the segments step by step: the dashes that begin inside one, the gap before them
    // fully laid.
    const double laid = misplanDashes.load(std::memory_order_relaxed) ? offset + 0.5 : offset;
    DashState dash = DashState::FromOffset(style.dashes, laid);
    for (std::size_t s = 0; s + 1 < vertices.size(); ++s) {
        const double length = SegmentLength(vertices[s + 1].x - vertices[s].x, vertices[s + 1].y - vertices[s].y);
        lengths.push_back(length);
        double remain = length;
        while (remain != 0.0)
            if (dash.Step(remain) && dash.on && dash.left == style.dashes[dash.index] && remain != 0.0)
                starts.push_back({s, remain, dash.index});
    }
}

void CairoLines::StrokeOn(cairo_t* context, const Style& style, const wxPoint* points, std::size_t count,
                          double surfaceWidth, double surfaceHeight, const Rows* only, const DashPlan* plan) {
    // The steps of wx's own stroke: shift, path, pen, stroke, shift back.
    const double shift = style.offset ? 0.5 : 0.0;
    if (style.offset) cairo_translate(context, shift, shift);
    cairo_new_path(context);
    if (style.dashes.empty() && only) {
        // Pieces of one path: where they cross, the stroke still darkens once.
        const double top = only->top - Reach(style), bottom = only->bottom + Reach(style);
        bool open = false;
        for (std::size_t i = 1; i < count; ++i) {
            const wxPoint& a = points[i - 1];
            const wxPoint& b = points[i];
            if (std::max(a.y, b.y) < top || std::min(a.y, b.y) > bottom) {
                open = false;
                continue;
            }
            if (!open) cairo_move_to(context, a.x, a.y);
            open = true;
            cairo_line_to(context, b.x, b.y);
        }
        cairo_set_dash(context, nullptr, 0, 0);
    } else if (style.dashes.empty()) {
        cairo_move_to(context, points[0].x, points[0].y);
        for (std::size_t i = 1; i < count; ++i) cairo_line_to(context, points[i].x, points[i].y);
        cairo_set_dash(context, nullptr, 0, 0);
    } else {
        const Planned planned = only && plan ? StrokePlanned(context, style, *plan, shift, surfaceWidth, *only)
                                             : Planned::Whole;
        if (planned == Planned::Whole) DashedPath(context, style, points, count, shift, surfaceWidth, surfaceHeight, only);
    }
    cairo_set_source_rgba(context, style.red, style.green, style.blue, 1.0);
    cairo_set_line_width(context, style.width);
    cairo_set_line_cap(context, style.cap);
    cairo_set_line_join(context, style.join);
    cairo_stroke(context);
    if (style.offset) cairo_translate(context, -shift, -shift);
}

namespace {

// A dashed line from far above a small surface, with a turn, stroked band by band by plan and
// whole: the same bytes, and at least one band must have started the line late (else the plan
// was never put to the test).
bool ProbeDashPlans() {
    constexpr int kWidth = 64, kHeight = 64;
    const wxPoint line[] = {{-700, -900}, {30, 20}, {60, 45}, {3, 61}};
    const int edges[] = {0, 19, 40, 64};
    CairoLines::Style style;
    style.cap = CAIRO_LINE_CAP_BUTT;
    style.dashes = {18, 6};
    style.offset = true;
    const CairoLines::DashPlan plan(style, line, std::size(line), kWidth, kHeight);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, kWidth);
    int planned = 0;
    for (std::size_t b = 0; b + 1 < std::size(edges); ++b) {
        const int top = edges[b], bottom = edges[b + 1];
        std::vector<unsigned char> bytes[2];
        for (int way = 0; way < 2; ++way) {
            bytes[way].assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(bottom - top), 235);
            cairo_surface_t* rows =
                cairo_image_surface_create_for_data(bytes[way].data(), CAIRO_FORMAT_RGB24, kWidth, bottom - top, stride);
            cairo_surface_set_device_offset(rows, 0, -top);
            cairo_t* cr = cairo_create(rows);
            const CairoLines::Rows only{top, bottom};
            CairoLines::StrokeOn(cr, style, line, std::size(line), kWidth, kHeight, &only, way == 0 ? &plan : nullptr);
            planned += way == 0 && cairo_get_dash_count(cr) > static_cast<int>(style.dashes.size());
            cairo_destroy(cr);
            cairo_surface_destroy(rows);
        }
        if (bytes[0] != bytes[1]) return false;
    }
    return planned > 0;
}

}  // namespace

bool CairoLines::DashPlansHold() {
    Probe probe = dashProbe.load();
    if (probe == Probe::NotRun) {
        probe = ProbeDashPlans() ? Probe::Holds : Probe::Differs;
        dashProbe.store(probe);
    }
    return probe == Probe::Holds;
}

void CairoLines::MisplanDashesForTest(bool misplan) {
    misplanDashes.store(misplan);
    dashProbe.store(Probe::NotRun);
}

}  // namespace qcanvas
