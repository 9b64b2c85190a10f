#include "widgets/gui/DatePicker.h"

#include <gtk/gtk.h>

#include <optional>
#include <utility>

#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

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

std::optional<qui::TypedDate> ToTyped(const wxDateTime& date) {
    if (!date.IsValid()) return std::nullopt;
    return qui::TypedDate{date.GetYear(), date.GetMonth() + 1, date.GetDay()};
}

wxDateTime ToWx(const qui::TypedDate& d) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d.day), static_cast<wxDateTime::Month>(d.month - 1),
                      d.year);
}

bool SameDay(const wxDateTime& a, const wxDateTime& b) {
    return a.IsValid() && b.IsValid() && ToTyped(a) == ToTyped(b);
}

// The days an arrow key moves the calendar's day by; 0 for any other key.
int ArrowDays(int key) {
    switch (key) {
        case WXK_LEFT: case WXK_NUMPAD_LEFT: return -1;
        case WXK_RIGHT: case WXK_NUMPAD_RIGHT: return 1;
        case WXK_UP: case WXK_NUMPAD_UP: return -7;
        case WXK_DOWN: case WXK_NUMPAD_DOWN: return 7;
        default: return 0;
    }
}

bool IsEnter(int key) { return key == WXK_RETURN || key == WXK_NUMPAD_ENTER; }

}  // namespace

CDatePicker::CDatePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDatePickerCtrl(parent, id, wxDefaultDateTime, pos, size, wxDP_DROPDOWN | wxDP_SHOWCENTURY),
      field_(FieldOf(this)),
      typing_(ShortDateForm()) {
    // A window's bound handlers run before its event table, the last bound first: these come
    // before wx's own handlers of the picker and its text, and wx's reading of the text at
    // every key is never reached. The field raises wxEVT_TEXT for the user's edits, and for the
    // calendar's day that wx writes there as the calendar closes.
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
    // The calendar drops down on the date held, which a day picked replaces. Closed without a
    // day picked (Esc, a click elsewhere), the day the calendar shows is not taken: wx has written
    // it in the field, and the field and the calendar go back to the date held.
    field_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        dropped_ = wxDatePickerCtrl::GetValue();
        event.Skip();
    });
    // GTK's calendar tells of a day selected both when the user picks one (a click on it, Space)
    // and when its page turns (the arrows beside the month and the year, Ctrl with the arrow keys,
    // the wheel), carrying the day to the new page. wx's popup took both as a day picked (wrote it
    // in the field and raised wxEVT_DATE_CHANGED), and wx tells nothing of a click on the day a
    // page carried, selected already. The toolkit's own signals say which is which: the day
    // selected right after the page turned is the page's, any other is picked; wx's telling of
    // them stops at the calendar.
    GtkWidget* calendar = GetCalendar()->GetHandle();
    g_signal_connect(calendar, "month-changed", G_CALLBACK(+[](GtkCalendar*, CDatePicker* picker) {
                         picker->turning_ = true;
                     }),
                     this);
    g_signal_connect(calendar, "day-selected", G_CALLBACK(+[](GtkCalendar*, CDatePicker* picker) {
                         if (!std::exchange(picker->turning_, false)) picker->OnDayPicked();
                     }),
                     this);
    GetCalendar()->Bind(wxEVT_CALENDAR_SEL_CHANGED, [](wxCalendarEvent&) {});
    GetCalendar()->Bind(wxEVT_CALENDAR_PAGE_CHANGED, [](wxCalendarEvent&) {});
    // A double click: the day picked by its first click, and the calendar closes.
    GetCalendar()->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { field_->Dismiss(); });
    field_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        if (dropped_.IsValid() && !SameDay(dropped_, wxDatePickerCtrl::GetValue()))
            wxDatePickerCtrl::SetValue(dropped_);
        event.Skip();
    });
}

CDatePicker::~CDatePicker() {
    if (wxCalendarCtrl* calendar = GetCalendar())  // none once wx has destroyed its parts
        g_signal_handlers_disconnect_by_data(calendar->GetHandle(), this);
}

qui::TypedDate CDatePicker::Held() const {
    return ToTyped(wxDatePickerCtrl::GetValue()).value_or(*ToTyped(wxDateTime::Today()));
}

wxDateTime CDatePicker::GetValue() const { return ToWx(typing_.Value(field_->GetValue().utf8_string(), Held())); }

void CDatePicker::SetValue(const wxDateTime& date) {
    if (answering_) {
        GetCalendar()->SetDate(date);
        return;
    }
    typing_.Forget();
    if (date.IsValid() &&
        ToTyped(date) == qui::ReadTypedDate(field_->GetValue().utf8_string(), typing_.Form(), qui::DateTyping::Typing))
        GetCalendar()->SetDate(date);
    else
        wxDatePickerCtrl::SetValue(date);
}

void CDatePicker::SetRange(const wxDateTime& first, const wxDateTime& last) {
    wxDatePickerCtrl::SetRange(first, last);
    typing_.SetRange({ToTyped(first), ToTyped(last)});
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
    if (field_->IsPopupShown()) return;  // wx writing the calendar's day
    typing_.Begin(Held());
    // Once the key is handled whole: the toolkit may tell of the new text before it places the
    // caret after it (wx's WriteText does).
    CallAfter(&CDatePicker::ReadTyped);
}

void CDatePicker::ReadTyped() {
    if (!typing_.Typing()) return;  // ended meanwhile (Tab, Enter)
    wxTextCtrl* text = field_->GetTextCtrl();
    qui::Caret caret;
    text->GetSelection(&caret.from, &caret.to);
    caret.end = text->GetLastPosition();
    const std::optional<qui::TypedDate> typed = typing_.Typed(text->GetValue().utf8_string(), caret, Held());
    if (!typed) return;
    // Only the calendar's date: the text stays as typed, the caret where it is, whatever the
    // dialog answers.
    const bool answering = std::exchange(answering_, true);
    Take(ToWx(*typed), false);
    answering_ = answering;
}

void CDatePicker::Complete() {
    const qui::TypedDate held = Held();
    const qui::TypedDate date = typing_.End(field_->GetValue().utf8_string(), held);
    if (date != held)
        Take(ToWx(date), true);
    else
        wxDatePickerCtrl::SetValue(ToWx(held));  // in the field's form
}

void CDatePicker::OnDayPicked() {
    if (!field_->IsPopupShown()) return;  // the program's date
    const wxDateTime picked = GetCalendar()->GetDate();
    if (SameDay(picked, dropped_)) return;
    dropped_ = picked;
    // Once the toolkit is done with the click: the date taken sets the calendar again.
    CallAfter([this, picked] { Take(picked, true); });
}

bool CDatePicker::OnCalendarKey(const wxKeyEvent& event) {
    if (event.HasAnyModifiers()) return false;
    const int key = event.GetKeyCode();
    wxCalendarCtrl* calendar = GetCalendar();
    if (key == WXK_ESCAPE) {
        field_->Dismiss();
    } else if (IsEnter(key)) {
        const wxDateTime picked = calendar->GetDate();
        const wxDateTime shown = std::exchange(dropped_, picked);
        field_->Dismiss();
        if (!SameDay(picked, shown)) Take(picked, true);
    } else if (const int days = ArrowDays(key)) {
        calendar->SetDate(calendar->GetDate() + wxDateSpan::Days(days));  // refused past the range
    } else {
        return false;
    }
    return true;
}

void CDatePicker::OnKey(wxKeyEvent& event) {
    if (field_->IsPopupShown()) {
        if (OnCalendarKey(event)) return;
    } else if (const int key = event.GetKeyCode();
               IsEnter(key) || key == WXK_F4 || (key == WXK_DOWN && event.AltDown())) {
        Complete();  // before the dialog's default button or the calendar reads the field
    }
    event.Skip();
}
