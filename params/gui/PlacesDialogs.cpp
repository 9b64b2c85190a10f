/*
 * Lets the user pick, edit and manage places kept in a file. The picker and the manager each read
 * the file into their own list; the picker hands one entry's name and angles to its caller, while
 * the manager changes its list in memory and writes it only on OK. The editor works on a
 * PlaceEditModel, from which the manager builds the entry's new line. Names travel through ToUi
 * and FromUi between the controls and the list's own encoding, so a typed name can come back
 * changed and is checked before it is taken.
 */
#include "params/gui/PlacesDialogs.h"

#include "params/SheetModel.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Utf8.h"
#include "resources/Strings.h"
#include "widgets/AngleLabels.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/UiText.h"

#include <optional>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using qres::Tr;

namespace qparams::gui {
namespace {
// While this is empty the location is derived from the program folder on each call; a set value
// replaces it for the picker and the manager alike.
std::optional<qparams::PlacesLocation>& Override() {
    static std::optional<qparams::PlacesLocation> where;
    return where;
}
}  // namespace

qparams::PlacesLocation PlacesFileLocation() {
    if (Override()) return *Override();
    std::string folder = qui::ProgramFolder();
    // One trailing slash is dropped before the folder is passed on: "C:/dial/" becomes "C:/dial".
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return qparams::DefaultPlacesLocation(folder);
}
void SetPlacesFileLocation(const qparams::PlacesLocation& where) { Override() = where; }
void ResetPlacesFileLocation() { Override().reset(); }

// Shows the refusal both as the button's tooltip and as text under it. An empty refusal clears
// both, so the same call also undoes an earlier one.
void ShowPasteRefusal(wxButton* paste, wxStaticText* why, const std::string& refusal, int width) {
    const wxString text = wxString::FromUTF8(refusal);
    if (text.empty())
        paste->UnsetToolTip();
    else
        paste->SetToolTip(text);
    why->SetLabel(text);
    // Wrap breaks the label the control holds at that moment, so it has to follow SetLabel. A
    // width of 0 or less leaves the text on its own lines.
    if (width > 0) why->Wrap(width);
    why->Show(!text.empty());
}

namespace {
PickerRunner& PickerOverride() {
    static PickerRunner run;
    return run;
}
}  // namespace

void SetPlacePickerRunner(PickerRunner run) { PickerOverride() = std::move(run); }

bool RunPlacePicker(CPlacePickDlg& picker) {
    const bool ok = PickerOverride() ? PickerOverride()(picker) : picker.ShowModal() == wxID_OK;
    // A replacement runner may return true without passing through OnOK, so the selection is read
    // here too. After a modal run this repeats the same reading, which is harmless because
    // TakeSelection starts by clearing its results.
    if (ok) picker.TakeSelection();
    return ok;
}
}  // namespace qparams::gui

using namespace qparams::gui;

namespace {

enum {
    ID_LIST = 1061,
    ID_HELP = 1063,
    ID_EDIT = 1161,
    ID_DELETE = 1162,
    ID_NEW = 1163,
    ID_NAME = 1262,
    ID_LAT_DMS = 1002,
    ID_LAT_DEC = 1004,
    ID_LAT_HEMI = 1027,
    ID_LON_DMS = 1003,
    ID_LON_DEC = 1005,
    ID_LON_HEMI = 1028,
    ID_PASTE = 1062,
};

// Reads the list; a file that exists but cannot be read is reported.
bool LoadPlaces(wxWindow* parent, qparams::PlacesList& places) {
    qparams::PlacesReadResult r = qparams::ReadPlaces(PlacesFileLocation(), places);
    if (!r.Error.empty()) {
        qui::ShowPageMessage(parent, r.Error);
        return false;
    }
    return true;
}

// Rebuilds the list in the order of the places and selects the first entry whose stored name
// equals `select`. With "Roma", "Siena", "Roma" and select "Roma", index 0 is chosen. An empty
// `select`, or a name not found, leaves nothing selected.
void FillList(wxListBox* list, const qparams::PlacesList& places, const std::string& select) {
    list->Clear();
    int selected = wxNOT_FOUND;
    for (const std::string& name : places.Names()) {
        int i = list->Append(qui::ToUi(name));
        if (selected == wxNOT_FOUND && !select.empty() && name == select) selected = i;
    }
    if (selected != wxNOT_FOUND) list->SetSelection(selected);
}

// Gives the new list box back through `list`; the returned sizer must be added to another one,
// which then owns it. `sideButtons` may be null, as the picker passes it, and the list then fills
// the row.
wxSizer* ListWithButtons(wxWindow* parent, wxListBox*& list, wxSizer* sideButtons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    list = new wxListBox(parent, ID_LIST, wxDefaultPosition, parent->FromDIP(wxSize(260, 300)),
                         0, nullptr, wxLB_SINGLE | wxLB_NEEDED_SB);
    row->Add(list, 1, wxEXPAND | wxALL, parent->FromDIP(8));
    if (sideButtons) row->Add(sideButtons, 0, wxTOP | wxRIGHT | wxBOTTOM, parent->FromDIP(8));
    return row;
}


}  // namespace

// ---- CPlacePickDlg ---------------------------------------------------------------------------

CPlacePickDlg::CPlacePickDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Tr("Lista di luoghi"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(ListWithButtons(this, list_, nullptr), 1, wxEXPAND);
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(top);
    CentreOnParent();
    // A failed read is reported, but the picker still opens with whatever the list holds.
    LoadPlaces(this, places_);
    FillList(list_, places_, std::string());
    Bind(wxEVT_BUTTON, &CPlacePickDlg::OnOK, this, wxID_OK);
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { OnOK(e); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\Places.htm"); },
         ID_HELP);
    qui::BindContextHelp(this, {{ID_LIST, 1370}, {ID_HELP, 1380}, {0, 0}});
}

// The three results are cleared first and set together at the end, so each early return leaves all
// of them empty. The angles go through locals for the same reason: an entry whose angles do not
// read never leaves a name without its coordinates.
void CPlacePickDlg::TakeSelection() {
    PlaceName.clear();
    LatitudeText.clear();
    LongitudeText.clear();
    int sel = list_->GetSelection();
    if (sel == wxNOT_FOUND) return;
    std::string name = qui::FromUi(list_->GetString(sel));
    if (name.empty()) return;
    int i = places_.Find(name);
    if (i < 0) return;
    std::string lat, lon;
    if (!qparams::PlaceAnglesOf(places_.Lines()[i], lat, lon)) return;
    // The list keeps names in code page 1252, while the sheet's model works in UTF-8.
    PlaceName = qtext::Cp1252ToUtf8(name);
    LatitudeText = lat;
    LongitudeText = lon;
}

// Closes with OK even when nothing usable is selected; the caller recognises that by the empty
// PlaceName.
void CPlacePickDlg::OnOK(wxCommandEvent&) {
    TakeSelection();
    EndModal(wxID_OK);
}

// ---- CPlaceEditDlg ---------------------------------------------------------------------------

CPlaceEditDlg::CPlaceEditDlg(wxWindow* parent, const qparams::PlaceEditModel& model)
    : wxDialog(parent, wxID_ANY, Tr("Coordinate")), Model(model) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Tr("Coordinate del luogo"));
    wxWindow* panel = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    auto label = [&](const char* text) {
        grid->Add(new wxStaticText(panel, wxID_ANY, Tr(text)), 0, wxALIGN_CENTER_VERTICAL);
    };
    label("Nome");
    name_ = new wxTextCtrl(panel, ID_NAME, wxString(), wxDefaultPosition, FromDIP(wxSize(220, -1)));
    grid->Add(name_, 1, wxEXPAND);
    // The grid has three columns and the name row fills only two. Without this empty cell the
    // latitude label would land in the name's row and shift all that follows.
    grid->AddSpacer(0);

    // Builds one angle's row with both the d:m:s and the decimal control, of which only the one
    // matching the format is visible and enabled. The hidden one still exists, so Load and Save
    // can treat both forms without asking which is in use.
    auto angleRow = [&](const qui::AngleLabels& labels, wxWindowID dmsId, wxWindowID decId, wxWindowID hemiId,
                        CAngleEdit*& dms, wxTextCtrl*& dec, wxChoice*& hemi, const char* a,
                        const char* b, bool decimal) {
        label(labels.For(decimal));
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        dms = new CAngleEdit(panel, dmsId, wxDefaultPosition, FromDIP(wxSize(110, -1)));
        dec = new wxTextCtrl(panel, decId, wxString(), wxDefaultPosition, FromDIP(wxSize(110, -1)));
        cell->Add(dms, 0);
        cell->Add(dec, 0);
        dms->Show(!decimal);
        dms->Enable(!decimal);
        dec->Show(decimal);
        dec->Enable(decimal);
        grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL);
        // The order matters: Load and Save take index 0 as "nord" or "est" and index 1 as "sud" or
        // "ovest".
        wxString items[] = {Tr(a), Tr(b)};
        hemi = new wxChoice(panel, hemiId, wxDefaultPosition, wxDefaultSize, 2, items);
        grid->Add(hemi, 0, wxALIGN_CENTER_VERTICAL);
    };
    angleRow(qui::kLatitudeLabels, ID_LAT_DMS, ID_LAT_DEC, ID_LAT_HEMI, latDms_, latDec_, latHemi_,
             "nord", "sud", Model.LatitudeDecimalForm());
    angleRow(qui::kLongitudeLabels, ID_LON_DMS, ID_LON_DEC, ID_LON_HEMI, lonDms_, lonDec_, lonHemi_,
             "est", "ovest", Model.LongitudeDecimalForm());
    box->Add(grid, 1, wxEXPAND | wxALL, FromDIP(8));
    paste_ = new wxButton(panel, ID_PASTE, Tr("Incolla da Google Earth"));
    box->Add(paste_, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    why_ = new wxStaticText(panel, wxID_ANY, wxString());
    why_->Hide();
    box->Add(why_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, FromDIP(10));
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    CentreOnParent();

    // The clipboard is read once, while the dialog is built; PasteEnabled and PasteRefusal are
    // tested only after this call.
    Model.Activate(qui::ClipboardText());
    paste_->Enable(Model.PasteEnabled);
    if (!Model.PasteRefusal.empty()) {
        ShowPasteRefusal(paste_, why_, Model.PasteRefusal, grid->GetMinSize().x);
        // The first fit was made with the refusal text hidden, and hidden windows take no room in
        // a sizer, so the dialog has to grow again for it.
        Fit();
    }
    Load();
    name_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        ShowKeptName();
        // Skip lets the text control do its own focus handling as well; wxWidgets needs this for
        // focus events.
        e.Skip();
    });
    Bind(wxEVT_BUTTON, &CPlaceEditDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CPlaceEditDlg::OnPaste, this, ID_PASTE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\Localita.htm"); },
         ID_HELP);
    qui::BindContextHelp(this, {{ID_NAME, 2480}, {ID_HELP, 1380}, {ID_PASTE, 2485}, {ID_LAT_DMS, 1000},
                                {ID_LAT_DEC, 1001}, {ID_LAT_HEMI, 1000}, {ID_LON_DMS, 1010}, {ID_LON_DEC, 1011},
                                {ID_LON_HEMI, 1010}, {0, 0}});
}

// Copies the model into every control, hidden ones included, and so overwrites unsaved typing. The
// degree limits, 89 for latitude and 179 for longitude, are set before the texts go in.
void CPlaceEditDlg::Load() {
    name_->ChangeValue(qui::ToUi(Model.Name));
    latDms_->SetFirstFieldMax(89);
    latDms_->SetProgramText(Model.LatitudeText);
    lonDms_->SetFirstFieldMax(179);
    lonDms_->SetProgramText(Model.LongitudeText);
    latDec_->ChangeValue(qui::ToUi(Model.LatitudeDecimal));
    lonDec_->ChangeValue(qui::ToUi(Model.LongitudeDecimal));
    // Any text other than "sud", an empty one included, selects "nord"; longitude treats "ovest"
    // and "est" likewise.
    latHemi_->SetSelection(Model.LatitudeHemisphere == "sud" ? 1 : 0);
    lonHemi_->SetSelection(Model.LongitudeHemisphere == "ovest" ? 1 : 0);
}

void CPlaceEditDlg::Save() {
    Model.Name = qui::FromUi(name_->GetValue());
    Model.LatitudeText = qui::FromUi(latDms_->GetValue());
    Model.LongitudeText = qui::FromUi(lonDms_->GetValue());
    Model.LatitudeDecimal = qui::FromUi(latDec_->GetValue());
    Model.LongitudeDecimal = qui::FromUi(lonDec_->GetValue());
    Model.LatitudeHemisphere = latHemi_->GetSelection() == 1 ? "sud" : "nord";
    Model.LongitudeHemisphere = lonHemi_->GetSelection() == 1 ? "ovest" : "est";
}

// Sends the name to the list's encoding and back, and puts the result in the field when it
// differs. True means that the visible name changed and the user should look at it again. An "e"
// followed by a separate acute accent comes back as one letter: the field is rewritten, yet the
// result is false.
bool CPlaceEditDlg::ShowKeptName() {
    const wxString typed = name_->GetValue();
    const wxString kept = qui::ToUi(qui::FromUi(typed));
    if (kept == typed) return false;
    name_->ChangeValue(kept);
    // Accents written apart, composed into the list's letters, look as they were typed.
    return kept.utf8_string() != qtext::ComposedUtf8(typed.utf8_string());
}

// The name is checked before anything is saved: if it changed, the dialog stays open with the
// focus on it, so the user sees what would be kept. A failing Check also keeps the dialog open,
// with the model already holding the typed values.
bool CPlaceEditDlg::CheckAndTake() {
    if (ShowKeptName()) {
        name_->SetFocus();
        return false;
    }
    Save();
    std::string error = Model.Check();
    if (error.empty()) return true;
    qui::ShowPageMessage(this, error);
    return false;
}

void CPlaceEditDlg::OnOK(wxCommandEvent&) {
    if (CheckAndTake()) EndModal(wxID_OK);
}

void CPlaceEditDlg::OnPaste(wxCommandEvent&) {
    // Load rewrites every control from the model, so what was typed is saved first; otherwise
    // fields that the paste does not replace would fall back to older values.
    Save();
    Model.PasteKml();
    Load();
}

// ---- CPlacesDlg ------------------------------------------------------------------------------

CPlacesDlg::CPlacesDlg(wxWindow* parent, const DialData* current,
                       const qparams::AngleFormats& formats)
    : wxDialog(parent, wxID_ANY, Tr("Lista di luoghi"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      current_(current), formats_(formats), where_(PlacesFileLocation()) {
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(new wxButton(this, ID_EDIT, Tr("Modifica...")), 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    side->Add(new wxButton(this, ID_DELETE, Tr("Elimina")), 0, wxEXPAND | wxBOTTOM, FromDIP(6));
    side->Add(new wxButton(this, ID_NEW, Tr("Nuovo...")), 0, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(ListWithButtons(this, list_, side), 1, wxEXPAND);
    top->Add(qui::OkCancelHelpButtons(this, ID_HELP), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8));
    SetSizerAndFit(top);
    CentreOnParent();

    qparams::PlacesReadResult r = qparams::ReadPlaces(where_, places_);
    if (!r.Error.empty()) {
        // Remembered for Save, which then refuses to write, so that a list that was not read
        // cannot replace the file.
        readFailed_ = true;
        qui::ShowPageMessage(this, r.Error);
    }
    Refill(std::string());

    // The handlers below capture these two by value because they run after the constructor has
    // returned. Passing them as arguments keeps the editing and deleting methods independent of
    // real windows.
    auto modal = [](CPlaceEditDlg& dlg) { return dlg.ShowModal() == wxID_OK; };
    auto ask = [this](const std::string& name) {
        wxString text = Tr("Sei sicuro di voler cancellare la località") + "\r\n" + qui::ToUi(name) + " ?";
        return qui::ShowMessage(text, qres::Str(qres::IDS_APP_TITLE), wxOK | wxCANCEL, this) == wxOK;
    };
    Bind(wxEVT_BUTTON, [this, modal](wxCommandEvent&) { EditSelected(modal); }, ID_EDIT);
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this, modal](wxCommandEvent&) { EditSelected(modal); });
    Bind(wxEVT_BUTTON, [this, ask](wxCommandEvent&) { DeleteSelected(ask); }, ID_DELETE);
    Bind(wxEVT_BUTTON, [this, modal](wxCommandEvent&) { AddNew(modal); }, ID_NEW);
    Bind(wxEVT_BUTTON, &CPlacesDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\Localita.htm"); },
         ID_HELP);
    qui::BindContextHelp(this, {{ID_LIST, 1370}, {ID_HELP, 1380}, {ID_EDIT, 2465}, {ID_DELETE, 2470}, {ID_NEW, 2475},
                                {ID_NAME, 2480}, {0, 0}});
}

// An empty result means no selection, and the callers stop on it.
std::string CPlacesDlg::Selection() const {
    int sel = list_->GetSelection();
    return sel == wxNOT_FOUND ? std::string() : qui::FromUi(list_->GetString(sel));
}

void CPlacesDlg::Refill(const std::string& select) { FillList(list_, places_, select); }

void CPlacesDlg::EditSelected(const EditorRunner& edit) {
    std::string name = Selection();
    if (name.empty()) return;
    int i = places_.Find(name);
    if (i < 0) return;
    std::string lat, lon;
    // The result is not tested here, unlike in the picker: an entry whose angles do not read can
    // still be opened in the editor.
    qparams::PlaceAnglesOf(places_.Lines()[i], lat, lon);
    qparams::PlaceEditModel model;
    model.Formats = formats_;
    model.LoadPlace(name, lat, lon);
    CPlaceEditDlg dlg(this, model);
    if (!edit(dlg)) return;
    // The old name is the key, since the editor may have renamed the place. Only the list in
    // memory changes until OK.
    places_.Replace(name, dlg.Model.BuildLine());
    // FillList takes an empty name as "select nothing", so a place left without a name is looked
    // up as a single space.
    Refill(dlg.Model.Name.empty() ? " " : dlg.Model.Name);
}

void CPlacesDlg::DeleteSelected(const Confirmer& confirm) {
    std::string name = Selection();
    if (name.empty()) return;
    if (!confirm(name)) return;
    places_.Remove(name);
    // Nothing is selected afterwards, so pressing the delete button again does nothing until
    // another place is chosen.
    Refill(std::string());
}

void CPlacesDlg::AddNew(const EditorRunner& edit) {
    qparams::PlaceEditModel model;
    model.Formats = formats_;
    model.LoadNew(current_);
    CPlaceEditDlg dlg(this, model);
    if (!edit(dlg)) return;
    places_.Add(dlg.Model.BuildLine());
    Refill(dlg.Model.Name.empty() ? " " : dlg.Model.Name);
}

bool CPlacesDlg::Save() {
    if (readFailed_) {
        qui::ShowPageMessage(this, "La lista dei luoghi non è stata letta: le modifiche non possono "
                              "essere salvate.");
        return false;
    }
    // On a write error the dialog stays open with the edits still in memory, and OK can be tried
    // again.
    std::string error = qparams::WritePlaces(where_, places_);
    if (error.empty()) return true;
    qui::ShowPageMessage(this, error);
    return false;
}

void CPlacesDlg::OnOK(wxCommandEvent&) {
    if (Save()) EndModal(wxID_OK);
}
