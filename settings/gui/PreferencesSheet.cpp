/*
 * Builds a sheet of three line-style pages and one general page over a PreferencesModel, and runs
 * it for the caller. RunPreferences fills the model from the settings, shows the sheet and copies
 * the model back only on confirmation, so cancelling leaves the settings untouched. A page's Load
 * moves model values into its controls; its Leave moves them back and may refuse. The swatches
 * bypass this exchange and write chosen colours straight into the model.
 */
#include "settings/gui/PreferencesSheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/Strings.h"
#include "settings/gui/ColorSwatch.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"

using qres::Tr;

namespace {

constexpr int kRowsPerColumn = 10;

void ShowSheetMessage(wxWindow* parent, const char* text) {
    qui::ShowMessage(Tr(text), qres::Str(qres::IDS_APP_TITLE), wxOK | wxICON_EXCLAMATION, parent);
}

wxString Integer(std::int32_t v) { return wxString::Format("%d", v); }

}  // namespace

CPreferencePage::CPreferencePage(wxWindow* parent, qsettings::PreferencesModel& model)
    : wxPanel(parent, wxID_ANY), model_(model) {}

// ---- line-style pages --------------------------------------------------------------------------

CPreferenceLinePage::CPreferenceLinePage(wxWindow* parent, qsettings::PreferencesModel& model, int index)
    : CPreferencePage(parent, model), index_(index) {
    // The swatches made below keep pointers into this page's Colors, so the model must stay in
    // place for as long as they exist.
    qsettings::LinePage& page = model_.Lines[static_cast<std::size_t>(index_)];
    const int editWidth = FromDIP(56);
    const int gap = FromDIP(24);

    // Two columns of ten rows (label, width edit, room for the swatch), each under the heads
    // "spessore" and "colore". The swatches are placed by hand beside their edits.
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int column = 0; column < 2; ++column) {
        auto* grid = new wxFlexGridSizer(3, FromDIP(wxSize(8, 4)));
        // An empty cell above the labels keeps the two heads over the second and third grid
        // columns.
        grid->AddSpacer(0);
        grid->Add(new wxStaticText(this, wxID_ANY, Tr("spessore")), 0, wxALIGN_CENTER_HORIZONTAL);
        grid->Add(new wxStaticText(this, wxID_ANY, Tr("colore")), 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT,
                  editWidth / 2);
        // Column 0 takes rows 0 to 9 and column 1 rows 10 to 19. The same r indexes kLineRows,
        // edits_, Swatches and the page's Colors, so their orders have to agree.
        for (int r = column * kRowsPerColumn; r < (column + 1) * kRowsPerColumn; ++r) {
            const qsettings::LineRow& row = qsettings::kLineRows[static_cast<std::size_t>(r)];
            grid->Add(new wxStaticText(this, wxID_ANY, Tr(row.label)), 0, wxALIGN_CENTER_VERTICAL);
            auto* edit = new wxTextCtrl(this, row.editId, wxString(), wxDefaultPosition, wxSize(editWidth, -1),
                                        wxTE_RIGHT);
            // A row without a width still gets its edit, only disabled, because the swatch is
            // placed and hit-tested from the edit's rectangle.
            if (!row.width) edit->Disable();
            edits_[static_cast<std::size_t>(r)] = edit;
            grid->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
            // The swatch is not in the sizer; this spacer keeps its room free. An edit 56 pixels
            // wide reserves 84.
            grid->Add(editWidth + editWidth / 2, 1);
            Swatches[static_cast<std::size_t>(r)] =
                new CColorSwatch(this, &page.Colors[static_cast<std::size_t>(r)], edit);
        }
        columns->Add(grid, 0, column == 0 ? wxRIGHT : 0, gap);
    }

    auto* below = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    below->Add(new wxStaticText(this, wxID_ANY, Tr("ombra di tetti e balconi")), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString shades;
    for (const char* item : qsettings::kRoofShadowItems) shades.Add(Tr(item));
    roofShadow_ = new wxChoice(this, qsettings::kRoofShadowListId, wxDefaultPosition, wxDefaultSize, shades);
    below->Add(roofShadow_, 0, wxALIGN_CENTER_VERTICAL);
    below->Add(new wxStaticText(this, wxID_ANY, Tr("altezza dei caratteri")), 0, wxALIGN_CENTER_VERTICAL);
    font_ = new wxTextCtrl(this, qsettings::kFontEditId, wxString(), wxDefaultPosition, wxSize(editWidth, -1),
                           wxTE_RIGHT);
    below->Add(font_, 0, wxALIGN_CENTER_VERTICAL);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(columns, 0, wxALL, FromDIP(10));
    top->Add(below, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizer(top);
    // The order matters: Layout moves the edits, and the swatches are then placed from the edits'
    // new rectangles. The handler does not skip the event, so it has to do the layout itself.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) {
        Layout();
        PlaceSwatches();
    });
    // Laid out at once, so that every swatch has its place before the page is first shown.
    SetSize(GetBestSize());
    // Comes last because Load touches the edits, the list, the character-height field and the
    // swatches, which must all exist by then.
    Load();
}

void CPreferenceLinePage::PlaceSwatches() {
    for (CColorSwatch* swatch : Swatches) swatch->PlaceBesideEdit();
}

// Fills the controls from the model, replacing anything typed but not yet taken. ChangeValue sends
// no text event, which SetValue would.
void CPreferenceLinePage::Load() {
    const qsettings::LinePage& page = model_.Lines[static_cast<std::size_t>(index_)];
    for (int r = 0; r < qsettings::kWidthRows; ++r)
        edits_[static_cast<std::size_t>(r)]->ChangeValue(Integer(page.Widths[static_cast<std::size_t>(r)]));
    font_->ChangeValue(Integer(page.FontPercentage));
    // A stored choice outside the list selects nothing.
    const bool listed = page.RoofShadow >= 0 && page.RoofShadow < static_cast<int>(roofShadow_->GetCount());
    roofShadow_->SetSelection(listed ? page.RoofShadow : wxNOT_FOUND);
    // A repaint is enough here, since a swatch reads its colour through its pointer.
    for (CColorSwatch* swatch : Swatches) swatch->Refresh(true);
}

// Passes the raw texts to the model, which takes the page or returns a refusal. After a refusal
// the message is shown first; then the named field gets the focus with its text selected, so that
// typing replaces it. False tells the caller that the page was not accepted.
bool CPreferenceLinePage::Leave() {
    qsettings::LinePageTexts texts;
    for (int r = 0; r < qsettings::kWidthRows; ++r)
        texts.Widths[static_cast<std::size_t>(r)] = edits_[static_cast<std::size_t>(r)]->GetValue().utf8_string();
    texts.FontPercentage = font_->GetValue().utf8_string();
    // With nothing selected in the list, GetSelection gives wxNOT_FOUND (-1), and the model
    // receives that number as it is.
    const auto refusal = model_.TakeLinePage(index_, texts, roofShadow_->GetSelection());
    if (!refusal) return true;
    ShowSheetMessage(this, refusal->Message.c_str());
    // Field is an index into edits_ except when it equals kFontField, so that value is sorted out
    // before indexing.
    wxTextCtrl* field = refusal->Field == qsettings::Refusal::kFontField
                            ? font_
                            : edits_[static_cast<std::size_t>(refusal->Field)];
    field->SetFocus();
    field->SelectAll();
    return false;
}

// ---- general page ------------------------------------------------------------------------------

CPreferenceGeneral::CPreferenceGeneral(wxWindow* parent, qsettings::PreferencesModel& model)
    : CPreferencePage(parent, model) {
    using G = qsettings::GeneralPage;
    // Describes a two-way choice: the first button stands for 0 in the member and the second for
    // 1, as Load and Leave apply them.
    struct RadioPair {
        std::int32_t G::*member;
        const char* box;
        int firstId, secondId;
        const char *first, *second;
    };
    // The order here is the order on the page, two boxes to a row: latitude and longitude above,
    // inclination and declination below.
    static const RadioPair kAngles[4] = {
        {&G::LatitudeAngleType, "latitudine", 1266, 1267, "dd:mm:ss", "decimale"},
        {&G::LongitudeAngleType, "longitudine", 1268, 1269, "dd:mm:ss", "decimale"},
        {&G::InclinationAngleType, "inclinazione", 1272, 1273, "dd:mm:ss", "decimale"},
        {&G::DeclinationAngleType, "declinazione", 1270, 1271, "dd:mm:ss", "decimale"},
    };
    static const RadioPair kTables = {&G::ShowCoordParam, "Tabelle delle linee orarie", 1280, 1051,
                                 "mostra coordinate del punto ombra (x, y)",
                                 "mostra parametri solari (azimut, elevazione)"};

    // Builds one boxed pair and records its buttons with their model member in groups_[slot].
    // wxRB_GROUP on the first button starts a new group, so choosing in one pair does not clear
    // another.
    auto makeGroup = [this](wxWindow* parent, wxSizer* into, const RadioPair& pair, int flags, int border,
                            std::size_t slot) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, Tr(pair.box));
        wxWindow* inside = box->GetStaticBox();
        auto* first = new wxRadioButton(inside, pair.firstId, Tr(pair.first), wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
        auto* second = new wxRadioButton(inside, pair.secondId, Tr(pair.second));
        box->Add(first, 0, wxALL, FromDIP(4));
        box->Add(second, 0, wxALL, FromDIP(4));
        into->Add(box, 0, wxEXPAND | flags, border);
        groups_[slot] = Group{pair.member, first, second};
    };

    auto* angles = new wxStaticBoxSizer(wxVERTICAL, this, Tr("Introduzione di valori angolari"));
    auto* grid = new wxGridSizer(2, FromDIP(wxSize(4, 4)));
    for (std::size_t i = 0; i < 4; ++i) makeGroup(angles->GetStaticBox(), grid, kAngles[i], wxALL, FromDIP(4), i);
    angles->Add(grid, 0, wxEXPAND | wxALL, FromDIP(4));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(angles, 0, wxEXPAND | wxALL, FromDIP(10));
    // The angle pairs hold slots 0 to 3; this one takes slot 4, so Load and Leave treat it like
    // them.
    makeGroup(this, top, kTables, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10), 4);
    SetSizer(top);
    Load();
}

void CPreferenceGeneral::Load() {
    for (const Group& g : groups_) {
        // A stored choice that is neither button leaves both clear.
        const std::int32_t v = model_.General.*g.member;
        g.first->SetValue(v == 0);
        g.second->SetValue(v == 1);
    }
}

// Stores 0 or 1 according to the button that is set. With neither set the member keeps its value,
// so a stored 7 is not turned into a valid choice merely by leaving the page. Nothing here can be
// refused.
bool CPreferenceGeneral::Leave() {
    for (const Group& g : groups_) {
        if (g.first->GetValue()) model_.General.*g.member = 0;
        else if (g.second->GetValue()) model_.General.*g.member = 1;
    }
    return true;
}

// ---- the sheet ---------------------------------------------------------------------------------

CPreferences::CPreferences(wxWindow* parent, qsettings::PreferencesModel& model) : model_(model) {
    Create(parent, wxID_ANY, qres::Str(qres::IDS_PREFERENCES));
    wxBookCtrlBase* book = GetBookCtrl();
    // The counter serves both as the page's place in the book and as its index in the model's
    // Lines, so the line-style pages have to be added first and in this order.
    for (int i = 0; i < 3; ++i)
        book->AddPage(new CPreferenceLinePage(book, model_, i), Tr(qsettings::kPageTitles[static_cast<std::size_t>(i)]));
    book->AddPage(new CPreferenceGeneral(book, model_), Tr(qsettings::kPageTitles[qsettings::kGeneralPage]));

    // "?" and "Ripristina" at the left, OK and Cancel at the right.
    FinishLayout(ID_HELP_BUTTON, {new wxButton(this, ID_RESTORE_BUTTON, qres::Str(qres::IDS_RESTORE))});
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowHelp(); }, ID_HELP_BUTTON);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RestoreDefaults(); }, ID_RESTORE_BUTTON);
    // ChangeSelection, unlike SetSelection, sends no page-changing events.
    book->ChangeSelection(0);
}

// The cast is unchecked: every page put in the book must derive from CPreferencePage, and the
// caller must give an index that exists.
CPreferencePage* CPreferences::Page(int index) const {
    return static_cast<CPreferencePage*>(GetBookCtrl()->GetPage(static_cast<size_t>(index)));
}

bool CPreferences::LeavePage(int index) { return Page(index)->Leave(); }

void CPreferences::EnterPage(int index) { Page(index)->Load(); }

// An empty topic means there is none for the active page; the message then takes the place of the
// help window.
void CPreferences::ShowHelp() {
    const std::string topic = qsettings::HelpTopic(ActivePage());
    if (topic.empty()) {
        ShowSheetMessage(this, qsettings::kBadPageMessage);
        return;
    }
    qui::ShowHelpTopic(this, HelpFile, topic);
}

// Restores in the model alone, so the user's settings change only if the sheet is confirmed
// afterwards.
void CPreferences::RestoreDefaults() {
    const int active = ActivePage();
    if (!model_.Restore(active)) ShowSheetMessage(this, qsettings::kBadPageMessage);
    // Page does not check its index, so the range is tested first. A page in range is reloaded
    // even when Restore has failed.
    if (active >= 0 && active < PageCount()) Page(active)->Load();
}

// ---- the command -------------------------------------------------------------------------------

namespace qsettings::gui {

namespace {
// The static is made on the first call, so a runner can be installed before any sheet has been
// run.
SheetRunner& RunnerOverride() {
    static SheetRunner runner;
    return runner;
}
}  // namespace

void SetSheetRunner(SheetRunner run) { RunnerOverride() = std::move(run); }

bool RunPreferences(wxWindow* parent, UserSettings& settings, int screenPpi, int printerPpi,
                    const std::string& helpFile) {
    // Declared before the sheet and so destroyed after it, because the pages and swatches refer
    // into the model.
    PreferencesModel model;
    model.Fill(settings, screenPpi, printerPpi);
    CPreferences sheet(parent, model);
    sheet.HelpFile = helpFile;
    // An installed runner replaces ShowModal, and its result counts as OK or Cancel; an empty one
    // leaves the modal dialog in use.
    const bool confirmed = RunnerOverride() ? RunnerOverride()(sheet) : sheet.ShowModal() == wxID_OK;
    if (!confirmed) return false;
    model.CopyBack(settings);
    return true;
}

}  // namespace qsettings::gui
