// The view's commands that open its small windows and make pictures of the dial: the gnomon
// construction, the keyboard help, the raster files and clipboard bitmaps of the dial and of
// the illumination charts, the simulation snapshot, and the update handlers that enable them.
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>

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
#include "view/ScioteraView.h"
#include "view/gui/KeyboardHelpDlg.h"
#include "view/gui/ResolutionDlg.h"
#include "view/gui/StyleDesignDlg.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"

namespace {

using namespace qres;

using ChartPainter = qui::AppServices::ChartPainter;

// The painter of the chart (cartesian or polar) that `services` give, else the chart window's.
ChartPainter PainterOf(const qui::AppServices& services, bool cartesian) {
    // Slot 0 of chartPainters holds the cartesian painter and slot 1 the polar one. A slot that is
    // filled with an empty function still counts as given, so callers test the result before
    // calling it.
    const std::optional<ChartPainter>& given = services.chartPainters[cartesian ? 0 : 1];
    if (given) return *given;
    return cartesian ? ChartPainter(CIlluminationCartesianDlg::DrawChart) : ChartPainter(CIlluminationPolarDlg::DrawChart);
}

// The save dialog's wildcard: the filter without its closing "||".
wxString RasterWildcard() {
    // Strips every closing bar, not just two: "A|*.a||" becomes "A|*.a", while the bars between
    // description and pattern stay.
    std::string filter = qrender::kRasterFilter;
    while (filter.ends_with('|')) filter.pop_back();
    return wxString::FromUTF8(filter);
}

// One row for each command that pictures the dial itself. MakePicture finds the row by id, and the
// handlers pass nothing but that id.
struct PictureCommand {
    int id;
    bool toFile;
    bool withBackground;  // false: the drawing window
};

// A new dial picture command needs a row here, a handler that calls MakePicture and a binding in
// BindViewCommands.
constexpr PictureCommand kPictureCommands[] = {
    {ID_COPY_DIAL_GRAPHIC, false, false},
    {ID_EXPORT_DIAL_IMAGE, true, false},
    {ID_EXPORT_DIAL_WITH_PICTURE, true, true},
    {ID_COPY_DIAL_WITH_PICTURE, false, true},
};

// The same idea for the charts. Both MakePicture and ChartReady search these rows, so what a
// command does and when it is enabled come from one table.
struct ChartCommand {
    int id;
    bool toFile;
    bool cartesian;
};

// Ids must not also appear in kPictureCommands: MakePicture searches both tables, and a match here
// would turn the command into a chart.
constexpr ChartCommand kChartCommands[] = {
    {ID_COPY_ILLUMINATION_CARTESIAN, false, true},
    {ID_COPY_ILLUMINATION_POLAR, false, false},
    {ID_EXPORT_ILLUMINATION_CARTESIAN, true, true},
    {ID_EXPORT_ILLUMINATION_POLAR, true, false},
};

}  // namespace

// Ties menu ids to their handlers, then ties some of the same ids to update handlers that grey
// them out. Ids without an update handler stay enabled, and their handlers refuse an uncomputed
// dial with a message.
void CScioteraView::BindViewCommands() {
    Bind(wxEVT_MENU, &CScioteraView::OnStyleDesign, this, WxId(ID_STYLE_DESIGN));
    Bind(wxEVT_MENU, &CScioteraView::OnKeyboardHelp, this, WxId(ID_KEYBOARD_HELP));
    Bind(wxEVT_MENU, &CScioteraView::OnCopyDialGraphic, this, WxId(ID_COPY_DIAL_GRAPHIC));
    Bind(wxEVT_MENU, &CScioteraView::OnExportDialImage, this, WxId(ID_EXPORT_DIAL_IMAGE));
    Bind(wxEVT_MENU, &CScioteraView::OnExportDialWithPictureImage, this, WxId(ID_EXPORT_DIAL_WITH_PICTURE));
    Bind(wxEVT_MENU, &CScioteraView::OnCopyDialWithPicture, this, WxId(ID_COPY_DIAL_WITH_PICTURE));
    Bind(wxEVT_MENU, &CScioteraView::OnCopyIlluminationCartesian, this, WxId(ID_COPY_ILLUMINATION_CARTESIAN));
    Bind(wxEVT_MENU, &CScioteraView::OnCopyIlluminationPolar, this, WxId(ID_COPY_ILLUMINATION_POLAR));
    Bind(wxEVT_MENU, &CScioteraView::OnExportIlluminationCartesianImage, this, WxId(ID_EXPORT_ILLUMINATION_CARTESIAN));
    Bind(wxEVT_MENU, &CScioteraView::OnExportIlluminationPolarImage, this, WxId(ID_EXPORT_ILLUMINATION_POLAR));
    for (int id : {ID_EXPORT_DIAL_WITH_PICTURE, ID_COPY_DIAL_WITH_PICTURE})
        Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdatePictureActive, this, WxId(id));
    for (int id : {ID_COPY_ILLUMINATION_CARTESIAN, ID_COPY_ILLUMINATION_POLAR})
        Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdateNotMonofilar, this, WxId(id));
    for (int id : {ID_EXPORT_ILLUMINATION_CARTESIAN, ID_EXPORT_ILLUMINATION_POLAR})
        Bind(wxEVT_UPDATE_UI, &CScioteraView::OnUpdateDialDefined, this, WxId(id));
    Bind(wxEVT_MENU, &CScioteraView::OnIlluminationCartesian, this, WxId(ID_ILLUMINATION_CARTESIAN));
    Bind(wxEVT_MENU, &CScioteraView::OnIlluminationPolar, this, WxId(ID_ILLUMINATION_POLAR));
    qcharts::RegisterIlluminationPages();
}

// ---- update handlers ----

namespace {
// Accepts null, so callers can pass Dial() straight in. Once it has returned true the pointer can
// be dereferenced, which the handlers below rely on through the order of their && tests.
bool Computed(const DialData* d) { return d && d->ParametersDefined; }
// The event carries the wx form of the id, so each table id goes through WxId before the
// comparison. An id outside the chart table needs no painter and counts as ready.
bool ChartReady(const qui::AppServices& services, int wxId) {
    for (const ChartCommand& c : kChartCommands)
        if (WxId(c.id) == wxId) return static_cast<bool>(PainterOf(services, c.cartesian));
    return true;
}
}  // namespace

void CScioteraView::OnUpdatePictureActive(wxUpdateUIEvent& event) {
    const DialData* d = Dial();
    // Computed comes first because it guards the dereference of d. The picture commands also need
    // an active background image.
    event.Enable(Computed(d) && d->ActivateImage);
}

void CScioteraView::OnUpdateNotMonofilar(wxUpdateUIEvent& event) {
    const DialData* d = Dial();
    event.Enable(Computed(d) && d->DialType != DialKind::SingleThread && ChartReady(services_, event.GetId()));
}

void CScioteraView::OnUpdateDialDefined(wxUpdateUIEvent& event) {
    event.Enable(Computed(Dial()) && ChartReady(services_, event.GetId()));
}

// ---- windows ----

void CScioteraView::OnStyleDesign(wxCommandEvent&) {
    const DialData* d = Dial();
    // The construction window reads the computed dial, so it is refused before the dialog is
    // built.
    if (!Computed(d)) {
        services_.Message(Str(IDS_DEFINE_PARAMETERS), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return;
    }
    CStyleDesignDlg dlg(HostFrame());
    dlg.Dial = d;
    dlg.ShowModal();
}

namespace {
// The chart's window for the document's dial, or the refusal of an uncomputed dial.
template <class ChartDlg>
void RunChartWindow(const qui::AppServices& services, const DialData* d, wxWindow* owner) {
    // ChartDlg must be constructible from the host frame and have a Dial member and ShowModal. The
    // dialog gets the document's own dial by pointer, not a copy, and is gone when the function
    // returns.
    if (!Computed(d)) {
        services.Message(Str(IDS_DEFINE_PARAMETERS), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, owner);
        return;
    }
    ChartDlg dlg(services.hostFrame);
    dlg.Dial = d;
    dlg.ShowModal();
}
}  // namespace

void CScioteraView::OnIlluminationCartesian(wxCommandEvent&) {
    RunChartWindow<CIlluminationCartesianDlg>(services_, Dial(), canvas_);
}

void CScioteraView::OnIlluminationPolar(wxCommandEvent&) { RunChartWindow<CIlluminationPolarDlg>(services_, Dial(), canvas_); }

void CScioteraView::OnKeyboardHelp(wxCommandEvent&) {
    CKeyboardHelpDlg dlg(HostFrame());
    dlg.ShowModal();
}

// ---- pictures ----

wxImage CScioteraView::DrawPicture(bool withBackground, qrender::PixelSize size) {
    DialData* d = Dial();
    // An invalid image stands for failure here and in DrawChart. MakePicture tests IsOk and shows
    // the message.
    if (!d) return wxImage();
    const double ppi = ScreenPpi();
    // Pixels become logical units at 2540 to the inch: 960 pixels at 96 ppi give 25400.
    const double logicalWidth = size.width * 2540.0 / ppi;
    // With the background, the context is built from the view's visible area; without it, from the
    // dial's own drawing window. MakePicture picks its base size by the same flag, so the two
    // choices must stay in step.
    qrender::RenderContext context = withBackground ? qrender::VisibleAreaExportContext(*this, logicalWidth)
                                                  : qrender::WindowExportContext(*d, *this, logicalWidth);
    context.styles = &StylesFor(qrender::RenderTarget::Export);
    // The callback captures this, which is enough because the context is a local that is used up
    // by the call below.
    context.report = [this](const std::string& m) { ReportProblem(m); };
    return qrender::DrawDialBitmap(*d, *this, context, size.width, size.height, ppi);
}

wxImage CScioteraView::DrawChart(bool cartesian, qrender::PixelSize size) {
    const ChartPainter painter = PainterOf(services_, cartesian);
    const DialData* d = Dial();
    // Covers both an empty painter and a view without a dial, since either would fail in the
    // painter call below.
    if (!painter || !d) return wxImage();
    wxBitmap bitmap(size.width, size.height, 24);
    if (!bitmap.IsOk()) return wxImage();
    {
        // Not cleared first: the painters paint the whole bitmap.
        wxMemoryDC dc(bitmap);
        // The painter wants a position and a size, while ChartRect holds edges: left 10 and right
        // 110 become a width of 100.
        const qrender::ChartRect r = qrender::ChartRectangle(
            cartesian ? qrender::ChartKind::Cartesian : qrender::ChartKind::Polar, size);
        painter(dc, *d, wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
    }
    // The block above has destroyed the memory DC, which deselects the bitmap. wxWidgets expects
    // that before the bitmap is used elsewhere.
    return bitmap.ConvertToImage();
}

void CScioteraView::OnCopyDialGraphic(wxCommandEvent&) { MakePicture(ID_COPY_DIAL_GRAPHIC); }
void CScioteraView::OnExportDialImage(wxCommandEvent&) { MakePicture(ID_EXPORT_DIAL_IMAGE); }
void CScioteraView::OnExportDialWithPictureImage(wxCommandEvent&) { MakePicture(ID_EXPORT_DIAL_WITH_PICTURE); }
void CScioteraView::OnCopyDialWithPicture(wxCommandEvent&) { MakePicture(ID_COPY_DIAL_WITH_PICTURE); }
void CScioteraView::OnCopyIlluminationCartesian(wxCommandEvent&) { MakePicture(ID_COPY_ILLUMINATION_CARTESIAN); }
void CScioteraView::OnExportIlluminationCartesianImage(wxCommandEvent&) {
    MakePicture(ID_EXPORT_ILLUMINATION_CARTESIAN);
}
void CScioteraView::OnCopyIlluminationPolar(wxCommandEvent&) { MakePicture(ID_COPY_ILLUMINATION_POLAR); }
void CScioteraView::OnExportIlluminationPolarImage(wxCommandEvent&) { MakePicture(ID_EXPORT_ILLUMINATION_POLAR); }

// The shared path of the eight picture commands: look up the id, ask for the resolution, ask for a
// file if one is wanted, draw, then write the file or fill the clipboard. Each question can end
// the command, and all of them come before the drawing, so a cancelled command costs no rendering
// and changes nothing.
void CScioteraView::MakePicture(int command) {
    const DialData* d = Dial();
    if (!Computed(d)) {
        services_.Message(Str(IDS_DEFINE_PARAMETERS), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return;
    }
    // These defaults hold for an id found in neither table, which would then act like the plain
    // copy of the dial.
    bool toFile = false, chart = false, cartesian = false, withBackground = false;
    for (const PictureCommand& c : kPictureCommands)
        if (c.id == command) toFile = c.toFile, withBackground = c.withBackground;
    for (const ChartCommand& c : kChartCommands)
        if (c.id == command) chart = true, toFile = c.toFile, cartesian = c.cartesian;
    // Stops before any dialog opens when there is no painter to draw with.
    if (chart && !PainterOf(services_, cartesian)) return;

    // The base size comes from the chart kind, the visible area or the dial's window, and the
    // choices offered to the user are derived from it.
    const qrender::PixelSize base =
        chart ? qrender::ChartBaseSize(cartesian ? qrender::ChartKind::Cartesian : qrender::ChartKind::Polar)
              : (withBackground ? qrender::VisibleAreaExportBaseSize(VisibleRect) : qrender::DialExportBaseSize(*d));
    const auto sizes = qrender::ResolutionChoices(base);
    // The size first: the clipboard is touched only once the user has said OK.
    const int choice = qview::gui::AskResolution(HostFrame(), sizes);
    // A negative answer means cancelled. It has to be caught here because choice indexes sizes on
    // the next line.
    if (choice < 0) return;
    const qrender::PixelSize size = sizes[choice];

    // Filled for a file and left empty for the clipboard; the end of the method chooses its branch
    // by this alone.
    std::optional<qrender::RasterTarget> target;
    if (toFile) {
        int filter = 0;
        qui::SaveRequest request;
        request.wildcard = RasterWildcard();
        request.parent = HostFrame();
        // The dialog writes the index of the selected filter through this pointer, and
        // ResolveRasterTarget uses it together with the typed name to settle path and format.
        request.chosenFilter = &filter;
        const wxString typed = qui::AskSavePath(request);
        if (typed.empty()) return;
        target = qrender::ResolveRasterTarget(typed.utf8_string(), filter);
        if (!target) {
            services_.Message("File format not supported !", wxTheApp ? wxTheApp->GetAppDisplayName() : "quadrelio",
                             wxOK, canvas_);
            return;
        }
        // The resolved path can differ from the typed one, so the check gets both. A refusal ends
        // the command before anything is drawn.
        if (!qui::ConfirmReplace(typed, wxString::FromUTF8(target->path), HostFrame())) return;
    }

    // Created after the last question, so the dialogs keep a normal cursor; it lasts until the
    // method returns.
    wxBusyCursor busy;
    const wxImage image = chart ? DrawChart(cartesian, size) : DrawPicture(withBackground, size);
    if (!image.IsOk()) {
        services_.Message(Tr("Impossibile creare l'immagine."), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return;
    }
    if (target) {
        std::string error;
        if (!qrender::WriteRasterFile(image, target->path, target->format, &error))
            services_.Message(Tr("Impossibile salvare l'immagine") + " " + wxString::FromUTF8(target->path) + ":\n" +
                                 Tr(error.c_str()),
                             Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return;
    }
    // The lock opens the clipboard and closes it again when it goes out of scope, so the data must
    // be set while it is alive.
    wxClipboardLocker lock;
    if (!lock) return;  // a clipboard that cannot be opened is left alone
    if (!qui::SetClipboardData(new wxBitmapDataObject(wxBitmap(image))))
        services_.Message(Tr("Impossibile copiare l'immagine negli appunti."), Str(IDS_ERROR_CAPTION),
                         wxOK | wxICON_ERROR, canvas_);
}

// Returns the path that was written, or an empty string when the dial is uncomputed, the user
// cancels or saving fails. The simulation window calls it through the snapshot callback.
std::string CScioteraView::SaveSimulationSnapshot(int hour, int minute, int second, int day, int month, int year) {
    const DialData* d = Dial();
    if (!Computed(d)) {
        services_.Message(Str(IDS_DEFINE_PARAMETERS), Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return {};
    }
    const qrender::SnapshotInstant instant{hour, minute, second, day, month, year};
    std::string chosen;
    // The first snapshot asks for a file and remembers its folder; later ones go there without a
    // dialog. Folder and name are joined with nothing between them, so SnapshotFolder must end
    // with its separator.
    if (!SnapshotFolder.empty()) {
        chosen = SnapshotFolder + qrender::SnapshotFileName(instant);
    } else {
        qui::SaveRequest request;
        request.wildcard = RasterWildcard();
        request.parent = HostFrame();
        request.defaultName = wxString::FromUTF8(qrender::SnapshotFileName(instant));
        const wxString typed = qui::AskSavePath(request);
        if (typed.empty()) return {};
        chosen = typed.utf8_string();
        // Remembered before the image is drawn, so the folder is kept even if this snapshot cannot
        // be written.
        SnapshotFolder = qrender::FolderOfPath(chosen);
    }
    // SnapshotPath is given a test for existing files. Its result, not chosen, is the path that is
    // written, reported and returned.
    const std::string path =
        qrender::SnapshotPath(chosen, [](const std::string& p) { return std::filesystem::exists(p); });
    wxBusyCursor busy;
    const wxImage image = qrender::DrawSnapshot(*d, *this, StylesFor(qrender::RenderTarget::Export), instant, ScreenPpi());
    // This text is shown when drawing fails: the || below then skips WriteRasterFile, which would
    // otherwise supply its own error.
    std::string error = "immagine non disponibile";
    if (!image.IsOk() || !qrender::WriteRasterFile(image, path, qrender::RasterFormat::Jpeg, &error)) {
        services_.Message(Tr("Impossibile salvare l'immagine") + " " + wxString::FromUTF8(path) + ":\n" +
                             Tr(error.c_str()),
                         Str(IDS_ERROR_CAPTION), wxOK | wxICON_ERROR, canvas_);
        return {};
    }
    return path;
}
