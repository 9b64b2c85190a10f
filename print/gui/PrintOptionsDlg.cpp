/*
 * Lets the user choose what to print through check boxes placed from a fixed table. The working
 * copy is states_: it is built from DialType and Values on opening, changed by each click through
 * the rules in qprint, and then shown again in full on the controls. Values changes only on OK, so
 * cancelling leaves the caller's choice as it was. The tables, boxes_ and states_ are tied
 * together by the control ids, which qprint::BoxIndex turns into array positions.
 */
#include "print/gui/PrintOptionsDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>

#include "resources/Strings.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"

namespace {

// Context help: (control, topic) pairs ended by (0, 0); 1268, 1047 and 1280 have no pair.
const qui::ContextHelpPairs HelpIds = {{1031, 1160}, {1032, 1170}, {1040, 1180}, {1034, 1190}, {1041, 1200},
                                       {1035, 1210}, {1043, 1220}, {1036, 1230}, {1044, 1235}, {1038, 1236},
                                       {1048, 1237}, {1039, 1238}, {1049, 2490}, {1050, 2495}, {1045, 1240},
                                       {1046, 1245}, {1263, 2500}, {1265, 2505}, {1264, 2510}, {1266, 2515},
                                       {1037, 1250}, {0, 0}};

constexpr int kHelpButton = 1037;

struct Control {
    int id;  // a box id, or 0 for a group box
    const char* caption;
    int x, y, w, h;  // dialog units
};

// The dialog's layout in dialog units: group boxes first so that the boxes stand over them.
constexpr Control kGroups[] = {
    {0, "Tabella ore francesi", 17, 34, 147, 41},       {0, "Tabella ore italiche", 175, 34, 147, 40},
    {0, "Tabella ore babilonesi", 17, 83, 147, 39},     {0, "Tabella ore temporali", 175, 83, 147, 40},
    {0, "Tabella ore crepuscolari", 18, 132, 147, 40},  {0, "Tabelle linee siderali", 175, 132, 147, 40},
    {0, "Tabella linee di azimut", 18, 181, 147, 40},   {0, "Tabella linee di elevazione", 175, 180, 147, 40},
    {0, "Altro", 18, 228, 306, 50},
};
// Each id must be known to qprint::BoxIndex: the constructor and ShowStates index their arrays
// with its result unchecked. The captions are keys for qres::Tr, translated when shown.
constexpr Control kBoxes[] = {
    {1268, "Scheda tecnica", 17, 12, 83, 17},
    {1031, "Stampa grafico del quadrante", 100, 12, 110, 17},
    {1032, "Stampa progetto dello stilo", 224, 12, 98, 17},
    {1040, "solstizi ed equinozi", 26, 43, 124, 13},
    {1034, "tutti i segni zodiacali", 36, 58, 123, 13},
    {1041, "solstizi ed equinozi", 188, 43, 108, 13},
    {1035, "tutti i segni zodiacali", 197, 58, 108, 13},
    {1043, "solstizi ed equinozi", 26, 92, 124, 13},
    {1036, "tutti i segni zodiacali", 36, 104, 123, 13},
    {1044, "solstizi ed equinozi", 186, 91, 124, 13},
    {1038, "tutti i segni zodiacali", 196, 104, 123, 13},
    {1048, "solstizi ed equinozi", 26, 140, 124, 13},
    {1039, "tutti i segni zodiacali", 36, 153, 123, 13},
    {1049, "ascendenti", 186, 141, 124, 13},
    {1050, "ore eclittiche", 186, 154, 124, 13},
    {1263, "solstizi ed equinozi", 26, 191, 120, 13},
    {1265, "tutti i segni zodiacali", 36, 202, 91, 13},
    {1264, "solstizi ed equinozi", 185, 190, 122, 13},
    {1266, "tutti i segni zodiacali", 196, 204, 122, 13},
    {1045, "Tabella lemniscata", 26, 238, 76, 17},
    {1046, "Grafico illuminazione (cartesiano)", 116, 238, 89, 17},
    {1047, "Grafico illuminazione (polare)", 218, 238, 95, 17},
    {1280, "Tabella Equazione del Tempo", 26, 259, 115, 14},
};

// The caption as shown: the two chart boxes wrap theirs over two lines.
wxString Caption(const Control& b) {
    wxString text = qres::Tr(b.caption);
    // The search runs from the end, so "Grafico illuminazione (polare)" breaks before "(polare)";
    // a translation without a blank stays on one line.
    if (b.id == 1046 || b.id == 1047) {
        const int blank = text.Find(' ', true);
        if (blank != wxNOT_FOUND) text[blank] = '\n';
    }
    return text;
}

}  // namespace

CPrintOptionsDlg::CPrintOptionsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Opzioni di stampa"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    SetExtraStyle(GetExtraStyle() | wxDIALOG_EX_CONTEXTHELP);
    // Dialog units follow the dialog's font, so the tables keep their proportions when the font or
    // the screen's resolution changes.
    const auto place = [this](const Control& c) {
        return std::pair{ConvertDialogToPixels(wxPoint(c.x, c.y)), ConvertDialogToPixels(wxSize(c.w, c.h))};
    };
    for (const Control& g : kGroups) {
        const auto [at, size] = place(g);
        new wxStaticBox(this, wxID_ANY, qres::Tr(g.caption), at, size);
    }
    for (const Control& b : kBoxes) {
        const auto [at, size] = place(b);
        // The width of -1 lets wx size the box to its caption, so a long translation is not cut at
        // the table's width; only the height comes from the table.
        auto* box = new wxCheckBox(this, b.id, Caption(b), at, wxSize(-1, size.y));
        boxes_[qprint::BoxIndex(b.id)] = box;
    }
    auto* ok = new wxButton(this, wxID_OK, wxString(), ConvertDialogToPixels(wxPoint(35, 288)),
                            ConvertDialogToPixels(wxSize(50, 14)));
    new wxButton(this, wxID_CANCEL, wxString(), ConvertDialogToPixels(wxPoint(144, 288)),
                 ConvertDialogToPixels(wxSize(50, 14)));
    auto* help = new wxButton(this, kHelpButton, "?", ConvertDialogToPixels(wxPoint(253, 288)),
                              ConvertDialogToPixels(wxSize(50, 14)));
    SetClientSize(ConvertDialogToPixels(wxSize(344, 308)));
    ok->SetFocus();
    // Enter presses OK wherever the focus is (GTK gave it to a focused box, which it toggled).
    qui::UseDialogKeys(ok, help);

    Bind(wxEVT_CHECKBOX, &CPrintOptionsDlg::OnBox, this);
    Bind(wxEVT_BUTTON, &CPrintOptionsDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, "html\\OpzioniStampa.htm"); },
         kHelpButton);
    qui::BindContextHelp(this, HelpIds);
}

// Takes a control id, not an index; an id without a box gives null, which ClickBox relies on.
wxCheckBox* CPrintOptionsDlg::Box(int box) const {
    const int i = qprint::BoxIndex(box);
    return i < 0 ? nullptr : boxes_[i];
}

void CPrintOptionsDlg::ApplyOpeningRules() {
    // Starting again from Values drops clicks left over from an earlier, cancelled run of the same
    // dialog object.
    states_ = qprint::OpeningBoxStates(DialType, Values);
    ShowStates();
}

int CPrintOptionsDlg::ShowModal() {
    // The rules must run before the modal loop: OnOk reads states_ alone, so without them Values
    // would be replaced by the default states.
    ApplyOpeningRules();
    return wxDialog::ShowModal();
}

// Brings every control in line with states_. SetValue sends no wxEVT_CHECKBOX, so this does not
// call OnBox again.
void CPrintOptionsDlg::ShowStates() {
    for (const Control& b : kBoxes) {
        const qprint::BoxState& s = states_[qprint::BoxIndex(b.id)];
        wxCheckBox* box = Box(b.id);
        box->SetValue(s.checked != 0);
        box->Enable(s.enabled);
        // The caption is set on each pass, so a box that was blanked gets its text back as soon as
        // its state allows it.
        box->SetLabel(s.blankCaption ? wxString() : Caption(b));
    }
}

void CPrintOptionsDlg::ClickBox(int box) {
    wxCheckBox* control = Box(box);
    // A disabled box ignores the call, as it would ignore the user's mouse.
    if (!control || !control->IsEnabled()) return;
    // The box is toggled before OnBox runs because OnBox reads the new value from the control;
    // setting it from code raises no event, so the handler is called directly.
    control->SetValue(!control->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box);
    event.SetEventObject(control);
    event.SetInt(control->GetValue() ? 1 : 0);
    OnBox(event);
}

void CPrintOptionsDlg::OnBox(wxCommandEvent& event) {
    const int i = qprint::BoxIndex(event.GetId());
    if (i < 0) return;
    // The new tick must be stored first, since ApplyBoxClick is given only the id and finds the
    // value in states_.
    states_[i].checked = boxes_[i]->GetValue() ? 1 : 0;
    qprint::ApplyBoxClick(states_, DialType, event.GetId());
    // All boxes are refreshed because a click on one may change the state of another.
    ShowStates();
}

void CPrintOptionsDlg::OnOk(wxCommandEvent& event) {
    // Values is stored before the event is passed on; Skip lets wxDialog's own OK handling go
    // ahead and close the dialog.
    Values = qprint::ValuesOf(states_);
    event.Skip();
}
