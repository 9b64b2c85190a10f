#include "platform/canvas/wx/CairoLines.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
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

// The path of a dashed line from where it first comes within kDashCutMargin of the surface to
// where it last leaves, and the dash offset of that start. A line that stays within the margin
// is the whole line with offset 0, as wx strokes it. With `only`, the path ends after the last
// segment that can reach those rows.
void DashedPath(cairo_t* context, const CairoLines::Style& style, const wxPoint* points, std::size_t count,
                double shift, double width, double height, const CairoLines::Rows* only) {
    constexpr double margin = CairoLines::kDashCutMargin;
    const SegmentBox box{-margin - shift, -margin - shift, width + margin - shift, height + margin - shift};
    std::size_t first = 0, last = 0;
    double start = 0, end = 1;
    for (std::size_t i = 1; i < count; ++i) {
        double t0 = 0, t1 = 1;
        if (!ClipSegmentToBox(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, box, t0, t1)) continue;
        if (first == 0) {
            first = i;
            start = t0;
        }
        last = i;
        end = t1;
    }
    if (first == 0) return;  // nowhere near the surface: nothing to stroke
    if (only) {
        // Only the end is cut: the dashes' phase at a point is what cairo accumulates along
        // everything before it, which an offset computed here would not match to the bit.
        const double bottom = only->bottom + CairoLines::Reach(style), top = only->top - CairoLines::Reach(style);
        std::size_t to = last;
        while (to >= first && (std::max(points[to - 1].y, points[to].y) < top ||
                               std::min(points[to - 1].y, points[to].y) > bottom))
            --to;
        if (to < first) return;
        if (to < last) {
            last = to;
            end = 1;
        }
    }
    auto at = [&](std::size_t i, double t, double& x, double& y) {
        const double ax = points[i - 1].x, ay = points[i - 1].y;
        x = ax + t * (points[i].x - ax);
        y = ay + t * (points[i].y - ay);
    };
    double before = 0;
    for (std::size_t i = 1; i < first; ++i)
        before += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    double x = 0, y = 0;
    at(first, start, x, y);
    before += std::hypot(x - points[first - 1].x, y - points[first - 1].y);
    cairo_move_to(context, x, y);
    for (std::size_t i = first; i < last; ++i) cairo_line_to(context, points[i].x, points[i].y);
    at(last, end, x, y);
    cairo_line_to(context, x, y);
    double period = 0;
    for (double d : style.dashes) period += d;
    const double offset = start == 0 && first == 1 ? 0.0 : std::fmod(before, period);
    cairo_set_dash(context, style.dashes.data(), static_cast<int>(style.dashes.size()), offset);
}

}  // namespace

void CairoLines::StrokeOn(cairo_t* context, const Style& style, const wxPoint* points, std::size_t count,
                          double surfaceWidth, double surfaceHeight, const Rows* only) {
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
        DashedPath(context, style, points, count, shift, surfaceWidth, surfaceHeight, only);
    }
    cairo_set_source_rgba(context, style.red, style.green, style.blue, 1.0);
    cairo_set_line_width(context, style.width);
    cairo_set_line_cap(context, style.cap);
    cairo_set_line_join(context, style.join);
    cairo_stroke(context);
    if (style.offset) cairo_translate(context, -shift, -shift);
}

}  // namespace qcanvas
