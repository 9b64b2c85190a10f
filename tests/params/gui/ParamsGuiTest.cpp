// The parameters sheet, the angle edit control and the places dialogs on a real display (Xvfb).
#include "dial/DialData.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PlacesDialogs.h"
#include "params/gui/PropSheet.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "render/ExportDrawing.h"
#include "render/bitmap/DialBitmap.h"
#include "render/bitmap/PictureLoad.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/ClipboardTurn.h"
#include "tests/widgets/gui/ContextHelpSurvey.h"
#include "tests/widgets/gui/GuiTest.h"
#include "widgets/gui/Clipboard.h"
#include "widgets/gui/ContextHelp.h"
#include "widgets/gui/Help.h"
#include "widgets/gui/MaskEdit.h"
#include "widgets/gui/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the parameter sheet tests. It puts `clipboard_` in place of the desktop clipboard
// and undoes its process-wide hooks in TearDown. The parent window `frame` and the list
// `messages`, which the tests read to see what the user was told, come from the base class.
class ParamsGui : public qtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The lambda reads `clipboard_` at each call, so a test may assign it again while a sheet
        // is open and the next read sees the new text.
        qui::SetClipboardSource([this] { return clipboard_; });
    }
    void TearDown() override {
        // The source holds `this`, so it has to go before the fixture is destroyed.
        qui::SetClipboardSource({});
        // PlacesGui and the screenshot test set a places location; resetting it here keeps it from
        // reaching the next test.
        qparams::gui::ResetPlacesFileLocation();
        GuiTest::TearDown();
    }

    // SetSelection changes the control without sending an event, so the event a user's choice
    // would cause is built and sent by hand; without it the page would not react. `index` counts
    // from 0. A failed ASSERT leaves this helper only, and the calling test goes on.
    static void Choose(wxWindow* page, int id, int index) {
        auto* choice = dynamic_cast<wxChoice*>(page->FindWindow(id));
        ASSERT_NE(choice, nullptr) << id;
        choice->SetSelection(index);
        wxCommandEvent ev(wxEVT_CHOICE, id);
        ev.SetEventObject(choice);
        ev.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(ev);
    }
    // Feeds the characters one at a time to the edit's own key handling, starting at `caret`, so
    // the mask decides where each one lands. ChangeValue would bypass that handling.
    static void Type(CAngleEdit* edit, const std::string& keys, long caret = 0) {
        edit->SetInsertionPoint(caret);
        for (char c : keys) edit->HandleChar(static_cast<unsigned char>(c));
    }
    // Gives null both when the page has no such id and when the control is of another type, so a
    // wrong `T` looks the same as a missing control.
    template <class T>
    static T* Find(wxWindow* page, int id) {
        return dynamic_cast<T*>(page->FindWindow(id));
    }
    // Goes to the place page and presses its enabled paste button (the KML placemark).
    static void PressPaste(CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        wxWindow* paste = sheet.Page(1)->FindWindow(1062);
        EXPECT_TRUE(paste->IsEnabled());
        // The event goes straight to the handler, which would run for a greyed button too; the
        // expectation above is what notices that state.
        wxCommandEvent ev(wxEVT_BUTTON, 1062);
        ev.SetEventObject(paste);
        paste->GetEventHandler()->ProcessEvent(ev);
    }

    std::string clipboard_;
};

// The dial as the view draws it, into an 800-pixel-wide bitmap.
wxImage Drawing(const DialData& dial) {
    // The render context keeps a pointer to these settings, so they must outlive the drawing call.
    static const LineStyleSettings styles = DefaultClipboardSettings();
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    // Only the width is asked for; the height comes from the dial, so drawings of two different
    // dials may differ in size.
    const qrender::PixelSize size = qrender::DialExportSizeForWidth(dial, 800);
    // Pixels divided by pixels per inch give inches, and 2540 hundredths of a millimetre make an
    // inch, so the context gets the bitmap's width in hundredths of a millimetre.
    qrender::RenderContext context =
        qrender::WindowExportContext(dial, view, size.width * 2540.0 / qrender::kBitmapPpi);
    context.styles = &styles;
    return qrender::DrawDialBitmap(dial, view, context, size.width, size.height);
}

// The tests lean on these defaults: a vertical dial at latitude 45.3825, which the place page
// shows as 045:22:57 (45 + 22/60 + 57/3600), with ParametersDefined still 0.
std::unique_ptr<DialData> NewDial() {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    return d;
}

TEST_F(ParamsGui, SheetHasItsSevenPagesInOrder) {
    qparams::SheetModel model;
    auto d = NewDial();
    // The date is passed in as a fixed value, so the sheet's content does not depend on the day
    // the test runs.
    model.Fill(*d, {}, qparams::CivilDate{2026, 12, 12});
    CPropSheet sheet(frame, model);
    EXPECT_EQ(sheet.GetTitle(), wxString::FromUTF8("Parametri orologio"));
    ASSERT_EQ(sheet.PageCount(), 7);
    // This order fixes the indexes that the other tests hand to GoToPage and Page: 1 is the place
    // page, 2 the wall page, 4 the hour lines, 6 the options.
    const char* captions[] = {"Tipo", "Coordinate", "Quadrante", "Stilo", "Linee orarie",
                              "Linee diurne", "Opzioni"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sheet.GetBookCtrl()->GetPageText(i), wxString::FromUTF8(captions[i]));
    EXPECT_EQ(sheet.ActivePage(), 0);
    // The anchor counts pages from 1 while ActivePage counts from 0, so page 0 has the topic
    // #pagina1.
    EXPECT_EQ(sheet.HelpTopic(), "html\\Parametri Orologio.htm#pagina1");
    auto* zone = Find<wxChoice>(sheet.Page(0), 1005);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->GetStringSelection(), "vera locale");
    // With local true time chosen the extra minutes cannot be entered; ZoneWarningAfterOk covers a
    // zone that takes them.
    EXPECT_FALSE(Find<wxComboBox>(sheet.Page(0), 1152)->IsEnabled());
    EXPECT_EQ(Find<wxChoice>(sheet.Page(0), 1091)->GetStringSelection(), "verticale");
}

// The "?" button opens the active page's topic of the help in the desktop's viewer, at its anchor;
// the pages are those the build tree holds beside the program. F1 on a field of a page shows the
// field's own text instead; F1 on the sheet's buttons, which have none, acts as "?".
TEST_F(ParamsGui, HelpButtonOpensThePagesTopicAndF1TheFieldsText) {
    // The help pages are looked for relative to the program's path, so the path is pointed at the
    // build tree, where the expected address below lies.
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    std::vector<std::vector<std::string>> launched;
    // Records the command line and reports success, so no viewer is started.
    qui::SetHelpLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    std::vector<int> popups;
    qui::SetContextPopupHandler([&](wxWindow*, int contextId, const wxString& text) {
        EXPECT_FALSE(text.empty());
        popups.push_back(contextId);
    });
    qparams::SheetModel model;
    auto d = NewDial();
    model.Fill(*d, {}, qparams::CivilDate{2026, 12, 12});
    CPropSheet sheet(frame, model);
    ASSERT_TRUE(sheet.GoToPage(1));
    sheet.Show();
    // Focus arrives through the event loop, so up to 50 rounds of events are let through before it
    // is checked. F1 is then sent as wxEVT_CHAR_HOOK to the focused control; that event travels up
    // through the parents, so the page or the sheet can answer it. The ASSERT leaves only the
    // lambda.
    const auto pressF1 = [&](wxWindow* focus) {
        focus->SetFocus();
        for (int i = 0; i < 50 && wxWindow::FindFocus() != focus; ++i) wxTheApp->Yield(true);
        ASSERT_EQ(wxWindow::FindFocus(), focus);
        wxKeyEvent f1(wxEVT_CHAR_HOOK);
        f1.m_keyCode = WXK_F1;
        f1.SetEventObject(focus);
        focus->GetEventHandler()->ProcessEvent(f1);
    };
    // 1262 is the place's name field; its own help context is 2480, and no viewer is launched for
    // it.
    pressF1(sheet.Page(1)->FindWindow(1262));
    EXPECT_EQ(popups, std::vector<int>{2480});
    EXPECT_TRUE(launched.empty());
    wxCommandEvent click(wxEVT_BUTTON, CPropSheet::ID_HELP_BUTTON);
    click.SetEventObject(sheet.FindWindow(CPropSheet::ID_HELP_BUTTON));
    sheet.FindWindow(CPropSheet::ID_HELP_BUTTON)->GetEventHandler()->ProcessEvent(click);
    pressF1(sheet.FindWindow(wxID_OK));
    // The hooks hold references to this test's locals, so they are cleared before the ASSERT lines
    // below can leave the function.
    qui::SetContextPopupHandler({});
    qui::SetHelpLauncher({});
    qui::SetProgramPath({});
    EXPECT_EQ(popups.size(), 1u);
    ASSERT_EQ(launched.size(), 2u);
    // One launch comes from the button and one from F1 on OK, and both must be the same command.
    // The topic's backslash has become a slash, its space %20, and the open page 1 gives #pagina2.
    for (const auto& argv : launched) {
        ASSERT_EQ(argv.size(), 2u);
        EXPECT_EQ(argv[0], "xdg-open");
        EXPECT_EQ(argv[1], "file://" + std::string(QUADRELIO_BINARY_DIR) +
                               "/app/help/QuadrelioHelp/html/Parametri%20Orologio.htm#pagina2");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ParamsGui, ChangingLatitudeAndTypeRecomputesTheDial) {
    auto d = NewDial();
    // The dial is computed once beforehand, so that there is a point and a drawing to compare with
    // after the sheet is confirmed.
    d->ComputeDial();
    d->ParametersDefined = 1;
    const double before = d->FrenchLines[30].DatePoints[3].X;
    const wxImage drawnBefore = Drawing(*d);
    // Back to 0, so that the 1 expected at the end can only have been set by the command.
    d->ParametersDefined = 0;
    // The callback stands in for the user: it receives the sheet and its return value says whether
    // the sheet was confirmed. Returning false acts as Cancel.
    auto outcome = qparams::gui::RunParametersCommand(
        frame, *d, {}, {}, [&](CPropSheet& sheet) {
            Choose(sheet.Page(0), 1091, 1);  // "orizzontale"
            EXPECT_TRUE(sheet.GoToPage(1));
            auto* lat = Find<CAngleEdit>(sheet.Page(1), 1002);
            EXPECT_NE(lat, nullptr);
            // ASSERT cannot be used in a lambda that returns a value, so a missing control is
            // reported by EXPECT and the sheet is then cancelled.
            if (!lat) return false;
            EXPECT_EQ(lat->GetValue(), "045:22:57");
            // The digits overwrite from the left and the caret skips the colon: 0, 4 and 1 turn
            // 045 into 041, and 2 replaces the first 2 of the minutes, which leaves 041:22:57.
            Type(lat, "0412");
            EXPECT_EQ(lat->GetValue(), "041:22:57");
            Choose(sheet.Page(1), 1027, 1);  // "sud"
            EXPECT_TRUE(sheet.GoToPage(2));
            EXPECT_EQ(sheet.Page(2)->FindWindow(1001)->IsEnabled(), false)
                << "a horizontal dial has no declination";
            return sheet.Confirm();
        });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->DialType, DialKind::Horizontal);
    // 41:22:57 is 41.3825 degrees; choosing the south makes the stored latitude negative.
    EXPECT_NEAR(d->Latitude, -(41 + 22 / 60.0 + 57 / 3600.0), 1e-12);
    EXPECT_EQ(d->ParametersDefined, 1);
    EXPECT_NE(d->FrenchLines[30].DatePoints[3].X, before) << "the dial was computed again";
    const wxImage drawnAfter = Drawing(*d);
    ASSERT_TRUE(drawnBefore.IsOk() && drawnAfter.IsOk());
    // The sizes are compared first because memcmp over buffers of different lengths would read
    // past the shorter one. A different size already proves that the drawing changed. The buffers
    // hold three bytes a pixel.
    const bool sameSize = drawnBefore.GetWidth() == drawnAfter.GetWidth() &&
                          drawnBefore.GetHeight() == drawnAfter.GetHeight();
    EXPECT_TRUE(!sameSize || std::memcmp(drawnBefore.GetData(), drawnAfter.GetData(),
                                         3u * drawnAfter.GetWidth() * drawnAfter.GetHeight()) != 0)
        << "the drawing changed";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ParamsGui, AWrongLatitudeKeepsThePageAndTheSheet) {
    auto d = NewDial();
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        // ChangeValue goes round the mask, which is how a text with 60 minutes gets into the
        // field; the page has to refuse it when it is left.
        Find<CAngleEdit>(sheet.Page(1), 1002)->ChangeValue("045:60:00");
        EXPECT_FALSE(sheet.GoToPage(2));
        EXPECT_EQ(sheet.ActivePage(), 1);
        // Confirming runs the same check as leaving the page, so each of the two attempts adds one
        // message.
        EXPECT_FALSE(sheet.Confirm());
        return false;  // Cancel
    });
    EXPECT_FALSE(outcome.Confirmed);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Errore nel parametro Latitudine");
    // Exact equality is meant: the value must be the untouched default, not one that went through
    // the text field and back.
    EXPECT_EQ(d->Latitude, 45.3825) << "Cancel changes nothing";
    EXPECT_EQ(d->ParametersDefined, 0);
}

// A side of the dial shorter than the sheet's step keeps the page and says so; the smallest
// side is taken.
TEST_F(ParamsGui, ASideTooShortIsSaidToBeSo) {
    // The cases stand on both sides of the limit: 0.0009 is refused and 0.001 itself is accepted.
    // The bytes C3 A8 are the UTF-8 form of the accented e in the messages.
    const struct {
        int id;  // the width 1007 or the height 1009
        const char* typed;
        const char* message;  // nullptr: taken
    } cases[] = {
        {1007, "0", "Il lato orizzontale del quadrante \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {1007, "0.0009", "Il lato orizzontale del quadrante \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {1009, "0.0005", "Il lato verticale del quadrante \xC3\xA8 troppo corto: il minimo \xC3\xA8 0.001"},
        {1009, "0.001", nullptr},
    };
    for (const auto& c : cases) {
        // `messages` lasts for the whole test, so it is emptied before each case to keep the count
        // of one meaningful.
        messages.clear();
        auto d = NewDial();
        auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
            EXPECT_TRUE(sheet.GoToPage(2));
            Find<wxTextCtrl>(sheet.Page(2), c.id)->ChangeValue(c.typed);
            // The side is checked when the page is left, so the move to the next page succeeds
            // just when no message is expected.
            EXPECT_EQ(sheet.GoToPage(3), c.message == nullptr) << c.typed;
            return false;  // Cancel
        });
        EXPECT_FALSE(outcome.Confirmed);
        if (!c.message) {
            EXPECT_TRUE(messages.empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.typed;
        EXPECT_EQ(messages[0], c.message) << c.typed;
    }
}

TEST_F(ParamsGui, ZoneWarningAfterOk) {
    auto d = NewDial();
    // East is negative in the record, so this is 12 degrees east.
    d->Longitude = -12;
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        Choose(sheet.Page(0), 1005, 2);  // "GMT +1 (TMEC)"
        Find<wxComboBox>(sheet.Page(0), 1152)->SetValue("45");
        return sheet.Confirm();
    });
    // The warning does not hold the sheet back: it is confirmed, and both the zone and the extra
    // minutes are stored.
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->ReferenceTime, 1);
    EXPECT_EQ(d->AdditionalMinutes, 45u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Attenzione: il fuso orario scelto per l'ora visualizzata non "
                            "corrisponde alla longitudine inserita !");
}

TEST_F(ParamsGui, PasteFromTheClipboard) {
    // The first name belongs to the KML document and must not be taken for the place's. KML
    // coordinates are written longitude, latitude, altitude, the reverse of the order in which the
    // page shows the angles.
    clipboard_ = "<name>KmlFile</name><Placemark><name>Colosseo</name><Point><coordinates>"
                 "12.4924,41.8902,0</coordinates></Point></Placemark>";
    auto d = NewDial();
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        PressPaste(sheet);
        // 12.4924 degrees are 12 degrees and 29.544 minutes; 0.544 minutes are 32.64 seconds,
        // rounded to 33.
        EXPECT_EQ(Find<CAngleEdit>(sheet.Page(1), 1003)->GetValue(), "012:29:33");
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->PlaceName, "Colosseo");
    // The record takes the angle as the field shows it, to the whole second: 41.8902 becomes
    // 41:53:25, and this tolerance would not accept 41.8902 itself. The longitude is negative
    // because it lies east.
    EXPECT_NEAR(d->Latitude, 41 + 53 / 60.0 + 25 / 3600.0, 1e-12);
    EXPECT_NEAR(d->Longitude, -(12 + 29 / 60.0 + 33 / 3600.0), 1e-12);
}

// The shown line of `window` that reads `text` once its wrapping is undone, or null.
wxStaticText* ShownLine(wxWindow* window, const std::string& text) {
    for (wxWindow* child : window->GetChildren()) {
        auto* line = dynamic_cast<wxStaticText*>(child);
        // A hidden text is treated as empty and so never matches. The search still goes on into
        // the children of each window.
        std::string label = line && line->IsShown() ? line->GetLabel().utf8_string() : std::string();
        // Wrapping a static text puts line breaks where spaces were, so turning them back gives
        // the sentence as it was set.
        std::replace(label.begin(), label.end(), '\n', ' ');
        if (!label.empty() && label == text) return line;
        if (wxStaticText* inner = ShownLine(child, text)) return inner;
    }
    return nullptr;
}

// A placemark off the globe leaves the paste button greyed and says why, on the button's tip and
// in a line under it, in the place page and in the place editor; when the clipboard holds a
// place again, the page says nothing more.
TEST_F(ParamsGui, APlacemarkOffTheGlobeSaysWhyItCannotBePasted) {
    // Only the latitude is out of range. It is written with an exponent, and the message must
    // spell it out as 10000000000.
    clipboard_ = "<name>KmlFile</name><Placemark><name>Altrove</name><Point><coordinates>"
                 "12.4924,1e10,0</coordinates></Point></Placemark>";
    const std::string why = "Impossibile incollare il luogo degli appunti: la latitudine 10000000000 "
                            "\xC3\xA8 fuori dai limiti (da -90 a 90).";
    auto d = NewDial();
    qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        auto* paste = Find<wxButton>(sheet.Page(1), 1062);
        EXPECT_FALSE(paste->IsEnabled());
        EXPECT_EQ(paste->GetToolTipText().utf8_string(), why);
        // The line is wrapped within the page, on the screen as the user sees it.
        sheet.Show();
        // Lets the pending show and layout events run, so that the line has its final wrapping
        // before it is measured.
        wxTheApp->Yield(true);
        const wxStaticText* line = ShownLine(sheet.Page(1), why);
        EXPECT_NE(line, nullptr);
        if (!line) return false;
        EXPECT_LE(line->GetBestSize().x, sheet.Page(1)->GetClientSize().x);
        EXPECT_GT(line->GetBestSize().y, line->GetCharHeight()) << "on two lines";
        clipboard_ = "<name>KmlFile</name><Placemark><name>Colosseo</name><Point><coordinates>"
                     "12.4924,41.8902,0</coordinates></Point></Placemark>";
        // The clipboard is looked at again when the place page is entered, so the test leaves the
        // page and comes back for the new placemark to count.
        EXPECT_TRUE(sheet.GoToPage(0));
        EXPECT_TRUE(sheet.GoToPage(1));
        EXPECT_TRUE(paste->IsEnabled());
        EXPECT_EQ(paste->GetToolTipText(), "");
        EXPECT_EQ(ShownLine(sheet.Page(1), why), nullptr);
        return false;
    });
    // This time the latitude is valid and the longitude is not. The text must be in place before
    // the editor is built, since the button is checked straight after construction.
    clipboard_ = "<name>KmlFile</name><Placemark><name>Altrove</name><Point><coordinates>"
                 "200,45,0</coordinates></Point></Placemark>";
    const std::string longitude = "Impossibile incollare il luogo degli appunti: la longitudine 200 "
                                  "\xC3\xA8 fuori dai limiti (da -180 a 180).";
    CPlaceEditDlg editor(frame, qparams::PlaceEditModel{});
    EXPECT_FALSE(editor.PasteButton()->IsEnabled());
    EXPECT_EQ(editor.PasteButton()->GetToolTipText().utf8_string(), longitude);
    EXPECT_EQ(ShownLine(&editor, longitude), editor.PasteRefusal());
    EXPECT_LE(editor.PasteRefusal()->GetBestSize().x, editor.GetClientSize().x) << "wrapped within the dialog";
}

// A placemark copied by a globe viewer: its name is UTF-8 on the clipboard, shown as it reads
// and kept whole in the project, no longer than a place's 50 characters.
TEST_F(ParamsGui, APastedNameReadsAsOnTheClipboard) {
    // This test uses the real clipboard, which is shared with other programs on the display, so it
    // waits for its turn first.
    TakeClipboardTurn();
    // The part before the k's has 16 characters, so 50 leave room for 34 of the 60 k's. The limit
    // counts characters and not bytes: the dash takes three bytes and the S with caron two.
    const std::string name = "Brno \xE2\x80\x93 \xC5\xA0pilberk " + std::string(60, 'k');
    // Removes the fixture's substitute text, so that the sheet reads the real clipboard.
    qui::SetClipboardSource({});
    {
        // The locker closes the clipboard at the end of this block, before the sheet opens it to
        // paste.
        wxClipboardLocker lock;
        ASSERT_TRUE(!!lock);
        // The clipboard takes ownership of the data object, so it is not deleted here.
        ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(
            "<name>KmlFile</name><Placemark><name>" + name +
            "</name><Point><coordinates>16.5995,49.1944,0</coordinates></Point></Placemark>"))));
    }
    auto d = NewDial();
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        PressPaste(sheet);
        EXPECT_EQ(Find<wxTextCtrl>(sheet.Page(1), 1262)->GetValue().utf8_string(),
                  "Brno \xE2\x80\x93 \xC5\xA0pilberk " + std::string(34, 'k'));
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->PlaceName, "Brno \xE2\x80\x93 \xC5\xA0pilberk " + std::string(34, 'k'));
}

TEST_F(ParamsGui, CylinderPageShowsTheDiameter) {
    auto d = NewDial();
    d->DialType = DialKind::ShepherdByDeclination;
    d->XMin = 0;
    d->XMax = 31.4159;
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        // The page is entered and left three times to show that converting the width to a diameter
        // and back does not shrink the value at each visit.
        for (int visit = 0; visit < 3; ++visit) {
            EXPECT_TRUE(sheet.GoToPage(2));
            // 31.4159 divided by pi is 9.99999, cut to three decimals and not rounded to 10.
            EXPECT_EQ(Find<wxTextCtrl>(sheet.Page(2), 1007)->GetValue(), "9.999");
            EXPECT_EQ(Find<wxStaticText>(sheet.Page(2), 1277)->GetLabel(), "diametro");
            EXPECT_FALSE(sheet.Page(2)->FindWindow(1008)->IsEnabled());
            EXPECT_TRUE(sheet.GoToPage(3));
        }
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    // 31.415 is the original width cut to three decimals. The shown diameter times pi would be
    // about 31.413, so the width is not recomputed from the rounded field.
    EXPECT_DOUBLE_EQ(d->XMax - d->XMin, 31.415);
}

// A shepherd's dial starts its window at the gnomon's foot: its shares read 0, not -0, and OK
// writes the window back as it was.
TEST_F(ParamsGui, ShepherdsSharesShowNoNegativeZero) {
    for (int type : {13, 14}) {
        SCOPED_TRACE(type);
        auto d = NewDial();
        d->DialType = DialKindOf(type);
        d->XMin = 0;
        d->XMax = 31.4159;
        d->YMin = 0;
        d->YMax = 20;
        auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
            EXPECT_TRUE(sheet.GoToPage(2));
            EXPECT_EQ(Find<wxTextCtrl>(sheet.Page(2), 1008)->GetValue(), "0");
            EXPECT_EQ(Find<wxTextCtrl>(sheet.Page(2), 1010)->GetValue(), "0");
            return sheet.Confirm();
        });
        ASSERT_TRUE(outcome.Confirmed);
        EXPECT_EQ(d->XMin, 0);
        // Negative zero compares equal to 0, so the check above would accept it; only the sign bit
        // tells the two apart.
        EXPECT_FALSE(std::signbit(d->XMin));
        EXPECT_FALSE(std::signbit(d->YMin));
    }
}

// Every static text under `window`, its children's included.
void StaticTexts(wxWindow* window, std::vector<wxString>& out) {
    // Adds the window's own label before those of its children, hidden texts included, unlike
    // ShownLine, which skips them.
    if (auto* text = dynamic_cast<wxStaticText*>(window)) out.push_back(text->GetLabel());
    for (wxWindow* child : window->GetChildren()) StaticTexts(child, out);
}

// The whole label must match, not a part of it.
bool Shows(wxWindow* window, const char* label) {
    std::vector<wxString> texts;
    StaticTexts(window, texts);
    return std::find(texts.begin(), texts.end(), wxString::FromUTF8(label)) != texts.end();
}

// The label of each angle names the unit of the field shown under the preferences' choice, in
// the sheet's place and wall pages and in the place editor.
TEST_F(ParamsGui, AngleLabelsFollowTheAngleForm) {
    // The four formats go to latitude, longitude, declination and inclination in that order; 0
    // shows degrees, minutes and seconds, and 1 decimal degrees. The mixed third case fails if one
    // angle's label follows another angle's format.
    struct Case {
        qparams::AngleFormats formats;
        const char *latitude, *longitude, *declination, *inclination;
    } cases[] = {
        {{0, 0, 0, 0}, "Latitudine [g:m:s]", "Longitudine [g:m:s]", "[g:m:s]", "[g:m:s]"},
        {{1, 1, 1, 1}, "Latitudine [gradi]", "Longitudine [gradi]", "[gradi]", "[gradi]"},
        {{1, 0, 0, 1}, "Latitudine [gradi]", "Longitudine [g:m:s]", "[g:m:s]", "[gradi]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        auto d = NewDial();
        // An inclined dial, so that both wall angles, declination and inclination, belong to the
        // type.
        d->DialType = DialKind::Inclined;
        qparams::SheetModel model;
        model.Fill(*d, c.formats, qparams::CivilDate{2026, 12, 12});
        CPropSheet sheet(frame, model);
        ASSERT_TRUE(sheet.GoToPage(1));
        EXPECT_TRUE(Shows(sheet.Page(1), c.latitude));
        EXPECT_TRUE(Shows(sheet.Page(1), c.longitude));
        ASSERT_TRUE(sheet.GoToPage(2));
        // Declination and inclination carry the same bare unit label, so a search over the whole
        // page could find the other angle's. Each is looked for only in the box round its own
        // field.
        auto* declination = sheet.Page(2)->FindWindow(1001)->GetParent();  // the group's box
        auto* inclination = sheet.Page(2)->FindWindow(1094)->GetParent();
        EXPECT_TRUE(Shows(declination, c.declination));
        EXPECT_TRUE(Shows(inclination, c.inclination));

        qparams::PlaceEditModel place;
        place.Formats = c.formats;
        CPlaceEditDlg editor(frame, place);
        EXPECT_TRUE(Shows(&editor, c.latitude));
        EXPECT_TRUE(Shows(&editor, c.longitude));
    }
}

TEST_F(ParamsGui, AngleEditTypesLikeTheMask) {
    // The frame is the parent and destroys the control with itself, so there is no delete.
    auto* edit = new CAngleEdit(frame, wxID_ANY);
    edit->SetProgramText("045:30:00");
    // Seven digits fill the seven places while the caret steps over the colons and ends after the
    // last one, at position 9.
    Type(edit, "1234559");
    EXPECT_EQ(edit->GetValue(), "123:45:59");
    EXPECT_EQ(edit->GetInsertionPoint(), 9);
    edit->SetInsertionPoint(2);
    // 8 is the backspace character. With the caret at 2 it undoes the second digit: the typed 2
    // goes back to the 4 of 045:30:00, the text last set by the program, and the other typed
    // digits stay.
    edit->HandleChar(8);
    EXPECT_EQ(edit->GetValue(), "143:45:59") << "backspace restores the last set digit";
    EXPECT_TRUE(edit->HandleKeyDown(qmask::KeyDelete));
    edit->SetAngle(12.5);
    EXPECT_DOUBLE_EQ(edit->GetAngle(), 12.5);
}

// Like Choose, sends the event that SetValue leaves out, so that the page applies its rules
// between boxes. The event carries the new state as 1 or 0.
void Click(wxWindow* page, int id, bool value) {
    auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(id));
    ASSERT_NE(box, nullptr) << id;
    box->SetValue(value);
    wxCommandEvent ev(wxEVT_CHECKBOX, id);
    ev.SetEventObject(box);
    ev.SetInt(value ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(ev);
}

// This helper and the next need an id that the page really holds.
bool Checked(wxWindow* page, int id) { return dynamic_cast<wxCheckBox*>(page->FindWindow(id))->GetValue(); }
bool Enabled(wxWindow* page, int id) { return page->FindWindow(id)->IsEnabled(); }

TEST_F(ParamsGui, SingleThreadTypeIsOfferedOnlyWhileTheRecordHasIt) {
    auto d = NewDial();
    d->DialType = DialKind::SingleThread;
    qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        auto* type = Find<wxChoice>(sheet.Page(0), 1091);
        // While the record has this type it is the only entry, and no group is selected in 1026.
        // Choosing a group fills the list with that group's types and the single-thread entry is
        // gone.
        EXPECT_EQ(type->GetCount(), 1u);
        EXPECT_EQ(type->GetStringSelection(), "monofilare");
        EXPECT_EQ(Find<wxChoice>(sheet.Page(0), 1026)->GetSelection(), wxNOT_FOUND);
        Choose(sheet.Page(0), 1026, 2);  // "di altezza"
        EXPECT_EQ(type->GetCount(), 2u);
        EXPECT_EQ(type->GetStringSelection(), "orologio del pastore (1)");
        EXPECT_TRUE(sheet.GoToPage(2));
        EXPECT_EQ(Find<wxStaticText>(sheet.Page(2), 1277)->GetLabel(), "diametro");
        return false;
    });
    // The sheet was cancelled, so the type chosen in it must not have reached the record.
    EXPECT_EQ(d->DialType, DialKind::SingleThread);
}

TEST_F(ParamsGui, HourLinesPageRules) {
    auto d = NewDial();
    d->DialType = DialKind::ShepherdByDeclination;
    // Starts with all hours on and the single hour off, the reverse of what the record must hold
    // after OK.
    d->Lemniscata_tutte = 1;
    d->Lemniscata_12 = 0;
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(4));
        wxWindow* p = sheet.Page(4);
        EXPECT_TRUE(Enabled(p, 1023)) << "a shepherd's dial enables the hour choices";
        EXPECT_FALSE(Enabled(p, 1158)) << "no half of the year checked at the first showing";
        // The clicks build on each other. By the end 1020 and 1021 are both on, 1023 has given way
        // to 1024, and 1011 to 1018; the checks after OK read these same pairs from the record.
        Click(p, 1020, true);
        EXPECT_TRUE(Checked(p, 1021)) << "a shepherd's dial takes both halves";
        Click(p, 1023, false);
        EXPECT_TRUE(Checked(p, 1024)) << "exactly one of all hours and the single hour";
        Click(p, 1011, true);
        Click(p, 1018, true);
        EXPECT_FALSE(Checked(p, 1011)) << "italic and bell-tower hours exclude each other";
        Click(p, 1013, true);
        EXPECT_FALSE(Checked(p, 1022)) << "only types 12 and 14 pair the ascendant boxes";
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->Lemniscata_inv_prim, 1);
    EXPECT_EQ(d->Lemniscata_est_aut, 1);
    EXPECT_EQ(d->Lemniscata_tutte, 0);
    EXPECT_EQ(d->Lemniscata_12, 1);
    EXPECT_EQ(d->OreCampanile, 1);
    EXPECT_EQ(d->OreItaliche, 0);
}

TEST_F(ParamsGui, OptionsAndDateLinesByType) {
    auto d = NewDial();
    // Set to 1 so that the 0 expected at the end shows that the box, cleared by showing the page,
    // was also written back.
    d->Orizzonte = 1;
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        // Choosing the group alone is enough: its first type becomes the dial's type, as the check
        // after OK confirms.
        Choose(sheet.Page(0), 1026, 1);  // "azimutali": "analemmatico orizzontale" (type 5)
        EXPECT_TRUE(sheet.GoToPage(5));
        EXPECT_TRUE(Enabled(sheet.Page(5), 1013));
        EXPECT_FALSE(Enabled(sheet.Page(5), 1014));
        EXPECT_FALSE(Enabled(sheet.Page(5), 1015));
        EXPECT_TRUE(sheet.GoToPage(6));
        EXPECT_TRUE(Enabled(sheet.Page(6), 1025));
        EXPECT_FALSE(Checked(sheet.Page(6), 1025)) << "unchecked each time type 5 is shown";
        EXPECT_FALSE(Enabled(sheet.Page(6), 1278));
        EXPECT_TRUE(sheet.GoToPage(3));
        EXPECT_FALSE(Enabled(sheet.Page(3), 1096)) << "no limit angle on this type";
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->DialType, DialKind::HorizontalAnalemmatic);
    EXPECT_EQ(d->Orizzonte, 0);
}

TEST_F(ParamsGui, PictureIsReloadedAndAZeroScaleSwitchesItOff) {
    // The PNG handler must be registered before the picture can be saved and loaded.
    wxInitAllImageHandlers();
    // The process number keeps test programs running at the same time from sharing one file.
    const std::string file = "/tmp/quadrelio-params-picture-" + std::to_string(::getpid()) + ".png";
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 10, 200, 30);
    ASSERT_TRUE(image.SaveFile(file, wxBITMAP_TYPE_PNG));
    auto d = NewDial();
    d->ImageFile = file;
    d->ActivateImage = 1;
    d->P1 = PixelPoint{0, 0};
    // The two points are 50 pixels apart (30 and 40 are the sides of the right angle), and P1P2 is
    // 10, so the scale is 50 / 10 = 5.
    d->P2 = PixelPoint{30, 40};
    d->P1P2 = 10;
    auto ok = [](CPropSheet& sheet) { return sheet.Confirm(); };
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, qrender::LoadDialPicture, ok);
    ASSERT_TRUE(outcome.PictureScale.has_value());
    EXPECT_DOUBLE_EQ(*outcome.PictureScale, 5.0);
    EXPECT_EQ(d->BackgroundImage.Width, 40);
    // Byte 1 of the first pixel is its green, 200 in the picture saved above; this shows that the
    // pixels were really loaded.
    EXPECT_EQ(d->BackgroundImage.Rgba[1], 200);
    EXPECT_EQ(d->ActivateImage, 1);

    // No distance between the points makes the scale zero: no scale is returned and the picture is
    // switched off, although the file is still there.
    d->P2 = d->P1;  // both reference points on the same pixel
    outcome = qparams::gui::RunParametersCommand(frame, *d, {}, qrender::LoadDialPicture, ok);
    EXPECT_FALSE(outcome.PictureScale.has_value());
    EXPECT_EQ(d->ActivateImage, 0);

    // The switch and the points are put back first, so that the missing file is the only thing
    // left that can switch the picture off.
    d->ActivateImage = 1;
    d->P2 = PixelPoint{30, 40};
    d->ImageFile = file + ".missing";
    outcome = qparams::gui::RunParametersCommand(frame, *d, {}, qrender::LoadDialPicture, ok);
    EXPECT_EQ(d->ActivateImage, 0) << "a picture that cannot be loaded is switched off";
    EXPECT_TRUE(messages.empty());
    std::remove(file.c_str());
}

// ---- places ----

class PlacesGui : public ParamsGui {
protected:
    void SetUp() override {
        ParamsGui::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before files are made.
        if (IsSkipped()) return;
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/quadrelio-placesgui-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir_ = templ;
        where_.UserFile = dir_ + "/places.txt";
        qparams::gui::SetPlacesFileLocation(where_);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is read. Binary mode keeps the CR LF endings as written. The list
        // holds a name that begins with another, a line without a bar and a last line without an
        // ending.
        std::ofstream(where_.UserFile, std::ios::binary)
            << "Roma Nord|041:55:00N|012:30:00E\r\nRoma|041:53:24N|012:29:32E\r\nnota\r\n"
               "Bari|041:07:00N|016:52:00E";
    }
    void TearDown() override {
        std::error_code ec;
        // TearDown runs after a skipped SetUp too, when `dir_` is still empty. The error code
        // keeps a failed removal from throwing.
        if (!dir_.empty()) fs::remove_all(dir_, ec);
        ParamsGui::TearDown();
    }
    std::string FileText() {
        // Binary mode, so that the line endings can be compared as they stand in the file.
        std::ifstream in(where_.UserFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Select(wxListBox* list, const char* name) {
        // FindString compares whole entries, here with case, so "Roma" does not stop at "Roma
        // Nord".
        int i = list->FindString(name, true);
        ASSERT_NE(i, wxNOT_FOUND) << name;
        list->SetSelection(i);
    }
    std::string dir_;
    qparams::PlacesLocation where_;
};

TEST_F(PlacesGui, PickerFindsTheExactName) {
    CPlacePickDlg picker(frame);
    ASSERT_EQ(picker.List()->GetCount(), 4u);
    // The line without a bar is third in the file but stands first here with an empty name, so a
    // row's number is not the line's number.
    EXPECT_EQ(picker.List()->GetString(0), "") << "the line without a bar";
    Select(picker.List(), "Roma");
    picker.TakeSelection();
    EXPECT_EQ(picker.PlaceName, "Roma");
    EXPECT_EQ(picker.LatitudeText, "041:53:24N");
    EXPECT_EQ(picker.LongitudeText, "012:29:32E");
}

// The places list is Windows-1252; the project keeps its place whole: a place chosen from the
// list arrives as its letters, and a Czech name typed on the page stays Czech.
TEST_F(PlacesGui, AChosenPlaceAndATypedNameReachTheProjectWhole) {
    // Opening the stream empties the fixture's file, so this is the only place. The byte EC is the
    // accented i in Windows-1252, which must come out as the UTF-8 pair C3 AC.
    std::ofstream(where_.UserFile, std::ios::binary) << "Forl\xEC|044:13:00N|012:03:00E";
    CPlacePickDlg picker(frame);
    ASSERT_EQ(picker.List()->GetCount(), 1u);
    picker.List()->SetSelection(0);
    picker.TakeSelection();
    EXPECT_EQ(picker.PlaceName, "Forl\xC3\xAC");

    // The literal is split because the hex escape would otherwise take the following e and c as
    // more digits.
    const std::string czech = "Plze\xC5\x88 \xC4\x8C" "ech";
    auto d = NewDial();
    auto outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        Find<wxTextCtrl>(sheet.Page(1), 1262)->ChangeValue(wxString::FromUTF8(czech));
        return sheet.Confirm();
    });
    ASSERT_TRUE(outcome.Confirmed);
    EXPECT_EQ(d->PlaceName, czech);
    // A second sheet on the same record shows that the stored name is displayed unchanged and
    // survives another OK.
    outcome = qparams::gui::RunParametersCommand(frame, *d, {}, {}, [&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        EXPECT_EQ(Find<wxTextCtrl>(sheet.Page(1), 1262)->GetValue().utf8_string(), czech);
        return sheet.Confirm();
    });
    EXPECT_EQ(d->PlaceName, czech);
}

TEST_F(PlacesGui, ManagerDeletesEditsAddsAndWrites) {
    auto d = NewDial();
    // With its parameters defined, the dial given to the manager supplies the new place: the
    // editor opens on its name and coordinates.
    d->ParametersDefined = 1;
    d->PlaceName = "Torino";
    CPlacesDlg dlg(frame, d.get());
    Select(dlg.List(), "Roma");
    // The callback stands for the confirmation question; it gets the selected name and agrees only
    // to Roma, so picking Roma Nord by mistake would delete nothing.
    dlg.DeleteSelected([](const std::string& name) { return name == "Roma"; });
    Select(dlg.List(), "Bari");
    dlg.EditSelected([](CPlaceEditDlg& editor) {
        editor.LatitudeEdit()->SetProgramText("041:08:00");
        return editor.CheckAndTake();
    });
    dlg.AddNew([](CPlaceEditDlg& editor) {
        EXPECT_EQ(editor.NameEdit()->GetValue(), "Torino");
        editor.NameEdit()->ChangeValue("To|rino");
        EXPECT_FALSE(editor.CheckAndTake()) << "a bar would break the file";
        editor.NameEdit()->ChangeValue("Torino");
        return editor.CheckAndTake();
    });
    ASSERT_TRUE(dlg.Save());
    // The edited line keeps its place, the new one goes to the end, and the line without a bar is
    // kept as it was. Each line gets a CR LF, including the Bari line, which had none. Torino has
    // the default dial's coordinates.
    EXPECT_EQ(FileText(),
              "Roma Nord|041:55:00N|012:30:00E\r\nnota\r\nBari|041:08:00N|016:52:00E\r\n"
              "Torino|045:22:57N|007:42:48E\r\n");
    // The one message is the refusal of the name with a bar.
    EXPECT_EQ(messages.size(), 1u);
}

// The list is Windows-1252: a typed name shows the letters it lacks as "?" before the place is
// kept, when the user leaves the field and, when OK is pressed without leaving it, on OK, which
// then keeps the editor open once, to be seen. A name the list holds goes in at once, also with
// its accents written apart (as some systems paste them), which take the list's letters.
TEST_F(PlacesGui, ATypedNameShowsAsTheListKeepsItBeforeItIsKept) {
    // In the first case the two letters that Windows-1252 lacks become one question mark each. In
    // the last, c and the combining caron count as a single missing letter, so one mark replaces
    // both and no plain c is left.
    const struct {
        const char* typed;  // UTF-8
        const char* shown;  // UTF-8
        const char* kept;   // Windows-1252
        bool staysOpen;
    } cases[] = {
        {"Plze\xC5\x88 \xC4\x8C" "ech", "Plze? ?ech", "Plze? ?ech", true},
        {"Forl\xC3\xAC", "Forl\xC3\xAC", "Forl\xEC", false},
        {"Forli\xCC\x80", "Forl\xC3\xAC", "Forl\xEC", false},  // i, combining grave
        {"Ic\xCC\x8C" "a", "I?a", "I?a", true},  // c, combining caron: a letter the list lacks
    };
    for (const auto& c : cases) {
        CPlacesDlg dlg(frame);
        dlg.AddNew([&](CPlaceEditDlg& editor) {
            wxTextCtrl* name = editor.NameEdit();
            name->ChangeValue(wxString::FromUTF8(c.typed));
            // Leaving the field is imitated by sending the focus event to the control itself.
            wxFocusEvent leave(wxEVT_KILL_FOCUS, name->GetId());
            leave.SetEventObject(name);
            name->GetEventHandler()->ProcessEvent(leave);
            EXPECT_EQ(name->GetValue().utf8_string(), c.shown) << c.typed << ": on leaving the field";
            // The typed text is put back without leaving the field, so the next check has to
            // convert it itself. If that changes the name, the first OK returns false to let the
            // user see it; the second finds nothing left to change and takes it.
            name->ChangeValue(wxString::FromUTF8(c.typed));
            EXPECT_EQ(editor.CheckAndTake(), !c.staysOpen) << c.typed;
            EXPECT_EQ(name->GetValue().utf8_string(), c.shown) << c.typed << ": on OK";
            return editor.CheckAndTake();
        });
        EXPECT_TRUE(messages.empty()) << c.typed;
        // A new place goes after the lines read from the fixture's file, so it is the last one.
        ASSERT_FALSE(dlg.Places().Lines().empty());
        EXPECT_EQ(qparams::PlaceNameOf(dlg.Places().Lines().back()), c.kept) << c.typed;
    }
}

TEST_F(PlacesGui, ManagerReportsAFailedWriteAndStaysOpen) {
    CPlacesDlg dlg(frame);
    fs::remove(where_.UserFile);
    // A directory with something in it takes the file's name, so the list can neither be written
    // there nor put in its place by a rename. The dialog has already read the good file.
    fs::create_directories(where_.UserFile + "/blocked");
    EXPECT_FALSE(dlg.Save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("places.txt"), std::string::npos) << messages[0];
}

// ---- screenshots (QUADRELIO_PARAMS_SHOTS_DIR=folder) ----

void Shoot(wxWindow* window, const wxString& path) {
    wxRect r = window->GetScreenRect();
    // With this variable set, the whole 1600 by 1200 area is taken instead of the window's
    // rectangle.
    if (std::getenv("QUADRELIO_PARAMS_SHOTS_DIR_FULL")) r = wxRect(0, 0, 1600, 1200);
    ShootScreen(r, path);
}

// One picture per run (under Xvfb without a window manager only a process's first window
// reaches the screen): QUADRELIO_PARAMS_SHOTS_DIR=folder QUADRELIO_PARAMS_SHOT=page1..page7|places|editor
TEST_F(ParamsGui, Screenshot) {
    const char* env = std::getenv("QUADRELIO_PARAMS_SHOTS_DIR");
    const char* what = std::getenv("QUADRELIO_PARAMS_SHOT");
    if (!env || !what) GTEST_SKIP() << "set QUADRELIO_PARAMS_SHOTS_DIR and QUADRELIO_PARAMS_SHOT";
    const wxString folder = wxString::FromUTF8(env);
    const std::string name = what;
    wxInitAllImageHandlers();
    auto d = NewDial();
    d->PlaceName = "Torino";
    qparams::SheetModel model;
    model.Fill(*d, {}, qparams::CivilDate{2026, 12, 12});
    // The windows are made with new because the last step ends them with Destroy, which deletes
    // them.
    wxDialog* window = nullptr;
    if (name.rfind("page", 0) == 0) {
        auto* sheet = new CPropSheet(frame, model);
        // The pages are named from 1: "page3" gives 3 after the four letters, and so index 2.
        EXPECT_TRUE(sheet->GoToPage(std::atoi(name.c_str() + 4) - 1));
        window = sheet;
    } else if (name == "places") {
        // Only the installed list is named and no user file, so the picture does not depend on
        // places saved on this machine.
        qparams::PlacesLocation where;
        where.InstalledFiles = {std::string(QUADRELIO_BINARY_DIR) + "/share/quadrelio/places.txt"};
        qparams::gui::SetPlacesFileLocation(where);
        window = new CPlacesDlg(frame);
    } else {
        qparams::PlaceEditModel place;
        place.LoadPlace("Roma", "041:53:24N", "012:29:32E");
        window = new CPlaceEditDlg(frame, place);
    }
    // The empty step leaves one more interval between showing the window and taking the picture.
    RunSteps({[&] { window->Show(); }, [] {},
              [&] { Shoot(window, folder + "/" + wxString::FromUTF8(name) + ".png"); },
              [&] { window->Destroy(); }},
             400);  // every window is drawn before the next step looks at the screen
}

// ---- context help ----

std::string Joined(const std::vector<std::string>& lines) {
    // Puts one entry on each line, so that a failure lists the missing help texts by name.
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// Every page answers F1 on its fields with its own pairs, and every pair has its text in the
// three help languages.
TEST_F(ParamsGui, EveryFieldOfTheSheetHasItsContextHelp) {
    qparams::SheetModel model;
    auto d = NewDial();
    model.Fill(*d, {}, qparams::CivilDate{2026, 12, 12});
    CPropSheet sheet(frame, model);
    // The number of controls with a help pair on each page, in page order. Adding or removing such
    // a field changes its page's number here.
    const std::size_t paired[7] = {4, 9, 10, 2, 21, 5, 11};
    for (int page = 0; page < 7; ++page) {
        const qtest::ContextHelpSurvey survey = qtest::SurveyContextHelp(sheet.Page(page));
        EXPECT_EQ(survey.pairedControls.size(), paired[page]) << "page " << page;
        EXPECT_TRUE(survey.missing.empty()) << Joined(survey.missing);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlacesGui, EveryPlacesWindowHasItsContextHelp) {
    CPlacePickDlg picker(frame);
    CPlacesDlg manager(frame);
    qtest::ContextHelpSurvey edit;
    // The editor is at hand only inside the callback, so it is surveyed there and the result is
    // kept outside. Returning false adds no place.
    manager.AddNew([&](CPlaceEditDlg& editor) {
        edit = qtest::SurveyContextHelp(&editor);
        return false;
    });
    const qtest::ContextHelpSurvey pick = qtest::SurveyContextHelp(&picker);
    const qtest::ContextHelpSurvey list = qtest::SurveyContextHelp(&manager);
    // Whole sets are compared, so a control that gains or loses its pair is noticed, not just a
    // change in their number.
    EXPECT_EQ(pick.pairedControls, (std::set<int>{1061, 1063}));
    EXPECT_EQ(list.pairedControls, (std::set<int>{1061, 1063, 1161, 1162, 1163}));
    EXPECT_EQ(edit.pairedControls, (std::set<int>{1002, 1003, 1004, 1005, 1027, 1028, 1062, 1063, 1262}));
    EXPECT_TRUE(pick.missing.empty()) << Joined(pick.missing);
    EXPECT_TRUE(list.missing.empty()) << Joined(list.missing);
    EXPECT_TRUE(edit.missing.empty()) << Joined(edit.missing);
}

}  // namespace

