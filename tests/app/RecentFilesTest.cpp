// The recent-file list and the settings as they are stored at exit.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "AppFixture.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecentKey = "Software\\Vellanor\\sciotera\\Recent File List";

// Reads the list back through a store of its own, so a test sees what was committed and not what
// the program holds in memory. A missing key gives an empty list. A missing slot is skipped
// without ending the loop, so with File1 and File3 stored the result is two paths and the gap does
// not show.
std::vector<std::string> StoredRecentFiles() {
    std::vector<std::string> files;
    qreg::Store store;
    auto key = store.OpenKey(kRecentKey);
    if (!key) return files;
    for (int i = 1; i <= 5; ++i) {
        std::string path;
        if (key->ReadText("File" + std::to_string(i), path, 4096)) files.push_back(path);
    }
    return files;
}

// Another copy of the program storing its list.
void StoreRecentFiles(const std::vector<fs::path>& files) {
    qreg::Store store;
    auto key = store.CreateKey(kRecentKey);
    // ASSERT needs a function returning void and leaves only this helper when it fails; the
    // calling test runs on.
    ASSERT_TRUE(key.has_value());
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string name = "File" + std::to_string(i + 1);
        // Slots past the end of the list are deleted, or entries of an earlier call would stay:
        // {before} writes File1 and clears File2 to File5, and {} clears all five.
        if (i < files.size()) ASSERT_TRUE(key->WriteText(name, files[i].string()));
        else key->DeleteValue(name);
    }
    ASSERT_TRUE(store.Commit());
}

TEST_F(AppTest, AProjectNamedRelativeIsRememberedByItsWholePath) {
    // As "./scripts/run-quadrelio meridiana.qdl" names it: relative to the folder it was started in.
    const fs::path project = WriteProject("meridiana.qdl", 1);
    const fs::path other = WriteProject("altro.qdl", 0);
    const fs::path here = fs::current_path();
    StoreRecentFiles({});
    ASSERT_TRUE(Start({"./" + fs::relative(project, here).string()}));
    ASSERT_TRUE(App().Document()->DialComputed());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(fs::relative(other, here).string())));
    wxFileHistory* history = App().DocManager()->GetFileHistory();
    ASSERT_EQ(history->GetCount(), 2u);
    EXPECT_EQ(history->GetHistoryFile(0).utf8_string(), other.string());
    EXPECT_EQ(history->GetHistoryFile(1).utf8_string(), project.string());
    // The stored list is compared only after ShutDown, the step under test that writes it.
    App().ShutDown();
    EXPECT_EQ(StoredRecentFiles(), (std::vector<std::string>{other.string(), project.string()}));
}

TEST_F(AppTest, TheLastCopyToEndKeepsWhatAnotherCopyStored) {
    const fs::path before = WriteProject("prima.qdl");
    const fs::path theirs = WriteProject("loro.qdl");
    const fs::path ours = WriteProject("nostro.qdl");
    StoreRecentFiles({before});
    ASSERT_TRUE(Start());
    // Meanwhile another copy opened its project and ended.
    StoreRecentFiles({theirs, before});
    // The program read its list at start, when it held only prima.qdl. loro.qdl was stored later,
    // so it can be in the final list only if the stored list is read again before it is written.
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(ours.string())));
    App().ShutDown();
    EXPECT_EQ(StoredRecentFiles(), (std::vector<std::string>{ours.string(), theirs.string(), before.string()}));
}

TEST_F(AppTest, AMissingRecentFileIsRemovedFromTheStoredListToo) {
    const fs::path gone = dir / "sparito.qdl";
    const fs::path kept = WriteProject("resta.qdl");
    StoreRecentFiles({gone, kept});
    ASSERT_TRUE(Start());
    // 57616 is the menu id of the first recent entry, here the file that was never written.
    wxCommandEvent recent(wxEVT_MENU, qres::WxId(57616));
    App().ProcessEvent(recent);
    ASSERT_EQ(messages.size(), 1u);
    App().ShutDown();
    EXPECT_EQ(StoredRecentFiles(), std::vector<std::string>{kept.string()});
}

// The settings file cannot be written at exit (a file-size limit stands for a full disk here):
// the user is told, the stored file stays as it was.
TEST_F(AppTest, SettingsThatCannotBeWrittenAtExitAreReported) {
    // Also makes sure the settings file exists, since fs::file_size throws for a missing one.
    StoreRecentFiles({});
    const fs::path file = qreg::Store::DefaultPath();
    const auto size = fs::file_size(file);
    ASSERT_TRUE(Start());
    App().DisplaySettings.GnomonWidth = 91;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. Ignored, the write past the limit fails with
    // EFBIG instead, the reason the message gives.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // below.
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    App().ShutDown();
    // Limit and signal handler hold for the whole process, so they are put back before any check
    // can leave the test.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.utf8_string(),
              "Impossibile scrivere il file \"" + file.string() + "\": file troppo grande.");
    EXPECT_EQ(messages[0].caption, "Errore");
    EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    EXPECT_EQ(fs::file_size(file), size);
}

}  // namespace
