/*
 * Checks the registry store from the outside: values written through a key must come back from the
 * same store, from a second store opened on the committed file, or from the text the store
 * produces. Most tests work in their own temporary folder and follow one path: make a store, open
 * or create a key, write, commit, then read again. The others feed it hand-written or damaged
 * files, or make a write, a load or a commit fail, and check that output variables, stored lines
 * and files on disk stay as they were. No state is shared between tests beyond constants.
 */
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"
#include "tests/platform/EnvironmentTable.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/platform/registry/fuzz/CheckSettingsBytes.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include "TestPaths.h"

namespace {

using qreg::Store;

// Keys are named with backslashes in calls, while the file's section line for this one is
// [Software/Vellanor/sciotera/Parameters], as the hand-written files below spell it.
const char* const kKey = "Software\\Vellanor\\sciotera\\Parameters";

// Binary mode keeps CR, NUL and bytes above 127 as they are on disk. A file that cannot be opened
// gives an empty string, not an error.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment comes in as a table, so the process's own HOME and XDG_CONFIG_HOME play no part.
// The base folder is XDG_CONFIG_HOME itself, or .config under HOME when that is absent.
TEST(RegistryStore, DefaultPathFollowsXdgConfigHomeThenHome) {
    EXPECT_EQ(Store::DefaultPath(envtest::Table({{"XDG_CONFIG_HOME", "/tmp/xdg-test"}, {"HOME", "/tmp/home-test"}})),
              std::filesystem::path("/tmp/xdg-test/quadrelio/registry.ini"));
    EXPECT_EQ(Store::DefaultPath(envtest::Table({{"HOME", "/tmp/home-test"}})),
              std::filesystem::path("/tmp/home-test/.config/quadrelio/registry.ini"));
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    EXPECT_EQ(Store::DefaultPath(envtest::Table({{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/tmp/home-test"}})),
              std::filesystem::path("/tmp/home-test/.config/quadrelio/registry.ini"));
}

TEST(RegistryStore, MissingFileIsEmptyAndMissingKeyCannotBeOpened) {
    TempFolder tmp;
    Store store(tmp / "none" / "registry.ini");
    EXPECT_TRUE(store.LoadError().empty());
    EXPECT_FALSE(store.OpenKey(kKey).has_value());
    EXPECT_FALSE(store.KeyExists(kKey));
    // Nothing written: committing creates no file.
    EXPECT_TRUE(store.Commit());
    // Checks the parent folder, not just the file: neither the failed lookups nor the empty commit
    // may create it.
    EXPECT_FALSE(std::filesystem::exists(tmp / "none"));
}

TEST(RegistryStore, ValuesRoundTripThroughTheFile) {
    TempFolder tmp;
    const auto file = tmp / "cfg" / "registry.ini";
    // Zero is left out because it ends a text; the other 255 byte values all have to pass through
    // the line-based file.
    std::string allBytes;
    for (int c = 1; c < 256; ++c) allBytes += static_cast<char>(c);
    {
        // This store ends with the block, so the checks below can get their values from the file
        // alone.
        Store store(file);
        auto key = store.CreateKey(kKey);
        ASSERT_TRUE(key);
        // As a dword -7 is 0xfffffff9, so this shows that the sign survives the unsigned form in
        // the file.
        EXPECT_TRUE(key->WriteInt("DialType", -7));
        EXPECT_TRUE(key->WriteDword("Color", 0x00125492u));
        EXPECT_TRUE(key->WriteDouble("Latitude", 45.3825));
        EXPECT_TRUE(key->WriteText("ImageFile", "C:\\pictures\\a b.jpg"));
        EXPECT_TRUE(key->WriteText("AllBytes", allBytes));
        // Characters that a shell or an ini reader would expand, unquote or take as a comment must
        // stay literal.
        EXPECT_TRUE(key->WriteText("Env", "$HOME ${HOME} %PATH% \"q\" 'x' ;c #h = [s]"));
        EXPECT_TRUE(key->WriteText("Empty", ""));
        // The name holds the file's own syntax (=, brackets, a slash) and a backslash, which
        // separates keys in calls. Spaces at both ends of name and value would be lost if lines
        // were trimmed.
        EXPECT_TRUE(key->WriteText("  lead/and=trail\\ [0] ", "  spaces  "));
        ASSERT_TRUE(store.Commit());
    }
    Store store(file);
    auto key = store.OpenKey(kKey);
    ASSERT_TRUE(key);
    std::int32_t i = 0;
    std::uint32_t u = 0;
    double d = 0;
    std::string s;
    EXPECT_TRUE(key->ReadInt("DialType", i));
    EXPECT_EQ(i, -7);
    EXPECT_TRUE(key->ReadDword("Color", u));
    EXPECT_EQ(u, 0x00125492u);
    EXPECT_TRUE(key->ReadDouble("Latitude", d));
    // Exact comparison is right here: the double is stored as its 64 bits in two dwords, so no
    // decimal rounding takes place.
    EXPECT_EQ(d, 45.3825);
    EXPECT_TRUE(key->ReadText("ImageFile", s, 100));
    EXPECT_EQ(s, "C:\\pictures\\a b.jpg");
    // The limit counts the closing zero: 255 characters and the zero fill 256 exactly.
    EXPECT_TRUE(key->ReadText("AllBytes", s, 256));
    EXPECT_EQ(s, allBytes);
    EXPECT_TRUE(key->ReadText("Env", s, 100));
    EXPECT_EQ(s, "$HOME ${HOME} %PATH% \"q\" 'x' ;c #h = [s]");
    EXPECT_TRUE(key->ReadText("Empty", s, 100));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(key->ReadText("  lead/and=trail\\ [0] ", s, 100));
    EXPECT_EQ(s, "  spaces  ");
}

// A double has no value of its own name: name X becomes the dwords X1 and X2. The bits of 10.0 are
// 0x4024000000000000, so the half numbered 1 is 0 and the half numbered 2 is 0x40240000.
TEST(RegistryStore, DoubleIsTwoDwordHalvesLowFirst) {
    TempFolder tmp;
    Store store(tmp / "registry.ini");
    auto key = store.CreateKey("Software\\Vellanor\\sciotera\\Settings\\General");
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteDouble("DeclMethodStyleLength", 10.0));
    // Both start at 1 so that the zero expected in the low half must come from the read.
    std::uint32_t low = 1, high = 1;
    EXPECT_TRUE(key->ReadDword("DeclMethodStyleLength1", low));
    EXPECT_TRUE(key->ReadDword("DeclMethodStyleLength2", high));
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 0x40240000u);
    EXPECT_EQ(key->ValueNames(),
              (std::vector<std::string>{"DeclMethodStyleLength1", "DeclMethodStyleLength2"}));

    // With one half missing the double is not read and keeps its value.
    ASSERT_TRUE(key->DeleteValue("DeclMethodStyleLength2"));
    double d = 3.5;
    EXPECT_FALSE(key->ReadDouble("DeclMethodStyleLength", d));
    EXPECT_EQ(d, 3.5);
}

TEST(RegistryStore, ValueNamesKeepTheOrderOfWritingAcrossCommits) {
    TempFolder tmp;
    const auto file = tmp / "registry.ini";
    // Deliberately not in alphabetical order, so a store that sorted its names would fail.
    const std::vector<std::string> names = {"Zeta", "Roof[0].X1", "Alpha", "P1.x", "M"};
    {
        Store store(file);
        auto key = store.CreateKey(kKey);
        for (const auto& n : names) ASSERT_TRUE(key->WriteInt(n, 1));
        // Rewriting a value keeps its place.
        ASSERT_TRUE(key->WriteInt("Roof[0].X1", 2));
        EXPECT_EQ(key->ValueNames(), names);
        ASSERT_TRUE(store.Commit());
    }
    Store store(file);
    EXPECT_EQ(store.OpenKey(kKey)->ValueNames(), names);
    // Other keys do not mix in.
    EXPECT_TRUE(store.CreateKey("Software\\Other")->WriteInt("X", 1));
    EXPECT_EQ(store.OpenKey(kKey)->ValueNames(), names);
    // A name's special characters are escaped in the file.
    EXPECT_NE(FileText(file).find("Roof%5b0%5d.X1=dword:00000002"), std::string::npos);
}

// A read looks at the size of the stored data, not at the kind it was written as, and leaves the
// caller's variable alone when it fails.
TEST(RegistryStore, ReadersTakeOnlyTheDataAsTheRegistryDoes) {
    TempFolder tmp;
    Store store(tmp / "registry.ini");
    auto key = store.CreateKey(kKey);
    ASSERT_TRUE(key->WriteText("Abc", "abc"));      // 4 bytes with the zero
    ASSERT_TRUE(key->WriteText("Long", "abcdefgh"));  // 9 bytes
    std::uint32_t u = 0;
    EXPECT_TRUE(key->ReadDword("Abc", u));  // the stored kind is not tested
    // The bytes 61 62 63 00 read as a little-endian dword give 0x00636261; the text's closing zero
    // is the top byte.
    EXPECT_EQ(u, 0x00636261u);
    u = 5;
    EXPECT_FALSE(key->ReadDword("Long", u));  // does not fit into 4 bytes
    EXPECT_EQ(u, 5u);

    std::string s = "old";
    EXPECT_FALSE(key->ReadText("Long", s, 8));  // 8 characters need a buffer of 9
    EXPECT_EQ(s, "old");
    EXPECT_TRUE(key->ReadText("Long", s, 9));
    EXPECT_EQ(s, "abcdefgh");
    EXPECT_FALSE(key->ReadText("Missing", s, 9));
    EXPECT_EQ(s, "abcdefgh");
}

// Each bad line breaks a different rule: two digits where a dword has eight, no kind before the
// data, an escape that is not hexadecimal, and three hex digits, which leave half a byte. The good
// line beside them must still be read.
TEST(RegistryStore, UnreadableStoredValueFailsLikeAMissingOne) {
    TempFolder tmp;
    const auto file = tmp / "registry.ini";
    {
        std::ofstream out(file);
        out << "[Software/Vellanor/sciotera/Parameters]\n"
               "Good=dword:0000002a\n"
               "Short=dword:12\n"
               "Garbage=hello\n"
               "BadEscape=sz:ab%zz\n"
               "Odd=hex(3):0a0\n";
    }
    Store store(file);
    auto key = store.OpenKey(kKey);
    ASSERT_TRUE(key);
    std::int32_t v = -1;
    EXPECT_TRUE(key->ReadInt("Good", v));
    // 0x2a is 42.
    EXPECT_EQ(v, 42);
    for (const char* name : {"Short", "Garbage", "BadEscape", "Odd"}) {
        std::string data;
        EXPECT_FALSE(key->ReadData(name, data)) << name;
    }
}

TEST(RegistryStore, FailedWriteIsReportedAndStopsNothingElse) {
    TempFolder tmp;
    Store store(tmp / "registry.ini");
    auto key = store.CreateKey(kKey);
    // Set after the key is created, so that the one write still allowed goes to A1, the first half
    // of the double.
    store.FailWritesAfter(1);
    EXPECT_TRUE(key->WriteDouble("A", 1.0) == false);  // the low half is written, the high not
    // A failed double is not rolled back: its first half stays in the key, and ReadDouble refuses
    // such a half pair.
    EXPECT_EQ(key->ValueNames(), std::vector<std::string>{"A1"});
}

TEST(RegistryStore, CommitFailureLeavesThePreviousFile) {
    TempFolder tmp;
    const auto file = tmp / "registry.ini";
    {
        Store store(file);
        store.CreateKey(kKey)->WriteInt("DialType", 3);
        ASSERT_TRUE(store.Commit());
    }
    const std::string before = FileText(file);
    // A folder that cannot take the temporary file: the parent is a plain file.
    {
        std::ofstream(tmp / "plain") << "x";
        // The path runs through a plain file, so no folder can be made there and the commit has to
        // fail, whatever rights the user has.
        Store blocked(tmp / "plain" / "registry.ini");
        blocked.CreateKey(kKey)->WriteInt("DialType", 5);
        std::string error;
        EXPECT_FALSE(blocked.Commit(&error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(FileText(file), before);
    // Only the file itself is in the folder: no temporary file was left behind.
    int count = 0;
    // Looks for names that begin with a dot and the file's name, as a leftover temporary file
    // would; registry.ini itself has no leading dot and is not counted.
    for (const auto& entry : std::filesystem::directory_iterator(tmp.Path()))
        count += entry.path().filename().string().starts_with(".registry.ini") ? 1 : 0;
    EXPECT_EQ(count, 0);
}

// Takes the length from the view, so NUL bytes are written too. The temporary stream is closed at
// the end of the statement, so the file is complete on return.
void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A settings file with one line the store cannot understand among its values.
struct DamagedSettings {
    // Added to the failure messages to tell which case failed.
    const char* what;
    // Must hold DialType 3 and Latitude 10.0 under kKey, since the test expects these whatever the
    // damage is.
    std::string bytes;
    std::string keptLine;  // the line's bytes, found unchanged in the file after a commit
};

class RegistryDamagedFile : public ::testing::TestWithParam<DamagedSettings> {};

// Loads the damaged file, changes one value, commits, then checks both the raw bytes and a second
// store. The damaged line must not count as a load error, because a store with a load error
// refuses to commit.
TEST_P(RegistryDamagedFile, EveryValueSurvivesAndTheLineIsWrittenBackUnchanged) {
    const DamagedSettings& c = GetParam();
    TempFolder tmp;
    const auto file = tmp / "registry.ini";
    WriteBytes(file, c.bytes);
    {
        Store store(file);
        EXPECT_TRUE(store.LoadError().empty()) << c.what;
        auto key = store.OpenKey(kKey);
        ASSERT_TRUE(key) << c.what;
        std::int32_t type = 0;
        double latitude = 0;
        EXPECT_TRUE(key->ReadInt("DialType", type)) << c.what;
        EXPECT_EQ(type, 3) << c.what;
        EXPECT_TRUE(key->ReadDouble("Latitude", latitude)) << c.what;
        EXPECT_EQ(latitude, 10.0) << c.what;
        // Going from 3 to 4 gives the commit something to write and lets the second store tell the
        // new file from the old one.
        ASSERT_TRUE(key->WriteInt("DialType", 4));
        ASSERT_TRUE(store.Commit()) << c.what;
    }
    EXPECT_NE(FileText(file).find(c.keptLine), std::string::npos) << c.what;
    Store again(file);
    std::int32_t type = 0;
    double latitude = 0;
    auto key = again.OpenKey(kKey);
    ASSERT_TRUE(key) << c.what;
    EXPECT_TRUE(key->ReadInt("DialType", type));
    EXPECT_EQ(type, 4) << c.what;
    EXPECT_TRUE(key->ReadDouble("Latitude", latitude));
    EXPECT_EQ(latitude, 10.0) << c.what;
}

// The two Latitude halves are 10.0, low half first: 0x00000000 and 0x40240000.
const std::string kValues = "DialType=dword:00000003\nLatitude1=dword:00000000\nLatitude2=dword:40240000\n";

// The stray line is built with its length, 13 (5 letters, the NUL, 5 letters, 0xff and the line
// end), since a plain literal would stop at the NUL. In the CR case the kept line is expected with
// \n: its text is preserved, but the commit writes its own line end.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegistryDamagedFile,
    ::testing::Values(
        DamagedSettings{"a comment in Latin-1",
                        "# impostazioni copiate dal portatile \xe0\n[Software/Vellanor/sciotera/"
                        "Parameters]\n" + kValues,
                        "# impostazioni copiate dal portatile \xe0\n"},
        DamagedSettings{"a NUL byte",
                        "[Software/Vellanor/sciotera/Parameters]\nDialType=dword:00000003\n" +
                            std::string("stray\0bytes\xff\n", 13) +
                            "Latitude1=dword:00000000\nLatitude2=dword:40240000\n",
                        std::string("stray\0bytes\xff\n", 13)},
        DamagedSettings{"CR line ends",
                        "[Software/Vellanor/sciotera/Parameters]\rDialType=dword:00000003\r"
                        "no equals sign here\rLatitude1=dword:00000000\rLatitude2=dword:40240000\r",
                        "no equals sign here\n"}));

// The parent can be opened though no section bears its name, because a key below it exists. Its
// first value adds a section at the end, while a value for the existing key goes into that key's
// own section, so earlier lines keep their place.
TEST(RegistryStore, AParentKeyWithoutValuesGetsASectionForItsFirstValue) {
    auto store = Store::FromText("# kept\n[Software/Vellanor/sciotera/Parameters]\nDialType=dword:00000001\n");
    auto parent = store->OpenKey("Software\\Vellanor");
    ASSERT_TRUE(parent);
    ASSERT_TRUE(parent->WriteInt("Version", 2));
    ASSERT_TRUE(store->OpenKey(kKey)->WriteInt("Added", 3));
    EXPECT_EQ(store->Text(),
              "# kept\n[Software/Vellanor/sciotera/Parameters]\nDialType=dword:00000001\n"
              "Added=dword:00000003\n[Software/Vellanor]\nVersion=dword:00000002\n");
    EXPECT_EQ(store->OpenKey(kKey)->ValueNames(), (std::vector<std::string>{"DialType", "Added"}));
    EXPECT_EQ(parent->ValueNames(), std::vector<std::string>{"Version"});
}

TEST(RegistryStore, AFileThatCannotBeReadWholeIsNeverOverwritten) {
    TempFolder tmp;
    // A folder where the file should be, and a FIFO: both refused at once.
    std::filesystem::create_directory(tmp / "folder.ini");
    // Opening a FIFO for reading normally waits for a writer, and there is none here; hence the
    // time limit on the constructor below.
    ASSERT_EQ(::mkfifo((tmp / "fifo.ini").c_str(), 0600), 0);
    for (const char* name : {"folder.ini", "fifo.ini"}) {
        const auto start = std::chrono::steady_clock::now();
        Store store(tmp / name);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << name;
        EXPECT_FALSE(store.LoadError().empty()) << name;
        // Writing in memory still works after a failed load; it is the commit that refuses, so the
        // unread original cannot be replaced.
        ASSERT_TRUE(store.CreateKey(kKey)->WriteInt("DialType", 1));
        std::string error;
        EXPECT_FALSE(store.Commit(&error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Both must still be what they were: a commit that renamed a new file into place would have
    // turned the FIFO into a regular file.
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "folder.ini"));
    EXPECT_TRUE(std::filesystem::is_fifo(tmp / "fifo.ini"));
}

// The fuzzer's seeds, the damaged files among them, hold what it checks.
TEST(RegistryStore, EverySettingsSeedIsReadWithoutLoss) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUADRELIO_SETTINGS_SEEDS)) {
        std::string bytes;
        ASSERT_TRUE(qfile::ReadWhole(entry.path(), bytes));
        CheckSettingsBytes(bytes);
        ++seeds;
    }
    // Guards against a pass with nothing checked, as an empty seed folder would run the loop zero
    // times.
    EXPECT_GE(seeds, 4);
}

}  // namespace
