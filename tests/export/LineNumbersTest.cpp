// The numbers of the hour lines in the DXF file and on the PDF page: over the dial types, the
// latitudes from 60 N to 60 S through the tropics, walls and roofs facing every way, every whole
// line of a numbered family that an output draws carries its number, and the number stands on the
// part of its line drawn inside the window; a dial of the other hemisphere on the mirrored plane
// numbers as many lines. Drawn on recording sinks; a line's pieces are told from the others' by the
// points of its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/OutputPolicy.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "platform/text/Format.h"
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

struct Drawn {
    std::vector<Run> runs;
    std::vector<std::vector<Vec2>> numbers;  // by record
    int unnumbered = 0;                      // numbers of no record
    std::set<std::string> texts;             // the numbers written
};

// `reach`: how far from its line a piece may lie (a chord across the line's points).
Drawn DrawnOf(const RecordingSink& sink, const Family& f, double reach) {
    Drawn out;
    const double hair = 1e-6 * reach;
    out.numbers.resize(f.lines.size());
    Run run;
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
            case Kind::End:
                if (!run.pieces.empty()) place(run);
                run = Run{};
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
                        out.numbers[r].push_back(e.a);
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

// Checks every numbered line of one dial in both outputs; gives the numbers written.
Counts CheckNumbers(const Configuration& c, void (*families)(DialData&), int& failures) {
    const auto dial = Dial(c, families);
    const DialData& d = *dial;
    const double diagonal = std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    const double tolerance = 1e-5 * diagonal;
    const double width = 1.1 * (d.XMax - d.XMin), drop = 0.0005 * width, raise = 0.005 * width;
    Counts counts;
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        RecordingSink sink;
        qexport::DrawDialVector(sink, d, target);
        const char* output = target == Target::Dxf ? "DXF" : "PDF";
        for (const Family& f : FamiliesOf(d)) {
            const Drawn drawn = DrawnOf(sink, f, 1e-3 * diagonal);
            if (MirrorsWhole(f.layer))
                counts[std::string(output) + " " + f.layer] = static_cast<int>(drawn.texts.size());
            auto fail = [&](const std::string& what) {
                if (++failures <= 40)
                    ADD_FAILURE() << Describe(c) << ": " << output << " \"" << f.layer << "\" " << what;
            };
            if (drawn.unnumbered > 0) fail(qtext::Format("writes %d numbers of no line", drawn.unnumbered));
            auto numbered = [&](std::size_t r) { return !f.lines[r].numbered || !drawn.numbers[r].empty(); };
            for (const Run& run : drawn.runs) {
                if (!run.shows) continue;
                if (run.records.empty()) {
                    fail(qtext::Format("draws a piece from (%g, %g) on none of its lines", run.pieces[0].a.x,
                                       run.pieces[0].a.y));
                } else if (std::none_of(run.records.begin(), run.records.end(), numbered)) {
                    fail("draws the line '" + f.lines[run.records[0]].text + "' without its number");
                }
            }
            for (std::size_t r = 0; r < f.lines.size(); ++r) {
                const NumberedLine& line = f.lines[r];
                for (const Vec2& at : drawn.numbers[r]) {
                    // The number hangs below its point, stands at it, or (the analemmatic dials'
                    // page) further below; the shepherd's dials place it by their own rule.
                    std::vector<Vec2> offsets = {{0, 0}, {0, drop}, {0, raise}};
                    if (f.placement)
                        offsets = {(qexport::OutputOf(target).shepherd.*f.placement)
                                       .Offset(line.record, target == Target::Dxf ? width : 0)};
                    bool onLine = false;
                    for (const Vec2 offset : offsets) {
                        const Vec2 anchor{at.x - offset.x, at.y - offset.y};
                        const bool inside = d.XMin - tolerance <= anchor.x && anchor.x <= d.XMax + tolerance &&
                                            d.YMin - tolerance <= anchor.y && anchor.y <= d.YMax + tolerance;
                        for (const Run& run : drawn.runs)
                            if (std::find(run.records.begin(), run.records.end(), r) != run.records.end())
                                for (const Piece& p : run.pieces)
                                    if (inside && Distance(anchor, p.a, p.b) <= tolerance) onLine = true;
                        // The shepherd's dials of the year number some families at a fixed day's
                        // point of the line, whether or not it is drawn there.
                        if (f.placement && inside && DistanceToLine(anchor, line.points) <= tolerance) onLine = true;
                    }
                    if (!onLine)
                        fail(qtext::Format("numbers the line '%s' at (%g, %g), off the part of it drawn in the window",
                                           line.text, at.x, at.y));
                }
            }
        }
    }
    return counts;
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

struct FamilySet {
    void (*families)(DialData&);
    const char* name;
};
const FamilySet kFamilySets[] = {{HourFamilies, " hours"}, {Lemniscates, " lemniscates"}};

class LineNumbers : public ::testing::TestWithParam<TypeRow> {};

TEST_P(LineNumbers, EveryLineDrawnCarriesItsNumberOnItsDrawnPart) {
    int failures = 0, mirrorFailures = 0;
    std::map<std::string, Counts> counts;  // by configuration and families
    auto countsOf = [&](const Configuration& c, void (*families)(DialData&), const char* name) {
        const std::string key = Describe(c) + name;
        if (!counts.count(key)) counts[key] = CheckNumbers(c, families, failures);
        return counts[key];
    };
    for (const Configuration& c : ConfigurationsOf(GetParam()))
        for (const auto& [families, name] : kFamilySets) {
            // The new project's window, higher below the gnomon than above it, numbers its
            // lines as well.
            if (c.horizon) {
                Configuration asNew = c;
                asNew.newProjectWindow = true;
                CheckNumbers(asNew, families, failures);
            }
            const Counts here = countsOf(c, families, name);
            if (!Mirrored(c.type)) continue;
            const Counts there = countsOf(Mirror(c), families, name);
            if (here != there && ++mirrorFailures <= 20)
                ADD_FAILURE() << Describe(c) << name << " numbers other lines than its mirror " << Describe(Mirror(c))
                              << ": " << ::testing::PrintToString(here) << " and " << ::testing::PrintToString(there);
        }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(mirrorFailures, 0);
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
