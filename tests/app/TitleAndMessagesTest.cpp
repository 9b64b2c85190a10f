// The main window's title follows the project, a file that cannot be opened or saved is named in
// the message with the system's reason, and every message box is captioned with the program's
// one name, the one its window title shows.
#include <filesystem>
#include <fstream>
#include <functional>

#include "AppFixture.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "app/gui/MainFrame.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "view/gui/dialogs/ResolutionDlg.h"
#include "widgets/gui/FileDialogs.h"
#include "widgets/gui/MessageBox.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Needs a main frame, so it may be called only after Start has succeeded.
wxString Title(CScioteraApp& app) { return app.MainFrame()->GetTitle(); }
wxString U(const fs::path& p) { return wxString::FromUTF8(p.string()); }

TEST_F(AppTest, TitleFollowsTheProjectAfterOpenSaveAsAndRecentFile) {
    const fs::path first = WriteProject("primo.qdl", 1);
    const fs::path second = WriteProject("secondo.qdl", 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Title(App()), "SenzaNome - Quadrelio");
    ASSERT_TRUE(App().OpenProject(U(first)));
    EXPECT_EQ(Title(App()), "primo.qdl - Quadrelio");
    ASSERT_TRUE(App().OpenProject(U(second)));
    EXPECT_EQ(Title(App()), "secondo.qdl - Quadrelio");
    // Save As names the project after the new file.
    ASSERT_TRUE(App().Document()->OnSaveDocument(U(dir / "copia.qdl")));
    EXPECT_EQ(Title(App()), "copia.qdl - Quadrelio");
    EXPECT_EQ(App().Document()->GetUserReadableName(), "copia.qdl");
    // The recent-file list's second entry is the first project.
    wxCommandEvent recent(wxEVT_MENU, qres::WxId(qres::ID_FILE_MRU_FIRST) + 1);
    // The list still reads secondo.qdl, primo.qdl: the save did not add copia.qdl. Had it done so,
    // the second entry would be secondo.qdl and the title check below would fail.
    App().ProcessEvent(recent);
    EXPECT_EQ(Title(App()), "primo.qdl - Quadrelio");
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppTest, ModifiedProjectKeepsTheProgramNameInTheTitle) {
    ASSERT_TRUE(Start());
    // wxDocument::Modify makes its view set the window title again, and wx's own version writes
    // the document's name alone. The title is therefore checked after the flag is switched on and
    // after it is switched off.
    App().Document()->Modify(true);
    EXPECT_EQ(Title(App()), "SenzaNome - Quadrelio");
    // Cleared first, since opening another project over a modified one asks whether to save it.
    App().Document()->Modify(false);
    ASSERT_TRUE(App().OpenProject(U(WriteProject("x.qdl"))));
    App().Document()->Modify(true);
    EXPECT_EQ(Title(App()), "x.qdl - Quadrelio");
    App().Document()->Modify(false);
    EXPECT_EQ(Title(App()), "x.qdl - Quadrelio");
}

// A project naming a background picture whose header claims 24000 x 24000 pixels opens without
// the picture, after one message that says why; the picture is switched off.
TEST_F(AppTest, AProjectWithAHugePictureOpensWithoutItAndSaysWhy) {
    const fs::path picture = dir / "wall.png";
    // The picture is copied under a plain name into the test folder, so the path in the message is
    // one the test knows.
    fs::copy_file(fs::path(QUADRELIO_TEST_DATA_DIR) / "../render/bitmap/fuzz/seeds/png-24000x24000.png", picture);
    DialParameters p = DefaultParameters();
    p.ImageFile = picture.string();
    p.ActivateImage = 1;
    p.P2 = {100, 0};
    p.P1P2 = 100;
    const fs::path project = WriteBytes("wall.qdl", qdl::EncodeProject(p));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(U(project)));
    EXPECT_EQ(Title(App()), "wall.qdl - Quadrelio");
    ASSERT_EQ(messages.size(), 1u);
    // 24000 × 24000 makes 576 million pixels, against the 100 million the message names as the
    // limit. The text holds accented letters and a multiplication sign, hence the comparison in
    // UTF-8.
    EXPECT_EQ(messages[0].text.utf8_string(), "L'immagine di sfondo \"" + picture.string() +
                                                  "\" non è stata caricata: troppo grande (24000 × 24000 pixel, al massimo 100 "
                                    "milioni di pixel).");
    // The project was stored with 1 here, so 0 shows that loading switched the picture off and did
    // not merely fail to draw it.
    EXPECT_EQ(App().Document()->Dial().ActivateImage, 0);
    EXPECT_TRUE(App().Document()->Dial().BackgroundImage.IsEmpty());
}

struct FileProblem {
    const char* name;
    bool save;             // save the computed project to `target`, else open `target`
    const char* target;    // inside the test folder
    const char* expected;  // the message after the path
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of the
// struct. Without it a failed case would be printed as raw bytes.
void PrintTo(const FileProblem& c, std::ostream* os) { *os << c.name; }

class FileProblemTest : public AppTest, public ::testing::WithParamInterface<FileProblem> {};

TEST_P(FileProblemTest, NamesTheFileAndTheReason) {
    const FileProblem& c = GetParam();
    // A computed project is open in each case: the save cases need something to save, and the last
    // check needs a title that must not change.
    ASSERT_TRUE(Start({WriteProject("buono.qdl").string()}));
    // An ordinary file named "file" makes file/x.qdl a path through something that is not a
    // folder. The unnamed stream is closed at the end of the statement, so the file is complete
    // before it is used.
    std::ofstream(dir / "file") << "x";
    // A folder with a project's extension, so that nothing but its kind can be the reason for
    // refusing it.
    fs::create_directory(dir / "cartella.qdl");
    const fs::path target = dir / c.target;
    const bool done = c.save ? App().Document()->OnSaveDocument(U(target)) : App().OpenProject(U(target));
    EXPECT_FALSE(done);
    ASSERT_EQ(messages.size(), 1u);
    const wxString first = c.save ? "Impossibile salvare il documento." : "Impossibile aprire il documento.";
    // For OpenBelowAFile the whole text is "Impossibile aprire il documento.", a line break, the
    // path ending in file/x.qdl, a colon and the reason from the table.
    EXPECT_EQ(messages[0].text, first + "\n" + U(target) + ": " + wxString::FromUTF8(c.expected));
    EXPECT_EQ(Title(App()), "buono.qdl - Quadrelio") << "the project stays as it was";
}

// The name field becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Table, FileProblemTest,
    ::testing::Values(
        FileProblem{"OpenMissing", false, "manca.qdl", "il file o la cartella non esiste."},
        FileProblem{"OpenFolder", false, "cartella.qdl", "è una cartella."},
        FileProblem{"OpenBelowAFile", false, "file/x.qdl", "una parte del percorso non è una cartella."},
        FileProblem{"SaveIntoMissingFolder", true, "manca/x.qdl", "il file o la cartella non esiste."},
        FileProblem{"SaveOverFolder", true, "cartella.qdl", "è una cartella."},
        FileProblem{"SaveBelowAFile", true, "file/x.qdl", "una parte del percorso non è una cartella."}),
    [](const ::testing::TestParamInfo<FileProblem>& info) { return std::string(info.param.name); });

// The table is built outside any fixture, so a case gets the test folder as an argument and
// reaches the program through TheApp().
struct CaptionCase {
    const char* name;
    // Brings up one message box of the program's own (not an error box, captioned "Errore").
    std::function<void(const fs::path& dir)> raise;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class MessageCaptionTest : public AppTest, public ::testing::WithParamInterface<CaptionCase> {
protected:
    // The handlers are set through free functions and outlive the case that set them. They are
    // cleared after each case, also after a failed one, or they would answer the dialogs of a
    // later test.
    void TearDown() override {
        qui::SetSavePathHandler({});
        qview::gui::SetResolutionHandler({});
        AppTest::TearDown();
    }
};

TEST_P(MessageCaptionTest, IsTheProgramsNameAsTheWindowTitleShowsIt) {
    // The name matters: the case of the vanished recent file opens and deletes this same
    // buono.qdl.
    ASSERT_TRUE(Start({WriteProject("buono.qdl").string()}));
    const wxString title = Title(App());
    // Title and caption are held against the same word, so changing the program's name in only one
    // of the two places fails here.
    ASSERT_TRUE(title.EndsWith(" - Quadrelio")) << title;
    GetParam().raise(dir);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Quadrelio") << messages[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageCaptionTest,
    ::testing::Values(
        CaptionCase{"ProjectThatCannotBeOpened",
                    [](const fs::path& dir) { TheApp().OpenProject(U(dir / "manca.qdl")); }},
        CaptionCase{"RecentFileThatIsGone",
                    [](const fs::path& dir) {
                        ASSERT_TRUE(TheApp().OpenProject(U(dir / "buono.qdl")));
                        // Deleted only after it was opened, so that it stands first in the recent
                        // list while no longer on disk.
                        fs::remove(dir / "buono.qdl");
                        wxCommandEvent recent(wxEVT_MENU, qres::WxId(qres::ID_FILE_MRU_FIRST));
                        TheApp().ProcessEvent(recent);
                    }},
        CaptionCase{"ReplaceTheCompletedName",
                    [](const fs::path& dir) {
                        // The dialog gives back "disegno", which is completed to disegno.dxf. That
                        // file has to exist already, or no question about replacing it would come
                        // up.
                        std::ofstream(dir / "disegno.dxf") << "x";
                        qui::SetSavePathHandler([dir](const qui::SaveRequest&) { return U(dir / "disegno"); });
                        wxCommandEvent dxf(wxEVT_MENU, qres::WxId(qres::ID_EXPORT_DXF));
                        TheApp().MainFrame()->ProcessWindowEvent(dxf);
                    }},
        CaptionCase{"PictureOfAnUnknownFormat",
                    [](const fs::path& dir) {
                        // Answers the question about the picture's size without a dialog, so that
                        // the command gets as far as the file name with its unknown extension.
                        qview::gui::SetResolutionHandler([](const std::array<qrender::PixelSize, 4>&) { return 0; });
                        qui::SetSavePathHandler([dir](const qui::SaveRequest&) { return U(dir / "quadrante.xyz"); });
                        wxCommandEvent picture(wxEVT_MENU, qres::WxId(qres::ID_EXPORT_DIAL_IMAGE));
                        TheApp().MainFrame()->ProcessWindowEvent(picture);
                    }},
        CaptionCase{"ProjectThatCannotBeSaved",
                    [](const fs::path& dir) { TheApp().Document()->OnSaveDocument(U(dir / "manca" / "x.qdl")); }},
        CaptionCase{"ProjectWithATextTooLongToSave",
                    [](const fs::path& dir) {
                        // The folder exists and the path is good, so the length of the text is
                        // what makes this save fail.
                        TheApp().Document()->Dial().PlaceName = std::string(5000, 'x');
                        TheApp().Document()->OnSaveDocument(U(dir / "lungo.qdl"));
                    }},
        CaptionCase{"DialogMessage",
                    [](const fs::path&) { qui::ShowPageMessage(TheApp().MainFrame(), "Errore"); }}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

}  // namespace
