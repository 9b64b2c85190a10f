// qtool export and qtool snapshot: the view's raster pictures from the command line.
//   qtool export (FILE.qdl | NAME=VALUE ...) OUT.EXT [K]
//     the drawing window as the file export writes it at K times its base size (1..4), drawn
//     with the user's clipboard line styles; the extension chooses the format.
//   qtool snapshot (FILE.qdl | NAME=VALUE ...) FOLDER HOUR MINUTE SECOND DAY MONTH YEAR
//     the simulation snapshot of the instant saved into FOLDER (the visible area taken to be the
//     drawing window, with the project's background picture placed as the window places it);
//     prints the path written.
#include <cstdio>
#include <filesystem>

#include "dial/DialData.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/registry/Registry.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"
#include "render/ExportDrawing.h"
#include "render/RasterExport.h"
#include "render/bitmap/DialBitmap.h"
#include "render/bitmap/PictureLoad.h"
#include "render/bitmap/RasterFile.h"
#include "settings/UserSettings.h"

namespace qtool {

int WriteRasterOutput(const char* command, const wxImage& image, const std::string& path,
                      qrender::RasterFormat format) {
    std::string reason;
    if (qrender::WriteRasterFile(image, path, format, &reason)) return 0;
    std::fprintf(stderr, "qtool %s: %s\n", command, qrender::CannotWritePictureMessage(path, reason).c_str());
    return 1;
}

}  // namespace qtool

namespace {

// The user's clipboard line styles: the factory values with the stored ones read over them.
LineStyleSettings UserClipboardStyles() {
    UserSettings settings;
    settings.SetDefaultSettings();
    qreg::Store store;
    settings.LoadSettings(store);
    return settings.ClipboardSettings;
}

int Export(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("export", args);
    if (const int status = project.Load()) return status;
    if (project.Left() == 0) return project.Fail("expected OUT.EXT");
    const std::string out = project.Take();
    int k = 1;
    if (const int status = project.TakeOptionalInt(k, 1, 4, "K must be 1 to 4")) return status;
    if (const int status = project.NoneLeft()) return status;
    if (project.ReportComputeMessage()) return 1;
    // No filter here: a name without a known extension is refused as the view refuses it.
    const std::size_t dot = out.find_last_of('.');
    const std::size_t slash = out.find_last_of('/');
    const auto format = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                            ? std::nullopt
                            : qrender::RasterFormatOfExtension(std::string_view(out).substr(dot + 1));
    if (!format) {
        std::printf("File format not supported !\n");
        return 1;
    }
    if (!qcanvas::StartWxForDrawing()) return 1;
    const DialData& dial = project.Dial();
    const qrender::PixelSize size = qrender::ResolutionChoices(qrender::DialExportBaseSize(dial))[k - 1];
    const LineStyleSettings styles = UserClipboardStyles();
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, size.width * 2540.0 / qrender::kBitmapPpi);
    context.styles = &styles;
    context.report = [](const std::string& text) { std::fprintf(stderr, "qtool export: %s\n", text.c_str()); };
    const wxImage image = qrender::DrawDialBitmap(dial, view, context, size.width, size.height);
    return qtool::WriteRasterOutput("export", image, out, *format);
}

int Snapshot(const std::vector<std::string>& args) {
    qtool::ProjectArguments project("snapshot", args);
    if (const int status = project.Load()) return status;
    if (project.Left() != 7) return project.Fail("expected FOLDER HOUR MINUTE SECOND DAY MONTH YEAR");
    std::string folder = project.Take();
    int v[6];
    for (int& n : v)
        if (!qtool::ParseInt(project.Take(), n)) return 2;
    if (project.ReportComputeMessage()) return 1;
    if (!std::filesystem::is_directory(folder)) return project.Fail(folder + " is not a folder");
    if (!qcanvas::StartWxForDrawing()) return 1;
    if (!folder.ends_with('/')) folder += '/';
    const qrender::SnapshotInstant instant{v[0], v[1], v[2], v[3], v[4], v[5]};
    DialData& dial = project.Dial();
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    view.Scale = 1.0;
    // The picture as the window's opening of the project loads and places it.
    std::string pictureRefusal;
    if (const auto scale = qrender::LoadBackgroundPicture(dial, qrender::LoadDialPicture, &pictureRefusal))
        view.PictureScale = *scale;
    if (!pictureRefusal.empty()) std::fprintf(stderr, "qtool snapshot: %s\n", pictureRefusal.c_str());
    const std::string path = qrender::SnapshotPath(
        folder + qrender::SnapshotFileName(instant), [](const std::string& p) { return std::filesystem::exists(p); });
    const wxImage image = qrender::DrawSnapshot(dial, view, UserClipboardStyles(), instant);
    if (const int status = qtool::WriteRasterOutput("snapshot", image, path, qrender::RasterFormat::Jpeg)) return status;
    std::printf("%s\n", path.c_str());
    return 0;
}

}  // namespace

QTOOL_COMMAND("export", "(FILE.qdl | NAME=VALUE ...) OUT.EXT [K]",
              "write the dial's raster picture (jpg, gif, png, bmp, tif, pcx) at K times the base size", Export);
QTOOL_COMMAND("snapshot", "(FILE.qdl | NAME=VALUE ...) FOLDER HOUR MINUTE SECOND DAY MONTH YEAR",
              "save the stamped simulation snapshot of the dial into FOLDER and print its path", Snapshot);
