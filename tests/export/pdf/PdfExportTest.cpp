// The PDF page: its numbers against worked examples, the document libharu makes of it, its
// failures, and the places where the PDF drawing departs from the DXF one.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfExport.h"
#include "export/pdf/PdfPage.h"
#include "tests/export/pdf/ComputedDial.h"

namespace {

using qexport::RecordingSink;
using qexport::Stroke;
using qexport::Target;
using pdftest::Computed;

// Sets the four bounds alone. They are enough for the page setup tests, which look at sizes,
// margins and line widths and need no computed lines.
std::unique_ptr<DialData> Window(double xMin, double xMax, double yMin, double yMax) {
    auto d = std::make_unique<DialData>();
    d->XMin = xMin;
    d->XMax = xMax;
    d->YMin = yMin;
    d->YMax = yMax;
    return d;
}

// One request for a page with the numbers expected of it. The page is 1.1 times the window each
// way, so a window 250 wide at factor 0.1 gives 250 * 1.1 * 0.1 = 27.5 cm.
struct SetupCase {
    const char* name;
    double width, height;  // of the window
    double factor;
    const char* unit;
    int fontPercentage;
    // The font size is in dial units, so `factor` does not enter it. With percentage 0 it is the
    // page height over 65: a window 130 high gives 143 / 65 = 2.2. A set percentage takes
    // thousandths of that height: 20 * 110 * 0.001 = 2.2.
    double pageWidthCm, fontSize;
};

class PageSetupCases : public ::testing::TestWithParam<SetupCase> {};

TEST_P(PageSetupCases, PageSizeAndFont) {
    const SetupCase& c = GetParam();
    // The window is centred across but not down, so a size taken from one bound instead of the
    // difference of two would show in the results.
    const auto d = Window(-c.width / 2, c.width / 2, -10, c.height - 10);
    const qpdf::PageSetup s = qpdf::PageSetupOf(*d, c.factor, c.unit, c.fontPercentage);
    // 72 / 2.54 is the points in a centimetre, which turns the width back into the unit of the
    // table.
    EXPECT_NEAR(s.widthPt / (72 / 2.54), c.pageWidthCm, 1e-9);
    EXPECT_NEAR(s.fontSize, c.fontSize, 1e-12);
    EXPECT_NEAR(s.lineWidth, 0.0005 * 1.1 * c.width, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Pdf, PageSetupCases,
    ::testing::Values(SetupCase{"CentimetrePerUnit", 200, 100, 1, "cm.", 0, 220, 110.0 / 65},
                      SetupCase{"InchPerUnit", 200, 100, 1, "in.", 0, 220 * 2.54, 110.0 / 65},
                      // Only the exact "cm." is centimetres.
                      SetupCase{"UnitNotExactlyCm", 200, 100, 1, "cm", 0, 220 * 2.54, 110.0 / 65},
                      SetupCase{"TenthOfCm", 250, 130, 0.1, "cm.", 0, 27.5, 2.2},
                      SetupCase{"FontPercentageSet", 200, 100, 1, "cm.", 20, 220, 20 * 110 * 0.001}),
    [](const auto& info) { return std::string(info.param.name); });

// The margins differ by side: left and top are 0.05 of the page (11 and 7.15 dial units here),
// right and bottom 0.045 of the window (9 and 5.85). Across, 11 + 200 + 9 makes up the page's 220.
TEST(PdfPage, MatrixPutsTheWindowCornerAtTheMargin) {
    const auto d = Window(-100, 100, -30, 100);
    const qpdf::PageSetup s = qpdf::PageSetupOf(*d, 0.5, "cm.", 0);
    // Points per dial unit, at half a centimetre to the unit.
    const double k = 0.5 * 72 / 2.54;
    const qexport::Vec2 corner = s.Map({d->XMin, d->YMin});
    EXPECT_NEAR(corner.x, k * 0.05 * 220, 1e-9);
    EXPECT_NEAR(corner.y, s.heightPt - k * 0.05 * 143, 1e-9);  // top margin, y down the dial
    // PDF's y runs up from the bottom edge, so the far corner's y is itself the bottom margin,
    // while its x must be taken from the page width.
    const qexport::Vec2 far = s.Map({d->XMax, d->YMax});
    EXPECT_NEAR(s.widthPt - far.x, k * 0.045 * 200, 1e-9);
    EXPECT_NEAR(far.y, k * 0.045 * 130, 1e-9);
}

TEST(PdfPage, PageBeyondViewersLimitGetsTheSmallestWholeUserUnit) {
    const auto small = Window(0, 200, 0, 100);
    EXPECT_EQ(qpdf::PageSetupOf(*small, 1, "cm.", 0).userUnit, 1);
    const auto large = Window(0, 10000, 0, 100);  // 11000 cm = 311 811 pt
    const qpdf::PageSetup s = qpdf::PageSetupOf(*large, 1, "cm.", 0);
    EXPECT_EQ(s.userUnit, 22);
    EXPECT_LE(s.PageWidth(), qpdf::kMaxPageSide);
    // Above 21/22 of the limit means that a unit of 21 would not do: 311 811 / 21 = 14 848 pt is
    // too wide, 311 811 / 22 = 14 173 pt fits.
    EXPECT_GT(s.PageWidth(), qpdf::kMaxPageSide * 21 / 22);
}

TEST(PdfPage, ErrorMessagesInItalianWithTheOperation) {
    // A code with a text of its own gives that text; one without, as 0x10FF below, gives its
    // number in hexadecimal.
    EXPECT_EQ(qpdf::ErrorMessage("HPDF_Page_SetWidth", 0x1054),
              "Errore PDF in HPDF_Page_SetWidth() : dimensioni della pagina non valide");
    EXPECT_EQ(qpdf::ErrorMessage("HPDF_X", 0x10FF), "Errore PDF in HPDF_X() : errore 0x10FF");
}

TEST(PdfExport, MakesADocumentWithCreatorTitleAndPageSize) {
    const auto d = Computed(0);
    qpdf::PdfRequest request;
    request.factor = 0.1;
    request.titleUtf8 = "Meridiana \xC3\xA8.qdl";  // è, 0xE8 in Windows-1252
    const qpdf::PdfFile file = qpdf::MakePdfFile(*d, request);
    ASSERT_TRUE(file.error.empty()) << file.error;
    EXPECT_TRUE(file.typeKnown);
    // rfind from position 0 can match only at the start, so this asks that the bytes begin with
    // the header.
    EXPECT_EQ(file.bytes.rfind("%PDF-", 0), 0u);
    // libharu writes the information texts as UTF-16.
    EXPECT_NE(file.bytes.find("/Creator <FEFF005100750061006400720065006C0069006F>"), std::string::npos);
    EXPECT_NE(file.bytes.find("/Title <FEFF004D006500720069006400690061006E0061002000E8002E00710064006C>"),
              std::string::npos);
    EXPECT_NE(file.bytes.find("/Helvetica"), std::string::npos);
    // A page within the limit carries no entry, since a PDF reader takes a missing one as 1.
    EXPECT_EQ(file.bytes.find("/UserUnit"), std::string::npos);
    // A title Windows-1252 lacks letters for is whole too; one beyond U+FFFF keeps its place as '?'.
    request.titleUtf8 = "Plze\xC5\x88 \xC4\x8C" "ech.qdl";
    const std::string czech = qpdf::MakePdfFile(*d, request).bytes;
    // The literal is broken inside one UTF-16 unit: 01 ends the first part and 0C begins the
    // second, together 010C for Č.
    EXPECT_NE(czech.find("/Title <FEFF0050006C007A00650148002001"
                         "0C006500630068002E00710064006C>"),
              std::string::npos);
    EXPECT_NE(czech.find("/Creator <FEFF005100750061006400720065006C0069006F>"), std::string::npos);
    // The full stop ends the last hex escape. The Czech title above had to be split before "ech",
    // as e and c would have been read as more hex digits.
    request.titleUtf8 = "\xC4\x8D\xF0\x9F\x98\x80.qdl";  // č😀
    const std::string beyond = qpdf::MakePdfFile(*d, request).bytes;
    EXPECT_NE(beyond.find("/Title <FEFF010D003F002E00710064006C>"), std::string::npos);
}

TEST(PdfExport, HugeWindowKeepsItsSizeThroughTheUserUnit) {
    auto d = Computed(1);
    // Widened after the computation, so the dial's lines stay as they were and only the page
    // grows, to the 11000 units across that need a user unit of 22 in the setup test above.
    d->XMin = -5000;
    d->XMax = 5000;
    const qpdf::PdfFile file = qpdf::MakePdfFile(*d, {});
    ASSERT_TRUE(file.error.empty()) << file.error;
    EXPECT_NE(file.bytes.find("/UserUnit 22"), std::string::npos);
}

TEST(PdfExport, LibraryFailureMakesNothingAndNamesTheOperation) {
    const auto d = Computed(0);
    qpdf::PdfRequest request;
    request.factor = 1e-6;  // a page below libharu's 3 points
    const qpdf::PdfFile file = qpdf::MakePdfFile(*d, request);
    // A failure leaves no partial document: the caller gets either bytes or an error text.
    EXPECT_TRUE(file.bytes.empty());
    EXPECT_EQ(file.error, "Errore PDF in HPDF_Page_SetWidth() : dimensioni della pagina non valide");
}

TEST(PdfExport, UnknownTypeStillMakesThePageWithTheSharedPart) {
    auto d = Computed(0);
    // Changed after the computation, so the dial still holds the geometry of type 0 under a type
    // the drawing does not know. That is told by `typeKnown` alone and is not an error.
    d->DialType = DialKindOf(15);
    const qpdf::PdfFile file = qpdf::MakePdfFile(*d, {});
    EXPECT_FALSE(file.typeKnown);
    EXPECT_TRUE(file.error.empty());
    EXPECT_EQ(file.bytes.rfind("%PDF-", 0), 0u);
}

// The names of the layers that hold at least one entry of whatever kind, so that a test can ask
// whether a layer was drawn at all.
std::set<std::string> Layers(const RecordingSink& sink) {
    std::set<std::string> layers;
    for (const auto& e : sink.Entries()) layers.insert(e.layer);
    return layers;
}

TEST(PdfDrawing, HalfHoursDottedHoursSolidAxesDashedInForce) {
    const auto d = Computed(0, [](DialData& x) {
        x.Mezzore = 1;
        x.DrawXyAxes = 1;
    });
    RecordingSink sink;
    qexport::DrawDialVector(sink, *d, Target::Pdf);
    // Sets keep which strokes occur, not on which line or how often. Comparing them whole also
    // fails when nothing was drawn or a further stroke turns up.
    std::set<Stroke> french, axes;
    for (const auto& e : sink.Of(RecordingSink::Kind::Run, "french lines")) french.insert(e.stroke);
    for (const auto& e : sink.Of(RecordingSink::Kind::Run, "axes")) axes.insert(e.stroke);
    EXPECT_EQ(french, (std::set<Stroke>{Stroke::Solid, Stroke::Dotted}));
    EXPECT_EQ(axes, std::set<Stroke>{Stroke::DashedInForce});
}

TEST(PdfDrawing, AzimuthalVerticalDialLabelsItalianHoursUnreversedAndEndsBeforeAnalemma) {
    const auto d = Computed(9, [](DialData& x) {
        x.OreItaliche = 1;
        x.ReverseItalic = 1;
        x.Lemniscata_tutte = 1;
        x.Lemniscata_inv_prim = 1;
        x.Lemniscata_est_aut = 1;
        x.Campana = 1;
    });
    // The same dial goes to both targets, so the DXF drawing shows that the switches do produce
    // the analemma and the noon line, and their absence below is due to the PDF target.
    RecordingSink dxf, pdf;
    qexport::DrawDialVector(dxf, *d, Target::Dxf);
    qexport::DrawDialVector(pdf, *d, Target::Pdf);
    std::set<std::string> dxfLabels, pdfLabels;
    for (const auto& e : dxf.Of(RecordingSink::Kind::Text, "italic lines")) dxfLabels.insert(e.text);
    for (const auto& e : pdf.Of(RecordingSink::Kind::Text, "italic lines")) pdfLabels.insert(e.text);
    // Without this an empty PDF set would pass as different from the DXF one. The sets compare the
    // texts only, not where they stand.
    ASSERT_FALSE(pdfLabels.empty());
    EXPECT_NE(dxfLabels, pdfLabels);
    EXPECT_TRUE(Layers(dxf).count("analemma"));
    EXPECT_TRUE(Layers(dxf).count("noon line"));
    EXPECT_FALSE(Layers(pdf).count("analemma"));
    EXPECT_FALSE(Layers(pdf).count("noon line"));
}

}  // namespace
