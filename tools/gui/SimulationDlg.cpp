/*
 * Runs a simulated sun over the dial: the timer, the pickers and the sliders each yield a new
 * instant and end in ComputeSolarParameters, which refreshes the controls, fills the view's
 * simulation fields and asks for a redraw. Instant is the one time state; a handler updates the
 * slider positions it changes before that call, which only copies them to the sliders. StopOrRun
 * decides who drives: the timer while running, the pickers and sliders while stopped. Showing,
 * collapsing and a changed window frame go through PlaceOverView, which sizes the dialog according
 * to Collapsed.
 */
#include "tools/gui/SimulationDlg.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dateevt.h>
#include <wx/display.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timectrl.h>

#include "render/ViewState.h"
#include "resources/Strings.h"
#include "tools/Simulation.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DatePicker.h"
#include "widgets/gui/Help.h"

using qres::Tr;

namespace {

// Control id first, topic second: the date picker, 102, has topic 1390. A {0, 0} pair closes the
// list.
const qui::ContextHelpPairs kHelpPairs = {
    {102, 1390},  {103, 1400},  {1060, 1410}, {1068, 1420}, {1069, 1425}, {1070, 1430}, {1071, 1440},
    {1072, 1450}, {1073, 1460}, {1066, 1470}, {1067, 1480}, {1059, 1490}, {1054, 1500}, {1055, 1510},
    {1057, 1520}, {109, 1530},  {110, 1540},  {111, 1550},  {104, 1560},  {113, 1570},  {105, 1580},
    {106, 1590},  {107, 1600},  {108, 1610},  {112, 1615},  {1074, 1620}, {1075, 1630}, {1076, 1640},
    {1056, 1770}, {1058, 1780}, {1018, 1790}, {115, 1800},  {1090, 1900}, {1120, 2200}, {1288, 2520},
    {1266, 2555}, {0, 0}};

constexpr int kTimerId = 1;
// The controls that collapsing hides.
constexpr int kModeControls[] = {CSimulationDlg::kNowId,        CSimulationDlg::kSimulatedId,
                                 CSimulationDlg::kClockId,      CSimulationDlg::kPolarStyleId,
                                 CSimulationDlg::kOrthoStyleId, CSimulationDlg::kTriangleId};

// LocalDateTime counts months from 1 and wxDateTime::Month from 0, so March goes in as 3 and comes
// out as 2.
wxDateTime ToWx(const qclock::LocalDateTime& t) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(t.day), static_cast<wxDateTime::Month>(t.month - 1), t.year,
                      static_cast<wxDateTime::wxDateTime_t>(t.hour), static_cast<wxDateTime::wxDateTime_t>(t.minute),
                      static_cast<wxDateTime::wxDateTime_t>(t.second));
}

}  // namespace

// Only builds and wires the controls. Latitude, Longitude and DialType are first read once the
// dialog opens, so the owner sets them between construction and showing.
CSimulationDlg::CSimulationDlg(wxWindow* parent, const SimulationView& view, const qclock::LocalClock& clock)
    : wxDialog(parent, wxID_ANY, Tr("Simulazione"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      view_(view),
      clock_(clock),
      timer_(this, kTimerId) {
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    // The values, label and text, in the order of the solar computation.
    auto* values = new wxFlexGridSizer(2, 2, 10);
    // Each text gets its field's control id, by which ComputeSolarParameters finds it again at
    // every instant.
    for (const qtools::SolarTextField& f : qtools::SolarTextFields()) {
        values->Add(new wxStaticText(this, wxID_ANY, Tr(f.label)), 0, wxALIGN_RIGHT);
        auto* text = new wxStaticText(this, f.control, "", wxDefaultPosition, wxSize(190, -1));
        // A fixed pitch keeps the digits in their columns while the values change at each tick.
        text->SetFont(wxFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE)));
        values->Add(text);
    }
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(values, 0, wxALL, 8);
    auto* deltaT = new wxStaticText(this, kDeltaTId, "");
    left->Add(deltaT, 0, wxLEFT | wxBOTTOM, 8);
    top->Add(left);

    auto* right = new wxBoxSizer(wxVERTICAL);
    // The buttons at the top, so that the collapsed strip keeps them.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kStartStopId, Tr("Alt")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kSnapshotId, Tr("&SNAPSHOT")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kCollapseId, "min", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kHelpId, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0, wxRIGHT, 4);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok);
    right->Add(buttons, 0, wxALL, 6);
    auto* when = new wxFlexGridSizer(2, 4, 6);
    date_ = new CDatePicker(this, kDateId);
    time_ = new wxTimePickerCtrl(this, kTimeId);
    when->Add(new wxStaticText(this, wxID_ANY, Tr("Data :")), 0, wxALIGN_CENTER_VERTICAL);
    when->Add(date_);
    when->Add(new wxStaticText(this, wxID_ANY, Tr("Ora civile :")), 0, wxALIGN_CENTER_VERTICAL);
    when->Add(time_);
    right->Add(when, 0, wxALL, 6);
    auto* dstRow = new wxBoxSizer(wxHORIZONTAL);
    dst_ = new wxCheckBox(this, kDaylightSavingId, "");
    // Shows whether the computed instant has daylight saving; it is output only, so it stays
    // disabled.
    dst_->Disable();
    dstRow->Add(dst_, 0, wxALIGN_CENTER_VERTICAL);
    dstRow->Add(new wxStaticText(this, wxID_ANY, Tr("h legale")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    dstRow->Add(new wxStaticText(this, kZoneTextId, "", wxDefaultPosition, wxSize(90, -1)), 0, wxALIGN_CENTER_VERTICAL);
    right->Add(dstRow, 0, wxLEFT | wxRIGHT, 6);
    auto* dateSlider = new wxSlider(this, kDateSliderId, 0, 0, 1000, wxDefaultPosition, wxSize(260, -1));
    auto* timeSlider = new wxSlider(this, kTimeSliderId, 0, 0, 1000, wxDefaultPosition, wxSize(260, -1));
    right->Add(dateSlider, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    right->Add(timeSlider, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* modes = new wxStaticBoxSizer(wxVERTICAL, this, "");
    modeGroup_ = modes->GetStaticBox();
    modeGroup_->SetId(kModeGroupId);
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens a group and the radio buttons created after it join until the next one with
    // that style. The order of creation therefore decides which buttons exclude each other.
    auto* now = new wxRadioButton(this, kNowId, Tr("Ora attuale"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* simulated = new wxRadioButton(this, kSimulatedId, Tr("Simulazione"));
    modeRow->Add(now, 0, wxRIGHT, 10);
    modeRow->Add(simulated);
    modes->Add(modeRow, 0, wxALL, 4);
    auto* runRow = new wxBoxSizer(wxHORIZONTAL);
    auto* clockRadio = new wxRadioButton(this, kClockId, Tr("Ora"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* calendar = new wxRadioButton(this, kCalendarId, Tr("Data"));
    runRow->Add(clockRadio, 0, wxRIGHT, 10);
    runRow->Add(calendar);
    modes->Add(runRow, 0, wxALL, 4);
    auto* gnomonRow = new wxBoxSizer(wxHORIZONTAL);
    for (auto [id, label] : {std::pair{kPolarStyleId, "stilo polare"}, std::pair{kOrthoStyleId, "ortostilo"},
                             std::pair{kTriangleId, "triangolo"}})
        gnomonRow->Add(new wxRadioButton(this, id, Tr(label), wxDefaultPosition, wxDefaultSize,
                                         id == kPolarStyleId ? wxRB_GROUP : 0),
                       0, wxRIGHT, 8);
    // The shepherd's dials open with no gnomon chosen, which GTK cannot show by clearing the
    // chosen radio button: a fourth one of the group, never shown, holds that state.
    noGnomon_ = new wxRadioButton(this, wxID_ANY, "");
    noGnomon_->Hide();
    modes->Add(gnomonRow, 0, wxALL, 4);
    right->Add(modes, 0, wxEXPAND | wxALL, 6);
    // "Data" stays shown when collapsed, beside the speed.
    auto* speedRow = new wxBoxSizer(wxHORIZONTAL);
    speedRow->Add(new wxStaticText(this, wxID_ANY, Tr("velocit\xC3\xA0")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    speedRow->Add(new wxSlider(this, kSpeedId, 10, 10, 100, wxDefaultPosition, wxSize(180, -1)), 1);
    right->Add(speedRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    top->Add(right);
    SetSizerAndFit(top);
    // The sizer's minimum is a client size, without the window's frame; PlaceOverView adds the
    // frame itself.
    fitted_ = top->GetMinSize();

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStartStop(); }, kStartStopId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSnapshot(); }, kSnapshotId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCollapse(); }, kCollapseId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, kHelpTopic); }, kHelpId);
    for (int id : {kPolarStyleId, kOrthoStyleId, kTriangleId})
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { OnGnomon(id); }, id);
    dateSlider->Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) { OnDateSlider(e.GetInt()); });
    timeSlider->Bind(wxEVT_SLIDER, [this](wxCommandEvent& e) { OnTimeSlider(e.GetInt()); });
    date_->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent&) { OnDateChange(); });
    time_->Bind(wxEVT_TIME_CHANGED, [this](wxDateEvent&) { OnTimeChange(); });
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        e.Skip();
        // Hiding sends this event too, and there is nothing to place then.
        if (!e.IsShown()) return;
        // After the toolkit has shown it: its size is final then.
        CallAfter([this] {
            // A collapsed dialog that is shown again keeps its strip; going on would bring back
            // the mode controls and the full size.
            if (Collapsed) return;
            // Comes before the measuring below, because a sizer leaves hidden items out of its
            // minimum size.
            ShowModeControls(true);
            Button(kCollapseId)->SetLabel("min");
            fitted_ = GetSizer()->GetMinSize();
            PlaceOverView(GetSize().y);  // whole: its fitted size
            FullHeight = GetSize().y;
        });
    });
    // The window manager may tell its frame only after the dialog was placed with none (a dialog
    // a title bar too low, over the view's foot): placed again with the frame it has.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& e) {
        e.Skip();
        // placedFrame_ is empty until the first placing. PlaceOverView stores the frame it counted
        // with, so this repeats only when the frame changes again: placed with a frame 0 high and
        // later given one of 37, the dialog is placed once more and then left alone.
        if (placedFrame_ && *placedFrame_ != Frame() && IsShown() && !IsIconized())
            PlaceOverView(Collapsed ? qtools::kCollapsedHeight : FullHeight);
    });
    qui::BindContextHelp(this, kHelpPairs);
}

// The view's state and its redraw callback are used here, so both must outlive the dialog. The
// flag is cleared before the redraw, so that the view is painted with the simulation already off.
CSimulationDlg::~CSimulationDlg() {
    if (TimerRunning) timer_.Stop();
    if (view_.state) view_.state->SimulationActive = 0;
    if (view_.redraw) view_.redraw();
}

// These four look a child up by id and give null when the id is absent or belongs to another
// class. The callers here use the result directly, so pass only ids the constructor has created.
wxSlider* CSimulationDlg::Slider(int id) const { return wxDynamicCast(FindWindow(id), wxSlider); }
wxRadioButton* CSimulationDlg::Radio(int id) const { return wxDynamicCast(FindWindow(id), wxRadioButton); }
wxButton* CSimulationDlg::Button(int id) const { return wxDynamicCast(FindWindow(id), wxButton); }
wxStaticText* CSimulationDlg::Text(int control) const { return wxDynamicCast(FindWindow(control), wxStaticText); }

void CSimulationDlg::OnInitDialog() {
    // Once: the toolkit may show the dialog again (a collapse re-maps it).
    if (initialised_) return;
    initialised_ = true;
    // Values left in the view's state by an earlier simulation are not to be drawn before this one
    // has computed its own.
    if (view_.state) view_.state->SimulationActive = 0;
    // The pickers hold the present until the first tick.
    Instant = clock_.Now();
    SetPickers(clock_.Local(Instant));
    Radio(kNowId)->SetValue(true);
    Radio(kClockId)->SetValue(true);
    // The gnomon first chosen follows the dial's family: polar style for hour-angle dials,
    // orthostyle for azimuthal and single-thread ones. With others the hidden button is chosen,
    // and SimulationMode then keeps its value until the user picks a gnomon.
    const bool polar = InFamily(DialType, DialFamily::HourAngle);
    const bool ortho = InFamily(DialType, DialFamily::Azimuthal) || DialType == DialKind::SingleThread;
    if (polar)
        Radio(kPolarStyleId)->SetValue(true);
    else if (ortho)
        Radio(kOrthoStyleId)->SetValue(true);
    else
        noGnomon_->SetValue(true);
    // Comes after the radio buttons are set, since each tick reads them to decide how the time
    // advances.
    StopOrRun(true);
    Button(kSnapshotId)->Enable(view_.parametersDefined);
}

// The one place where TimerRunning, the timer, the button's label and the enabled inputs change
// together. The label names what a click will do next: "Alt" while running, "Vai" while stopped.
void CSimulationDlg::StopOrRun(bool run) {
    TimerRunning = run ? 1 : 0;
    Button(kStartStopId)->SetLabel(Tr(run ? "Alt" : "Vai"));
    if (run)
        timer_.Start(100);
    else
        timer_.Stop();
    // While the timer runs, each tick rewrites these four, so they take input only when it is
    // stopped.
    for (wxWindow* w : std::initializer_list<wxWindow*>{date_, time_, Slider(kDateSliderId), Slider(kTimeSliderId)})
        w->Enable(!run);
}

void CSimulationDlg::OnStartStop() { StopOrRun(!TimerRunning); }

void CSimulationDlg::SetPickers(const qclock::LocalDateTime& t) {
    const wxDateTime value = ToWx(t);
    date_->SetValue(value);
    time_->SetValue(value);
}

// Reads Instant and not the pickers. Each new instant is stored there by ComputeSolarParameters,
// so a handler can replace the date or the time alone and take the rest from here.
qclock::LocalDateTime CSimulationDlg::PickedDateTime() const { return clock_.Local(Instant); }

// With "Ora attuale" the instant is read afresh from the clock, so a late tick loses no time.
// Otherwise the step starts from the last instant, and its size depends on the speed slider, 10 to
// 100.
void CSimulationDlg::OnTick() {
    if (Radio(kNowId)->GetValue()) {
        Instant = clock_.Now();
        const qclock::LocalDateTime t = clock_.Local(Instant);
        DateSliderPos = qtools::DateToSliderPos(t.month, t.day);
        TimeSliderPos = qtools::TimeToSliderPos(t.hour, t.minute);
    } else {
        const int speed = Slider(kSpeedId)->GetValue();
        const bool clockRuns = Radio(kClockId)->GetValue();
        const qclock::LocalDateTime t =
            clockRuns ? qtools::ClockTick(PickedDateTime(), speed) : qtools::CalendarTick(PickedDateTime(), speed);
        DateSliderPos = qtools::DateToSliderPos(t.month, t.day);
        TimeSliderPos = qtools::TimeToSliderPos(t.hour, t.minute);
        Instant = clock_.Instant(t.year, t.month, t.day, t.hour, t.minute, t.second);
        // DaylightSaving still holds the state of the previous instant, which is what the
        // adjustment compares with; ComputeSolarParameters replaces it afterwards. Only the
        // calendar needs this, as it moves by date.
        if (!clockRuns) Instant = qtools::AdjustDaylightSaving(Instant, DaylightSaving != 0, clock_);
    }
    ComputeSolarParameters(Instant);
}

// The common end of every change of time. DateSliderPos and TimeSliderPos must be up to date on
// entry, because they are copied to the sliders and not derived from the instant.
void CSimulationDlg::ComputeSolarParameters(std::int64_t instant) {
    values_ = qtools::ComputeSolarValues(instant, Latitude, Longitude, clock_);
    Instant = instant;
    DaylightSaving = values_.daylightSaving;
    SetPickers(values_.local);
    Slider(kDateSliderId)->SetValue(DateSliderPos);
    Slider(kTimeSliderId)->SetValue(TimeSliderPos);
    dst_->SetValue(DaylightSaving != 0);
    Text(kZoneTextId)->SetLabel(wxString::FromUTF8(values_.zone));
    Text(kDeltaTId)->SetLabel(wxString::FromUTF8(values_.deltaT));
    // f.text is a pointer to a member of SolarValues, so one loop fills the texts the constructor
    // laid out from the same table.
    for (const qtools::SolarTextField& f : qtools::SolarTextFields())
        Text(f.control)->SetLabel(wxString::FromUTF8(values_.*f.text));
    if (qrender::DialViewState* v = view_.state) {
        v->SimulationSunAzimuth = values_.sunAzimuth;
        v->SimulationSunElevation = values_.sunElevation;
        v->SimulationSunDeclination = values_.sunDeclination;
        v->SimulationDayOfYear = values_.dayOfYear;
        // At most one of the three is chosen. When the hidden fourth button is, none of these
        // lines applies and the mode is left as it was.
        if (Radio(kPolarStyleId)->GetValue()) v->SimulationMode = 1;
        if (Radio(kOrthoStyleId)->GetValue()) v->SimulationMode = 2;
        if (Radio(kTriangleId)->GetValue()) v->SimulationMode = 3;
        // Set with the sun's values already in place, and before the redraw that uses them; it
        // also ends the pause begun in OnInitDialog.
        v->SimulationActive = 1;
    }
    if (view_.redraw) view_.redraw();
}

// The position goes back to the slider as dragged, not recomputed from the time, so the thumb does
// not jump under the mouse. The date is kept and the seconds become 0, since a position gives only
// hour and minute.
void CSimulationDlg::OnTimeSlider(int pos) {
    if (TimerRunning) return;
    TimeSliderPos = pos;
    qclock::LocalDateTime t = PickedDateTime();
    qtools::SliderPosToTime(pos, t.hour, t.minute);
    ComputeSolarParameters(clock_.Instant(t.year, t.month, t.day, t.hour, t.minute, 0));
}

void CSimulationDlg::OnDateSlider(int pos) {
    if (TimerRunning) return;
    DateSliderPos = pos;
    qclock::LocalDateTime t = PickedDateTime();
    // Mind the order: day then month here, but month then day in DateToSliderPos. The year is not
    // on the slider and stays that of Instant.
    qtools::SliderPosToDate(pos, t.day, t.month);
    const std::int64_t instant = clock_.Instant(t.year, t.month, t.day, t.hour, t.minute, 0);
    ComputeSolarParameters(qtools::AdjustDaylightSaving(instant, DaylightSaving != 0, clock_));
}

void CSimulationDlg::OnDateChange() {
    if (TimerRunning) return;
    const wxDateTime::Tm date = date_->GetValue().GetTm();
    const qclock::LocalDateTime now = PickedDateTime();
    // A year outside the simulation's range is replaced, and the picker shows the replacement when
    // ComputeSolarParameters sets it again.
    const int year = qtools::ClampSimulationYear(date.year);
    // Tm counts months from 0, the clock from 1: March is 2 in date.mon and is passed as 3. The
    // time of day comes from Instant.
    std::int64_t instant = clock_.Instant(year, date.mon + 1, date.mday, now.hour, now.minute, now.second);
    instant = qtools::AdjustDaylightSaving(instant, DaylightSaving != 0, clock_);
    // The positions are taken from the adjusted instant, so both sliders agree with what the
    // pickers will show.
    const qclock::LocalDateTime t = clock_.Local(instant);
    DateSliderPos = qtools::DateToSliderPos(t.month, t.day);
    TimeSliderPos = qtools::TimeToSliderPos(t.hour, t.minute);
    ComputeSolarParameters(instant);
}

void CSimulationDlg::OnTimeChange() {
    if (TimerRunning) return;
    const wxDateTime::Tm time = time_->GetValue().GetTm();
    const qclock::LocalDateTime now = PickedDateTime();
    const std::int64_t instant = clock_.Instant(now.year, now.month, now.day, time.hour, time.min, time.sec);
    // Converted back so that the sliders follow the instant obtained, not the time as it was
    // typed.
    const qclock::LocalDateTime t = clock_.Local(instant);
    DateSliderPos = qtools::DateToSliderPos(t.month, t.day);
    TimeSliderPos = qtools::TimeToSliderPos(t.hour, t.minute);
    ComputeSolarParameters(instant);
}

// Writes the same numbers as ComputeSolarParameters, 1 polar style, 2 orthostyle, 3 triangle;
// change both together. It redraws at once, so the choice also shows while the timer is stopped,
// without a new computation.
void CSimulationDlg::OnGnomon(int radio) {
    if (Radio(radio)->GetValue() && view_.state)
        view_.state->SimulationMode = radio == kPolarStyleId ? 1 : radio == kOrthoStyleId ? 2 : 3;
    if (view_.redraw) view_.redraw();
}

void CSimulationDlg::OnSnapshot() {
    if (!view_.snapshot) return;
    const qclock::LocalDateTime t = clock_.Local(Instant);
    // The callback takes the time first, then day, month and year; they are all plain ints, so the
    // compiler would not notice a swap.
    view_.snapshot(t.hour, t.minute, t.second, t.day, t.month, t.year);
}

void CSimulationDlg::ShowModeControls(bool show) {
    for (int id : kModeControls) FindWindow(id)->Show(show);
    modeGroup_->Show(show);
}

void CSimulationDlg::OnCollapse() {
    if (Collapsed) {
        // The list holds just the controls the collapse itself hid, so the hidden fourth radio
        // button is not brought up here.
        for (wxWindow* w : belowStrip_) w->Show();
        belowStrip_.clear();
        ShowModeControls(true);
        Button(kCollapseId)->SetLabel("min");
        // Changed before PlaceOverView, which reads Collapsed to choose between the whole size and
        // the strip.
        Collapsed = 0;
        PlaceOverView(FullHeight);
    } else {
        // Hidden before the search below, which skips hidden controls; they are brought back by
        // ShowModeControls and not through belowStrip_.
        ShowModeControls(false);
        // The controls the strip would cut are hidden with them, each with the label or field
        // in its row: half a value is not shown, nor a label without its field.
        const int clientHeight = qtools::kCollapsedHeight - Frame().y;
        // GetBottom is the last row inside the control: one at y 10 and 20 high ends at 29, so it
        // fits a client height of 30 and is cut at 29.
        const auto cut = [clientHeight](const wxWindow* w) {
            return w->IsShown() && w->GetRect().GetBottom() >= clientHeight;
        };
        // Two controls share a row when the same sizer holds them and their heights overlap: 10 to
        // 29 and 14 to 40 do, 10 to 29 and 30 to 49 do not. The sizer alone is not enough, since a
        // grid holds several rows.
        const auto sameRow = [](const wxWindow* a, const wxWindow* b) {
            return a == b || (a->GetContainingSizer() && a->GetContainingSizer() == b->GetContainingSizer() &&
                              a->GetRect().y <= b->GetRect().GetBottom() && b->GetRect().y <= a->GetRect().GetBottom());
        };
        // Collects first and hides afterwards. Hiding inside this loop would make a cut control
        // fail the IsShown test in cut, and its partner in the row would then stay visible.
        for (wxWindow* w : GetChildren())
            if (w->IsShown() && std::ranges::any_of(GetChildren(), [&](const wxWindow* o) { return cut(o) && sameRow(w, o); }))
                belowStrip_.push_back(w);
        for (wxWindow* w : belowStrip_) w->Hide();
        Button(kCollapseId)->SetLabel("max");
        Collapsed = 1;
        PlaceOverView(qtools::kCollapsedHeight);
    }
}

wxSize CSimulationDlg::Frame() const {
    const wxSize frame = GetSize() - GetClientSize();
    // Held at 0 or more, so that a client size reported larger than the window cannot give a
    // negative frame.
    return wxSize(std::max(frame.x, 0), std::max(frame.y, 0));
}

// The given height counts only for the strip; the whole dialog takes its height from fitted_, and
// the parameter is then overwritten with the resulting window height.
void CSimulationDlg::PlaceOverView(int height) {
    // The client's size comes from the sizer, which needs no window manager: the whole dialog
    // has its fitted size (as at its show, unless its texts have grown since), the strip that
    // width. Only the frame round it is the toolkit's word of the moment, which the window
    // manager may still correct by a few pixels.
    if (!Collapsed) fitted_.IncTo(GetSizer()->GetMinSize());
    const wxSize frame = Frame();
    // Recorded for the idle handler, which places the dialog again when the frame differs from
    // this one.
    placedFrame_ = frame;
    // A strip 120 high with a frame of 37 leaves a client area of 83. The lower bound of 1 keeps
    // the size valid if the frame is as tall as the strip.
    const wxSize client(fitted_.x, Collapsed ? std::max(height - frame.y, 1) : fitted_.y);
    const int width = client.x + frame.x;
    height = client.y + frame.y;
    wxRect view = view_.clientRectOnScreen ? view_.clientRectOnScreen() : wxRect();
    const int display = wxDisplay::GetFromWindow(this);
    // A window found on no display falls back to the first one.
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // GetRight and GetBottom are the last pixels inside, while the limits passed are one beyond:
    // an area from 0 that is 1920 wide gives 1919, passed as 1920.
    const qtools::Placement p = qtools::PlaceAtBottomOfView(width, height, view.x, view.y, view.width, view.height,
                                                            work.GetRight() + 1, work.GetBottom() + 1);
    // SetSizerAndFit made the full size the minimum; it is lowered here, or the window could not
    // shrink to the strip.
    SetMinSize(wxSize(width, std::min(height, qtools::kCollapsedHeight)));
    Move(p.x, p.y);
    // Sized through its client area: GTK keeps a dialog of fixed size at least as tall as the
    // client size it was last given (the sizer's fit), whatever the size asked for the whole
    // window, so a strip asked with SetSize stays as tall as the full dialog. A client size
    // the dialog has already is not asked again: wx would give GTK the client size it last
    // saw allocated, which frame extents arriving from the window manager after the show
    // reset to nothing (a dialog one pixel wide).
    if (GetClientSize() != client) SetClientSize(client);
    Raise();
    if (!IsShown()) Show();
}
