/*
 * Checks the list of places and its text file: bytes are split into lines, held by a PlacesList,
 * searched or edited, then joined with CR LF and written to disk. A place is one line of name,
 * latitude and longitude parted by bars; a line without a bar is kept as it is. The text and angle
 * tests run in memory, while the PlacesFile tests work in a temporary folder with a user's copy
 * and an installed copy. Reading replaces the whole list, and writing goes to the user's copy.
 * WritePlaces and CheckPlaceName answer with a message that is empty on success.
 */
#include "params/Places.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/platform/EnvironmentTable.h"

namespace {

using qparams::PlacesList;
namespace fs = std::filesystem;

// ---- splitting the file's bytes ----

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    std::string written;  // JoinPlacesText of the lines
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as a dump of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class PlacesSplit : public ::testing::TestWithParam<SplitCase> {};

// Splits the bytes, then joins the same lines again, so one row covers both directions. The
// written text may differ from the input, since joining ends each line with CR LF whatever ended
// it before.
TEST_P(PlacesSplit, ReadsLinesAndWritesThemBack) {
    const SplitCase& c = GetParam();
    std::vector<std::string> lines = qparams::SplitPlacesText(c.bytes);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(qparams::JoinPlacesText(lines), c.written);
}

// In MixedLineEnds the LF straight after a CR LF closes a line with nothing in it, which gives the
// four lines a|1, b|2, an empty one and c|3. An empty file gives no line at all, while a lone CR
// LF gives one empty line. NulByteKept passes explicit lengths because a std::string built from a
// plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacesSplit,
    ::testing::Values(
        SplitCase{"RoundTrip", "Roma|041:53:24N|012:29:32E\r\nTorino|045:04:00N|007:41:00E\r\n",
                  {"Roma|041:53:24N|012:29:32E", "Torino|045:04:00N|007:41:00E"},
                  "Roma|041:53:24N|012:29:32E\r\nTorino|045:04:00N|007:41:00E\r\n"},
        SplitCase{"NoFinalCrLf", "Roma|041:53:24N|012:29:32E\r\nLast|001:00:00S|002:00:00O",
                  {"Roma|041:53:24N|012:29:32E", "Last|001:00:00S|002:00:00O"},
                  "Roma|041:53:24N|012:29:32E\r\nLast|001:00:00S|002:00:00O\r\n"},
        SplitCase{"EmptyFile", "", {}, ""},
        SplitCase{"OneEmptyLine", "\r\n", {""}, "\r\n"},
        SplitCase{"LineWithoutBar", "just a note\r\nRoma|041:53:24N|012:29:32E\r\n",
                  {"just a note", "Roma|041:53:24N|012:29:32E"},
                  "just a note\r\nRoma|041:53:24N|012:29:32E\r\n"},
        SplitCase{"SingleByteTextKept", "Forl\xEC|044:13:00N|012:03:00E\r\n",
                  {"Forl\xEC|044:13:00N|012:03:00E"}, "Forl\xEC|044:13:00N|012:03:00E\r\n"},
        SplitCase{"NulByteKept", std::string("a\0b|1\r\n", 7), {std::string("a\0b|1", 5)},
                  std::string("a\0b|1\r\n", 7)},
        SplitCase{"LfLineEnds", "Roma|041:53:24N|012:29:32E\nTorino|045:04:00N|007:41:00E\n",
                  {"Roma|041:53:24N|012:29:32E", "Torino|045:04:00N|007:41:00E"},
                  "Roma|041:53:24N|012:29:32E\r\nTorino|045:04:00N|007:41:00E\r\n"},
        SplitCase{"MixedLineEnds", "a|1\nb|2\r\n\nc|3", {"a|1", "b|2", "", "c|3"}, "a|1\r\nb|2\r\n\r\nc|3\r\n"},
        SplitCase{"LoneCrStaysInTheLine", "a|1\rb|2\r\n", {"a|1\rb|2"}, "a|1\rb|2\r\n"}));

// The line keeps its place in the list under an empty name instead of being dropped, so a note
// typed into the file survives. PlaceAnglesOf refuses it, so a caller must test the result before
// using the angles.
TEST(Places, ALineWithoutBarShowsAnEmptyName) {
    PlacesList list(qparams::SplitPlacesText("just a note\r\nRoma|041:53:24N|012:29:32E"));
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"", "Roma"}));
    std::string lat, lon;
    EXPECT_FALSE(qparams::PlaceAnglesOf("just a note", lat, lon));
}

// Find compares the whole name and minds case. It gives the index into Lines(), the file's order,
// or -1 when nothing matches; that index does not fit Names(), which is sorted.
TEST(Places, NamesAreFoundExactly) {
    PlacesList list({"Roma Nord|041:55:00N|012:30:00E", "Roma|041:53:24N|012:29:32E",
                     "roma|000:00:00N|000:00:00E"});
    ASSERT_EQ(list.Find("Roma"), 1) << "a name inside an earlier line must not match";
    EXPECT_EQ(list.Find("roma"), 2);
    EXPECT_EQ(list.Find("Rom"), -1);
    std::string lat, lon;
    ASSERT_TRUE(qparams::PlaceAnglesOf(list.Lines()[1], lat, lon));
    EXPECT_EQ(lat, "041:53:24N");
    EXPECT_EQ(lon, "012:29:32E");
}

// The shorter name must not take the longer one that starts with it. Remove tells by its result
// whether a line went, so the second call for the same name answers false.
TEST(Places, DeleteRemovesOnlyTheNamedPlace) {
    PlacesList list({"Roma Nord|041:55:00N|012:30:00E", "Roma|041:53:24N|012:29:32E"});
    EXPECT_TRUE(list.Remove("Roma"));
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"Roma Nord|041:55:00N|012:30:00E"}));
    EXPECT_FALSE(list.Remove("Roma"));
}

TEST(Places, AnEditedLineMovesToTheEnd) {
    PlacesList list({"Aosta|045:44:00N|007:19:00E", "Bari|041:07:00N|016:52:00E",
                     "Como|045:48:00N|009:05:00E"});
    // The last flag picks the longitude letter: false writes E here, and true writes O in the
    // nameless case below. SplitPlaceAngle reports the opposite, negative for E, so its flag
    // cannot be handed on to PlaceEntry unchanged.
    ASSERT_TRUE(list.Replace("Aosta", qparams::PlaceEntry("Aosta", "045:44:30", false,
                                                          "007:19:00", false)));
    EXPECT_EQ(qparams::JoinPlacesText(list.Lines()),
              "Bari|041:07:00N|016:52:00E\r\nComo|045:48:00N|009:05:00E\r\n"
              "Aosta|045:44:30N|007:19:00E\r\n");
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Aosta", "Bari", "Como"}))
        << "the list box keeps its alphabetical order";
}

// PlaceEntry turns an empty name into one blank, so the place is found afterwards under " " and
// not under the empty string.
TEST(Places, ANewNamelessPlaceIsWrittenWithABlank) {
    PlacesList list;
    list.Add(qparams::PlaceEntry("", "000:00:00", false, "000:00:00", true));
    EXPECT_EQ(qparams::JoinPlacesText(list.Lines()), " |000:00:00N|000:00:00O\r\n");
    EXPECT_EQ(list.Find(" "), 0);
}

// Names are cut at the first bar, so these lines need no valid angles. A plain byte order would
// put Zena before aosta, as capitals come first in ASCII.
TEST(Places, NamesSortWithoutRegardToCase) {
    PlacesList list({"bologna|1", "Ancona|2", "Zena|3", "aosta|4"});
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"Ancona", "aosta", "bologna", "Zena"}));
}

// One angle text with its hemisphere letter. The negative field follows the sign the dial record
// uses: south is negative for a latitude, east is negative for a longitude.
struct LetterCase {
    const char* text;
    bool latitude;
    bool ok;
    const char* dms;
    bool negative;
};

class PlacesAngle : public ::testing::TestWithParam<LetterCase> {};

// The two outputs are compared when the parse succeeds; for a refused text the test promises
// nothing about what they hold.
TEST_P(PlacesAngle, OneParserForTheHemisphereLetters) {
    const LetterCase& c = GetParam();
    std::string dms;
    bool negative = false;
    ASSERT_EQ(qparams::SplitPlaceAngle(c.text, c.latitude, dms, negative), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(dms, c.dms);
        EXPECT_EQ(negative, c.negative) << c.text;
    }
}

// O and W both mean west. A letter of the other axis, a missing letter and an empty text are
// refused. 045:60:00N passes because this parser judges the letter and not the range of the
// minutes, so callers have to check the digits themselves.
INSTANTIATE_TEST_SUITE_P(
    Table, PlacesAngle,
    ::testing::Values(LetterCase{"041:53:24N", true, true, "041:53:24", false},
                      LetterCase{"041:53:24S", true, true, "041:53:24", true},
                      LetterCase{"012:29:32E", false, true, "012:29:32", true},
                      LetterCase{"012:29:32O", false, true, "012:29:32", false},
                      LetterCase{"012:29:32W", false, true, "012:29:32", false},
                      LetterCase{"045:60:00N", true, true, "045:60:00", false},
                      LetterCase{"041:53:24E", true, false, "", false},
                      LetterCase{"012:29:32N", false, false, "", false},
                      LetterCase{"012:29:32", false, false, "", false},
                      LetterCase{"", true, false, "", false}));

// A bar parts the fields and a line break parts the places, so either one inside a name would make
// the file read back as something else. Fifty characters is the last length allowed.
TEST(Places, NamesWithBarsOrLineBreaksOrTooLongAreRefused) {
    EXPECT_EQ(qparams::CheckPlaceName("Roma"), "");
    EXPECT_EQ(qparams::CheckPlaceName(std::string(50, 'x')), "");
    EXPECT_EQ(qparams::CheckPlaceName(std::string(51, 'x')), "Non digitare più di 50 caratteri.");
    EXPECT_NE(qparams::CheckPlaceName("Roma|Nord"), "");
    EXPECT_NE(qparams::CheckPlaceName("Roma\r\nNord"), "");
    EXPECT_NE(qparams::CheckPlaceName("Roma\nNord"), "");
}

TEST(Places, FormatsTheMagnitude) {
    EXPECT_EQ(qparams::FormatDmsMagnitude(41.89), "041:53:24");
    EXPECT_EQ(qparams::FormatDmsMagnitude(-12.4924), "012:29:33");
    EXPECT_EQ(qparams::FormatDmsMagnitude(10.99999), "011:00:00");
}

// ---- the file on disk ----

class PlacesFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X letters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/quadrelio-places-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir_ = templ;
        // The folders in this path do not exist yet, so a test that writes without preparing them
        // also checks that WritePlaces creates them.
        where_.UserFile = dir_ + "/user/quadrelio/places.txt";
        where_.InstalledFiles = {dir_ + "/share/places.txt"};
    }
    void TearDown() override {
        std::error_code ec;
        // Write permission comes back first, as entries cannot be removed from a folder without
        // it. The error_code overloads keep a failed clean-up from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // Binary mode here and in Read keeps CR LF and other bytes untouched. The temporary stream
    // closes at the end of the statement, so the bytes are on file before the test goes on.
    static void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dir_;
    qparams::PlacesLocation where_;
};

TEST_F(PlacesFile, FallsBackOnTheInstalledCopyAndWritesOnlyTheUsersCopy) {
    Write(where_.InstalledFiles[0], "Roma|041:53:24N|012:29:32E\r\n");
    PlacesList list;
    qparams::PlacesReadResult r = qparams::ReadPlaces(where_, list);
    EXPECT_TRUE(r.Found);
    EXPECT_EQ(r.Path, where_.InstalledFiles[0]);
    ASSERT_EQ(list.Lines().size(), 1u);
    list.Add("Bari|041:07:00N|016:52:00E");
    EXPECT_EQ(qparams::WritePlaces(where_, list), "");
    EXPECT_EQ(Read(where_.UserFile),
              "Roma|041:53:24N|012:29:32E\r\nBari|041:07:00N|016:52:00E\r\n");
    EXPECT_EQ(Read(where_.InstalledFiles[0]), "Roma|041:53:24N|012:29:32E\r\n");
    // From now on the user's copy is read.
    ASSERT_TRUE(qparams::ReadPlaces(where_, list).Found);
    EXPECT_EQ(list.Lines().size(), 2u);
    int files = 0;
    for (auto& e : fs::directory_iterator(fs::path(where_.UserFile).parent_path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST_F(PlacesFile, ReadsAFileLongerThanFiftyThousandBytes) {
    std::string bytes;
    // Each line ends in CR LF, the ending JoinPlacesText writes, which is why the file can be
    // compared byte for byte after the round trip.
    int n = 0;
    while (bytes.size() < 120000) bytes += "Luogo " + std::to_string(n++) + "|045:00:00N|009:00:00E\r\n";
    Write(where_.UserFile, bytes);
    PlacesList list;
    ASSERT_TRUE(qparams::ReadPlaces(where_, list).Found);
    EXPECT_EQ(static_cast<int>(list.Lines().size()), n);
    EXPECT_EQ(qparams::WritePlaces(where_, list), "");
    EXPECT_EQ(Read(where_.UserFile), bytes) << "writing back keeps every byte";
}

// A missing file is no error: Found is false and Error stays empty. The old content must go all
// the same, or the list would show places that came from nowhere.
TEST_F(PlacesFile, NoFileGivesAnEmptyList) {
    PlacesList list({"stale"});
    qparams::PlacesReadResult r = qparams::ReadPlaces(where_, list);
    EXPECT_FALSE(r.Found);
    EXPECT_EQ(r.Error, "");
    EXPECT_TRUE(list.Lines().empty());
}

TEST_F(PlacesFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    Write(where_.UserFile, "Roma|041:53:24N|012:29:32E\r\n");
    fs::path folder = fs::path(where_.UserFile).parent_path();
    // Without write permission on the folder no new file can be made in it. The permissions are
    // given back before the checks, so that a failed check still leaves TearDown able to delete
    // the folder.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    PlacesList list({"Bari|041:07:00N|016:52:00E"});
    std::string error = qparams::WritePlaces(where_, list);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_NE(error, "");
    EXPECT_NE(error.find(where_.UserFile), std::string::npos) << error;
    EXPECT_EQ(Read(where_.UserFile), "Roma|041:53:24N|012:29:32E\r\n");
}

// The folder holds an entry, so a rename cannot replace it. By then the new content has been
// written under another name, and that file must be removed on this path as well.
TEST_F(PlacesFile, AFailedRenameLeavesNoTemporaryFile) {
    // A folder stands where the file should be: the final rename fails, also for root.
    fs::create_directories(where_.UserFile + "/keep");
    PlacesList list({"Bari|041:07:00N|016:52:00E"});
    std::string error = qparams::WritePlaces(where_, list);
    EXPECT_NE(error, "");
    int entries = 0;
    for (auto& e : fs::directory_iterator(fs::path(where_.UserFile).parent_path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "only the folder that was there";
    EXPECT_TRUE(fs::exists(where_.UserFile + "/keep"));
}

// Something that exists but cannot be read gives a message, unlike the missing file above, which
// leaves Error empty.
TEST_F(PlacesFile, AnUnreadableFileIsReported) {
    fs::create_directories(where_.UserFile);  // a folder where the file should be
    PlacesList list;
    qparams::PlacesReadResult r = qparams::ReadPlaces(where_, list);
    EXPECT_FALSE(r.Found);
    EXPECT_NE(r.Error, "");
}

// The size and the kind of file must be judged before reading: /dev/zero never ends, and 17 MiB
// would be read for nothing. The time limit catches a reader that tries anyway. The message has to
// name the file, and the stale list has to be emptied.
TEST_F(PlacesFile, AFileThatIsNoListIsReportedAtOnceAndLeftAlone) {
    // Larger than any list of places (sparse: nothing is written), and a link to a device.
    Write(where_.UserFile, "");
    fs::resize_file(where_.UserFile, 17u << 20);
    fs::create_directories(dir_ + "/other");
    fs::create_symlink("/dev/zero", dir_ + "/other/places.txt");
    struct Case {
        std::string file;
        std::string words;
    };
    for (const Case& c : {Case{where_.UserFile, "troppo grande"},
                          Case{dir_ + "/other/places.txt", "non è un file regolare"}}) {
        qparams::PlacesLocation where;
        where.UserFile = c.file;
        PlacesList list({"stale"});
        const auto start = std::chrono::steady_clock::now();
        qparams::PlacesReadResult r = qparams::ReadPlaces(where, list);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.file;
        EXPECT_FALSE(r.Found);
        EXPECT_NE(r.Error.find(c.words), std::string::npos) << r.Error;
        EXPECT_NE(r.Error.find(c.file), std::string::npos) << r.Error;
        EXPECT_TRUE(list.Lines().empty());
    }
    EXPECT_EQ(fs::file_size(where_.UserFile), 17u << 20);
}

// The XDG rules tell programs to ignore a relative XDG_DATA_HOME, so the second case falls back on
// .local/share under HOME. The first installed copy is looked for relative to the program's own
// folder.
TEST(PlacesLocation, FollowsTheXdgDataFolder) {
    EXPECT_EQ(qparams::DefaultPlacesLocation("/opt/q/bin", envtest::Table({{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/u"}}))
                  .UserFile,
              "/data/home/quadrelio/places.txt");
    const qparams::PlacesLocation where =
        qparams::DefaultPlacesLocation("/opt/q/bin", envtest::Table({{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", "/home/u"}}));
    EXPECT_EQ(where.UserFile, "/home/u/.local/share/quadrelio/places.txt");
    EXPECT_EQ(where.InstalledFiles.front(), "/opt/q/bin/../share/quadrelio/places.txt");
}

}  // namespace
