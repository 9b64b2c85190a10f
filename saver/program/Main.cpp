// noctilux: the screen saver of quadrelio. The mode comes from the command line (the classic
// switches or the Linux forms, see SaverCommandLine.h); the drawing modes share one LiveDial
// (project, clock, paint) and differ only in where the picture goes: a PNG, a window another
// program owns, a full-screen frame or an ordinary window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "platform/canvas/wx/WxHeadless.h"
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"
#include "render/RasterExport.h"
#include "render/bitmap/RasterFile.h"
#include "saver/SaverCommandLine.h"
#include "saver/SaverSettings.h"
#include "saver/program/ForeignWindow.h"
#include "saver/program/LiveDial.h"

namespace {

using qsaver::LiveDial;
using qsaver::NoctiluxOptions;
using qsaver::SaverMode;

NoctiluxOptions gOptions;
std::string gProjectPath;

// The example project beside the program: <prefix>/share/noctilux/ next to <prefix>/bin/, which
// is also where the build tree keeps it.
std::string ExampleProjectPath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = ec ? std::filesystem::current_path() : exe.parent_path();
    const std::filesystem::path candidates[] = {dir.parent_path() / "share" / "noctilux",
                                                dir.parent_path().parent_path() / "share" / "noctilux"};
    for (const auto& c : candidates)
        if (std::filesystem::exists(c / "esempio - Velmora.qdl", ec)) return (c / "esempio - Velmora.qdl").string();
    return (candidates[0] / "esempio - Velmora.qdl").string();
}

// The live dial in a window of ours: painted double-buffered once a second.
class CLiveDialWnd : public wxWindow {
public:
    CLiveDialWnd(wxWindow* parent, LiveDial& live) : wxWindow(parent, wxID_ANY), live_(live), timer_(this) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &CLiveDialWnd::OnPaint, this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            live_.Tick();
            Refresh(false);
        });
        timer_.Start(1000);
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxPaintDC dc(this);
        const wxSize size = GetClientSize();
        if (size.x <= 0 || size.y <= 0) return;
        dc.DrawBitmap(live_.Paint(size.x, size.y), 0, 0);
    }
    LiveDial& live_;
    wxTimer timer_;
};

// The full-screen saver: on top, no cursor, closing on the first key, button, loss of focus or
// a move beyond the mouse threshold; close requests that no input caused are ignored.
class CSaverScreenWnd : public wxFrame {
public:
    CSaverScreenWnd(LiveDial& live, bool fullScreen, unsigned mouseThreshold)
        : wxFrame(nullptr, wxID_ANY, fullScreen ? "Screen Saver" : "Noctilux", wxDefaultPosition, wxDefaultSize,
                  fullScreen ? (wxSTAY_ON_TOP | wxBORDER_NONE | wxRESIZE_BORDER) : wxDEFAULT_FRAME_STYLE),
          fullScreen_(fullScreen), threshold_(static_cast<int>(mouseThreshold)), place_(FramePlace(fullScreen)) {
        SetSize(place_.GetSize());
        // A place given before the frame shows is lost (wx realises the frame first, to learn
        // its borders, and GTK then maps it where it was made): the frame moves there once shown.
        Bind(wxEVT_SHOW, &CSaverScreenWnd::OnFirstShow, this);
        panel_ = new CLiveDialWnd(this, live);
        Bind(wxEVT_CLOSE_WINDOW, &CSaverScreenWnd::OnClose, this);
        if (!fullScreen) return;
        panel_->SetCursor(wxCursor(wxCURSOR_BLANK));
        for (wxWindow* w : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(panel_)}) {
            w->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent&) { RequestClose("key"); });
            w->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { RequestClose("button"); });
            w->Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent&) { RequestClose("button"); });
            w->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent&) { RequestClose("button"); });
            w->Bind(wxEVT_MOTION, [this](wxMouseEvent&) {
                const wxPoint p = wxGetMousePosition();
                if (std::abs(p.x - cursorStart_.x) > threshold_ || std::abs(p.y - cursorStart_.y) > threshold_)
                    RequestClose("mouse");
            });
        }
        Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
            // Going full screen moves the focus about for a moment: only a loss of focus once
            // the window has settled (a second after it showed) closes the saver.
            if (!e.GetActive() && shown_.IsValid() && (wxDateTime::UNow() - shown_).GetMilliseconds() > 1000)
                RequestClose("focus");
            e.Skip();
        });
    }

    void Start() {
        if (fullScreen_) {
            ShowFullScreen(true);
            shown_ = wxDateTime::UNow();
            cursorStart_ = wxGetMousePosition();
            panel_->SetFocus();
        } else {
            Show();
        }
    }

private:
    // Full screen: the whole screen from the start, and resizable; a frame without a resize
    // border gets a fixed size, which the window manager keeps in the full-screen state. In a
    // window: 900 x 650 where the desktop has room, centred in it; a window manager left to
    // place it puts it where its first, default size fitted, its bottom edge on the screen's.
    static wxRect FramePlace(bool fullScreen) {
        const wxDisplay display;
        if (fullScreen) return display.GetGeometry();
        const wxRect area = display.GetClientArea();
        wxSize size(900, 650);
        size.DecTo(area.GetSize());
        return wxRect(size).CentreIn(area);
    }
    void OnFirstShow(wxShowEvent& e) {
        if (e.IsShown()) {
            Unbind(wxEVT_SHOW, &CSaverScreenWnd::OnFirstShow, this);
            Move(place_.GetPosition());
        }
        e.Skip();
    }
    void RequestClose(const char* why) {
        if (std::getenv("NOCTILUX_DEBUG")) std::fprintf(stderr, "noctilux: closing on %s\n", why);
        closeRequested_ = true;
        Close();
    }
    void OnClose(wxCloseEvent& e) {
        if (fullScreen_ && !closeRequested_ && e.CanVeto()) {
            e.Veto();
            return;
        }
        Destroy();
    }
    bool fullScreen_;
    int threshold_;
    wxRect place_;
    bool closeRequested_ = false;
    wxDateTime shown_;
    wxPoint cursorStart_;
    CLiveDialWnd* panel_ = nullptr;
};

class CDialSaverApp : public wxApp {
public:
    bool OnInit() override {
        if (gOptions.mode == SaverMode::ModeConfigure) {
            ChooseProject();
            return false;
        }
        live_ = std::make_unique<LiveDial>(gProjectPath, gOptions.at);
        qreg::Store store;
        const qsaver::SaverSystemSettings system = qsaver::ReadSaverSystemSettings(store);
        auto* frame = new CSaverScreenWnd(*live_, gOptions.mode == SaverMode::ModeFullScreen, system.mouseThreshold);
        SetTopWindow(frame);
        frame->Start();
        return true;
    }

private:
    void ChooseProject() {
        qreg::Store store;
        const std::filesystem::path current(qsaver::ReadProjectPath(store));
        wxFileDialog dialog(nullptr, "Scegli l'orologio da visualizzare", current.parent_path().string(),
                            current.filename().string(), "Quadrelio (*.qdl)|*.qdl", wxFD_OPEN);
        if (dialog.ShowModal() != wxID_OK) return;
        std::string error;
        if (!qsaver::StoreProjectPath(store, dialog.GetPath().utf8_string(), &error))
            std::fprintf(stderr, "noctilux: %s\n", error.c_str());
    }
    std::unique_ptr<LiveDial> live_;
};

int Snapshot() {
    if (!qcanvas::StartWxForDrawing()) return 1;
    LiveDial live(gProjectPath, gOptions.at);
    live.Tick();
    const wxImage image = live.Paint(gOptions.width, gOptions.height).ConvertToImage();
    std::string error;
    if (!qrender::WriteRasterFile(image, gOptions.snapshot, qrender::RasterFormat::Png, &error)) {
        std::fprintf(stderr, "noctilux: %s\n", qrender::CannotWritePictureMessage(gOptions.snapshot, error).c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// The macro also defines wxGetApp(), which nothing here calls; with the application class in
// this file's anonymous namespace that function is internal, and clang reports it unused.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#endif
wxIMPLEMENT_APP_NO_MAIN(CDialSaverApp);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

int main(int argc, char** argv) {
    // A failed wx assertion is told on stderr; a modal dialog would hold the screen.
    qcanvas::HandleWxAssertions(qcanvas::WxAssertions::Report);
    qfile::IgnoreFileSizeSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    gOptions = qsaver::ParseNoctiluxArguments(args, std::getenv("XSCREENSAVER_WINDOW"));
    if (!gOptions.error.empty()) {
        std::fprintf(stderr, "noctilux: %s\n", gOptions.error.c_str());
        return 2;
    }
    if (gOptions.help) {
        std::fputs(qsaver::kNoctiluxUsage, stdout);
        return 0;
    }
    switch (gOptions.mode) {
        case SaverMode::ModeExit: return 0;
        case SaverMode::ModeChangePassword:
            std::fprintf(stderr,
                         "noctilux: the screen locker asks for the password; a screen saver never collects one\n");
            return 0;
        case SaverMode::ModeExampleProject: {
            qreg::Store store;
            std::string error;
            if (!qsaver::StoreProjectPath(store, ExampleProjectPath(), &error)) {
                std::fprintf(stderr, "noctilux: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
        default: break;
    }
    if (gOptions.file.empty()) {
        qreg::Store store;
        gProjectPath = qsaver::ReadProjectPath(store);
    } else {
        gProjectPath = gOptions.file;
    }
    if (!gOptions.snapshot.empty()) return Snapshot();
    if (gOptions.mode == SaverMode::ModePreview) {
        if (!qcanvas::StartWxForDrawing()) return 1;
        LiveDial live(gProjectPath, gOptions.at);
        return qsaver::RunInForeignWindow(live, static_cast<std::uint64_t>(gOptions.windowId), gOptions.root);
    }
    const int rc = wxEntry(argc, argv);
    // The configure dialog ends the program from OnInit, which wx counts as a failed start.
    return gOptions.mode == SaverMode::ModeConfigure ? 0 : rc;
}
