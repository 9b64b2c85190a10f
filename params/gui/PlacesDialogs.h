#pragma once
// The places dialogs: CPlacePickDlg picks one place for the place page, CPlacesDlg manages the
// list (edit, delete, add) and writes it on OK, CPlaceEditDlg edits one place.
#include "params/PlaceEdit.h"
#include "params/Places.h"

#include <functional>
#include <string>

#include <wx/dialog.h>

class CAngleEdit;
class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;
struct DialData;

namespace qparams::gui {
// Where the dialogs find places.txt: the user's copy, then the installed copy beside the
// program. Tests set another location.
qparams::PlacesLocation PlacesFileLocation();
void SetPlacesFileLocation(const qparams::PlacesLocation& where);
void ResetPlacesFileLocation();
}  // namespace qparams::gui

class wxStaticText;
namespace qparams::gui {
// Says why the clipboard's placemark cannot be pasted (`refusal`; empty: nothing to say) on the
// paste button's tooltip and in `why`, a line under it, wrapped to `width` pixels; the caller
// lays the window out again.
void ShowPasteRefusal(wxButton* paste, wxStaticText* why, const std::string& refusal, int width);
}  // namespace qparams::gui

class CPlacePickDlg;
namespace qparams::gui {
// Runs the place picker modally (or through the runner that tests set) and, on OK, takes its
// selection. True when it closed with OK.
using PickerRunner = std::function<bool(CPlacePickDlg& picker)>;
bool RunPlacePicker(CPlacePickDlg& picker);
void SetPlacePickerRunner(PickerRunner run);
}  // namespace qparams::gui

class CPlacePickDlg : public wxDialog {
public:
    explicit CPlacePickDlg(wxWindow* parent);

    // Results after OK: the chosen name (UTF-8) and its angle texts with their
    // hemisphere letters ("041:53:24N", "012:29:32E"); empty when nothing was chosen.
    std::string PlaceName;
    std::string LatitudeText;
    std::string LongitudeText;

    wxListBox* List() const { return list_; }
    // What OK does (also for tests): takes the selection and looks its line up.
    void TakeSelection();

private:
    void OnOK(wxCommandEvent& event);
    qparams::PlacesList places_;
    wxListBox* list_ = nullptr;
};

class CPlaceEditDlg : public wxDialog {
public:
    CPlaceEditDlg(wxWindow* parent, const qparams::PlaceEditModel& model);

    qparams::PlaceEditModel Model;  // the edited place after OK

    // OK's checks (also for tests): true when the dialog may close; shows the message otherwise.
    // A name with letters the list cannot hold is first shown as the list keeps it ("?" for
    // each) and the dialog stays open, so that nothing is lost unseen.
    bool CheckAndTake();
    wxTextCtrl* NameEdit() const { return name_; }
    CAngleEdit* LatitudeEdit() const { return latDms_; }
    CAngleEdit* LongitudeEdit() const { return lonDms_; }
    wxTextCtrl* LatitudeDecimalEdit() const { return latDec_; }
    wxTextCtrl* LongitudeDecimalEdit() const { return lonDec_; }
    wxButton* PasteButton() const { return paste_; }
    wxStaticText* PasteRefusal() const { return why_; }

private:
    void Load();
    void Save();
    // The name field shows the name as the list keeps it; true when that changed what the field
    // shows (not only the composition of accents written apart).
    bool ShowKeptName();
    void OnOK(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);

    wxTextCtrl* name_ = nullptr;
    CAngleEdit* latDms_ = nullptr;
    CAngleEdit* lonDms_ = nullptr;
    wxTextCtrl* latDec_ = nullptr;
    wxTextCtrl* lonDec_ = nullptr;
    wxChoice* latHemi_ = nullptr;
    wxChoice* lonHemi_ = nullptr;
    wxButton* paste_ = nullptr;
    wxStaticText* why_ = nullptr;
};

class CPlacesDlg : public wxDialog {
public:
    // `current` is the document's record, used by "Nuovo..." (may be null).
    CPlacesDlg(wxWindow* parent, const DialData* current = nullptr,
               const qparams::AngleFormats& formats = {});

    const qparams::PlacesList& Places() const { return places_; }
    wxListBox* List() const { return list_; }

    // The buttons' work, also for tests. `edit` runs the editor and returns whether it closed
    // with OK (the default shows it modally); `confirm` asks before deleting.
    using EditorRunner = std::function<bool(CPlaceEditDlg&)>;
    using Confirmer = std::function<bool(const std::string& name)>;
    void EditSelected(const EditorRunner& edit);
    void DeleteSelected(const Confirmer& confirm);
    void AddNew(const EditorRunner& edit);
    // OK's writing: true when the file was written (the dialog may close).
    bool Save();

private:
    void Refill(const std::string& select);
    std::string Selection() const;
    void OnOK(wxCommandEvent& event);

    const DialData* current_;
    qparams::AngleFormats formats_;
    qparams::PlacesList places_;
    qparams::PlacesLocation where_;
    bool readFailed_ = false;
    wxListBox* list_ = nullptr;
};
