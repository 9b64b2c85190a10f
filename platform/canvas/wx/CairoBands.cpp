#include "platform/canvas/wx/CairoBands.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <math.h>
#include <optional>

#include "platform/threads/WorkerPool.h"

namespace qcanvas {
namespace {

bool SameStyle(const CairoLines::Style& a, const CairoLines::Style& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.width == b.width && a.cap == b.cap &&
           a.join == b.join && a.dashes == b.dashes && a.offset == b.offset;
}

}  // namespace

CairoBands::CairoBands(cairo_t* context, bool offset, int bands)
    : bands_(std::max(1, bands)),
      context_(context),
      surface_(cairo_get_target(context)),
      width_(cairo_image_surface_get_width(surface_)),
      height_(cairo_image_surface_get_height(surface_)),
      antialias_(cairo_get_antialias(context)),
      tolerance_(cairo_get_tolerance(context)),
      fontOptions_(cairo_font_options_create()),
      offset_(offset) {
    cairo_get_font_options(context, fontOptions_);
}

CairoBands::~CairoBands() {
    for (const ShapeOp& shape : shapes_) cairo_path_destroy(shape.path);
    if (paths_) cairo_destroy(paths_);
    for (PangoFontDescription* font : fonts_) pango_font_description_free(font);
    cairo_font_options_destroy(fontOptions_);
}

// The DC's clip as rectangles, read from its context once after each change. A clip that
// covers the whole surface is no clip.
int CairoBands::CurrentClip() {
    if (clip_ >= 0) return clip_;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(context_);
    if (list->status != CAIRO_STATUS_SUCCESS) {
        cairo_rectangle_list_destroy(list);
        return -1;
    }
    Clip clip;
    clip.top = height_;
    clip.bottom = 0;
    for (int i = 0; i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        clip.rectangles.push_back(r);
        clip.top = std::min(clip.top, static_cast<int>(std::floor(r.y)));
        clip.bottom = std::max(clip.bottom, static_cast<int>(std::ceil(r.y + r.height)));
    }
    cairo_rectangle_list_destroy(list);
    if (clip.rectangles.size() == 1) {
        const cairo_rectangle_t& r = clip.rectangles[0];
        if (r.x == 0 && r.y == 0 && r.width == width_ && r.height == height_) clip.rectangles.clear();
    }
    clips_.push_back(std::move(clip));
    clip_ = static_cast<int>(clips_.size()) - 1;
    return clip_;
}

std::optional<CairoBands::Op> CairoBands::Place(Kind kind, std::size_t index, double top, double bottom) {
    const int clip = CurrentClip();
    if (clip < 0) return std::nullopt;
    const Clip& c = clips_[static_cast<std::size_t>(clip)];
    const int first = std::max({c.top, 0, static_cast<int>(std::max(-1.0, std::floor(top)))});
    const int last = std::min({c.bottom, height_, static_cast<int>(std::min(height_ + 1.0, std::ceil(bottom)))});
    return Op{kind, clip, first, std::max(first, last), index};
}

bool CairoBands::Stroke(const CairoLines::Style& style, const wxPoint* points, std::size_t count) {
    // Lines go back and forth between a few pens (whole and half hours): a style is looked for
    // among the last ones kept.
    std::size_t kept = styles_.size();
    for (std::size_t i = styles_.size(); i > 0 && i + kStylesLookedAt > styles_.size(); --i)
        if (SameStyle(styles_[i - 1], style)) {
            kept = i - 1;
            break;
        }
    if (kept == styles_.size()) styles_.push_back(style);
    int top = points[0].y, bottom = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const double reach = CairoLines::Reach(style);
    const std::optional<Op> op = Place(Kind::Stroke, strokes_.size(), top - reach, bottom + reach);
    if (!op) return false;
    if (op->top == op->bottom) return true;  // nothing of it can show
    ops_.push_back(*op);
    strokes_.push_back(StrokeOp{static_cast<int>(kept), points_.size(), count});
    points_.insert(points_.end(), points, points + count);
    return true;
}

wxFont CairoBands::AsDrawn(const wxFont& font) {
    GdkScreen* screen = gdk_screen_get_default();
    const float scaling = screen ? float(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
    return scaling == 1.0f ? font : font.Scaled(scaling);
}

bool CairoBands::SetFont(const wxFont& font) {
    font_ = -1;
    if (!font.IsOk() || font.GetUnderlined() || font.GetStrikethrough()) return false;
    const wxFont used = AsDrawn(font);
    const PangoFontDescription* description = used.GetNativeFontInfo()->description;
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (pango_font_description_equal(fonts_[i], description)) {
            font_ = static_cast<int>(i);
            return true;
        }
    fonts_.push_back(pango_font_description_copy(description));
    font_ = static_cast<int>(fonts_.size()) - 1;
    return true;
}

bool CairoBands::Text(const std::string& utf8, const wxPoint& topLeft, int lineHeight, const wxColour& colour) {
    if (font_ < 0) return false;
    // Glyphs may reach beyond their line (accents, descenders, italics): a line's height more
    // on each side is kept.
    const double reach = lineHeight + 2;
    const std::optional<Op> op = Place(Kind::Text, texts_.size(), topLeft.y - reach, topLeft.y + lineHeight + reach);
    if (!op) return false;
    if (op->top == op->bottom) return true;
    ops_.push_back(*op);
    texts_.push_back(TextOp{font_, static_cast<double>(topLeft.x), static_cast<double>(topLeft.y), Rgba::Of(colour), utf8});
    return true;
}

CairoBands::Rgba CairoBands::Rgba::Of(const wxColour& colour) {
    return {colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, colour.Alpha() / 255.0};
}

bool CairoBands::FillRectangle(const wxRect& r, const wxColour& colour) {
    if (r.width == 0 || r.height == 0) return true;
    const std::optional<Op> op = Place(Kind::Fill, fills_.size(), r.y, r.y + r.height);
    if (!op) return false;
    if (op->top == op->bottom) return true;
    ops_.push_back(*op);
    fills_.push_back(FillOp{static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                            static_cast<double>(r.height), Rgba::Of(colour)});
    return true;
}

// The paths are made as wx's cairo paths make them: on a context of their own over a 1 x 1
// surface, copied out.
cairo_t* CairoBands::Paths() {
    if (!paths_) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        paths_ = cairo_create(surface);
        cairo_surface_destroy(surface);
    }
    return paths_;
}

bool CairoBands::FilledPolygon(const wxPoint* points, std::size_t count, const wxColour& colour) {
    if (count == 0) return true;
    cairo_t* paths = Paths();
    int top = points[0].y, bottom = points[0].y;
    cairo_new_path(paths);
    cairo_move_to(paths, points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i) {
        cairo_line_to(paths, points[i].x, points[i].y);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    if (points[count - 1] != points[0]) cairo_line_to(paths, points[0].x, points[0].y);
    cairo_close_path(paths);
    return AddShape(cairo_copy_path(paths), top - 2, bottom + 2, colour);
}

bool CairoBands::FilledEllipse(const wxRect& bounds, const wxColour& colour) {
    if (bounds.width <= 0 || bounds.height <= 0) return true;
    cairo_t* paths = Paths();
    double x = bounds.x, y = bounds.y, w = bounds.width, h = bounds.height;
    cairo_new_path(paths);
    cairo_move_to(paths, x + w, y + h / 2.0);
    w /= 2.0;
    h /= 2.0;
    cairo_save(paths);
    cairo_translate(paths, x + w, y + h);
    cairo_scale(paths, w, h);
    cairo_arc(paths, 0.0, 0.0, 1.0, 0.0, 2 * M_PI);
    cairo_restore(paths);
    cairo_close_path(paths);
    return AddShape(cairo_copy_path(paths), bounds.y - 2, bounds.y + bounds.height + 2, colour);
}

bool CairoBands::AddShape(cairo_path_t* path, double top, double bottom, const wxColour& colour) {
    const std::optional<Op> op = Place(Kind::Shape, shapes_.size(), top, bottom);
    if (!op || op->top == op->bottom) {
        cairo_path_destroy(path);
        return op.has_value();
    }
    ops_.push_back(*op);
    shapes_.push_back(ShapeOp{path, Rgba::Of(colour)});
    return true;
}

// The steps of wx's DrawPath with a solid brush and a one-pixel solid pen: the fill, then the
// outline, each shifted by half a pixel where the DC shifts.
void CairoBands::DrawShape(cairo_t* cr, const ShapeOp& shape) const {
    const double shift = offset_ ? 0.5 : 0.0;
    if (offset_) cairo_translate(cr, shift, shift);
    cairo_append_path(cr, shape.path);
    shape.colour.SetSourceOn(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_append_path(cr, shape.path);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
    if (offset_) cairo_translate(cr, -shift, -shift);
}

// The band edges. The rows are shared out into at most `bands` bands of about the same work
// (each row counts the segments of lines and the texts that cross it), so that the busy rows
// of a dial are spread over the threads and empty rows cost nothing. An edge is moved down where it would
// leave a band only a few rows of the clip of a dashed line: cairo 1.16 leaves out a dash whose
// two ends both lie outside the rows a stroke is drawn in (the band's rows within the clip)
// although it crosses them, which in one piece happens only where the clip itself is that thin.
// So a band holds at least a dash's height of such a clip, or none of it.
std::vector<int> CairoBands::Edges() const {
    struct Zone {
        int from, to;  // no edge strictly between
    };
    std::vector<Zone> zones;
    int rows = kMinBandRows;
    std::vector<std::pair<int, int>> seen;  // clip, dash height
    for (const Op& op : ops_) {
        if (op.kind != Kind::Stroke) continue;
        const CairoLines::Style& style = styles_[static_cast<std::size_t>(strokes_[op.index].style)];
        if (style.dashes.empty()) continue;
        const int height =
            static_cast<int>(std::ceil(*std::max_element(style.dashes.begin(), style.dashes.end()) + 2 * style.width)) + 4;
        if (std::find(seen.begin(), seen.end(), std::make_pair(op.clip, height)) != seen.end()) continue;
        seen.emplace_back(op.clip, height);
        rows = std::max(rows, height);
        const Clip& clip = clips_[static_cast<std::size_t>(op.clip)];
        if (clip.rectangles.empty()) {
            zones.push_back({0, height});
            zones.push_back({height_ - height, height_});
        }
        for (const cairo_rectangle_t& r : clip.rectangles) {
            const int top = static_cast<int>(std::floor(r.y)), bottom = static_cast<int>(std::ceil(r.y + r.height));
            zones.push_back({top, top + height});
            zones.push_back({bottom - height, bottom});
        }
    }
    // The work of each row.
    std::vector<std::int64_t> change(static_cast<std::size_t>(height_) + 1, 0);
    auto add = [&](int from, int to, int weight) {
        from = std::clamp(from, 0, height_);
        to = std::clamp(to, 0, height_);
        if (from >= to) return;
        change[static_cast<std::size_t>(from)] += weight;
        change[static_cast<std::size_t>(to)] -= weight;
    };
    for (const Op& op : ops_) {
        if (op.kind != Kind::Stroke) {
            add(op.top, op.bottom, 2);
            continue;
        }
        const StrokeOp& s = strokes_[op.index];
        for (std::size_t i = 1; i < s.count; ++i) {
            const int a = points_[s.first + i - 1].y, b = points_[s.first + i].y;
            add(std::max(std::min(a, b), op.top), std::min(std::max(a, b) + 1, op.bottom), 1);
        }
    }
    std::vector<std::int64_t> work(static_cast<std::size_t>(height_));
    std::int64_t level = 0, total = 0;
    for (int r = 0; r < height_; ++r) {
        level += change[static_cast<std::size_t>(r)];
        work[static_cast<std::size_t>(r)] = level;
        total += level;
    }
    // A small drawing is not worth waking the threads for: a band takes at least kWorkPerBand.
    const std::int64_t bands = std::clamp<std::int64_t>(total / kWorkPerBand + 1, 1, bands_);
    const std::int64_t share = total / bands + 1;
    std::vector<int> edges{0};
    std::int64_t done = 0;
    for (int r = 0; r < height_; ++r) {
        done += work[static_cast<std::size_t>(r)];
        int edge = r + 1;
        if (done < share || edge - edges.back() < rows || edge > height_ - rows) continue;
        for (bool moved = true; moved;) {
            moved = false;
            for (const Zone& z : zones)
                if (z.from < edge && edge < z.to) {
                    edge = z.to;
                    moved = true;
                }
        }
        if (edge > height_ - rows) break;
        edges.push_back(edge);
        done = 0;
        r = edge - 1;
    }
    edges.push_back(height_);
    return edges;
}

void CairoBands::Draw() {
    if (!ops_.empty()) {
        cairo_surface_flush(surface_);
        const std::vector<int> edges = Edges();
        qthreads::RunTasks(static_cast<int>(edges.size()) - 1, [this, &edges](int band) {
            DrawBand(edges[static_cast<std::size_t>(band)], edges[static_cast<std::size_t>(band) + 1]);
        });
        cairo_surface_mark_dirty(surface_);
    }
    ops_.clear();
    for (const ShapeOp& shape : shapes_) cairo_path_destroy(shape.path);
    shapes_.clear();
    fills_.clear();
    strokes_.clear();
    points_.clear();
    styles_.clear();
    texts_.clear();
    clips_.clear();
    clip_ = -1;
}

// One band: its rows of the surface as a surface of their own, with the same coordinates.
void CairoBands::DrawBand(int top, int bottom) const {
    const int stride = cairo_image_surface_get_stride(surface_);
    cairo_surface_t* rows = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(surface_) + static_cast<std::ptrdiff_t>(top) * stride,
        cairo_image_surface_get_format(surface_), width_, bottom - top, stride);
    cairo_surface_set_device_offset(rows, 0, -top);
    cairo_t* cr = cairo_create(rows);
    cairo_set_antialias(cr, antialias_);
    cairo_set_tolerance(cr, tolerance_);
    cairo_set_font_options(cr, fontOptions_);
    const CairoLines::Rows only{top, bottom};
    int clip = -1;
    for (const Op& op : ops_) {
        if (op.bottom <= top || op.top >= bottom) continue;
        if (op.clip != clip) {
            clip = op.clip;
            cairo_reset_clip(cr);
            const Clip& c = clips_[static_cast<std::size_t>(clip)];
            if (!c.rectangles.empty()) {
                cairo_new_path(cr);
                for (const cairo_rectangle_t& r : c.rectangles) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                cairo_clip(cr);
            }
        }
        if (op.kind == Kind::Stroke) {
            const StrokeOp& s = strokes_[op.index];
            CairoLines::StrokeOn(cr, styles_[static_cast<std::size_t>(s.style)], points_.data() + s.first, s.count,
                                 width_, height_, &only);
        } else if (op.kind == Kind::Shape) {
            DrawShape(cr, shapes_[op.index]);
        } else if (op.kind == Kind::Fill) {
            // wx's DrawRectangle with a brush and no pen: the brush's colour, the rectangle.
            const FillOp& f = fills_[op.index];
            f.colour.SetSourceOn(cr);
            cairo_rectangle(cr, f.x, f.y, f.width, f.height);
            cairo_fill(cr);
        } else {
            // The steps of wx's text on a cairo context: colour, a layout with the font, its
            // text, the position of its top left corner.
            const TextOp& t = texts_[op.index];
            t.colour.SetSourceOn(cr);
            PangoLayout* layout = pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, fonts_[static_cast<std::size_t>(t.font)]);
            pango_layout_set_text(layout, t.utf8.data(), static_cast<int>(t.utf8.size()));
            cairo_move_to(cr, t.x, t.y);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(rows);
}

}  // namespace qcanvas
