// A name typed without its extension is completed after the save dialog, which only confirmed
// replacing the name as typed: an existing file of the completed name is replaced only when the
// user agrees.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "document/gui/ScioteraDoc.h"
#include "resources/CommandIds.h"
#include "widgets/gui/FileDialogs.h"

namespace fs = std::filesystem;

namespace {

struct ReplaceCase {
    const char* name;
    int command;
    const char* typed;     // the name given back by the save dialog
    const char* existing;  // the file already there under the completed name
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceOnSaveTest : public AppTest, public ::testing::WithParamInterface<ReplaceCase> {
protected:
    void TearDown() override {
        qui::SetSavePathHandler({});
        AppTest::TearDown();
    }
    static std::string Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the command with its save dialog answered by `typed` inside the test folder.
    void Run(const ReplaceCase& c) {
        qui::SetSavePathHandler([this, &c](const qui::SaveRequest&) {
            return wxString::FromUTF8((dir / c.typed).string());
        });
        Command(c.command);
    }
};

TEST_P(ReplaceOnSaveTest, AnExistingFileOfTheCompletedNameIsReplacedOnlyWhenTheUserAgrees) {
    const ReplaceCase& c = GetParam();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("dial.qdl", 1).string())));
    const fs::path existing = WriteBytes(c.existing, "another user's work");

    answer = wxNO;
    Run(c);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.Find(wxString::FromUTF8(existing.string())), wxNOT_FOUND);
    EXPECT_NE(messages[0].style & wxYES_NO, 0);
    EXPECT_EQ(Contents(existing), "another user's work");

    answer = wxYES;
    messages.clear();
    Run(c);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_NE(Contents(existing), "another user's work");
    EXPECT_GT(fs::file_size(existing), 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReplaceOnSaveTest,
    ::testing::Values(ReplaceCase{"SaveAs", qres::ID_FILE_SAVE_AS, "target", "target.qdl"},
                      ReplaceCase{"Dxf", qres::ID_EXPORT_DXF, "drawing", "drawing.dxf"}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

TEST_F(AppTest, ANameTypedWithItsExtensionIsNotAskedTwice) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("dial.qdl", 1).string())));
    const fs::path existing = WriteBytes("drawing.dxf", "old");
    qui::SetSavePathHandler([&](const qui::SaveRequest&) { return wxString::FromUTF8(existing.string()); });
    Command(qres::ID_EXPORT_DXF);
    qui::SetSavePathHandler({});
    EXPECT_TRUE(messages.empty());
    EXPECT_GT(fs::file_size(existing), 100u);
}

}  // namespace
