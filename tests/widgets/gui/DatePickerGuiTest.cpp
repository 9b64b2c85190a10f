#include "widgets/gui/DatePicker.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/calctrl.h>
#include <wx/combo.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>

#include "tests/widgets/gui/LanguageGuiTest.h"
#include "widgets/gui/ToolkitLanguage.h"

namespace {

struct TypedCase {
    int language;       // 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil)
    const char* typed;  // over the whole field, a key at a time, then the focus leaves
    int year, month, day;  // the date taken; 0: refused, the field back to 14 December 2026
    const char* shown;  // the field afterwards
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << '"' << c.typed << "\" in language " << c.language; }

class DatePickerTyping : public qtest::LanguageGuiTest, public ::testing::WithParamInterface<TypedCase> {};

// A text typed into the picker is taken when it is a whole date in the language's form and
// refused otherwise (the field goes back): never read half typed (a year 2, 20 or 202), never
// turned into another date (29/2/2027 was 29/02/0020, 3/4/26 the year 26).
TEST_P(DatePickerTyping, TakesAWholeDateOrPutsTheFieldBack) {
    const TypedCase& c = GetParam();
    qui::UseToolkitLanguage(c.language);
    auto* picker = new CDatePicker(frame, wxID_ANY);
    picker->SetValue(wxDateTime(14, wxDateTime::Dec, 2026));
    wxComboCtrl* field = picker->Field();
    std::vector<wxDateTime> read;
    picker->Bind(wxEVT_DATE_CHANGED, [&](wxDateEvent& e) { read.push_back(e.GetDate()); });

    wxTextCtrl* text = field->GetTextCtrl();
    text->SelectAll();
    for (const char* key = c.typed; *key; ++key) text->WriteText(wxString(*key));
    wxFocusEvent leave(wxEVT_KILL_FOCUS, text->GetId());
    leave.SetEventObject(text);
    text->ProcessWindowEvent(leave);

    EXPECT_EQ(field->GetValue().utf8_string(), c.shown);
    const wxDateTime value = picker->GetValue();
    if (c.year) {
        ASSERT_EQ(read.size(), 1u) << "the date read once, whole";
        EXPECT_EQ(read[0].GetYear(), c.year);
        EXPECT_EQ(read[0].GetMonth() + 1, c.month);
        EXPECT_EQ(read[0].GetDay(), c.day);
        EXPECT_EQ(value.GetYear(), c.year);
        EXPECT_EQ(value.GetMonth() + 1, c.month);
        EXPECT_EQ(value.GetDay(), c.day);
    } else {
        EXPECT_TRUE(read.empty()) << "read as " << read.front().FormatISODate();
        EXPECT_EQ(value.GetYear(), 2026);
        EXPECT_EQ(value.GetMonth(), wxDateTime::Dec);
        EXPECT_EQ(value.GetDay(), 14);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DatePickerTyping,
    ::testing::Values(TypedCase{0, "03/04/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{0, "3/4/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{0, "3/4/26", 2026, 4, 3, "03/04/2026"},
                      TypedCase{0, "29/2/2027", 0, 0, 0, "14/12/2026"},
                      TypedCase{0, "29/2/2028", 2028, 2, 29, "29/02/2028"},
                      TypedCase{0, "31/4/2026", 0, 0, 0, "14/12/2026"},
                      TypedCase{0, "03/04/2", 0, 0, 0, "14/12/2026"},
                      TypedCase{0, "03/04/202", 0, 0, 0, "14/12/2026"},
                      TypedCase{0, "3.4.2025", 0, 0, 0, "14/12/2026"},
                      TypedCase{0, "", 0, 0, 0, "14/12/2026"},
                      // Pasted with a line's end: the field shows the date without it.
                      TypedCase{0, "16/04/2026\n", 2026, 4, 16, "16/04/2026"},
                      TypedCase{1, "3/4/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{1, "3/4/26", 2026, 4, 3, "03/04/2026"},
                      TypedCase{1, "29/2/2027", 0, 0, 0, "14/12/2026"},
                      TypedCase{2, "3.4.2025", 2025, 4, 3, "03.04.2025"},
                      TypedCase{2, "3. 4. 2025", 2025, 4, 3, "03.04.2025"},
                      TypedCase{2, "3.4.26", 2026, 4, 3, "03.04.2026"},
                      TypedCase{2, "29.2.2027", 0, 0, 0, "14.12.2026"},
                      TypedCase{2, "3.4.2025\r\n", 2025, 4, 3, "03.04.2025"},
                      TypedCase{2, "3/4/2025", 0, 0, 0, "14.12.2026"},
                      TypedCase{3, "3/4/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{3, "3/4/26", 2026, 4, 3, "03/04/2026"},
                      TypedCase{3, "29/2/2027", 0, 0, 0, "14/12/2026"},
                      TypedCase{3, "32/1/2026", 0, 0, 0, "14/12/2026"}));

class DatePickerHeldDate : public qtest::LanguageGuiTest {};

// The date held is the picker's own, not the calendar's: the calendar left on another page (as
// its arrows leave it when browsed, then closed without a day taken), the field emptied and left
// goes back to the date held, and nothing is read (it went to the page's day).
TEST_F(DatePickerHeldDate, TheCalendarsPageIsNotTheDateHeld) {
    qui::UseToolkitLanguage(0);
    auto* picker = new CDatePicker(frame, wxID_ANY);
    picker->SetValue(wxDateTime(14, wxDateTime::Dec, 2026));
    std::vector<wxDateTime> read;
    picker->Bind(wxEVT_DATE_CHANGED, [&](wxDateEvent& e) { read.push_back(e.GetDate()); });
    picker->GetCalendar()->SetDate(wxDateTime(14, wxDateTime::Jan, 2027));

    wxTextCtrl* text = picker->Field()->GetTextCtrl();
    text->Remove(0, text->GetLastPosition());
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(picker->GetValue().FormatISODate().utf8_string(), "2026-12-14") << "while the field is empty";
    wxFocusEvent leave(wxEVT_KILL_FOCUS, text->GetId());
    leave.SetEventObject(text);
    text->ProcessWindowEvent(leave);

    EXPECT_EQ(picker->Field()->GetValue().utf8_string(), "14/12/2026");
    EXPECT_EQ(picker->GetValue().FormatISODate().utf8_string(), "2026-12-14");
    EXPECT_TRUE(read.empty()) << "read as " << read.front().FormatISODate();
}

// What the picker's dialog does with a date read: nothing, answer with a year kept within
// 1971-2037 (as the simulation does), or give the picker those years as its range.
enum class Dialog { Plain, Clamping, Ranged };

struct RetypedCase {
    int language;
    long from, to;          // the part of "14/12/2026" selected, then typed over a key at a time
    const char* typed;
    const char* afterKeys;  // the field after the last key, the caret after the last key typed
    const char* shown;      // the field once the focus has left
    const char* read;       // the dates read in turn (wxEVT_DATE_CHANGED), ISO, separated by spaces
    Dialog dialog = Dialog::Plain;
};

void PrintTo(const RetypedCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" over " << c.from << ".." << c.to << " in language " << c.language;
}

class DatePickerRetyping : public qtest::LanguageGuiTest, public ::testing::WithParamInterface<RetypedCase> {};

// A part of the field retyped (the day, the month, a digit of the year) or the whole field typed
// past a date: nothing is read that the user has not finished (the day retyped "31" passed
// through "3/12/2026", read as 3 December), a text that is no date goes back to the date held
// before the typing, and no key rewrites the text or moves the caret, whatever the dialog
// answers to a date read.
TEST_P(DatePickerRetyping, ReadsOnlyWhatTheUserFinished) {
    const RetypedCase& c = GetParam();
    qui::UseToolkitLanguage(c.language);
    auto* picker = new CDatePicker(frame, wxID_ANY);
    picker->SetValue(wxDateTime(14, wxDateTime::Dec, 2026));
    if (c.dialog == Dialog::Ranged)
        picker->SetRange(wxDateTime(1, wxDateTime::Jan, 1971), wxDateTime(31, wxDateTime::Dec, 2037));
    wxComboCtrl* field = picker->Field();
    std::string read;
    picker->Bind(wxEVT_DATE_CHANGED, [&](wxDateEvent& e) {
        read += (read.empty() ? "" : " ") + e.GetDate().FormatISODate().utf8_string();
        if (c.dialog == Dialog::Clamping) {
            wxDateTime date = e.GetDate();
            date.SetYear(std::clamp(date.GetYear(), 1971, 2037));
            picker->SetValue(date);
        }
    });

    wxTextCtrl* text = field->GetTextCtrl();
    text->SetSelection(c.from, c.to);
    for (const char* key = c.typed; *key; ++key) {
        text->WriteText(wxString(*key));
        wxTheApp->ProcessPendingEvents();  // the key handled whole
    }
    EXPECT_EQ(text->GetValue().utf8_string(), c.afterKeys);
    EXPECT_EQ(text->GetInsertionPoint(), c.from + static_cast<long>(std::strlen(c.typed))) << "the caret moved";
    wxFocusEvent leave(wxEVT_KILL_FOCUS, text->GetId());
    leave.SetEventObject(text);
    text->ProcessWindowEvent(leave);

    EXPECT_EQ(field->GetValue().utf8_string(), c.shown);
    EXPECT_EQ(read, c.read);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DatePickerRetyping,
    ::testing::Values(
        // The day alone.
        RetypedCase{0, 0, 2, "31", "31/12/2026", "31/12/2026", "2026-12-31"},
        RetypedCase{0, 0, 2, "32", "32/12/2026", "14/12/2026", ""},
        // The month alone, in Czech.
        RetypedCase{2, 3, 5, "11", "14.11.2026", "14.11.2026", "2026-11-14"},
        RetypedCase{2, 3, 5, "13", "14.13.2026", "14.12.2026", ""},
        // A digit of the year: read once the focus leaves, or at once when it ends the text.
        RetypedCase{0, 6, 7, "19", "14/12/19026", "14/12/2026", ""},
        RetypedCase{0, 8, 9, "3", "14/12/2036", "14/12/2036", "2036-12-14"},
        RetypedCase{2, 9, 10, "7", "14.12.2027", "14.12.2027", "2027-12-14"},
        // The whole field typed past a date: back to the date before the typing, not to the
        // date read on the way.
        RetypedCase{0, 0, 10, "3/4/20255", "3/4/20255", "14/12/2026", "2025-04-03 2026-12-14"},
        RetypedCase{2, 0, 10, "3.4.20255", "3.4.20255", "14.12.2026", "2025-04-03 2026-12-14"},
        // The dialog answers a date with another: the text stays as typed until the focus leaves.
        RetypedCase{0, 0, 10, "03/04/1026", "03/04/1026", "03/04/1971", "1026-04-03 1026-04-03", Dialog::Clamping},
        RetypedCase{2, 6, 7, "1", "14.12.1026", "14.12.1971", "1026-12-14", Dialog::Clamping},
        // A date outside the picker's range is never read.
        RetypedCase{0, 0, 10, "03/04/1026", "03/04/1026", "14/12/2026", "", Dialog::Ranged}));

}  // namespace
