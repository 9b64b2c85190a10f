#include "widgets/gui/DatePicker.h"

#include <clocale>
#include <ostream>
#include <vector>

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
                      TypedCase{1, "3/4/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{1, "3/4/26", 2026, 4, 3, "03/04/2026"},
                      TypedCase{1, "29/2/2027", 0, 0, 0, "14/12/2026"},
                      TypedCase{2, "3.4.2025", 2025, 4, 3, "03.04.2025"},
                      TypedCase{2, "3. 4. 2025", 2025, 4, 3, "03.04.2025"},
                      TypedCase{2, "3.4.26", 2026, 4, 3, "03.04.2026"},
                      TypedCase{2, "29.2.2027", 0, 0, 0, "14.12.2026"},
                      TypedCase{2, "3/4/2025", 0, 0, 0, "14.12.2026"},
                      TypedCase{3, "3/4/2025", 2025, 4, 3, "03/04/2025"},
                      TypedCase{3, "3/4/26", 2026, 4, 3, "03/04/2026"},
                      TypedCase{3, "29/2/2027", 0, 0, 0, "14/12/2026"},
                      TypedCase{3, "32/1/2026", 0, 0, 0, "14/12/2026"}));

}  // namespace
