#pragma once
// The local horizon tool. CHorizonDlg lives as long as the view and keeps its window of heights
// and its profile between openings; its window exists only while DoModal runs. Each opening
// starts from an empty window of heights around the place (Latitude, Longitude west positive),
// and keeps the observer's height from the last one.
//
// Loading a grid and computing the profile run on a worker thread while a small progress window
// ("%d / %d", "Annulla") stays on top; meanwhile the tool's buttons, "ESCI" and the close box do
// nothing. A cancelled load or computation leaves the window of heights and the profile as they
// were.
#include <functional>
#include <memory>
#include <string>

#include "charts/horizon/HorizonProfile.h"

class wxWindow;

class CHorizonDlg {
public:
    // Control ids of the dialog.
    enum : int {
        kLoadId = 1280,
        kObserverHeightId = 1281,
        kComputeId = 1282,
        kSaveId = 1283,
        kExitId = 1284,
        kIgnoredRadiusId = 1285,
        kHelpId = 101,
    };

    CHorizonDlg();
    ~CHorizonDlg();

    double Latitude = 0;
    double Longitude = 0;  // west positive
    double ObserverHeight = 0;
    double IgnoredRadius = 0;
    qhorizon::HeightWindow HeightWindow;
    qhorizon::HorizonProfile Profile{};

    using HelpOpener = std::function<void(wxWindow* owner, const std::string& topic)>;
    void SetHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }

    // Runs the dialog until "ESCI" or the close box; returns wxID_CANCEL.
    int DoModal(wxWindow* parent);

    // The running dialog's window (tests); null when it is not shown.
    wxWindow* Window() const;

private:
    HelpOpener helpOpener_;
    class Frame;
    Frame* frame_ = nullptr;
};
