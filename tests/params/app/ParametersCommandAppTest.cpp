// "Parametri..." (Ctrl+N, command 57600) in the running program: the view runs the sheet on the
// document's dial; OK writes it back, computes it, marks the project modified and repaints;
// Cancel changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <wx/choice.h>
#include <wx/listbox.h>

#include "AppFixture.h"
#include "ViewPictures.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PlacesDialogs.h"
#include "params/gui/PropSheet.h"
#include "resources/CommandIds.h"
#include "view/gui/ScioteraView.h"
#include "widgets/gui/MaskEdit.h"

namespace {

// The tests share one path: a runner given to SetSheetRunner stands in for the user, the menu
// command makes the running program open the sheet, the runner changes controls and returns true
// or false as OK or Cancel would, and the test then reads the document and compares pictures of
// the view. The runner has to be set before the command is sent.
class ParametersCommandApp : public AppTest {
protected:
    // The runners and the places file location are set through free functions, not on the fixture,
    // so they would outlast the test. The runners also capture locals by reference, which are gone
    // once the test body ends.
    void TearDown() override {
        qparams::gui::SetSheetRunner({});
        qparams::gui::SetPlacePickerRunner({});
        qparams::gui::ResetPlacesFileLocation();
        AppTest::TearDown();
    }
    // ProcessEvent is synchronous: when this returns, the sheet runner has finished and the
    // document can be checked. The assertion leaves only this helper, not the calling test.
    void SendParametersCommand() {
        wxWindow* frame = App().GetTopWindow();
        ASSERT_NE(frame, nullptr);
        wxCommandEvent ev(wxEVT_MENU, qres::WxId(qres::ID_FILE_NEW));
        ev.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(ev);
    }
    // SetSelection sends no event, so wxEVT_CHOICE is built by hand; without it the page would not
    // hear of the new selection.
    static void Choose(wxWindow* page, int id, int index) {
        auto* choice = dynamic_cast<wxChoice*>(page->FindWindow(id));
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(index);
        wxCommandEvent ev(wxEVT_CHOICE, id);
        ev.SetEventObject(choice);
        ev.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(ev);
    }
};

TEST_F(ParametersCommandApp, OkComputesAndRedrawsTheNewDial) {
    ASSERT_TRUE(Start());
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    CScioteraView* view = MainViewOf(*doc);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(doc->Dial().ParametersDefined, 0);
    Yield();
    // Taken after Yield, so that pending events are handled before the reference picture is made.
    const wxImage before = PaintView(view);

    int runs = 0;
    qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
        ++runs;
        EXPECT_EQ(sheet.PageCount(), 7);
        Choose(sheet.Page(0), 1091, 1);  // "orizzontale"
        EXPECT_TRUE(sheet.GoToPage(1));
        auto* lat = dynamic_cast<CAngleEdit*>(sheet.Page(1)->FindWindow(1002));
        // An ASSERT macro returns void and cannot stand in a lambda returning bool, hence EXPECT
        // followed by a null test.
        EXPECT_NE(lat, nullptr);
        if (lat) lat->SetProgramText("041:54:00");
        return sheet.Confirm();
    });
    SendParametersCommand();
    ASSERT_EQ(runs, 1) << "the view took command 57600, once";
    const DialData& dial = doc->Dial();
    EXPECT_EQ(dial.ParametersDefined, 1);
    EXPECT_EQ(dial.DialType, DialKind::Horizontal);
    // 41 degrees 54 minutes is 41 + 54/60 = 41.9.
    EXPECT_DOUBLE_EQ(dial.Latitude, 41.9);
    EXPECT_TRUE(doc->IsModified());
    Yield();
    EXPECT_FALSE(SameImage(before, PaintView(view))) << "the new dial is drawn";
}

TEST_F(ParametersCommandApp, APlaceFromTheListAndANewTypeRedrawTheDial) {
    ASSERT_TRUE(Start());
    const std::filesystem::path places = dir / "places.txt";
    {
        std::ofstream out(places, std::ios::binary);
        // "Roma Nord" stands before "Roma", so a search by prefix would stop at the wrong place.
        // Binary mode keeps the \r\n endings exactly as written.
        out << "Roma Nord|041:55:00N|012:30:00E\r\nRoma|041:53:24N|012:29:32E\r\n"
               "Sydney|033:52:04S|151:12:36E\r\n";
    }
    qparams::PlacesLocation where;
    where.UserFile = places.string();
    qparams::gui::SetPlacesFileLocation(where);
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    CScioteraView* view = MainViewOf(*doc);
    ASSERT_NE(view, nullptr);
    // This first run defines a vertical dial, so the later comparison is between two computed
    // dials and not between a dial and a new document.
    qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
        Choose(sheet.Page(0), 1026, 0);  // "ad angolo orario"
        Choose(sheet.Page(0), 1091, 0);  // "verticale"
        EXPECT_TRUE(sheet.GoToPage(1));
        return sheet.Confirm();
    });
    SendParametersCommand();
    Yield();
    const wxImage before = PaintView(view);

    qparams::gui::SetPlacePickerRunner([](CPlacePickDlg& picker) {
        // FindString compares the whole string, here with case, so "Roma Nord" does not match.
        int i = picker.List()->FindString("Roma", true);
        if (i == wxNOT_FOUND) return false;
        picker.List()->SetSelection(i);
        return true;
    });
    qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
        EXPECT_TRUE(sheet.GoToPage(1));
        wxWindow* button = sheet.Page(1)->FindWindow(1061);  // "Luoghi..."
        wxCommandEvent ev(wxEVT_BUTTON, 1061);
        ev.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(ev);
        // The type is changed after the place was picked, in the same run, so one OK has to carry
        // the changes of both pages.
        EXPECT_TRUE(sheet.GoToPage(0));
        Choose(sheet.Page(0), 1091, 2);  // "polare"
        return sheet.Confirm();
    });
    SendParametersCommand();
    const DialData& dial = doc->Dial();
    EXPECT_EQ(dial.PlaceName, "Roma") << "the exact name, not Roma Nord";
    EXPECT_DOUBLE_EQ(dial.Latitude, 41 + 53 / 60.0 + 24 / 3600.0);
    // East longitudes are negative in the record: 012:29:32E becomes about -12.4922.
    EXPECT_DOUBLE_EQ(dial.Longitude, -(12 + 29 / 60.0 + 32 / 3600.0));
    EXPECT_EQ(dial.DialType, DialKind::Polar);
    Yield();
    EXPECT_FALSE(SameImage(before, PaintView(view))) << "the polar dial of Rome is drawn";
}

TEST_F(ParametersCommandApp, EachTypeChosenOnPageTipoIsDrawn) {
    ASSERT_TRUE(Start());
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    CScioteraView* view = MainViewOf(*doc);
    ASSERT_NE(view, nullptr);
    // family is the selection in control 1026, index the one in 1091, and type the number
    // DialKindOf turns into the expected kind. Types do not follow the index: family 0, index 5
    // gives 11.
    struct Choice {
        int family, index, type;
    };
    wxImage previous = PaintView(view);
    for (const Choice& c : {Choice{0, 2, 2}, Choice{0, 3, 3}, Choice{0, 4, 4}, Choice{0, 5, 11}, Choice{1, 0, 5},
                            Choice{1, 1, 6}, Choice{1, 2, 7}, Choice{1, 3, 8}, Choice{1, 4, 9}, Choice{1, 5, 10},
                            Choice{2, 0, 13}, Choice{2, 1, 14}}) {
        qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
            // The family goes first because it decides what an index means: index 0 is type 5 in
            // family 1 but type 13 in family 2.
            Choose(sheet.Page(0), 1026, c.family);
            Choose(sheet.Page(0), 1091, c.index);
            return sheet.Confirm();
        });
        SendParametersCommand();
        EXPECT_EQ(doc->Dial().DialType, DialKindOf(c.type));
        Yield();
        const wxImage shown = PaintView(view);
        EXPECT_FALSE(SameImage(previous, shown)) << "type " << c.type;
        // A picture that merely differs from the previous one could still be empty, so some pixels
        // of the hour lines are required too.
        EXPECT_GT(FrenchPixels(shown), 20) << "type " << c.type << ": its hour lines are drawn";
        previous = shown;
    }
}

TEST_F(ParametersCommandApp, CancelChangesNothing) {
    ASSERT_TRUE(Start());
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    const double latitude = doc->Dial().Latitude;
    const DialKind type = doc->Dial().DialType;
    qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
        // A real change is made before cancelling, so the checks below show that it is dropped.
        Choose(sheet.Page(0), 1026, 2);  // "di altezza"
        return false;
    });
    SendParametersCommand();
    EXPECT_EQ(doc->Dial().DialType, type);
    EXPECT_EQ(doc->Dial().Latitude, latitude);
    EXPECT_EQ(doc->Dial().ParametersDefined, 0);
    EXPECT_FALSE(doc->IsModified());
}

}  // namespace
