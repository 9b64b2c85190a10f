#pragma once
// CDatePicker: the date picker of every dialog (a field in the language's short form, day first,
// and a calendar that drops down from its arrow). wx's own picker reads the field at every key,
// so that a year half typed ("03/04/2") became a date of year 2 that a dialog could act on and
// write back under the cursor, and a day the month lacks ("29/2/2027") left the last half-typed
// date that was one (29/02/0020). This one reads the field as qui::DateField says, only what the
// user has finished: on Enter, Tab, the focus leaving and the calendar's opening, the text
// becomes the date (a two-digit year is 20xx) or, when it is no date, goes back to the date the
// field held before the typing began; while the user types, only a whole date typed to its end.
// No key rewrites the text or moves the caret, whatever the dialog answers to a date read.
// wxEVT_DATE_CHANGED is raised for a date taken, typed or picked in the calendar, never for a
// half-typed text.
// The calendar, dropped down, takes the keys: the arrows move the day, Enter or Space takes it
// and Esc closes the calendar only (wx let Esc and Enter reach the dialog, which closed). Its
// months and years are browsed in the calendar alone: the field and the dialog keep the date held
// until a day is picked (a click on it) or taken with Enter or Space (wx took the day that each
// page carried). The date held is the picker's own: the calendar only shows it, from the moment it
// drops down, and whatever page it is left on, the field, the typing and the dialog read the
// date held (wx read it back from the calendar, which gave back a month browsed and left).
#include <string>

// Before the picker's header, which names the calendar's class before the toolkit's own is known.
#include <wx/calctrl.h>
#include <wx/datectrl.h>

#include "widgets/TypedDate.h"

class wxComboCtrl;

class CDatePicker : public wxDatePickerCtrl {
public:
    CDatePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~CDatePicker() override;

    // The date the field holds: the text typed there if it is a whole date (as on Enter), else
    // the date held before the typing began.
    wxDateTime GetValue() const override;
    // A date set by the program, shown in the field; the date the field already reads, or the
    // dialog's answer to a date read as the user types, leaves the text and its caret as they are.
    void SetValue(const wxDateTime& date) override;
    void SetRange(const wxDateTime& first, const wxDateTime& last) override;

    // The text field and its arrow (the calendar's opener).
    wxComboCtrl* Field() const { return field_; }

private:
    // Holds `date` and raises wxEVT_DATE_CHANGED; `showIt`: in the field's form.
    void Take(const qui::TypedDate& date, bool showIt);
    // The field shows the date held, in its form, and no typing goes on.
    void ShowHeld();
    void OnTyped();
    void ReadTyped();
    // Enter, Tab, the focus leaving, the calendar opening: the text typed becomes the date, or
    // goes back to the date held before the typing began.
    void Complete();
    void OnKey(wxKeyEvent& event);
    // A day the user picked in the calendar (not one its page carried).
    void OnDayPicked();
    // A press of a mouse button in the calendar, before the toolkit has it: alone, the second
    // press of a double click or the double click that follows it; whether it is handled here.
    enum class Press { Alone, Second, Double };
    bool OnCalendarPress(Press press);
    // A key in the dropped-down calendar; whether it was the calendar's.
    bool OnCalendarKey(const wxKeyEvent& event);

    wxComboCtrl* field_ = nullptr;
    qui::DateField typing_;
    qui::TypedDate held_;       // the date held
    bool answering_ = false;    // a date read as the user types is with the dialog
    bool turning_ = false;      // the calendar's page has turned, its day not yet told
    bool dayClicked_ = false;   // the last press in the calendar picked a day
    bool closing_ = false;      // a double click took its day: the calendar closes on it
};
