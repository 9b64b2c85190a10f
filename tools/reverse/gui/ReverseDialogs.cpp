/*
 * Lets the user enter the measured lines and points, run the reverse design and see or use its
 * result. The main dialog works on Design; the dialogs for a line, a point and the search ranges
 * each edit a copy, which is written back only after wxID_OK. TransferDataFromWindow brings typed
 * texts into Design before work that needs them, and TransferDataToWindow shows Design again
 * afterwards. A search runs inside the button's handler and lets events through to show its
 * progress, so other handlers can run in the middle of it. The Searching flag holds back those
 * that would change the rows, and makes the global search button act as a stop button.
 */
#include "tools/reverse/gui/ReverseDialogs.h"

#include <cmath>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "dial/DialData.h"
#include "platform/text/FieldText.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "tools/reverse/ReverseDataFile.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"

namespace {

// wxString::FromUTF8 returns an empty string for bytes that are not valid UTF-8, so such a text
// shows as blank.
wxString Ui(const std::string& utf8) { return wxString::FromUTF8(utf8.c_str()); }
std::string Utf8(const wxString& text) { return text.utf8_string(); }
void Say(wxWindow* parent, const std::string& italian) { qui::ShowPageMessage(parent, italian); }

// The entries run from 0 to 24, whole hours only; the half hour has its own check box. The id is
// that of the line dialog also when the point dialog calls this, so the point dialog's kHourId
// must have the same value for its context help to find the box.
wxComboBox* HourList(wxWindow* parent) {
    wxArrayString hours;
    for (int h = 0; h <= 24; ++h) hours.Add(wxString::Format("%d", h));
    return new wxComboBox(parent, CLineParamsDlg::kHourId, wxString(), wxDefaultPosition, wxDefaultSize, hours,
                          wxCB_READONLY);
}

// The position in the list is the kind number that the dialogs read back with GetSelection, so the
// names must stay in the order of the kinds and the list unsorted.
wxComboBox* KindList(wxWindow* parent, int id, const char* const* names, int count) {
    wxArrayString items;
    for (int i = 0; i < count; ++i) items.Add(qres::Tr(names[i]));
    return new wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, items, wxCB_READONLY);
}

// The text must match an entry exactly: "7" is found, "07" is not and leaves the box empty.
void SetHourText(wxComboBox* hour, const std::string& text) {
    const int at = hour->FindString(Ui(text), true);
    hour->SetSelection(at);  // wxNOT_FOUND clears it
}

// The handler keeps the topic pointer, not a copy, so the text must live as long as the dialog;
// the callers pass literals.
void BindHelp(wxDialog* dialog, int helpId, const char* topic) {
    dialog->Bind(wxEVT_BUTTON, [dialog, topic](wxCommandEvent&) { qui::OpenHelpTopic(dialog, topic); },
                 helpId);
}

// The context help of the line and point dialogs: the x and y edits of the ten rows (the point
// dialog has only the first), then the dialog's own pairs.
qui::ContextHelpPairs RowsHelp(std::initializer_list<qui::ContextHelpPair> own) {
    qui::ContextHelpPairs pairs;
    for (int row = 1; row <= 10; ++row) {
        pairs.push_back({CLineParamsDlg::XId(row), 2155});
        pairs.push_back({CLineParamsDlg::YId(row), 2160});
    }
    pairs.insert(pairs.end(), own);
    // The zero pair closes the list and so has to come after the dialog's own pairs.
    pairs.push_back({0, 0});
    return pairs;
}

}  // namespace

// ---- one line ----

CLineParamsDlg::CLineParamsDlg(wxWindow* parent, const qreverse::LineEdit& edit)
    : wxDialog(parent, wxID_ANY, qres::Tr("Parametri di una linea")), Edit(edit) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 3));
    grid->Add(new wxStaticText(this, wxID_ANY, wxString()));
    grid->Add(new wxStaticText(this, wxID_ANY, "x"), 0, wxALIGN_CENTER);
    grid->Add(new wxStaticText(this, wxID_ANY, "y"), 0, wxALIGN_CENTER);
    for (int r = 1; r <= 10; ++r) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::Format("%d", r)), 0, wxALIGN_CENTER_VERTICAL);
        // The ids count rows from 1 and the arrays from 0. Each x is created just before its y, so
        // the Tab key goes across a row before it goes down.
        x_[r - 1] = new wxTextCtrl(this, XId(r));
        y_[r - 1] = new wxTextCtrl(this, YId(r));
        grid->Add(x_[r - 1]);
        grid->Add(y_[r - 1]);
    }
    top->Add(grid, 0, wxALL, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, qres::Tr("tipo di linea")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    kind_ = KindList(this, kKindId, qreverse::kLineKindList, kLineKindCount);
    row->Add(kind_, 0, wxRIGHT, 12);
    row->Add(new wxStaticText(this, wxID_ANY, qres::Tr("ora")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    hour_ = HourList(this);
    row->Add(hour_, 0, wxRIGHT, 12);
    half_ = new wxCheckBox(this, kHalfHourId, qres::Tr("+ 1/2 ora"));
    row->Add(half_, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxLEFT | wxRIGHT, 8);
    top->Add(qui::OkCancelHelpButtons(this, kHelpId), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    // This handler takes the place of wxDialog's own handling of OK, which would close the dialog
    // without the checks, so OnOk has to read the controls itself.
    Bind(wxEVT_BUTTON, &CLineParamsDlg::OnOk, this, wxID_OK);
    BindHelp(this, kHelpId, "html\\ParametriLinea.htm");
    qui::BindContextHelp(this, RowsHelp({{kKindId, 2165}, {kHourId, 2170}, {kHelpId, 2175}, {kHalfHourId, 2205}}));
    CentreOnParent();
}

// wxWidgets calls this when the dialog opens, which is why the constructor leaves the controls
// empty. ChangeValue sets a text without sending a text event.
bool CLineParamsDlg::TransferDataToWindow() {
    for (int r = 0; r < 10; ++r) {
        x_[r]->ChangeValue(Ui(Edit.x[r]));
        y_[r]->ChangeValue(Ui(Edit.y[r]));
    }
    // A kind outside the list shows as no choice, so the user has to pick one instead of seeing a
    // wrong name.
    kind_->SetSelection(Edit.kind >= 0 && Edit.kind < kLineKindCount ? Edit.kind : wxNOT_FOUND);
    SetHourText(hour_, Edit.hour);
    half_->SetValue(Edit.halfHour != 0);
    return true;
}

// Copies without judging, so it always succeeds. No chosen kind becomes wxNOT_FOUND and no chosen
// hour an empty text; it is left to LineEditChecks to speak about them.
bool CLineParamsDlg::TransferDataFromWindow() {
    for (int r = 0; r < 10; ++r) {
        Edit.x[r] = Utf8(x_[r]->GetValue());
        Edit.y[r] = Utf8(y_[r]->GetValue());
    }
    Edit.kind = kind_->GetSelection();
    Edit.hour = hour_->GetSelection() == wxNOT_FOUND ? std::string() : Utf8(hour_->GetStringSelection());
    Edit.halfHour = half_->GetValue() ? 1 : 0;
    return true;
}

// Each complaint is shown in turn and the dialog stays open until there are none. Edit has by then
// taken the refused texts, which does no harm to the caller's line, as that is written only after
// wxID_OK.
void CLineParamsDlg::OnOk(wxCommandEvent&) {
    TransferDataFromWindow();
    const auto said = qreverse::LineEditChecks(Edit);
    for (const char* message : said) Say(this, message);
    if (said.empty()) EndModal(wxID_OK);
}

// ---- one point ----

CPointParamsDlg::CPointParamsDlg(wxWindow* parent, const qreverse::PointEdit& edit)
    : wxDialog(parent, wxID_ANY, qres::Tr("Parametri di un punto")), Edit(edit) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, wxSize(6, 4));
    // The controls are created before they are placed in the grid, so the Tab key follows the
    // order x, y, kind, hour here and not the order of the Add calls.
    x_ = new wxTextCtrl(this, kXId);
    y_ = new wxTextCtrl(this, kYId);
    kind_ = KindList(this, kKindId, qreverse::kPointKindList, kPointKindCount);
    hour_ = HourList(this);
    grid->Add(new wxStaticText(this, wxID_ANY, "x"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(x_);
    grid->Add(new wxStaticText(this, wxID_ANY, "y"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(y_);
    grid->Add(new wxStaticText(this, wxID_ANY, qres::Tr("tipo di punto")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(kind_);
    grid->Add(new wxStaticText(this, wxID_ANY, qres::Tr("ora")), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(hour_);
    top->Add(grid, 0, wxALL, 8);
    half_ = new wxCheckBox(this, kHalfHourId, qres::Tr("+ 1/2 ora"));
    top->Add(half_, 0, wxLEFT | wxRIGHT, 8);
    top->Add(qui::OkCancelHelpButtons(this, kHelpId), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CPointParamsDlg::OnOk, this, wxID_OK);
    BindHelp(this, kHelpId, "html\\ParametriPunto.htm");
    // RowsHelp also lists ids for rows 2 to 10, which have no edits in this dialog.
    qui::BindContextHelp(this, RowsHelp({{kKindId, 2180}, {kHourId, 2170}, {kHelpId, 2185}, {kHalfHourId, 2205}}));
    CentreOnParent();
}

// As in the line dialog, a kind outside the list or an hour without an entry clears its box.
bool CPointParamsDlg::TransferDataToWindow() {
    x_->ChangeValue(Ui(Edit.x));
    y_->ChangeValue(Ui(Edit.y));
    kind_->SetSelection(Edit.kind >= 0 && Edit.kind < kPointKindCount ? Edit.kind : wxNOT_FOUND);
    SetHourText(hour_, Edit.hour);
    half_->SetValue(Edit.halfHour != 0);
    return true;
}

// Reads the controls as they stand and always returns true; PointEditChecks judges the result in
// OnOk.
bool CPointParamsDlg::TransferDataFromWindow() {
    Edit.x = Utf8(x_->GetValue());
    Edit.y = Utf8(y_->GetValue());
    Edit.kind = kind_->GetSelection();
    Edit.hour = hour_->GetSelection() == wxNOT_FOUND ? std::string() : Utf8(hour_->GetStringSelection());
    Edit.halfHour = half_->GetValue() ? 1 : 0;
    return true;
}

// Works like the OK of the line dialog: read, show each complaint, and close only when there is
// none.
void CPointParamsDlg::OnOk(wxCommandEvent&) {
    TransferDataFromWindow();
    const auto said = qreverse::PointEditChecks(Edit);
    for (const char* message : said) Say(this, message);
    if (said.empty()) EndModal(wxID_OK);
}

// ---- search ranges ----

namespace {
// The limits themselves are allowed values. With checked false the bounds are not looked at, and
// the edit only has to hold a number; this is the case for the longitude step.
struct RangeLimit {
    double low, high;
    bool checked;
};
// Minimum, maximum, step of latitude, longitude, declination, inclination.
constexpr RangeLimit kRangeLimits[12] = {{-90, 90, true},   {-90, 90, true},   {1, 45, true},
                                         {-180, 180, true}, {-180, 180, true}, {0, 0, false},
                                         {-180, 180, true}, {-180, 180, true}, {1, 90, true},
                                         {0, 180, true},    {0, 180, true},    {1, 90, true}};
}  // namespace

// The edits, kRangeLimits and Ranges share one numbering, 3 * row + column: the maximum of the
// declination is 3 * 2 + 1 = 7. A change in the order of the rows or columns must be made in all
// three.
CSearchRangeDlg::CSearchRangeDlg(wxWindow* parent, const std::array<double, 12>& ranges)
    : wxDialog(parent, wxID_ANY, qres::Tr("Parametri di ricerca avanzati")), Ranges(ranges) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(4, wxSize(6, 4));
    grid->Add(new wxStaticText(this, wxID_ANY, wxString()));
    for (const char* title : {"minimo", "massimo", "passo"})
        grid->Add(new wxStaticText(this, wxID_ANY, qres::Tr(title)), 0, wxALIGN_CENTER);
    const char* rows[4] = {"Latitudine", "Longitudine", "Declinazione", "Inclinazione"};
    for (int r = 0; r < 4; ++r) {
        grid->Add(new wxStaticText(this, wxID_ANY, qres::Tr(rows[r])), 0, wxALIGN_CENTER_VERTICAL);
        for (int c = 0; c < 3; ++c) {
            edits_[3 * r + c] = new wxTextCtrl(this, kFirstEditId + 3 * r + c);
            grid->Add(edits_[3 * r + c]);
        }
    }
    top->Add(grid, 0, wxALL, 8);
    // OK has no handler of its own here, so wxDialog's default applies: it calls
    // TransferDataFromWindow and closes only if that returns true.
    auto* restore = new wxButton(this, kRestoreId, qres::Tr("Ripristina"));
    top->Add(qui::OkCancelHelpButtons(this, kHelpId, {restore}), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    Bind(wxEVT_BUTTON, &CSearchRangeDlg::OnRestoreDefaults, this, kRestoreId);
    BindHelp(this, kHelpId, "html\\ParametriInversi.htm");
    qui::ContextHelpPairs help;
    for (int i = 0; i < 12; ++i) help.push_back({kFirstEditId + i, 2390 + 5 * i});
    help.insert(help.end(), {{kHelpId, 2450}, {kRestoreId, 2460}, {0, 0}});
    qui::BindContextHelp(this, std::move(help));
    CentreOnParent();
}

bool CSearchRangeDlg::TransferDataToWindow() {
    for (int i = 0; i < 12; ++i) edits_[i]->ChangeValue(Ui(qtext::Format("%g", Ranges[i])));
    return true;
}

// Nothing is stored until the whole set has passed: the numbers go into a local array, and a
// refusal leaves Ranges as it was. The first edit that fails is reported and gets the focus, and
// the rest wait for the next OK.
bool CSearchRangeDlg::TransferDataFromWindow() {
    std::array<double, 12> read{};
    for (int i = 0; i < 12; ++i) {
        const RangeLimit& limit = kRangeLimits[i];
        double v;
        if (!qtext::ReadNumber(Utf8(edits_[i]->GetValue()), v)) {
            Say(this, qtext::PromptNumber());
            edits_[i]->SetFocus();
            return false;
        }
        if (limit.checked && (v < limit.low || v > limit.high)) {
            Say(this, qtext::PromptRange(limit.low, limit.high));
            edits_[i]->SetFocus();
            return false;
        }
        read[i] = v;
    }
    std::string message;
    // The limits above look at one number at a time; this looks at the twelve together, so no
    // single edit gets the focus when it refuses.
    if (!qreverse::RangesWalkable(read, &message)) {
        Say(this, message);
        return false;
    }
    Ranges = read;
    return true;
}

// Changes this dialog's copy only. The caller takes the ranges after OK, so Cancel still keeps the
// earlier ones.
void CSearchRangeDlg::OnRestoreDefaults(wxCommandEvent&) {
    Ranges = qreverse::kDefaultSearchRanges;
    TransferDataToWindow();
}

// ---- report ----

CReverseResultsDlg::CReverseResultsDlg(wxWindow* parent, const std::string& report)
    : wxDialog(parent, wxID_ANY, qres::Tr("Risultati del progetto inverso"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    edit_ = new wxTextCtrl(this, kReportId, wxString(), wxDefaultPosition, wxSize(520, 360),
                           wxTE_MULTILINE | wxTE_READONLY);
    // The report's line breaks are CR LF; the edit shows one break for each.
    wxString text = Ui(report);
    text.Replace("\r\n", "\n");
    edit_->ChangeValue(text);
    // The edit has the stretch factor 1 and the buttons 0, so a larger window gives its added
    // height to the text.
    top->Add(edit_, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateSeparatedButtonSizer(wxOK), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
    // Opens at the end of the report with nothing selected.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // The same event also comes when the dialog is hidden, and then there is nothing to
        // scroll.
        if (!event.IsShown()) return;
        const long end = edit_->GetLastPosition();
        edit_->SetSelection(end, end);
        edit_->SetInsertionPointEnd();
        edit_->ShowPosition(end);
    });
    CentreOnParent();
}

// ---- the reverse-design dialog ----

namespace {
// The ids of the line summaries follow no single run, so they need a table. The other controls of
// a row have a base id plus the row counted from 0.
constexpr int kLineSummaryIds[10] = {1030, 1029, 32873, 32874, 32875, 32876, 32877, 32878, 32879, 32880};
// Ids from kWxIdOffset up are mapped by qres::WxId and smaller ones stay as they are. An id that
// is mapped where the control is created must also be mapped in Bind and in the help pairs, or the
// handler and the help would not be found.
int Id(int id) { return id >= qres::kWxIdOffset ? qres::WxId(id) : id; }
}  // namespace

// Builds the ten rows of lines and points, the parameter boxes and the buttons. Values are not
// filled in here but in PrepareControls, which ShowModal runs at each opening.
CReverseDesignDlg::CReverseDesignDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, qres::Tr("Dati per il progetto inverso")) {
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    for (int side = 0; side < 2; ++side) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, qres::Tr(side == 0 ? "   linee   " : "   punti   "));
        auto* grid = new wxFlexGridSizer(4, wxSize(4, 2));
        grid->AddGrowableCol(1);
        for (int r = 0; r < 10; ++r) {
            const int summaryId = side == 0 ? kLineSummaryIds[r] : 32882 + r;
            const int modifyId = (side == 0 ? 32829 : 32840) + r;
            const int deleteId = (side == 0 ? 32851 : 32862) + r;
            auto* summary = new wxTextCtrl(box->GetStaticBox(), Id(summaryId), wxString(), wxDefaultPosition,
                                           wxSize(260, -1), wxTE_READONLY);
            (side == 0 ? lineSummary_ : pointSummary_)[r] = summary;
            grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, wxString::Format("%d", r + 1)), 0,
                      wxALIGN_CENTER_VERTICAL);
            grid->Add(summary, 1, wxEXPAND);
            grid->Add(new wxButton(box->GetStaticBox(), Id(modifyId), qres::Tr("modifica"), wxDefaultPosition,
                                   wxDefaultSize, wxBU_EXACTFIT));
            grid->Add(new wxButton(box->GetStaticBox(), Id(deleteId), qres::Tr("elimina"), wxDefaultPosition,
                                   wxDefaultSize, wxBU_EXACTFIT));
            // The row and the side are captured by value, since both loop variables are gone by
            // the time a button is pressed.
            Bind(wxEVT_BUTTON, [this, r, side](wxCommandEvent&) { side == 0 ? OnModifyLine(r) : OnModifyPoint(r); },
                 Id(modifyId));
            Bind(wxEVT_BUTTON, [this, r, side](wxCommandEvent&) { side == 0 ? OnDeleteLine(r) : OnDeletePoint(r); },
                 Id(deleteId));
        }
        box->Add(grid, 1, wxEXPAND | wxALL, 4);
        groups->Add(box, 1, wxEXPAND | wxALL, 4);
    }
    top->Add(groups, 1, wxEXPAND);

    // The parameters: group, label, text slot, box.
    struct Field {
        const char* group;
        const char* label;
        int slot;
        int hold;
    };
    // Fields of one group must stand next to each other, because a new box is opened whenever the
    // group name changes. The transfer routines go through texts_ and holds_ by slot without
    // testing for null, so a new slot or hold needs its control made here.
    const Field fields[] = {
        {"coordinate", "latitudine", qreverse::kLatitude, qreverse::HoldLatitude},
        {"coordinate", "longitudine", qreverse::kLongitude, qreverse::HoldLongitude},
        {"quadrante", "declinazione", qreverse::kDeclination, qreverse::HoldDeclination},
        {"quadrante", "inclinazione", qreverse::kInclination, qreverse::HoldInclination},
        {"ortostilo", "lunghezza", qreverse::kGnomon, qreverse::HoldGnomon},
        {"ortostilo", "posizione x,y", qreverse::kFootX, qreverse::HoldFoot},
        {"distorsione vert.", "", qreverse::kDistortion, qreverse::HoldDistortion},
    };
    auto* params = new wxBoxSizer(wxHORIZONTAL);
    wxStaticBoxSizer* box = nullptr;
    const char* group = "";
    for (const Field& f : fields) {
        // The starting name is empty and differs from each group's, so the first pass always makes
        // a box before it is used.
        if (std::string(group) != f.group) {
            box = new wxStaticBoxSizer(wxVERTICAL, this, qres::Tr(f.group));
            // Wide enough for its title.
            box->SetMinSize(wxSize(box->GetStaticBox()->GetTextExtent(qres::Tr(f.group)).x + 24, -1));
            params->Add(box, 0, wxEXPAND | wxALL, 4);
            group = f.group;
        }
        wxWindow* owner = box->GetStaticBox();
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (*f.label) row->Add(new wxStaticText(owner, wxID_ANY, qres::Tr(f.label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        texts_[f.slot] = new wxTextCtrl(owner, kTextIds[f.slot], wxString(), wxDefaultPosition, wxSize(70, -1));
        row->Add(texts_[f.slot], 0, wxRIGHT, 2);
        // The foot of the gnomon has two texts but one hold box, so both coordinates are held or
        // left free together.
        if (f.slot == qreverse::kFootX) {
            texts_[qreverse::kFootY] =
                new wxTextCtrl(owner, kTextIds[qreverse::kFootY], wxString(), wxDefaultPosition, wxSize(70, -1));
            row->Add(texts_[qreverse::kFootY], 0, wxRIGHT, 2);
        }
        holds_[f.hold] = new wxCheckBox(owner, kHoldIds[f.hold], wxString());
        holds_[f.hold]->SetToolTip(qres::Tr("fisso"));
        row->Add(holds_[f.hold], 0, wxALIGN_CENTER_VERTICAL);
        box->Add(row, 0, wxALL, 2);
    }
    top->Add(params, 0, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    global_ = new wxButton(this, kGlobalId, qres::Tr("Ricerca globale"));
    buttons->Add(global_, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kLocalId, qres::Tr("Ricerca locale")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kInsertId, qres::Tr("Inserisci nel progetto")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kAdvancedId, qres::Tr("Parametri avanzati...")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kOpenId, qres::Tr("Apri...")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, kSaveId, qres::Tr("Salva...")), 0, wxRIGHT, 4);
    top->Add(buttons, 0, wxALL, 4);
    top->Add(qui::OkCancelHelpButtons(this, kHelpId), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);

    Bind(wxEVT_BUTTON, &CReverseDesignDlg::OnGlobalSearch, this, kGlobalId);
    Bind(wxEVT_BUTTON, &CReverseDesignDlg::OnLocalSearch, this, kLocalId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { InsertIntoProject(); }, kInsertId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdvancedParameters(); }, kAdvancedId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LoadReverseData(); }, kOpenId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveReverseData(); }, kSaveId);
    BindHelp(this, kHelpId, "html\\ParametriInversi.htm");
    qui::ContextHelpPairs help;
    for (int r = 0; r < 10; ++r) {
        help.insert(help.end(), {{Id(kLineSummaryIds[r]), 2050}, {Id(32882 + r), 2055}, {Id(32829 + r), 2060},
                                 {Id(32840 + r), 2065}, {Id(32851 + r), 2070}, {Id(32862 + r), 2075}});
    }
    help.insert(help.end(), {{kGlobalId, 2080}, {kLocalId, 2085}, {kInsertId, 2090}, {1040, 2095}, {1044, 2100},
                             {1118, 2105}, {1076, 2110}, {1077, 2115}, {1114, 2120}, {1115, 2125}, {1116, 2130},
                             {1117, 2135}, {kOpenId, 2140}, {kSaveId, 2145}, {kHelpId, 2150}, {1041, 2190},
                             {1119, 2195}, {1045, 2290}, {1120, 2295}, {1159, 2380}, {1121, 2385},
                             {kAdvancedId, 2455}, {0, 0}});
    qui::BindContextHelp(this, std::move(help));
    // OK and Cancel cannot act during a search, nor can the close box.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // A close that may not be refused still goes through, even during a search.
        if (Searching && event.CanVeto()) event.Veto();
        else event.Skip();
    });
    // The report is shown through a replaceable function; SearchAndFit tests it first, so it may
    // also be left empty.
    ShowReport = [this](const std::string& report) {
        CReverseResultsDlg results(this, report);
        results.ShowModal();
    };
    CentreOnParent();
}

// The opening rules come first because the controls are then filled from Design. DialType must be
// set by this time: an inclined dial can use declination, inclination and distortion, a vertical
// one not the inclination, and a horizontal one none of the three.
void CReverseDesignDlg::PrepareControls() {
    Searching = 0;
    Design.ApplyOpeningRules();
    TransferDataToWindow();
    texts_[qreverse::kLongitude]->Enable(Design.LongitudeEnabled());
    holds_[qreverse::HoldLongitude]->Enable(Design.LongitudeEnabled());
    const bool declination = Design.DialType != DialKind::Horizontal, inclination = Design.DialType == DialKind::Inclined;
    const bool distortion = Design.DialType != DialKind::Horizontal;
    texts_[qreverse::kDeclination]->Enable(declination);
    holds_[qreverse::HoldDeclination]->Enable(declination);
    texts_[qreverse::kInclination]->Enable(inclination);
    holds_[qreverse::HoldInclination]->Enable(inclination);
    texts_[qreverse::kDistortion]->Enable(distortion);
    holds_[qreverse::HoldDistortion]->Enable(distortion);
}

// Preparing at each opening and not in the constructor lets the same dialog be shown again after
// Design has changed.
int CReverseDesignDlg::ShowModal() {
    PrepareControls();
    return wxDialog::ShowModal();
}

bool CReverseDesignDlg::TransferDataToWindow() {
    for (int s = 0; s < qreverse::kSlotCount; ++s) texts_[s]->ChangeValue(Ui(Design.Texts[s]));
    for (int h = 0; h < qreverse::kHoldCount; ++h) holds_[h]->SetValue(Design.Holds[h] != 0);
    ShowSummaries();
    return true;
}

// The lines and points are not read here, since their rows only show summaries and the row
// handlers change Design directly.
bool CReverseDesignDlg::TransferDataFromWindow() {
    for (int s = 0; s < qreverse::kSlotCount; ++s) Design.TakeText(s, Utf8(texts_[s]->GetValue()));
    for (int h = 0; h < qreverse::kHoldCount; ++h) Design.Holds[h] = holds_[h]->GetValue() ? 1 : 0;
    return true;
}

// The summary routines get their translations through a function that takes the Italian text and
// returns UTF-8, so wxString does not have to pass through them.
void CReverseDesignDlg::ShowSummaries() {
    const qreverse::TextFn tr = [](const char* italian) { return Utf8(qres::Tr(italian)); };
    for (int r = 0; r < 10; ++r) {
        lineSummary_[r]->ChangeValue(Ui(qreverse::LineSummary(Design.Lines[r], tr)));
        pointSummary_[r]->ChangeValue(Ui(qreverse::PointSummary(Design.Points[r], tr)));
    }
}

// The row buttons stay enabled during a search, so the test on Searching is what keeps a click
// from changing the data under it. The dialog gets a copy, and Design.Lines changes only after OK.
void CReverseDesignDlg::OnModifyLine(int row) {
    if (Searching) return;
    CLineParamsDlg dlg(this, qreverse::LineEditOf(Design.Lines[row]));
    if (dlg.ShowModal() != wxID_OK) return;
    qreverse::ApplyLineEdit(dlg.Edit, Design.Lines[row]);
    ShowSummaries();
}

void CReverseDesignDlg::OnModifyPoint(int row) {
    if (Searching) return;
    CPointParamsDlg dlg(this, qreverse::PointEditOf(Design.Points[row]));
    if (dlg.ShowModal() != wxID_OK) return;
    qreverse::ApplyPointEdit(dlg.Edit, Design.Points[row]);
    ShowSummaries();
}

// The row is cleared in Design at once and without a question; it does not wait for the OK of the
// main dialog.
void CReverseDesignDlg::OnDeleteLine(int row) {
    if (Searching) return;
    Design.Lines[row].Clear();
    lineSummary_[row]->ChangeValue(wxString());
}

void CReverseDesignDlg::OnDeletePoint(int row) {
    if (Searching) return;
    Design.Points[row].Clear();
    pointSummary_[row]->ChangeValue(wxString());
}

// During a search a second click arrives here while the first call is still running below it. It
// only sets the flag and returns, leaving the running search to end by itself. A new run clears
// the flag first, so that an earlier stop does not carry over.
void CReverseDesignDlg::OnGlobalSearch(wxCommandEvent&) {
    if (Searching) {
        Design.StopRequested = 1;
        return;
    }
    Design.StopRequested = 0;
    SearchAndFit(true);
}

// Unlike the global button this one does not stop anything; during a search it is disabled, and
// the test covers a click that still gets through.
void CReverseDesignDlg::OnLocalSearch(wxCommandEvent&) {
    if (Searching) return;
    Design.StopRequested = 0;
    SearchAndFit(false);
}

// The global button is left out because it serves as STOP meanwhile. An id without a window is
// skipped.
void CReverseDesignDlg::EnableWhileSearching(bool searching) {
    for (int id : {int(kLocalId), int(kInsertId), int(wxID_OK), int(wxID_CANCEL), int(kOpenId), int(kSaveId),
                   int(kHelpId)})
        if (wxWindow* w = FindWindow(id)) w->Enable(!searching);
}

// The common course of both searches. Searching is set before anything else, so that a handler run
// by the event loop in between already finds it. The typed texts are then read into Design, the
// search runs, and the label, the buttons and the flag are put back at the end.
void CReverseDesignDlg::SearchAndFit(bool global) {
    Searching = 1;
    globalLabel_ = global_->GetLabel();
    global_->SetLabel("STOP");
    EnableWhileSearching(true);
    TransferDataFromWindow();
    qreverse::SearchHooks hooks;
    hooks.message = [this](const std::string& italian) { Say(this, italian); };
    // Shows the trial values in the text boxes and lets waiting events run, which is also how a
    // click on STOP gets in. With the argument true, a Yield inside another returns quietly
    // instead of raising an assertion.
    hooks.showNode = [this] {
        for (int s = 0; s < qreverse::kSlotCount; ++s) texts_[s]->ChangeValue(Ui(Design.Texts[s]));
        wxBeginBusyCursor();
        wxTheApp->Yield(true);
        wxEndBusyCursor();
    };
    hooks.confirmStop = [this] {
        return qui::ShowMessage(qres::Tr(qreverse::kMsgConfirmStop), qres::Str(qres::IDS_APP_TITLE),
                                wxYES_NO | wxICON_WARNING, this) == wxYES;
    };
    qreverse::SearchResult result;
    {
        // The inner block ends the wait cursor before the report opens.
        wxBusyCursor wait;
        result = Design.SearchAndFit(global, hooks);
    }
    if (result.fitted) {
        TransferDataToWindow();
        // The report is modal and Searching is still set while it is open, so the restoring steps
        // below wait until it is closed.
        if (ShowReport) ShowReport(result.report);
    } else {
        // No result: the texts as typed (a global walk showed its nodes in them).
        for (int s = 0; s < qreverse::kSlotCount; ++s) texts_[s]->ChangeValue(Ui(Design.Texts[s]));
        holds_[qreverse::HoldLongitude]->SetValue(Design.Holds[qreverse::HoldLongitude] != 0);
    }
    global_->SetLabel(globalLabel_);
    EnableWhileSearching(false);
    Searching = 0;
}

// Only the lines and points go into the file; the parameter texts, holds and search ranges do not.
void CReverseDesignDlg::SaveReverseData() {
    if (Searching) return;
    qui::SaveRequest request{qres::Tr("Salva"), "Reverse Engineering Data (*.red)|*.red;*.RED", this};
    const wxString typed = qui::AskSavePath(request);
    if (typed.empty()) return;
    wxString path = typed;
    // The ending is compared without regard to case: "muro" becomes "muro.red" and "MURO.RED"
    // stays. The question about replacing gets both names, because the completed one may be a
    // different file from the one chosen.
    if (!path.Lower().EndsWith(".red")) path += ".red";
    if (!qui::ConfirmReplace(typed, path, this)) return;
    std::string message;
    if (!qreverse::WriteReverseDataFile(std::string(path.fn_str()), Design.Lines, Design.Points, message))
        Say(this, message);
}

void CReverseDesignDlg::LoadReverseData() {
    if (Searching) return;
    qui::SaveRequest request{qres::Tr("Apri"), "Reverse Engineering Data (*.red)|*.red;*.RED", this};
    const wxString path = qui::AskOpenPath(request);
    if (path.empty()) return;
    // The last step rewrites the parameter boxes from Design, so texts typed since the last
    // transfer must be taken in first or they would be lost.
    TransferDataFromWindow();
    std::string message;
    if (!qreverse::ReadReverseDataFile(std::string(path.fn_str()), Design.Lines, Design.Points, message)) {
        Say(this, message);
        return;
    }
    TransferDataToWindow();
    if (!message.empty()) Say(this, message);  // bytes after the data, not read
}

// Does nothing without a Dial. The values are fetched together before the first is assigned, so a
// refusal by InsertionValues leaves the project's dial as it was. The foot's position and the
// distortion are not passed on.
void CReverseDesignDlg::InsertIntoProject() {
    if (Searching || !Dial) return;
    TransferDataFromWindow();
    double latitude, longitude, declination, inclination, gnomon;
    std::string message;
    if (!Design.InsertionValues(latitude, longitude, declination, inclination, gnomon, message)) {
        Say(this, message);
        return;
    }
    Dial->Latitude = latitude;
    Dial->Longitude = longitude;
    Dial->Declination = declination;
    Dial->Inclination = inclination;
    Dial->OrthoStileLength = gnomon;
    Dial->ParametersDefined = 1;
    // The computation comes after the assignments, since it is to work on the new parameters. A
    // Document is optional; marking it modified lets wxWidgets ask about saving when it is closed.
    Dial->ComputeDial();
    if (Document) Document->Modify(true);
}

// The ranges are edited as a copy and replace those in Design only after OK, by which time the
// range dialog has checked them.
void CReverseDesignDlg::OnAdvancedParameters() {
    CSearchRangeDlg dlg(this, Design.SearchRanges);
    if (dlg.ShowModal() == wxID_OK) Design.SearchRanges = dlg.Ranges;
}
