// qtool chart: the illumination charts as the view's raster commands paint them.
//   qtool chart (FILE.qdl | NAME=VALUE ...) cart|polar OUT.png|OUT.txt [K]
// K (1..4, default 1) chooses the bitmap size as the resolution dialog does (cartesian K*512 x
// K*256, the chart inside 30 pixels a side; polar a square of K*512). OUT.png is the bitmap
// (needs a display; Xvfb will do); OUT.txt the primitives on the recording canvas, one a line.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cstdio>

#include "charts/illumination/IlluminationCharts.h"
#include "charts/illumination/gui/IlluminationDlg.h"
#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "render/RasterExport.h"

namespace {

int Fail(const char* text, const std::string& detail = {}) {
    std::fprintf(stderr, "qtool chart: %s%s\n", text, detail.c_str());
    return 2;
}

int Run(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("chart", args, {.anyDialType = true});
    if (const int status = project.Load()) return status;
    if (project.Left() < 2) return Fail("expected cart|polar and OUT.png|OUT.txt");
    const std::string kind = project.Take();
    if (kind != "cart" && kind != "polar") return Fail("the chart is cart or polar, not ", kind);
    const bool cartesian = kind == "cart";
    const std::string out = project.Take();
    int k = 1;
    if (const int status = project.TakeOptionalInt(k, 1, 4, "K must be 1 to 4")) return status;
    if (const int status = project.NoneLeft()) return status;
    if (project.ReportComputeMessage()) return 1;
    const DialData& dial = project.Dial();
    const qrender::ChartKind chartKind = cartesian ? qrender::ChartKind::Cartesian : qrender::ChartKind::Polar;
    const qrender::PixelSize size = qrender::ResolutionChoices(qrender::ChartBaseSize(chartKind))[k - 1];
    const qrender::ChartRect r = qrender::ChartRectangle(chartKind, size);

    if (out.ends_with(".txt")) {
        qcanvas::RecordingCanvas canvas({size.width, size.height}, 1);
        qcharts::ChartRect area{r.left, r.top, r.right, r.bottom};
        if (cartesian)
            qcharts::DrawCartesianChart(canvas, dial, area);
        else
            qcharts::DrawPolarChart(canvas, dial, area);
        return qtool::WriteOutputFile("chart", out, canvas.Text());
    }
    if (!out.ends_with(".png")) return Fail("OUT ends with .png or .txt: ", out);
    if (!qcanvas::StartWxForDrawing()) return 1;
    wxBitmap bitmap(size.width, size.height, 24);
    {
        wxMemoryDC dc(bitmap);
        const wxRect chart(r.left, r.top, r.right - r.left, r.bottom - r.top);
        if (cartesian)
            CIlluminationCartesianDlg::DrawChart(dc, dial, chart);
        else
            CIlluminationPolarDlg::DrawChart(dc, dial, chart);
    }
    return qtool::WriteRasterOutput("chart", bitmap.ConvertToImage(), out, qrender::RasterFormat::Png);
}

}  // namespace

QTOOL_COMMAND("chart", "(FILE.qdl | NAME=VALUE ...) cart|polar OUT.png|OUT.txt [K]",
              "paint the cartesian or polar illumination chart as the view's bitmap commands do", Run);
