// The view's windows and pictures in the running program: the gnomon window's refusal, the
// keyboard help, raster files and clipboard bitmaps of the dial, the snapshots, and the
// enabling of the picture commands.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "AppFixture.h"
#include "ModalAnswer.h"
#include "app/gui/MainFrame.h"
#include "charts/illumination/gui/IlluminationDlg.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/RecordingCanvas.h"
#include "render/RasterExport.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "tests/params/gui/RunSteps.h"
#include "tests/widgets/gui/ClipboardTurn.h"
#include "view/gui/ScioteraView.h"
#include "view/gui/dialogs/KeyboardHelpDlg.h"
#include "view/gui/dialogs/ResolutionDlg.h"
#include "view/gui/dialogs/StyleDesignDlg.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/Help.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Sends the view's commands and checks what comes out: windows, image files, clipboard bitmaps,
// snapshot names and the enabling of the menu entries. The commands that make pictures ask first
// for a size and then for a path, and the fixture answers both through handlers, counting the
// questions and keeping what was offered. These answers must be set before the command runs.
// Windows are answered by a modal hook, or by a timer where the real modal loop is needed. The
// dial behind the document is shared by all steps of a test, and some tests write its fields
// directly.
class ViewCommandsTest : public AppTest {
protected:
    // Both handlers capture the fixture, so they are emptied before it goes; an empty function
    // takes the test's answer away.
    void TearDown() override {
        qview::gui::SetResolutionHandler({});
        qui::SetSavePathHandler({});
        AppTest::TearDown();
    }
    DialData& Dial() { return App().Document()->Dial(); }
    // Dereferences the document, so it may be called only after Start has succeeded.
    CScioteraView* View() { return MainViewOf(*App().Document()); }
    // Answers the size question with `choice` (-1 Cancel) and remembers the sizes offered.
    void AnswerSize(int choice) {
        // `choice` is an index into the four sizes: after AnswerSize(1) the picture must measure
        // offered[1]. The sizes are copied, since the reference is good only during the call.
        qview::gui::SetResolutionHandler([this, choice](const std::array<qrender::PixelSize, 4>& sizes) {
            offered = sizes;
            ++sizeQuestions;
            return choice;
        });
    }
    void AnswerPath(const std::string& path, int filter = 0) {
        qui::SetSavePathHandler([this, path, filter](const qui::SaveRequest& r) {
            ++pathQuestions;
            offeredName = r.defaultName.utf8_string();
            // The request may come without a place for the filter, so the pointer is tested before
            // it is written.
            if (r.chosenFilter) *r.chosenFilter = filter;
            return wxString::FromUTF8(path);
        });
    }
    std::array<qrender::PixelSize, 4> offered{};
    int sizeQuestions = 0, pathQuestions = 0;
    std::string offeredName;
};

TEST_F(ViewCommandsTest, AnUncomputedDialIsRefused) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Dial().ParametersDefined, 0);
    int windows = 0;
    ModalAnswer answer([&](wxDialog*) { ++windows; });
    // A valid answer is ready, so a command that slipped past the guard would show up in
    // sizeQuestions instead of waiting for a user.
    AnswerSize(0);
    for (int id : {qres::ID_STYLE_DESIGN, qres::ID_EXPORT_DIAL_IMAGE, qres::ID_COPY_DIAL_GRAPHIC}) {
        messages.clear();
        Command(id);
        ASSERT_EQ(messages.size(), 1u) << id;
        EXPECT_EQ(messages[0].text.utf8_string(), "Definire prima i parametri dell'orologio !");
        EXPECT_EQ(messages[0].caption.utf8_string(), "Errore");
        EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    }
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(sizeQuestions, 0);
    // The snapshot has no message of its own to check here: on a dial without parameters it
    // returns an empty path.
    EXPECT_TRUE(View()->SaveSimulationSnapshot(12, 0, 0, 1, 1, 2026).empty());
}

TEST_F(ViewCommandsTest, GnomonAndKeyboardWindows) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    std::vector<std::string> titles;
    wxString keyboard;
    ModalAnswer answer([&](wxDialog* d) {
        titles.push_back(d->GetTitle().utf8_string());
        // The same hook sees both windows; only the keyboard help has this control, so `keyboard`
        // is filled by the second command alone.
        if (auto* text = dynamic_cast<wxTextCtrl*>(d->FindWindow(CKeyboardHelpDlg::kTextId))) {
            keyboard = text->GetValue();
            long from = 0, to = 0;
            text->GetSelection(&from, &to);
            // Equal ends mean that no text is selected when the window opens.
            EXPECT_EQ(from, to);
        }
    });
    Command(qres::ID_STYLE_DESIGN);
    Command(qres::ID_KEYBOARD_HELP);
    EXPECT_EQ(titles, (std::vector<std::string>{"Progetto dello stilo", "Comandi rapidi da tastiera e mouse"}));
    EXPECT_TRUE(keyboard.utf8_string().starts_with("Comandi del mouse :\n- tasto sinistro : sposta stilo"));
    EXPECT_TRUE(keyboard.utf8_string().ends_with("- tasto +/- : aumenta/diminuisce la lunghezza dello stilo"));
    // The control's value is searched with bare line feeds, while the stored text, checked below,
    // has as many carriage returns as line feeds.
    EXPECT_NE(keyboard.utf8_string().find("rimpicciolisce il quadrante\n\nComandi da tastiera :\n- tasto "
                                          "sinistra/destra/su/giù"),
              std::string::npos);
    // The stored text keeps its CR LF line ends.
    const std::string text = CKeyboardHelpDlg::Text().utf8_string();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 22);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 22);
}

// Esc closes the windows that have no button, as it closes every other dialog.
TEST_F(ViewCommandsTest, EscClosesTheWindowsWithoutButtons) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    for (int id : {qres::ID_STYLE_DESIGN, qres::ID_KEYBOARD_HELP, qres::ID_ILLUMINATION_CARTESIAN}) {
        wxTimer timer;
        int ticks = 0;
        bool forced = false;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* dialog = nullptr;
            // Runs through all top-level windows and keeps the last modal one, so the main frame
            // and ordinary windows are passed over.
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) dialog = d;
            if (!dialog) return;
            // Ticks count only once a dialog is up. Esc is sent at the second, and the window has
            // until the fourth to close. At the fifth it is ended by force, so a window that
            // ignores Esc fails the test instead of hanging it.
            if (++ticks == 2) {
                wxKeyEvent esc(wxEVT_CHAR_HOOK);
                esc.m_keyCode = WXK_ESCAPE;
                esc.SetEventObject(dialog);
                dialog->ProcessWindowEvent(esc);
            } else if (ticks > 4) {
                forced = true;
                dialog->EndModal(wxID_CANCEL);
            }
        });
        timer.Start(100);
        // Returns only when the window has closed, by Esc or by force, and only then is `forced`
        // worth reading.
        Command(id);
        timer.Stop();
        EXPECT_FALSE(forced) << id;
    }
}

TEST_F(ViewCommandsTest, UpdateHandlersFollowTypeAndState) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    DialData& d = Dial();
    // `picture` needs a computed dial and an active image together: the rows 1/0/0 and 0/0/1 each
    // lack one and are both false. `reverse` is false without parameters and for types 12 and 2,
    // true for 0 and 11.
    struct Case {
        int parametersDefined, type, activateImage;
        bool picture, reverse;
    };
    const Case cases[] = {
        {1, 0, 1, true, true},   {1, 0, 0, false, true}, {0, 0, 1, false, false},
        {1, 12, 1, true, false}, {1, 11, 0, false, true}, {1, 2, 1, true, false},
    };
    for (const Case& c : cases) {
        // Only the fields are set and nothing is computed again: the update handlers are asked
        // about a state, not about a drawn dial.
        d.ParametersDefined = c.parametersDefined;
        d.DialType = DialKindOf(c.type);
        d.ActivateImage = c.activateImage;
        EXPECT_EQ(Enabled(qres::ID_EXPORT_DIAL_WITH_PICTURE), c.picture) << c.type;
        EXPECT_EQ(Enabled(qres::ID_COPY_DIAL_WITH_PICTURE), c.picture) << c.type;
        EXPECT_EQ(Enabled(qres::ID_REVERSE_DESIGN), c.reverse) << c.type;
        // The charts' pictures: their copies not for the single-thread dial.
        EXPECT_EQ(Enabled(qres::ID_COPY_ILLUMINATION_CARTESIAN), c.parametersDefined && c.type != 12) << c.type;
        EXPECT_EQ(Enabled(qres::ID_EXPORT_ILLUMINATION_POLAR), c.parametersDefined != 0) << c.type;
    }
    // Without a painter a chart's two commands are greyed.
    App().Services().chartPainters[0] = qui::AppServices::ChartPainter();
    d.ParametersDefined = 1;
    d.DialType = DialKind::Vertical;
    EXPECT_FALSE(Enabled(qres::ID_COPY_ILLUMINATION_CARTESIAN));
    EXPECT_FALSE(Enabled(qres::ID_EXPORT_ILLUMINATION_CARTESIAN));
    EXPECT_TRUE(Enabled(qres::ID_COPY_ILLUMINATION_POLAR));
    // Put back at once, and the entry comes alive again: the service is looked up at every update,
    // not remembered.
    App().Services().chartPainters[0] = CIlluminationCartesianDlg::DrawChart;
    EXPECT_TRUE(Enabled(qres::ID_COPY_ILLUMINATION_CARTESIAN));
}

TEST_F(ViewCommandsTest, ExportWritesTheChosenSizeAndRefusesUnknownNames) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    AnswerSize(1);
    // The capital letters are deliberate input: the extension has to be recognised whatever its
    // case.
    const fs::path jpg = dir / "dial.JPG";
    AnswerPath(jpg.string());
    Command(qres::ID_EXPORT_DIAL_IMAGE);
    // The first size offered is the dial's base size; the answer 1 picks the next entry, so a
    // command that ignored the choice would fail the size checks below.
    EXPECT_EQ(offered[0].width, qrender::DialExportBaseSize(Dial()).width);
    wxImage back;
    ASSERT_TRUE(back.LoadFile(jpg.string()));
    EXPECT_EQ(back.GetWidth(), offered[1].width);
    EXPECT_EQ(back.GetHeight(), offered[1].height);
    // No extension: the chosen filter's.
    AnswerPath((dir / "plain").string(), 2);
    Command(qres::ID_EXPORT_DIAL_IMAGE);
    EXPECT_TRUE(fs::exists(dir / "plain.png"));
    messages.clear();
    // An extension that is present but unknown is refused; the filter steps in only when the name
    // has none.
    AnswerPath((dir / "dial.xyz").string());
    Command(qres::ID_EXPORT_DIAL_IMAGE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "File format not supported !");
    EXPECT_FALSE(fs::exists(dir / "dial.xyz"));
    // A folder that does not exist: reported, nothing written.
    messages.clear();
    // The folder "none" is never created, so the name is accepted and the writing itself fails;
    // the message has to carry the path.
    AnswerPath((dir / "none" / "dial.png").string());
    Command(qres::ID_EXPORT_DIAL_IMAGE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption.utf8_string(), "Errore");
    EXPECT_NE(messages[0].text.utf8_string().find("none/dial.png"), std::string::npos);
    // Cancel at the size writes nothing and asks for no file.
    AnswerSize(-1);
    // Set back to 0 because the exports above have already asked for paths. The size comes first,
    // so cancelling there must leave it at 0.
    pathQuestions = 0;
    Command(qres::ID_EXPORT_DIAL_IMAGE);
    EXPECT_EQ(pathQuestions, 0);
}

TEST_F(ViewCommandsTest, CopyPutsABitmapAndCancelKeepsTheClipboard) {
    TakeClipboardTurn();
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the object, so it is neither kept nor deleted here.
    wxTheClipboard->SetData(new wxTextDataObject("kept"));
    wxTheClipboard->Close();
    // Cancel must be noticed before the clipboard is emptied; clearing it first would lose the
    // text "kept".
    AnswerSize(-1);
    Command(qres::ID_COPY_DIAL_GRAPHIC);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject text;
    EXPECT_TRUE(wxTheClipboard->GetData(text));
    EXPECT_EQ(text.GetText(), "kept");
    wxTheClipboard->Close();

    // The same command with a size chosen replaces the text by a bitmap of offered[2].
    AnswerSize(2);
    Command(qres::ID_COPY_DIAL_GRAPHIC);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject picture;
    ASSERT_TRUE(wxTheClipboard->GetData(picture));
    EXPECT_EQ(picture.GetBitmap().GetWidth(), offered[2].width);
    EXPECT_EQ(picture.GetBitmap().GetHeight(), offered[2].height);
    wxTheClipboard->Close();
}

TEST_F(ViewCommandsTest, SnapshotsRememberTheFolderAndNeverReplace) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    CScioteraView* view = View();
    // The area is fixed by hand rather than left to the window, as the picture's size is checked
    // below.
    view->VisibleRect = qrender::VisibleRectangle{0, 150, 0, 100};
    // An empty folder is what makes the first snapshot ask for a path.
    view->SnapshotFolder.clear();
    fs::create_directories(dir / "shots");
    AnswerPath((dir / "shots" / "first.png").string());
    // The arguments are hour, minute, second, day, month, year, and the name offered turns them
    // round: 21/6/2026 at 10:20:30 gives 20260621-102030.
    const std::string first = view->SaveSimulationSnapshot(10, 20, 30, 21, 6, 2026);
    EXPECT_EQ(offeredName, "snap-20260621-102030.jpg");
    // The path given ends in .png, but a snapshot is a JPEG: .jpg is added behind the name, not
    // put in place of the ending.
    EXPECT_EQ(first, (dir / "shots" / "first.png.jpg").string());
    // Kept with its closing slash, so the next file's name can be joined to it directly.
    EXPECT_EQ(view->SnapshotFolder, (dir / "shots").string() + "/");
    wxImage shot;
    ASSERT_TRUE(shot.LoadFile(first));
    EXPECT_EQ(shot.GetWidth(), 1536);
    EXPECT_EQ(shot.GetHeight(), 1026);
    pathQuestions = 0;
    // The folder is known now, so the name is made from the date and time without a question. The
    // third call repeats the same second and gets "-2" instead of writing over the file.
    const std::string second = view->SaveSimulationSnapshot(10, 20, 31, 21, 6, 2026);
    EXPECT_EQ(second, (dir / "shots" / "snap-20260621-102031.jpg").string());
    EXPECT_EQ(view->SaveSimulationSnapshot(10, 20, 31, 21, 6, 2026),
              (dir / "shots" / "snap-20260621-102031-2.jpg").string());
    EXPECT_EQ(pathQuestions, 0);
}

// A project naming a background picture, opened: the picture lies under the dial in the window
// and in the "with picture" raster file, its point C on the gnomon's foot, at the scale its
// reference points give (P1 to P2, 50 pixels, is 100 dial units).
TEST_F(ViewCommandsTest, AnOpenedProjectShowsItsBackgroundPicture) {
    // 40 x 20 pixels, red on the left half and blue on the right, C at the centre.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    wxImage image(40, 20);
    image.SetRGB(wxRect(0, 0, 20, 20), 220, 0, 0);
    image.SetRGB(wxRect(20, 0, 20, 20), 0, 0, 220);
    const fs::path png = dir / "muro.png";
    ASSERT_TRUE(image.SaveFile(png.string(), wxBITMAP_TYPE_PNG));
    DialParameters p = DefaultParameters();
    p.ImageFile = png.string();
    p.ActivateImage = 1;
    // From (0, 0) to (30, 40) is 50 pixels, and P1P2 says that this is 100 dial units: 50 / 100
    // gives the PictureScale of 0.5 pixels per unit checked below.
    p.P1 = {0, 0};
    p.P2 = {30, 40};
    p.C = {20, 10};
    p.P1def = p.P2def = p.Cdef = 1;
    p.P1P2 = 100;
    ASSERT_TRUE(Start({WriteBytes("muro.qdl", qdl::EncodeProject(p)).string()}));
    CScioteraView* view = View();
    EXPECT_EQ(view->PictureScale, 0.5);
    EXPECT_EQ(Dial().ActivateImage, 1);
    // Loading the picture and working out its scale belong to the opening and must not mark the
    // project as changed.
    EXPECT_FALSE(App().Document()->IsModified());
    Yield();

    // The window: the whole picture, 80 x 40 dial units, C (20, 10) on the foot.
    const double ppi = view->ScreenPpi();
    const wxSize client = view->Canvas()->GetClientSize();
    // The recording canvas counts in hundredths of a millimetre, 2540 to the inch: at 96 pixels
    // per inch a client area 960 pixels wide becomes 25400, that is 254 mm.
    qcanvas::RecordingCanvas window({static_cast<int>(client.x * 2540 / ppi), static_cast<int>(client.y * 2540 / ppi)},
                                    2540 / ppi);
    view->PaintOn(window, ppi);
    int pictures = 0;
    for (const std::string& line : window.Log()) {
        int left = 0, top = 0, right = 0, bottom = 0;
        // The literal part pins the picture's size and the whole of it as source (0 to 39, 0 to
        // 19). Any other line of the log yields fewer than four numbers and is skipped.
        if (std::sscanf(line.c_str(), "picture 40x20 0,0,39,19 -> %d,%d,%d,%d", &left, &top, &right, &bottom) != 4)
            continue;
        ++pictures;
        const qrender::DialMapping m = view->ScreenMapping();
        const double unit = m.record.Scale * m.record.Zoom;  // logical units per dial unit
        // The picture is placed to its whole pixels: within one of the foot's place.
        EXPECT_NEAR(left, m.DialToDeviceX(-40), unit / 0.5 + 1);
        EXPECT_NEAR(top, m.DialToDeviceY(-20), unit / 0.5 + 1);
        // 39 and not 40, because the recorded edges are the first and the last pixel, both
        // included.
        EXPECT_NEAR(right - left, 39 / 0.5 * unit, 2);
        // The device's y grows upwards here, so the top has the larger value and the difference is
        // positive.
        EXPECT_NEAR(top - bottom, 19 / 0.5 * unit, 2);
    }
    EXPECT_EQ(pictures, 1);

    // The raster file of the visible area: red left of the foot, blue right of it, neither
    // beyond the picture.
    AnswerSize(0);
    const fs::path out = dir / "muro-export.png";
    AnswerPath(out.string());
    // Copied before the export, so that the pixel positions below are worked out from the area as
    // it was when the command started.
    const qrender::VisibleRectangle area = view->VisibleRect;
    ASSERT_TRUE(Enabled(qres::ID_EXPORT_DIAL_WITH_PICTURE));
    Command(qres::ID_EXPORT_DIAL_WITH_PICTURE);
    wxImage back;
    ASSERT_TRUE(back.LoadFile(out.string()));
    // Pixels of the file per dial unit, taken from the width and used for both axes.
    const double perUnit = back.GetWidth() / (area.x2 - area.x1);
    // Pixels of a 9 x 9 patch about the dial point (x, y) in the picture's red or blue.
    auto count = [&](double x, double y, bool red) {
        const int cx = static_cast<int>((x - area.x1) * perUnit), cy = static_cast<int>((y - area.y1) * perUnit);
        int n = 0;
        for (int py = cy - 4; py <= cy + 4; ++py)
            for (int px = cx - 4; px <= cx + 4; ++px) {
                // Pixels outside the file are passed over, so a patch lying wholly outside counts
                // 0 and not an error.
                if (px < 0 || py < 0 || px >= back.GetWidth() || py >= back.GetHeight()) continue;
                const int r = back.GetRed(px, py), b = back.GetBlue(px, py), g = back.GetGreen(px, py);
                // The comparison adds 1 or 0. The picture's colours are 220 and 0, so the limits
                // 180 and 60 leave room for smoothing at the edges.
                n += red ? (r > 180 && g < 60 && b < 60) : (b > 180 && g < 60 && r < 60);
            }
        return n;
    };
    // A patch has 81 pixels; more than 60 must have the colour, which allows for the dial's own
    // lines crossing it. The four points lie one in each quarter of the picture, so a mirrored or
    // shifted picture fails.
    EXPECT_GT(count(-20, -10, true), 60);
    EXPECT_GT(count(-20, 10, true), 60);
    EXPECT_GT(count(20, -10, false), 60);
    EXPECT_GT(count(20, 10, false), 60);
    // The picture reaches 40 units to the sides and 20 up and down; these points lie at 60 and 40,
    // beyond it in the four directions.
    EXPECT_EQ(count(-60, 0, true) + count(60, 0, false) + count(0, -40, true) + count(0, 40, false), 0);
}

TEST_F(ViewCommandsTest, IlluminationChartWindowsOpenOnAComputedDialOnly) {
    ASSERT_TRUE(Start());
    std::vector<std::string> titles;
    std::vector<wxSize> clients;
    ModalAnswer answer([&](wxDialog* d) {
        titles.push_back(d->GetTitle().utf8_string());
        clients.push_back(d->GetClientSize());
    });
    for (int id : {qres::ID_ILLUMINATION_CARTESIAN, qres::ID_ILLUMINATION_POLAR}) {
        messages.clear();
        // Sent straight to the program, so it arrives even though the entry is greyed: the
        // command's own guard has to refuse it as well.
        Command(id);
        ASSERT_EQ(messages.size(), 1u) << id;
        EXPECT_EQ(messages[0].text.utf8_string(), "Definire prima i parametri dell'orologio !");
        EXPECT_EQ(messages[0].caption.utf8_string(), "Errore");
        EXPECT_FALSE(Enabled(id));
    }
    EXPECT_TRUE(titles.empty());
    // Computes the default dial without opening a project. The flag is set by hand, since it is
    // what the guard and the update handlers look at.
    Dial().ComputeDial();
    Dial().ParametersDefined = 1;
    for (int id : {qres::ID_ILLUMINATION_CARTESIAN, qres::ID_ILLUMINATION_POLAR}) {
        EXPECT_TRUE(Enabled(id));
        Command(id);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Illuminazione del quadrante", "Illuminazione del quadrante"}));
}

TEST_F(ViewCommandsTest, IlluminationChartsAsJpegAndOnTheClipboard) {
    TakeClipboardTurn();
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    // The second size: the Cartesian chart's base of 512 x 256 comes back doubled, as 1024 x 512.
    AnswerSize(1);
    const fs::path jpg = dir / "chart.jpg";
    AnswerPath(jpg.string());
    Command(qres::ID_EXPORT_ILLUMINATION_CARTESIAN);
    EXPECT_EQ(offered[0].width, 512);
    EXPECT_EQ(offered[0].height, 256);
    wxImage back;
    ASSERT_TRUE(back.LoadFile(jpg.string()));
    EXPECT_EQ(back.GetWidth(), 1024);
    EXPECT_EQ(back.GetHeight(), 512);
    // Painted to the edges: the chart's light grey, not the bitmap's first black or white.
    EXPECT_NEAR(back.GetRed(15, 15), 0xF0, 8);
    if (const char* shots = std::getenv("QUADRELIO_CHART_SHOTS_DIR"))
        fs::copy_file(jpg, fs::path(shots) / "menu-cartesian.jpg", fs::copy_options::overwrite_existing);

    // The first size again, but the polar chart is square: 512 x 512, where the Cartesian one has
    // half that height.
    AnswerSize(0);
    Command(qres::ID_COPY_ILLUMINATION_POLAR);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject picture;
    ASSERT_TRUE(wxTheClipboard->GetData(picture));
    EXPECT_EQ(picture.GetBitmap().GetWidth(), 512);
    EXPECT_EQ(picture.GetBitmap().GetHeight(), 512);
    wxTheClipboard->Close();
    if (const char* shots = std::getenv("QUADRELIO_CHART_SHOTS_DIR"))
        picture.GetBitmap().SaveFile(wxString(shots) + "/menu-polar-clipboard.png", wxBITMAP_TYPE_PNG);
}

// A picture of the gnomon window (QUADRELIO_VIEW_SHOT=file, QUADRELIO_VIEW_SHOT_TYPE=dial type,
// QUADRELIO_VIEW_SHOT_LIMIT=style limit angle) or, with QUADRELIO_VIEW_SHOT_TYPE=keys, of the
// keyboard help.
TEST_F(ViewCommandsTest, Screenshot) {
    const char* target = std::getenv("QUADRELIO_VIEW_SHOT");
    const char* type = std::getenv("QUADRELIO_VIEW_SHOT_TYPE");
    if (!target || !type) GTEST_SKIP() << "QUADRELIO_VIEW_SHOT and QUADRELIO_VIEW_SHOT_TYPE not set";
    // The word "keys" is no dial type: the project is then written with type 0 and the keyboard
    // help is opened instead of the gnomon window.
    const bool keys = std::string(type) == "keys";
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl", keys ? 0 : std::atoi(type)).string()}));
    // Changed after the start and before the command, so the window is built with the new angle.
    if (const char* limit = std::getenv("QUADRELIO_VIEW_SHOT_LIMIT")) Dial().StyleLimitAngle = std::atof(limit);
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dialog = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) dialog = d;
        // About a second, ten ticks of 100 ms, passes before the picture; without a modal window
        // by then, later ticks go on looking.
        if (++ticks < 10 || !dialog) return;
        // No further tick may come while the window is being shot and closed.
        timer.Stop();
        EXPECT_TRUE(ShootScreen(dialog->GetScreenRect(), target));
        dialog->EndModal(wxID_CANCEL);
    });
    timer.Start(100);
    Command(keys ? qres::ID_KEYBOARD_HELP : qres::ID_STYLE_DESIGN);
}

}  // namespace

#include "view/gui/dialogs/DataSheetDlg.h"

namespace {

// The technical sheet's texts: copied in, "Reimposta il testo" shows the texts made afresh,
// OK copies back, Cancel after a reset leaves the dial's own texts.
TEST_F(ViewCommandsTest, DataSheetTextsGoInAndComeBackOnOk) {
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    DialData& d = Dial();
    d.BuildTechnicalSheet();
    // A copy of the texts as made from the dial, taken before the first one is altered: it is what
    // the reset button has to bring back.
    const std::array<std::string, 6> made = d.DataSheetText;
    d.DataSheetText[0] = "Slune\xC4\x8Dn\xC3\xAD hodiny";  // sluneční, č outside Windows-1252
    wxString firstShown;
    // Captured by reference below, so one hook serves both runs: Cancel first, then OK once the
    // variable is changed.
    int answerId = static_cast<int>(wxID_CANCEL);
    struct Reset : wxModalDialogHook {
        std::function<int(wxDialog*)> look;
        // A value other than wxID_NONE becomes ShowModal's result and the window is never shown.
        // Whatever showing it or pressing OK would do has to be done by hand in `look`.
        int Enter(wxDialog* dialog) override { return look(dialog); }
        void Exit(wxDialog*) override {}
    } hook;
    hook.look = [&](wxDialog* dialog) {
        dialog->InitDialog();  // what showing the window does first
        auto* first = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDataSheetDlg::kFirstText));
        // EXPECT with a return of its own, because ASSERT returns nothing and cannot stand in a
        // function that returns an int.
        EXPECT_NE(first, nullptr);
        if (!first) return static_cast<int>(wxID_CANCEL);
        firstShown = first->GetValue();
        wxCommandEvent reset(wxEVT_BUTTON, CDataSheetDlg::kResetButton);
        dialog->ProcessWindowEvent(reset);
        if (answerId == static_cast<int>(wxID_OK)) {
            // The six text fields have consecutive ids, so the last one is the first id plus 5.
            auto* last = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDataSheetDlg::kFirstText + 5));
            last->ChangeValue("riga uno\nriga due");
            // The hook skips the OK button's own handling, so the texts are taken out of the
            // controls here; without it the edit would never leave the window.
            dialog->TransferDataFromWindow();
        }
        return answerId;
    };
    hook.Register();
    // The reset has already changed the window's fields in this run, yet Cancel must leave the
    // dial's altered text in place.
    EXPECT_FALSE(RunDataSheetDialog(App().MainFrame(), d));
    EXPECT_EQ(firstShown.utf8_string(), "Slune\xC4\x8Dn\xC3\xAD hodiny");
    EXPECT_EQ(d.DataSheetText[0], "Slune\xC4\x8Dn\xC3\xAD hodiny");
    answerId = static_cast<int>(wxID_OK);
    EXPECT_TRUE(RunDataSheetDialog(App().MainFrame(), d));
    // The first text was reset and not edited, so it comes back as made; the sixth carries the
    // edit made after the reset.
    EXPECT_EQ(d.DataSheetText[0], made[0]);
    EXPECT_EQ(d.DataSheetText[5], "riga uno\nriga due");
    hook.Unregister();
}

// Every save dialog of the program is titled as "Salva con nome" reads in the language chosen:
// the project's, the drawing exports', the pictures' and the simulation's snapshot.
struct SaveDialogCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int command;  // 0: the simulation's snapshot
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const SaveDialogCase& c, std::ostream* os) { *os << c.name; }

// Takes the handlers and their clean-up from ViewCommandsTest; the parameter comes from the
// interface class, since that fixture has none.
class SaveDialogTitleTest : public ViewCommandsTest, public ::testing::WithParamInterface<SaveDialogCase> {};

TEST_P(SaveDialogTitleTest, ReadsSaveAsInEveryLanguage) {
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    // With a folder remembered the snapshot would be saved without asking, and its case would
    // collect no title.
    View()->SnapshotFolder.clear();
    // The picture cases ask for the size first; without an answer they would never reach the save
    // question.
    AnswerSize(0);
    for (const auto& [language, title] : {std::pair{0, "Salva con nome"}, std::pair{1, "Save As"}}) {
        App().SwitchLanguage(language);
        std::vector<std::string> titles;
        qui::SetSavePathHandler([&](const qui::SaveRequest& r) {
            titles.push_back(r.title.utf8_string());
            // An empty path counts as Cancel, so no case writes a file.
            return wxString();  // cancelled
        });
        if (GetParam().command)
            Command(GetParam().command);
        else
            View()->SaveSimulationSnapshot(10, 20, 30, 21, 6, 2026);
        // Compares the whole list, so a second question or none at all fails just as a wrong title
        // does.
        EXPECT_EQ(titles, std::vector<std::string>{title}) << language;
    }
    // The rounds end in language 1; this leaves the program in language 0 again.
    App().SwitchLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveDialogTitleTest,
                         ::testing::Values(SaveDialogCase{"Project", qres::ID_FILE_SAVE_AS},
                                           SaveDialogCase{"Dxf", qres::ID_EXPORT_DXF},
                                           SaveDialogCase{"DialPicture", qres::ID_EXPORT_DIAL_IMAGE},
                                           SaveDialogCase{"ChartPicture", qres::ID_EXPORT_ILLUMINATION_POLAR},
                                           SaveDialogCase{"Snapshot", 0}),
                         [](const ::testing::TestParamInfo<SaveDialogCase>& info) {
                             return std::string(info.param.name);
                         });

// The heading of the technical sheet's texts shows whole in the window, in every language: it
// read "... all'interno della scheda" cut at the window's edge.
TEST_F(ViewCommandsTest, TheDataSheetsHeadingShowsWholeInEveryLanguage) {
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    for (int language : {0, 1, 2, 3}) {
        App().SwitchLanguage(language);
        CDataSheetDlg dlg(App().MainFrame(), {});
        // Shown without a modal loop, so the test goes on at once; the Yield after it lets the
        // window be laid out before anything is measured.
        dlg.Show();
        Yield();
        wxStaticText* heading = nullptr;
        // Takes the first static text among the children, in the order they were added: the
        // heading has to stay the first one created.
        for (wxWindow* child : dlg.GetChildren())
            if (!heading) heading = dynamic_cast<wxStaticText*>(child);
        ASSERT_NE(heading, nullptr);
        wxString shown = heading->GetLabel();
        // The window may break the heading over several lines; the breaks become blanks again so
        // that the label can be compared with the unbroken text.
        shown.Replace("\n", " ");
        // The Italian text is the key of the translation, so its two blanks before the colon must
        // stay as they are.
        EXPECT_EQ(shown, qres::Tr("Il testo seguente, che pu\xC3\xB2 essere modificato, sar\xC3\xA0 stampato "
                                  "all'interno della scheda tecnica  :"))
            << language;
        const wxRect rect = heading->GetRect();
        // The best size is what the label needs to show whole; a smaller rectangle would cut it.
        EXPECT_GE(rect.width, heading->GetBestSize().x) << language;
        EXPECT_GE(rect.height, heading->GetBestSize().y) << language;
        EXPECT_GE(rect.x, 0) << language;
        // GetRight is the last column inside the rectangle, so in a client area 500 wide it may be
        // 499 at most.
        EXPECT_LE(rect.GetRight(), dlg.GetClientSize().x - 1) << language << ": " << rect.GetRight();
    }
    App().SwitchLanguage(0);
}

}  // namespace
