#include "platform/canvas/wx/WxCanvas.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/canvas/TextLayout.h"
#include "platform/canvas/wx/CairoBands.h"
#include "platform/canvas/wx/CairoLines.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "platform/text/Utf8.h"

namespace qcanvas {
namespace {

constexpr double kHimetricPerInch = 2540.0;
// Device coordinates beyond this are cut away (lines) or held at the limit (other shapes)
// before drawing: the graphics back end works in fixed point and cannot take points "at
// infinity".
constexpr double kDrawableLimit = 1.0e6;

// std::lround, with halves away from zero, done inline and without branches for a coordinate
// within the drawable range (every point of every line passes here): its truncation and the
// part it cut away are exact there.
int RoundCoordinate(double v) {
    if (!(std::fabs(v) <= kDrawableLimit)) return static_cast<int>(std::lround(v));
    const int whole = static_cast<int>(v);
    const double rest = v - whole;
    return whole + static_cast<int>(rest >= 0.5) - static_cast<int>(rest <= -0.5);
}

int DeviceCoordinate(double v) { return RoundCoordinate(std::clamp(v, -kDrawableLimit, kDrawableLimit)); }

// The faces the program asks for and the installed faces that draw them.
wxString FaceFor(const std::string& face, bool& symbol) {
    symbol = false;
    if (face == "Arial") return "Liberation Sans";
    if (face == "Wingdings") {
        symbol = true;
        return "DejaVu Sans";
    }
    if (face == "Times New Roman") return "Liberation Serif";
    if (face == "Courier New") return "Liberation Mono";
    return wxString::FromUTF8(face.c_str());
}

constexpr unsigned char kBell = 0x25;

// Unicode character of a Wingdings byte; 0 for the bell (drawn), the byte itself otherwise.
wchar_t SymbolChar(unsigned char b) {
    if (b >= 0x5E && b <= 0x69) return static_cast<wchar_t>(0x2648 + (b - 0x5E));
    if (b == kBell) return 0;
    return static_cast<wchar_t>(b);
}

// Where in `utf8` (well-formed) the characters start that pango draws in `font` as a box of
// their code, none of the installed faces holding them: the byte offsets, in order.
std::vector<std::size_t> BoxedCharacters(const std::string& utf8, const PangoFontDescription* font) {
    std::vector<std::size_t> boxed;
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
        PangoLayoutIter* runs = pango_layout_get_iter(layout);
        do {
            const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
            if (!run) continue;  // the line's end
            for (int i = 0; i < run->glyphs->num_glyphs; ++i)
                if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG)
                    boxed.push_back(static_cast<std::size_t>(run->item->offset + run->glyphs->log_clusters[i]));
        } while (pango_layout_iter_next_run(runs));
        pango_layout_iter_free(runs);
        std::sort(boxed.begin(), boxed.end());
    }
    g_object_unref(layout);
    g_object_unref(context);
    return boxed;
}

// A line of text for the toolkit in `font`. A text that is not well-formed UTF-8 keeps its
// well-formed characters and shows each stray byte as the replacement character, instead of
// vanishing. A character that no installed face holds is drawn and measured as '?', what a
// conversion to Windows-1252 makes of a character the code page lacks: pango would draw a box
// of its code instead, sized by device pixels, many times the text's height where the context
// is scaled down as a printed page's is. A line of printable ASCII, which every face holds,
// goes as it is.
wxString DeviceText(std::string_view line, const PangoFontDescription* font) {
    if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return wxString::FromUTF8(line.data(), line.size());
    std::string text;
    for (std::size_t i = 0; i < line.size();) {
        char32_t cp = 0;
        const std::size_t n = qtext::DecodeUtf8(line.substr(i), cp);
        if (n == 0) qtext::AppendUtf8(text, 0xFFFD);
        else text.append(line.substr(i, n));
        i += n == 0 ? 1 : n;
    }
    std::string drawn;
    std::size_t from = 0;
    for (const std::size_t at : BoxedCharacters(text, font)) {
        if (at < from) continue;  // another glyph of the same character
        drawn.append(text, from, at - from);
        drawn += '?';
        char32_t cp = 0;
        from = at + std::max<std::size_t>(1, qtext::DecodeUtf8(std::string_view(text).substr(at), cp));
    }
    drawn.append(text, from);
    return wxString::FromUTF8(drawn.data(), drawn.size());
}

// The 8 x 8 image of a pattern.
wxImage PatternImage(const Pattern8& pattern) {
    wxImage image(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            ColorRef c = pattern.pixels[static_cast<std::size_t>(y * 8 + x)];
            image.SetRGB(x, y, static_cast<unsigned char>(RedOf(c)), static_cast<unsigned char>(GreenOf(c)),
                         static_cast<unsigned char>(BlueOf(c)));
        }
    return image;
}

// Text measures taken on cairo image surfaces, kept for the life of the program: the screen
// picture is drawn again after every change with mostly the same labels, and each measure
// lays its text out anew. Each is keyed by everything it depends on (see MeasuresOf). When
// full, all are forgotten at once.
class SharedMeasures {
public:
    template <class Measure>
    int Get(const std::string& key, Measure measure) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (auto known = sizes_.find(key); known != sizes_.end()) return known->second;
        }
        const int size = measure();
        const std::lock_guard<std::mutex> lock(mutex_);
        if (sizes_.size() >= kMaxSizes) sizes_.clear();
        sizes_.emplace(key, size);
        return size;
    }

private:
    static constexpr std::size_t kMaxSizes = 1 << 12;  // a screen picture measures some tens
    std::mutex mutex_;
    std::unordered_map<std::string, int> sizes_;
};

SharedMeasures& Measures() {
    static SharedMeasures measures;
    return measures;
}

void AppendBytes(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

void AppendFontOptions(std::string& key, cairo_font_options_t* options) {
    const int fields[] = {cairo_font_options_get_antialias(options), cairo_font_options_get_subpixel_order(options),
                          cairo_font_options_get_hint_style(options), cairo_font_options_get_hint_metrics(options)};
    AppendBytes(key, fields, sizeof fields);
    const char* variations = cairo_font_options_get_variations(options);
    key += variations ? variations : "";
    key += '\0';
}

// What wx's measures of a text in `font` depend on besides the text, on a DC that draws with
// the cairo context `cr`: the font as the context measures it, the context's matrix and font
// options and its surface's, and the font resolution of this thread's cairo font map (wx lays
// each text out with pango_cairo_create_layout on the DC's context).
std::string MeasuresOf(const wxFont& font, cairo_t* cr) {
    const wxFont drawn = CairoBands::AsDrawn(font);
    const PangoFontDescription* description = drawn.GetNativeFontInfo()->description;
    std::string key;
    char* text = pango_font_description_to_string(description);
    key += text;
    g_free(text);
    key += '\0';
    const int size[] = {pango_font_description_get_size(description),
                        pango_font_description_get_size_is_absolute(description) ? 1 : 0};
    AppendBytes(key, size, sizeof size);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    AppendBytes(key, &matrix, sizeof matrix);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_get_font_options(cr, options);
    AppendFontOptions(key, options);
    cairo_surface_get_font_options(cairo_get_target(cr), options);
    AppendFontOptions(key, options);
    cairo_font_options_destroy(options);
    const double resolution =
        pango_cairo_font_map_get_resolution(PANGO_CAIRO_FONT_MAP(pango_cairo_font_map_get_default()));
    AppendBytes(key, &resolution, sizeof resolution);
    return key;
}

}  // namespace

wxColour WxCanvas::Colour(ColorRef c) {
    return wxColour(static_cast<unsigned char>(RedOf(c)), static_cast<unsigned char>(GreenOf(c)),
                    static_cast<unsigned char>(BlueOf(c)));
}

WxCanvas::WxCanvas(wxDC& dc, const WxCanvasOptions& options)
    : dc_(dc), origin_(options.deviceOrigin), printing_(options.printing) {
    wxSize ppi = dc.GetPPI();
    ppiX_ = options.ppiX > 0 ? options.ppiX : (ppi.x > 0 ? ppi.x : 96);
    ppiY_ = options.ppiY > 0 ? options.ppiY : (ppi.y > 0 ? ppi.y : 96);
    size_ = options.deviceSize.x > 0 ? options.deviceSize : dc.GetSize();
    dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc_.SetTextForeground(*wxBLACK);
    if (!printing_) lines_ = CairoLines::For(dc_);
    if (options.bands > 0 && lines_) {
        bands_ = std::make_unique<CairoBands>(lines_->Context(), lines_->OffsetEnabled(), options.bands);
        lines_->SendTo(bands_.get());
    }
    ApplyPen();
    ApplyBrush();
}

WxCanvas::~WxCanvas() {
    Flush();
    dc_.DestroyClippingRegion();
    dc_.SetPen(wxNullPen);
    dc_.SetBrush(wxNullBrush);
    dc_.SetFont(wxNullFont);
}

Extent WxCanvas::SurfaceExtent() const {
    return Extent{static_cast<int>(size_.x * kHimetricPerInch / ppiX_),
                  static_cast<int>(size_.y * kHimetricPerInch / ppiY_)};
}

wxPoint WxCanvas::ToDevice(Point p) const {
    return wxPoint(DeviceCoordinate(origin_.x + p.x * ppiX_ / kHimetricPerInch),
                   DeviceCoordinate(origin_.y - p.y * ppiY_ / kHimetricPerInch));
}

Point WxCanvas::ToLogical(wxPoint d) const {
    return Point{static_cast<int>(std::lround((d.x - origin_.x) * kHimetricPerInch / ppiX_)),
                 static_cast<int>(std::lround(-(d.y - origin_.y) * kHimetricPerInch / ppiY_))};
}

wxRect WxCanvas::ToDevice(const Rect& r) const {
    wxPoint a = ToDevice(Point{r.left, r.top});
    wxPoint b = ToDevice(Point{r.right, r.bottom});
    return wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                  wxSize(std::abs(b.x - a.x), std::abs(b.y - a.y)));
}

// A drawing goes back and forth between a few pens (whole and half hours, lines and labels):
// each wx pen is made once.
void WxCanvas::ApplyPen() {
    for (const auto& [pen, made] : pens_)
        if (pen == pen_) {
            SelectPen(made);
            return;
        }
    if (pens_.size() >= kMaxPens) pens_.clear();
    pens_.emplace_back(pen_, MakePen());
    SelectPen(pens_.back().second);
}

wxPen WxCanvas::MakePen() const {
    if (pen_.style == PenStyle::Null) return *wxTRANSPARENT_PEN;
    int width = std::max(1, static_cast<int>(std::lround(pen_.width * ppiX_ / kHimetricPerInch)));
    wxPen pen(Colour(pen_.color), width, wxPENSTYLE_SOLID);
    if (pen_.style == PenStyle::Dash) {
        // 18 pixels on, 6 off, as the classic dashed pen (wx scales dashes by the width).
        static const wxDash dashes[] = {18, 6};
        pen.SetStyle(wxPENSTYLE_USER_DASH);
        pen.SetDashes(2, dashes);
        pen.SetCap(wxCAP_BUTT);
    } else if (pen_.style == PenStyle::Dot) {
        pen.SetStyle(wxPENSTYLE_DOT);
        pen.SetCap(wxCAP_BUTT);
    } else {
        pen.SetCap(wxCAP_ROUND);
    }
    pen.SetJoin(wxJOIN_ROUND);
    return pen;
}

void WxCanvas::SelectPen(const wxPen& pen) {
    dcPen_ = pen;
    dcPenSet_ = false;
    if (lines_) lines_->SetPen(pen);
}

void WxCanvas::PenToDc() {
    if (dcPenSet_) return;
    dc_.SetPen(dcPen_);
    dcPenSet_ = true;
}

void WxCanvas::ApplyBrush() {
    switch (brush_.style) {
        case BrushStyle::Null:
            dc_.SetBrush(*wxTRANSPARENT_BRUSH);
            return;
        case BrushStyle::Solid:
            dc_.SetBrush(wxBrush(Colour(brush_.color)));
            return;
        case BrushStyle::Pattern: {
            dc_.SetBrush(wxBrush(wxBitmap(PatternImage(brush_.pattern))));
            return;
        }
    }
}

void WxCanvas::SetPen(const Pen& pen) {
    if (pen == pen_) return;
    FlushLines();
    pen_ = pen;
    ApplyPen();
}

void WxCanvas::SetBrush(const Brush& brush) {
    if (brush == brush_) return;
    FlushLines();
    brush_ = brush;
    ApplyBrush();
}

void WxCanvas::SetFont(const Font& font) {
    if (font == font_ && selected_->pixelSize > 0) return;
    FlushLines();
    font_ = font;
    auto made = std::find_if(fonts_.begin(), fonts_.end(), [&](const MadeFont& m) { return m.font == font; });
    if (made == fonts_.end()) {
        if (fonts_.size() >= kMaxFonts) fonts_.clear();
        made = fonts_.insert(fonts_.end(), MakeFont(font));
    }
    selected_ = &*made;
    dc_.SetFont(selected_->wx);
    if (bands_) bandsFont_ = bands_->SetFont(selected_->wx);
}

WxCanvas::MadeFont WxCanvas::MakeFont(const Font& font) {
    MadeFont made;
    made.font = font;
    wxString face = FaceFor(font.face, made.symbol);
    double em = font.height < 0 ? -font.height * ppiY_ / kHimetricPerInch
                                : (font.height > 0 ? font.height * ppiY_ / kHimetricPerInch : 0.0);
    if (em <= 0) em = 12.0;
    // The em size in device pixels, given to the DC as points at the DC's own resolution
    // (wx's pixel sizes stand for the line height, not the em).
    const double dcPpi = dc_.GetPPI().y > 0 ? dc_.GetPPI().y : 96.0;
    wxFontInfo info(std::max(0.5, em * 72.0 / dcPpi));
    info.FaceName(face);
    if (font.italic) info.Italic();
    wxFont wxf(info);
    if (font.weight > 0) wxf.SetNumericWeight(std::clamp(font.weight, 1, 1000));
    if (font.height > 0) {
        // A cell height: scale the em so that ascent + descent makes the cell.
        dc_.SetFont(wxf);
        int cell = DcCharHeight(lines_ ? MeasuresOf(wxf, lines_->Context()) : std::string());
        if (cell > 0) {
            em = em * em / cell;
            wxf.SetFractionalPointSize(std::max(0.5, em * 72.0 / dcPpi));
        }
    }
    made.pixelSize = std::max(1, static_cast<int>(std::lround(em)));
    made.measures = lines_ ? MeasuresOf(wxf, lines_->Context()) : std::string();
    made.wx = wxf;
    return made;
}

void WxCanvas::SetTextColor(ColorRef color) {
    textColor_ = color;
    dc_.SetTextForeground(Colour(color));
}

void WxCanvas::ResetClip() {
    if (bands_) bands_->ClipChanged();
    dc_.DestroyClippingRegion();
    // A graphics DC over a context without a size (a PDF page) clips "to its size" here, that
    // is to nothing: lift that clip, the page has no edge to keep.
    if (wxGraphicsContext* gc = dc_.GetGraphicsContext(); gc && dc_.GetSize() == wxSize(0, 0)) gc->ResetClip();
}

void WxCanvas::ApplyClip() {
    ResetClip();
    if (clip_.size() == 1) {
        dc_.SetClippingRegion(ToDevice(clip_[0]));
    } else if (!clip_.empty()) {
        wxRegion region;
        for (const Rect& r : clip_) region.Union(ToDevice(r));
        dc_.SetDeviceClippingRegion(region);
    }
}

void WxCanvas::SetClip(const std::optional<Rect>& clip) {
    FlushLines();
    clip_.clear();
    if (clip) clip_.push_back(*clip);
    ApplyClip();
}

void WxCanvas::SetClipUnion(const Rect& a, const Rect& b) {
    FlushLines();
    clip_ = {a, b};
    ApplyClip();
}

std::pair<double, double> WxCanvas::DeviceExact(Point p) const {
    return {origin_.x + p.x * ppiX_ / kHimetricPerInch, origin_.y - p.y * ppiY_ / kHimetricPerInch};
}

namespace {

// Cuts the segment a-b to the square |x|, |y| <= kDrawableLimit. False when nothing is left.
bool ClipSegment(std::pair<double, double>& a, std::pair<double, double>& b) {
    double t0 = 0, t1 = 1;
    if (!ClipSegmentToBox(a.first, a.second, b.first, b.second,
                          {-kDrawableLimit, -kDrawableLimit, kDrawableLimit, kDrawableLimit}, t0, t1))
        return false;
    const double dx = b.first - a.first, dy = b.second - a.second;
    const auto start = a;
    a = {start.first + t0 * dx, start.second + t0 * dy};
    b = {start.first + t1 * dx, start.second + t1 * dy};
    return true;
}

wxPoint Rounded(const std::pair<double, double>& p) {
    return wxPoint(RoundCoordinate(p.first), RoundCoordinate(p.second));
}

}  // namespace

// Consecutive points that round to the same pixel are sent once: a year-long curve has many
// more points than pixels. A run that stays on one pixel is still sent as a segment (a dot).
void WxCanvas::DrawPath(const std::vector<std::pair<double, double>>& path) {
    std::vector<wxPoint>& run = run_;
    run.clear();
    auto flushRun = [&]() {
        if (run.size() == 1) run.push_back(run.back());
        if (run.size() >= 2) StrokeRun(run.data(), run.size());
        run.clear();
    };
    for (std::size_t i = 1; i < path.size(); ++i) {
        auto a = path[i - 1], b = path[i];
        const bool inside = std::fabs(a.first) <= kDrawableLimit && std::fabs(a.second) <= kDrawableLimit &&
                            std::fabs(b.first) <= kDrawableLimit && std::fabs(b.second) <= kDrawableLimit;
        if (!inside) {
            flushRun();
            if (ClipSegment(a, b)) {
                wxPoint seg[2] = {Rounded(a), Rounded(b)};
                StrokeRun(seg, 2);
            }
            continue;
        }
        if (run.empty()) run.push_back(Rounded(a));
        const wxPoint next = Rounded(b);
        if (next != run.back()) run.push_back(next);
    }
    flushRun();
}

void WxCanvas::StrokeRun(const wxPoint* points, std::size_t count) {
    if (lines_ && lines_->Stroke(points, count)) return;
    DrawBands();
    PenToDc();
    dc_.DrawLines(static_cast<int>(count), points);
}

void WxCanvas::FlushLines() {
    if (pending_.size() >= 2) DrawPath(pending_);
    pending_.clear();
}

void WxCanvas::Flush() {
    FlushLines();
    DrawBands();
}

void WxCanvas::DrawBands() {
    if (bands_) bands_->Draw();
}

void WxCanvas::MoveTo(Point p) {
    FlushLines();
    position_ = p;
}

void WxCanvas::LineTo(Point p) {
    if (pen_.style == PenStyle::Null) {
        position_ = p;
        return;
    }
    if (pending_.empty()) pending_.push_back(DeviceExact(position_));
    pending_.push_back(DeviceExact(p));
    position_ = p;
}

void WxCanvas::Polyline(const std::vector<Point>& points) {
    FlushLines();
    if (points.size() < 2 || pen_.style == PenStyle::Null) return;
    std::vector<std::pair<double, double>> d;
    d.reserve(points.size());
    for (const Point& p : points) d.push_back(DeviceExact(p));
    DrawPath(d);
}

void WxCanvas::Rectangle(const Rect& r) {
    Flush();
    PenToDc();
    dc_.DrawRectangle(ToDevice(r));
}

void WxCanvas::Ellipse(const Rect& r) {
    Flush();
    PenToDc();
    dc_.DrawEllipse(ToDevice(r));
}

void WxCanvas::Polygon(const std::vector<Point>& points) {
    FlushLines();
    if (points.size() < 2) return;
    DrawBands();
    std::vector<wxPoint> d;
    for (const Point& p : points) d.push_back(ToDevice(p));
    PenToDc();
    dc_.DrawPolygon(static_cast<int>(d.size()), d.data(), 0, 0, wxODDEVEN_RULE);
}

void WxCanvas::FillRect(const Rect& r, ColorRef color) {
    FlushLines();
    wxRect d = ToDevice(r);
    if (bands_ && bands_->FillRectangle(d, Colour(color))) return;
    DrawBands();
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(wxBrush(Colour(color)));
    dc_.DrawRectangle(d);
    ApplyPen();
    ApplyBrush();
}

// --- text ---

int WxCanvas::DeviceWidth(std::string_view line) {
    // Each text is measured through a new layout of the toolkit; a label is measured several
    // times (its box, its lines, its words), so the widths of the selected font are kept.
    auto& widths = selected_->widths;
    auto known = widths.find(line);
    if (known != widths.end()) return known->second;
    const int width = MeasureLine(line);
    widths.emplace(std::string(line), width);
    return width;
}

int WxCanvas::DcTextWidth(const wxString& text) {
    const std::string& measures = selected_->measures;
    if (measures.empty()) return dc_.GetTextExtent(text).x;
    const wxCharBuffer utf8 = text.utf8_str();
    std::string key = measures;
    key += 'w';
    key.append(utf8.data(), utf8.length());
    return Measures().Get(key, [&] { return dc_.GetTextExtent(text).x; });
}

int WxCanvas::DcCharHeight(const std::string& measures) {
    if (measures.empty()) return dc_.GetCharHeight();
    return Measures().Get(measures + 'h', [&] { return dc_.GetCharHeight(); });
}

int WxCanvas::MeasureLine(std::string_view line) {
    if (!selected_->symbol) return DcTextWidth(DeviceText(line, selected_->wx.GetNativeFontInfo()->description));
    int width = 0;
    wxString run;
    for (char c : line) {
        wchar_t w = SymbolChar(static_cast<unsigned char>(c));
        if (w == 0) {
            width += selected_->pixelSize;
        } else {
            run += w;
        }
    }
    if (!run.empty()) width += DcTextWidth(run);
    return width;
}

Extent WxCanvas::MeasureText(std::string_view text) {
    FlushLines();
    return Extent{static_cast<int>(std::lround(DeviceWidth(text) * kHimetricPerInch / ppiX_)), LineHeight()};
}

int WxCanvas::LineHeight() {
    int& charHeight = selected_->charHeight;
    if (charHeight < 0) charHeight = DcCharHeight(selected_->measures);
    return static_cast<int>(std::lround(charHeight * kHimetricPerInch / ppiY_));
}

void WxCanvas::DrawBell(wxPoint topLeft, int size) {
    // A small bell in the text colour: a dome with a flared rim and a clapper.
    const double s = size;
    auto P = [&](double fx, double fy) {
        return wxPoint(topLeft.x + static_cast<int>(std::lround(fx * s)),
                       topLeft.y + static_cast<int>(std::lround(fy * s)));
    };
    wxPoint body[] = {P(0.50, 0.12), P(0.66, 0.20), P(0.72, 0.40), P(0.74, 0.62), P(0.88, 0.78),
                      P(0.12, 0.78), P(0.26, 0.62), P(0.28, 0.40), P(0.34, 0.20)};
    wxColour colour = Colour(textColor_);
    int r = std::max(1, static_cast<int>(std::lround(0.08 * s)));
    wxPoint clapper = P(0.50, 0.86);
    const wxRect clapperBox(clapper.x - r, clapper.y - r, 2 * r, 2 * r);  // as DrawCircle gives it
    if (bands_ && bands_->FilledPolygon(body, std::size(body), colour) && bands_->FilledEllipse(clapperBox, colour))
        return;
    DrawBands();
    dc_.SetPen(wxPen(colour, 1));
    dc_.SetBrush(wxBrush(colour));
    dc_.DrawPolygon(static_cast<int>(std::size(body)), body);
    dc_.DrawCircle(clapper, r);
    ApplyPen();
    ApplyBrush();
}

void WxCanvas::DrawRun(const wxString& run, wxPoint topLeft) {
    if (bands_ && bandsFont_ && run.find('\n') == wxString::npos) {
        const wxCharBuffer utf8 = run.utf8_str();
        const int lineHeight = std::max(selected_->charHeight, selected_->pixelSize);
        if (bands_->Text(std::string(utf8.data(), utf8.length()), topLeft, lineHeight, Colour(textColor_)))
            return;
    }
    DrawBands();
    dc_.DrawText(run, topLeft);
}

void WxCanvas::DrawLine(std::string_view line, wxPoint topLeft) {
    if (!selected_->symbol) {
        DrawRun(DeviceText(line, selected_->wx.GetNativeFontInfo()->description), topLeft);
        return;
    }
    int x = topLeft.x;
    wxString run;
    auto flush = [&]() {
        if (run.empty()) return;
        DrawRun(run, wxPoint(x, topLeft.y));
        x += DcTextWidth(run);
        run.clear();
    };
    for (char c : line) {
        wchar_t w = SymbolChar(static_cast<unsigned char>(c));
        if (w == 0) {
            flush();
            DrawBell(wxPoint(x, topLeft.y), selected_->pixelSize);
            x += selected_->pixelSize;
        } else {
            run += w;
        }
    }
    flush();
}

void WxCanvas::DrawText(std::string_view text, const Rect& box, unsigned flags) {
    FlushLines();
    if (selected_->pixelSize == 0) SetFont(font_);
    const int lineHeight = LineHeight();
    TextLayoutResult layout = LayoutText(text, box, flags, lineHeight, [this](std::string_view s) {
        return static_cast<int>(std::lround(DeviceWidth(s) * kHimetricPerInch / ppiX_));
    });
    if (layout.lines.empty()) return;
    if (layout.clip) {
        ApplyClip();
        dc_.SetClippingRegion(ToDevice(box));  // intersects with the clip in force
        if (bands_) bands_->ClipChanged();
    }
    for (const TextLine& line : layout.lines) DrawLine(line.text, ToDevice(line.topLeft));
    if (layout.clip) ApplyClip();
}

// --- pictures and hatches ---

void WxCanvas::DrawPicture(const RasterView& picture, const PixelRect& source, const Rect& dest) {
    FlushLines();
    if (!picture.IsOk()) return;
    int left = std::clamp(source.left, 0, picture.width);
    int top = std::clamp(source.top, 0, picture.height);
    int right = std::clamp(source.right, 0, picture.width);
    int bottom = std::clamp(source.bottom, 0, picture.height);
    wxRect d = ToDevice(dest);
    if (right <= left || bottom <= top || d.width <= 0 || d.height <= 0) return;
    DrawBands();
    const int w = right - left, h = bottom - top;
    wxImage image(w, h, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row =
            picture.pixels + (static_cast<std::size_t>(top + y) * picture.width + left) * picture.channels;
        unsigned char* o = out + static_cast<std::size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x, row += picture.channels, o += 3) {
            o[0] = row[0];
            o[1] = row[1];
            o[2] = row[2];
        }
    }
    image.Rescale(d.width, d.height, wxIMAGE_QUALITY_NORMAL);
    dc_.DrawBitmap(wxBitmap(image), d.GetTopLeft(), false);
}

void WxCanvas::MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) {
    FlushLines();
    if (points.size() < 3) return;
    DrawBands();
    // pixel AND colour leaves the pixel unchanged where the pattern is white and paints the
    // pattern colour where it is black (exact for black-and-white hatches): a stipple whose
    // white pixels are masked out.
    wxImage image = PatternImage(pattern);
    image.SetMaskColour(255, 255, 255);
    wxBitmap stipple(image);
    wxBrush brush(stipple);
    brush.SetStyle(wxBRUSHSTYLE_STIPPLE_MASK);
    std::vector<wxPoint> d;
    for (const Point& p : points) d.push_back(ToDevice(p));
    dc_.SetPen(*wxTRANSPARENT_PEN);
    dc_.SetBrush(brush);
    dc_.DrawPolygon(static_cast<int>(d.size()), d.data(), 0, 0, wxODDEVEN_RULE);
    ApplyPen();
    ApplyBrush();
}

// --- pages on a cairo context ---

void* CairoContextOf(wxDC& dc) { return dc.GetHandle(); }

void DrawOnCairo(void* cr, const WxCanvasOptions& options, const std::function<void(Canvas&)>& draw) {
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!cr || !renderer) return;
    cairo_t* context = static_cast<cairo_t*>(cr);
    cairo_save(context);
    {
        wxGCDC dc(renderer->CreateContextFromNativeContext(context));
        WxCanvas canvas(dc, options);
        draw(canvas);
        canvas.Flush();
    }
    cairo_restore(context);
}

}  // namespace qcanvas
