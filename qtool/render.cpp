// qtool render: draws a dial through the export-bitmap path, as a PNG picture or as the list of
// drawing primitives (one per line) that the drawing routine issues.
//   qtool render FILE.qdl OUT.png [WIDTH]
//   qtool render NAME=VALUE ... OUT.txt [WIDTH]   (the new-project defaults, fields changed)
// The view's simulation fields (SimulationSunAzimuth=..., SimulationMode=...) may stand among
// the arguments, after a FILE.qdl too: the simulated shadow is drawn and its caption printed.
#include <wx/image.h>

#include <cstdio>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "render/bitmap/DialBitmap.h"
#include "settings/UserSettings.h"

namespace {

int Run(const std::vector<std::string>& commandLine) {
    qrender::DialViewState view;
    std::vector<std::string> args = commandLine;
    if (const int status = qtool::TakeSimulationFields("render", args, view)) return status;
    qtool::ProjectArguments project("render", args);
    if (const int status = project.Load()) return status;
    DialData* dial = &project.Dial();
    if (project.Left() == 0) return project.Fail("expected OUT.png or OUT.txt");
    const std::string out = project.Take();
    int width = 0;
    if (const int status = project.TakeOptionalInt(width, 16, 20000, "WIDTH must be 16 to 20000 pixels"))
        return status;
    if (const int status = project.NoneLeft()) return status;
    const bool png = out.ends_with(".png");
    if (!png && !out.ends_with(".txt")) return project.Fail("the output must end in .png or .txt");
    if (project.ReportComputeMessage()) return 1;

    const LineStyleSettings styles = DefaultClipboardSettings();
    qrender::PixelSize size = width > 0 ? qrender::DialExportSizeForWidth(*dial, width) : qrender::DialExportBaseSize(*dial);
    if (size.width < 1 || size.height < 1 || size.height > 20000) {
        std::fprintf(stderr, "qtool render: a picture of %d x %d pixels cannot be made\n", size.width, size.height);
        return 2;
    }
    const double ppi = qrender::kBitmapPpi;
    const double logicalWidth = size.width * 2540.0 / ppi;
    view.VisibleRect = qrender::VisibleRectangle{dial->XMin, dial->XMax, dial->YMin, dial->YMax};
    qrender::RenderContext context = qrender::WindowExportContext(*dial, view, logicalWidth);
    context.styles = &styles;
    context.report = [](const std::string& text) { std::fprintf(stderr, "qtool render: %s\n", text.c_str()); };
    context.simulationCaption = [](const std::string& caption) {
        std::printf("%s\n", caption.c_str());
    };

    if (!png) {
        qcanvas::RecordingCanvas canvas(
            qcanvas::Extent{static_cast<int>(logicalWidth), static_cast<int>(size.height * 2540.0 / ppi)}, 2540.0 / ppi);
        qrender::DrawDialView(canvas, *dial, view, context);
        return qtool::WriteOutputFile("render", out, canvas.Text());
    }
    if (!qcanvas::StartWxForDrawing()) return 1;
    const wxImage image = qrender::DrawDialBitmap(*dial, view, context, size.width, size.height, ppi);
    return qtool::WriteRasterOutput("render", image, out, qrender::RasterFormat::Png);
}

}  // namespace

QTOOL_COMMAND("render", "(FILE.qdl | NAME=VALUE ...) [SimulationNAME=VALUE ...] OUT.png|OUT.txt [WIDTH]",
              "draw a dial through the export-bitmap path as a PNG picture, or list the drawing "
              "primitives one per line (.txt); simulation fields add the simulated shadow and print "
              "its caption",
              Run);
