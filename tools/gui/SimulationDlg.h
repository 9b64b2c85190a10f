#pragma once
// The simulation (dialog 197 "Simulazione"): the sun and the gnomon's shadow on the dial at any
// instant. A 100 ms timer advances the instant (the computer's clock, a clock running through
// one day, or a calendar running through the year); each instant's solar values
// (tools/SolarValues) are shown here and its sun handed to the view, which draws the shadow.
// While the clock is stopped the date and time are set with two pickers or two sliders. The
// dialog never writes the project.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "dial/DialKinds.h"
#include "platform/time/LocalClock.h"
#include "tools/SolarValues.h"

class wxButton;
class wxCheckBox;
class wxDatePickerCtrl;
class wxRadioButton;
class wxSlider;
class wxStaticBox;
class wxStaticText;
class wxTimePickerCtrl;
namespace qrender {
struct DialViewState;
}

// What the simulation needs of the view.
struct SimulationView {
    qrender::DialViewState* state = nullptr;         // its simulation fields
    std::function<void()> redraw;                  // invalidate and erase the client area
    std::function<wxRect()> clientRectOnScreen;    // the view's client rectangle, screen coordinates
    std::function<void(int hour, int minute, int second, int day, int month, int year)> snapshot;
    bool parametersDefined = false;                // "&SNAPSHOT" is enabled only then
};

class CSimulationDlg : public wxDialog {
public:
    enum : int {
        kDateId = 102,
        kTimeId = 103,
        kDateSliderId = 1068,
        kTimeSliderId = 1069,
        kSpeedId = 1067,
        kNowId = 1070,
        kSimulatedId = 1071,
        kClockId = 1072,
        kCalendarId = 1073,
        kPolarStyleId = 1074,
        kOrthoStyleId = 1075,
        kTriangleId = 1076,
        kDaylightSavingId = 1060,
        kZoneTextId = 1120,
        kDeltaTId = 1090,
        kStartStopId = 1066,
        kSnapshotId = 1288,
        kCollapseId = 1266,
        kModeGroupId = 1267,
        kHelpId = 1059,
    };
    static constexpr const char* kHelpTopic = "html\\ParametriSolari.htm";

    // `clock` must outlive the dialog.
    CSimulationDlg(wxWindow* parent, const SimulationView& view, const qclock::LocalClock& clock);
    ~CSimulationDlg() override;

    double Latitude = 0, Longitude = 0;  // degrees, north and west positive
    DialKind DialType = DialKind::Vertical;

    // Sets up the controls as the dialog opens (wx's InitDialog, which showing it sends): the
    // view stops drawing a simulation until the first tick, the clock runs in real time.
    void OnInitDialog();

    int TimerRunning = 0;
    std::int64_t Instant = 0;
    int DateSliderPos = 0, TimeSliderPos = 0;
    int DaylightSaving = 0;
    int Collapsed = 0;
    int FullHeight = 0;
    const qtools::SolarValues& Values() const { return values_; }

    // The actions (also for tests).
    void OnTick();
    void ComputeSolarParameters(std::int64_t instant);
    void OnStartStop();
    void OnDateSlider(int pos);
    void OnTimeSlider(int pos);
    void OnDateChange();
    void OnTimeChange();
    void OnGnomon(int radio);
    void OnSnapshot();
    void OnCollapse();
    // Places the dialog centred at the bottom of the view, inside the work area: whole, with
    // its fitted size, or collapsed, as wide and `height` tall.
    void PlaceOverView(int height);

    wxSlider* Slider(int id) const;
    // The radio buttons, in three groups: the time (1070, 1071), what runs (1072, 1073) and the
    // gnomon drawn (1074, 1075, 1076).
    wxRadioButton* Radio(int id) const;
    wxDatePickerCtrl* DatePicker() const { return date_; }
    wxTimePickerCtrl* TimePicker() const { return time_; }
    wxButton* Button(int id) const;
    wxCheckBox* DaylightSavingBox() const { return dst_; }
    wxStaticText* Text(int control) const;

private:
    void ShowModeControls(bool show);
    // The window manager's frame round the client area, as far as the toolkit knows it.
    wxSize Frame() const;
    void SetPickers(const qclock::LocalDateTime& t);
    qclock::LocalDateTime PickedDateTime() const;
    void StopOrRun(bool run);

    SimulationView view_;
    const qclock::LocalClock& clock_;
    wxTimer timer_;
    qtools::SolarValues values_;
    wxDatePickerCtrl* date_ = nullptr;
    wxTimePickerCtrl* time_ = nullptr;
    wxCheckBox* dst_ = nullptr;
    wxRadioButton* noGnomon_ = nullptr;  // chosen while no gnomon is
    wxStaticBox* modeGroup_ = nullptr;
    std::vector<wxWindow*> belowStrip_;  // hidden by the collapse
    wxSize fitted_;                      // the whole dialog's client size, from its sizer
    std::optional<wxSize> placedFrame_;  // the frame its last placing counted with
    bool initialised_ = false;
};
