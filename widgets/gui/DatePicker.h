#pragma once
// CDatePicker: the date picker of every dialog (a field in the language's short form, day first,
// and a calendar that drops down from its arrow). wx's own picker reads the field at every key,
// so that a year half typed ("03/04/2") became a date of year 2 that a dialog could act on and
// write back under the cursor, and a day the month lacks ("29/2/2027") left the last half-typed
// date that was one (29/02/0020). This one reads the field as qui::ReadTypedDate does: while
// typing, only a whole date with its four-digit year; on Enter, Tab, the focus leaving and the
// calendar's opening, also a two-digit year (20xx); a text that is no date puts the field back
// to the date it held. wxEVT_DATE_CHANGED is raised for a date taken, typed or picked in the
// calendar, never for a half-typed text.
// Esc in the dropped-down calendar closes the calendar only: wx let it reach the dialog, which
// closed as cancelled and lost its edits.
#include <string>

// Before the picker's header, which names the calendar's class before the toolkit's own is known.
#include <wx/calctrl.h>
#include <wx/datectrl.h>

class wxComboCtrl;

class CDatePicker : public wxDatePickerCtrl {
public:
    CDatePicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // The date the field holds; the text typed there if it is a whole date (as on Enter).
    wxDateTime GetValue() const override;
    // A date set by the program. The date the field already reads, as a dialog answering a
    // date typed sets it, leaves the text and its caret as they are.
    void SetValue(const wxDateTime& date) override;

    // The text field and its arrow (the calendar's opener).
    wxComboCtrl* Field() const { return field_; }

private:
    // Holds `date` and raises wxEVT_DATE_CHANGED; `showIt`: in the field's form.
    void Take(const wxDateTime& date, bool showIt);
    void OnTyped();
    // Enter, Tab, the focus leaving, the calendar opening: the text typed becomes the date, or
    // goes back to the date held.
    void Complete();
    void OnKey(wxKeyEvent& event);

    wxComboCtrl* field_ = nullptr;
    std::string form_;  // the short date form the field shows, as strftime writes it
};
