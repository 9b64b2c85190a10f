// Where the PDF page departs from the DXF file, type by type: the pens of the gnomon's marks,
// the ascendant lines of the azimuthal horizontal dials, and the shepherd's dials' labels and
// breaks. Each departure is checked against the DXF drawing of the same dial.
#include <hpdf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/OutputPolicy.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfPage.h"
#include "export/pdf/PdfSink.h"
#include "tests/export/pdf/ComputedDial.h"

namespace {

using Kind = qexport::RecordingSink::Kind;
using qexport::RecordingSink;
using qexport::Stroke;
using qexport::Target;
using pdftest::Computed;

RecordingSink Drawn(const DialData& d, Target target, double chosenTextSize = 0) {
    RecordingSink sink;
    sink.SetChosenTextSize(chosenTextSize);
    sink.SetSymbolsDrawn(target == Target::Dxf);  // the page draws no symbols
    qexport::DrawDialVector(sink, d, target);
    return sink;
}

// The strokes of the runs on `layers` that are not solid.
std::set<Stroke> MarkStrokes(const RecordingSink& sink, std::initializer_list<const char*> layers) {
    std::set<Stroke> strokes;
    for (const char* layer : layers)
        for (const auto& e : sink.Of(Kind::Run, layer))
            if (e.stroke != Stroke::Solid) strokes.insert(e.stroke);
    return strokes;
}

struct MarkCase {
    int type;
    std::set<Stroke> strokes;  // of the crosses, the folded triangle and the noon line
};

class GnomonMarks : public ::testing::TestWithParam<MarkCase> {};

// The PDF page keeps the colour in force for the gnomon's dotted marks only on the types whose
// drawing says so (vertical, equatorial, analemmatic), the single-thread dial keeps the whole
// pen for its style; every other type greys them as any dotted line.
TEST_P(GnomonMarks, DottedMarksKeepThePenOnlyWhereTheTypeSaysSo) {
    const MarkCase& c = GetParam();
    const auto d = Computed(c.type, [](DialData& x) {
        x.DrawTriangle = 1;
        x.Campana = 1;
    });
    EXPECT_EQ(MarkStrokes(Drawn(*d, Target::Pdf), {"style", "folded triangle", "noon line"}), c.strokes);
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, GnomonMarks,
    ::testing::Values(MarkCase{0, {Stroke::DashedInForce}}, MarkCase{9, {Stroke::DashedInForce}},
                      MarkCase{3, {Stroke::DashedInForce}}, MarkCase{4, {Stroke::DashedInForce}},
                      MarkCase{5, {Stroke::DashedInForce}}, MarkCase{1, {Stroke::Dotted}},
                      MarkCase{2, {Stroke::Dotted}}, MarkCase{7, {Stroke::Dotted}}, MarkCase{8, {Stroke::Dotted}},
                      MarkCase{11, {Stroke::Dotted}}, MarkCase{12, {Stroke::InForce}}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST(GnomonMarks, SingleThreadStyleIsAllInThePenInForce) {
    const auto d = Computed(12, [](DialData& x) { x.DrawTriangle = 1; });
    const RecordingSink pdf = Drawn(*d, Target::Pdf);
    const auto runs = pdf.Of(Kind::Run, "style");
    ASSERT_GE(runs.size(), 2u);  // the style and the folded triangle
    for (const auto& run : runs) EXPECT_EQ(run.stroke, Stroke::InForce);
}

// The page's content stream, uncompressed as libharu writes it by default.
std::string ContentOf(void (*draw)(qpdf::PdfSink& sink)) {
    qpdf::PdfError error;
    HPDF_Doc doc = HPDF_New(qpdf::RecordError, &error);
    HPDF_Page page = HPDF_AddPage(doc);
    const auto window = std::make_unique<DialData>();
    window->XMin = -10, window->XMax = 10, window->YMin = -10, window->YMax = 10;
    {
        qpdf::PdfSink sink(page, HPDF_GetFont(doc, "Helvetica", nullptr), qpdf::PageSetupOf(*window, 1, "cm.", 0),
                           error);
        draw(sink);
    }
    HPDF_SaveToStream(doc);
    std::string bytes(HPDF_GetStreamSize(doc), '\0');
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
    HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    HPDF_Free(doc);
    const std::size_t begin = bytes.find("stream");
    return bytes.substr(begin, bytes.find("endstream") - begin);
}

TEST(PdfSink, PenInForceSetsNeitherDashNorColour) {
    const std::string content = ContentOf([](qpdf::PdfSink& sink) {
        sink.BeginRun(Stroke::Dotted);
        sink.PathTo({0, 0});
        sink.PathTo({1, 1});
        sink.EndRun();
        sink.BeginRun(Stroke::InForce);
        sink.PathTo({2, 2});
        sink.PathTo({3, 3});
        sink.EndRun();
        sink.Circle({3, 3}, 1);
    });
    const std::size_t dotted = content.find("0.5 0.5 0.5 RG");
    ASSERT_NE(dotted, std::string::npos) << content;
    const std::string after = content.substr(content.find("\nS\n", dotted));
    EXPECT_EQ(after.find(" RG"), std::string::npos) << after;
    EXPECT_EQ(after.find(" d\n"), std::string::npos) << after;
}

// A hand-made dial of `type` whose only drawn line is record 0 of `curves`: points 0..94 on a
// horizontal line across the window, lit, except the changes made by `points`; every other
// record of the ascendant and ecliptic lines absent.
std::unique_ptr<DialData> OneLine(int type, GeometryArray<CurveRecord, 25> DialData::*curves,
                                  void (*points)(std::array<DialPoint, 365>& p)) {
    auto d = std::make_unique<DialData>();
    d->DialType = DialKindOf(type);
    d->Latitude = 45;
    d->XMin = -100, d->XMax = 100, d->YMin = -100, d->YMax = 100;
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 365; ++k) d->AscendantCurves[r].Points[k] = d->EclipticCurves[r].Points[k] = {0, 1e10, 1e10, 0, 10};
    for (int k = 0; k < 95; ++k) ((*d).*curves)[0].Points[k] = {0, k - 47.0, 5, 0, 10};
    points(((*d).*curves)[0].Points);
    return d;
}

struct RunCount {
    std::size_t runs;
    std::size_t segments;
};

RunCount Count(const RecordingSink& sink, const char* layer) {
    return {sink.Of(Kind::Run, layer).size(), sink.Of(Kind::Segment, layer).size()};
}

// The PDF page walks the ascendant lines of the azimuthal horizontal dials as their other
// lines: over points 0..47, an absent point ending the run.
TEST(AzimuthalHorizontalPdf, AscendantLinesEndAtAnAbsentPointAndReachPoint47) {
    for (int type : {7, 8}) {
        const auto d = OneLine(type, &DialData::AscendantCurves, [](std::array<DialPoint, 365>& p) { p[10].X = 1e10; });
        d->Ascendenti1 = 1;
        const RecordingSink dxf = Drawn(*d, Target::Dxf), pdf = Drawn(*d, Target::Pdf);
        // The DXF file: points 0..46, the gap bridged in the one run.
        const RunCount file = Count(dxf, "ascendant1 lines");
        EXPECT_EQ(file.runs, 1u);
        EXPECT_EQ(file.segments, 45u);
        // The PDF page: the run ends at the gap, and the next joins the point before it.
        const RunCount page = Count(pdf, "ascendant1 lines");
        EXPECT_EQ(page.runs, 2u);
        EXPECT_EQ(page.segments, 46u);
        const auto segments = pdf.Of(Kind::Segment, "ascendant1 lines");
        EXPECT_EQ(segments[9].a.x, 9 - 47.0);
        EXPECT_EQ(segments[9].b.x, 11 - 47.0);
        EXPECT_EQ(segments.back().b.x, 0.0);  // point 47
    }
}

struct BreakCase {
    const char* name;
    GeometryArray<CurveRecord, 25> DialData::*curves;
    void (*on)(DialData& d);
    const char* layer;
    int dipped;                  // the point whose sun stands 0.05 degree under the horizon
    std::size_t dxfRuns, pdfRuns;
};

class ShepherdBreaks : public ::testing::TestWithParam<BreakCase> {};

// The PDF page breaks the lines of the sun's course only 0.1 degree under the horizon, as the
// first ascendant lines do in both outputs; the DXF file breaks the others at the horizon.
TEST_P(ShepherdBreaks, LinesOfTheSunsCourseBreakUnderATenthOfADegree) {
    const BreakCase& c = GetParam();
    static int dipped;
    dipped = c.dipped;
    const auto d = OneLine(13, c.curves, [](std::array<DialPoint, 365>& p) { p[dipped].Altitude = -0.05; });
    c.on(*d);
    EXPECT_EQ(Count(Drawn(*d, Target::Dxf), c.layer).runs, c.dxfRuns);
    EXPECT_EQ(Count(Drawn(*d, Target::Pdf), c.layer).runs, c.pdfRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, ShepherdBreaks,
    ::testing::Values(
        BreakCase{"Ascendant1", &DialData::AscendantCurves, [](DialData& d) { d.Ascendenti1 = 1; }, "ascendant1 lines",
                  20, 1, 1},
        BreakCase{"Ascendant2", &DialData::AscendantCurves, [](DialData& d) { d.Ascendenti2 = 1; }, "ascendant2 lines",
                  60, 2, 1},
        BreakCase{"Ecliptic1", &DialData::EclipticCurves, [](DialData& d) { d.Eclittiche1 = 1; }, "ecliptic1 lines", 20,
                  2, 1},
        BreakCase{"Ecliptic2", &DialData::EclipticCurves, [](DialData& d) { d.Eclittiche2 = 1; }, "ecliptic2 lines", 60,
                  2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

void ShepherdFamilies(DialData& d) {
    d.OreItaliche = 1;
    d.LineeAltezza = 1;
    d.OreTemporali = 1;
}

// The page numbers the months between the date lines as the window and the DXF file do (it left
// them out); it draws no signs, having no symbol font.
TEST(ShepherdPdf, MonthNumbersButNoSignsBetweenTheDateLines) {
    const auto yearly = Computed(14, ShepherdFamilies);
    const auto texts = [](const RecordingSink& sink) {
        std::vector<std::string> months;
        for (const auto& e : sink.Of(Kind::Text, "day lines")) months.push_back(e.text);
        return months;
    };
    const std::vector<std::string> months = texts(Drawn(*yearly, Target::Dxf));
    EXPECT_EQ(months.size(), 12u);
    EXPECT_EQ(texts(Drawn(*yearly, Target::Pdf)), months);
    const auto bySign = Computed(13, ShepherdFamilies);
    EXPECT_EQ(Drawn(*bySign, Target::Dxf).Of(Kind::Symbol, "day lines").size(), 6u);
    EXPECT_TRUE(Drawn(*bySign, Target::Pdf).Of(Kind::Symbol, "day lines").empty());
}


// One family alone, of the morning hours (with both halves of the day the lines of a morning and
// an afternoon hour of one height of the sun lie on one another, and their labels are moved apart;
// the numbers of one drawing keep clear of each other whatever their family: with several, some
// move by others').
void ItalianMorning(DialData& d) {
    d.OreFrancesi = 0;
    d.OreItaliche = 1;
    d.AmHoursOnly = 1;
}
void ElevationMorning(DialData& d) {
    d.OreFrancesi = 0;
    d.LineeAltezza = 1;
    d.AmHoursOnly = 1;
}

struct PlaceCase {
    const char* layer;
    void (*family)(DialData&);
    qexport::Vec2 dxf;  // the DXF's offset from the label point, in W
    qexport::Vec2 pdf;  // the PDF's, in the chosen text size d
};

class ShepherdLabels : public ::testing::TestWithParam<PlaceCase> {};

// The PDF page places the labels by the text size the user chose (none when no size was
// chosen); the DXF file by the page width. (A label that either output moved, its text against
// the frame's edge or against another label's, is left out: it stands where its room is.)
bool Moved(const RecordingSink& sink, const RecordingSink::Entry& e, const std::vector<RecordingSink::Entry>& all,
           const DialData& d) {
    const qexport::TextBox b = sink.BoxOf(e.a, e.text, e.size, e.anchor);
    // The places of moved numbers are sought on a grid of 1e-7 of the frame's size.
    const double grid = 1e-7 * ((d.XMax - d.XMin) + (d.YMax - d.YMin));
    auto near = [grid](double a, double b) { return std::fabs(a - b) <= grid; };
    if (near(b.left, d.XMin) || near(b.right, d.XMax) || near(b.top, d.YMin) || near(b.bottom, d.YMax)) return true;
    // Moved clear of another, it keeps a quarter of its height from it.
    const double room = (b.bottom - b.top) / 4;
    for (const auto& o : all) {
        if (&o == &e) continue;
        const qexport::TextBox ob = sink.BoxOf(o.a, o.text, o.size, o.anchor);
        if (near(b.left, ob.right + room) || near(b.right, ob.left - room) || near(b.top, ob.bottom + room) ||
            near(b.bottom, ob.top - room))
            return true;
    }
    return false;
}

TEST_P(ShepherdLabels, PdfLabelsStandByTheChosenTextSize) {
    const PlaceCase& c = GetParam();
    for (int type : {13, 14}) {
        const auto d = Computed(type, c.family);
        const double w = 1.1 * (d->XMax - d->XMin);
        // The DXF file without its signs, which the numbers keep clear of (the page draws none;
        // both write the month numbers).
        qexport::OutputPolicy withoutSigns = qexport::OutputOf(Target::Dxf);
        withoutSigns.shepherd.dateLabels = false;
        RecordingSink dxf;
        qexport::DrawDialVector(dxf, *d, withoutSigns);
        const auto dxfLabels = dxf.Of(Kind::Text, c.layer);
        int compared = 0;
        for (double size : {0.0, 2.5}) {
            std::map<std::string, qexport::Vec2> points;  // the label points, by text
            std::set<std::string> moved;
            for (const auto& e : dxfLabels) {
                points[e.text] = {e.a.x - c.dxf.x * w, e.a.y - c.dxf.y * w};
                if (Moved(dxf, e, dxfLabels, *d)) moved.insert(e.text);
            }
            const RecordingSink pdf = Drawn(*d, Target::Pdf, size);
            const auto labels = pdf.Of(Kind::Text, c.layer);
            ASSERT_EQ(labels.size(), points.size()) << type;
            ASSERT_FALSE(labels.empty()) << type;
            for (const auto& e : labels) {
                ASSERT_TRUE(points.count(e.text)) << e.text;
                if (moved.count(e.text) || Moved(pdf, e, labels, *d)) continue;
                // Nor one whose place by the chosen size is taken: it moves along its line.
                const qexport::Vec2 own{points[e.text].x + c.pdf.x * size, points[e.text].y + c.pdf.y * size};
                // (Taken also where another stands less than a quarter of its height from it.)
                const qexport::TextBox b = pdf.BoxOf(own, e.text, e.size, e.anchor);
                const double room = (b.bottom - b.top) / 4;
                const bool taken = b.left < d->XMin || b.right > d->XMax || b.top < d->YMin || b.bottom > d->YMax ||
                                   std::any_of(labels.begin(), labels.end(), [&](const RecordingSink::Entry& o) {
                                       if (o.text == e.text) return false;
                                       const qexport::TextBox ob = pdf.BoxOf(o.a, o.text, o.size, o.anchor);
                                       return b.left - room < ob.right && ob.left < b.right + room &&
                                              b.top - room < ob.bottom && ob.top < b.bottom + room;
                                   });
                if (taken) continue;
                ++compared;
                EXPECT_NEAR(e.a.x, points[e.text].x + c.pdf.x * size, 1e-9) << type << " '" << e.text << "'";
                EXPECT_NEAR(e.a.y, points[e.text].y + c.pdf.y * size, 1e-9) << type << " '" << e.text << "'";
            }
        }
        // (Type 13 labels its lines where they end at the frame's right edge: each is moved; type
        // 14 of one family alone, at the larger size, too.)
        if (type == 14) {
            EXPECT_GT(compared, 0) << type;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pdf, ShepherdLabels,
                         ::testing::Values(PlaceCase{"italic lines", ItalianMorning, {0, 0}, {-1, -1}},
                                           PlaceCase{"elevation lines", ElevationMorning, {-0.0375, 0}, {-1, 1}}),
                         [](const auto& info) { return std::string(info.param.layer).substr(0, 4); });

TEST(PdfPage, ChosenTextSizeOnlyWhenTheUserChoseOne) {
    const auto window = std::make_unique<DialData>();
    window->XMin = 0, window->XMax = 200, window->YMin = 0, window->YMax = 100;
    EXPECT_EQ(qpdf::PageSetupOf(*window, 1, "cm.", 0).chosenFontSize, 0.0);
    EXPECT_NEAR(qpdf::PageSetupOf(*window, 1, "cm.", 20).chosenFontSize, 20 * 110 * 0.001, 1e-12);
}

}  // namespace
