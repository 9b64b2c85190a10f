// The view's analysis tools: the declination wizard, the simulation over the drawing and the
// calculation tools.
#include <wx/app.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "params/gui/PlacesDialogs.h"
#include "platform/time/LocalClock.h"
#include "resources/CommandIds.h"
#include "settings/UserSettings.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "tools/gui/ToolsDlg.h"
#include "view/ScioteraView.h"

namespace {

// The static is built on the first call and lives until the program ends, so the reference handed
// to the dialogs outlasts them.
const qclock::LocalClock& Clock() {
    static const qclock::SystemClock clock;
    return clock;
}

}  // namespace

void CScioteraView::BindToolCommands() {
    Bind(wxEVT_MENU, &CScioteraView::OnComputeDeclination, this, qres::WxId(qres::ID_COMPUTE_DECLINATION));
    Bind(wxEVT_MENU, &CScioteraView::OnSimulation, this, qres::WxId(qres::ID_SIMULATION));
    Bind(wxEVT_MENU, &CScioteraView::OnCalculationTools, this, qres::WxId(qres::ID_CALCULATION_TOOLS));
}

// Lets the wizard edit the document's dial in place. A false return leaves before the dial is
// recomputed or the document marked modified.
void CScioteraView::OnComputeDeclination(wxCommandEvent&) {
    DialData* dial = Dial();
    UserSettings* settings = services_.settings;
    if (!dial || !settings) return;
    // An empty result tells the wizard that no place was picked, so the picker's fields are read
    // after a confirmed choice.
    const PlacePicker pickPlace = []() -> std::optional<PickedPlace> {
        CPlacePickDlg picker(nullptr);
        if (!qparams::gui::RunPlacePicker(picker)) return std::nullopt;
        return PickedPlace{picker.PlaceName, picker.LatitudeText, picker.LongitudeText};
    };
    if (!RunComputeDeclination(HostFrame(), *dial, settings->GeneralSettings, Clock(), pickPlace)) return;
    {
        // The inner block restores the normal cursor as soon as the computation ends.
        wxBusyCursor wait;
        dial->ComputeDial();
    }
    if (wxDocument* doc = GetDocument()) doc->Modify(true);
}

void CScioteraView::OnSimulation(wxCommandEvent&) {
    const DialData* dial = Dial();
    if (!dial) return;
    SimulationView view;
    view.state = this;
    view.redraw = [this] {
        // The callbacks look at canvas_ when called, not when they are made.
        if (canvas_) canvas_->Refresh(true);
    };
    view.clientRectOnScreen = [this] {
        if (!canvas_) return wxRect();
        return wxRect(canvas_->ClientToScreen(wxPoint(0, 0)), canvas_->GetClientSize());
    };
    view.snapshot = [this](int hour, int minute, int second, int day, int month, int year) {
        SaveSimulationSnapshot(hour, minute, second, day, month, year);
    };
    view.parametersDefined = dial->ParametersDefined != 0;
    {
        CSimulationDlg dlg(HostFrame(), view, Clock());
        // The member points at a dialog on the stack, so it is valid while ShowModal runs and must
        // be cleared before the block destroys the dialog.
        SimulationDlg = &dlg;
        dlg.Latitude = dial->Latitude;
        dlg.Longitude = dial->Longitude;
        dlg.DialType = dial->DialType;
        dlg.ShowModal();
        SimulationDlg = nullptr;
    }
}

void CScioteraView::OnCalculationTools(wxCommandEvent&) {
    CToolsDlg dlg(HostFrame());
    dlg.ShowModal();
}
