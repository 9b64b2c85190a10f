// The numbers of the hour lines in the DXF file and on the PDF page: over the dial types, the
// latitudes from 60 N to 60 S through the tropics, walls and roofs facing every way, every whole
// line of a numbered family that an output draws carries its number (but for at most 2 in 100,
// where the numbers of several families leave no clear place near a line), and the number stands
// on the part of its line drawn inside the window or within three text heights of it; a dial of
// the other hemisphere on the mirrored plane numbers as many lines. Every number's text, its box as
// the output draws it (from the text's size and the widths of the output's font), lies inside the
// frame, and the dial of the other hemisphere on the mirrored plane writes the same numbers at the
// mirrored places. Drawn on recording sinks; a line's pieces are told from the others' by the points
// of its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "export/OutputPolicy.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfSink.h"
#include "platform/canvas/FreePlace.h"
#include "platform/text/Format.h"
#include "tests/bench/BenchDial.h"
#include "tests/dial/TestDial.h"

namespace {

using qexport::RecordingSink;
using qexport::Target;
using qexport::Vec2;
using Kind = RecordingSink::Kind;

// One numbered family as the test finds it in a drawing: its layer, its records' lines (the points
// the output walks, absent ones left out), the text each whole record is numbered with, and whether
// the record must carry it.
struct NumberedLine {
    int record;
    std::vector<Vec2> points;
    std::string text;
    bool numbered = true;  // hour 0 of the equatorial dials stands under hour 24's number
};

struct Family {
    const char* layer;
    std::vector<NumberedLine> lines;  // the whole records, in drawing order
    // The shepherd's dials place their numbers beside the point by the output's placement.
    const qexport::LabelPlacement qexport::ShepherdOutput::*placement = nullptr;
};

bool Present(const DialPoint& p) { return !IsAbsentCoordinate(p.X, p.Y); }

template <typename Record>
std::vector<Vec2> Present(const Record& points, int first, int last) {
    std::vector<Vec2> out;
    for (int k = first; k <= last; ++k) {
        const auto& p = points[static_cast<std::size_t>(k)];
        if (Present(p)) out.push_back({p.X, p.Y});
    }
    return out;
}

std::vector<Vec2> PresentElevation(const ElevationCurveRecord& r) {
    std::vector<Vec2> out;
    for (int k = 0; k <= 360; ++k) {
        const DialPoint& p = r.Points[static_cast<std::size_t>(k)].Point;
        if (Present(p)) out.push_back({p.X, p.Y});
    }
    return out;
}

bool Equatorial(const DialData& d) {
    return d.DialType == DialKind::NorthEquatorial || d.DialType == DialKind::SouthEquatorial;
}

// The families switched on in `d` (Mezzore clear: whole records only), as the planar dials and the
// shepherd's dials draw them.
std::vector<Family> FamiliesOf(const DialData& d) {
    std::vector<Family> out;
    const int type = static_cast<int>(d.DialType);
    const bool shepherd = type == 13 || type == 14;
    const int lastPoint = type == 14 ? 364 : 94;
    using qexport::ShepherdOutput;
    auto curves = [&](const char* layer, const auto& records, int count, const char* format,
                      const qexport::LabelPlacement ShepherdOutput::*placement) {
        Family f{layer, {}, shepherd ? placement : nullptr};
        for (int r = 0; r < count; r += 2) {
            const CurveRecord& rec = records[static_cast<std::size_t>(r)];
            f.lines.push_back({r, Present(rec.Points, 0, lastPoint), qtext::Format(format, std::trunc(rec.Value))});
        }
        return f;
    };
    if (type == 5 || type == 6) {
        Family f{"french lines", {}};
        for (int r = 0; r <= 48; r += 2) {
            const HourLineRecord& rec = d.FrenchLines[static_cast<std::size_t>(r)];
            f.lines.push_back({r, Present(rec.DatePoints, 0, 6), qtext::Format("%2d", std::trunc(rec.Hour)), r != 0});
        }
        if (d.OreFrancesi) out.push_back(f);
        return out;
    }
    if (d.OreItaliche) out.push_back(curves("italic lines", d.ItalianCurves, 48, "%2d", &ShepherdOutput::hours));
    if (d.OreBabilonesi)
        out.push_back(curves("babilonic lines", d.BabylonianCurves, 48, "%2d", &ShepherdOutput::hours));
    if (d.OreCrepuscolari) out.push_back(curves("twilight lines", d.TwilightCurves, 48, "%2d", &ShepherdOutput::hours));
    if (d.LineeAltezza && !shepherd) {
        Family f{"elevation lines", {}};
        for (int r = 0; r < 19; r += 2)
            f.lines.push_back({r, PresentElevation(d.ElevationCurves[static_cast<std::size_t>(r)]),
                               qtext::Format("%2d", std::trunc(d.ElevationCurves[static_cast<std::size_t>(r)].Value))});
        out.push_back(f);
    }
    if (d.OreFrancesi) {
        Family f = curves("french lines", d.FrenchCurves, Equatorial(d) ? 49 : 48, "%2d", &ShepherdOutput::french);
        if (Equatorial(d)) f.lines[0].numbered = false;
        out.push_back(f);
    }
    if ((d.Lemniscata_tutte || d.Lemniscata_12) && !d.OreFrancesi) {
        Family f{"analemma", {}, shepherd ? &ShepherdOutput::french : nullptr};
        for (int r = 0; r < 48; r += 2) {
            const HourLineRecord& rec = d.FrenchLines[static_cast<std::size_t>(r)];
            std::vector<Vec2> days;
            for (int day = -11; day <= 354; ++day) {
                const DialPoint& p = rec.Analemma[static_cast<std::size_t>((day + 365) % 365)];
                if (Present(p)) days.push_back({p.X, p.Y});
            }
            f.lines.push_back({r, days, qtext::Format("%2d", std::trunc(rec.Hour)), !(Equatorial(d) && r == 0)});
        }
        out.push_back(f);
    }
    return out;
}

double Distance(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The distance from a segment to the rectangle [lo, hi].
double DistanceToBox(Vec2 a, Vec2 b, Vec2 lo, Vec2 hi) {
    auto inside = [&](Vec2 p) { return lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y; };
    auto toBox = [&](Vec2 p) {
        return std::hypot(p.x - std::clamp(p.x, lo.x, hi.x), p.y - std::clamp(p.y, lo.y, hi.y));
    };
    if (inside(a) || inside(b)) return 0;
    double best = std::min(toBox(a), toBox(b));
    const Vec2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) {
        best = std::min(best, Distance(corners[i], a, b));
        // A segment crossing the rectangle crosses one of its sides.
        const Vec2 c = corners[i], d = corners[(i + 1) % 4];
        const double d1 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const double d2 = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
        const double d3 = (d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x);
        const double d4 = (d.x - c.x) * (b.y - c.y) - (d.y - c.y) * (b.x - c.x);
        if (((d1 <= 0 && d2 >= 0) || (d1 >= 0 && d2 <= 0)) && ((d3 <= 0 && d4 >= 0) || (d3 >= 0 && d4 <= 0))) return 0;
    }
    return best;
}

double DistanceToLine(Vec2 p, const std::vector<Vec2>& line) {
    double best = HUGE_VAL;
    if (line.size() == 1) return std::hypot(p.x - line[0].x, p.y - line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i) best = std::min(best, Distance(p, line[i - 1], line[i]));
    return best;
}

struct Piece {
    Vec2 a, b;
};

// What an output drew of a family: its runs (or circles), each with the records whose lines it lies
// on, and the records' numbers with where they stand.
struct Run {
    std::vector<Piece> pieces;
    std::vector<std::size_t> records;  // more than one where lines lie on one another (the
                                       // hours h and h + 12 of a plane, on both sides of its pole)
    bool shows = false;                // a piece is longer than a hair
};

// A number as written: where, and the box it covers.
struct Number {
    Vec2 at;
    qexport::TextBox box;
};

struct Drawn {
    std::vector<Run> runs;
    std::vector<std::vector<Number>> numbers;  // by record
    int unnumbered = 0;                      // numbers of no record
    std::set<std::string> texts;             // the numbers written
};

// A circle about a point of a line (the analemmatic dials' hour points) that the window's edge
// cuts comes as a run of its arcs inside: it stands for its centre, as the whole circle does, the
// point of the family's lines from which its farthest vertex lies nearest.
Vec2 CentreOf(const std::vector<Vec2>& arcs, const Family& f) {
    Vec2 centre{};
    double best = HUGE_VAL;
    for (const NumberedLine& line : f.lines)
        for (const Vec2 p : line.points) {
            double farthest = 0;
            for (const Vec2 v : arcs) farthest = std::max(farthest, std::hypot(v.x - p.x, v.y - p.y));
            if (farthest < best) best = farthest, centre = p;
        }
    return centre;
}

// `reach`: how far from its line a piece may lie (a chord across the line's points).
Drawn DrawnOf(const RecordingSink& sink, const Family& f, double reach) {
    Drawn out;
    const double hair = 1e-6 * reach;
    out.numbers.resize(f.lines.size());
    Run run;
    std::vector<Vec2> arcs;  // the vertices of a circle cut at the window's edge
    auto place = [&](const Run& drawn) {
        Run placed = drawn;
        // The pieces that tell the line: the first, and every one that shows.
        std::vector<Vec2> mids;
        for (const Piece& p : drawn.pieces)
            if (mids.empty() || std::hypot(p.b.x - p.a.x, p.b.y - p.a.y) > hair)
                mids.push_back({(p.a.x + p.b.x) / 2, (p.a.y + p.b.y) / 2});
        for (std::size_t r = 0; r < f.lines.size(); ++r)
            if (std::all_of(mids.begin(), mids.end(),
                            [&](Vec2 mid) { return DistanceToLine(mid, f.lines[r].points) <= reach; }))
                placed.records.push_back(r);
        out.runs.push_back(placed);
    };
    for (const RecordingSink::Entry& e : sink.Entries()) {
        if (e.layer != f.layer) continue;
        switch (e.kind) {
            case Kind::Run:
                run = Run{};
                break;
            case Kind::Segment:
                run.pieces.push_back({e.a, e.b});
                // A piece of a hair (a segment grazing a corner of the window, the zenith's
                // elevation line) shows nothing.
                if (std::hypot(e.b.x - e.a.x, e.b.y - e.a.y) > hair) run.shows = true;
                break;
            case Kind::Path:
                if (e.stroke == qexport::Stroke::AsCircles) arcs.push_back(e.a);
                break;
            case Kind::End:
                if (!arcs.empty()) {
                    const Vec2 centre = CentreOf(arcs, f);
                    place(Run{{{centre, centre}}, {}, true});
                } else if (!run.pieces.empty()) {
                    place(run);
                }
                run = Run{};
                arcs.clear();
                break;
            case Kind::Circle:
                place(Run{{{e.a, e.a}}, {}, true});
                break;
            case Kind::Text: {
                out.texts.insert(e.text);
                // Two records may carry one text (hour 0 and 24): each number goes to the first
                // record of its text that has none yet.
                bool found = false;
                for (std::size_t r = 0; r < f.lines.size() && !found; ++r)
                    if (f.lines[r].text == e.text && out.numbers[r].empty()) {
                        out.numbers[r].push_back({e.a, sink.BoxOf(e.a, e.text, e.size, e.anchor)});
                        found = true;
                    }
                if (!found) ++out.unnumbered;
                break;
            }
            default:
                break;
        }
    }
    return out;
}

struct Configuration {
    int type;
    double latitude;
    double declination;
    double inclination;
    bool horizon;
    bool newProjectWindow = false;  // else a window the same on both sides of both axes
};

std::string Describe(const Configuration& c) {
    return qtext::Format("DialType=%d Latitude=%g Declination=%g Inclination=%g Orizzonte=%d%s", c.type, c.latitude,
                         c.declination, c.inclination, c.horizon ? 1 : 0, c.newProjectWindow ? "" : " YMin=-YMax");
}

// The hour families that every dial type numbers by the line's end. (The azimuth lines a and a +
// 180 lie on one straight line on every plane, on the same points on a wall: which of them a piece
// is of cannot be told from the drawing.)
void HourFamilies(DialData& d) {
    d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = d.OreCrepuscolari = d.LineeAltezza = 1;
    d.Mezzore = 0;
}

// The lemniscates of the whole year, numbered only while the French hours are off.
void Lemniscates(DialData& d) {
    d.OreFrancesi = 0;
    d.Lemniscata_12 = 0;
    d.Lemniscata_tutte = d.Lemniscata_inv_prim = d.Lemniscata_est_aut = 1;
    d.Mezzore = 0;
}

std::unique_ptr<DialData> Dial(const Configuration& c, void (*families)(DialData&)) {
    return qtest::TestDial(c.type)
        .Latitude(c.latitude)
        .Wall(c.declination, c.inclination)
        .With(families)
        .With([&c](DialData& d) {
            d.Orizzonte = c.horizon ? 1 : 0;
            // A window the same on both sides of both axes, so that the mirrored dial's is the
            // mirror image of this one's.
            if (!c.newProjectWindow) d.YMin = -d.YMax;
        })
        .Defined();
}

// The families whose lines a dial on the mirrored plane draws as the mirror image (the azimuths and
// the lemniscates, whose seasons change sides, do not).
bool MirrorsWhole(const std::string& layer) {
    return layer == "french lines" || layer == "italic lines" || layer == "babilonic lines";
}

// The numbers each family's layer holds, by output.
using Counts = std::map<std::string, int>;

// The numbers a family writes in one output: each text with its box's centre.
struct Written {
    std::string text;
    Vec2 centre;
    double height;  // of its box
};
using Placed = std::map<std::string, std::vector<Written>>;  // by output and layer

struct Checked {
    Counts counts;
    Placed placed;
    double tolerance = 0;
};

// How each output measures its texts: the DXF's shape font, the PDF's Helvetica at the page's
// size (the window's height x 1.1 / 65 when no size is chosen).
void MeasureAs(RecordingSink& sink, Target target, const DialData& d) {
    if (target == Target::Dxf) return;
    sink.SetSymbolsDrawn(false);  // the page draws no symbols
    const double size = 1.1 * (d.YMax - d.YMin) / 65;
    sink.SetMeasure([size](Vec2 at, const std::string& text, double, qexport::TextAnchor anchor) {
        return qpdf::HelveticaBox(at, text, size, anchor);
    });
}

bool Overlap(const qexport::TextBox& a, const qexport::TextBox& b, double tolerance) {
    return a.left + tolerance < b.right && b.left + tolerance < a.right && a.top + tolerance < b.bottom &&
           b.top + tolerance < a.bottom;
}

// The lines an output draws, and those of them it leaves without a number.
struct LineCount {
    int drawn = 0;
    int unnumbered = 0;
};

// Checks every numbered line of one dial in both outputs; gives the numbers written.
Checked CheckNumbers(const Configuration& c, void (*families)(DialData&), int& failures, LineCount& lines) {
    const auto dial = Dial(c, families);
    const DialData& d = *dial;
    const double diagonal = std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    const double tolerance = 1e-5 * diagonal;
    const double width = 1.1 * (d.XMax - d.XMin), drop = 0.0005 * width, raise = 0.005 * width;
    Checked checked;
    checked.tolerance = tolerance;
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        RecordingSink sink;
        MeasureAs(sink, target, d);
        qexport::DrawDialVector(sink, d, target);
        const char* output = target == Target::Dxf ? "DXF" : "PDF";
        for (const Family& f : FamiliesOf(d)) {
            const Drawn drawn = DrawnOf(sink, f, 1e-3 * diagonal);
            const std::string key = std::string(output) + " " + f.layer;
            if (MirrorsWhole(f.layer)) checked.counts[key] = static_cast<int>(drawn.texts.size());
            auto fail = [&](const std::string& what) {
                if (++failures <= 40)
                    ADD_FAILURE() << Describe(c) << ": " << output << " \"" << f.layer << "\" " << what;
            };
            if (drawn.unnumbered > 0) fail(qtext::Format("writes %d numbers of no line", drawn.unnumbered));
            auto numbered = [&](std::size_t r) { return !f.lines[r].numbered || !drawn.numbers[r].empty(); };
            std::set<std::vector<std::size_t>> seen;  // the lines counted, by their records
            for (const Run& run : drawn.runs) {
                if (!run.shows) continue;
                if (run.records.empty()) {
                    fail(qtext::Format("draws a piece from (%g, %g) on none of its lines", run.pieces[0].a.x,
                                       run.pieces[0].a.y));
                    continue;
                }
                if (!seen.insert(run.records).second) continue;
                ++lines.drawn;
                if (std::none_of(run.records.begin(), run.records.end(), numbered)) {
                    ++lines.unnumbered;
                    // One family alone numbers every line it draws.
                    if (FamiliesOf(d).size() == 1)
                        fail("draws the line '" + f.lines[run.records[0]].text + "' without its number");
                }
            }
            std::vector<qexport::TextBox> all;
            for (const auto& numbers : drawn.numbers)
                for (const Number& number : numbers) all.push_back(number.box);
            for (std::size_t r = 0; r < f.lines.size(); ++r) {
                const NumberedLine& line = f.lines[r];
                for (const Number& number : drawn.numbers[r]) {
                    const Vec2 at = number.at;
                    const qexport::TextBox& box = number.box;
                    // A number moved clear of another stands against an edge of that one's box
                    // (a quarter of its height apart across), up to the two boxes' size from its
                    // place; on the shepherd's dials, where the numbers of both halves of the day
                    // crowd one edge, past up to three others.
                    const double gap = (box.bottom - box.top) / 4;
                    const bool against = std::any_of(all.begin(), all.end(), [&](const qexport::TextBox& o) {
                        const bool acrossRows = box.top < o.bottom + tolerance && o.top < box.bottom + tolerance;
                        const bool acrossColumns =
                            box.left < o.right + gap + tolerance && o.left < box.right + gap + tolerance;
                        return (acrossRows && (std::fabs(box.left - o.right - gap) <= tolerance ||
                                               std::fabs(box.right + gap - o.left) <= tolerance)) ||
                               (acrossColumns && (std::fabs(box.top - o.bottom) <= tolerance ||
                                                  std::fabs(box.bottom - o.top) <= tolerance));
                    });
                    const double boxes = !against ? 0 : f.placement ? 4 : 2;
                    const Vec2 reach{boxes * (box.right - box.left), boxes * (box.bottom - box.top)};
                    if (box.left < d.XMin - tolerance || box.right > d.XMax + tolerance ||
                        box.top < d.YMin - tolerance || box.bottom > d.YMax + tolerance)
                        fail(qtext::Format("writes '%s' at (%g, %g) with its text past the frame (%g %g %g %g)",
                                           line.text, at.x, at.y, box.left, box.top, box.right, box.bottom));
                    checked.placed[key].push_back(
                        {line.text, {(box.left + box.right) / 2, (box.top + box.bottom) / 2}, box.bottom - box.top});
                    // The number hangs below its point, stands at it, above it (the ground and
                    // the polar plane, upside down south of the equator), or (the analemmatic
                    // dials' page) further below; the shepherd's dials place it by their own rule. A text
                    // moved inside the frame was moved away from the edge its box now touches: the
                    // point lies between that edge and where the text would hang from.
                    std::vector<Vec2> offsets = {{0, 0}, {0, drop}, {0, -drop}, {0, raise}};
                    if (f.placement)
                        offsets = {(qexport::OutputOf(target).shepherd.*f.placement)
                                       .Offset(line.record, target == Target::Dxf ? width : 0)};
                    bool onLine = false;
                    for (const Vec2 offset : offsets) {
                        Vec2 lo{at.x - offset.x - reach.x, at.y - offset.y - reach.y};
                        Vec2 hi{at.x - offset.x + reach.x, at.y - offset.y + reach.y};
                        if (std::fabs(box.left - d.XMin) <= tolerance) lo.x = std::min(lo.x, d.XMin);
                        if (std::fabs(box.right - d.XMax) <= tolerance) hi.x = std::max(hi.x, d.XMax);
                        if (std::fabs(box.top - d.YMin) <= tolerance) lo.y = std::min(lo.y, d.YMin);
                        if (std::fabs(box.bottom - d.YMax) <= tolerance) hi.y = std::max(hi.y, d.YMax);
                        lo = {std::max(lo.x, d.XMin - tolerance), std::max(lo.y, d.YMin - tolerance)};
                        hi = {std::min(hi.x, d.XMax + tolerance), std::min(hi.y, d.YMax + tolerance)};
                        if (lo.x > hi.x || lo.y > hi.y) continue;
                        for (const Run& run : drawn.runs)
                            if (std::find(run.records.begin(), run.records.end(), r) != run.records.end())
                                for (const Piece& p : run.pieces)
                                    if (DistanceToBox(p.a, p.b, lo, hi) <= tolerance) onLine = true;
                        // The shepherd's dials of the year number some families at a fixed day's
                        // point of the line, whether or not it is drawn there.
                        if (f.placement)
                            for (std::size_t k = 0; k + 1 < line.points.size() && !onLine; ++k)
                                if (DistanceToBox(line.points[k], line.points[k + 1], lo, hi) <= tolerance)
                                    onLine = true;
                    }
                    // A number moved clear of the others stands within three text heights of its
                    // line's drawn part.
                    const double near = 3 * (box.bottom - box.top) + tolerance;
                    for (const Run& run : drawn.runs)
                        if (std::find(run.records.begin(), run.records.end(), r) != run.records.end())
                            for (const Piece& p : run.pieces)
                                if (DistanceToBox(p.a, p.b, {box.left, box.top}, {box.right, box.bottom}) <= near)
                                    onLine = true;
                    if (!onLine)
                        fail(qtext::Format("numbers the line '%s' at (%g, %g), off the part of it drawn in the window",
                                           line.text, at.x, at.y));
                }
            }
        }
    }
    return checked;
}

// Whether `there` holds the numbers of `here` at the mirrored places (x or y or both turned about
// the origin, the same for all), each text within `tolerance` of its mirror (where y turns, the
// Roman numerals and the analemmatic dials' numbers still hang down from their points: their
// boxes' centres within two boxes' heights).
bool MirrorPlaced(const Placed& here, const Placed& there, double tolerance) {
    for (const Vec2 sign : {Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}, Vec2{1, 1}}) {
        bool all = true;
        for (const auto& [key, numbers] : here) {
            if (!MirrorsWhole(key.substr(4))) continue;
            const auto found = there.find(key);
            const std::vector<Written> none;
            const std::vector<Written>& others = found == there.end() ? none : found->second;
            for (const Written& w : numbers)
                all = all && std::any_of(others.begin(), others.end(), [&](const Written& o) {
                          return o.text == w.text && std::fabs(o.centre.x - sign.x * w.centre.x) <= tolerance &&
                                 std::fabs(o.centre.y - sign.y * w.centre.y) <=
                                     tolerance + (sign.y < 0 ? 2 * w.height : 0);
                      });
        }
        if (all) return true;
    }
    return false;
}

// The plane of the other hemisphere that mirrors (latitude, declination): declination 180 - D.
Configuration Mirror(const Configuration& c) {
    Configuration m = c;
    m.latitude = -c.latitude;
    double dec = 180 - c.declination;
    if (dec > 180) dec -= 360;
    m.declination = dec;
    if (c.type == 3 || c.type == 4) m.type = 7 - c.type;  // the two faces of the equatorial dial
    return m;
}

// The types whose dial on the mirrored plane draws the mirror image of its lines. (The vertical
// orthographic and astrolabe dials, 9 and 10, draw some lines along their horizon on one side only:
// the 6 and 18 o'clock lines at 10 S and not at 10 N, the noon line of a wall facing east at 60 S
// and not at 60 N.)
bool Mirrored(int type) { return type <= 11 && type != 9 && type != 10; }

const std::vector<double> kLatitudes = {60, 45,  35,  25,  23.44,  20,  15,  10,  5,  0,
                                        -5, -10, -15, -20, -23.44, -25, -35, -45, -60};
const std::vector<double> kDeclinations = {0, 45, -45, 90, -90, 135, -135, 180};

struct TypeRow {
    int type;
    bool horizon;
    std::vector<double> declinations;
    std::vector<double> inclinations;
    int part = 0;  // of a type's planes split in parts
};

std::vector<Configuration> ConfigurationsOf(const TypeRow& row) {
    std::vector<Configuration> out;
    for (double latitude : kLatitudes)
        for (double declination : row.declinations)
            for (double inclination : row.inclinations)
                out.push_back({row.type, latitude, declination, inclination, row.horizon});
    return out;
}

// The French hours alone. (The numbers of one drawing keep clear of each other whatever their
// family: where several families stand together, which of two numbers yields depends on the
// places of the others, some of which do not mirror, and on ties that the last places of the
// mirrored dial's points decide.)
void FrenchHours(DialData& d) {
    HourFamilies(d);
    d.OreItaliche = d.OreBabilonesi = d.OreCrepuscolari = d.LineeAltezza = 0;
}

struct FamilySet {
    void (*families)(DialData&);
    const char* name;
    bool mirrors;  // the mirrored dial writes the mirror of its numbers
};
const FamilySet kFamilySets[] = {
    {HourFamilies, " hours", false}, {FrenchHours, " French hours", true}, {Lemniscates, " lemniscates", true}};

// Where the numbers of the mirrored dial stand at the mirrored places: off the equator (there the
// dial and its mirror are numbered by one rule, at the June end). The azimuthal horizontal dials
// (7, 8) number the same lines as their mirrors but not yet at the mirrored places.
bool PlacesMirrored(const Configuration& c) { return c.latitude != 0 && c.type != 7 && c.type != 8; }

class LineNumbers : public ::testing::TestWithParam<TypeRow> {};

TEST_P(LineNumbers, EveryLineDrawnCarriesItsNumberOnItsDrawnPart) {
    int failures = 0, mirrorFailures = 0;
    LineCount lines;
    std::map<std::string, Checked> checked;  // by configuration and families
    auto checkedOf = [&](const Configuration& c, void (*families)(DialData&), const char* name) {
        const std::string key = Describe(c) + name;
        if (!checked.count(key)) checked[key] = CheckNumbers(c, families, failures, lines);
        return checked[key];
    };
    for (const Configuration& c : ConfigurationsOf(GetParam()))
        for (const auto& [families, name, mirrors] : kFamilySets) {
            // The new project's window, higher below the gnomon than above it, numbers its
            // lines as well.
            if (c.horizon) {
                Configuration asNew = c;
                asNew.newProjectWindow = true;
                CheckNumbers(asNew, families, failures, lines);
            }
            const Checked here = checkedOf(c, families, name);
            if (!Mirrored(c.type)) continue;
            const Checked there = checkedOf(Mirror(c), families, name);
            if (here.counts != there.counts && ++mirrorFailures <= 20)
                ADD_FAILURE() << Describe(c) << name << " numbers other lines than its mirror " << Describe(Mirror(c))
                              << ": " << ::testing::PrintToString(here.counts) << " and "
                              << ::testing::PrintToString(there.counts);
            else if (mirrors && PlacesMirrored(c) && !MirrorPlaced(here.placed, there.placed, here.tolerance) &&
                     ++mirrorFailures <= 20)
                ADD_FAILURE() << Describe(c) << name << " writes its numbers elsewhere than the mirror of "
                              << Describe(Mirror(c)) << "'s";
        }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mirrorFailures, 0);
    EXPECT_LE(lines.unnumbered, 0.02 * lines.drawn) << lines.unnumbered << " of " << lines.drawn << " lines unnumbered";
}

std::vector<TypeRow> TypeRows() {
    const std::vector<TypeRow> planes = {
        {0, false, kDeclinations, {90}},
        {1, false, {0}, {0}},
        {2, false, {0}, {90}},
        {3, false, {0}, {90}},
        {4, false, {0}, {90}},
        {5, false, {0}, {0}},
        {6, false, kDeclinations, {90}},
        {7, false, {0}, {0}},
        {8, false, {0}, {0}},
        // The slowest types in halves (each with the mirrors of its planes).
        {9, false, {0, 180, 45, 135}, {90}, 1},
        {9, false, {-45, -135, 90, -90}, {90}, 2},
        {10, false, {0, 180, 45, 135}, {90}, 1},
        {10, false, {-45, -135, 90, -90}, {90}, 2},
        {11, false, {0, 180, 45, 135}, {35, 120}, 1},
        {11, false, {-45, -135, 90, -90}, {35, 120}, 2},
        {13, false, {0}, {90}},
        {14, false, {0}, {90}},
    };
    std::vector<TypeRow> rows;
    for (const bool horizon : {true, false})
        for (TypeRow row : planes) {
            row.horizon = horizon;
            rows.push_back(row);
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Types, LineNumbers, ::testing::ValuesIn(TypeRows()),
                         [](const ::testing::TestParamInfo<TypeRow>& info) {
                             return qtext::Format("Type%d_Horizon%d_Part%d", info.param.type,
                                                  info.param.horizon ? 1 : 0, info.param.part);
                         });

}  // namespace

namespace {

// The numbers and numerals of one family in the dials where they crowded or ran off the plate: in
// both outputs every text lies inside the frame and no two cover each other; the temporal hours
// carry one numeral for each interval between their lines.
struct CrowdCase {
    int type;
    double latitude;
    double declination;
    void (*families)(DialData&);
    const char* layer;
    int texts;  // how many the family writes; -1: not counted
};

void ItalianOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.OreItaliche = 1;
}
void BabylonianOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.OreBabilonesi = 1;
}
// The shepherd's dials of the morning hours alone, and of both halves of the day (where the lines
// of a morning and an afternoon hour of one height of the sun lie on one another, their numbers
// stand side by side).
void ItalianMorning(DialData& d) {
    ItalianOnly(d);
    d.AmHoursOnly = 1;
}
void BabylonianMorning(DialData& d) {
    BabylonianOnly(d);
    d.AmHoursOnly = 1;
}
void TemporalOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.OreTemporali = 1;
}
void FrenchOnly(DialData& d) { d.OreFrancesi = 1; }

class CrowdedNumbers : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(CrowdedNumbers, LieInsideTheFrameApart) {
    const CrowdCase& c = GetParam();
    const auto dial = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, 90).With(c.families).Defined();
    const DialData& d = *dial;
    const double tolerance = 1e-9 * std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        RecordingSink sink;
        MeasureAs(sink, target, d);
        qexport::DrawDialVector(sink, d, target);
        const char* output = target == Target::Dxf ? "DXF" : "PDF";
        std::vector<std::pair<std::string, qexport::TextBox>> boxes;
        for (const auto& e : sink.Of(Kind::Text, c.layer)) {
            const qexport::TextBox box = sink.BoxOf(e.a, e.text, e.size, e.anchor);
            EXPECT_TRUE(box.left >= d.XMin - tolerance && box.right <= d.XMax + tolerance &&
                        box.top >= d.YMin - tolerance && box.bottom <= d.YMax + tolerance)
                << output << " '" << e.text << "' at (" << e.a.x << ", " << e.a.y << ") past the frame";
            for (const auto& [text, other] : boxes) {
                EXPECT_FALSE(Overlap(box, other, tolerance))
                    << output << " '" << e.text << "' at (" << e.a.x << ", " << e.a.y << ") over '" << text << "'";
            }
            boxes.push_back({e.text, box});
        }
        if (c.texts >= 0) {
            EXPECT_EQ(static_cast<int>(boxes.size()), c.texts) << output;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dials, CrowdedNumbers,
    ::testing::Values(CrowdCase{13, -33.45, 0, ItalianMorning, "italic lines", -1},
                      CrowdCase{13, -33.45, 0, ItalianOnly, "italic lines", -1},
                      CrowdCase{13, 33.45, 0, ItalianOnly, "italic lines", -1},
                      CrowdCase{13, 60, 0, BabylonianOnly, "babilonic lines", -1},
                      CrowdCase{14, -33.45, 0, BabylonianOnly, "babilonic lines", -1},
                      CrowdCase{14, -33.45, 0, BabylonianMorning, "babilonic lines", -1},
                      CrowdCase{14, 33.45, 0, BabylonianMorning, "babilonic lines", -1},
                      CrowdCase{0, -45, 180, TemporalOnly, "temporal lines", 12},
                      CrowdCase{0, 45, 0, TemporalOnly, "temporal lines", 12},
                      CrowdCase{0, 19.4, 0, TemporalOnly, "temporal lines", -1},
                      CrowdCase{0, 19.4, 0, FrenchOnly, "french lines", -1},
                      CrowdCase{2, -60, 0, FrenchOnly, "french lines", -1}),
    [](const ::testing::TestParamInfo<CrowdCase>& info) {
        const CrowdCase& c = info.param;
        std::string name = qtext::Format("Type%d_%s%g_%g_", c.type, c.latitude < 0 ? "S" : "N", std::fabs(c.latitude),
                                         c.declination) + c.layer;
        if (c.families == ItalianMorning || c.families == BabylonianMorning) name += "_morning";
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

}  // namespace

namespace {

// A number that stands readable where its line puts it (its box whole inside the frame, covering
// no other number of its family there) keeps that place in the DXF file: the numbers that have to
// be shifted, kept inside the frame or clear of another, give way to it whether written before it
// or after. Each case is a number that such a shifted number had pushed aside, at the place it
// stood before the numbers were kept clear of each other.
struct StandingCase {
    int type;
    double latitude;
    double declination;
    void (*families)(DialData&);
    const char* layer;
    const char* text;
    Vec2 at;  // as the DXF file writes it (x, -y), to its six decimals
};

void ElevationOnly(DialData& d) { d.LineeAltezza = 1; }

class StandingNumbers : public ::testing::TestWithParam<StandingCase> {};

TEST_P(StandingNumbers, KeepTheirPlaces) {
    const StandingCase& c = GetParam();
    const auto dial = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, 90).With(c.families).Defined();
    RecordingSink sink;
    MeasureAs(sink, Target::Dxf, *dial);
    qexport::DrawDialVector(sink, *dial, Target::Dxf);
    std::vector<Vec2> found;
    for (const auto& e : sink.Of(Kind::Text, c.layer))
        if (e.text == c.text) found.push_back({e.a.x, -e.a.y});
    ASSERT_EQ(found.size(), 1u) << "'" << c.text << "'";
    EXPECT_NEAR(found[0].x, c.at.x, 5e-7) << "'" << c.text << "'";
    EXPECT_NEAR(found[0].y, c.at.y, 5e-7) << "'" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Dials, StandingNumbers,
    ::testing::Values(StandingCase{7, 45, 0, ElevationOnly, "elevation lines", "30", {-53.380662, 37.0}}),
    [](const ::testing::TestParamInfo<StandingCase>& info) {
        const StandingCase& c = info.param;
        std::string name = qtext::Format("Type%d_%s%g_%g_", c.type, c.latitude < 0 ? "S" : "N", std::fabs(c.latitude),
                                         c.declination) + c.layer + "_" + c.text;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

}  // namespace

// Every line is numbered once, and no number covers another text of the drawing, whatever its
// family; a number that cannot stand at its own place stands by its own line, within three text
// heights of it.
namespace {

void AzimuthOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.LineeAzimut = 1;
}

void ItalianAndFrench(DialData& d) { d.OreItaliche = 1; }
void ItalianBabylonianAzimuth(DialData& d) { d.OreItaliche = d.OreBabilonesi = d.LineeAzimut = 1; }
// A roof at Oslo, its clock on the zone's time, with the Babylonian hours and the horizon.
void OsloRoof(DialData& d) {
    d.Longitude = -10.75;
    d.ReferenceTime = 1;
    d.OreBabilonesi = 1;
    d.Orizzonte = 1;
}
// A wall at Nairobi facing south-east, on the zone's time, with the temporal hours.
void NairobiWall(DialData& d) {
    d.Longitude = -36.82;
    d.ReferenceTime = 3;
    d.OreTemporali = 1;
}
void TemporalAndItalian(DialData& d) {
    d.OreTemporali = 1;
    d.OreItaliche = 1;
}

struct DialCase {
    const char* name;
    int type;
    double latitude;
    double declination;
    double inclination;
    void (*families)(DialData&);
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<DialData> DialOf(const DialCase& c) {
    return qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).With(c.families).Defined();
}

// The dial drawn for `target`, its texts measured as the output measures them.
RecordingSink DrawnFor(const DialData& d, Target target) {
    RecordingSink sink;
    MeasureAs(sink, target, d);
    qexport::DrawDialVector(sink, d, target);
    return sink;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* OutputName(Target target) { return target == Target::Dxf ? "DXF" : "PDF"; }

std::string CaseName(const ::testing::TestParamInfo<DialCase>& info) { return info.param.name; }

// The azimuth records run round to 360, the line of 0: that line carries one "0".
class AzimuthZero : public ::testing::TestWithParam<DialCase> {};

TEST_P(AzimuthZero, IsNumberedOnce) {
    const auto dial = DialOf(GetParam());
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = DrawnFor(*dial, target);
        const auto texts = sink.Of(Kind::Text, "azimut lines");
        ASSERT_FALSE(texts.empty()) << OutputName(target);
        const auto zeros = std::count_if(texts.begin(), texts.end(), [](const auto& e) { return Trimmed(e.text) == "0"; });
        EXPECT_EQ(zeros, 1) << OutputName(target);
    }
}

INSTANTIATE_TEST_SUITE_P(Dials, AzimuthZero,
                         ::testing::Values(DialCase{"Wall45N", 0, 45, 0, 90, AzimuthOnly},
                                           DialCase{"Horizontal45N", 1, 45, 0, 0, AzimuthOnly},
                                           DialCase{"SingleThread45N", 12, 45, 0, 90, AzimuthOnly},
                                           DialCase{"Shepherd45N", 13, 45, 0, 90, AzimuthOnly}),
                         CaseName);

// Every text of the drawing, the numbers of every family and the captions, stands clear of the
// others, a quarter of its height apart across and up and down (a drawing's text box is as high
// as its digits): two numbers side by side with no room between them read as one ("1123" for 11
// and 23), one on another as a smudge.
class TextsOfADrawing : public ::testing::TestWithParam<DialCase> {};

TEST_P(TextsOfADrawing, CoverNoOther) {
    const auto dial = DialOf(GetParam());
    const DialData& d = *dial;
    const double tolerance = 1e-9 * std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = DrawnFor(d, target);
        std::vector<RecordingSink::Entry> written;
        // The dates' glyphs and the shepherd's signs, where the output draws them (the DXF file).
        for (const RecordingSink::Entry& e : sink.Of(Kind::Symbol, "day lines"))
            if (sink.SymbolBoxOf(e.a, e.text, e.size)) written.push_back(e);
        int pairs = 0;
        for (const RecordingSink::Entry& e : sink.Of(Kind::Text)) {
            qexport::TextBox box = qcanvas::Apart(sink.BoxOf(e.a, e.text, e.size, e.anchor));
            const double room = (box.bottom - box.top) / 4;
            box.top -= room;
            box.bottom += room;
            for (const RecordingSink::Entry& o : written) {
                const qexport::TextBox other = o.kind == Kind::Symbol ? *sink.SymbolBoxOf(o.a, o.text, o.size)
                                                                      : sink.BoxOf(o.a, o.text, o.size, o.anchor);
                if (box.left + tolerance < other.right && other.left + tolerance < box.right &&
                    box.top + tolerance < other.bottom && other.top + tolerance < box.bottom && ++pairs <= 10)
                    ADD_FAILURE() << OutputName(target) << " " << e.layer << " '" << e.text << "' over " << o.layer
                                  << " '" << o.text << "'";
            }
            written.push_back(e);
        }
        EXPECT_EQ(pairs, 0) << OutputName(target);
    }
}

INSTANTIATE_TEST_SUITE_P(Dials, TextsOfADrawing,
                         ::testing::Values(DialCase{"Wall45N", 0, 45, 0, 90, ItalianAndFrench},
                                           DialCase{"Horizontal45N", 1, 45, 0, 0, ItalianAndFrench},
                                           DialCase{"RoofOslo", 11, 59.91, 20, 40, OsloRoof},
                                           DialCase{"WallNairobi", 0, -1.29, -40, 90, NairobiWall},
                                           DialCase{"Azimuthal45N", 7, 45, 0, 0, TemporalAndItalian},
                                           DialCase{"ShepherdByDay45N", 14, 45, 0, 90, BabylonianOnly},
                                           DialCase{"ShepherdByDay45S", 14, -45, 0, 90, BabylonianOnly},
                                           DialCase{"EveryFamilyWall45N", 0, 45, 20, 90, SwitchEveryFamilyOn},
                                           DialCase{"EveryFamilyRoof45N", 11, 45, 20, 60, SwitchEveryFamilyOn},
                                           DialCase{"EveryFamilyShepherd45N", 13, 45, 20, 90, SwitchEveryFamilyOn},
                                           DialCase{"ShepherdByDay23S", 14, -23.44, 0, 90, ItalianOnly},
                                           DialCase{"Shepherd33S", 13, -33.45, 0, 90, ItalianBabylonianAzimuth},
                                           DialCase{"EveryFamilyRoof45S", 11, -45, 160, 60, SwitchEveryFamilyOn},
                                           DialCase{"AnalemmaticEquator", 5, 0, 0, 0, FrenchOnly},
                                           DialCase{"Analemmatic10N", 5, 10, 0, 0, FrenchOnly},
                                           DialCase{"Analemmatic10S", 5, -10, 0, 0, FrenchOnly}),
                         CaseName);

// No number touches the style's marks as the output draws them (the solid strokes, the circles by
// their bounds, the signs by their boxes where the output draws them): the analemmatic dial at the
// equator wrote the equinoxes' signs, where its style stands in March and September, over "12".
class NumbersOffTheStyle : public ::testing::TestWithParam<DialCase> {};

TEST_P(NumbersOffTheStyle, TouchNone) {
    const auto dial = DialOf(GetParam());
    const DialData& d = *dial;
    const double tolerance = 1e-9 * std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = DrawnFor(d, target);
        std::vector<std::pair<Vec2, Vec2>> strokes;
        std::vector<qexport::TextBox> marks;  // the circles' bounds and the signs' boxes
        std::optional<Vec2> last;
        for (const RecordingSink::Entry& e : sink.Entries()) {
            if (e.layer != "style") continue;
            if (e.kind == Kind::Run || e.kind == Kind::End) last.reset();
            // The dotted crosses are construction marks, which a number crosses as it crosses
            // the other lines.
            const bool dotted = e.stroke == qexport::Stroke::Dotted || e.stroke == qexport::Stroke::DashedInForce;
            if (e.kind == Kind::Segment && !dotted) strokes.emplace_back(e.a, e.b);
            if (e.kind == Kind::Path && !dotted) {
                strokes.emplace_back(last.value_or(e.a), e.a);
                last = e.a;
            }
            if (e.kind == Kind::Circle)
                marks.push_back({e.a.x - e.size, e.a.y - e.size, e.a.x + e.size, e.a.y + e.size});
            if (e.kind == Kind::Symbol)
                if (const std::optional<qexport::TextBox> box = sink.SymbolBoxOf(e.a, e.text, e.size))
                    marks.push_back(*box);
        }
        ASSERT_FALSE(strokes.empty() && marks.empty()) << OutputName(target);
        int numbers = 0, touching = 0;
        for (const RecordingSink::Entry& e : sink.Of(Kind::Text)) {
            if (e.layer == "style" || e.layer == "day lines") continue;  // the captions
            ++numbers;
            const qexport::TextBox box = sink.BoxOf(e.a, e.text, e.size, e.anchor);
            bool touches = false;
            for (const auto& [a, b] : strokes)
                touches = touches || qcanvas::detail::SegmentToBox(box, a.x, a.y, b.x, b.y) <= tolerance;
            for (const qexport::TextBox& m : marks) touches = touches || Overlap(box, m, -tolerance);
            if (touches && ++touching <= 10)
                ADD_FAILURE() << OutputName(target) << " " << e.layer << " '" << e.text << "' on the style at ("
                              << e.a.x << ", " << e.a.y << ")";
        }
        EXPECT_GT(numbers, 5) << OutputName(target);
        EXPECT_EQ(touching, 0) << OutputName(target);
    }
}

INSTANTIATE_TEST_SUITE_P(Dials, NumbersOffTheStyle,
                         ::testing::Values(DialCase{"AnalemmaticEquator", 5, 0, 0, 0, FrenchOnly},
                                           DialCase{"Analemmatic10N", 5, 10, 0, 0, FrenchOnly},
                                           // Babylonian "10" under the style's line.
                                           DialCase{"RoofOslo", 11, 59.91, 20, 40, OsloRoof},
                                           DialCase{"RoofOsloMirrored", 11, -59.91, 160, 40, OsloRoof},
                                           // The azimuths from 0 to 60 and 160, 180 on the foot and
                                           // the style's line.
                                           DialCase{"Horizontal10N", 1, 10, 0, 0, AzimuthOnly},
                                           DialCase{"Horizontal10S", 1, -10, 180, 0, AzimuthOnly},
                                           // The style over the "1" of Italian "15".
                                           DialCase{"Polar60N", 2, 60, 0, 90, ItalianAndFrench},
                                           DialCase{"Polar60S", 2, -60, 180, 90, ItalianAndFrench}),
                         CaseName);

// A family whose numbers crowded one spot: each number stands within three text heights of a line
// it numbers (the line through the record's points where the sun is up, inside the frame).
struct ByLineCase {
    const char* name;
    DialCase dial;
    const char* layer;
    const char* format;
    const CurveRecord* (*records)(const DialData&);
    int count;
};

void PrintTo(const ByLineCase& c, std::ostream* os) { *os << c.name; }

const CurveRecord* Azimuths(const DialData& d) { return d.AzimuthCurves.data(); }
const CurveRecord* Italians(const DialData& d) { return d.ItalianCurves.data(); }

class NumbersByTheirLines : public ::testing::TestWithParam<ByLineCase> {};

TEST_P(NumbersByTheirLines, StandWithinThreeTextHeights) {
    const ByLineCase& c = GetParam();
    const auto dial = DialOf(c.dial);
    const DialData& d = *dial;
    const int last = d.DialType == DialKind::ShepherdByDay ? 364 : 94;
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = DrawnFor(d, target);
        const auto texts = sink.Of(Kind::Text, c.layer);
        EXPECT_FALSE(texts.empty()) << OutputName(target);
        for (const RecordingSink::Entry& e : texts) {
            const qexport::TextBox box = sink.BoxOf(e.a, e.text, e.size, e.anchor);
            double nearest = HUGE_VAL;
            for (int r = 0; r < c.count; ++r) {
                const CurveRecord& rec = c.records(d)[r];
                if (qtext::Format(c.format, std::trunc(rec.Value)) != e.text) continue;
                for (int k = 0; k < last; ++k) {
                    const DialPoint& p = rec.Points[static_cast<std::size_t>(k)];
                    const DialPoint& q = rec.Points[static_cast<std::size_t>(k + 1)];
                    const auto shown = [&d](const DialPoint& e) {
                        return !IsAbsentCoordinate(e.X, e.Y) && e.Altitude >= 0 && d.XMin <= e.X && e.X <= d.XMax &&
                               d.YMin <= e.Y && e.Y <= d.YMax;
                    };
                    if (!shown(p) || !shown(q)) continue;
                    nearest = std::min(
                        nearest, DistanceToBox({p.X, p.Y}, {q.X, q.Y}, {box.left, box.top}, {box.right, box.bottom}));
                }
            }
            const double height = box.bottom - box.top;
            EXPECT_LE(nearest / height, 3 + 1e-9) << OutputName(target) << " '" << e.text << "' at (" << e.a.x << ", "
                                                  << e.a.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dials, NumbersByTheirLines,
    ::testing::Values(
        ByLineCase{"Horizontal10N", {"", 1, 10, 0, 0, AzimuthOnly}, "azimut lines", "%4d", Azimuths, 37},
        ByLineCase{"Horizontal10S", {"", 1, -10, 0, 0, AzimuthOnly}, "azimut lines", "%4d", Azimuths, 37},
        ByLineCase{"Shepherd33S", {"", 13, -33.45, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48},
        ByLineCase{"Shepherd33N", {"", 13, 33.45, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48},
        // The line of 0 ends off its drawn part: its number stood by no line.
        ByLineCase{"ShepherdByDay23S", {"", 14, -23.44, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48},
        ByLineCase{"ShepherdByDay23N", {"", 14, 23.44, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48}),
    [](const ::testing::TestParamInfo<ByLineCase>& info) { return std::string(info.param.name); });

}  // namespace
