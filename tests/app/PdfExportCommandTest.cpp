// File > Export > PDF in the running program: the scale dialog, the save dialog, the page
// written whole and handed to the viewer; the refusals and failures that write nothing.
#include <fstream>
#include <sstream>

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "document/gui/ScioteraDoc.h"
#include "print/gui/PdfScaleDlg.h"
#include "resources/CommandIds.h"
#include "widgets/gui/FileDialogs.h"

namespace fs = std::filesystem;

namespace {

// Returns the raw bytes; a missing file gives an empty string, so a comparison with its expected
// content fails instead of stopping the test.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PdfExportCommand : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Takes the place of the real viewer: the path is recorded and no program starts. An empty
        // list therefore means that the export never reached its last step.
        App().Services().pdfViewer = [this](const wxString& path) { viewed.push_back(path.utf8_string()); };
    }
    void TearDown() override {
        // The handlers and the viewer hold a pointer to this fixture, so they are removed before
        // it is torn down.
        CPdfScaleDlg::SetRunHandler(nullptr);
        qui::SetSavePathHandler(nullptr);
        App().Services().pdfViewer = nullptr;
        AppTest::TearDown();
    }
    // Opens a project, answers the scale dialog with `factor` and `unit` and the save dialog
    // with `target`, and runs the command.
    void Export(const wxString& factor, const wxString& unit, const fs::path& target) {
        CPdfScaleDlg::SetRunHandler([this, factor, unit](CPdfScaleDlg& dialog) {
            // The values offered by the dialog are read before they are overwritten, so a test can
            // check the defaults.
            shownFactor = dialog.FactorEdit()->GetValue().utf8_string();
            shownUnit = dialog.UnitBox()->GetValue().utf8_string();
            // ChangeValue sets the text without sending a text event, unlike SetValue on a text
            // control.
            dialog.FactorEdit()->ChangeValue(factor);
            dialog.UnitBox()->SetValue(unit);
            // A refused value would leave the real dialog open. The handler cannot wait for a
            // correction, so it ends with Cancel, and the command stops before the save dialog.
            if (!dialog.TransferDataFromWindow()) return int(wxID_CANCEL);
            return int(wxID_OK);
        });
        // Stays installed after this function returns, so a later command in the same test gets
        // the same target.
        qui::SetSavePathHandler([this, target](const qui::SaveRequest& request) {
            wildcard = request.wildcard.utf8_string();
            return wxString::FromUTF8(target.string());
        });
        wxCommandEvent command(wxEVT_MENU, qres::WxId(qres::ID_EXPORT_PDF));
        App().MainFrame()->ProcessWindowEvent(command);
    }

    std::vector<std::string> viewed;
    std::string shownFactor, shownUnit, wildcard;
};

TEST_F(PdfExportCommand, AsksTheScaleAndTheFileWritesThePageAndOpensIt) {
    const fs::path project = WriteProject("orologio.qdl", 0);
    ASSERT_TRUE(Start({project.string()}));
    // A name a shell would split: the viewer gets it whole, as one argument.
    const fs::path target = dir / "pagina \"a\"; echo x";
    Export("0.1", "cm.", target);
    // The factor offered at first is 1; the 0.1 typed by the test comes later and does not show
    // here.
    EXPECT_EQ(shownFactor, "1");
    EXPECT_EQ(shownUnit, "cm.");
    EXPECT_EQ(wildcard, "PDF Files (*.pdf)|*.pdf;*.PDF");
    // The extension is appended to the whole name given to the dialog, quotes and semicolon
    // included.
    const fs::path written = target.string() + ".pdf";
    const std::string bytes = ReadAll(written);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("/Creator <FEFF005100750061006400720065006C0069006F>"), std::string::npos);
    // Exactly one call, with the path unquoted and unescaped.
    EXPECT_EQ(viewed, std::vector<std::string>{written.string()});
    EXPECT_TRUE(messages.empty());
}

TEST_F(PdfExportCommand, AFactorThatIsNotANumberKeepsTheDialogAndWritesNothing) {
    const fs::path project = WriteProject("orologio.qdl", 0);
    ASSERT_TRUE(Start({project.string()}));
    // The text fails when the dialog's fields are transferred, which gives the one message
    // expected below.
    Export("dieci", "cm.", dir / "mai.pdf");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(), "Digitare un numero.");
    EXPECT_FALSE(fs::exists(dir / "mai.pdf"));
    EXPECT_TRUE(viewed.empty());
}

TEST_F(PdfExportCommand, ALibraryFailureKeepsTheOldFileAndStartsNoViewer) {
    const fs::path project = WriteProject("orologio.qdl", 0);
    ASSERT_TRUE(Start({project.string()}));
    const fs::path target = dir / "vecchio.pdf";
    std::ofstream(target) << "old";
    // An ordinary export over an existing file; it also installs the save handler that the second
    // command below relies on.
    Export("1", "cm.", target);
    // The dialog refuses a factor of 0; handed to the export all the same, it makes no page.
    CPdfScaleDlg::SetRunHandler([](CPdfScaleDlg& dialog) {
        // Sets the member directly and returns OK without transferring the fields, which skips the
        // dialog's own range check.
        dialog.ScaleFactor = 0;
        return int(wxID_OK);
    });
    viewed.clear();
    // The first export has replaced the file, so the old content is put back; otherwise the
    // comparison at the end would say nothing about the failed run.
    std::ofstream(target) << "old";
    // Sent by hand because Export() would install its own scale handler over the one above.
    wxCommandEvent command(wxEVT_MENU, qres::WxId(qres::ID_EXPORT_PDF));
    App().MainFrame()->ProcessWindowEvent(command);
    // A single message in the whole test also shows that the first export reported nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(),
              "Errore PDF in HPDF_Page_SetWidth() : dimensioni della pagina non valide");
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_TRUE(viewed.empty());
}

TEST_F(PdfExportCommand, AFactorOutsideItsRangeKeepsTheDialogAndWritesNothing) {
    const fs::path project = WriteProject("orologio.qdl", 0);
    ASSERT_TRUE(Start({project.string()}));
    // Zero, a negative number and a value just beyond each limit: 0.0009 is below 0.001, and
    // 10000.5 is above 10000.
    for (const char* factor : {"0", "-2", "0.0009", "10000.5"}) {
        // Messages add up over the rounds, so each factor starts with an empty list and must
        // produce exactly one.
        messages.clear();
        Export(factor, "cm.", dir / "mai.pdf");
        ASSERT_EQ(messages.size(), 1u) << factor;
        EXPECT_EQ(messages[0].text.utf8_string(), "Digitare un numero compreso tra 0.001 e 10000.") << factor;
    }
    // Checked once after the loop, as all four rounds name the same target and none may create it.
    EXPECT_FALSE(fs::exists(dir / "mai.pdf"));
    EXPECT_TRUE(viewed.empty());
}

}  // namespace
