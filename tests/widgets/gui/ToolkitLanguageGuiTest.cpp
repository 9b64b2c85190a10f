#include "widgets/gui/ToolkitLanguage.h"

#include <clocale>
#include <cstdio>
#include <string>

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include "tests/widgets/gui/LanguageGuiTest.h"

namespace {

// The text field of a date picker.
wxComboCtrl* PickerField(wxWindow* picker) {
    if (auto* field = dynamic_cast<wxComboCtrl*>(picker)) return field;
    for (wxWindow* child : picker->GetChildren())
        if (wxComboCtrl* field = PickerField(child)) return field;
    return nullptr;
}

struct DateForm {
    int language;      // 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil)
    const char* shown;  // 14 December 2026
    const char* typed;  // 3 April 2026, as a user of the language types it
};

class DatePickerLanguage : public qtest::LanguageGuiTest, public ::testing::WithParamInterface<DateForm> {};

// The date pickers (the parameters sheet's date line, the simulation, the declination wizard)
// show and read the day before the month in every language, as its users write a date, where
// they showed the C locale's month first; numbers keep their decimal point.
TEST_P(DatePickerLanguage, ShowsAndReadsTheLanguagesShortDate) {
    const DateForm c = GetParam();
    qui::UseToolkitLanguage(c.language);
    auto* picker = new wxDatePickerCtrl(frame, wxID_ANY, wxDateTime(14, wxDateTime::Dec, 2026), wxDefaultPosition,
                                        wxDefaultSize, wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    wxComboCtrl* field = PickerField(picker);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue().utf8_string(), c.shown);

    field->SetValue(wxString::FromUTF8(c.typed));
    const wxDateTime read = picker->GetValue();
    ASSERT_TRUE(read.IsValid()) << c.typed;
    EXPECT_EQ(read.GetDay(), 3) << c.typed;
    EXPECT_EQ(read.GetMonth(), wxDateTime::Apr) << c.typed;
    EXPECT_EQ(read.GetYear(), 2026) << c.typed;

    auto* clock = new wxTimePickerCtrl(frame, wxID_ANY, wxDateTime(14, wxDateTime::Dec, 2026, 15, 4, 5));
    wxTextCtrl* clockField = nullptr;
    for (wxWindow* child : clock->GetChildren())
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) clockField = text;
    ASSERT_NE(clockField, nullptr);
    EXPECT_EQ(clockField->GetValue().utf8_string(), "15:04:05") << "the time pickers keep the 24-hour clock";

    char number[16];
    std::snprintf(number, sizeof number, "%.2f", 1.5);
    EXPECT_STREQ(number, "1.50");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

INSTANTIATE_TEST_SUITE_P(Languages, DatePickerLanguage,
                         ::testing::Values(DateForm{0, "14/12/2026", "03/04/2026"},
                                           DateForm{1, "14/12/2026", "03/04/2026"},
                                           DateForm{2, "14.12.2026", "3.4.2026"},
                                           DateForm{3, "14/12/2026", "03/04/2026"}));

}  // namespace
