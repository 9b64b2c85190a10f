// The preferences sheet on a real display (Xvfb): its pages, the swatches beside their edits,
// leaving a page, the colour dialog, "Ripristina" and "?".
#include "platform/canvas/wx/WxHeadless.h"
#include "resources/Translation.h"
#include "settings/Preferences.h"
#include "settings/gui/ColorSwatch.h"
#include "settings/gui/PreferencesSheet.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/AppServices.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MessageBox.h"
#include "widgets/gui/PrintSetup.h"
#include "widgets/gui/ToolkitLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include "TestPaths.h"

namespace {

// The screenshots switch the toolkit's language: its variable is made before the toolkit starts.
[[maybe_unused]] const bool kToolkitLanguagePrepared = (qui::PrepareToolkitLanguage(), true);

using qsettings::kLineRows;

// Gives each test factory settings and a model filled from them at 96 pixels per inch for the
// screen and 600 for the printer. A sheet edits the model, and CopyBack then turns the model into
// settings again. A test that changes the settings must call Fill again, since the model does not
// follow them.
class PreferencesGui : public qtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        settings.SetDefaultSettings();
        model.Fill(settings, 96, 600);
    }
    void TearDown() override {
        // The chooser is shared by all swatches and outlives a test, while the lambdas installed
        // below may capture that test's locals by reference. Clearing it here keeps a later click
        // from reaching variables that are gone.
        CColorSwatch::SetChooser({});
        GuiTest::TearDown();
    }
    // Only pages 0 to 2 are line pages. The cast is unchecked, so page 3, the general one, must be
    // fetched with Page itself.
    CPreferenceLinePage* LinePage(CPreferences& sheet, int i) {
        return static_cast<CPreferenceLinePage*>(sheet.Page(i));
    }
    static void Pump() {
        // Handling one event can queue others, such as a focus change after a window is shown, so
        // a few rounds are made. With true, a nested call returns quietly where wx would otherwise
        // complain about recursion.
        for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);
    }
    // A click in the middle of a swatch.
    static bool ClickSwatch(CColorSwatch* swatch) {
        const wxSize size = swatch->GetClientSize();
        return swatch->Click(wxPoint(size.x / 2, size.y / 2));
    }

    UserSettings settings;
    qsettings::PreferencesModel model;
};

TEST_F(PreferencesGui, FourPagesWithTheirRowsAndASwatchBesideEveryEdit) {
    CPreferences sheet(frame, model);
    EXPECT_EQ(sheet.GetTitle(), "Preferenze");
    ASSERT_EQ(sheet.PageCount(), 4);
    const char* titles[] = {"Schermo", "Stampante", "Clipboard e files", "Opzioni generali"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(static_cast<size_t>(i)), titles[i]);
    EXPECT_NE(sheet.FindWindow(CPreferences::ID_HELP_BUTTON), nullptr);
    EXPECT_EQ(sheet.FindWindow(CPreferences::ID_RESTORE_BUTTON)->GetLabel(), "Ripristina");
    // The sheet is not shown in this test, so it and its pages are sized by hand; the positions
    // measured below mean nothing before that.
    sheet.SetSize(sheet.GetBestSize());
    sheet.Layout();

    for (int p = 0; p < 3; ++p) {
        CPreferenceLinePage* page = LinePage(sheet, p);
        page->SetSize(page->GetBestSize());
        for (int r = 0; r < qsettings::kRowCount; ++r) {
            SCOPED_TRACE(r);
            wxTextCtrl* edit = page->WidthEdit(r);
            EXPECT_EQ(edit->GetId(), kLineRows[static_cast<std::size_t>(r)].editId);
            // The first 18 rows are the line styles that have a width. The rows after them hold a
            // colour alone, such as the window background, and their edit is disabled.
            EXPECT_EQ(edit->IsEnabled(), r < 18);
            const wxRect e = edit->GetRect();
            const wxRect s = page->Swatch(r)->GetRect();
            // GetRight is the last pixel inside the edit, hence the 1. An edit at x 100 with width
            // 40 ends at 139, and its swatch starts at 139 + 1 + 20 = 160.
            EXPECT_EQ(s.x, e.GetRight() + 1 + e.width / 2) << "beside its edit, half an edit away";
            EXPECT_EQ(s.width, e.width);
            // The swatch is inset by 2 pixels at the top and 2 at the bottom, which is why its
            // height is 4 less than the edit's.
            EXPECT_EQ(s.y, e.y + 2);
            EXPECT_EQ(s.height, e.height - 4);
        }
        // Stored widths are hundredths of a millimetre. The factory French hour width is 1 on the
        // screen and clipboard pages, about 0.04 px at 96 ppi, and 4 on the printer page, about
        // 0.94 px at 600 ppi; all three show as 1.
        EXPECT_EQ(page->WidthEdit(3)->GetValue(), "1");
        EXPECT_EQ(page->RoofShadowList()->GetStringSelection(), "scura");
    }
    // 100 hundredths at 96 ppi are 100 * 96 / 2540 = 3.78, shown as 4; on the printer page 13 *
    // 600 / 2540 = 3.07 is shown as 3.
    EXPECT_EQ(LinePage(sheet, 0)->WidthEdit(0)->GetValue(), "4");
    EXPECT_EQ(LinePage(sheet, 1)->WidthEdit(0)->GetValue(), "3");
    EXPECT_EQ(LinePage(sheet, 2)->FontEdit()->GetValue(), "20");
    // Labels of the rows and the heads, verbatim.
    std::vector<wxString> labels;
    for (wxWindow* child : LinePage(sheet, 0)->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) labels.push_back(text->GetLabel());
    for (const char* expected : {"linea dello stilo", "1/2 l.o. crepuscolari, eclittiche", "sfondo della finestra",
                                 "spessore", "colore", "ombra di tetti e balconi", "altezza dei caratteri"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;
}

// Texts are checked when the page is left or OK is pressed, not while typing. The frame and sheet
// are really shown here because the focus can only be asked for on visible windows.
TEST_F(PreferencesGui, ABadTextKeepsThePageWithItsMessageAndTheFocusOnTheField) {
    frame->Show();
    CPreferences sheet(frame, model);
    sheet.Show();
    Pump();
    CPreferenceLinePage* page = LinePage(sheet, 0);
    // ChangeValue sets the text without sending a text event, so the refusal below comes from
    // leaving the page. 1001 is the first number above the range.
    page->FontEdit()->ChangeValue("1001");
    EXPECT_FALSE(sheet.GoToPage(1));
    EXPECT_EQ(sheet.ActivePage(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Digitare un numero intero compreso tra 1 e 1000.");
    // The focus change reaches the window through events, so they must be handled before the focus
    // is looked at.
    Pump();
    EXPECT_EQ(wxWindow::FindFocus(), page->FontEdit());
    EXPECT_FALSE(sheet.Confirm()) << "OK refuses too";

    page->FontEdit()->ChangeValue("1000");
    page->WidthEdit(5)->ChangeValue("due");
    EXPECT_FALSE(sheet.GoToPage(1));
    // The latest message is taken, not a fixed index, since the refused OK above may have added
    // one of its own.
    EXPECT_EQ(messages.back(), "Digitare un numero intero.");
    Pump();
    EXPECT_EQ(wxWindow::FindFocus(), page->WidthEdit(5));

    // Widths only have to be whole numbers, so 0 is accepted although the character height starts
    // at 1.
    page->WidthEdit(5)->ChangeValue("0");
    EXPECT_TRUE(sheet.GoToPage(1));
    // A page's texts reach the model when the page is left successfully; no OK was needed for
    // these two values.
    EXPECT_EQ(model.Lines[0].Widths[5], 0);
    EXPECT_EQ(model.Lines[0].FontPercentage, 1000);
    sheet.Hide();
}

// Leaving a page stores its edits and Confirm stores those of the active page, so values from both
// must arrive together, and pages that were not visited must not be disturbed.
TEST_F(PreferencesGui, OkOnTheSecondPageKeepsTheFirstPagesEditsAndPagesNeverOpened) {
    settings.GeneralSettings.LongitudeAngleType = 1;
    model.Fill(settings, 96, 600);
    CPreferences sheet(frame, model);
    LinePage(sheet, 0)->WidthEdit(3)->ChangeValue("7");
    EXPECT_TRUE(sheet.GoToPage(1));
    LinePage(sheet, 1)->WidthEdit(4)->ChangeValue("9");
    ASSERT_TRUE(sheet.Confirm());
    UserSettings back = settings;
    model.CopyBack(back);
    // 7 * 2540 / 96 = 185.2, which gives 185 hundredths of a millimetre; for the printer, 9 * 2540
    // / 600 = 38.1 gives 38.
    EXPECT_EQ(back.DisplaySettings.FrenchHoursWidth, 185);        // 7 px at 96 ppi
    EXPECT_EQ(back.PrinterSettings.FrenchHalfHoursWidth, 38);     // 9 px at 600 ppi
    // The page never opened gives back what the opener put in.
    UserSettings untouched = settings;
    qsettings::PreferencesModel filled;
    // A second model that no sheet has touched gives the values to compare with, so the test rests
    // on what Fill and CopyBack alone do to the clipboard set.
    filled.Fill(settings, 96, 600);
    filled.CopyBack(untouched);
    EXPECT_EQ(back.ClipboardSettings, untouched.ClipboardSettings);
    EXPECT_EQ(back.GeneralSettings, settings.GeneralSettings);
}

// OK on every page without a change gives back the stored settings, widths that pixels cannot
// carry included (the factory 1 and 100 hundredths show as 1 and 4 px).
TEST_F(PreferencesGui, OkWithoutAChangeGivesBackTheStoredSettings) {
    // Chosen because it does not survive a trip through pixels: 7 hundredths at 600 ppi are 1.65
    // px, shown as 2, and 2 px converted back would be 8. An unedited field must therefore return
    // its stored width and not the converted one.
    settings.PrinterSettings.ShadowWidth = 7;
    model.Fill(settings, 96, 600);
    CPreferences sheet(frame, model);
    // Every page is opened and left once, so each passes its check and writes to the model without
    // any edit.
    for (int page = 0; page < sheet.PageCount(); ++page) ASSERT_TRUE(sheet.GoToPage(page));
    ASSERT_TRUE(sheet.Confirm());
    UserSettings back = settings;
    model.CopyBack(back);
    EXPECT_EQ(back.DisplaySettings, settings.DisplaySettings);
    EXPECT_EQ(back.PrinterSettings, settings.PrinterSettings);
    EXPECT_EQ(back.ClipboardSettings, settings.ClipboardSettings);
    EXPECT_EQ(back.GeneralSettings, settings.GeneralSettings);
    sheet.Hide();
}

TEST_F(PreferencesGui, ASwatchClickOpensTheColourDialogAtItsColour) {
    CPreferences sheet(frame, model);
    sheet.SetSize(sheet.GetBestSize());
    CPreferenceLinePage* page = LinePage(sheet, 0);
    page->SetSize(page->GetBestSize());
    std::vector<std::int32_t> starts;
    // Captured by reference in the chooser, so changing it later changes what the next dialog
    // returns: a colour for OK, an empty optional for Cancel.
    std::optional<std::int32_t> answer = Rgb(1, 2, 3);
    CColorSwatch::SetChooser([&](wxWindow*, std::int32_t start) {
        starts.push_back(start);
        return answer;
    });
    CColorSwatch* french = page->Swatch(3);
    EXPECT_TRUE(ClickSwatch(french));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0], Rgb(238, 191, 26));
    // The chosen colour goes into the model and the swatch at once, without waiting for OK on the
    // sheet.
    EXPECT_EQ(model.Lines[0].Colors[3], Rgb(1, 2, 3));
    EXPECT_EQ(french->Color(), Rgb(1, 2, 3));

    answer.reset();  // Cancel
    // The click still counts as handled, because the dialog was opened; only the colour stays as
    // it was.
    EXPECT_TRUE(ClickSwatch(french));
    EXPECT_EQ(model.Lines[0].Colors[3], Rgb(1, 2, 3));

    // The swatch's left edge is outside its span.
    const wxSize border = (french->GetSize() - french->GetClientSize()) / 2;
    // Click takes client coordinates, so a negative x lies in the border. It returns false and the
    // chooser is not called, which the unchanged count of 2 confirms.
    EXPECT_FALSE(french->Click(wxPoint(-border.x, 0)));
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(PreferencesGui, TheRoofShadowChoiceSurvivesTheColourDialogUntilOk) {
    frame->Show();
    CPreferences sheet(frame, model);
    sheet.Show();
    Pump();
    CPreferenceLinePage* page = LinePage(sheet, 0);
    // SetSelection sends no selection event, so the choice exists only in the control until OK
    // reads it.
    page->RoofShadowList()->SetSelection(1);  // "media"
    CColorSwatch::SetChooser([](wxWindow*, std::int32_t) { return std::optional<std::int32_t>(Rgb(9, 9, 9)); });
    // Choosing a colour writes to the model and repaints the page. Neither may refill the list
    // from the model, which still holds the old roof shadow at this point, or the user's choice
    // would be lost.
    EXPECT_TRUE(ClickSwatch(page->Swatch(0)));
    page->Refresh();
    page->Update();
    Pump();
    EXPECT_EQ(page->RoofShadowList()->GetSelection(), 1);
    ASSERT_TRUE(sheet.Confirm());
    EXPECT_EQ(model.Lines[0].RoofShadow, 1);
    sheet.Hide();
}

TEST_F(PreferencesGui, RestoreResetsTheActivePageOnly) {
    // All three sets are moved away from the factory values alike, so a restore that reached
    // beyond the active page would be visible on the others.
    for (auto* set : {&settings.DisplaySettings, &settings.PrinterSettings, &settings.ClipboardSettings}) {
        set->FrenchHoursColor = Rgb(1, 1, 1);
        set->DayLinesWidth = 500;
        set->RoofShadow = 0;
        set->FontPercentage = 40;
    }
    settings.GeneralSettings.LatitudeAngleType = settings.GeneralSettings.ShowCoordParam = 1;
    model.Fill(settings, 96, 600);
    CPreferences sheet(frame, model);
    ASSERT_TRUE(sheet.GoToPage(1));
    sheet.RestoreDefaults();
    CPreferenceLinePage* printer = LinePage(sheet, 1);
    EXPECT_EQ(printer->Swatch(2)->Color(), Rgb(0, 0, 0)) << "black day lines";
    EXPECT_EQ(printer->Swatch(3)->Color(), Rgb(255, 0, 0)) << "red French lines";
    // Restoring puts 4 px here, where the stored factory 13 hundredths fill the field with 3.
    EXPECT_EQ(printer->WidthEdit(0)->GetValue(), "4");
    EXPECT_EQ(printer->WidthEdit(2)->GetValue(), "1");
    EXPECT_EQ(printer->RoofShadowList()->GetStringSelection(), "scura");
    EXPECT_EQ(printer->FontEdit()->GetValue(), "15");
    EXPECT_EQ(model.Lines[0].Colors[3], Rgb(1, 1, 1)) << "the screen page keeps its values";
    // The stored 500 hundredths at 96 ppi are 18.9 px, shown as 19, so the screen page still has
    // its changed width.
    EXPECT_EQ(LinePage(sheet, 0)->WidthEdit(2)->GetValue(), "19");

    ASSERT_TRUE(sheet.GoToPage(3));
    sheet.RestoreDefaults();
    auto* lat = dynamic_cast<wxRadioButton*>(sheet.Page(3)->FindWindow(1266));
    auto* coords = dynamic_cast<wxRadioButton*>(sheet.Page(3)->FindWindow(1280));
    ASSERT_TRUE(lat && coords);
    EXPECT_TRUE(lat->GetValue()) << "dd:mm:ss";
    EXPECT_TRUE(coords->GetValue()) << "the shadow point's coordinates";
    // The model already holds the first option of every choice, before any OK.
    EXPECT_EQ(model.General, qsettings::GeneralPage{});
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesGui, TheGeneralPageEditsTheFiveChoices) {
    CPreferences sheet(frame, model);
    ASSERT_TRUE(sheet.GoToPage(3));
    wxWindow* page = sheet.Page(3);
    // These are the second buttons of the five choices; 1266, for instance, stands for latitude
    // form 0 and 1267 for form 1. Nothing is clicked, so it is Confirm that has to read the
    // buttons' state.
    for (int id : {1267, 1269, 1271, 1273, 1051}) dynamic_cast<wxRadioButton*>(page->FindWindow(id))->SetValue(true);
    ASSERT_TRUE(sheet.Confirm());
    EXPECT_EQ(model.General, (qsettings::GeneralPage{1, 1, 1, 1, 1}));
    UserSettings back = settings;
    // Set only in the target and not in the settings the model was filled from. CopyBack must
    // write just the five choices of the page, and overwriting the whole general struct would lose
    // this 1.
    back.GeneralSettings.DeclMeasMethod = 1;
    model.CopyBack(back);
    EXPECT_EQ(back.GeneralSettings.DeclinationAngleType, 1);
    EXPECT_EQ(back.GeneralSettings.ShowCoordParam, 1);
    EXPECT_EQ(back.GeneralSettings.DeclMeasMethod, 1) << "the wizard's own values stay";
}

// "?" and F1 open the active page's topic of the help at its anchor; the pages are those the
// build tree holds beside the program.
TEST_F(PreferencesGui, HelpOpensTheActivePagesTopic) {
    // The help pages are looked up relative to the program, so the path names the program in the
    // build tree and not this test's own executable.
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    std::vector<std::string> opened;
    // Replaces the real launch, so no browser opens; the last argument is the page address, and
    // returning true reports a successful start.
    qui::SetHelpLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    CPreferences sheet(frame, model);
    sheet.HelpFile = "QuadrelioHelp.chm";
    ASSERT_TRUE(sheet.GoToPage(1));
    // The event is built by hand and handled directly by the sheet, so the launcher has run when
    // ProcessWindowEvent returns.
    wxCommandEvent click(wxEVT_BUTTON, CPreferences::ID_HELP_BUTTON);
    sheet.ProcessWindowEvent(click);
    ASSERT_TRUE(sheet.GoToPage(3));
    wxKeyEvent f1(wxEVT_CHAR_HOOK);
    f1.m_keyCode = WXK_F1;
    sheet.ProcessWindowEvent(f1);
    // Both settings are global and the launcher refers to a local vector, so they are put back
    // before the test ends.
    qui::SetHelpLauncher({});
    qui::SetProgramPath({});
    const std::string pages = "file://" + std::string(QUADRELIO_BINARY_DIR) + "/app/help/QuadrelioHelp/html/";
    // Anchors count from 1 while pages count from 0, so page 1 leads to pagina2 and page 3 to
    // pagina4.
    EXPECT_EQ(opened, (std::vector<std::string>{pages + "Preferenze.htm#pagina2", pages + "Preferenze.htm#pagina4"}));
    EXPECT_TRUE(messages.empty());
}

// The printer page's pixels are those of the printer's resolution when the printer set-up
// names one, else of 600 pixels per inch: the sheet always opens.
TEST_F(PreferencesGui, ThePrinterResolutionComesFromThePrintSetUp) {
    wxPrintData data;
    EXPECT_EQ(qui::PrinterPpi(data), 600);
    // wx uses one number for both meanings: negative constants such as this one name a quality
    // level, and a positive number is a resolution in dots per inch. Only the latter can be used
    // as pixels per inch, so the fallback of 600 stays.
    data.SetQuality(wxPRINT_QUALITY_DRAFT);
    EXPECT_EQ(qui::PrinterPpi(data), 600);
    data.SetQuality(300);
    EXPECT_EQ(qui::PrinterPpi(data), 300);
    EXPECT_EQ(qui::PrinterPpi(qui::AppServices().PrintSetup()), 600) << "services without a set-up";
}

// ---- screenshots (QUADRELIO_PREFS_SHOTS_DIR=folder QUADRELIO_PREFS_SHOT=page1..page4) ----

// One picture per run (under Xvfb without a window manager only a process's first window
// reaches the screen).
TEST_F(PreferencesGui, Screenshot) {
    const char* dir = std::getenv("QUADRELIO_PREFS_SHOTS_DIR");
    const char* what = std::getenv("QUADRELIO_PREFS_SHOT");
    if (!dir || !what) GTEST_SKIP() << "set QUADRELIO_PREFS_SHOTS_DIR and QUADRELIO_PREFS_SHOT";
    wxInitAllImageHandlers();
    // Italian, or QUADRELIO_PREFS_LANGUAGE=1..3 (English, Czech, Portuguese) from the build's
    // catalogs; the stock buttons follow.
    const char* language = std::getenv("QUADRELIO_PREFS_LANGUAGE");
    // Text that is not a number gives 0, which means Italian, the language that needs no catalog.
    const int index = language ? std::atoi(language) : 0;
    if (index >= 1 && index <= 3) {
        const char* codes[] = {"ENU", "CSY", "PTB"};
        ASSERT_TRUE(qres::LoadLanguageCatalog(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio" +
                                              codes[index - 1] + ".mo"));
    }
    // The catalog and the toolkit language are both set before the sheet is built, since its
    // labels and stock buttons are created with it.
    qui::UseToolkitLanguage(index);
    // Made with new because it is closed by Destroy in the last step, after which wx deletes it
    // itself; a sheet on the stack would be deleted twice.
    auto* sheet = new CPreferences(frame, model);
    // Skips the four letters of "page": "page3" gives 3, and so page index 2.
    EXPECT_TRUE(sheet->GoToPage(std::atoi(what + 4) - 1));
    const wxString path = wxString::FromUTF8(dir) + "/preferences-" + wxString::FromUTF8(what) +
                          (index ? wxString::Format("-%d", index) : wxString()) + ".png";
    // The empty step lets one more interval pass between showing the sheet and taking the picture.
    RunSteps({[&] { sheet->Show(); }, [] {}, [&] { ShootScreen(sheet->GetScreenRect(), path); },
              [&] { sheet->Destroy(); }},
             400);  // every window is drawn before the next step looks at the screen
    // The catalog is global, so it is removed for the tests that run afterwards and compare
    // Italian texts.
    qres::SetLanguageCatalog(nullptr);
}

}  // namespace
