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
bool IsSpace(int key) { return key == WXK_SPACE || key == WXK_NUMPAD_SPACE; }

// Whether the event after the one being handled is the double click that GDK makes of a second
// press: a double click reaches a widget as a second press, then the double click itself.
bool DoubleClickFollows() {
    GdkEvent* next = gdk_event_peek();
    if (!next) return false;
    const bool doubleClick = next->type == GDK_2BUTTON_PRESS;
    gdk_event_free(next);
    return doubleClick;
}

}  // namespace

CDatePicker::CDatePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxDatePickerCtrl(parent, id, wxDefaultDateTime, pos, size, wxDP_DROPDOWN | wxDP_SHOWCENTURY),
      field_(FieldOf(this)),
      typing_(ShortDateForm()),
      held_(*ToTyped(wxDateTime::Today())) {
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
    // The calendar shows the date held as it drops down; a day picked replaces it. Closed
    // without a day picked (Esc, a click elsewhere), the day the calendar shows is not taken:
    // wx has written it in the field, which goes back to the date held.
    field_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        closing_ = false;
        GetCalendar()->SetDate(ToWx(held_));
        event.Skip();
    });
    // GTK's calendar tells of a day selected both when the user picks one (a click on it)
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
    GetCalendar()->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [](wxCalendarEvent&) {});
    // A double click takes the day of its first click and closes the calendar. The toolkit took
    // its second press as a click of its own, on the page the first had turned to: a grey day of
    // the next month double-clicked took the 1st, then the day in its place on the next page. The
    // presses that follow a double click before the calendar has closed (a triple click, clicks
    // faster than the program handles them) are the double click's too.
    g_signal_connect(calendar, "button-press-event",
                     G_CALLBACK(+[](GtkWidget*, GdkEventButton* press, CDatePicker* picker) -> gboolean {
                         return picker->OnCalendarPress(press->type == GDK_2BUTTON_PRESS ? Press::Double
                                                        : press->type == GDK_BUTTON_PRESS && DoubleClickFollows()
                                                            ? Press::Second
                                                            : Press::Alone);
                     }),
                     this);
    field_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        ShowHeld();
        event.Skip();
    });
}

CDatePicker::~CDatePicker() {
    if (wxCalendarCtrl* calendar = GetCalendar())  // none once wx has destroyed its parts
        g_signal_handlers_disconnect_by_data(calendar->GetHandle(), this);
}

wxDateTime CDatePicker::GetValue() const { return ToWx(typing_.Value(field_->GetValue().utf8_string(), held_)); }

void CDatePicker::SetValue(const wxDateTime& date) {
    const std::optional<qui::TypedDate> held = ToTyped(date);
    wxCHECK_RET(held, "the date picker holds a date");
    held_ = *held;
    if (answering_) return;
    typing_.Forget();
    if (held != qui::ReadTypedDate(field_->GetValue().utf8_string(), typing_.Form(), qui::DateTyping::Typing))
        ShowHeld();
}

void CDatePicker::SetRange(const wxDateTime& first, const wxDateTime& last) {
    wxDatePickerCtrl::SetRange(first, last);
    typing_.SetRange({ToTyped(first), ToTyped(last)});
}

void CDatePicker::Take(const qui::TypedDate& date, bool showIt) {
    held_ = date;
    if (showIt) ShowHeld();
    wxDateEvent event(this, ToWx(date), wxEVT_DATE_CHANGED);
    ProcessWindowEvent(event);
}

void CDatePicker::ShowHeld() {
    wxDatePickerCtrl::SetValue(ToWx(held_));
    typing_.Forget();
}

void CDatePicker::OnTyped() {
    if (field_->IsPopupShown()) return;  // wx writing the calendar's day
    typing_.Begin(held_);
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
    const std::optional<qui::TypedDate> typed = typing_.Typed(text->GetValue().utf8_string(), caret, held_);
    if (!typed) return;
    // Only the date held: the text stays as typed, the caret where it is, whatever the dialog
    // answers.
    const bool answering = std::exchange(answering_, true);
    Take(*typed, false);
    answering_ = answering;
}

void CDatePicker::Complete() {
    const qui::TypedDate date = typing_.End(field_->GetValue().utf8_string(), held_);
    if (date != held_)
        Take(date, true);
    else
        ShowHeld();  // in the field's form
}

void CDatePicker::OnDayPicked() {
    if (!field_->IsPopupShown()) return;  // the program's date
    dayClicked_ = true;
    const qui::TypedDate picked = *ToTyped(GetCalendar()->GetDate());
    if (picked == held_) return;
    held_ = picked;
    // Once the toolkit is done with the click: the date taken sets the calendar again.
    CallAfter([this, picked] { Take(picked, true); });
}

bool CDatePicker::OnCalendarPress(Press press) {
    if (closing_) return true;
    if (press != Press::Alone && dayClicked_) {
        // After the day is taken (OnDayPicked): the field shows it as the dialog is told.
        if (press == Press::Double) {
            closing_ = true;
            CallAfter([this] { field_->Dismiss(); });
        }
        return true;
    }
    dayClicked_ = false;
    return false;
}

bool CDatePicker::OnCalendarKey(const wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // The toolkit's calendar takes Space, with any modifier, as a click on the cell its own
    // focus was left on (by the last click), which is not the day shown.
    if (IsSpace(key) && event.HasAnyModifiers()) return true;
    if (event.HasAnyModifiers()) return false;
    wxCalendarCtrl* calendar = GetCalendar();
    if (key == WXK_ESCAPE) {
        field_->Dismiss();
    } else if (IsEnter(key) || IsSpace(key)) {
        const qui::TypedDate shown = *ToTyped(calendar->GetDate());
        field_->Dismiss();  // the field shows the date held
        if (shown != held_) Take(shown, true);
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
