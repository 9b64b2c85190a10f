/*
 * Draws the dial and its illumination charts into bitmaps, which go to the clipboard or to a
 * raster file, and opens the gnomon and chart windows. Bind ties the menu ids to the methods; the
 * picture ids all lead to MakePicture, which finds the id in one of two tables, asks for the size
 * and, for a file, the name, then draws through DrawPicture or DrawChart and delivers the image.
 * SaveSnapshot is a separate path that keeps its folder between calls. The dial, the drawing state
 * and the services are fetched from the view host at each use.
 */
#include "view/gui/PictureCommands.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include <filesystem>
#include <optional>

#include "charts/illumination/IlluminationCharts.h"
#include "charts/illumination/gui/IlluminationDlg.h"
#include "dial/DialData.h"
#include "platform/text/Cp1252.h"
#include "render/RasterExport.h"
#include "render/bitmap/DialBitmap.h"
#include "render/bitmap/RasterFile.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "view/gui/ViewCommandHost.h"
#include "view/gui/dialogs/ResolutionDlg.h"
#include "view/gui/dialogs/StyleDesignDlg.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"

namespace {

using namespace qres;

using ChartPainter = qui::AppServices::ChartPainter;

// The painter of the chart (cartesian or polar) that `services` give, else the chart window's.
ChartPainter PainterOf(const qui::AppServices& services, bool cartesian) {
    // Slot 0 is the cartesian painter, slot 1 the polar one. An unset optional means the chart
    // window's own painter, while an optional holding an empty function is returned as it is and
    // makes the chart unavailable.
    const std::optional<ChartPainter>& given = services.chartPainters[cartesian ? 0 : 1];
    if (given) return *given;
    return cartesian ? ChartPainter(CIlluminationCartesianDlg::DrawChart) : ChartPainter(CIlluminationPolarDlg::DrawChart);
}

// The save dialog's wildcard: the filter without its closing "||".
wxString RasterWildcard() {
    // wxWidgets wants plain pairs of description and pattern, so the bars that end the filter are
    // removed, however many there are.
    std::string filter = qrender::kRasterFilter;
    while (filter.ends_with('|')) filter.pop_back();
    return wxString::FromUTF8(filter);
}

// One row for each dial picture: its resource id, where the result goes and which area is drawn.
// Bind and MakePicture both read the table.
struct PictureCommand {
    int id;
    bool toFile;
    bool withBackground;  // false: the drawing window
};

constexpr PictureCommand kPictureCommands[] = {
    {ID_COPY_DIAL_GRAPHIC, false, false},
    {ID_EXPORT_DIAL_IMAGE, true, false},
    {ID_EXPORT_DIAL_WITH_PICTURE, true, true},
    {ID_COPY_DIAL_WITH_PICTURE, false, true},
};

// The same for the charts, with the kind of chart in place of the background choice.
struct ChartCommand {
    int id;
    bool toFile;
    bool cartesian;
};

constexpr ChartCommand kChartCommands[] = {
    {ID_COPY_ILLUMINATION_CARTESIAN, false, true},
    {ID_COPY_ILLUMINATION_POLAR, false, false},
    {ID_EXPORT_ILLUMINATION_CARTESIAN, true, true},
    {ID_EXPORT_ILLUMINATION_POLAR, true, false},
};

// Accepts null, so callers can pass the view's dial directly and read its fields after a true
// answer.
bool Computed(const DialData* d) { return d && d->ParametersDefined; }

// Takes a wx id, as the update events carry it, so each row's resource id goes through WxId before
// the comparison. An id outside the chart table counts as ready.
bool ChartReady(const qui::AppServices& services, int wxId) {
    for (const ChartCommand& c : kChartCommands)
        if (WxId(c.id) == wxId) return static_cast<bool>(PainterOf(services, c.cartesian));
    return true;
}

// The box "Definire prima i parametri dell'orologio !" over the drawing window.
void ShowParametersFirst(const ViewCommandHost& view) {
    view.Services().Message(Str(IDS_DEFINE_PARAMETERS), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR,
                            view.DrawingWindow());
}

}  // namespace

// The handlers hold `this`, so the group must live as long as `handler` can still send it events.
void PictureCommands::Bind(wxEvtHandler& handler) {
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { StyleDesign(); }, WxId(ID_STYLE_DESIGN));
    // The lambda keeps the resource id, which MakePicture compares with the tables, while the
    // binding itself uses the wx id.
    for (const PictureCommand& c : kPictureCommands)
        handler.Bind(wxEVT_MENU, [this, id = c.id](wxCommandEvent&) { MakePicture(id); }, WxId(c.id));
    for (const ChartCommand& c : kChartCommands)
        handler.Bind(wxEVT_MENU, [this, id = c.id](wxCommandEvent&) { MakePicture(id); }, WxId(c.id));
    // The two commands that draw the background need an active picture as well as a computed dial.
    // The other two dial pictures get no update handler here; MakePicture answers for an
    // uncomputed dial.
    for (int id : {ID_EXPORT_DIAL_WITH_PICTURE, ID_COPY_DIAL_WITH_PICTURE})
        handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            const DialData* d = view_.Dial();
            event.Enable(Computed(d) && d->ActivateImage);
        }, WxId(id));
    for (int id : {ID_COPY_ILLUMINATION_CARTESIAN, ID_COPY_ILLUMINATION_POLAR})
        handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            const DialData* d = view_.Dial();
            // Computed comes first because it also rules out a null dial before the type is read.
            event.Enable(Computed(d) && d->DialType != DialKind::SingleThread &&
                         ChartReady(view_.Services(), event.GetId()));
        }, WxId(id));
    for (int id : {ID_EXPORT_ILLUMINATION_CARTESIAN, ID_EXPORT_ILLUMINATION_POLAR})
        handler.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
            event.Enable(Computed(view_.Dial()) && ChartReady(view_.Services(), event.GetId()));
        }, WxId(id));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChartWindow(true); }, WxId(ID_ILLUMINATION_CARTESIAN));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChartWindow(false); }, WxId(ID_ILLUMINATION_POLAR));
    qcharts::RegisterIlluminationPages();
}

// ---- windows ----

namespace {
// The window of `Dlg` for the document's dial, or the refusal of an uncomputed dial.
template <class Dlg>
void RunDialWindow(const ViewCommandHost& view) {
    const DialData* d = view.Dial();
    if (!Computed(d)) {
        ShowParametersFirst(view);
        return;
    }
    // `Dlg` needs a constructor taking the parent, a `Dial` pointer and ShowModal. The dialog
    // borrows the view's dial and is gone when the call returns.
    Dlg dlg(view.Services().hostFrame);
    dlg.Dial = d;
    dlg.ShowModal();
}
}  // namespace

void PictureCommands::StyleDesign() { RunDialWindow<CStyleDesignDlg>(view_); }

// The dialog class is a template argument, fixed at compile time, hence a branch for each chart.
void PictureCommands::ChartWindow(bool cartesian) {
    if (cartesian)
        RunDialWindow<CIlluminationCartesianDlg>(view_);
    else
        RunDialWindow<CIlluminationPolarDlg>(view_);
}

// ---- pictures ----

wxImage PictureCommands::DrawPicture(bool withBackground, qrender::PixelSize size) {
    DialData* d = view_.Dial();
    if (!d) return wxImage();
    qrender::DialViewState& state = view_.DrawingState();
    const double ppi = view_.ScreenPpi();
    // Pixels become hundredths of a millimetre, 2540 to the inch: 960 pixels at 96 ppi give 25400,
    // which is 254 mm.
    const double logicalWidth = size.width * 2540.0 / ppi;
    qrender::RenderContext context = withBackground ? qrender::VisibleAreaExportContext(state, logicalWidth)
                                                  : qrender::WindowExportContext(*d, state, logicalWidth);
    // The context stores a pointer, so the styles must outlive the drawing call below.
    context.styles = &view_.StylesFor(qrender::RenderTarget::Export);
    context.report = [this](const std::string& m) { view_.ReportProblem(m); };
    return qrender::DrawDialBitmap(*d, state, context, size.width, size.height, ppi);
}

wxImage PictureCommands::DrawChart(bool cartesian, qrender::PixelSize size) {
    const ChartPainter painter = PainterOf(view_.Services(), cartesian);
    const DialData* d = view_.Dial();
    // An empty image is the failure signal; MakePicture tests it and shows the message.
    if (!painter || !d) return wxImage();
    wxBitmap bitmap(size.width, size.height, 24);
    if (!bitmap.IsOk()) return wxImage();
    {
        // Not cleared first: the painters paint the whole bitmap.
        wxMemoryDC dc(bitmap);
        const qrender::ChartRect r = qrender::ChartRectangle(
            cartesian ? qrender::ChartKind::Cartesian : qrender::ChartKind::Polar, size);
        // wxRect takes a width and a height where the chart rectangle has edges: left 10 and right
        // 110 become a width of 100.
        painter(dc, *d, wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    // The block above has ended, so the memory DC is destroyed and has released the bitmap before
    // it is converted.
    return bitmap.ConvertToImage();
}

// The questions come in a fixed order: size, file name, then replacement of an existing file. A
// cancel at any of them returns before anything is drawn, written or copied.
void PictureCommands::MakePicture(int command) {
    const DialData* d = view_.Dial();
    if (!Computed(d)) {
        ShowParametersFirst(view_);
        return;
    }
    const qui::AppServices& services = view_.Services();
    wxWindow* owner = view_.DrawingWindow();
    wxFrame* frame = services.hostFrame;
    // `command` must be an id from one of the tables: with no match these flags stay false, which
    // means a clipboard copy of the drawing window.
    bool toFile = false, chart = false, cartesian = false, withBackground = false;
    for (const PictureCommand& c : kPictureCommands)
        if (c.id == command) toFile = c.toFile, withBackground = c.withBackground;
    for (const ChartCommand& c : kChartCommands)
        if (c.id == command) chart = true, toFile = c.toFile, cartesian = c.cartesian;
    // Stops before the first question when the services give an empty painter for this chart.
    if (chart && !PainterOf(services, cartesian)) return;

    // The base size fixes the choices offered: by kind for a chart, from the visible rectangle
    // with the background, from the dial itself for the drawing window.
    const qrender::PixelSize base =
        chart ? qrender::ChartBaseSize(cartesian ? qrender::ChartKind::Cartesian : qrender::ChartKind::Polar)
              : (withBackground ? qrender::VisibleAreaExportBaseSize(view_.DrawingState().VisibleRect)
                                : qrender::DialExportBaseSize(*d));
    const auto sizes = qrender::ResolutionChoices(base);
    // The size first: the clipboard is touched only once the user has said OK.
    const int choice = qview::gui::AskResolution(frame, sizes);
    if (choice < 0) return;
    const qrender::PixelSize size = sizes[choice];

    // Stays empty for a clipboard command; the delivery step below goes by this and not by
    // `toFile`.
    std::optional<qrender::RasterTarget> target;
    if (toFile) {
        int filter = 0;
        qui::SaveRequest request;
        request.title = Str(IDS_SAVE_TITLE);
        request.wildcard = RasterWildcard();
        request.parent = frame;
        request.chosenFilter = &filter;
        const wxString typed = qui::AskSavePath(request);
        if (typed.empty()) return;
        target = qrender::ResolveRasterTarget(typed.utf8_string(), filter);
        if (!target) {
            services.Message("File format not supported !", Str(IDS_APP_TITLE), wxOK, owner);
            return;
        }
        // The resolved path can differ from the typed name, so both are handed over for the check.
        if (!qui::ConfirmReplace(typed, wxString::FromUTF8(target->path), frame)) return;
    }

    // Set after the last question, so the busy cursor covers the drawing and the delivery until
    // the method returns.
    wxBusyCursor busy;
    const wxImage image = chart ? DrawChart(cartesian, size) : DrawPicture(withBackground, size);
    if (!image.IsOk()) {
        services.Message(Tr("Impossibile creare l'immagine."), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, owner);
        return;
    }
    if (target) {
        std::string error;
        if (!qrender::WriteRasterFile(image, target->path, target->format, &error))
            services.Message(Tr("Impossibile salvare l'immagine") + " " + wxString::FromUTF8(target->path) + ":\n" +
                                 Tr(error.c_str()),
                             Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, owner);
        return;
    }
    // Opened after the picture exists, so a failed drawing leaves the clipboard as it was; the
    // locker closes it on leaving the method.
    wxClipboardLocker lock;
    if (!lock) return;  // a clipboard that cannot be opened is left alone
    if (!qui::SetClipboardData(new wxBitmapDataObject(wxBitmap(image))))
        services.Message(Tr("Impossibile copiare l'immagine negli appunti."), Str(IDS_ERROR_CAPTION),
                         wxOK | wxICON_ERROR, owner);
}

// The first snapshot asks for a name and later ones go to the same folder without asking, under a
// name made from the instant.
std::string PictureCommands::SaveSnapshot(int hour, int minute, int second, int day, int month, int year) {
    const DialData* d = view_.Dial();
    if (!Computed(d)) {
        ShowParametersFirst(view_);
        return {};
    }
    const qui::AppServices& services = view_.Services();
    const qrender::SnapshotInstant instant{hour, minute, second, day, month, year};
    std::string chosen;
    if (!SnapshotFolder.empty()) {
        // Plain joining with no separator added: SnapshotFolder must end with its own.
        chosen = SnapshotFolder + qrender::SnapshotFileName(instant);
    } else {
        qui::SaveRequest request;
        request.title = Str(IDS_SAVE_TITLE);
        request.wildcard = RasterWildcard();
        request.parent = services.hostFrame;
        request.defaultName = wxString::FromUTF8(qrender::SnapshotFileName(instant));
        const wxString typed = qui::AskSavePath(request);
        if (typed.empty()) return {};
        chosen = typed.utf8_string();
        // Kept as soon as a name is chosen, before anything is drawn. A cancel leaves it empty, so
        // the next snapshot asks again.
        SnapshotFolder = qrender::FolderOfPath(chosen);
    }
    // The existence test is passed in as a function. From here on `path` is the one written,
    // reported and returned, not `chosen`.
    const std::string path =
        qrender::SnapshotPath(chosen, [](const std::string& p) { return std::filesystem::exists(p); });
    wxBusyCursor busy;
    const wxImage image = qrender::DrawSnapshot(*d, view_.DrawingState(),
                                                view_.StylesFor(qrender::RenderTarget::Export), instant,
                                                view_.ScreenPpi());
    // This text serves when the image could not be drawn: the condition then stops before
    // WriteRasterFile, which would otherwise fill in the reason.
    std::string error = "immagine non disponibile";
    if (!image.IsOk() || !qrender::WriteRasterFile(image, path, qrender::RasterFormat::Jpeg, &error)) {
        services.Message(Tr("Impossibile salvare l'immagine") + " " + wxString::FromUTF8(path) + ":\n" +
                             Tr(error.c_str()),
                         Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, view_.DrawingWindow());
        return {};
    }
    return path;
}
