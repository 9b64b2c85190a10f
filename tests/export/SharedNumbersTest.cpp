// The numbers of one drawing read as their own lines' in the DXF file and on the PDF page, with
// each output's boxes of its texts (the DXF's shape font, the PDF's Helvetica): every line is
// numbered once, whatever family's. Drawn on recording sinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfSink.h"
#include "platform/text/Format.h"
#include "tests/dial/TestDial.h"

namespace {

using qexport::RecordingSink;
using qexport::Target;
using Kind = RecordingSink::Kind;

// Clears OreFrancesi so that its numbers are not drawn beside the azimuth ones, whatever the
// starting dial has set.
void AzimuthOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.LineeAzimut = 1;
}

void ItalianAndFrench(DialData& d) { d.OreItaliche = 1; }
void ItalianOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.OreItaliche = 1;
}
void BabylonianOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.OreBabilonesi = 1;
}
// A roof at Oslo, its clock on the zone's time, with the Babylonian hours and the horizon.
void OsloRoof(DialData& d) {
    // East longitudes are negative here: Oslo lies at 10.75 degrees east. The latitude comes from
    // the DialCase, so this function belongs with the RoofOslo case.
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
    // Given to With in DialOf ahead of Defined; it sets the fields that choose the families, and
    // for some places the longitude and clock too.
    void (*families)(DialData&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages; without
// it the struct would be shown as raw bytes.
void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<DialData> DialOf(const DialCase& c) {
    return qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).With(c.families).Defined();
}

// The dial drawn for `target`, its texts measured as the output measures them.
RecordingSink Drawn(const DialData& d, Target target) {
    RecordingSink sink;
    if (target == Target::Pdf) {
        // The size follows the height of the frame: 130 units high gives 1.1 * 130 / 65 = 2.2. The
        // measure below uses it in place of the size it is passed. It is captured by value because
        // the returned sink still measures after this local is gone.
        const double size = 1.1 * (d.YMax - d.YMin) / 65;
        sink.SetMeasure([size](qexport::Vec2 at, const std::string& text, double, qexport::TextAnchor anchor) {
            return qpdf::HelveticaBox(at, text, size, anchor);
        });
    }
    // The measure must be set before this call, so that the drawing and the later BoxOf calls of
    // the tests work with the same boxes.
    qexport::DrawDialVector(sink, d, target);
    return sink;
}

// Strips spaces at both ends: "   0" has its first and last other character at 3, so substr(3, 1)
// gives "0". A text of spaces alone gives an empty string; without that check substr would throw
// on npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* OutputName(Target target) { return target == Target::Dxf ? "DXF" : "PDF"; }

// GoogleTest needs these names to be unique within a suite and made of letters, digits and
// underscores.
std::string CaseName(const ::testing::TestParamInfo<DialCase>& info) { return info.param.name; }

// The azimuth records run round to 360, the line of 0: that line carries one "0".
class AzimuthZero : public ::testing::TestWithParam<DialCase> {};

TEST_P(AzimuthZero, IsNumberedOnce) {
    const auto dial = DialOf(GetParam());
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = Drawn(*dial, target);
        const auto texts = sink.Of(Kind::Text, "azimut lines");
        ASSERT_FALSE(texts.empty()) << OutputName(target);
        // The whole trimmed text is compared, so "10" or "350" does not count as a zero.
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
// others.
class TextsOfADrawing : public ::testing::TestWithParam<DialCase> {};

TEST_P(TextsOfADrawing, CoverNoOther) {
    const auto dial = DialOf(GetParam());
    const DialData& d = *dial;
    // Scaled to the diagonal of the frame, so it suits a dial of any size: a frame of 300 by 400
    // has a diagonal of 500 and a tolerance of 5e-7.
    const double tolerance = 1e-9 * std::hypot(d.XMax - d.XMin, d.YMax - d.YMin);
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = Drawn(d, target);
        std::vector<RecordingSink::Entry> written;
        int pairs = 0;
        for (const RecordingSink::Entry& e : sink.Of(Kind::Text)) {
            const qexport::TextBox box = sink.BoxOf(e.a, e.text, e.size, e.anchor);
            for (const RecordingSink::Entry& o : written) {
                const qexport::TextBox other = sink.BoxOf(o.a, o.text, o.size, o.anchor);
                // Two boxes overlap when they do so in both directions, by more than the
                // tolerance. Columns 0 to 4 and 4 to 7 merely touch and pass. The count stands
                // last in the condition, so it rises for overlapping pairs alone; it goes on past
                // ten, where the messages stop.
                if (box.left + tolerance < other.right && other.left + tolerance < box.right &&
                    box.top + tolerance < other.bottom && other.top + tolerance < box.bottom && ++pairs <= 10)
                    ADD_FAILURE() << OutputName(target) << " " << e.layer << " '" << e.text << "' over " << o.layer
                                  << " '" << o.text << "'";
            }
            // Added after the inner loop, so a text is not compared with itself and a pair is met
            // once.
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
                                           DialCase{"ShepherdByDay45S", 14, -45, 0, 90, BabylonianOnly}),
                         CaseName);

// The distance from the box to the segment a-b (none where they meet).
double Distance(const qexport::TextBox& box, qexport::Vec2 a, qexport::Vec2 b) {
    auto inside = [&](qexport::Vec2 p) {
        return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
    };
    if (inside(a) || inside(b)) return 0;
    auto toSegment = [&](qexport::Vec2 p) {
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // The place of the nearest point along the segment, held between its ends. A segment of no
        // length takes t = 0, its point a, which avoids dividing by zero.
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
        return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
    };
    auto toBox = [&](qexport::Vec2 p) {
        return std::hypot(p.x - std::clamp(p.x, box.left, box.right), p.y - std::clamp(p.y, box.top, box.bottom));
    };
    // Whether the segment crosses the box: the part of it within the box's columns and rows.
    double t0 = 0, t1 = 1;
    // Clips the segment one axis at a time, with t running from 0 at a to 1 at b. For a box of 0
    // to 2 both ways and the segment (-1, 1) to (3, 1), the columns give t from 0.25 to 0.75 and
    // the rows leave that alone, so they meet.
    const double from[2] = {a.x, a.y}, step[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {box.left, box.top}, hi[2] = {box.right, box.bottom};
    for (int axis = 0; axis < 2; ++axis) {
        if (step[axis] == 0) {
            // A segment parallel to this axis's edges and outside them never meets the box; 2 is
            // above any t1, which starts at 1 and can just shrink.
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) t0 = 2;
            continue;
        }
        const double u = (lo[axis] - from[axis]) / step[axis], v = (hi[axis] - from[axis]) / step[axis];
        // A segment running backwards meets the high edge first, hence the min and max of u and v.
        t0 = std::max(t0, std::min(u, v));
        t1 = std::min(t1, std::max(u, v));
    }
    if (t0 <= t1) return 0;
    // Once they are known to be apart, the shortest distance touches an end of the segment or a
    // corner of the box, so these six distances are enough.
    double best = std::min(toBox(a), toBox(b));
    for (const qexport::Vec2 corner : {qexport::Vec2{box.left, box.top}, qexport::Vec2{box.right, box.top},
                                       qexport::Vec2{box.left, box.bottom}, qexport::Vec2{box.right, box.bottom}})
        best = std::min(best, toSegment(corner));
    return best;
}

// A family whose numbers crowded one spot: each number stands within three text heights of a line
// it numbers (the line through the record's points where the sun is up, inside the frame).
struct ByLineCase {
    const char* name;
    // Its own name stays empty, as the tests are named from the ByLineCase.
    DialCase dial;
    const char* layer;
    // Must give the number exactly as drawn, padding included, because the texts are compared
    // untrimmed: "%4d" turns 90 into "  90".
    const char* format;
    const CurveRecord* (*records)(const DialData&);
    // How many records are read from the pointer that records returns; it must not exceed the
    // array's length.
    int count;
};

void PrintTo(const ByLineCase& c, std::ostream* os) { *os << c.name; }

// The pointer looks into the dial's own storage, so the dial must outlive its use.
const CurveRecord* Azimuths(const DialData& d) { return d.AzimuthCurves.data(); }
const CurveRecord* Italians(const DialData& d) { return d.ItalianCurves.data(); }

class NumbersByTheirLines : public ::testing::TestWithParam<ByLineCase> {};

TEST_P(NumbersByTheirLines, StandWithinThreeTextHeights) {
    const ByLineCase& c = GetParam();
    const auto dial = DialOf(c.dial);
    const DialData& d = *dial;
    // The index of the last point read: 365 points for ShepherdByDay, 95 for the other types.
    const int last = d.DialType == DialKind::ShepherdByDay ? 364 : 94;
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = Drawn(d, target);
        const auto texts = sink.Of(Kind::Text, c.layer);
        EXPECT_FALSE(texts.empty()) << OutputName(target);
        for (const RecordingSink::Entry& e : texts) {
            const qexport::TextBox box = sink.BoxOf(e.a, e.text, e.size, e.anchor);
            // Stays infinite when no record gives the text or none of its segments is shown, and
            // the check below then fails.
            double nearest = HUGE_VAL;
            for (int r = 0; r < c.count; ++r) {
                const CurveRecord& rec = c.records(d)[r];
                // Several records may give the same number once the fraction is cut; the nearest
                // of their lines counts.
                if (qtext::Format(c.format, std::trunc(rec.Value)) != e.text) continue;
                for (int k = 0; k < last; ++k) {
                    const DialPoint& p = rec.Points[static_cast<std::size_t>(k)];
                    const DialPoint& q = rec.Points[static_cast<std::size_t>(k + 1)];
                    const auto shown = [&d](const DialPoint& e) {
                        return !IsAbsentCoordinate(e.X, e.Y) && e.Altitude >= 0 && d.XMin <= e.X && e.X <= d.XMax &&
                               d.YMin <= e.Y && e.Y <= d.YMax;
                    };
                    // Both ends must be shown, so a segment that crosses the frame or the horizon
                    // is left out whole.
                    if (!shown(p) || !shown(q)) continue;
                    nearest = std::min(nearest, Distance(box, {p.X, p.Y}, {q.X, q.Y}));
                }
            }
            const double height = box.bottom - box.top;
            // Measured in heights of the text's own box, so one limit serves both outputs: a
            // distance of 5 from a box 2 high is 2.5 and passes.
            EXPECT_LE(nearest / height, 3 + 1e-9) << OutputName(target) << " '" << e.text << "' at (" << e.a.x << ", "
                                                  << e.a.y << ")";
        }
    }
}

// The latitudes come in pairs north and south of the equator, so the placing is tried on both
// hemispheres.
INSTANTIATE_TEST_SUITE_P(
    Dials, NumbersByTheirLines,
    ::testing::Values(
        ByLineCase{"Horizontal10N", {"", 1, 10, 0, 0, AzimuthOnly}, "azimut lines", "%4d", Azimuths, 37},
        ByLineCase{"Horizontal10S", {"", 1, -10, 0, 0, AzimuthOnly}, "azimut lines", "%4d", Azimuths, 37},
        ByLineCase{"Shepherd33S", {"", 13, -33.45, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48},
        ByLineCase{"Shepherd33N", {"", 13, 33.45, 0, 90, ItalianOnly}, "italic lines", "%2d", Italians, 48}),
    [](const ::testing::TestParamInfo<ByLineCase>& info) { return std::string(info.param.name); });

}  // namespace
