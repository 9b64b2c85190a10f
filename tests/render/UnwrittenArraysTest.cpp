// Readers of a computed record read only what the computation of its type wrote: a record whose
// arrays are all NaN and -1 before the computation draws exactly as a fresh one, whose arrays
// are zero. Every dial type, both hemispheres, every family switched on and a chosen date.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"

namespace {

std::unique_ptr<DialData> ComputedDial(int type, double latitude, bool poisoned) {
    auto d = qtest::TestDial(type)
                 .Latitude(latitude)
                 .Wall(-35, type == 11 || type == 12 ? 60 : 90)
                 .ChosenDate(15, 5)
                 .Uncomputed();
    for (int DialData::*flag :
         {&DialData::OreFrancesi, &DialData::OreItaliche, &DialData::OreBabilonesi, &DialData::OreTemporali,
          &DialData::OreCampanile, &DialData::OreCrepuscolari, &DialData::Ascendenti1, &DialData::Ascendenti2,
          &DialData::Eclittiche1, &DialData::Eclittiche2, &DialData::LineeAzimut, &DialData::LineeAltezza,
          &DialData::Mezzore, &DialData::Equinozi, &DialData::Solstizi, &DialData::Altre, &DialData::Campana,
          &DialData::Lemniscata_12, &DialData::LemniscataHalfHour, &DialData::Lemniscata_inv_prim,
          &DialData::Lemniscata_tutte, &DialData::Orizzonte, &DialData::DrawXyAxes, &DialData::DrawSubstyle,
          &DialData::DrawTriangle, &DialData::ExtendLines, &DialData::AdditionalDate})
        (*d).*flag = 1;
    if (poisoned) PoisonComputedArrays(*d);
    d->ComputeDial();
    d->ParametersDefined = 1;
    return d;
}

// The primitive list of the picture export of the drawing window.
std::string Drawing(const DialData& dial) {
    const LineStyleSettings styles = DefaultClipboardSettings();
    const qrender::PixelSize size = qrender::DialExportBaseSize(dial);
    const double ppi = 96;
    const double logicalWidth = size.width * 2540.0 / ppi;
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, logicalWidth);
    context.styles = &styles;
    qcanvas::RecordingCanvas canvas(
        qcanvas::Extent{static_cast<int>(logicalWidth), static_cast<int>(size.height * 2540.0 / ppi)}, 2540.0 / ppi);
    qrender::DrawDialView(canvas, dial, view, context);
    return canvas.Text();
}

class UnwrittenArrays : public ::testing::TestWithParam<int> {};

TEST_P(UnwrittenArrays, AreReadByNoDrawing) {
    for (double latitude : {45.3825, -33.9}) {
        const std::string fresh = Drawing(*ComputedDial(GetParam(), latitude, false));
        const std::string poisoned = Drawing(*ComputedDial(GetParam(), latitude, true));
        EXPECT_GT(fresh.size(), 0u);
        EXPECT_TRUE(fresh == poisoned) << "latitude " << latitude;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, UnwrittenArrays, ::testing::Range(0, 15));

}  // namespace
