// Whole DXF files and the drawings of the dial types, on computed dials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/dxf/DxfExport.h"
#include "tests/dial/TestDial.h"
#include "tests/export/DxfLines.h"

namespace {

using Kind = qexport::RecordingSink::Kind;

// Builds the expected file line by line and compares it whole, so the order of the calls below is
// the order of the entities in the file. Type 15 is the first past the range 0 to 14 that the
// parameterised test covers; for it the file still holds the frame, the axes and the substyle, and
// typeKnown tells the caller that the type's own drawing is absent.
TEST(DxfFile, ATypeOutsideTheRangeGetsTheSharedPartOnly) {
    auto dial = std::make_unique<DialData>();
    dial->DialType = DialKindOf(15);
    dial->XMin = -50;
    dial->XMax = 50;  // samples of the substyle every 1.0
    dial->YMin = -2.5;
    dial->YMax = 3.5;
    dial->DrawXyAxes = 1;
    dial->DrawSubstyle = 1;
    dial->SubstileDistance = 45;
    const qdxf::DxfFile file = qdxf::MakeDxfFile(*dial);
    EXPECT_FALSE(file.typeKnown);
    // The header's extents are the frame with a margin of 2% on each side: the width 100 adds 2,
    // giving -52 and 52, and the height 6 adds 0.12, giving -3.62 and 2.62. The file's y is the
    // window's negated, so YMax 3.5 becomes the bottom at -3.5 and YMin -2.5 the top at 2.5.
    std::vector<std::string> lines = dxftest::HeaderLines("-52.000000", "-3.620000", "52.000000", "2.620000");
    // Appends one vertex in the exact order of its group codes. A dotted one carries two more
    // pairs, codes 5 and 6, and they stand on either side of the layer, so the two forms cannot
    // share a common prefix.
    auto vertex = [&lines](const char* layer, const char* x, const char* y, bool dotted) {
        if (dotted)
            lines.insert(lines.end(), {"  0", "VERTEX", "  5", "54", "  8", layer, "  6", "ACAD_ISO07W100", " 10", x, " 20",
                                       y, " 30", "0.0"});
        else
            lines.insert(lines.end(), {"  0", "VERTEX", "  8", layer, " 10", x, " 20", y, " 30", "0.0"});
    };
    // Opens a polyline. The 10, 20 and 30 pairs here are the dummy point of its head and not a
    // position; the real points follow as vertices up to the matching end call.
    auto begin = [&lines](const char* layer, bool dotted) {
        lines.insert(lines.end(), {"  0", "POLYLINE", "  8", layer});
        if (dotted) lines.insert(lines.end(), {"  6", "ACAD_ISO07W100"});
        lines.insert(lines.end(), {" 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0"});
    };
    auto end = [&lines](const char* layer, bool dotted) {
        lines.insert(lines.end(), {"  0", "SEQEND", "  8", layer});
        if (dotted) lines.insert(lines.end(), {"  6", "ACAD_ISO07W100"});
    };
    begin("frame", false);
    // The first corner is repeated as the fifth vertex, which closes the outline without a flag
    // for a closed polyline.
    vertex("frame", "-50.000000", "-3.500000", false);
    vertex("frame", "-50.000000", "2.500000", false);
    vertex("frame", "50.000000", "2.500000", false);
    vertex("frame", "50.000000", "-3.500000", false);
    vertex("frame", "-50.000000", "-3.500000", false);
    end("frame", false);
    begin("axes", true);
    // The minus sign of the zero belongs to the expected bytes: negating a y of 0.0 gives negative
    // zero, which prints as -0.000000. The x values are not negated and keep a plain zero.
    vertex("axes", "-50.000000", "-0.000000", true);
    vertex("axes", "50.000000", "-0.000000", true);
    end("axes", true);
    begin("axes", true);
    vertex("axes", "0.000000", "2.500000", true);
    vertex("axes", "0.000000", "-3.500000", true);
    end("axes", true);
    begin("substyle", true);
    // At 45 degrees the window's y equals x, and samples outside the window are left out. With y
    // from -2.5 to 3.5 and a step of 1, x runs from -2 to 3: -3 would lie above the frame and 4
    // below it.
    vertex("substyle", "-2.000000", "2.000000", true);
    vertex("substyle", "-1.000000", "1.000000", true);
    vertex("substyle", "0.000000", "-0.000000", true);
    vertex("substyle", "1.000000", "-1.000000", true);
    vertex("substyle", "2.000000", "-2.000000", true);
    vertex("substyle", "3.000000", "-3.000000", true);
    end("substyle", true);
    lines.insert(lines.end(), {"  0", "ENDSEC", "  0", "EOF"});
    EXPECT_EQ(file.bytes, dxftest::Lines(lines));
}

// A tiny reader of group codes: the file's structure as a CAD program sees it.
struct Structure {
    // The early returns in Read fill this struct by position with five values, so adding or
    // reordering a field means changing each of them.
    bool ok = true;
    std::string problem;
    std::vector<std::string> sections;
    std::set<std::string> layers;
    int polylines = 0;
};

// Splits the bytes at CR LF, then takes the lines two by two as a group code and its value. The
// first breach found ends the reading, and the result then holds ok = false and the reason, with
// the collected sections and layers dropped.
Structure Read(const std::string& bytes) {
    Structure s;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t crlf = bytes.find("\r\n", start);
        if (crlf == std::string::npos) return Structure{false, "a line without CR LF", {}, {}, 0};
        lines.push_back(bytes.substr(start, crlf - start));
        start = crlf + 2;
    }
    // A lost or extra line would shift codes into the place of values for the rest of the file, so
    // the count is checked before any pair is read.
    if (lines.size() % 2 != 0) return Structure{false, "odd line count", {}, {}, 0};
    bool inPolyline = false;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string& code = lines[i];
        const std::string& value = lines[i + 1];
        // Codes are written right-aligned in three characters, such as "  0" or " 66". The
        // comparisons below rely on that padding.
        if (code.size() != 3) return Structure{false, "group code " + code, {}, {}, 0};
        // Code 2 also names things other than sections, so it counts here only directly after a
        // pair whose value is SECTION. lines[i - 1] is that earlier value, and i >= 2 keeps the
        // index valid for the first pair.
        if (code == "  2" && i >= 2 && lines[i - 1] == "SECTION") s.sections.push_back(value);
        if (code == "  8") s.layers.insert(value);
        // From here on just the pairs that start an entity matter; they drive the check that
        // polylines open, hold vertices and close in turn.
        if (code != "  0") continue;
        if (value == "POLYLINE") {
            if (inPolyline) return Structure{false, "nested POLYLINE", {}, {}, 0};
            inPolyline = true;
            ++s.polylines;
        } else if (value == "SEQEND") {
            if (!inPolyline) return Structure{false, "SEQEND without POLYLINE", {}, {}, 0};
            inPolyline = false;
        } else if (value != "VERTEX" && inPolyline) {
            // Between POLYLINE and SEQEND nothing but VERTEX may start, so a polyline left open
            // before ENDSEC or EOF is reported here by the name of whatever interrupted it.
            return Structure{false, value + " inside a polyline", {}, {}, 0};
        }
    }
    // Reached with an open polyline when the pairs stop straight after its head or its vertices,
    // with no later entity to trip the check in the loop.
    if (inPolyline) s = Structure{false, "open polyline at the end", {}, {}, 0};
    // The size test also rejects empty input, which passes the loop untouched and would otherwise
    // come back as ok. Being last, this reason replaces the one above when both apply.
    if (lines.size() < 2 || lines[lines.size() - 1] != "EOF") s = Structure{false, "no EOF", {}, {}, 0};
    return s;
}

// Sets the fields from text in the order of the list, on top of the test dial's own values, before
// the dial is finished. A name or value that SetDialField refuses fails the calling test with its
// error, but the remaining fields are still applied. The list is held by reference, so it must
// live until this returns.
std::unique_ptr<DialData> Computed(int type, const std::vector<std::pair<const char*, const char*>>& fields) {
    return qtest::TestDial(type)
        .With([&fields](DialData& dial) {
            for (const auto& [name, value] : fields) {
                std::string error;
                EXPECT_TRUE(SetDialField(dial, name, value, error)) << error;
            }
        })
        .Defined();
}

// The layer names a file may use, not ones it must use. The test of every type checks each layer
// it finds against this set, so a new layer in the export has to be added here as well.
const std::set<std::string> kLayers = {
    "frame", "axes", "substyle", "style", "folded triangle", "day lines", "italic lines", "babilonic lines",
    "twilight lines", "temporal lines", "ascendant1 lines", "ascendant2 lines", "ecliptic1 lines", "ecliptic2 lines",
    "azimut lines", "elevation lines", "french lines", "analemma", "noon line", "extended lines", "ascendant lines",
    "ecliptic lines"};

class EveryType : public ::testing::TestWithParam<int> {};

TEST_P(EveryType, FileIsWellFormed) {
    const int type = GetParam();
    // Nearly all the optional line families are switched on together, so that one file per type
    // passes through as many drawing paths as it can. Families that a type lacks simply add
    // nothing.
    auto dial = Computed(type, {{"OreFrancesi", "1"}, {"OreItaliche", "1"}, {"OreBabilonesi", "1"},
                                {"OreTemporali", "1"}, {"OreCrepuscolari", "1"}, {"Ascendenti1", "1"},
                                {"Ascendenti2", "1"}, {"Eclittiche1", "1"}, {"Eclittiche2", "1"},
                                {"LineeAzimut", "1"}, {"LineeAltezza", "1"}, {"Mezzore", "1"}, {"Equinozi", "1"},
                                {"Solstizi", "1"}, {"Altre", "1"}, {"Campana", "1"}, {"Lemniscata_12", "0"},
                                {"Lemniscata_tutte", "1"}, {"Lemniscata_inv_prim", "1"}, {"Lemniscata_est_aut", "1"},
                                {"DrawXyAxes", "1"}, {"DrawSubstyle", "1"}, {"DrawTriangle", "1"},
                                {"ExtendLines", "1"}, {"Orizzonte", "1"}});
    const qdxf::DxfFile file = qdxf::MakeDxfFile(*dial);
    EXPECT_TRUE(file.typeKnown);
    const Structure s = Read(file.bytes);
    ASSERT_TRUE(s.ok) << s.problem;
    EXPECT_EQ(s.sections, (std::vector<std::string>{"HEADER", "TABLES", "ENTITIES"}));
    for (const std::string& layer : s.layers) EXPECT_TRUE(kLayers.count(layer)) << layer;
    EXPECT_TRUE(s.layers.count("frame"));
    // A file with an empty drawing would also be well formed; the count shows that the type's
    // lines were really written.
    EXPECT_GT(s.polylines, 20);
    // A coordinate that is not finite would be printed as the text nan or inf, which no reader of
    // the format takes as a number. Searching the bytes finds it in any section.
    EXPECT_EQ(file.bytes.find("nan"), std::string::npos);
    EXPECT_EQ(file.bytes.find("inf"), std::string::npos);
}

// The end of Range is excluded, so this runs types 0 to 14.
INSTANTIATE_TEST_SUITE_P(Dxf, EveryType, ::testing::Range(0, 15));

// Every point of a DXF file's entities as a CAD program reads them: the vertices, the texts'
// insertion and alignment points, and the circles with their radii (0 for the rest). The
// polylines' heads carry a dummy point and are left out.
struct EntityPoint {
    std::string entity, layer;
    double x = 0, y = 0, radius = 0;
};

// Reads the pairs in order and keeps the entity in progress in one variable. A point is stored
// when its y arrives, so it relies on the layer and the x standing before the y. A text with both
// 10/20 and 11/21 gives two points.
std::vector<EntityPoint> EntityPoints(const std::string& bytes) {
    std::vector<std::string> lines;
    // Text after the last CR LF is dropped without notice; checking the line ends is left to Read.
    for (std::size_t start = 0, crlf; (crlf = bytes.find("\r\n", start)) != std::string::npos; start = crlf + 2)
        lines.push_back(bytes.substr(start, crlf - start));
    std::vector<EntityPoint> points;
    bool inEntities = false;
    EntityPoint at;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const std::string &code = lines[i], &value = lines[i + 1];
        // Codes 10 and 20 also occur in the header, for the extents; skipping all before ENTITIES
        // keeps those from being taken for drawn points.
        if (code == "  2" && value == "ENTITIES") inEntities = true;
        if (!inEntities) continue;
        if (code == "  0") {
            // A fresh value clears the layer, the position and the radius, so nothing carries over
            // from the entity before.
            at = EntityPoint{value, "", 0, 0, 0};
        } else if (code == "  8") {
            at.layer = value;
        } else if (code == " 10" || code == " 11") {
            at.x = std::stod(value);
        } else if ((code == " 20" || code == " 21") && at.entity != "POLYLINE") {
            at.y = std::stod(value);
            points.push_back(at);
        } else if (code == " 40" && at.entity == "CIRCLE") {
            // The radius follows the centre in the file, so the last stored point is this circle's
            // own. Code 40 of a text is its height, hence the test of the entity.
            points.back().radius = std::stod(value);
        }
    }
    return points;
}

struct FramedDial {
    const char* name;
    int type;
    std::vector<std::pair<const char*, const char*>> fields;
};

// googletest finds this by its name and the argument's type, and prints the case's name in its
// messages in place of the raw bytes of the struct.
void PrintTo(const FramedDial& dial, std::ostream* out) { *out << dial.name; }

class AnalemmaticFile : public ::testing::TestWithParam<FramedDial> {};

// The analemmatic dials' hour points show where their circles reach into the frame, as the
// window's dots do; a circle across the frame's edge is drawn as its arcs inside it, as the
// style's circles are, not whole past the frame (the 6 and 18 of the horizontal dial at 45 N
// reached 1.56 units above its top).
TEST_P(AnalemmaticFile, DrawsNothingPastItsFrame) {
    auto d = Computed(GetParam().type, GetParam().fields);
    const std::vector<EntityPoint> points = EntityPoints(qdxf::MakeDxfFile(*d).bytes);
    const double rounding = 1e-6;  // the file writes six decimals
    // The frame as the file draws it (its y runs up, the window's down).
    double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
    for (const EntityPoint& p : points)
        if (p.layer == "frame") {
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
    // The box read from the file must equal the dial's window exactly before anything is measured
    // against it; a missing frame leaves the infinities in place and stops the test here.
    ASSERT_EQ(right - left, d->XMax - d->XMin);
    ASSERT_EQ(top - bottom, d->YMax - d->YMin);
    int onTheEdge = 0;
    for (const EntityPoint& p : points) {
        // The point is widened by its radius on all four sides, so a whole circle must fit, while
        // a vertex or a text point, with radius 0, must just lie within.
        EXPECT_TRUE(left - rounding <= p.x - p.radius && p.x + p.radius <= right + rounding &&
                    bottom - rounding <= p.y - p.radius && p.y + p.radius <= top + rounding)
            << p.entity << " on \"" << p.layer << "\" at (" << p.x << ", " << p.y << ") radius " << p.radius;
        // A whole circle is one CIRCLE entity, while a cut one becomes arcs made of vertices. A
        // vertex of the hour points' layer on the top edge is thus the mark of a cut.
        if (p.layer == "french lines" && p.entity == "VERTEX")
            onTheEdge += std::fabs(p.y - top) <= rounding;
    }
    EXPECT_GT(onTheEdge, 0) << "no hour point's circle is cut at the frame";
    // The PDF page is drawn by the same drawing and does not clip at its frame.
    qexport::RecordingSink page;
    qexport::DrawDialVector(page, *d, qexport::Target::Pdf);
    for (const auto& e : page.Entries()) {
        if (e.layer != "french lines" || (e.kind != Kind::Path && e.kind != Kind::Circle)) continue;
        const double r = e.kind == Kind::Circle ? e.size : 0;
        // No rounding allowance is needed, since the recorded coordinates have not been through
        // six decimals. They are the window's own, with y running down, so they compare directly
        // with YMin and YMax.
        EXPECT_TRUE(d->XMin <= e.a.x - r && e.a.x + r <= d->XMax && d->YMin <= e.a.y - r && e.a.y + r <= d->YMax)
            << "the page's hour point at (" << e.a.x << ", " << e.a.y << ") radius " << r;
    }
}

// Each dial has hour points whose circles reach across the frame's top edge.
const FramedDial kFramedDials[] = {
    {"HorizontalNewProject", 5, {}},
    {"Horizontal45S", 5, {{"Latitude", "-45"}, {"Orizzonte", "0"}}},
    {"Vertical45N", 6, {{"Latitude", "45"}, {"Orizzonte", "0"}}},
    {"Vertical10SFacingNorth", 6, {{"Latitude", "-10"}, {"Declination", "180"}, {"Orizzonte", "0"}}},
};

// The case names become part of the test names, where googletest accepts letters, digits and
// underscores; a name with a space or a hyphen would be refused.
INSTANTIATE_TEST_SUITE_P(Dxf, AnalemmaticFile, ::testing::ValuesIn(kFramedDials),
                         [](const ::testing::TestParamInfo<FramedDial>& info) { return std::string(info.param.name); });

// The signs of the solstices stand beyond the ends of the date scale. Near the equator the scale
// reaches the frame's top, and the June sign, hung from its top beyond it, stood above the frame
// (at latitude 0 two units past it): a sign that would reach past the frame is not written; the
// others are, whole inside it.
TEST(AnalemmaticFile, WritesTheSignsOfTheScaleOnlyWithinItsFrame) {
    // The scale has three symbol texts: a sign for each solstice and one text holding the
    // equinoxes' pair. At latitudes 0, 10 and -10 the June sign does not fit, leaving two; at 45
    // and -45 all three stay.
    const struct {
        const char* latitude;
        int signs;
    } kDials[] = {{"0", 2}, {"10", 2}, {"-10", 2}, {"45", 3}, {"-45", 3}};
    for (const auto& dial : kDials) {
        SCOPED_TRACE(std::string("latitude ") + dial.latitude);
        auto d = Computed(5, {{"Latitude", dial.latitude}});
        const std::string bytes = qdxf::MakeDxfFile(*d).bytes;
        std::vector<std::string> lines;
        for (std::size_t start = 0, crlf; (crlf = bytes.find("\r\n", start)) != std::string::npos; start = crlf + 2)
            lines.push_back(bytes.substr(start, crlf - start));
        // The frame's top and bottom as the file draws them (its y runs up), and each symbol text.
        double top = -HUGE_VAL, bottom = HUGE_VAL;
        for (const EntityPoint& p : EntityPoints(bytes))
            if (p.layer == "frame") top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        int signs = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] != "  0" || lines[i + 1] != "TEXT") continue;
            double y = 0, height = 0;
            std::string style;
            // Collects the values of this one text, stopping at the next code 0, which begins
            // another entity. They are judged after the loop, so their order within the entity
            // does not matter.
            for (std::size_t k = i + 2; k + 1 < lines.size() && lines[k] != "  0"; k += 2) {
                if (lines[k] == " 20") y = std::stod(lines[k + 1]);
                if (lines[k] == " 40") height = std::stod(lines[k + 1]);
                if (lines[k] == "  7") style = lines[k + 1];
            }
            // The text style separates the signs from the dates and hour numbers, which are TEXT
            // entities too.
            if (style != "symbols") continue;
            ++signs;
            // Hung from its top centre.
            EXPECT_LE(y, top + 1e-6);
            // As y runs up in the file, a text hung at y fills the span from y - height to y.
            EXPECT_GE(y - height, bottom - 1e-6);
        }
        EXPECT_EQ(signs, dial.signs);
    }
}

qexport::RecordingSink Draw(const DialData& dial) {
    qexport::RecordingSink sink;
    qexport::DrawDialVector(sink, dial, qexport::Target::Dxf);
    return sink;
}

TEST(VectorDrawing, PointStyleOfTheAzimuthalVerticalDials) {
    for (int type : {9, 10}) {
        auto dial = Computed(type, {{"Declination", "0"}});
        // A precondition of the case: the style's height must not be under the limit angle, so
        // that what follows concerns the style drawn as a point.
        ASSERT_GE(std::fabs(dial->SubstileHeight), dial->StyleLimitAngle);
        const auto sink = Draw(*dial);
        const auto circles = sink.Of(Kind::Circle, "style");
        // One circle for the foot and one for the style's end; both lie at the origin because the
        // style has no length.
        ASSERT_EQ(circles.size(), 2u);
        for (const auto& c : circles) EXPECT_EQ(c.a, (qexport::Vec2{0, 0}));
        EXPECT_EQ(sink.Of(Kind::Run, "style").size(), 5u);  // the style (origin to itself) and two crosses
        EXPECT_EQ(sink.Of(Kind::Path, "style")[0].a, (qexport::Vec2{0, 0}));
        EXPECT_EQ(sink.Of(Kind::Path, "style")[1].a, (qexport::Vec2{0, 0}));
    }
}

TEST(VectorDrawing, VerticalDialWithTheHorizonDrawsOnlyBelowIt) {
    // y runs down from the horizon, so a YMin of -20 leaves room above it. Without that room the
    // frame itself could remove the lines and the test would show nothing about the horizon.
    auto dial = Computed(0, {{"OreItaliche", "1"}, {"Orizzonte", "1"}, {"YMin", "-20"}, {"YMax", "100"}});
    const auto sink = Draw(*dial);
    const auto segments = sink.Of(Kind::Segment, "italic lines");
    ASSERT_FALSE(segments.empty());
    for (const auto& s : segments) {
        EXPECT_GT(s.a.y, -0.1);
        EXPECT_GT(s.b.y, -0.1);
    }
}

TEST(VectorDrawing, AzimuthalHorizontalDialsBeyondThePolarCirclesDrawTheHorizonCircle) {
    for (const char* latitude : {"66.5", "-66.5", "66.4"}) {
        // In a window that holds it, the circle is one run of 100 segments about the origin.
        auto dial = Computed(7, {{"Latitude", latitude}, {"YMin", "-200"}, {"YMax", "200"}, {"XMin", "-200"}, {"XMax", "200"}});
        const auto sink = Draw(*dial);
        bool circle = false;
        std::size_t segments = 0;
        for (const auto& e : sink.Entries()) {
            if (e.layer != "day lines") continue;
            // Counts per run: a Run entry restarts the count and its End judges it, so segments of
            // neighbouring date lines are not added together.
            if (e.kind == Kind::Run) segments = 0;
            if (e.kind == Kind::Segment) ++segments;
            if (e.kind == Kind::End && segments == 100) circle = true;
        }
        // 66.4 is the counterexample just below the limit, where the circle must be absent; the
        // two signs of 66.5 cover both hemispheres.
        EXPECT_EQ(circle, std::string(latitude) != "66.4") << latitude;
        if (!circle) continue;
        // A window that cuts it ends it at its frame, as the page does (the ends of the chords
        // cut there lie within the circle).
        auto cut = Computed(7, {{"Latitude", latitude}, {"YMin", "-37"}, {"YMax", "125"}, {"XMin", "-125"}, {"XMax", "125"}});
        const double r = cut->EllipseRadius;
        // The circle must be larger than the distance to the edge at -37, or the second window
        // would not cut it at all.
        ASSERT_GT(r, 37);
        double lowest = 0;
        for (const auto& e : Draw(*cut).Of(Kind::Segment, "day lines")) {
            for (const qexport::Vec2 p : {e.a, e.b}) {
                // Picks the circle's points out of the other day lines by their distance from the
                // origin. The tolerance must admit a point cut in the middle of a chord: with 100
                // chords it lies up to 1 - cos(1.8 degrees), about 0.05%, inside the circle,
                // within the 0.1% allowed.
                if (std::fabs(std::hypot(p.x, p.y) - r) > 1e-3 * r) continue;
                EXPECT_GE(p.y, -37) << latitude;
                lowest = std::min(lowest, p.y);
            }
        }
        // Equality, not just a bound: the circle has to reach the edge, so a drawing that dropped
        // the whole crossing chord would fail.
        EXPECT_EQ(lowest, -37) << latitude;
    }
}

TEST(VectorDrawing, EquatorialFacesHaveNoSubstyleAndNeverLabelHourZero) {
    for (int type : {3, 4}) {
        auto dial = Computed(type, {{"OreFrancesi", "1"}, {"DrawSubstyle", "1"}, {"XMin", "-300"}, {"XMax", "300"},
                                    {"YMin", "-300"}, {"YMax", "300"}});
        const auto sink = Draw(*dial);
        EXPECT_TRUE(sink.Of(Kind::Run, "substyle").empty());
        for (const auto& t : sink.Of(Kind::Text, "french lines")) EXPECT_NE(t.text, " 0");
    }
}

TEST(VectorDrawing, AnalemmaticScaleMarksOnlyTheSolsticesAndEquinoxes) {
    // Equinozi is off, yet the equinoxes' pair is expected among the three marks: the switches of
    // the date lines do not govern the marks of the scale.
    auto dial = Computed(5, {{"Solstizi", "1"}, {"Equinozi", "0"}, {"Altre", "0"}, {"AdditionalDate", "1"},
                             {"AdditionalDay", "15"}, {"AdditionalMonth", "8"}});
    const auto sink = Draw(*dial);
    const auto marks = sink.Of(Kind::Symbol, "style");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1].text, "^   d");
    ASSERT_EQ(sink.Of(Kind::Text, "style").size(), 1u);
    EXPECT_EQ(sink.Of(Kind::Text, "style")[0].text, "15/8");
    EXPECT_EQ(sink.Of(Kind::Circle, "style").size(), 8u);
    // With the solstices alone, every date line is drawn.
    EXPECT_GE(sink.Of(Kind::Run, "day lines").size(), 8u);
}

TEST(VectorDrawing, ShepherdDialsLabelTheirDateBands) {
    auto byDeclination = Computed(13, {});
    EXPECT_EQ(Draw(*byDeclination).Of(Kind::Symbol, "day lines").size(), 6u);
    auto byYear = Computed(14, {});
    const auto months = Draw(*byYear).Of(Kind::Text, "day lines");
    ASSERT_EQ(months.size(), 12u);
    // Month numbers are padded to two characters, so the first has a leading space.
    EXPECT_EQ(months[0].text, " 1");
    EXPECT_EQ(months[11].text, "12");
}

// The noon line (from y 9.7 to 62.1 on the substyle) runs up to the frame, as the page clips it;
// its bell hangs from where it ends there, its glyph standing on the frame's lower edge.
TEST(VectorDrawing, InclinedNoonLineEndsAtTheWindow) {
    auto dial = Computed(11, {{"Campana", "1"}, {"XMin", "-1"}, {"XMax", "1"}, {"YMin", "-1"}, {"YMax", "20"}});
    const auto sink = Draw(*dial);
    const auto segments = sink.Of(Kind::Segment, "noon line");
    ASSERT_EQ(segments.size(), 1u);
    // The near end lies inside the window and must be the computed point unchanged; just the far
    // end, at 62.1, is moved to the edge at 20.
    EXPECT_EQ(segments[0].a.y, dial->TemporalCurves[12].Points[0].Y);
    EXPECT_EQ(segments[0].b.y, 20);
    const auto bell = sink.Of(Kind::Symbol, "noon line");
    ASSERT_EQ(bell.size(), 1u);
    EXPECT_EQ(bell[0].a.x, segments[0].b.x);
    // The symbol's position is the top of its glyph and y runs down, so position plus size gives
    // the glyph's lower end, which has to meet YMax.
    EXPECT_DOUBLE_EQ(bell[0].a.y + bell[0].size, 20);
}

// The azimuth lines of a wall facing north store the azimuth from the wall a whole turn away on
// one side of the noon line; both sides are drawn.
TEST(VectorDrawing, NorthFacingWallDrawsAzimuthLinesOnBothSides) {
    auto dial = Computed(0, {{"Declination", "180"}, {"LineeAzimut", "1"}, {"XMin", "-200"}, {"XMax", "200"},
                             {"YMin", "-200"}, {"YMax", "200"}});
    const auto sink = Draw(*dial);
    int east = 0, west = 0;
    for (const auto& s : sink.Of(Kind::Segment, "azimut lines")) {
        // The margin of 1 on either side leaves out segments along the noon line, which would
        // otherwise count for a side by a rounding error.
        if (s.b.x < -1) ++east;
        if (s.b.x > 1) ++west;
    }
    EXPECT_GT(east, 0);
    EXPECT_GT(west, 0);
}

TEST(VectorDrawing, WestFacingWallLeavesOutTheNoonLine) {
    // The bell is asked for, so its absence comes from the geometry: this wall lies in the plane
    // of the meridian, and at noon the sun's rays run along it.
    auto dial = Computed(0, {{"Declination", "90"}, {"Campana", "1"}});
    const auto sink = Draw(*dial);
    EXPECT_TRUE(sink.Of(Kind::Run, "noon line").empty());
    EXPECT_TRUE(sink.Of(Kind::Symbol, "noon line").empty());
}

// Cases of the dial types' drawings, one row each: a project, and what its drawing must hold.
struct TypeCase {
    const char* name;
    int type;
    std::vector<std::pair<const char*, const char*>> fields;
    // Makes its own expectations on the recorded drawing; they count for the test that is running
    // when it is called.
    std::function<void(const qexport::RecordingSink&)> check;
};

// Keeps the drawing order and any repeats, which the comparison by index of the Italian hours
// depends on.
std::vector<std::string> TextsOf(const qexport::RecordingSink& sink, Kind kind, const std::string& layer) {
    std::vector<std::string> texts;
    for (const auto& e : sink.Of(kind, layer)) texts.push_back(e.text);
    return texts;
}

// Vertex counts of the runs on a layer.
std::vector<std::size_t> RunSizes(const qexport::RecordingSink& sink, const std::string& layer) {
    std::vector<std::size_t> sizes;
    for (const auto& e : sink.Entries()) {
        if (e.layer != layer) continue;
        if (e.kind == Kind::Run) sizes.push_back(0);
        // A Path entry is one vertex and a Segment two, so joined segments count their shared
        // points twice. Both need an earlier Run entry on the same layer, since there is no count
        // to add to before it.
        if (e.kind == Kind::Path) ++sizes.back();
        if (e.kind == Kind::Segment) sizes.back() += 2;
    }
    return sizes;
}

class TypeCases : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeCases, Drawing) {
    auto dial = Computed(GetParam().type, GetParam().fields);
    qexport::RecordingSink sink;
    qexport::DrawDialVector(sink, *dial, qexport::Target::Dxf);
    GetParam().check(sink);
}

const TypeCase kTypeCases[] = {
    {"azimuthal vertical dials draw the analemma and the noon line", 9,
     {{"Lemniscata_12", "0"}, {"Lemniscata_tutte", "1"}, {"Lemniscata_est_aut", "1"}, {"Campana", "1"}},
     [](const qexport::RecordingSink& s) {
         EXPECT_FALSE(s.Of(Kind::Run, "analemma").empty());
         EXPECT_EQ(s.Of(Kind::Run, "noon line").size(), 1u);
     }},
    {"the vertical astrolabe copies only its elevation lines", 10,
     {{"ExtendLines", "1"}, {"OreItaliche", "1"}, {"OreFrancesi", "1"}, {"LineeAzimut", "1"}},
     [](const qexport::RecordingSink& s) { EXPECT_TRUE(s.Of(Kind::Run, "extended lines").empty()); }},
    {"the polar gnomon's cross is two runs of two vertices, its triangle two and four", 2, {{"DrawTriangle", "1"}},
     [](const qexport::RecordingSink& s) {
         // One run for the style and two for its single cross.
         EXPECT_EQ(RunSizes(s, "style"), (std::vector<std::size_t>{2, 2, 2}));
         EXPECT_EQ(RunSizes(s, "folded triangle"), (std::vector<std::size_t>{2, 4}));
     }},
    {"the single-thread dial dates five of its date lines and the extra date", 12,
     {{"AdditionalDate", "1"}, {"AdditionalDay", "15"}, {"AdditionalMonth", "8"}},
     [](const qexport::RecordingSink& s) {
         // The same date can be written at several places; the set reduces the labels to the
         // distinct ones.
         std::set<std::string> dates;
         for (const auto& t : TextsOf(s, Kind::Text, "day lines")) dates.insert(t);
         for (const auto& t : dates)
             EXPECT_TRUE(t == "1/1" || t == "1/4" || t == "1/7" || t == "1/10" || t == "31/12" || t == "15/8") << t;
         EXPECT_FALSE(dates.empty());
     }},
    {"the shepherd's yearly dial draws the first ecliptic family for either switch", 14, {{"Eclittiche2", "1"}},
     [](const qexport::RecordingSink& s) {
         EXPECT_FALSE(s.Of(Kind::Run, "ecliptic1 lines").empty());
         EXPECT_TRUE(s.Of(Kind::Run, "ecliptic2 lines").empty());
     }},
    {"the shepherd's afternoon hours", 13, {{"OreItaliche", "1"}, {"PmHoursOnly", "1"}, {"Mezzore", "1"}},
     [](const qexport::RecordingSink& s) {
         // stoi skips the padding space of a label, and throws on one that is not a number.
         for (const auto& t : TextsOf(s, Kind::Text, "italic lines")) EXPECT_GE(std::stoi(t), 17) << t;
     }},
    {"an inclined dial's date marks only on the solstices and equinoxes", 11,
     {{"Solstizi", "1"}, {"Equinozi", "1"}, {"Altre", "1"}, {"AdditionalDate", "1"}},
     [](const qexport::RecordingSink& s) {
         // Neither the other date lines nor the extra date may add a symbol. The equinoxes' text
         // has two spaces here and three on the analemmatic scale, so the two strings are not
         // interchangeable.
         for (const auto& t : TextsOf(s, Kind::Symbol, "day lines")) EXPECT_TRUE(t == "g" || t == "^  d" || t == "a") << t;
     }},
};

INSTANTIATE_TEST_SUITE_P(VectorDrawing, TypeCases, ::testing::ValuesIn(kTypeCases));

TEST(VectorDrawing, ReverseItalicNumbersTheItalianHoursFromTheOtherEnd) {
    const std::vector<std::pair<const char*, const char*>> fields = {{"OreItaliche", "1"}};
    auto plain = Computed(9, fields);
    auto reversed = Computed(9, fields);
    // Set after the dial is computed, so both dials share the same geometry and any difference
    // comes from the drawing reading this switch.
    reversed->ReverseItalic = 1;
    qexport::RecordingSink a, b;
    qexport::DrawDialVector(a, *plain, qexport::Target::Dxf);
    qexport::DrawDialVector(b, *reversed, qexport::Target::Dxf);
    const auto before = TextsOf(a, Kind::Text, "italic lines");
    const auto after = TextsOf(b, Kind::Text, "italic lines");
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.size(), after.size());
    // Labels are paired by index, which holds because both drawings write them in the same order.
    // Each pair sums to 24: a 17 on the plain dial must read 7 on the reversed one.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(std::stoi(after[i]), 24 - std::stoi(before[i]));
}

}  // namespace
