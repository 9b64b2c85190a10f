#pragma once
// The declination wizard (CComputeDeclination, four pages): the place, the date and clock time
// of the measurement with the clock's zone, the measurement, and the result with the sun used.
// Its computations are those of tools/DeclinationWizard; RunComputeDeclination is the whole
// command: it fills the wizard from the project and the settings, runs it and applies what
// the user asked for.
#include <functional>
#include <optional>
#include <string>

#include <wx/datetime.h>
#include <wx/wizard.h>

#include "platform/time/LocalClock.h"

class CAngleEdit;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxDatePickerCtrl;
class wxStaticText;
class wxTextCtrl;
class wxTimePickerCtrl;
struct DialData;
struct GeneralSettings;

// A place chosen from the places list: its name and its angle texts with their hemisphere
// letters ("041:53:24N", "012:29:32E").
struct PickedPlace {
    std::string name;
    std::string latitude;
    std::string longitude;
};
// Shows the places list; nothing when it was cancelled or no place was chosen. The places and
// their dialogs belong to the parameters sheet, so the wizard's owner hands it one.
using PlacePicker = std::function<std::optional<PickedPlace>()>;

class CComputeDeclination : public wxWizard {
public:
    enum : int {
        kLatitudeId = 1002,
        kLongitudeId = 1003,
        kNorthSouthId = 1027,
        kEastWestId = 1028,
        kPlacesId = 1061,
        kDateId = 1045,
        kTimeId = 1046,
        kDaylightSavingId = 1047,
        kZoneId = 1153,
        kMinutesId = 1152,
        kAngleId = 1043,
        kDistanceId = 107,
        kStyleLengthId = 108,
        kAngleMethodId = 109,
        kShadowMethodId = 110,
        kDeclinationTextId = 1044,
        kSolarTextId = 1051,
        kInsertId = 1053,
    };

    CComputeDeclination(wxWindow* parent, const wxString& caption);

    // The shared values.
    double Latitude = 0, Longitude = 0;
    int TimeZone = 0;
    unsigned ExtraMinutes = 0;
    wxDateTime MeasureDate, MeasureTime;
    int DaylightSaving = 0;
    double WallDeclination = 0;
    // Page 3's numbers and page 4's state.
    double MeasuredAngle = 0, ShadowDistance = 0, StyleLength = 10;
    int InsertRequested = 0;
    // What "Luoghi..." shows; without one the button does nothing.
    PlacePicker PickPlace;

    // Fills the pages from the project's place, the clock and the remembered method.
    void Start(const DialData& dial, const GeneralSettings& settings, const qclock::LocalClock& clock);
    // Runs the wizard from page 1; true when it ended with Finish.
    bool Run();

    wxWizardPageSimple* Page(int n) const { return pages_[n - 1]; }
    CAngleEdit* LatitudeEdit() const { return latitude_; }
    CAngleEdit* LongitudeEdit() const { return longitude_; }
    wxChoice* NorthSouth() const { return northSouth_; }
    wxChoice* EastWest() const { return eastWest_; }
    wxChoice* ZoneList() const { return zone_; }
    wxComboBox* Minutes() const { return minutes_; }
    wxCheckBox* DaylightSavingBox() const { return dst_; }
    wxDatePickerCtrl* DatePicker() const { return date_; }
    wxTimePickerCtrl* TimePicker() const { return time_; }
    wxCheckBox* AngleMethodBox() const { return angleBox_; }
    wxCheckBox* ShadowMethodBox() const { return shadowBox_; }
    wxTextCtrl* AngleEdit() const { return angle_; }
    wxTextCtrl* DistanceEdit() const { return distance_; }
    wxTextCtrl* StyleLengthEdit() const { return styleLength_; }
    wxString SolarText() const;
    wxString DeclinationText() const;

    // Leaving the pages forward (also for tests): false when the page stays.
    bool LeavePlacePage();
    void LeaveClockPage();
    bool LeaveMeasurePage();
    void OnPlaces();
    // The two method boxes as one choice, after a click on box 109 or 110.
    void OnMethodBox(int box);
    void OnInsertIntoProject() { InsertRequested = 1; }

private:
    void BuildPlacePage(wxWizardPageSimple* page);
    void BuildClockPage(wxWizardPageSimple* page);
    void BuildMeasurePage(wxWizardPageSimple* page);
    void BuildResultPage(wxWizardPageSimple* page);
    void EnableMethodEdits();
    int PageNumber(wxWizardPage* page) const;

    wxWizardPageSimple* pages_[4] = {};
    CAngleEdit* latitude_ = nullptr;
    CAngleEdit* longitude_ = nullptr;
    wxChoice* northSouth_ = nullptr;
    wxChoice* eastWest_ = nullptr;
    wxDatePickerCtrl* date_ = nullptr;
    wxTimePickerCtrl* time_ = nullptr;
    wxCheckBox* dst_ = nullptr;
    wxChoice* zone_ = nullptr;
    wxComboBox* minutes_ = nullptr;
    wxCheckBox* angleBox_ = nullptr;
    wxCheckBox* shadowBox_ = nullptr;
    wxTextCtrl* angle_ = nullptr;
    wxTextCtrl* distance_ = nullptr;
    wxTextCtrl* styleLength_ = nullptr;
    wxStaticText* solar_ = nullptr;
    wxStaticText* declination_ = nullptr;
};

// The command "Calcolo declinazione...": runs the wizard over the project's place. On Finish
// the method and style length are remembered in `settings`. When "Inserisci nel progetto" was
// pressed (whichever button closed the wizard) the declination and the place go into `dial`,
// which is marked defined; the caller then recomputes, marks the project modified and redraws.
// Returns true when the project was changed.
bool RunComputeDeclination(wxWindow* parent, DialData& dial, GeneralSettings& settings,
                           const qclock::LocalClock& clock, const PlacePicker& pickPlace);
