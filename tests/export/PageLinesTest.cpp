// The DXF file and the PDF page keep every line of the printed dial page, and no more: over every
// dial type and planes of both hemispheres, with every line family on, each piece of line that
// the page draws inside its clip lies on a line of the DXF file and of the PDF page on the
// family's layers, up to where the page's clip (its frame, or the horizon line) ends it; and no
// line of the exports runs beyond that clip. The page is drawn on a recording canvas and the
// exports on recording sinks; lines are compared as geometry, so that the outputs may split them
// into pieces of their own (the PDF page strokes the straight hour lines as chords).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/VectorDrawing.h"
#include "export/VectorSink.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "platform/text/Format.h"
#include "render/DialFrame.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"

namespace {

using qexport::Vec2;

// The pens of the page's line families, each given a colour of its own, and the layers of the
// exports that draw the same families (the page draws some families with another's pen).
struct PenFamily {
    std::int32_t LineStyleSettings::*colour;
    std::int32_t LineStyleSettings::*halfColour;  // null: one pen
    std::vector<std::string> layers;
};

const std::vector<PenFamily>& PenFamilies() {
    static const std::vector<PenFamily> families = {
        {&LineStyleSettings::DayLinesColor, nullptr, {"day lines"}},
        {&LineStyleSettings::FrenchHoursColor, &LineStyleSettings::FrenchHalfHoursColor, {"french lines", "analemma"}},
        {&LineStyleSettings::ItalicHoursColor, &LineStyleSettings::ItalicHalfHoursColor,
         {"italic lines", "elevation lines"}},
        {&LineStyleSettings::BabilonicHoursColor, &LineStyleSettings::BabilonicHalfHoursColor,
         {"babilonic lines", "azimut lines"}},
        {&LineStyleSettings::TemporalHoursColor, &LineStyleSettings::TemporalHalfHoursColor,
         {"temporal lines", "ascendant1 lines", "ascendant2 lines"}},
        {&LineStyleSettings::TwilightHoursColor, &LineStyleSettings::TwilightHalfHoursColor,
         {"twilight lines", "ecliptic1 lines", "ecliptic2 lines"}},
        {&LineStyleSettings::ExtendedHoursColor, &LineStyleSettings::ExtendedHalfHoursColor, {"extended lines"}},
        {&LineStyleSettings::BellColor, nullptr, {"noon line"}},
    };
    return families;
}

// The printer's line styles with a colour per family pen: colour k + 1 for family k (the half
// pens are told apart by their dashes).
LineStyleSettings TellingStyles() {
    LineStyleSettings s = DefaultPrinterSettings();
    const auto& families = PenFamilies();
    for (std::size_t k = 0; k < families.size(); ++k) {
        s.*families[k].colour = static_cast<std::int32_t>(k + 1);
        if (families[k].halfColour) s.*families[k].halfColour = static_cast<std::int32_t>(k + 1);
    }
    s.GnomonColor = 100;
    s.PagesColor = 101;
    s.SelectedPagesColor = 102;
    s.ShadowColor = 103;
    return s;
}

struct Piece {
    Vec2 a, b;
};

struct Box {
    double xMin, xMax, yMin, yMax;
    bool Inside(Vec2 p) const { return xMin < p.x && p.x < xMax && yMin < p.y && p.y < yMax; }
};

// One line of the page: the points a pen went through without being lifted, in dial units,
// with the clip in force.
struct PageLine {
    int family = -1;
    std::vector<Vec2> points;
    Box clip{};
};

// The page's lines, in page units; mapped to dial units once the drawing window is known.
class PageCanvas : public qcanvas::RecordingCanvas {
public:
    PageCanvas() : RecordingCanvas({20000, 28700}, 2540.0 / 600, true) {}

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        open_ = false;
        family_ = -1;
        if (pen.style == qcanvas::PenStyle::Null) return;
        const int c = static_cast<int>(pen.color);
        if (c >= 1 && c <= static_cast<int>(PenFamilies().size())) family_ = c - 1;
    }
    void SetClip(const std::optional<qcanvas::Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        open_ = false;
        clip_ = clip;
    }
    void Rectangle(const qcanvas::Rect& r) override {
        RecordingCanvas::Rectangle(r);
        if (!window_) window_ = r;
    }
    // The log of the lines is not kept: the lines are.
    void MoveTo(qcanvas::Point p) override {
        at_ = p;
        open_ = false;
    }
    void LineTo(qcanvas::Point p) override {
        if (family_ >= 0) {
            if (!open_) {
                lines_.push_back(Raw{family_, {at_}, clip_});
                open_ = true;
            }
            lines_.back().points.push_back(p);
        }
        at_ = p;
    }

    // The lines in dial units: the drawing window (the page's first rectangle) maps the page.
    std::vector<PageLine> Lines(const DialData& dial) const {
        std::vector<PageLine> out;
        if (!window_) return out;
        const double ox = window_->left, oy = window_->top, scale = Scale(dial);
        auto toDial = [&](double px, double py) { return Vec2{dial.XMin + (px - ox) / scale, dial.YMin + (oy - py) / scale}; };
        for (const Raw& raw : lines_) {
            PageLine line;
            line.family = raw.family;
            for (const qcanvas::Point& p : raw.points) line.points.push_back(toDial(p.x, p.y));
            const qcanvas::Rect c = raw.clip ? *raw.clip : *window_;
            const Vec2 a = toDial(c.left, c.top), b = toDial(c.right, c.bottom);
            line.clip = Box{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
            // The page runs the equatorial and southern polar dials' lines 0.4 mm past their
            // horizon line; the exports end them at it.
            const double horizon = dial.TemporalCurves[0].Points[94].Y, band = 45 / scale;
            if (raw.clip && std::fabs(line.clip.yMax - horizon) <= band) line.clip.yMax = std::min(line.clip.yMax, horizon);
            out.push_back(std::move(line));
        }
        return out;
    }
    // Page units per dial unit (the window's right edge is truncated).
    double Scale(const DialData& dial) const {
        return window_ ? (window_->right - window_->left + 0.5) / (dial.XMax - dial.XMin) : 1;
    }

private:
    struct Raw {
        int family;
        std::vector<qcanvas::Point> points;
        std::optional<qcanvas::Rect> clip;
    };
    int family_ = -1;
    std::optional<qcanvas::Rect> clip_;
    std::optional<qcanvas::Rect> window_;
    qcanvas::Point at_;
    bool open_ = false;
    std::vector<Raw> lines_;
};

std::vector<PageLine> PageLines(const DialData& dial, double& scale) {
    const LineStyleSettings styles = TellingStyles();
    qrender::DialViewState view;
    qrender::RenderContext context;
    context.target = qrender::RenderTarget::DialPage;
    context.styles = &styles;
    PageCanvas canvas;
    qrender::DrawDialView(canvas, dial, view, context);
    scale = canvas.Scale(dial);
    return canvas.Lines(dial);
}

// The segments an export draws, sorted by the page family of their layer.
class FamilySink : public qexport::VectorSink {
public:
    FamilySink() : segments_(PenFamilies().size()) {
        for (std::size_t k = 0; k < PenFamilies().size(); ++k)
            for (const std::string& layer : PenFamilies()[k].layers) familyOf_[layer] = static_cast<int>(k);
    }
    void SetLayer(const std::string& layer) override {
        const auto f = familyOf_.find(layer);
        family_ = f == familyOf_.end() ? -1 : f->second;
    }
    void BeginRun(qexport::Stroke) override { pathAt_.reset(); }
    void Segment(Vec2 from, Vec2 to) override {
        if (family_ >= 0) segments_[static_cast<std::size_t>(family_)].push_back({from, to});
    }
    void PathTo(Vec2 point) override {
        if (family_ >= 0 && pathAt_) segments_[static_cast<std::size_t>(family_)].push_back({*pathAt_, point});
        pathAt_ = point;
    }
    void EndRun() override {}
    void Text(Vec2, const std::string&, double, qexport::TextAnchor) override {}
    void SymbolText(Vec2, const std::string&, double) override {}
    void Circle(Vec2, double) override {}
    qexport::TextBox BoxOf(Vec2 at, const std::string& text, double height, qexport::TextAnchor) const override {
        return qexport::CadTextBox(at, text, height);
    }
    const std::vector<std::vector<Piece>>& Segments() const { return segments_; }

private:
    std::map<std::string, int> familyOf_;
    int family_ = -1;
    std::optional<Vec2> pathAt_;
    std::vector<std::vector<Piece>> segments_;
};

double SquaredDistance(Vec2 p, const Piece& s) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = p.x - (s.a.x + t * dx), ey = p.y - (s.a.y + t * dy);
    return ex * ex + ey * ey;
}

// The segments of one family sorted into square cells of the drawing window, so that a point
// asks only its cell.
class SegmentGrid {
public:
    SegmentGrid(const std::vector<Piece>& segments, const DialData& dial, double reach)
        : segments_(segments), x0_(dial.XMin), y0_(dial.YMin), reach_(reach) {
        cell_ = std::max(dial.XMax - dial.XMin, dial.YMax - dial.YMin) / kCells;
        cells_.resize(kCells * kCells);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Piece& s = segments[i];
            const int c0 = Column(std::min(s.a.x, s.b.x) - reach), c1 = Column(std::max(s.a.x, s.b.x) + reach);
            const int r0 = Row(std::min(s.a.y, s.b.y) - reach), r1 = Row(std::max(s.a.y, s.b.y) + reach);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) cells_[static_cast<std::size_t>(r * kCells + c)].push_back(i);
        }
    }
    bool Near(Vec2 p) const {
        for (std::size_t i : cells_[static_cast<std::size_t>(Row(p.y) * kCells + Column(p.x))])
            if (SquaredDistance(p, segments_[i]) <= reach_ * reach_) return true;
        return false;
    }

private:
    static constexpr int kCells = 64;
    int Column(double x) const { return std::clamp(static_cast<int>(std::floor((x - x0_) / cell_)), 0, kCells - 1); }
    int Row(double y) const { return std::clamp(static_cast<int>(std::floor((y - y0_) / cell_)), 0, kCells - 1); }
    const std::vector<Piece>& segments_;
    double x0_, y0_, reach_, cell_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
};

struct Plane {
    int type;
    double latitude;
    double declination;
    double inclination;
};

std::string Describe(const Plane& p) {
    return qtext::Format("DialType=%d Latitude=%g Declination=%g Inclination=%g", p.type, p.latitude, p.declination,
                         p.inclination);
}

// Every line family, the half hours, the extended lines and the horizon. The ascendant and
// ecliptic lines stay off: the exports draw them by rules of their own (the ascendant lines cut
// at the x axis and split at point 46, not 47), so that the page's temporal and twilight pens,
// which draw them too, could not be compared.
void EveryFamilyOn(DialData& d) {
    for (int DialData::*f :
         {&DialData::OreFrancesi, &DialData::OreItaliche, &DialData::OreBabilonesi, &DialData::OreTemporali,
          &DialData::OreCrepuscolari, &DialData::LineeAzimut, &DialData::LineeAltezza, &DialData::Mezzore,
          &DialData::Campana, &DialData::Equinozi, &DialData::Solstizi, &DialData::Altre, &DialData::Lemniscata_tutte,
          &DialData::Lemniscata_inv_prim, &DialData::Lemniscata_est_aut, &DialData::Orizzonte, &DialData::ExtendLines})
        d.*f = 1;
    d.Lemniscata_12 = 0;
    d.Ascendenti1 = d.Ascendenti2 = d.Eclittiche1 = d.Eclittiche2 = 0;
}

struct Missing {
    std::string output;
    int family;
    Vec2 from, to;
    double missing, length;
};

// The part of a-b inside a box (edges included), false when none.
bool ClipToBox(Vec2& a, Vec2& b, const Box& box) {
    double t0 = 0, t1 = 1;
    if (!qcanvas::ClipSegmentToBox(a.x, a.y, b.x, b.y, {box.xMin, box.yMin, box.xMax, box.yMax}, t0, t1)) return false;
    const Vec2 from = a, to = b;
    a = {from.x + t0 * (to.x - from.x), from.y + t0 * (to.y - from.y)};
    b = {from.x + t1 * (to.x - from.x), from.y + t1 * (to.y - from.y)};
    return true;
}

// Which edges of a box a point lies within `tolerance` of: left, right, bottom, top bits.
int EdgesNear(Vec2 p, const Box& box, double tolerance) {
    return (p.x - box.xMin <= tolerance ? 1 : 0) | (box.xMax - p.x <= tolerance ? 2 : 0) |
           (p.y - box.yMin <= tolerance ? 4 : 0) | (box.yMax - p.y <= tolerance ? 8 : 0);
}

std::vector<Missing> MissingLines(const DialData& dial) {
    double scale = 1;
    const std::vector<PageLine> page = PageLines(dial, scale);
    // A page unit (0.01 mm) in dial units: the page's points and its clip are rounded to it.
    const double unit = 1 / scale;
    const double reach = 4 * unit, edge = 2 * unit, step = 100 * unit;
    std::vector<Missing> missing;
    for (auto target : {qexport::Target::Dxf, qexport::Target::Pdf}) {
        FamilySink sink;
        qexport::DrawDialVector(sink, dial, target);
        const auto& segments = sink.Segments();
        std::vector<SegmentGrid> grids;
        for (const auto& s : segments) grids.emplace_back(s, dial, reach);
        for (const PageLine& line : page) {
            double length = 0, lost = 0;
            Vec2 from{}, to{};
            for (std::size_t i = 1; i < line.points.size(); ++i) {
                // Each piece up to where the page's clip ends it. Where a line meets the clip's
                // edge, the page's rounding of the edge moves its end along the line; only the
                // points within that rounding of the edge are left out, unless the piece runs
                // along the edge (the horizon line on the edge of a clip cut at it).
                Vec2 a = line.points[i - 1], b = line.points[i];
                if (!ClipToBox(a, b, line.clip)) continue;
                const int along = EdgesNear(a, line.clip, edge) & EdgesNear(b, line.clip, edge);
                const double l = std::hypot(b.x - a.x, b.y - a.y);
                const int n = std::max(1, static_cast<int>(l / step));
                length += l;
                for (int k = 0; k <= n; ++k) {
                    const double t = static_cast<double>(k) / n;
                    const Vec2 p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                    if ((EdgesNear(p, line.clip, edge) & ~along) != 0) continue;
                    if (!grids[static_cast<std::size_t>(line.family)].Near(p)) {
                        if (lost == 0) from = p;
                        to = p;
                        lost += l / (n + 1);
                    }
                }
            }
            if (lost > 0)
                missing.push_back({target == qexport::Target::Dxf ? "DXF" : "PDF", line.family, from, to, lost, length});
        }
    }
    return missing;
}

// The clip the page draws its lines in (the frame, or the part of it on the dial's side of the
// horizon line): the clips of its lines together, the frame when it draws none.
Box PageClip(const std::vector<PageLine>& page, const DialData& dial) {
    if (page.empty()) return Box{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    Box clip = page.front().clip;
    for (const PageLine& line : page)
        clip = Box{std::min(clip.xMin, line.clip.xMin), std::max(clip.xMax, line.clip.xMax),
                   std::min(clip.yMin, line.clip.yMin), std::max(clip.yMax, line.clip.yMax)};
    return clip;
}

struct Outside {
    std::string output;
    int family;
    double length;    // of the family's lines outside the clip
    Vec2 farthest;    // the end farthest from it
    double distance;  // and how far
};

double DistanceOutside(Vec2 p, const Box& box) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return HUGE_VAL;
    return std::hypot(std::max({box.xMin - p.x, 0.0, p.x - box.xMax}), std::max({box.yMin - p.y, 0.0, p.y - box.yMax}));
}

// The lines of each export, family by family, that lie beyond the page's clip by more than the
// page's rounding of it.
std::vector<Outside> LinesOutside(const DialData& dial) {
    double scale = 1;
    const std::vector<PageLine> page = PageLines(dial, scale);
    const double edge = 2 / scale;
    Box clip = PageClip(page, dial);
    clip = Box{clip.xMin - edge, clip.xMax + edge, clip.yMin - edge, clip.yMax + edge};
    std::vector<Outside> outside;
    for (auto target : {qexport::Target::Dxf, qexport::Target::Pdf}) {
        FamilySink sink;
        qexport::DrawDialVector(sink, dial, target);
        for (std::size_t k = 0; k < sink.Segments().size(); ++k) {
            Outside o{target == qexport::Target::Dxf ? "DXF" : "PDF", static_cast<int>(k), 0, {}, 0};
            for (const Piece& piece : sink.Segments()[k]) {
                for (Vec2 end : {piece.a, piece.b})
                    if (const double d = DistanceOutside(end, clip); d > o.distance) {
                        o.distance = d;
                        o.farthest = end;
                    }
                Vec2 a = piece.a, b = piece.b;
                const double whole = std::hypot(b.x - a.x, b.y - a.y);
                const double in = ClipToBox(a, b, clip) ? std::hypot(b.x - a.x, b.y - a.y) : 0;
                if (std::isfinite(whole)) o.length += whole - in;
            }
            if (o.distance > 0) outside.push_back(o);
        }
    }
    return outside;
}

// Every line family, the ascendant and ecliptic lines too.
void EveryFamilyAndSignOn(DialData& d) {
    EveryFamilyOn(d);
    d.Ascendenti1 = d.Ascendenti2 = d.Eclittiche1 = d.Eclittiche2 = 1;
}

// The plane's dial with the families `on` switches on, with or without the horizon.
std::unique_ptr<DialData> DialOf(const Plane& p, void (*on)(DialData&), bool horizon) {
    return qtest::TestDial(p.type)
        .Latitude(p.latitude)
        .Wall(p.declination, p.inclination)
        .With(on)
        .With([horizon](DialData& d) { d.Orizzonte = horizon ? 1 : 0; })
        .Defined();
}

class PageClipInExports : public ::testing::TestWithParam<Plane> {};

// Nothing of either export's lines lies beyond the page's clip: past the frame, or on the far
// side of the horizon line where the page clips at it.
TEST_P(PageClipInExports, NothingBeyondIt) {
    const Plane& p = GetParam();
    for (const bool horizon : {true, false}) {
        auto dial = DialOf(p, EveryFamilyAndSignOn, horizon);
        for (const Outside& o : LinesOutside(*dial)) {
            std::string layers;
            for (const std::string& layer : PenFamilies()[static_cast<std::size_t>(o.family)].layers)
                layers += (layers.empty() ? "\"" : ", \"") + layer + "\"";
            ADD_FAILURE() << Describe(p) << (horizon ? " Orizzonte=1" : " Orizzonte=0") << ": the " << o.output
                          << " draws " << o.length << " units of lines on " << layers
                          << " beyond the page's clip, up to " << o.distance << " units from it, at (" << o.farthest.x
                          << ", " << o.farthest.y << ")";
        }
    }
}

class PageLinesInExports : public ::testing::TestWithParam<Plane> {};

TEST_P(PageLinesInExports, EveryPageLineIsInBoth) {
    const Plane& p = GetParam();
    // With the horizon the window stops at the horizon line; without it, at the frame alone.
    for (const bool horizon : {true, false}) {
        auto dial = DialOf(p, EveryFamilyOn, horizon);
        const double diagonal = std::hypot(dial->XMax - dial->XMin, dial->YMax - dial->YMin);
        for (const Missing& m : MissingLines(*dial)) {
            const std::string family = PenFamilies()[static_cast<std::size_t>(m.family)].layers[0];
            ADD_FAILURE() << Describe(p) << (horizon ? " Orizzonte=1" : " Orizzonte=0") << ": the " << m.output
                          << " lacks " << m.missing / diagonal * 1000 << "/1000 of the window's diagonal of a page line on \""
                          << family << "\" " << m.length / diagonal * 1000 << "/1000 long, from (" << m.from.x << ", "
                          << m.from.y << ") to (" << m.to.x << ", " << m.to.y << ")";
        }
    }
}

// The grid: each row's types on each of its latitudes and planes (declination, inclination;
// the types without a plane of their own ignore them). Poles, the equator on both sides of
// zero, the tropics and the middle latitudes.
struct GridRow {
    std::vector<int> types;
    std::vector<double> latitudes;
    std::vector<std::pair<double, double>> planes;
};

std::vector<Plane> PlanesOf(const std::vector<GridRow>& rows) {
    std::vector<Plane> planes;
    for (const GridRow& row : rows)
        for (int type : row.types)
            for (double latitude : row.latitudes)
                for (const auto& [declination, inclination] : row.planes)
                    planes.push_back({type, latitude, declination, inclination});
    return planes;
}

std::vector<Plane> Planes() {
    const std::vector<GridRow> rows = {
        {{1, 2}, {-90, -20, -0.0, 0, 45, 90}, {{0, 90}}},
        {{3, 4, 5, 7, 8, 13, 14}, {-45, -0.0, 51.5}, {{0, 90}}},
        // Walls facing south, east and north.
        {{0}, {-80, -33.9, 51.5, 80}, {{0, 90}, {-80, 90}, {150, 90}}},
        {{6, 9, 10}, {-33.9, 51.5}, {{35, 90}}},
        // Roofs and overhangs.
        {{11}, {-45, -20, 0, 45, 90}, {{150, 50}, {20, 75}, {-35, 60}}},
        {{11}, {-33.9}, {{150, 50}}},
        {{11}, {50.1}, {{-35, 60}}},
        {{11}, {20}, {{90, 110}}},
        {{12}, {-33.9}, {{0, 90}}},
        // Lines cut by the frame far from their last point inside, and horizon lines along
        // the whole window.
        {{2}, {41.9}, {{0, 90}}},
        {{1}, {-15.8}, {{0, 90}}},
        {{0}, {-33.92}, {{25, 90}}},
        {{0}, {60}, {{-135, 90}}},
        {{11}, {50.1}, {{35, 60}}},
        // Walls with lines just above the horizon line, and date lines up to the edge of the
        // projection of the azimuthal and astrolabe dials.
        {{0, 9, 10}, {35}, {{0, 90}, {-90, 90}}},
    };
    return PlanesOf(rows);
}

// The grid of the page's clip: the grid above, and the dials whose horizon line lies beyond the
// frame (the equatorial faces at 60 degrees on the side of their pole) or whose horizon line
// runs past it (the single-thread dial).
std::vector<Plane> ClipPlanes() {
    std::vector<Plane> planes = Planes();
    for (const Plane& p : PlanesOf({{{12}, {60}, {{20, 45}}}, {{4}, {60}, {{0, 90}}}, {{3}, {-60}, {{0, 90}}}}))
        planes.push_back(p);
    return planes;
}

std::string PlaneName(const ::testing::TestParamInfo<Plane>& info) {
    std::string name = qtext::Format("Type%d_Lat%g_Dec%g_Inc%g", info.param.type, info.param.latitude,
                                     info.param.declination, info.param.inclination);
    if (std::signbit(info.param.latitude)) name.insert(name.find("Lat") + 3, "S");
    for (char& c : name)
        if (c == '-' || c == '.') c = c == '-' ? 'm' : 'p';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Grid, PageLinesInExports, ::testing::ValuesIn(Planes()), PlaneName);
INSTANTIATE_TEST_SUITE_P(Grid, PageClipInExports, ::testing::ValuesIn(ClipPlanes()), PlaneName);

}  // namespace
