/*
 * Builds the tabbed sheet in which the user edits the parameters of a sundial, one panel per tab,
 * all over one shared SheetModel held by reference. Load copies the model to a page's controls,
 * Save copies the controls back, Leave saves and then asks the model for an error text, and
 * Activate adapts the page each time it comes to the front. The sheet shows a Leave error and
 * reports the page as not left; an empty string means success. Rules about which values and
 * controls are allowed come from the page models, while the code here moves values and mirrors
 * enabled states. Control ids repeat from one page to another, so lookups by id and help tables
 * work per page.
 */
#include "params/gui/PropSheet.h"

#include "params/gui/PlacesDialogs.h"
#include "platform/text/FieldText.h"
#include "platform/text/Format.h"
#include "platform/time/ZoneLists.h"
#include "resources/Strings.h"
#include "widgets/AngleLabels.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/DatePicker.h"
#include "widgets/gui/DialogButtons.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/UiText.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

using qres::Tr;
using namespace qparams::gui;

namespace {

constexpr const char* kTypeError = "Error in the dial type number !";

// Called from a page's Activate when the model's Show reports that it has no case for the dial
// type. The page then returns early and skips the rest of its adaptation, so its controls keep the
// states they had.
void ShowTypeError(wxWindow* parent) {
    qui::ShowMessage(kTypeError, qres::Str(qres::IDS_APP_TITLE), wxOK, parent);
}

// A labelled group with a two- or three-column grid inside.
struct Group {
    // Added to the page's own sizer by the caller; `panel` is the static box itself, which must be
    // the parent of the controls inside the group, and `grid` takes their cells.
    wxStaticBoxSizer* box;
    wxWindow* panel;
    wxFlexGridSizer* grid;
};

// The grid has a fixed number of columns and grows by rows, filled left to right in the order of
// the Add calls. A row with fewer controls than columns therefore needs a spacer, or the next
// label slides up into it. Gaps are 10 across and 6 down, scaled to the screen's density.
Group MakeGroup(wxWindow* page, const char* title, int columns) {
    Group g;
    // An empty title, as on page Stilo, bypasses the translation lookup and gives a frame without
    // a caption.
    g.box = new wxStaticBoxSizer(wxVERTICAL, page, *title ? Tr(title) : wxString());
    g.panel = g.box->GetStaticBox();
    g.grid = new wxFlexGridSizer(columns, page->FromDIP(wxSize(10, 6)));
    g.box->Add(g.grid, 0, wxEXPAND | wxALL, page->FromDIP(8));
    return g;
}

// Takes one grid cell, so the control it describes must be added right after it. The id matters
// only for labels that need a known one; the default lets wx assign it.
wxStaticText* Label(const Group& g, const char* text, wxWindowID id = wxID_ANY) {
    auto* label = new wxStaticText(g.panel, id, Tr(text));
    g.grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    return label;
}

// A height of -1 leaves the height to the control; only the width of 110 scales, for example to
// 165 pixels at 150%.
wxSize FieldSize(wxWindow* w) { return w->FromDIP(wxSize(110, -1)); }

wxString Number(double v) { return qui::ToUi(qtext::ShowNumber(v)); }

// A d:m:s angle edit and a decimal edit at the same place under their label; the format switch
// shows one of them and the label names its unit.
struct AngleField {
    // Both edits live as long as the page. Only one is visible at a time, yet both are loaded and
    // saved, so the text in the hidden one is kept as well.
    CAngleEdit* dms = nullptr;
    wxTextCtrl* dec = nullptr;
    wxStaticText* label = nullptr;
    qui::AngleLabels labels{};

    // Puts both edits into one inner sizer so that the pair takes a single grid cell whichever is
    // visible. Both are visible after this call, so ShowForm has to follow before the page is
    // measured or shown.
    void Create(const Group& g, const qui::AngleLabels& texts, wxWindowID dmsId, wxWindowID decId) {
        labels = texts;
        label = Label(g, labels.dms);
        auto* cell = new wxBoxSizer(wxHORIZONTAL);
        dms = new CAngleEdit(g.panel, dmsId, wxDefaultPosition, FieldSize(g.panel));
        dec = new wxTextCtrl(g.panel, decId, wxString(), wxDefaultPosition, FieldSize(g.panel));
        cell->Add(dms, 0);
        cell->Add(dec, 0);
        g.grid->Add(cell, 0, wxALIGN_CENTER_VERTICAL);
    }
    // Enables the edit it shows, so a caller that wants the field disabled must do that after this
    // call, as page Quadrante does. The hidden edit is disabled too.
    void ShowForm(bool decimal) {
        label->SetLabel(Tr(labels.For(decimal)));
        dms->Show(!decimal);
        dms->Enable(!decimal);
        dec->Show(decimal);
        dec->Enable(decimal);
    }
    // Touches only the edit of the given form. The other keeps the disabled state that ShowForm
    // gave it, so `decimal` must be the same form that was last shown.
    void Enable(bool decimal, bool on) { (decimal ? static_cast<wxWindow*>(dec) : dms)->Enable(on); }
    // The limit of the first field is set before the text, so the text meets the limit meant for
    // it: 89 for latitude, 179 for longitude and for the wall's angles. ChangeValue, unlike
    // SetValue, sends no text event, so loading does not look like typing.
    void Load(const std::string& dmsText, const std::string& decText, int firstFieldMax) {
        dms->SetFirstFieldMax(firstFieldMax);
        dms->SetProgramText(dmsText);
        dec->ChangeValue(qui::ToUi(decText));
    }
    // Hands over both texts as they stand, without converting one form into the other or checking
    // them. That is left to the page model.
    void Save(std::string& dmsText, std::string& decText) const {
        dmsText = qui::FromUi(dms->GetValue());
        decText = qui::FromUi(dec->GetValue());
    }
};

// A drop-down at least as wide as its widest item needs, in the interface's language. GTK tells
// the room around the text in full only once the box is on the screen: called again then.
void FitToItems(wxComboBox* box) {
    // Starts from the present width, so the box can grow but not shrink here. With a box of 100
    // pixels and items that need 80 and 130, the minimum becomes 130; with items of 80 and 90 it
    // stays at 100.
    int width = box->GetSize().x;
    for (const wxString& item : box->GetStrings())
        width = std::max(width, box->GetSizeFromTextSize(box->GetTextExtent(item).x).x);
    box->SetMinSize(wxSize(width, -1));
}

// The items are shown translated, so callers go by the index: 0 for `a`, 1 for `b`. Pages map the
// index back to the fixed Italian word that the model stores.
wxChoice* SideChoice(const Group& g, wxWindowID id, const char* a, const char* b) {
    wxString items[] = {Tr(a), Tr(b)};
    auto* c = new wxChoice(g.panel, id, wxDefaultPosition, wxDefaultSize, 2, items);
    g.grid->Add(c, 0, wxALIGN_CENTER_VERTICAL);
    return c;
}

// ---- page "Tipo" -------------------------------------------------------------------------------

class CPage1 : public CSheetPage {
public:
    // The list of types stays empty here because it depends on the family; LoadTypes fills it from
    // Load and after each change of family.
    CPage1(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        auto* top = new wxBoxSizer(wxVERTICAL);
        Group type = MakeGroup(this, "Tipo di Orologio Solare", 2);
        Label(type, "famiglia");
        wxArrayString families;
        for (const char* f : qparams::kFamilyNames) families.Add(Tr(f));
        family_ = new wxChoice(type.panel, 1026, wxDefaultPosition, FromDIP(wxSize(260, -1)), families);
        type.grid->Add(family_, 1, wxEXPAND);
        Label(type, "tipo");
        type_ = new wxChoice(type.panel, 1091, wxDefaultPosition, FromDIP(wxSize(260, -1)));
        type.grid->Add(type_, 1, wxEXPAND);
        top->Add(type.box, 0, wxEXPAND | wxALL, FromDIP(10));

        Group time = MakeGroup(this, "Ora visualizzata", 2);
        wxArrayString zones;
        for (const std::string& z : qclock::ZoneItems()) zones.Add(Tr(z.c_str()));
        zone_ = new wxChoice(time.panel, 1005, wxDefaultPosition, FromDIP(wxSize(160, -1)), zones);
        time.grid->Add(zone_, 0, wxALIGN_CENTER_VERTICAL);
        // The spacers close two-column rows that have only one control; without them the minutes
        // label would land beside the zone list.
        time.grid->AddSpacer(0);
        Label(time, "fusi orari non-standard :");
        time.grid->AddSpacer(0);
        wxArrayString minutes;
        for (int m = 0; m < 60; ++m) minutes.Add(wxString::FromUTF8(qtext::Format("%d", m)));
        // There is no wxCB_READONLY, so the user may type something outside the list of 0 to 59.
        // For that reason the value travels as text and is not judged until the model's Leave.
        minutes_ = new wxComboBox(time.panel, 1152, wxString(), wxDefaultPosition,
                                  FromDIP(wxSize(80, -1)), minutes, wxCB_DROPDOWN);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(time.panel, wxID_ANY, Tr("+ minuti")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        row->Add(minutes_, 0, wxALIGN_CENTER_VERTICAL);
        time.grid->Add(row, 0);
        top->Add(time.box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
        SetSizer(top);

        // The model works out the types of the new family and which of them is selected, so the
        // second list has to be rebuilt after ChooseFamily, not before. Save first brings the
        // typed minutes into the model.
        family_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            Save();
            model_.Type.ChooseFamily(family_->GetSelection());
            LoadTypes();
        });
        // Nothing else on this page depends on the type, so the model is told and no control is
        // refreshed.
        type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { model_.Type.ChooseType(type_->GetSelection()); });
        // Save must come first: the minutes box is rewritten from the model after ChooseZone, and
        // without it the rewrite would start from the text as it was before the user typed. The
        // model also decides whether the chosen zone lets the minutes be edited.
        zone_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            Save();
            model_.Type.ChooseZone(zone_->GetSelection());
            minutes_->SetValue(qui::ToUi(model_.Type.MinutesText));
            minutes_->Enable(model_.Type.MinutesEnabled());
        });
    }

    // Selecting by code sends no choice event, so the handlers bound in the constructor do not run
    // and the model is not changed while it is being shown.
    void Load() override {
        const qparams::PageType& t = model_.Type;
        family_->SetSelection(t.FamilyIndex);
        LoadTypes();
        zone_->SetSelection(t.ZoneIndex);
        minutes_->SetValue(qui::ToUi(t.MinutesText));
        minutes_->Enable(t.MinutesEnabled());
    }
    // Stores only the minutes, because family, type and zone reach the model in their event
    // handlers as soon as they are chosen. It cannot fail; the text is judged in Leave.
    std::string Save() override {
        model_.Type.MinutesText = qui::FromUi(minutes_->GetValue());
        return {};
    }
    std::string Leave() override {
        Save();
        return model_.Type.Leave();
    }

    wxChoice* family_;
    wxChoice* type_;
    wxChoice* zone_;
    wxComboBox* minutes_;

private:
    // Clear drops the selection together with the items, so the index is set again after the list
    // is filled. TypeIndex counts within TypeItems, the list for the current family.
    void LoadTypes() {
        type_->Clear();
        for (const std::string& name : model_.Type.TypeItems) type_->Append(Tr(name.c_str()));
        type_->SetSelection(model_.Type.TypeIndex);
    }
};

// ---- page "Coordinate" -------------------------------------------------------------------------

class CPage2 : public CSheetPage {
public:
    // Each coordinate takes a full row of three cells: label, the pair of edits, hemisphere. The
    // name row has no third control and is closed with a spacer.
    CPage2(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        auto* top = new wxBoxSizer(wxVERTICAL);
        Group g = MakeGroup(this, "Coordinate del luogo", 3);
        Label(g, "Nome");
        name_ = new wxTextCtrl(g.panel, 1262, wxString(), wxDefaultPosition, FromDIP(wxSize(220, -1)));
        g.grid->Add(name_, 1, wxEXPAND);
        g.grid->AddSpacer(0);
        lat_.Create(g, qui::kLatitudeLabels, 1002, 1004);
        latHemi_ = SideChoice(g, 1027, "nord", "sud");
        lon_.Create(g, qui::kLongitudeLabels, 1003, 1005);
        lonHemi_ = SideChoice(g, 1028, "est", "ovest");
        top->Add(g.box, 0, wxEXPAND | wxALL, FromDIP(10));

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        places_ = new wxButton(this, 1061, Tr("Luoghi..."));
        paste_ = new wxButton(this, 1062, Tr("Incolla da Google Earth"));
        // Stays disabled until Activate has looked at the clipboard.
        paste_->Disable();
        buttons->Add(places_, 0, wxRIGHT, FromDIP(8));
        buttons->Add(paste_, 0);
        top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
        why_ = new wxStaticText(this, wxID_ANY, wxString());
        why_->Hide();
        top->Add(why_, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
        SetSizer(top);

        // Picks the form of each angle before the sheet measures its pages, so that only the
        // visible edit of each pair counts towards the page's size.
        lat_.ShowForm(model_.Coordinates.LatitudeDecimalForm());
        lon_.ShowForm(model_.Coordinates.LongitudeDecimalForm());
        paste_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Paste(); });
        // Skip lets the normal layout run as well. The refusal line is wrapped to a width in
        // pixels, so it has to be wrapped again when the page's width changes; while hidden it
        // needs nothing.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            if (why_->IsShown()) ShowPasteRefusal();
        });
        places_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // The picker lives on the stack, so its result strings are used before the handler
            // ends. Cancel returns without touching the page or the model.
            CPlacePickDlg picker(this);
            if (!RunPlacePicker(picker)) return;
            TakePlace(picker.PlaceName, picker.LatitudeText, picker.LongitudeText);
        });
    }

    // The clipboard is read on each entry to the page, so a placemark copied elsewhere is noticed
    // when the user comes back to this tab. PasteEnabled and PasteRefusal are read only after the
    // model's Activate, which receives that text.
    void Activate() override {
        Load();
        model_.Coordinates.Activate(qui::ClipboardText());
        paste_->Enable(model_.Coordinates.PasteEnabled);
        ShowPasteRefusal();
    }
    // Why the clipboard's placemark cannot be pasted, wrapped to the page's width.
    void ShowPasteRefusal() {
        // The qualified name is needed because this method hides the free function of the same
        // name. The width leaves out the border of 10 on both sides: a page 420 pixels wide at
        // normal density wraps the line at 400. Layout follows because the line's height may have
        // changed.
        qparams::gui::ShowPasteRefusal(paste_, why_, model_.Coordinates.PasteRefusal,
                                       GetClientSize().x - 2 * FromDIP(10));
        Layout();
    }
    void Load() override {
        const qparams::PageCoordinates& c = model_.Coordinates;
        name_->ChangeValue(wxString::FromUTF8(c.Name));
        lat_.Load(c.LatitudeDms, c.LatitudeDecimal, 89);
        lon_.Load(c.LongitudeDms, c.LongitudeDecimal, 179);
        // The comparison is with the model's Italian word, not the translated item. A text other
        // than \"sud\" shows as north, and likewise one other than \"ovest\" shows as east.
        latHemi_->SetSelection(c.LatitudeHemisphere == "sud" ? 1 : 0);
        lonHemi_->SetSelection(c.LongitudeHemisphere == "ovest" ? 1 : 0);
    }
    std::string Save() override {
        qparams::PageCoordinates& c = model_.Coordinates;
        // The name is kept as UTF-8 in the model and converted as such in both directions, unlike
        // the angle texts, which go through the interface's own conversion.
        c.Name = name_->GetValue().utf8_string();
        lat_.Save(c.LatitudeDms, c.LatitudeDecimal);
        lon_.Save(c.LongitudeDms, c.LongitudeDecimal);
        c.LatitudeHemisphere = latHemi_->GetSelection() == 1 ? "sud" : "nord";
        c.LongitudeHemisphere = lonHemi_->GetSelection() == 1 ? "ovest" : "est";
        return {};
    }
    // Save has no checks of its own, so an error here comes from the model's Leave, which sees the
    // texts just stored.
    std::string Leave() override {
        Save();
        return model_.Coordinates.Leave();
    }
    // The model is brought up to date before the paste, because Load afterwards rewrites all the
    // fields. Without Save, typed text that the paste does not replace would be lost.
    void Paste() {
        Save();
        model_.Coordinates.PasteKml();
        Load();
    }
    // An empty name means that the picker closed with OK but nothing was chosen, and the page
    // stays as it is. Otherwise typed text is saved first, as in Paste. Load runs after an error
    // too, so the fields show what the model then holds.
    void TakePlace(const std::string& name, const std::string& lat, const std::string& lon) {
        if (name.empty()) return;
        Save();
        std::string error = model_.Coordinates.TakePlace(name, lat, lon);
        if (!error.empty()) qui::ShowPageMessage(this, error);
        Load();
    }

    wxTextCtrl* name_;
    AngleField lat_, lon_;
    wxChoice* latHemi_;
    wxChoice* lonHemi_;
    wxButton* places_;
    wxButton* paste_;
    wxStaticText* why_;
};

// ---- page "Quadrante" --------------------------------------------------------------------------

class CPage3_1 : public CSheetPage {
public:
    CPage3_1(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        auto* top = new wxBoxSizer(wxVERTICAL);
        auto* planes = new wxBoxSizer(wxHORIZONTAL);
        Group decl = MakeGroup(this, "Declinazione della parete", 3);
        decl_.Create(decl, qui::kWallAngleLabels, 1001, 1006);
        side_ = SideChoice(decl, 1029, "est", "ovest");
        planes->Add(decl.box, 1, wxEXPAND | wxRIGHT, FromDIP(10));
        Group incl = MakeGroup(this, "Inclinazione della parete", 2);
        incl_.Create(incl, qui::kWallAngleLabels, 1094, 1095);
        // The sheet measures this page before its first Activate, so the form of both angles is
        // already settled here; Activate sets it again on each entry.
        decl_.ShowForm(model_.Plane.DeclinationDecimalForm());
        incl_.ShowForm(model_.Plane.InclinationDecimalForm());
        planes->Add(incl.box, 1, wxEXPAND);
        top->Add(planes, 0, wxEXPAND | wxALL, FromDIP(10));

        Group size = MakeGroup(this, "Dimensioni del quadrante", 2);
        sizeBox_ = size.box->GetStaticBox();
        widthLabel_ = Label(size, "orizzontale", 1277);
        width_ = new wxTextCtrl(size.panel, 1007, wxString(), wxDefaultPosition, FieldSize(this));
        size.grid->Add(width_, 0);
        heightLabel_ = Label(size, "verticale", 1278);
        height_ = new wxTextCtrl(size.panel, 1009, wxString(), wxDefaultPosition, FieldSize(this));
        size.grid->Add(height_, 0);
        Label(size, "% a sinistra dell'ortostilo");
        shareX_ = new wxTextCtrl(size.panel, 1008, wxString(), wxDefaultPosition, FieldSize(this));
        size.grid->Add(shareX_, 0);
        Label(size, "% sopra l'ortostilo");
        shareY_ = new wxTextCtrl(size.panel, 1010, wxString(), wxDefaultPosition, FieldSize(this));
        size.grid->Add(shareY_, 0);
        ellipseLabel_ = Label(size, "semi-asse maggiore ellisse");  // 32813: beyond wx's window ids
        ellipse_ = new wxTextCtrl(size.panel, 1093, wxString(), wxDefaultPosition, FieldSize(this));
        size.grid->Add(ellipse_, 0);
        top->Add(size.box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
        SetSizer(top);
        // The ellipse row is hidden until Activate has asked the model whether the dial type uses
        // it.
        ellipseLabel_->Hide();
        ellipse_->Hide();
    }

    // The order matters: ShowForm enables the visible edits, so the states from the model's Show
    // must be applied after it. The dial type is chosen on another page, so labels, group title
    // and enabled fields are worked out anew on each entry.
    void Activate() override {
        const qparams::PagePlane& q = model_.Plane;
        decl_.ShowForm(q.DeclinationDecimalForm());
        incl_.ShowForm(q.InclinationDecimalForm());
        Load();
        qparams::PlaneShow s = q.Show();
        if (s.TypeError) {
            ShowTypeError(this);
            return;
        }
        decl_.Enable(q.DeclinationDecimalForm(), s.DeclinationEnabled);
        side_->Enable(s.DeclinationEnabled);
        // The two conditions exclude each other, so at most one edit is enabled. With inclination
        // allowed and the decimal form in use, `dms` gets false and `dec` gets true; with
        // inclination not allowed both get false.
        incl_.dms->Enable(s.InclinationEnabled && !q.InclinationDecimalForm());
        incl_.dec->Enable(s.InclinationEnabled && q.InclinationDecimalForm());
        ellipse_->Show(s.EllipseShown);
        ellipseLabel_->Show(s.EllipseShown);
        ellipseLabel_->SetLabel(Tr(s.EllipseLabel.c_str()));
        widthLabel_->SetLabel(Tr(s.WidthLabel.c_str()));
        heightLabel_->SetLabel(Tr(s.HeightLabel.c_str()));
        sizeBox_->SetLabel(Tr(s.SizeGroup.c_str()));
        shareX_->Enable(s.SharesEnabled);
        shareY_->Enable(s.SharesEnabled);
        // Label texts and the visibility of the ellipse row have changed, and the sizer does not
        // notice that by itself.
        Layout();
    }
    void Load() override {
        const qparams::PagePlane& q = model_.Plane;
        decl_.Load(q.DeclinationDms, q.DeclinationDecimal, 179);
        incl_.Load(q.InclinationDms, q.InclinationDecimal, 179);
        side_->SetSelection(q.DeclinationSide == "ovest" ? 1 : 0);
        // The width goes through the model in both directions, ShownWidth here and TakeWidthText
        // in Save, because the figure shown may differ from the one stored. The other sizes are
        // copied directly.
        width_->ChangeValue(Number(q.ShownWidth()));
        height_->ChangeValue(Number(q.Height));
        shareX_->ChangeValue(Number(q.ShareX));
        shareY_->ChangeValue(Number(q.ShareY));
        ellipse_->ChangeValue(Number(q.Ellipse));
    }
    // Stores the angle texts unchecked, then takes the numbers one at a time and stops at the
    // first one refused. What was accepted before it is already in the model, and the fields after
    // it are not read, so an error does not mean that the model is unchanged.
    std::string Save() override {
        qparams::PagePlane& q = model_.Plane;
        decl_.Save(q.DeclinationDms, q.DeclinationDecimal);
        incl_.Save(q.InclinationDms, q.InclinationDecimal);
        q.DeclinationSide = side_->GetSelection() == 1 ? "ovest" : "est";
        std::string error = q.TakeWidthText(qui::FromUi(width_->GetValue()));
        if (!error.empty()) return Fail(width_, error);
        // Pairs each edit with the model member it fills, in the order in which errors are
        // reported. The ellipse is read even while its row is hidden.
        struct Field {
            wxTextCtrl* edit;
            double* value;
        } fields[] = {{height_, &q.Height}, {shareX_, &q.ShareX}, {shareY_, &q.ShareY},
                      {ellipse_, &q.Ellipse}};
        for (Field& f : fields) {
            error = qtext::TakeNumber(qui::FromUi(f.edit->GetValue()), *f.value, *f.value);
            if (!error.empty()) return Fail(f.edit, error);
        }
        return {};
    }
    // A number that cannot be read ends the attempt before the model's own checks, and the typed
    // text stays for the user to correct. On success Load runs, so the fields show the values as
    // the model holds them after its Leave.
    std::string Leave() override {
        std::string error = Save();
        if (!error.empty()) return error;
        error = model_.Plane.Leave();
        if (error.empty()) Load();
        return error;
    }

    AngleField decl_, incl_;
    wxChoice* side_;
    wxStaticBox* sizeBox_;
    wxStaticText *widthLabel_, *heightLabel_, *ellipseLabel_;
    wxTextCtrl *width_, *height_, *shareX_, *shareY_, *ellipse_;

private:
    // Puts the cursor on the refused field with its text selected, so that typing replaces it. It
    // returns the error so that Save can report and stop in one statement.
    static std::string Fail(wxTextCtrl* edit, const std::string& error) {
        edit->SetFocus();
        edit->SelectAll();
        return error;
    }
};

// ---- page "Stilo" ------------------------------------------------------------------------------

class CPage3_2 : public CSheetPage {
public:
    // Three columns: the first row ends in a spacer, and the second uses the third cell for the
    // hint about the range.
    CPage3_2(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        auto* top = new wxBoxSizer(wxVERTICAL);
        Group g = MakeGroup(this, "", 3);
        Label(g, "lunghezza ortostilo");
        length_ = new wxTextCtrl(g.panel, 1160, wxString(), wxDefaultPosition, FieldSize(this));
        g.grid->Add(length_, 0);
        g.grid->AddSpacer(0);
        Label(g, "Tronca se altezza sustilare < ");
        limit_ = new wxTextCtrl(g.panel, 1096, wxString(), wxDefaultPosition, FieldSize(this));
        g.grid->Add(limit_, 0);
        Label(g, "(0-45 gradi)");
        top->Add(g.box, 0, wxEXPAND | wxALL, FromDIP(10));
        SetSizer(top);
    }
    // The values are loaded before the type check, so they appear even when Show reports a type
    // error; only the enabling of the fields is then skipped.
    void Activate() override {
        Load();
        qparams::GnomonShow s = model_.Gnomon.Show();
        if (s.TypeError) {
            ShowTypeError(this);
            return;
        }
        limit_->Enable(s.LimitAngleEnabled);
        length_->Enable();
    }
    void Load() override {
        length_->ChangeValue(Number(model_.Gnomon.Length));
        limit_->ChangeValue(Number(model_.Gnomon.LimitAngle));
    }
    // The limit angle is read only when the length was accepted, so the first error is the one
    // returned and a refused length leaves the limit in the model as it was.
    std::string Save() override {
        qparams::PageGnomon& s = model_.Gnomon;
        std::string error = qtext::TakeNumber(qui::FromUi(length_->GetValue()), s.Length, s.Length);
        if (error.empty())
            error = qtext::TakeNumber(qui::FromUi(limit_->GetValue()), s.LimitAngle, s.LimitAngle);
        return error;
    }
    std::string Leave() override {
        std::string error = Save();
        return error.empty() ? model_.Gnomon.Leave() : error;
    }

    wxTextCtrl* length_;
    wxTextCtrl* limit_;
};

// ---- pages of check boxes ----------------------------------------------------------------------

struct Check {
    wxCheckBox* box;
    // Points straight into the page model, which must therefore outlive the page and keep its
    // members in place.
    int* member;
};

// Registers the box as well as creating it, so it takes part in LoadChecks, SaveChecks and, if
// bound later, the click rules. Boxes that need another place in the layout are created by hand
// and pushed onto the same list.
wxCheckBox* AddCheck(wxWindow* panel, wxSizer* sizer, std::vector<Check>& checks, wxWindowID id,
                     const char* text, int* member) {
    auto* box = new wxCheckBox(panel, id, Tr(text));
    sizer->Add(box, 0, wxBOTTOM, panel->FromDIP(4));
    checks.push_back({box, member});
    return box;
}

// Any value other than zero shows as ticked, and SaveChecks writes back exactly 1 or 0. A member
// holding 2 thus becomes 1 after one load and save.
void LoadChecks(const std::vector<Check>& checks) {
    for (const Check& c : checks) c.box->SetValue(*c.member != 0);
}
void SaveChecks(const std::vector<Check>& checks) {
    for (const Check& c : checks) *c.member = c.box->GetValue() ? 1 : 0;
}

// Mirrors a page model's enabled states onto the page's controls (ids the page does not
// create, such as the hidden fields of page Linee diurne, are skipped).
void ApplyStates(wxWindow* page, const qparams::ControlStates& states) {
    // The search covers only this page's own children, which matters because ids repeat: 1026 is
    // the family list on page Tipo but a check box on pages Linee orarie and Opzioni.
    for (const auto& [id, on] : states.All())
        if (wxWindow* w = page->FindWindow(id)) w->Enable(on);
}

// A click on any check box of a page goes through the page model's click rules: controls ->
// model, the rule, model -> controls.
template <class Model>
void BindCheckClicks(wxWindow* page, const std::vector<Check>& checks, Model& model) {
    // The handlers keep references to `checks` and `model`, so both must live as long as the page;
    // pass the page's member list, not a local one. Call this after the last box is added, since
    // later ones would get no handler.
    for (const Check& c : checks) {
        const int id = c.box->GetId();
        c.box->Bind(wxEVT_CHECKBOX, [page, &checks, &model, id](wxCommandEvent&) {
            // The toolkit has already flipped the clicked box, so saving first lets the rule see
            // the new state. The rule may change other flags, hence all boxes are loaded again and
            // not just the clicked one.
            SaveChecks(checks);
            model.Clicked(id);
            LoadChecks(checks);
            ApplyStates(page, model.States);
        });
    }
}

// ---- page "Linee orarie" -----------------------------------------------------------------------

class CPage4_1 : public CSheetPage {
public:
    // The order in which boxes are registered does not matter for the rules, which go by id. The
    // twilight box is nested in the group of hour lines, so its controls have the inner static box
    // as parent.
    CPage4_1(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        qparams::PageHourLines& m = model_.HourLines;
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        auto* hours = new wxStaticBoxSizer(wxVERTICAL, this, Tr("Linee orarie"));
        wxWindow* hp = hours->GetStaticBox();
        auto* cols = new wxBoxSizer(wxHORIZONTAL);
        auto* left = new wxBoxSizer(wxVERTICAL);
        auto* right = new wxBoxSizer(wxVERTICAL);
        francesi_ = AddCheck(hp, left, checks_, 1006, "francesi", &m.OreFrancesi);
        babilonesi_ = AddCheck(hp, left, checks_, 1012, "babilonesi", &m.OreBabilonesi);
        temporali_ = AddCheck(hp, left, checks_, 1016, "temporali", &m.OreTemporali);
        auto* twilight = new wxStaticBoxSizer(wxVERTICAL, hp, wxString());
        wxWindow* tp = twilight->GetStaticBox();
        crepuscolari_ = AddCheck(tp, twilight, checks_, 1019, "crepuscolari", &m.OreCrepuscolari);
        wxString times[] = {Tr("mattino"), Tr("sera")};
        morning_ = new wxComboBox(tp, 1267, wxString(), wxDefaultPosition, FromDIP(wxSize(100, -1)),
                                  2, times, wxCB_DROPDOWN);
        FitToItems(morning_);
        wxString angles[] = {"-6", "-12", "-18"};
        twilightAngle_ = new wxComboBox(tp, 1266, wxString(), wxDefaultPosition,
                                        FromDIP(wxSize(70, -1)), 3, angles, wxCB_DROPDOWN);
        auto* trow = new wxBoxSizer(wxHORIZONTAL);
        trow->Add(morning_, 0, wxRIGHT, FromDIP(6));
        trow->Add(twilightAngle_, 0);
        twilight->Add(trow, 0, wxALL, FromDIP(4));
        left->Add(twilight, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
        azimut_ = AddCheck(hp, left, checks_, 1054, "azimut", &m.LineeAzimut);
        altezza_ = AddCheck(hp, left, checks_, 1027, "altezza", &m.LineeAltezza);
        italiche_ = AddCheck(hp, right, checks_, 1011, "italiche", &m.OreItaliche);
        campanile_ = AddCheck(hp, right, checks_, 1018, "italiche da campanile", &m.OreCampanile);
        asc1_ = AddCheck(hp, right, checks_, 1013, "ascendenti 21/12 - 21/6", &m.Ascendenti1);
        asc2_ = AddCheck(hp, right, checks_, 1022, "ascendenti 21/6 - 21/12", &m.Ascendenti2);
        ecl1_ = AddCheck(hp, right, checks_, 1014, "eclittiche 21/12 - 21/6", &m.Eclittiche1);
        ecl2_ = AddCheck(hp, right, checks_, 1026, "eclittiche 21/6 - 21/12", &m.Eclittiche2);
        cols->Add(left, 0, wxRIGHT, FromDIP(12));
        cols->Add(right, 0);
        hours->Add(cols, 0, wxALL, FromDIP(8));
        top->Add(hours, 0, wxEXPAND | wxALL, FromDIP(10));

        auto* lem = new wxStaticBoxSizer(wxVERTICAL, this, Tr("Lemniscata/EdT"));
        wxWindow* lp = lem->GetStaticBox();
        auto* lcol = new wxBoxSizer(wxVERTICAL);
        winter_ = AddCheck(lp, lcol, checks_, 1020, "inverno/primavera", &m.Lemniscata_inv_prim);
        summer_ = AddCheck(lp, lcol, checks_, 1021, "estate/autunno", &m.Lemniscata_est_aut);
        all_ = AddCheck(lp, lcol, checks_, 1023, "tutte le ore", &m.Lemniscata_tutte);
        auto* hrow = new wxBoxSizer(wxHORIZONTAL);
        // Created without AddCheck because this box and the half-hour box share a row with the
        // hour list. It has no text of its own: the hour beside it serves as its label.
        single_ = new wxCheckBox(lp, 1024, wxString());
        checks_.push_back({single_, &m.Lemniscata_12});
        wxArrayString hoursList;
        for (int h = 1; h <= 24; ++h) hoursList.Add(wxString::FromUTF8(qtext::Format("%d", h)));
        hour_ = new wxComboBox(lp, 1158, wxString(), wxDefaultPosition, FromDIP(wxSize(70, -1)),
                               hoursList, wxCB_DROPDOWN);
        half_ = new wxCheckBox(lp, 1025, Tr("+1/2"));
        checks_.push_back({half_, &m.LemniscataHalfHour});
        hrow->Add(single_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
        hrow->Add(hour_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        hrow->Add(half_, 0, wxALIGN_CENTER_VERTICAL);
        lcol->Add(hrow, 0, wxBOTTOM, FromDIP(6));
        zone_ = new wxButton(lp, 1029, Tr("fuso orario"));
        lcol->Add(zone_, 0, wxEXPAND);
        lem->Add(lcol, 0, wxALL, FromDIP(8));
        top->Add(lem, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, FromDIP(10));
        SetSizer(top);

        // Load needs all the controls, so it comes after the layout is built. The states are
        // applied once InitPage has run, and the click rules are bound last, when the list of
        // boxes is complete.
        Load();
        m.InitPage();
        ApplyStates(this, m.States);
        BindCheckClicks(this, checks_, m);
        zone_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseZone(); });
    }

    void Load() override {
        const qparams::PageHourLines& m = model_.HourLines;
        LoadChecks(checks_);
        // The hour and the twilight angle are editable boxes and are set as text, so a value
        // missing from their lists is still shown. Morning or evening goes by index: 0 is
        // \"mattino\", anything else in the model selects \"sera\".
        hour_->SetValue(qui::ToUi(m.HourText));
        twilightAngle_->SetValue(qui::ToUi(m.TwilightText));
        morning_->SetSelection(m.MorningEvening != 0 ? 1 : 0);
        zone_->SetLabel(Tr(m.ZoneLabel().c_str()));
    }
    // Does not call Load, so the boxes and texts keep what the user left in them; only the enabled
    // states follow the dial type. Layout comes after FitToItems so that a new minimum width takes
    // effect.
    void Activate() override {
        qparams::PageHourLines& m = model_.HourLines;
        if (!m.Show()) {
            ShowTypeError(this);
            return;
        }
        ApplyStates(this, m.States);
        FitToItems(morning_);
        Layout();
    }
    // The time of day is passed as an index. Since its box can be edited, a text that matches no
    // item can give wxNOT_FOUND, and that value goes to StoreTimeOfDay too.
    std::string Save() override {
        qparams::PageHourLines& m = model_.HourLines;
        SaveChecks(checks_);
        m.HourText = qui::FromUi(hour_->GetValue());
        m.TwilightText = qui::FromUi(twilightAngle_->GetValue());
        m.StoreTimeOfDay(morning_->GetSelection());
        return {};
    }
    std::string Leave() override {
        Save();
        return model_.HourLines.Leave();
    }

private:
    void ChooseZone();

    std::vector<Check> checks_;
    wxCheckBox *francesi_, *babilonesi_, *temporali_, *crepuscolari_, *italiche_, *campanile_,
        *asc1_, *asc2_, *ecl1_, *ecl2_, *azimut_, *altezza_, *winter_, *summer_, *all_,
        *single_, *half_;
    wxComboBox *morning_, *twilightAngle_, *hour_;
    wxButton* zone_;
};

// The lemniscates' time zone: "Fuso orario".
class CTimeZoneDlg : public wxDialog {
public:
    // Collects a zone and minutes without touching the model; the caller reads Index and Minutes
    // after OK. `index` counts within the zone items, the same list that page Tipo uses.
    CTimeZoneDlg(wxWindow* parent, int index, const std::string& minutes)
        : wxDialog(parent, wxID_ANY, Tr(qparams::kTimeZoneDialogTitle)) {
        wxArrayString zones;
        for (const std::string& z : qclock::ZoneItems()) zones.Add(Tr(z.c_str()));
        zone_ = new wxChoice(this, qparams::kTimeZoneListId, wxDefaultPosition, FromDIP(wxSize(160, -1)), zones);
        zone_->SetSelection(index);
        wxArrayString mins;
        for (const std::string& m : qclock::MinuteItems())
            mins.Add(wxString::FromUTF8(m));
        minutes_ = new wxComboBox(this, qparams::kTimeZoneMinutesId, qui::ToUi(minutes), wxDefaultPosition,
                                  FromDIP(wxSize(80, -1)), mins, wxCB_DROPDOWN);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(zone_, 0, wxRIGHT, FromDIP(8));
        row->Add(new wxStaticText(this, wxID_ANY, Tr("+ minuti")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        row->Add(minutes_, 0);
        wxSizer* buttons = qui::OkCancelHelpButtons(this, 3);
        auto* top = new wxBoxSizer(wxVERTICAL);
        top->Add(row, 0, wxALL, FromDIP(12));
        top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
        SetSizerAndFit(top);
        CentreOnParent();
        // The 3 is the id given to the help button by OkCancelHelpButtons above; the click travels
        // up from the button to the dialog, where it is bound by that id. The two numbers must
        // stay equal, and so must the 3 in the context help pairs.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            qui::OpenHelpTopic(this, qparams::kTimeZoneHelpTopic);
        }, 3);
        qui::BindContextHelp(this, {{qparams::kTimeZoneListId, 3200}, {qparams::kTimeZoneMinutesId, 3205},
                                    {3, 3210}, {0, 0}});
    }
    int Index() const { return zone_->GetSelection(); }
    std::string Minutes() const { return qui::FromUi(minutes_->GetValue()); }

private:
    wxChoice* zone_;
    wxComboBox* minutes_;
};

// Defined after CTimeZoneDlg because it needs the complete class. Cancel leaves the model as it
// was. After OK the model takes both values and returns true when the warning is to be shown; the
// button's label is refreshed in either case, since it names the zone in use.
void CPage4_1::ChooseZone() {
    qparams::PageHourLines& m = model_.HourLines;
    const qparams::TimeZoneDialogModel opening = m.ZoneDialog();
    CTimeZoneDlg dlg(this, opening.ZoneIndex, opening.MinutesText);
    if (dlg.ShowModal() != wxID_OK) return;
    if (m.TakeLemniscateZone(dlg.Index(), dlg.Minutes()))
        qui::ShowPageMessage(this, qparams::kZoneWarning);
    zone_->SetLabel(Tr(m.ZoneLabel().c_str()));
}

// ---- page "Linee diurne" -----------------------------------------------------------------------

class CPage4_2 : public CSheetPage {
public:
    // No click rules are bound here, unlike on the pages Linee orarie and Opzioni, so ticking a
    // box changes nothing until Save. The box for the extra date has no text, because the date
    // picker beside it stands for it.
    CPage4_2(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        qparams::PageDateLines& m = model_.DateLines;
        auto* top = new wxBoxSizer(wxVERTICAL);
        auto* lines = new wxStaticBoxSizer(wxVERTICAL, this, Tr("Linee diurne"));
        wxWindow* lp = lines->GetStaticBox();
        auto* col = new wxBoxSizer(wxVERTICAL);
        equinozi_ = AddCheck(lp, col, checks_, 1013, "Equinozi", &m.Equinozi);
        solstizi_ = AddCheck(lp, col, checks_, 1014, "Solstizi", &m.Solstizi);
        altre_ = AddCheck(lp, col, checks_, 1015, "Altre", &m.Altre);
        lines->Add(col, 0, wxALL, FromDIP(8));
        top->Add(lines, 0, wxEXPAND | wxALL, FromDIP(10));
        auto* date = new wxStaticBoxSizer(wxHORIZONTAL, this, Tr("Linea di una data"));
        wxWindow* dp = date->GetStaticBox();
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        extra_ = new wxCheckBox(dp, 1045, wxString());
        checks_.push_back({extra_, &m.AdditionalDate});
        picker_ = new CDatePicker(dp, 1151);
        row->Add(extra_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        row->Add(picker_, 0, wxALIGN_CENTER_VERTICAL);
        date->Add(row, 0, wxALL, FromDIP(8));
        top->Add(date, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
        SetSizer(top);
        Load();
    }
    void Load() override {
        LoadChecks(checks_);
        const qparams::CivilDate& d = model_.DateLines.Date;
        // Months count from 0 in wxDateTime and from 1 in CivilDate, so March goes in as 3 - 1 = 2
        // and Save adds the 1 back. The model's date must be a real calendar date, as wxDateTime
        // does not accept others.
        picker_->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d.Day),
                                     static_cast<wxDateTime::Month>(d.Month - 1), d.Year));
    }
    void Activate() override {
        qparams::PageDateLines& m = model_.DateLines;
        if (!m.Show()) {
            ShowTypeError(this);
            return;
        }
        ApplyStates(this, m.States);
    }
    std::string Save() override {
        SaveChecks(checks_);
        wxDateTime v = picker_->GetValue();
        // A picker without a valid date leaves the model's previous date in place, and Save still
        // reports success.
        if (v.IsValid())
            model_.DateLines.Date = qparams::CivilDate{v.GetYear(), v.GetMonth() + 1, v.GetDay()};
        return {};
    }
    std::string Leave() override {
        Save();
        return model_.DateLines.Leave();
    }

private:
    std::vector<Check> checks_;
    wxCheckBox *equinozi_, *solstizi_, *altre_, *extra_;
    wxDatePickerCtrl* picker_;
};

// ---- page "Opzioni" ----------------------------------------------------------------------------

class CPage4_3 : public CSheetPage {
public:
    CPage4_3(wxWindow* parent, qparams::SheetModel& model) : CSheetPage(parent, model) {
        qparams::PageOptions& m = model_.Options;
        auto* top = new wxBoxSizer(wxVERTICAL);
        // Builds one untitled frame per call from (id, text, member) entries and stacks it under
        // the previous one. It captures by reference and is used only inside this constructor.
        auto group = [&](std::initializer_list<std::tuple<wxWindowID, const char*, int*>> items) {
            auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
            wxWindow* p = box->GetStaticBox();
            auto* col = new wxBoxSizer(wxVERTICAL);
            for (auto& [id, text, member] : items) boxes_[id] = AddCheck(p, col, checks_, id, text, member);
            box->Add(col, 0, wxALL, FromDIP(8));
            top->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(10));
        };
        group({{1017, "traccia le mezz'ore", &m.Mezzore},
               {1022, "mezzogiorno locale", &m.Campana},
               {1028, "estendi le linee orarie", &m.ExtendLines},
               {1025, "solo linee illuminate", &m.Orizzonte},
               {1266, "ore residue per italiche e crepuscolari", &m.ReverseItalic}});
        group({{1026, "assi x/y", &m.DrawXyAxes},
               {1027, "sustilare", &m.DrawSubstyle},
               {1092, "triangolo ribaltato", &m.DrawTriangle},
               {1093, "punti misurati", &m.DrawReverseData}});
        group({{1278, "solo ore mattutine", &m.AmHoursOnly},
               {1279, "solo ore pomeridiane", &m.PmHoursOnly}});
        top->AddSpacer(FromDIP(10));
        SetSizer(top);
        Load();
        BindCheckClicks(this, checks_, m);
    }
    void Load() override { LoadChecks(checks_); }
    void Activate() override {
        qparams::PageOptions& m = model_.Options;
        // The boxes go to the model before Show and come back after it. A flag that Show clears
        // for the dial type is then displayed as cleared, and the others stay as the user ticked
        // them.
        SaveChecks(checks_);
        if (!m.Show()) {
            ShowTypeError(this);
            return;
        }
        LoadChecks(checks_);  // some types clear "solo linee illuminate"
        ApplyStates(this, m.States);
    }
    std::string Save() override {
        SaveChecks(checks_);
        return {};
    }

private:
    std::vector<Check> checks_;
    std::map<int, wxCheckBox*> boxes_;
};

// The context help of the pages, in page order: (control id, context id) pairs.
const qui::ContextHelpPairs kPageHelp[] = {
    // page "Tipo"
    {{1026, 3000}, {1091, 3005}, {1005, 3010}, {1152, 3015}, {0, 0}},
    // page "Coordinate" (the ids of the places' coordinates window)
    {{1262, 2480}, {1002, 1000}, {1004, 1001}, {1027, 1000}, {1003, 1010}, {1005, 1011}, {1028, 1010},
     {1061, 3020}, {1062, 2485}, {0, 0}},
    // page "Quadrante"
    {{1001, 3030}, {1006, 3031}, {1029, 3032}, {1094, 3035}, {1095, 3036}, {1007, 3040}, {1009, 3045},
     {1008, 3050}, {1010, 3055}, {1093, 3060}, {0, 0}},
    // page "Stilo"
    {{1160, 3070}, {1096, 3075}, {0, 0}},
    // Linee orarie
    {{1006, 3100}, {1012, 3105}, {1016, 3110}, {1019, 3115}, {1267, 3120}, {1266, 3125}, {1054, 3130},
     {1027, 3135}, {1011, 3140}, {1018, 3145}, {1013, 3150}, {1022, 3155}, {1014, 3160}, {1026, 3165},
     {1020, 3170}, {1021, 3175}, {1023, 3180}, {1024, 3185}, {1158, 3185}, {1025, 3190}, {1029, 3195}, {0, 0}},
    // Linee diurne
    {{1013, 3220}, {1014, 3225}, {1015, 3230}, {1045, 3235}, {1151, 3235}, {0, 0}},
    // page "Opzioni"
    {{1017, 3250}, {1022, 3255}, {1028, 3260}, {1025, 3265}, {1266, 3270}, {1026, 3275}, {1027, 3280},
     {1092, 3285}, {1093, 3290}, {1278, 3295}, {1279, 3296}, {0, 0}},
};

}  // namespace

// ---- the sheet ---------------------------------------------------------------------------------

CSheetPage::CSheetPage(wxWindow* parent, qparams::SheetModel& model)
    : wxPanel(parent, wxID_ANY), model_(model) {}

// The model is shared by all the pages and must outlive the sheet. The pages are children of the
// book, which destroys them. Their order here is also their index, on which the help table,
// HelpTopic and the special case in LeavePage depend.
CPropSheet::CPropSheet(wxWindow* parent, qparams::SheetModel& model) : model_(model) {
    Create(parent, wxID_ANY, Tr("Parametri orologio"));
    wxBookCtrlBase* book = GetBookCtrl();
    book->AddPage(new CPage1(book, model_), Tr("Tipo"));
    book->AddPage(new CPage2(book, model_), Tr("Coordinate"));
    book->AddPage(new CPage3_1(book, model_), Tr("Quadrante"));
    book->AddPage(new CPage3_2(book, model_), Tr("Stilo"));
    book->AddPage(new CPage4_1(book, model_), Tr("Linee orarie"));
    book->AddPage(new CPage4_2(book, model_), Tr("Linee diurne"));
    book->AddPage(new CPage4_3(book, model_), Tr("Opzioni"));
    // Page i takes entry i of kPageHelp, so adding or moving a page means the same change in that
    // table. One table per page is needed because ids repeat: 1026 leads to 3000 on page Tipo,
    // 3165 on Linee orarie and 3275 on Opzioni.
    for (int i = 0; i < PageCount(); ++i) qui::BindContextHelp(Page(i), kPageHelp[i]);

    // Wide enough for every tab caption and every page, whichever page is shown first.
    int tabs = FromDIP(24);
    // Each tab is reckoned as its caption plus 34 for padding, with 24 for the row as a whole.
    // Seven captions of 60 pixels give 24 + 7 * 94 = 682 at normal density.
    for (int i = 0; i < PageCount(); ++i)
        tabs += GetTextExtent(book->GetPageText(static_cast<size_t>(i))).x + FromDIP(34);
    wxSize pages(tabs, 0);
    // IncTo raises width and height separately, so the result fits the widest page and the tallest
    // one even when they differ. From (682, 0), a page of 500 by 400 gives (682, 400), and the
    // margin below makes it 690 by 448.
    for (int i = 0; i < PageCount(); ++i) pages.IncTo(Page(i)->GetBestSize());
    book->SetMinSize(pages + FromDIP(wxSize(8, 48)));

    FinishLayout(ID_HELP_BUTTON);
    Bind(wxEVT_BUTTON, &CPropSheet::OnHelpButton, this, ID_HELP_BUTTON);
    // Every page gets its values now, including those the user may never open. ChangeSelection
    // sends no page-changed event, so the first page has to be activated by hand.
    for (int i = 0; i < PageCount(); ++i) Page(i)->Load();
    book->ChangeSelection(0);
    Page(0)->Activate();
}

// The cast is unchecked and relies on the constructor adding nothing but CSheetPage objects to the
// book. The index must lie between 0 and PageCount() - 1.
CSheetPage* CPropSheet::Page(int index) const {
    return static_cast<CSheetPage*>(GetBookCtrl()->GetPage(static_cast<size_t>(index)));
}

// False means that the page refused to be left, and the message has then been shown already. The
// dial type is passed on only after page Tipo has accepted its values, because other pages adapt
// themselves to the type when they are entered.
bool CPropSheet::LeavePage(int index) {
    std::string error = Page(index)->Leave();
    if (!error.empty()) {
        qui::ShowPageMessage(this, error);
        return false;
    }
    if (index == 0) model_.PassDialType(model_.Type.ChosenType());
    return true;
}

void CPropSheet::EnterPage(int index) { Page(index)->Activate(); }

// Pages count from 0 and the anchors in the help text from 1, so the page at index 4, Linee
// orarie, gives \"#pagina5\". The bound of 6 is the last of the seven pages and must grow with
// them; outside it the topic is empty, which OnHelpButton reports as an error.
std::string CPropSheet::HelpTopic() const {
    int i = ActivePage();
    if (i < 0 || i > 6) return {};
    return qtext::Format("html\\Parametri Orologio.htm#pagina%d", i + 1);
}

void CPropSheet::OnHelpButton(wxCommandEvent&) {
    std::string topic = HelpTopic();
    if (topic.empty()) {
        qui::ShowMessage("Error in the prop sheet page number ! !", qres::Str(qres::IDS_APP_TITLE),
                         wxOK, this);
        return;
    }
    qui::OpenHelpTopic(this, topic, false);
}
