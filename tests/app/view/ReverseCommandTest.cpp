// The reverse design from the view: what command 32828 hands to its dialog and takes back, and
// "Inserisci nel progetto" redrawing the dial with the measured data over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "tests/params/gui/RunSteps.h"
#include "tools/reverse/KnownDial.h"
#include "tools/reverse/ReverseDataFile.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "view/gui/ScioteraView.h"
#include "widgets/gui/FileDialogs.h"

namespace {

// How near the search comes to the measured dial: "Inserisci nel progetto" writes what it found,
// not its two-decimal texts.
constexpr double kFound = 1e-9;

class ReverseCommandTest : public AppTest {
protected:
    void TearDown() override {
        if (CScioteraView* v = View()) v->RunReverseDialog = {};
        qui::SetOpenPathHandler({});
        AppTest::TearDown();
    }
    DialData& Dial() { return App().Document()->Dial(); }
    CScioteraView* View() { return App().Document() ? MainViewOf(*App().Document()) : nullptr; }
    // A .red file measured on a wall at 45.5 N declining 12.25 W, gnomon 30, foot (5, -3).
    std::string WriteRed() {
        MeasuredLines lines;
        MeasuredPoints points;
        qreverse::MeasureKnownDial({DialKind::Vertical, 45.5, 12.25, 30, 5, -3, 90, 1}, lines, points);
        const std::string path = (dir / "wall.red").string();
        std::string message;
        EXPECT_TRUE(qreverse::WriteReverseDataFile(path, lines, points, message)) << message;
        qui::SetOpenPathHandler([path](const qui::SaveRequest&) { return wxString::FromUTF8(path); });
        return path;
    }
    // Opens the data, fits from near values and inserts the result.
    static void FitAndInsert(CReverseDesignDlg& dlg) {
        dlg.ShowReport = [](const std::string&) {};
        dlg.LoadReverseData();
        const std::pair<int, const char*> start[] = {{qreverse::kLatitude, "44"}, {qreverse::kDeclination, "10"},
                                                     {qreverse::kGnomon, "28"},   {qreverse::kFootX, "4"},
                                                     {qreverse::kFootY, "-2"}};
        for (const auto& [slot, text] : start) dlg.TextEdit(slot)->ChangeValue(text);
        dlg.SearchAndFit(false);
        dlg.InsertIntoProject();
    }
};

TEST_F(ReverseCommandTest, TheDialogGetsCopiesAndOkBringsThemBack) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    ASSERT_TRUE(Enabled(qres::ID_REVERSE_DESIGN));
    CScioteraView* view = View();
    view->MeasuredPoints[2] = CMeasuredPoint{1, 7, 8, 17, 20, 0};
    view->ReverseFootX = 1.5;
    view->ReverseHoldFixed[qreverse::HoldGnomon] = 1;
    view->SearchRanges[2] = 30;
    Dial().Latitude = 41.123;
    WriteRed();
    int runs = 0;
    view->RunReverseDialog = [&](CReverseDesignDlg& dlg) {
        ++runs;
        EXPECT_EQ(dlg.Design.Points[2].Kind, 17);
        EXPECT_EQ(dlg.Design.Texts[qreverse::kLatitude], "41.12");
        EXPECT_EQ(dlg.Design.Texts[qreverse::kFootX], "1.50");
        EXPECT_EQ(dlg.Design.SearchRanges[2], 30);
        EXPECT_TRUE(dlg.HoldBox(qreverse::HoldGnomon)->GetValue());
        dlg.TextEdit(qreverse::kDistortion)->ChangeValue("abc");  // keeps the view's value
        dlg.LoadReverseData();
        return runs == 1 ? int(wxID_CANCEL) : int(wxID_OK);
    };
    Command(qres::ID_REVERSE_DESIGN);
    EXPECT_EQ(view->MeasuredLines[0].PointCount, 0);  // Cancel: nothing back
    Command(qres::ID_REVERSE_DESIGN);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(view->MeasuredLines[0].PointCount, 4);  // 9 o'clock in summer is off the window
    EXPECT_EQ(view->MeasuredPoints[2].Kind, 2);  // replaced by the file's
    EXPECT_EQ(view->ReverseDistortion, 1);
}

TEST_F(ReverseCommandTest, InsertChangesTheProjectEvenOnCancel) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    WriteRed();
    View()->RunReverseDialog = [](CReverseDesignDlg& dlg) {
        FitAndInsert(dlg);
        return int(wxID_CANCEL);
    };
    Command(qres::ID_REVERSE_DESIGN);
    EXPECT_NEAR(Dial().Latitude, 45.5, kFound);
    EXPECT_NEAR(Dial().Declination, 12.25, kFound);
    EXPECT_NEAR(Dial().OrthoStileLength, 30, kFound);
    EXPECT_EQ(Dial().ParametersDefined, 1);
    EXPECT_TRUE(App().Document()->IsModified());
    EXPECT_EQ(View()->MeasuredLines[0].PointCount, 0);
}

// What the search did not find stays as the project holds it: the longitude (held, the wall's
// time local true time) and the inclination (held on a wall), shown at two decimals, went into
// the project at two decimals. A declination that rounds to zero is shown without a sign.
TEST_F(ReverseCommandTest, InsertKeepsWhatTheSearchDidNotFind) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    WriteRed();
    Dial().ReferenceTime = 99;
    Dial().Longitude = -7.713333;
    Dial().Inclination = 89.996;
    Dial().Declination = -0.004;
    std::string longitudeShown, declinationShown;
    View()->RunReverseDialog = [&](CReverseDesignDlg& dlg) {
        longitudeShown = dlg.TextEdit(qreverse::kLongitude)->GetValue().utf8_string();
        declinationShown = dlg.TextEdit(qreverse::kDeclination)->GetValue().utf8_string();
        FitAndInsert(dlg);
        return int(wxID_OK);
    };
    Command(qres::ID_REVERSE_DESIGN);
    EXPECT_EQ(longitudeShown, "-7.71");
    EXPECT_EQ(declinationShown, "0.00");
    EXPECT_EQ(Dial().Longitude, -7.713333);
    EXPECT_EQ(Dial().Inclination, 89.996);
    EXPECT_NEAR(Dial().Latitude, 45.5, kFound);
    EXPECT_NEAR(Dial().Declination, 12.25, kFound);
}

// "Inserisci nel progetto" draws the changed dial at once, behind the dialog, and Annulla keeps
// it: the window's kept picture is drawn again.
TEST_F(ReverseCommandTest, InsertDrawsTheChangedDialBehindTheDialog) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    WriteRed();
    CScioteraCanvas* canvas = View()->Canvas();
    // Waits until the window was drawn more than `count` times; false when it was not.
    auto drawnAfter = [&](int count) {
        canvas->Update();
        for (int i = 0; i < 200 && canvas->DrawCount() <= count; ++i) Yield();
        return canvas->DrawCount() > count;
    };
    drawnAfter(-1);
    Yield();
    const int before = canvas->DrawCount();
    bool drawnBehind = false;
    View()->RunReverseDialog = [&](CReverseDesignDlg& dlg) {
        FitAndInsert(dlg);
        drawnBehind = drawnAfter(before);
        return int(wxID_CANCEL);
    };
    Command(qres::ID_REVERSE_DESIGN);
    EXPECT_NEAR(Dial().Latitude, 45.5, kFound);
    EXPECT_TRUE(drawnBehind);
}

// The main window after an insertion and OK, the measured data drawn over the fitted dial
// (QUADRELIO_REVERSE_VIEW_SHOT=file.png).
TEST_F(ReverseCommandTest, Screenshot) {
    const char* target = std::getenv("QUADRELIO_REVERSE_VIEW_SHOT");
    if (!target) GTEST_SKIP() << "QUADRELIO_REVERSE_VIEW_SHOT not set";
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    WriteRed();
    View()->RunReverseDialog = [](CReverseDesignDlg& dlg) {
        FitAndInsert(dlg);
        return int(wxID_OK);
    };
    Command(qres::ID_REVERSE_DESIGN);
    Dial().DrawReverseData = 1;
    View()->Canvas()->Refresh(true);
    RunSteps({[] {}, [] {}, [&] { EXPECT_TRUE(ShootScreen(wxRect(wxPoint(0, 0), wxGetDisplaySize()), target)); }},
             400);
}

}  // namespace
