/*
 * Runs the modal dialog that loads elevation grids, computes the horizon profile around the place,
 * plots it and saves it. Loading and computing both go through RunInBackground: a worker thread
 * does the work while a timer on the interface thread calls Poll, which shows progress, joins the
 * worker and then runs the finishing step. The threads share atomics for cancel, completion and
 * progress, and idle_ keeps a second job from starting meanwhile. A grid must give the place a
 * height before a profile can be computed, and saving waits for a plotted profile.
 */
#include "charts/horizon/gui/HorizonDlg.h"

#include <atomic>
#include <thread>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "charts/horizon/BackgroundWork.h"
#include "charts/horizon/ProfileFile.h"
#include "charts/horizon/gui/HorizonPaint.h"
#include "platform/text/Format.h"
#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"

namespace {

wxString AppName() { return qres::Str(qres::IDS_APP_TITLE); }

// Context help: (control, topic) pairs ended by (0, 0).
const qui::ContextHelpPairs HelpIds = {
    {CHorizonDlg::kLoadId, 2635},           {CHorizonDlg::kComputeId, 2640}, {CHorizonDlg::kObserverHeightId, 2645},
    {CHorizonDlg::kIgnoredRadiusId, 2650},  {CHorizonDlg::kSaveId, 2655},    {CHorizonDlg::kExitId, 2660},
    {CHorizonDlg::kHelpId, 1330},           {0, 0}};

// The small window on top while a grid loads or a profile is computed.
class CProgressWnd : public wxDialog {
public:
    CProgressWnd(wxWindow* parent, std::atomic<bool>& cancel)
        : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                   wxBORDER_SIMPLE | wxSTAY_ON_TOP) {
        text_ = new wxStaticText(this, 1112, wxString(), wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(76, 8)),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        auto* stop = new wxButton(this, wxID_ANY, qres::Tr("Annulla"));
        // Only raises the flag: the window stays up until the worker has noticed it and Poll
        // destroys the window. The flag is held by reference, so it must outlive this window.
        stop->Bind(wxEVT_BUTTON, [&cancel](wxCommandEvent&) { cancel = true; });
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(text_, 0, wxALL | wxEXPAND, ConvertDialogToPixels(wxSize(7, 0)).x);
        column->Add(stop, 0, wxALIGN_CENTRE | wxBOTTOM, 8);
        SetSizerAndFit(column);
        CentreOnScreen();
    }
    void SetProgress(long long done, long long total) {
        const wxString text = qtext::Format("%lld / %lld", done, total);
        // Poll calls this at every timer tick, so the label is touched only when the count has
        // changed, which spares needless redrawing.
        if (text_->GetLabel() != text) text_->SetLabel(text);
    }

private:
    wxStaticText* text_;
};

// The plot of the profile, modal over the tool.
class CHorizonPlotDlg : public wxDialog {
public:
    CHorizonPlotDlg(wxWindow* parent, const qhorizon::HorizonProfile& profile)
        : wxDialog(parent, wxID_ANY, qres::Tr("Profilo dell'orizzonte"), wxDefaultPosition,
                   wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                       wxCLOSE_BOX),
          profile_(profile) {
        SetClientSize(ConvertDialogToPixels(wxSize(635, 292)));
        // wxAutoBufferedPaintDC needs this style: the paint handler then draws every pixel itself
        // and nothing is erased beforehand.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            qhorizon::gui::PaintPlot(dc, GetClientSize(), profile_);
        });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
            // The plot is drawn to the client size, so a resize redraws all of it, not just the
            // newly exposed strip.
            Refresh(false);
            e.Skip();
        });
        qui::CloseOnEscape(this);
        CentreOnParent();
    }

private:
    // A reference, not a copy: the profile must stay alive and unchanged while the plot is open.
    const qhorizon::HorizonProfile& profile_;
};

}  // namespace

// The dialog's window, alive for one DoModal call. Values that outlast it (window of heights,
// profile, the two inputs) live in the tool; the worker, its flags and the map image live here.
class CHorizonDlg::Frame : public wxDialog {
public:
    Frame(wxWindow* parent, CHorizonDlg& tool)
        : wxDialog(parent, wxID_ANY, qres::Tr("Calcolo dell'orizzonte locale")), tool_(tool),
          timer_(this) {
        auto du = [this](int x, int y) { return ConvertDialogToPixels(wxSize(x, y)); };
        map_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, du(262, 196));
        map_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        map_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintMap(); });

        auto button = [&](int id, const char* text, int width) {
            return new wxButton(this, id, qres::Tr(text), wxDefaultPosition, du(width, 21));
        };
        auto edit = [&](int id, double value) {
            // Up to 15 significant digits without trailing zeros: 180 shows as "180" and 1.5 as
            // "1.5".
            return new wxTextCtrl(this, id, qtext::Format("%.15g", value), wxDefaultPosition,
                                  du(91, 12), wxTE_CENTRE);
        };
        auto label = [&](const char* text) {
            return new wxStaticText(this, wxID_ANY, qres::Tr(text), wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL);
        };
        load_ = button(kLoadId, "carica un file DEM...", 83);
        ComputeButton = button(kComputeId, "calcola il profilo", 83);
        height_ = edit(kObserverHeightId, tool_.ObserverHeight);
        radius_ = edit(kIgnoredRadiusId, tool_.IgnoredRadius);
        SaveButton = button(kSaveId, "salva il profilo...", 83);
        auto* exit = button(kExitId, "ESCI", 32);
        auto* help = button(kHelpId, "?", 32);

        const int gap = du(0, 6).y;
        auto* side = new wxBoxSizer(wxVERTICAL);
        side->AddSpacer(du(0, 14).y);
        side->Add(load_, 0, wxALIGN_CENTRE);
        side->AddSpacer(du(0, 14).y);
        side->Add(ComputeButton, 0, wxALIGN_CENTRE);
        side->AddSpacer(gap);
        side->Add(label("altezza dal suolo [m]"), 0, wxEXPAND);
        side->Add(height_, 0, wxEXPAND | wxTOP, 2);
        side->AddSpacer(gap / 2);
        side->Add(label("ignora il cerchio di raggio [m]"), 0, wxEXPAND);
        side->Add(radius_, 0, wxEXPAND | wxTOP, 2);
        side->AddSpacer(gap);
        side->Add(SaveButton, 0, wxALIGN_CENTRE);
        side->AddStretchSpacer();
        auto* last = new wxBoxSizer(wxHORIZONTAL);
        last->Add(exit);
        last->AddSpacer(du(19, 0).x);
        last->Add(help);
        side->Add(last, 0, wxALIGN_CENTRE | wxBOTTOM, du(0, 13).y);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(map_, 1, wxEXPAND);
        row->Add(side, 0, wxEXPAND | wxLEFT | wxRIGHT, du(5, 0).x);
        SetSizerAndFit(row);
        CentreOnParent();

        load_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LoadElevationGrid(); });
        ComputeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ComputeHorizonProfile(); });
        SaveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveHorizonProfile(); });
        exit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (idle_) EndModal(wxID_CANCEL);
        });
        help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (tool_.helpOpener_) tool_.helpOpener_(this, "html\\Srtm.htm");
        });
        qui::BindContextHelp(this, HelpIds);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            // While a job runs the close is vetoed, and the user has to cancel the job first. A
            // close that cannot be vetoed goes on to StopWorker, which waits for the thread.
            if (!idle_ && e.CanVeto()) {
                e.Veto();
                return;
            }
            StopWorker();
            EndModal(wxID_CANCEL);
        });
        // Escape acts as the exit button, so it too does nothing while a job is running.
        SetEscapeId(kExitId);
        SetAffirmativeId(wxID_NONE);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
        ComputeButton->Disable();
        SaveButton->Disable();
    }

    // Destroying a joinable std::thread ends the program, and the worker uses members of this
    // object, so it is joined before any of them goes.
    ~Frame() override { StopWorker(); }

    bool Idle() const { return idle_; }

private:
    CHorizonDlg& tool_;
    wxPanel* map_;
    wxButton *load_, *ComputeButton, *SaveButton;
    wxTextCtrl *height_, *radius_;
    wxImage mapImage_;
    // Read and written on the interface thread only, hence not atomic; false from RunInBackground
    // until Poll or StopWorker has joined the worker.
    bool idle_ = true;
    std::thread worker_;
    std::atomic<bool> cancel_{false}, done_{false};
    std::atomic<long long> progressDone_{0}, progressTotal_{0};
    wxTimer timer_;
    CProgressWnd* progress_ = nullptr;
    std::function<void()> finish_;
    // Not atomic: the worker writes it before setting done_, and Poll reads it only after the
    // join.
    std::string failure_;  // why the work on the worker failed; empty when it ended

    void PaintMap() {
        wxAutoBufferedPaintDC dc(map_);
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        qhorizon::gui::PaintMap(dc, map_->GetClientRect(), mapImage_);
    }

    // Runs `work` on a worker thread behind the progress window; `finish` follows on this thread.
    void RunInBackground(std::function<void()> work, std::function<void()> finish) {
        // All shared state is reset before the thread starts. A short job can set done_ at once,
        // and a later reset would wipe that out, leaving Poll waiting forever.
        idle_ = false;
        cancel_ = false;
        done_ = false;
        progressDone_ = 0;
        progressTotal_ = 0;
        finish_ = std::move(finish);
        progress_ = new CProgressWnd(this, cancel_);
        // Shown without being modal, so the main dialog still receives clicks; that is why the
        // handlers test idle_ first.
        progress_->Show();
        failure_.clear();
        worker_ = std::thread([this, work = std::move(work)] {
            // done_ comes last, after the failure text is in place, because it tells Poll that the
            // results are ready to collect.
            failure_ = qhorizon::RunCatchingFailure(work);
            done_ = true;
        });
        timer_.Start(40);
    }

    // Timer handler, on the interface thread. Progress is copied to the small window at each tick;
    // the rest runs once, at the first tick that finds done_ set.
    void Poll() {
        if (progress_) progress_->SetProgress(progressDone_.load(), progressTotal_.load());
        if (!done_.load()) return;
        timer_.Stop();
        worker_.join();
        if (progress_) progress_->Destroy();
        progress_ = nullptr;
        idle_ = true;
        // The step is moved out and the state is already idle before it runs, since it may open
        // modal dialogs whose event loops let the user act on this window again.
        auto finish = std::move(finish_);
        finish_ = nullptr;
        // A failed job shows its reason and skips the finishing step, so the results it would have
        // read are never used.
        if (!failure_.empty())
            qui::ShowMessage(wxString::FromUTF8(failure_), AppName(), wxOK | wxICON_ERROR, this);
        else if (finish)
            finish();
    }

    // Abandons a running job: it blocks until the work sees the flag, and the finishing step is
    // not run. After Poll has joined the worker this does nothing.
    void StopWorker() {
        if (!worker_.joinable()) return;
        cancel_ = true;
        worker_.join();
        timer_.Stop();
        if (progress_) progress_->Destroy();
        progress_ = nullptr;
        idle_ = true;
    }

    void LoadElevationGrid() {
        if (!idle_) return;
        wxString path = qui::AskOpenPath(
            {qres::Tr("carica un file DEM..."), "DEM ArcInfo ASCII file (*.asc)|*.asc", this});
        if (path.empty()) return;
        // The extension is added only to a bare name that matches no file: "alps" becomes
        // "alps.asc" unless a file called "alps" exists.
        if (!wxFileName(path).HasExt() && !wxFileName::FileExists(path)) path += ".asc";
        const std::string file = path.utf8_string();
        // Shared by both closures: the worker fills it and the finishing step reads it after the
        // join. std::function needs copyable captures, which rules out a unique_ptr.
        auto result = std::make_shared<qhorizon::LoadResult>();
        RunInBackground(
            [this, file, result] {
                *result = qhorizon::LoadGridIntoWindow(
                    file, tool_.HeightWindow,
                    [this](long long row, long long rows) {
                        // Runs on the worker, so it stores numbers only; the controls are updated
                        // from Poll.
                        progressDone_ = row;
                        progressTotal_ = rows;
                    },
                    &cancel_);
            },
            [this, result] {
                switch (result->outcome) {
                    case qhorizon::LoadOutcome::Loaded:
                        // The map is painted from this separate image, so repaints during a later
                        // load never read the heights while the worker is replacing them.
                        mapImage_ = qhorizon::gui::MapImage(tool_.HeightWindow);
                        map_->Refresh(false);
                        // Also true when an earlier grid gave the height, so a grid that adds
                        // nothing at the place does not block the computation.
                        if (tool_.HeightWindow.PlaceCovered) {
                            ComputeButton->Enable();
                        } else {
                            // Say why the profile stays out of reach.
                            wxString text;
                            for (const char* italian : qhorizon::WhyNoProfile(tool_.HeightWindow, *result))
                                text += (text.empty() ? "" : "\n") + qres::Tr(italian);
                            qui::ShowMessage(text, AppName(), wxOK | wxICON_WARNING, this);
                        }
                        break;
                    case qhorizon::LoadOutcome::MissesPlace:
                        qui::ShowMessage(qres::Tr(qhorizon::kGridMissesPlace), AppName(),
                                         wxOK | wxICON_WARNING, this);
                        break;
                    case qhorizon::LoadOutcome::Refused:
                        qui::ShowMessage(wxString::FromUTF8(result->message), AppName(),
                                         wxOK | wxICON_ERROR, this);
                        break;
                    // Nothing to report: the window of heights is as it was before the load.
                    case qhorizon::LoadOutcome::Cancelled: break;
                }
            });
    }

    // Reads an edit as a number from `low` to `high`; refuses it with the usual messages.
    bool Exchange(wxTextCtrl* edit, double low, double high, double& value) {
        double v = 0;
        const bool number = qtext::ParseDouble(edit->GetValue().utf8_string(), v);
        // Both bounds are accepted. Written as a negated range test so that a NaN, which fails
        // every comparison, is refused as well.
        if (!number || !(v >= low && v <= high)) {
            wxString text = number ? qres::Tr("Digitare un numero compreso tra %1 e %2.")
                                   : qres::Tr("Digitare un numero.");
            // The message for text that is no number has no placeholders, so these replacements
            // leave it alone.
            text.Replace("%1", qtext::Format("%.15g", low));
            text.Replace("%2", qtext::Format("%.15g", high));
            qui::ShowMessage(text, AppName(), wxOK | wxICON_EXCLAMATION, this);
            edit->SetFocus();
            edit->SelectAll();
            return false;
        }
        // Stored only once accepted; a refused entry leaves the caller's value as it was.
        value = v;
        return true;
    }

    void ComputeHorizonProfile() {
        // The eye's altitude starts from the height of the place's own cell; without one it would
        // be NaN and no direction would get a usable altitude.
        if (!idle_ || !tool_.HeightWindow.GridLoaded || !tool_.HeightWindow.PlaceCovered) return;
        // The second edit is checked only if the first passes, so one message appears at most.
        // With 1.5 and 3000, the height 1.5 is kept, the radius is refused and nothing is
        // computed.
        if (!Exchange(height_, 0, 10000, tool_.ObserverHeight) ||
            !Exchange(radius_, 0, 2000, tool_.IgnoredRadius))
            return;
        qhorizon::ProfileInput input;
        input.observerHeightM = tool_.ObserverHeight;
        input.ignoredRadiusM = tool_.IgnoredRadius;
        auto profile = std::make_shared<qhorizon::HorizonProfile>();
        auto computed = std::make_shared<bool>(false);
        RunInBackground(
            [this, input, profile, computed] {
                *computed = qhorizon::ComputeHorizonProfile(
                    tool_.HeightWindow, input, *profile,
                    [this](int done, int total) {
                        progressDone_ = done;
                        progressTotal_ = total;
                    },
                    &cancel_);
            },
            [this, profile, computed] {
                if (!*computed) return;
                // Copied to the tool only after a complete computation, so a cancel keeps the
                // previous profile. The plot refers to this copy, which outlives it.
                tool_.Profile = *profile;
                CHorizonPlotDlg plot(this, tool_.Profile);
                plot.ShowModal();
                // Reached once the plot has been closed; from then on there is a profile to write.
                SaveButton->Enable();
            });
    }

    void SaveHorizonProfile() {
        if (!idle_) return;
        const wxString path = qui::AskSavePathWithExtension(
            {qres::Tr("salva il profilo..."), "Elevation file (*.ele)|*.ele", this}, ".ele");
        if (path.empty()) return;
        std::string error;
        if (!qhorizon::WriteProfileFile(path.utf8_string(), tool_.Latitude, tool_.Longitude,
                                        tool_.Profile, error))
            qui::ShowMessage(wxString::FromUTF8(error), AppName(), wxOK | wxICON_ERROR, this);
    }
};

CHorizonDlg::CHorizonDlg() = default;
CHorizonDlg::~CHorizonDlg() = default;

int CHorizonDlg::DoModal(wxWindow* parent) {
    // Each run starts with an empty window around the current place, so heights loaded in an
    // earlier run are dropped and a grid must be loaded again.
    HeightWindow.Reset(Latitude, Longitude);
    Frame frame(parent, *this);
    // The frame is a local object, so the pointer is valid only while the modal loop runs and is
    // cleared as soon as it ends.
    frame_ = &frame;
    const int result = frame.ShowModal();
    frame_ = nullptr;
    return result;
}

wxWindow* CHorizonDlg::Window() const { return frame_; }
