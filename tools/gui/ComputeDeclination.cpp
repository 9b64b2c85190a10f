/*
 * Runs a four-page wizard that asks for a place, a date and time, and a measurement on a vertical
 * wall, and works out the wall's declination. RunComputeDeclination is the way in: it fills the
 * controls with Start, runs the pages, then copies results into the settings and the project.
 * Going forward from a page calls its Leave method, which moves the controls' contents into the
 * public members and may keep the page open; going back reads nothing. Leaving the third page uses
 * what the first two stored, so the members must be filled in page order.
 */
#include "tools/gui/ComputeDeclination.h"

#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include "dial/DialData.h"
#include "platform/text/FieldText.h"
#include "platform/time/ZoneLists.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "tools/DeclinationWizard.h"
#include "widgets/AngleLabels.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DatePicker.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"

using qres::Tr;

namespace {

// In page order, indexed by page number less one.
constexpr const char* kHelpPages[] = {
    "html\\CalcoloDeclinazione.htm#declinazione1", "html\\CalcoloDeclinazione.htm#declinazione2",
    "html\\CalcoloDeclinazione.htm#declinazione3", "html\\CalcoloDeclinazione.htm#declinazione4"};

// The pairs of the sheet and of every page (page 3's own four among them).
const qui::ContextHelpPairs kHelpPairs = {
    {1045, 1260}, {1046, 1270}, {1047, 1280}, {1043, 1290}, {1002, 1000}, {1027, 1000}, {1003, 1010},
    {1028, 1010}, {1061, 1370}, {1005, 1110}, {1152, 2220}, {1153, 2225}, {107, 2605}, {108, 2610},
    {109, 2615},  {110, 2620},  {1053, 1300}, {wxID_FORWARD, 1350}, {wxID_BACKWARD, 1340},
    {wxID_CANCEL, 1360}, {wxID_HELP, 1330}, {0, 0}};

// The texts and calculations work in UTF-8 std::string, the controls in wxString; these two stand
// at the border.
wxString Ui(const std::string& utf8) { return wxString::FromUTF8(utf8); }
std::string Utf8(const wxString& text) { return text.utf8_string(); }

// The two pictures of page 3: a level board against the wall with the angle between the wall
// and the shadow line, and a style square to the wall with the shadow's distance from the
// vertical through its foot.
class MethodPicture : public wxPanel {
public:
    MethodPicture(wxWindow* parent, bool angle)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(150, 110)), angle_(angle) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    }

private:
    void Paint() {
        // A paint handler must create a wxPaintDC even when it draws little, or Windows goes on
        // sending paint events.
        wxPaintDC dc(this);
        const wxSize s = GetClientSize();
        dc.SetPen(wxPen(GetForegroundColour(), 2));
        if (angle_) {
            // The wall seen from above, the board below it, the rod and its shadow.
            dc.DrawLine(8, 20, s.x - 8, 20);
            dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_DOT));
            dc.DrawRectangle(20, 20, s.x - 40, s.y - 34);
            dc.SetPen(wxPen(GetForegroundColour(), 2));
            const wxPoint foot(s.x / 2 - 10, s.y - 24);
            dc.DrawCircle(foot, 3);
            dc.SetPen(wxPen(wxColour(90, 90, 90), 3));
            dc.DrawLine(foot, wxPoint(s.x - 30, 22));
            dc.SetPen(wxPen(GetForegroundColour(), 1));
            // wxDC draws the arc counterclockwise from the first point to the second about the
            // third, here the spot where the shadow line meets the wall.
            dc.DrawArc(wxPoint(s.x - 62, 21), wxPoint(s.x - 46, 40), wxPoint(s.x - 30, 22));
            dc.DrawText("a", s.x - 66, 28);
        } else {
            // The wall face on, the style's foot, the vertical through it and the shadow's tip.
            dc.DrawRectangle(8, 8, s.x - 16, s.y - 16);
            const wxPoint foot(s.x / 2, 26);
            dc.DrawCircle(foot, 4);
            dc.SetPen(wxPen(GetForegroundColour(), 1, wxPENSTYLE_SHORT_DASH));
            dc.DrawLine(foot.x, foot.y, foot.x, s.y - 12);
            dc.SetPen(wxPen(wxColour(90, 90, 90), 3));
            dc.DrawLine(foot, wxPoint(foot.x + 32, s.y - 30));
            dc.SetPen(wxPen(GetForegroundColour(), 1));
            // The line from the vertical to the shadow's tip is the distance to enter. The two
            // texts give its sign: positive to the right, negative to the left.
            dc.DrawLine(foot.x, s.y - 30, foot.x + 32, s.y - 30);
            dc.DrawText("> 0", foot.x + 34, s.y - 38);
            dc.DrawText("< 0", foot.x - 44, s.y - 38);
        }
    }
    bool angle_;
};

// The Italian text is what Tr looks up; the parent window owns the control and destroys it.
wxStaticText* Label(wxWindow* parent, const char* italian) { return new wxStaticText(parent, wxID_ANY, Tr(italian)); }

// The zone list shows its items translated ("GMT +1 (TMEC)"): an item is found and read by its
// place in the list, never by the text shown.
int ZoneIndex(const std::string& italian) {
    // Compared with the untranslated items, whose order BuildClockPage keeps when it fills the
    // list, so the index fits zone_.
    const std::vector<std::string> items = qtools::WizardZoneItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == italian) return static_cast<int>(i);
    return wxNOT_FOUND;
}

}  // namespace

CComputeDeclination::CComputeDeclination(wxWindow* parent, const wxString& caption) {
    // Set before Create, which makes the Help button only if the style is already there.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON | wxWS_EX_CONTEXTHELP);
    Create(parent, wxID_ANY, caption, wxNullBitmap, wxDefaultPosition, wxDEFAULT_DIALOG_STYLE);
    // The pages are children of the wizard, which destroys them; chaining links each pair in both
    // directions.
    for (auto& page : pages_) page = new wxWizardPageSimple(this);
    for (int i = 0; i < 3; ++i) wxWizardPageSimple::Chain(pages_[i], pages_[i + 1]);
    BuildPlacePage(pages_[0]);
    BuildClockPage(pages_[1]);
    BuildMeasurePage(pages_[2]);
    BuildResultPage(pages_[3]);
    // Given the first page, this sizer follows the chain and sizes the wizard for all four, so the
    // pages are built and chained beforehand.
    GetPageAreaSizer()->Add(pages_[0]);

    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& event) {
        // Going back is not checked, so a half-filled page does not hold the user.
        if (!event.GetDirection()) return;
        const int n = PageNumber(event.GetPage());
        bool go = true;
        if (n == 1) go = LeavePlacePage();
        // The clock page only warns, so it has no say in the page change.
        if (n == 2) LeaveClockPage();
        if (n == 3) go = LeaveMeasurePage();
        if (!go) event.Veto();
    });
    Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& event) {
        // Brings the fields into line with the ticked box on each arrival, from either side.
        if (PageNumber(event.GetPage()) == 3) EnableMethodEdits();
    });
    Bind(wxEVT_WIZARD_HELP, [this](wxWizardEvent& event) {
        const int n = PageNumber(event.GetPage());
        // A page that PageNumber does not know opens the first topic.
        qui::OpenHelpTopic(this, kHelpPages[n >= 1 ? n - 1 : 0]);
    });
    qui::BindContextHelp(this, kHelpPairs);
}

// Counted from 1, which leaves 0 for a page outside the four.
int CComputeDeclination::PageNumber(wxWizardPage* page) const {
    for (int i = 0; i < 4; ++i)
        if (pages_[i] == page) return i + 1;
    return 0;
}

void CComputeDeclination::BuildPlacePage(wxWizardPageSimple* page) {
    page->SetLabel(Tr("Calcolo declinazione : coordinate geografiche"));
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, Tr("Coordinate del luogo"));
    // Controls inside the group take the static box as parent, not the page, as wxWidgets advises
    // for a wxStaticBoxSizer.
    wxWindow* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 8, 8);
    latitude_ = new CAngleEdit(box, kLatitudeId, wxDefaultPosition, wxSize(110, -1));
    longitude_ = new CAngleEdit(box, kLongitudeId, wxDefaultPosition, wxSize(110, -1));
    northSouth_ = new wxChoice(box, kNorthSouthId);
    // The order counts: index 0 is north here and east below, and Start, LeavePlacePage and
    // OnPlaces work with these numbers.
    northSouth_->Append(Tr(qtools::kNorth));
    northSouth_->Append(Tr(qtools::kSouth));
    eastWest_ = new wxChoice(box, kEastWestId);
    eastWest_->Append(Tr(qtools::kEast));
    eastWest_->Append(Tr(qtools::kWest));
    grid->Add(Label(box, qui::kLatitudeLabels.dms), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(latitude_);
    grid->Add(northSouth_);
    grid->Add(Label(box, qui::kLongitudeLabels.dms), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(longitude_);
    grid->Add(eastWest_);
    group->Add(grid, 0, wxALL, 8);
    auto* places = new wxButton(box, kPlacesId, Tr("Luoghi..."));
    group->Add(places, 0, wxALL, 8);
    places->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPlaces(); });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, page->GetLabel()), 0, wxBOTTOM, 10);
    sizer->Add(group, 0, wxEXPAND);
    page->SetSizer(sizer);
}

void CComputeDeclination::BuildClockPage(wxWizardPageSimple* page) {
    page->SetLabel(Tr("Calcolo declinazione : data e ora"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, page->GetLabel()), 0, wxBOTTOM, 10);
    sizer->Add(Label(page, "Introdurre la data e l'ora della misura."));
    sizer->Add(Label(page, "Se era in vigore l'ora legale contrassegnare l'opzione."), 0, wxBOTTOM, 8);
    auto* grid = new wxFlexGridSizer(2, 8, 8);
    date_ = new CDatePicker(page, kDateId);
    time_ = new wxTimePickerCtrl(page, kTimeId);
    grid->Add(Label(page, "data"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(date_);
    grid->Add(Label(page, "ora"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(time_);
    sizer->Add(grid);
    dst_ = new wxCheckBox(page, kDaylightSavingId, Tr("ora legale"));
    sizer->Add(dst_, 0, wxTOP | wxBOTTOM, 8);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, page, Tr("Fuso orario"));
    wxWindow* box = group->GetStaticBox();
    zone_ = new wxChoice(box, kZoneId);
    for (const std::string& item : qtools::WizardZoneItems()) zone_->Append(Tr(item.c_str()));
    group->Add(zone_, 0, wxALL, 6);
    group->Add(Label(box, "per fusi orari non-standard :"), 0, wxLEFT | wxRIGHT, 6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Label(box, "+ minuti"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // Left editable, so minutes outside the list can be typed; LeaveClockPage therefore reads the
    // text, not the index.
    minutes_ = new wxComboBox(box, kMinutesId);
    for (const std::string& item : qclock::MinuteItems()) minutes_->Append(Ui(item));
    row->Add(minutes_);
    group->Add(row, 0, wxALL, 6);
    sizer->Add(group, 0, wxEXPAND);
    page->SetSizer(sizer);
}

void CComputeDeclination::BuildMeasurePage(wxWizardPageSimple* page) {
    page->SetLabel(Tr("Calcolo declinazione : misura"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, page->GetLabel()), 0, wxBOTTOM, 10);
    auto* grid = new wxFlexGridSizer(2, 10, 10);
    auto* angleSide = new wxBoxSizer(wxVERTICAL);
    // This box and shadowBox_ act as a pair of radio buttons, kept opposite by OnMethodBox.
    angleBox_ = new wxCheckBox(page, kAngleMethodId, Tr("Introdurre l'angolo misurato (in gradi decimali) :"));
    angle_ = new wxTextCtrl(page, kAngleId, "", wxDefaultPosition, wxSize(90, -1));
    angleSide->Add(angleBox_);
    angleSide->Add(angle_, 0, wxTOP | wxLEFT, 6);
    grid->Add(new MethodPicture(page, true));
    grid->Add(angleSide, 0, wxALIGN_CENTER_VERTICAL);
    auto* shadowSide = new wxBoxSizer(wxVERTICAL);
    shadowBox_ = new wxCheckBox(page, kShadowMethodId, Tr("Introdurre la distanza misurata :"));
    distance_ = new wxTextCtrl(page, kDistanceId, "", wxDefaultPosition, wxSize(90, -1));
    styleLength_ = new wxTextCtrl(page, kStyleLengthId, "", wxDefaultPosition, wxSize(90, -1));
    shadowSide->Add(shadowBox_);
    shadowSide->Add(distance_, 0, wxTOP | wxLEFT, 6);
    shadowSide->Add(Label(page, "e la lunghezza dello stilo :"), 0, wxTOP, 6);
    shadowSide->Add(styleLength_, 0, wxTOP | wxLEFT, 6);
    grid->Add(new MethodPicture(page, false));
    grid->Add(shadowSide, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(grid);
    page->SetSizer(sizer);
    angleBox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMethodBox(kAngleMethodId); });
    shadowBox_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnMethodBox(kShadowMethodId); });
}

void CComputeDeclination::BuildResultPage(wxWizardPageSimple* page) {
    page->SetLabel(Tr("Calcolo declinazione : angolo di declinazione"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(page, wxID_ANY, page->GetLabel()), 0, wxBOTTOM, 10);
    sizer->Add(Label(page, "Valori solari all'istante della misura :"), 0, wxBOTTOM, 4);
    // The line breaks reserve four lines in the layout, since the real text arrives only when the
    // measure page is left.
    solar_ = new wxStaticText(page, kSolarTextId, "\n\n\n", wxDefaultPosition, wxSize(300, -1));
    sizer->Add(solar_, 0, wxLEFT | wxBOTTOM, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(Label(page, "La declinazione della parete \xC3\xA8 :"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    declination_ = new wxStaticText(page, kDeclinationTextId, "", wxDefaultPosition, wxSize(220, -1));
    row->Add(declination_, 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(row, 0, wxBOTTOM, 14);
    auto* insert = new wxButton(page, kInsertId, Tr("Inserisci nel progetto"));
    sizer->Add(insert);
    insert->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsertIntoProject(); });
    page->SetSizer(sizer);
}

wxString CComputeDeclination::SolarText() const { return solar_->GetLabel(); }
wxString CComputeDeclination::DeclinationText() const { return declination_->GetLabel(); }

// Gives the controls and the members behind them their starting values; to be called before Run.
void CComputeDeclination::Start(const DialData& dial, const GeneralSettings& settings,
                                const qclock::LocalClock& clock) {
    // The angle fields hold magnitudes and the lists the side. Latitude 0 counts as north and
    // longitude 0 as east, west being positive: longitude -9.5 shows 9.5 degrees and East.
    latitude_->SetFirstFieldMax(89);
    latitude_->SetProgramText(qtools::DmsText(std::fabs(dial.Latitude)));
    northSouth_->SetSelection(dial.Latitude >= 0 ? 0 : 1);
    longitude_->SetFirstFieldMax(179);
    longitude_->SetProgramText(qtools::DmsText(std::fabs(dial.Longitude)));
    eastWest_->SetSelection(dial.Longitude > 0 ? 1 : 0);
    Latitude = dial.Latitude;
    Longitude = dial.Longitude;

    const qclock::LocalDateTime now = clock.Local(clock.Now());
    // wxDateTime counts months from 0, so January goes in as 0; LeaveMeasurePage adds the 1 back.
    const wxDateTime when(static_cast<wxDateTime::wxDateTime_t>(now.day), static_cast<wxDateTime::Month>(now.month - 1),
                          now.year, static_cast<wxDateTime::wxDateTime_t>(now.hour),
                          static_cast<wxDateTime::wxDateTime_t>(now.minute),
                          static_cast<wxDateTime::wxDateTime_t>(now.second));
    MeasureDate = MeasureTime = when;
    date_->SetValue(when);
    time_->SetValue(when);
    dst_->SetValue(false);
    const qclock::ZoneSplit zone = qclock::SplitZoneBias(clock.BiasMinutesWest());
    TimeZone = zone.hours;
    ExtraMinutes = zone.minutes;
    // A zone missing from the list leaves nothing selected. TimeZone then keeps the clock's hours,
    // as LeaveClockPage reads the list only when there is a selection.
    if (const int index = ZoneIndex(qtools::WizardZoneText(zone.hours)); index != wxNOT_FOUND) zone_->SetSelection(index);
    minutes_->SetValue(wxString::Format("%u", zone.minutes));

    MeasuredAngle = ShadowDistance = 0;
    StyleLength = settings.DeclMethodStyleLength;
    // ChangeValue, unlike SetValue, sends no text event.
    angle_->ChangeValue(Ui(qtext::ShowNumber(MeasuredAngle)));
    distance_->ChangeValue(Ui(qtext::ShowNumber(ShadowDistance)));
    styleLength_->ChangeValue(Ui(qtext::ShowNumber(StyleLength)));
    // Method 0 is the angle, any other number the shadow, so exactly one box starts ticked.
    angleBox_->SetValue(settings.DeclMeasMethod == 0);
    shadowBox_->SetValue(settings.DeclMeasMethod != 0);
    EnableMethodEdits();
}

// Modal: true after Finish, false when cancelled.
bool CComputeDeclination::Run() { return RunWizard(pages_[0]); }

bool CComputeDeclination::LeavePlacePage() {
    const qtools::WizardPlace place =
        qtools::ReadWizardPlace(Utf8(latitude_->GetValue()), northSouth_->GetSelection() == 0 ? qtools::kNorth : qtools::kSouth,
                                Utf8(longitude_->GetValue()), eastWest_->GetSelection() == 1 ? qtools::kWest : qtools::kEast);
    // On an error nothing is stored: Latitude and Longitude keep their earlier values and the page
    // stays.
    if (!place.error.empty()) {
        qui::ShowPageMessage(this, place.error);
        return false;
    }
    Latitude = place.latitude;
    Longitude = place.longitude;
    return true;
}

void CComputeDeclination::LeaveClockPage() {
    MeasureDate = date_->GetValue();
    MeasureTime = time_->GetValue();
    DaylightSaving = dst_->GetValue() ? 1 : 0;
    // The index leads to the untranslated item, since the text on screen depends on the language.
    if (const int index = zone_->GetSelection(); index != wxNOT_FOUND)
        qtools::ReadWizardZone(qtools::WizardZoneItems()[static_cast<std::size_t>(index)], TimeZone);
    qtools::ReadWizardMinutes(Utf8(minutes_->GetValue()), ExtraMinutes);
    // Only a warning; the page turns all the same. Longitude comes from the first page, which has
    // been left by now.
    if (qtools::ZoneFarFromLongitude(TimeZone, ExtraMinutes, Longitude))
        qui::ShowPageMessage(this, qtools::kZoneWarning);
}

bool CComputeDeclination::LeaveMeasurePage() {
    // The fields in order; the first that is not a number stops the reading.
    struct Field {
        wxTextCtrl* edit;
        double* value;
    } fields[] = {{angle_, &MeasuredAngle}, {distance_, &ShadowDistance}, {styleLength_, &StyleLength}};
    // All three fields are read, the disabled ones too, so the unused method's entries must also
    // be numbers. Values are stored one at a time: if the distance fails, the angle before it is
    // already taken.
    for (const Field& f : fields) {
        double value = 0;
        const std::string message = qtext::TakeNumber(Utf8(f.edit->GetValue()), *f.value, value);
        if (!message.empty()) {
            qui::ShowPageMessage(this, message);
            f.edit->SetFocus();
            return false;
        }
        *f.value = value;
    }
    qtools::MeasureInstant when;
    // The day comes from one picker and the time of day from the other; the unused half of each is
    // ignored.
    const wxDateTime::Tm date = MeasureDate.GetTm(), time = MeasureTime.GetTm();
    when.year = date.year;
    when.month = date.mon + 1;
    when.day = date.mday;
    when.hour = time.hour;
    when.minute = time.min;
    when.second = time.sec;
    when.daylightSaving = DaylightSaving != 0;
    qtools::WallMeasurement m;
    // The numbers of both methods go along; the flag tells which measurement was made.
    m.angleMethod = angleBox_->GetValue();
    m.angle = MeasuredAngle;
    m.distance = ShadowDistance;
    m.styleLength = StyleLength;
    const qtools::WallDeclinationResult r =
        qtools::ComputeWallDeclination(when, TimeZone, ExtraMinutes, Latitude, Longitude, m);
    // The number is kept for the project; the labels take the ready-made texts.
    WallDeclination = r.declination;
    solar_->SetLabel(Ui(r.solarText));
    declination_->SetLabel(Ui(r.declinationText));
    return true;
}

void CComputeDeclination::OnPlaces() {
    // Without a picker set, the button does nothing.
    if (!PickPlace) return;
    const std::optional<PickedPlace> place = PickPlace();
    if (!place || place->name.empty()) return;
    // A coordinate text ends in its side letter. The letter is cut off and compared with `first`:
    // a latitude ending in S gives index 1 - 0 = 1, south. An empty text leaves the field alone.
    auto take = [](const std::string& text, CAngleEdit* edit, wxChoice* side, char first, int firstIndex) {
        if (text.empty()) return;
        edit->SetProgramText(text.substr(0, text.size() - 1));
        side->SetSelection(text.back() == first ? firstIndex : 1 - firstIndex);
    };
    // Only the controls change here; the members follow in LeavePlacePage.
    take(place->latitude, latitude_, northSouth_, 'N', 0);
    take(place->longitude, longitude_, eastWest_, 'E', 0);
}

void CComputeDeclination::OnMethodBox(int box) {
    wxCheckBox* clicked = box == kAngleMethodId ? angleBox_ : shadowBox_;
    wxCheckBox* other = box == kAngleMethodId ? shadowBox_ : angleBox_;
    // Unticking a box ticks the other, so one method is always chosen. SetValue sends no event, so
    // this handler is not called again.
    other->SetValue(!clicked->GetValue());
    EnableMethodEdits();
}

void CComputeDeclination::EnableMethodEdits() {
    // One box is enough to ask, as the two are opposite.
    const bool angle = angleBox_->GetValue();
    angle_->Enable(angle);
    distance_->Enable(!angle);
    styleLength_->Enable(!angle);
}

bool RunComputeDeclination(wxWindow* parent, DialData& dial, GeneralSettings& settings,
                           const qclock::LocalClock& clock, const PlacePicker& pickPlace) {
    CComputeDeclination wizard(parent, Tr("Calcolo declinazione di una parete verticale"));
    // Set before Run, since the places button calls it while the wizard is open.
    wizard.PickPlace = pickPlace;
    wizard.Start(dial, settings, clock);
    const bool finished = wizard.Run();
    // Cancelling leaves the remembered method and style length as they were.
    if (finished) {
        settings.DeclMeasMethod = wizard.AngleMethodBox()->GetValue() ? 0 : 1;
        settings.DeclMethodStyleLength = wizard.StyleLength;
    }
    // The request to insert is tested apart from `finished`; false tells the caller that the
    // project is unchanged.
    if (!wizard.InsertRequested) return false;
    // The place goes in too, because the declination depends on it.
    dial.Declination = wizard.WallDeclination;
    dial.Latitude = wizard.Latitude;
    dial.Longitude = wizard.Longitude;
    dial.ParametersDefined = 1;
    return true;
}
