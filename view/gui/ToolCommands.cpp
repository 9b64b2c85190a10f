/*
 * Opens the view's tool dialogs: horizon profile, declination, simulation and calculation tools.
 * Each command but the last needs a dial and returns quietly without one. Only the declination
 * tool has the dial computed again and the document marked as modified; the simulation works on
 * the view's drawing state through callbacks, and the horizon profile just takes the dial's
 * coordinates.
 */
#include "view/gui/ToolCommands.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "params/gui/PlacesDialogs.h"
#include "platform/time/LocalClock.h"
#include "resources/CommandIds.h"
#include "settings/UserSettings.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "tools/gui/ToolsDlg.h"
#include "view/gui/ViewCommandHost.h"
#include "widgets/gui/Help.h"

namespace {

// Made on the first call and kept until the program ends, so the reference stays valid for the
// dialogs that receive it.
const qclock::LocalClock& Clock() {
    static const qclock::SystemClock clock;
    return clock;
}

}  // namespace

void ToolCommands::Bind(wxEvtHandler& handler) {
    HorizonDlg.SetHelpOpener([this](wxWindow* owner, const std::string& topic) {
        qui::ShowHelpTopic(owner, view_.Services().HelpFile(), topic);
    });
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { HorizonProfile(); }, qres::WxId(qres::ID_HORIZON_PROFILE));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { ComputeDeclination(); },
                 qres::WxId(qres::ID_COMPUTE_DECLINATION));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { Simulate(); }, qres::WxId(qres::ID_SIMULATION));
    handler.Bind(wxEVT_MENU, [this](wxCommandEvent&) { CalculationTools(); }, qres::WxId(qres::ID_CALCULATION_TOOLS));
}

void ToolCommands::ComputeDeclination() {
    DialData* dial = view_.Dial();
    UserSettings* settings = view_.Services().settings;
    if (!dial || !settings) return;
    // An empty result tells the declination tool that no place was picked.
    const PlacePicker pickPlace = []() -> std::optional<PickedPlace> {
        CPlacePickDlg picker(nullptr);
        if (!qparams::gui::RunPlacePicker(picker)) return std::nullopt;
        return PickedPlace{picker.PlaceName, picker.LatitudeText, picker.LongitudeText};
    };
    if (!RunComputeDeclination(view_.Services().hostFrame, *dial, settings->GeneralSettings, Clock(), pickPlace)) return;
    {
        wxBusyCursor wait;
        // The dial is computed before the document is marked as modified, so whatever reacts to
        // the mark finds the new results. The inner block gives the normal cursor back first.
        dial->ComputeDial();
    }
    if (wxDocument* doc = view_.Document()) doc->Modify(true);
}

void ToolCommands::Simulate() {
    const DialData* dial = view_.Dial();
    if (!dial) return;
    SimulationView view;
    view.state = &view_.DrawingState();
    view.redraw = [this] { view_.Redraw(true); };
    // Worked out at each call, so it follows a window that is moved or resized. A client area of
    // 800 x 600 whose corner lies at (200, 120) on the screen gives a rectangle at (200, 120) of
    // 800 x 600; without a window it is empty.
    view.clientRectOnScreen = [this] {
        wxWindow* window = view_.DrawingWindow();
        if (!window) return wxRect();
        return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
    };
    view.snapshot = snapshot_;
    view.parametersDefined = dial->ParametersDefined != 0;
    {
        CSimulationDlg dlg(view_.Services().hostFrame, view, Clock());
        // The view's painting sends the simulation caption to this window while the pointer is
        // set. It is set before ShowModal, so repaints during the simulation find it, and cleared
        // before `dlg` is destroyed at the end of the block, so no later paint uses a dead window.
        SimulationDlg = &dlg;
        dlg.Latitude = dial->Latitude;
        dlg.Longitude = dial->Longitude;
        dlg.DialType = dial->DialType;
        dlg.ShowModal();
        SimulationDlg = nullptr;
    }
}

void ToolCommands::CalculationTools() {
    CToolsDlg dlg(view_.Services().hostFrame);
    dlg.ShowModal();
}

void ToolCommands::HorizonProfile() {
    const DialData* dial = view_.Dial();
    if (!dial) return;
    // HorizonDlg outlives the call, so the coordinates are written again at each opening to match
    // the current dial.
    HorizonDlg.Latitude = dial->Latitude;
    HorizonDlg.Longitude = dial->Longitude;
    HorizonDlg.IgnoredRadius = 180;
    HorizonDlg.DoModal(view_.Services().hostFrame);
}
