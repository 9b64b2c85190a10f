#include "widgets/gui/DatePicker.h"

#include <optional>

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include "widgets/TypedDate.h"

namespace {

// The form of the field's text, as the picker writes its date there (with the century).
std::string ShortDateForm() {
    wxString form = wxUILocale::GetCurrent().GetInfo(wxLOCALE_SHORT_DATE_FMT);
    form.Replace("%y", "%Y");
    return form.utf8_string();
}

wxComboCtrl* FieldOf(wxWindow* picker) {
    for (wxWindow* child : picker->GetChildren())
        if (auto* field = dynamic_cast<wxComboCtrl*>(child)) return field;
    return nullptr;
}

bool SameDay(const wxDateTime& a, const wxDateTime& b) {
    return a.IsValid() && b.IsValid() && a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() &&
           a.GetDay() == b.GetDay();
}

wxDateTime Typed(const wxString& text, const std::string& form, qui::DateTyping typing) {
    const std::optional<qui::TypedDate> d = qui::ReadTypedDate(text.utf8_string(), form, typing);
    if (!d) return wxInvalidDateTime;
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d->day), static_cast<wxDateTime::Month>(d->month - 1),
                      d->year);
}

}  // namespace

CDatePicker::CDatePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDatePickerCtrl(parent, id, wxDefaultDateTime, pos, size, wxDP_DROPDOWN | wxDP_SHOWCENTURY),
      field_(FieldOf(this)),
      form_(ShortDateForm()) {
    // A window's bound handlers run before its event table, the last bound first: these come
    // before wx's own handlers of the picker and its text, and wx's reading of the text at
    // every key is never reached.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnTyped(); });
    Bind(wxEVT_CHAR_HOOK, &CDatePicker::OnKey, this);
    field_->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        if (!IsBeingDeleted()) Complete();
        event.Skip();
    });
    // A click on the arrow: the calendar opens on the date typed.
    field_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        if (!field_->IsPopupShown()) Complete();
        event.Skip();
    });
}

wxDateTime CDatePicker::GetValue() const {
    const wxDateTime typed = Typed(field_->GetValue(), form_, qui::DateTyping::Complete);
    return typed.IsValid() ? typed : wxDatePickerCtrl::GetValue();
}

void CDatePicker::SetValue(const wxDateTime& date) {
    if (SameDay(date, Typed(field_->GetValue(), form_, qui::DateTyping::Typing)))
        GetCalendar()->SetDate(date);
    else
        wxDatePickerCtrl::SetValue(date);
}

void CDatePicker::Take(const wxDateTime& date, bool showIt) {
    if (showIt)
        wxDatePickerCtrl::SetValue(date);
    else
        GetCalendar()->SetDate(date);
    wxDateEvent event(this, date, wxEVT_DATE_CHANGED);
    ProcessWindowEvent(event);
}

void CDatePicker::OnTyped() {
    // Only the calendar's date: the text stays as typed, the caret where it is.
    const wxDateTime typed = Typed(field_->GetValue(), form_, qui::DateTyping::Typing);
    if (typed.IsValid() && !SameDay(typed, wxDatePickerCtrl::GetValue())) Take(typed, false);
}

void CDatePicker::Complete() {
    const wxDateTime typed = Typed(field_->GetValue(), form_, qui::DateTyping::Complete);
    const wxDateTime held = wxDatePickerCtrl::GetValue();
    if (typed.IsValid() && !SameDay(typed, held))
        Take(typed, true);
    else
        wxDatePickerCtrl::SetValue(held);  // in the field's form, or back from a text that is no date
}

void CDatePicker::OnKey(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (field_->IsPopupShown()) {
        if (key == WXK_ESCAPE && !event.HasAnyModifiers()) {
            field_->Dismiss();
            return;
        }
    } else if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_F4 ||
               (key == WXK_DOWN && event.AltDown())) {
        Complete();  // before the dialog's default button or the calendar reads the field
    }
    event.Skip();
}
