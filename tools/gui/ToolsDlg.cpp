/*
 * Builds a dialog with two independent calculators, an angle converter and a right triangle
 * solver, and connects their buttons to the functions in qtools. Each handler reads its fields as
 * UTF-8 text, lets qtools work on it or asks the angle edit for its value, and writes the result
 * back. Program writes to the plain text fields use ChangeValue, which sends no wxEVT_TEXT, so
 * they do not move the default button as typing does. DecimalAngle and DmsText keep the last
 * accepted angle, and Validate refreshes both before OK may close the dialog.
 */
#include "tools/gui/ToolsDlg.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/text/FieldText.h"
#include "resources/Strings.h"
#include "tools/Calculator.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"

using qres::Tr;

namespace {

// The first number of each pair is a control id from the enum in the header, written here as a
// literal, so an id changed there must be changed here as well. The pair of zeros closes the list.
const qui::ContextHelpPairs kHelpPairs = {{1080, 1650}, {1077, 1660}, {1078, 1670}, {1079, 1680},
                                           {1081, 1690}, {1082, 1700}, {1084, 1710}, {1083, 1720},
                                           {1085, 1730}, {1086, 1740}, {1087, 1750}, {1089, 1760}, {0, 0}};

// The right triangle: A at the top, the right angle B at the bottom left, C at the bottom right,
// the angle alpha at A.
class TrianglePicture : public wxPanel {
public:
    explicit TrianglePicture(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(150, 130)) {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
    }

private:
    void Paint() {
        wxPaintDC dc(this);
        const wxSize s = GetClientSize();
        // The margins leave room for the corner letters. With a client area of 150 by 130, A is at
        // (24, 14), B at (24, 108) and C at (130, 108).
        const wxPoint a(24, 14), b(24, s.y - 22), c(s.x - 20, s.y - 22);
        dc.SetPen(wxPen(GetForegroundColour(), 2));
        const wxPoint points[] = {a, b, c};
        dc.DrawPolygon(3, points);
        dc.SetPen(wxPen(GetForegroundColour(), 1));
        // This line and the next close a 10 pixel square at B, the usual mark of a right angle.
        dc.DrawLine(b.x + 10, b.y, b.x + 10, b.y - 10);
        dc.DrawLine(b.x, b.y - 10, b.x + 10, b.y - 10);
        // wxDC draws arcs counterclockwise from the first point to the second, so the arc starts
        // on the vertical side below A and turns towards the hypotenuse.
        dc.DrawArc(wxPoint(a.x, a.y + 22), wxPoint(a.x + 10, a.y + 14), a);
        dc.DrawText("A", a.x - 16, a.y - 6);
        dc.DrawText("B", b.x - 16, b.y);
        dc.DrawText("C", c.x + 4, c.y);
        dc.DrawText(wxString::FromUTF8("\xCE\xB1"), a.x + 4, a.y + 22);
    }
};

wxString Ui(const std::string& text) { return wxString::FromUTF8(text); }

}  // namespace

CToolsDlg::CToolsDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, Tr("Strumenti di calcolo"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    SetExtraStyle(GetExtraStyle() | wxWS_EX_CONTEXTHELP);
    auto* top = new wxBoxSizer(wxVERTICAL);

    // The controls below are children of the static box, not of the dialog. Their button events
    // still reach the dialog's handlers because command events travel up through the parents.
    auto* angles = new wxStaticBoxSizer(wxHORIZONTAL, this, Tr("Conversione di angoli [0-360]"));
    decimal_ = new wxTextCtrl(angles->GetStaticBox(), kDecimalId, "", wxDefaultPosition, wxSize(100, -1),
                              wxTE_CENTRE);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* toDms = new wxButton(angles->GetStaticBox(), kToDmsId, "---->");
    auto* toDecimal = new wxButton(angles->GetStaticBox(), kToDecimalId, "<----");
    buttons->Add(toDms, 0, wxBOTTOM, 4);
    buttons->Add(toDecimal);
    angleEdit_ = new CAngleEdit(angles->GetStaticBox(), kDmsId, wxDefaultPosition, wxSize(100, -1), wxTE_CENTRE);
    angles->Add(decimal_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    angles->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    angles->Add(angleEdit_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    top->Add(angles, 0, wxEXPAND | wxALL, 8);

    auto* triangle = new wxStaticBoxSizer(wxHORIZONTAL, this, Tr("Parametri di un triangolo rettangolo"));
    wxWindow* box = triangle->GetStaticBox();
    triangle->Add(new TrianglePicture(box), 0, wxALL, 6);
    auto* fields = new wxFlexGridSizer(3, 4, 6);
    // Adds one row of three cells: label, edit field and "?" button. A button id of 0 means no
    // button, and a spacer then fills the third cell so that the next row still starts in the
    // first column.
    auto row = [&](const char* label, int id, int button) {
        fields->Add(new wxStaticText(box, wxID_ANY, Ui(label)), 0, wxALIGN_CENTER_VERTICAL);
        auto* edit = new wxTextCtrl(box, id, "", wxDefaultPosition, wxSize(110, -1));
        fields->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
        if (button)
            fields->Add(new wxButton(box, button, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                        wxALIGN_CENTER_VERTICAL);
        else
            fields->AddSpacer(1);
        return edit;
    };
    alpha_ = row("\xCE\xB1", kAlphaId, kSolveAlphaId);
    adjacent_ = row("AB", kAdjacentId, kSolveAdjacentId);
    opposite_ = row("BC", kOppositeId, kSolveOppositeId);
    hypotenuse_ = row("AC", kHypotenuseId, 0);
    // The hypotenuse is a result only: it has no solve button and cannot be typed in, though
    // OnSolveTriangle still passes its text along.
    hypotenuse_->Disable();
    triangle->Add(fields, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    top->Add(triangle, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->AddStretchSpacer();
    bottom->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
    bottom->Add(new wxButton(this, kHelpId, "?"));
    top->Add(bottom, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    // The sample angle 32 15 47.
    DmsText = "032:15:47";
    angleEdit_->SetProgramText(DmsText);
    angleEdit_->SetFirstFieldMax(360);
    // The same angle in decimals: 32 + 15/60 + 47/3600 = 32.263055...
    DecimalAngle = 32.26305555555555;
    angleEdit_->SetAngle(DecimalAngle);
    decimal_->ChangeValue(Ui(qtools::DecimalText(DecimalAngle)));
    const qtools::Triangle t = qtools::StartTriangle();
    alpha_->ChangeValue(t.alpha);
    adjacent_->ChangeValue(t.ab);
    opposite_->ChangeValue(t.bc);
    hypotenuse_->ChangeValue(t.ac);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDecimalToDms(); }, kToDmsId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDmsToDecimal(); }, kToDecimalId);
    // The id is captured by value, so each handler keeps its own and passes it on to say which "?"
    // was pressed.
    for (int id : {kSolveAlphaId, kSolveAdjacentId, kSolveOppositeId})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnSolveTriangle(id); }, id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { qui::OpenHelpTopic(this, kHelpTopic); }, kHelpId);
    // Enter converts from the field just typed in.
    decimal_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        // Typing here makes "---->" the button that Enter presses; typing in the other angle field
        // selects "<----". Skip lets the event go on to other handlers.
        SetDefault(kToDmsId);
        e.Skip();
    });
    angleEdit_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        SetDefault(kToDecimalId);
        e.Skip();
    });
    qui::BindContextHelp(this, kHelpPairs);
    Centre();
}

// Gives nullptr for an id that is not one of the six edit fields, the button ids included.
wxTextCtrl* CToolsDlg::Field(int id) const {
    switch (id) {
        case kDecimalId: return decimal_;
        case kDmsId: return angleEdit_;
        case kAlphaId: return alpha_;
        case kAdjacentId: return adjacent_;
        case kOppositeId: return opposite_;
        case kHypotenuseId: return hypotenuse_;
        default: return nullptr;
    }
}

void CToolsDlg::SetDefault(int id) {
    // FindWindow searches nested children too, so it finds buttons inside the static box. A
    // missing window or one that is not a wxButton gives a null cast, and the default stays as it
    // was.
    if (auto* button = wxDynamicCast(FindWindow(id), wxButton)) button->SetDefault();
}

void CToolsDlg::OnDecimalToDms() {
    const qtools::ReducedAngle r = qtools::ReduceDecimalAngle(decimal_->GetValue().utf8_string());
    // A message means the text was refused. Returning here leaves both fields and both stored
    // values as they were.
    if (!r.message.empty()) {
        qui::ShowPageMessage(this, r.message);
        return;
    }
    DecimalAngle = r.degrees;
    decimal_->ChangeValue(Ui(r.decimalText));
    angleEdit_->SetAngle(r.degrees);
    // Read back after SetAngle, so the stored text is the one the control now shows.
    DmsText = angleEdit_->GetValue().utf8_string();
}

void CToolsDlg::OnDmsToDecimal() {
    const double degrees = angleEdit_->GetAngle();
    // Only NaN differs from itself, so this catches an angle edit that has no number to give.
    if (!(degrees == degrees)) {
        qui::ShowPageMessage(this, qtext::PromptNumber());
        return;
    }
    DecimalAngle = degrees;
    decimal_->ChangeValue(Ui(qtools::DecimalText(degrees)));
}

void CToolsDlg::OnSolveTriangle(int button) {
    // The four texts are matched by position. All are strings, so a swapped pair would still
    // compile and put one side's value in another's place.
    qtools::Triangle t{alpha_->GetValue().utf8_string(), adjacent_->GetValue().utf8_string(),
                       opposite_->GetValue().utf8_string(), hypotenuse_->GetValue().utf8_string()};
    const std::string message = qtools::SolveTriangle(button, t);
    // SolveTriangle works on t in place, and the fields are rewritten even when it returns a
    // message, so they already show the contents of t when the message appears.
    alpha_->ChangeValue(Ui(t.alpha));
    adjacent_->ChangeValue(Ui(t.ab));
    opposite_->ChangeValue(Ui(t.bc));
    hypotenuse_->ChangeValue(Ui(t.ac));
    if (!message.empty()) qui::ShowPageMessage(this, message);
}

// wxDialog calls this when OK is pressed, and false keeps the dialog open with the focus in the
// decimal field. The text must first read as a number and then lie in range.
bool CToolsDlg::Validate() {
    double value = 0;
    const std::string message =
        qtext::TakeNumber(decimal_->GetValue().utf8_string(), DecimalAngle, value);
    if (!message.empty()) {
        qui::ShowPageMessage(this, message);
        decimal_->SetFocus();
        return false;
    }
    // Both ends are allowed: 0 and 360 pass, 360.5 is refused.
    if (value < 0 || value > 360) {
        qui::ShowPageMessage(this, qtext::PromptRange(0, 360));
        decimal_->SetFocus();
        return false;
    }
    // Stored only after both checks, so a refused entry does not disturb the earlier angle.
    DecimalAngle = value;
    DmsText = angleEdit_->GetValue().utf8_string();
    return wxDialog::Validate();
}
