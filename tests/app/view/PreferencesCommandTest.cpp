// "Preferenze..." (command 32829) in the running program: the view runs the sheet over the
// application's settings; OK changes them and the next paint draws with them, and they are
// there after a restart; Cancel changes nothing, down to the settings file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"
#include "settings/gui/ColorSwatch.h"
#include "settings/gui/PreferencesSheet.h"
#include "view/gui/ScioteraView.h"

namespace {

// Runs the command against the real application, with the sheet and the colour chooser replaced by
// functions, so no window waits for a user.
class PreferencesCommandApp : public AppTest {
protected:
    // The runner and the chooser are static and outlive the test, while the runner may hold
    // references to the test's locals. Both are cleared before the application is torn down.
    void TearDown() override {
        qsettings::gui::SetSheetRunner({});
        CColorSwatch::SetChooser({});
        AppTest::TearDown();
    }
    // Goes through the frame's event handler instead of calling the view, so the routing of the
    // command to the view is tested too. The assertion leaves only this helper, not the calling
    // test.
    void SendPreferencesCommand() {
        wxWindow* frame = App().GetTopWindow();
        ASSERT_NE(frame, nullptr);
        wxCommandEvent ev(wxEVT_MENU, qres::WxId(qres::ID_PREFERENCES));
        ev.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(ev);
    }
    // What the next paint of the window draws.
    static std::string RecordedPaint(CScioteraView* view) {
        const double ppi = view->ScreenPpi();
        const wxSize client = view->Canvas()->GetClientSize();
        // The canvas takes its size in units of 2540 to the inch, hence the factor 2540 / ppi for
        // each pixel. At 96 ppi, a client width of 960 pixels becomes 25400 units.
        qcanvas::RecordingCanvas canvas({static_cast<int>(client.x * 2540 / ppi), static_cast<int>(client.y * 2540 / ppi)},
                                        2540 / ppi);
        view->PaintOn(canvas, ppi);
        return canvas.Text();
    }
    // With QUADRELIO_PREFS_SHOTS_DIR set, the window's paint is kept as <name>.png there.
    static void KeepPicture(CScioteraView* view, const char* name) {
        const char* dir = std::getenv("QUADRELIO_PREFS_SHOTS_DIR");
        if (!dir) return;
        const wxSize client = view->Canvas()->GetClientSize();
        wxBitmap bitmap(client.x, client.y, 24);
        {
            // The inner block ends the DC's life before the bitmap is converted, because a bitmap
            // must not be in use by a DC when its contents are read.
            wxMemoryDC dc(bitmap);
            view->PaintWindow(dc);
        }
        bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(dir) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    // Looked up at each call, since the restart in the first test opens the project again and a
    // kept pointer would go stale.
    CScioteraView* View() { return App().Document() ? MainViewOf(*App().Document()) : nullptr; }
    // Read in binary, so the comparison covers the exact bytes. A file that cannot be opened gives
    // an empty string.
    static std::string FileBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A runner that gives the French hours of the screen page a new colour and a 3 px width.
    static qsettings::gui::SheetRunner ChangeFrenchHours(bool confirm) {
        // `confirm` is copied into the runner, which is called long after this function has
        // returned.
        return [confirm](CPreferences& sheet) {
            // The cast is unchecked: page 0 has to be a line page, and index 3 its French hours
            // row, for both the swatch and the width.
            auto* page = static_cast<CPreferenceLinePage*>(sheet.Page(0));
            CColorSwatch* swatch = page->Swatch(3);
            const wxSize size = swatch->GetClientSize();
            // The click asks the chooser for the colour, so a test has to set one before the sheet
            // runs.
            EXPECT_TRUE(swatch->Click(wxPoint(size.x / 2, size.y / 2)));
            page->WidthEdit(3)->ChangeValue("3");
            // With `confirm` false, Confirm is not called at all: the fields have been edited, but
            // the sheet ends as cancelled.
            return confirm && sheet.Confirm();
        };
    }
    static constexpr std::int32_t kNewColor = Rgb(10, 20, 200);
    // 3 * 2540 / 96 is 79.375, held as the whole number 79. The colour is kNewColor in
    // hexadecimal: 10 is 0A, 20 is 14 and 200 is C8.
    static constexpr const char* kNewPen = "pen solid 79 #0A14C8";  // 3 px at 96 ppi
};

TEST_F(PreferencesCommandApp, OkDrawsWithTheNewStylesAtOnceAndAfterARestart) {
    const std::filesystem::path project = WriteProject("meridiana.qdl");
    ASSERT_TRUE(Start({project.string()}));
    ASSERT_NE(View(), nullptr);
    if (View()->ScreenPpi() != 96) GTEST_SKIP() << "the pen widths below are those of a 96 ppi screen";
    // The pen must be absent at first, or finding it later would prove nothing.
    EXPECT_EQ(RecordedPaint(View()).find(kNewPen), std::string::npos);
    KeepPicture(View(), "view-before");
    CColorSwatch::SetChooser([](wxWindow*, std::int32_t) { return std::optional<std::int32_t>(kNewColor); });
    int runs = 0;
    const auto change = ChangeFrenchHours(true);
    // Wraps the runner to count its calls; a count of one shows that the command reached the view
    // and opened the sheet once.
    qsettings::gui::SetSheetRunner([&](CPreferences& sheet) {
        ++runs;
        return change(sheet);
    });
    SendPreferencesCommand();
    ASSERT_EQ(runs, 1) << "the view took command 32829";
    EXPECT_EQ(App().DisplaySettings.FrenchHoursColor, kNewColor);
    EXPECT_EQ(App().DisplaySettings.FrenchHoursWidth, 79);
    EXPECT_NE(RecordedPaint(View()).find(kNewPen), std::string::npos) << "the next paint draws with them";
    EXPECT_TRUE(messages.empty());
    KeepPicture(View(), "view-after-ok");

    App().ShutDown();
    // The application object survives the shutdown with its settings in memory. Resetting them
    // before the next start means that the new colour and width can only come back from storage.
    App().SetDefaultSettings();  // what a new process starts from
    ASSERT_TRUE(Start({project.string()}));
    EXPECT_EQ(App().DisplaySettings.FrenchHoursColor, kNewColor);
    EXPECT_EQ(App().DisplaySettings.FrenchHoursWidth, 79);
    EXPECT_NE(RecordedPaint(View()).find(kNewPen), std::string::npos);
    KeepPicture(View(), "view-after-restart");
}

TEST_F(PreferencesCommandApp, CancelLeavesTheSettingsAndTheirFileAsTheyWere) {
    ASSERT_TRUE(Start());
    // A first run from start to shutdown leaves a settings file to compare with. It must not be
    // empty, or two unreadable files would count as equal.
    App().ShutDown();
    const std::filesystem::path file = qreg::Store::DefaultPath();
    const std::string stored = FileBytes(file);
    ASSERT_FALSE(stored.empty());

    ASSERT_TRUE(Start());
    // A copy, taken before the command; `after` below refers to the application's live settings.
    const UserSettings before = App();
    CColorSwatch::SetChooser([](wxWindow*, std::int32_t) { return std::optional<std::int32_t>(kNewColor); });
    qsettings::gui::SetSheetRunner(ChangeFrenchHours(false));
    SendPreferencesCommand();
    const UserSettings& after = App();
    EXPECT_EQ(after.DisplaySettings, before.DisplaySettings);
    EXPECT_EQ(after.PrinterSettings, before.PrinterSettings);
    EXPECT_EQ(after.GeneralSettings, before.GeneralSettings);
    // The file is read after a shutdown, just as `stored` was, so that both show what a finished
    // run leaves behind.
    App().ShutDown();
    EXPECT_EQ(FileBytes(file), stored);
}

}  // namespace
