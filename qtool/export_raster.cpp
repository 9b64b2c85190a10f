// qtool export and qtool snapshot: the view's raster pictures from the command line.
//   qtool export (FILE.qdl | NAME=VALUE ...) OUT.EXT [K]
//     the drawing window as the file export writes it at K times its base size (1..4), drawn
//     with the user's clipboard line styles; the extension chooses the format.
//   qtool snapshot (FILE.qdl | NAME=VALUE ...) FOLDER HOUR MINUTE SECOND DAY MONTH YEAR
//     the simulation snapshot of the instant saved into FOLDER (the visible area taken to be the
//     drawing window); prints the path written.
#include <cstdio>
#include <filesystem>

#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "platform/registry/Registry.h"
#include "qtool/Command.h"
#include "render/ExportDrawing.h"
#include "render/RasterExport.h"
#include "render/bitmap/DialBitmap.h"
#include "render/bitmap/RasterFile.h"
#include "settings/UserSettings.h"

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
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("export", args, doc, i, message)) return status;
    if (i >= args.size()) {
        std::fprintf(stderr, "qtool export: expected OUT.EXT\n");
        return 2;
    }
    const std::string out = args[i++];
    int k = 1;
    if (i < args.size()) {
        if (!qtool::ParseInt(args[i], k)) return 2;
        if (k < 1 || k > 4) {
            std::fprintf(stderr, "qtool export: K must be 1 to 4\n");
            return 2;
        }
        ++i;
    }
    if (i < args.size()) {
        std::fprintf(stderr, "qtool export: unexpected argument '%s'\n", args[i].c_str());
        return 2;
    }
    if (!message.empty()) {
        std::fprintf(stderr, "qtool export: %s\n", message.c_str());
        return 1;
    }
    // No filter here: a name without a known extension is refused as the view refuses it.
    const std::size_t dot = out.find_last_of('.');
    const std::size_t slash = out.find_last_of('/');
    const auto format = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                            ? std::nullopt
                            : qview::RasterFormatOfExtension(std::string_view(out).substr(dot + 1));
    if (!format) {
        std::printf("File format not supported !\n");
        return 1;
    }
    if (!qcanvas::StartWxForDrawing()) return 1;
    const DialData& dial = doc.Dial();
    const qview::PixelSize size = qview::ResolutionChoices(qview::DialExportBaseSize(dial))[k - 1];
    const LineStyleSettings styles = UserClipboardStyles();
    qview::DialViewState view;
    view.VisibleRect = qview::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    qview::RenderContext context = qview::WindowExportContext(dial, view, size.width * 2540.0 / qview::kBitmapPpi);
    context.styles = &styles;
    context.report = [](const std::string& text) { std::fprintf(stderr, "qtool export: %s\n", text.c_str()); };
    const wxImage image = qview::DrawDialBitmap(dial, view, context, size.width, size.height);
    std::string error;
    if (!qview::WriteRasterFile(image, out, *format, &error)) {
        std::fprintf(stderr, "qtool export: cannot write %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    return 0;
}

int Snapshot(const std::vector<std::string>& args) {
    std::string message;
    ProjectDocument doc({}, [&message](DialData& dial) { qtool::ComputeDialCatchingMessage(dial, message); });
    std::size_t i = 0;
    if (const int status = qtool::LoadProjectArguments("snapshot", args, doc, i, message)) return status;
    if (args.size() != i + 7) {
        std::fprintf(stderr, "qtool snapshot: expected FOLDER HOUR MINUTE SECOND DAY MONTH YEAR\n");
        return 2;
    }
    std::string folder = args[i++];
    int v[6];
    for (int& n : v)
        if (!qtool::ParseInt(args[i++], n)) return 2;
    if (!message.empty()) {
        std::fprintf(stderr, "qtool snapshot: %s\n", message.c_str());
        return 1;
    }
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "qtool snapshot: %s is not a folder\n", folder.c_str());
        return 2;
    }
    if (!qcanvas::StartWxForDrawing()) return 1;
    if (!folder.ends_with('/')) folder += '/';
    const qview::SnapshotInstant instant{v[0], v[1], v[2], v[3], v[4], v[5]};
    const DialData& dial = doc.Dial();
    qview::DialViewState view;
    view.VisibleRect = qview::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    view.Scale = 1.0;
    const std::string path = qview::SnapshotPath(
        folder + qview::SnapshotFileName(instant), [](const std::string& p) { return std::filesystem::exists(p); });
    const wxImage image = qview::DrawSnapshot(dial, view, UserClipboardStyles(), instant);
    std::string error;
    if (!qview::WriteRasterFile(image, path, qview::RasterFormat::Jpeg, &error)) {
        std::fprintf(stderr, "qtool snapshot: cannot write %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    return 0;
}

}  // namespace

QTOOL_COMMAND("export", "(FILE.qdl | NAME=VALUE ...) OUT.EXT [K]",
              "write the dial's raster picture (jpg, gif, png, bmp, tif, pcx) at K times the base size", Export);
QTOOL_COMMAND("snapshot", "(FILE.qdl | NAME=VALUE ...) FOLDER HOUR MINUTE SECOND DAY MONTH YEAR",
              "save the stamped simulation snapshot of the dial into FOLDER and print its path", Snapshot);
