// File > Export > vector file > DXF through the main frame, with the save dialog answered.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "resources/Translation.h"
#include "widgets/gui/FileDialogs.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

// Runs the export command on the real main frame with the save dialog replaced by a handler, so a
// test reads back how often it was asked and with which wildcard.
class ExportDxfTest : public AppTest {
protected:
    void TearDown() override {
        // The handler captures this fixture, so it is cleared before the fixture is destroyed;
        // left in place, a later export would call into a dead object.
        qui::SetSavePathHandler({});
        AppTest::TearDown();
    }
    // Runs the menu command, answering the save dialog with `answer` (empty: Cancel).
    void Export(const fs::path& answer) {
        // Each run counts from zero, so 0 afterwards means the command was refused before it
        // reached the save dialog.
        asked = 0;
        qui::SetSavePathHandler([this, answer](const qui::SaveRequest& request) {
            ++asked;
            wildcard = request.wildcard;
            // An empty path becomes an empty string, which the command takes as Cancel.
            return wxString::FromUTF8(answer.string());
        });
        wxCommandEvent event(wxEVT_MENU, qres::WxId(qres::ID_EXPORT_DXF));
        // The event is handled before this call returns, so the file, the messages and the
        // counters can be checked straight after.
        App().MainFrame()->ProcessWindowEvent(event);
    }
    static std::string Contents(const fs::path& file) {
        // Binary mode keeps the CR LF pairs as they were written, which the checks on header and
        // trailer compare. A file that cannot be opened gives an empty string.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int asked = 0;
    wxString wildcard;
};

TEST_F(ExportDxfTest, WritesTheFileAddingTheExtension) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("a.qdl", 0).string())));
    Export(dir / "drawing");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(wildcard, "DXF Files (*.dxf)|*.dxf;*.DXF");
    EXPECT_TRUE(messages.empty());
    const std::string bytes = Contents(dir / "drawing.dxf");
    // A search that may start only at index 0 is a prefix test: it gives 0 when the file begins
    // with this text and npos otherwise.
    EXPECT_EQ(bytes.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n", 0), 0u);
    EXPECT_TRUE(bytes.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    // The line ends on both sides make the name fill a whole line, so a longer name containing it
    // does not count.
    EXPECT_NE(bytes.find("\r\nfrench lines\r\n"), std::string::npos);
}

TEST_F(ExportDxfTest, WithoutADialItAsksForNothing) {
    ASSERT_TRUE(Start());
    // Cleared in the open document, the flag alone must make the command refuse with one message
    // and no dialog.
    App().Document()->Dial().ParametersDefined = 0;
    Export(dir / "x.dxf");
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "Definire prima i parametri dell'orologio !");
    EXPECT_EQ(messages[0].caption, "Errore");
    EXPECT_FALSE(fs::exists(dir / "x.dxf"));
}

TEST_F(ExportDxfTest, CancelWritesNothingAndAFailedWriteKeepsThePreviousFile) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("a.qdl", 0).string())));
    Export({});
    EXPECT_TRUE(messages.empty());
    // A path that cannot be replaced (a folder) is reported, and stays what it was.
    fs::create_directory(dir / "old.dxf");
    Export(dir / "old.dxf");
    ASSERT_EQ(messages.size(), 1u);
    // Only the start of the message is compared; the reason after the colon has its own test
    // below.
    EXPECT_EQ(messages[0].text.utf8_string().rfind("Impossibile scrivere il file \"" + (dir / "old.dxf").string() + "\": ", 0),
              0u);
    EXPECT_TRUE(fs::is_directory(dir / "old.dxf"));
    int entries = 0;
    // Any entry with ".dxf" anywhere in its path counts, so a leftover such as old.dxf.tmp would
    // raise the total to 2, while the project a.qdl does not count.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
        if (e.path().string().find(".dxf") != std::string::npos) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left beside it
}

// The path once, and the system's reason in the interface language, whichever it is.
TEST_F(ExportDxfTest, AFailedWriteSaysWhyInTheInterfaceLanguage) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("a.qdl", 0).string())));
    fs::create_directory(dir / "folder.dxf");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the permissions change.
    std::ofstream(dir / "kept.dxf") << "kept";
    // Replaces all permission bits, leaving the file readable by its owner and writable by nobody.
    fs::permissions(dir / "kept.dxf", fs::perms::owner_read);
    const struct {
        const char* bundle;  // none: the built-in Italian
        const char* file;
        const char* message;
    } cases[] = {
        {nullptr, "folder.dxf", "Impossibile scrivere il file \"%s\": è una cartella."},
        {nullptr, "kept.dxf", "Impossibile scrivere il file \"%s\": permesso negato."},
        {"ENU", "folder.dxf", "Cannot write the file \"%s\": it is a folder."},
        {"ENU", "kept.dxf", "Cannot write the file \"%s\": permission denied."},
    };
    for (const auto& c : cases) {
        if (c.bundle) {
            ASSERT_TRUE(qres::LoadLanguageCatalog(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio" + c.bundle + ".mo"));
        }
        messages.clear();
        Export(dir / c.file);
        // Back to the built-in Italian before any assertion: a failing ASSERT leaves the test at
        // once, and the catalog would otherwise stay set for whatever runs next.
        qres::SetLanguageCatalog(nullptr);
        ASSERT_EQ(messages.size(), 1u) << c.file;
        std::string expected = c.message;
        // Puts the full path in place of the two characters "%s", so the path must appear exactly
        // once in the message.
        expected.replace(expected.find("%s"), 2, (dir / c.file).string());
        EXPECT_EQ(messages[0].text.utf8_string(), expected);
    }
    // Both refused exports of the read-only file must have left its content alone.
    EXPECT_EQ(Contents(dir / "kept.dxf"), "kept");
}

}  // namespace
