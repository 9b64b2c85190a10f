/*
 * Checks how ProjectDocument starts, opens, saves and closes projects, using real files in a
 * temporary folder. The fixture gives its documents one settings path and a compute callback that
 * only counts its runs, so a test can tell whether a dial was computed. State passes between
 * documents through project files, written by Save or straight by the encoder, and through the
 * settings file, written when a document is destroyed. Tests that rely on the settings therefore
 * close the first document by ending an inner block. The callback never marks a dial as defined,
 * so tests set ParametersDefined by hand before saving.
 */
#include "document/ProjectDocument.h"
#include "document/ProjectFile.h"
#include "document/RegistryParameters.h"
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"
#include "platform/text/Format.h"
#include "tests/document/ProjectBytes.h"
#include "tests/platform/files/TempFolder.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <set>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Turns the parameters into text, so that one comparison covers them all and a mismatch shows the
// line that differs.
std::string Params(const DialData& d) {
    DialParameters p;
    GetParameters(d, p);
    return DumpParameters(p);
}

std::string FileBytes(const std::filesystem::path& f) {
    std::string s;
    qfile::ReadWhole(f, s);
    return s;
}

void WriteBytes(const std::filesystem::path& f, const std::string& bytes) {
    // A failed assertion returns from this helper alone; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(qfile::WriteAtomically(f, bytes));
}

struct ProjectDocumentTest : ::testing::Test {
    // Must stay ahead of settings: members are initialised in order of declaration, and the
    // settings path is built from this folder.
    TempFolder tmp;
    std::filesystem::path settings = tmp / "config" / "registry.ini";
    int computed = 0;
    std::unique_ptr<ProjectDocument> MakeDocument() {
        // The callback captures the fixture, so the documents of one test add to the same count,
        // whichever of them computes.
        return std::make_unique<ProjectDocument>(settings, [this](DialData&) { ++computed; });
    }
    // A project file of the given parameters.
    std::filesystem::path ProjectFile(const DialParameters& p, const std::string& name = "a.qdl") {
        const auto file = tmp / name;
        // The bytes come straight from the encoder, which writes values as they are, so this can
        // also make files that Save would refuse.
        WriteBytes(file, qdl::EncodeProject(p));
        return file;
    }
};

// The temporary folder starts without a settings file, so the values checked here are the built-in
// defaults, not parameters kept from an earlier run.
TEST_F(ProjectDocumentTest, FirstStartMakesTheDefaultProjectUncomputed) {
    auto doc = MakeDocument();
    EXPECT_EQ(doc->LogicalWidth, 30000);
    EXPECT_EQ(doc->LogicalHeight, 20000);
    ASSERT_TRUE(doc->NewDocument());
    const DialData& d = doc->Dial();
    EXPECT_EQ(d.ParametersDefined, 0);
    EXPECT_EQ(d.DialType, DialKind::Vertical);
    EXPECT_EQ(d.Latitude, 45.3825);
    EXPECT_EQ(d.Longitude, -7.713333333333334);
    EXPECT_EQ(d.ReferenceTime, 99);
    EXPECT_EQ(d.OrthoStileLength, 25);
    EXPECT_EQ(d.XMin, -125);
    EXPECT_EQ(d.YMin, -37);
    EXPECT_EQ(d.YMax, 125);
    EXPECT_EQ(d.OreFrancesi, 1);
    EXPECT_EQ(d.Equinozi + d.Solstizi + d.Altre + d.Lemniscata_12, 4);
    // Making a new project must not run the computation; only opening a file is expected to.
    EXPECT_EQ(computed, 0);
    EXPECT_EQ(Params(d), DumpParameters(DefaultParameters()));
}

TEST_F(ProjectDocumentTest, ClosingKeepsTheParametersAndTheNextStartTakesThem) {
    {
        // This block ends the document's life before the settings are inspected, since its
        // destructor is what writes them.
        auto doc = MakeDocument();
        doc->NewDocument();
        doc->Dial().Latitude = 40.5;
        doc->Dial().DialType = DialKind::SingleThread;
        doc->Dial().ImageFile = "wall.jpg";
        doc->Dial().RoofPoints = 3;
        // Both the count and a coordinate are set, so the checks below show that a new project
        // resets the points themselves and not just their number.
        doc->Dial().Roof[0] = {1, 2, 3};
    }  // never computed: kept all the same
    {
        qreg::Store store(settings);
        auto key = store.OpenKey(qreg::kParametersKey);
        ASSERT_TRUE(key);
        // One value is stored for each parameter or array element, so adding or removing a stored
        // parameter changes this count.
        EXPECT_EQ(key->ValueNames().size(), 197u);
    }
    auto doc = MakeDocument();
    doc->NewDocument();
    EXPECT_EQ(doc->Dial().Latitude, 40.5);
    EXPECT_EQ(doc->Dial().DialType, DialKind::SingleThread);
    // A new project never has a picture or obstacle outlines.
    EXPECT_EQ(doc->Dial().ImageFile, "");
    EXPECT_EQ(doc->Dial().RoofPoints, 0);
    EXPECT_EQ(doc->Dial().Roof[0].Z, 0);
    EXPECT_EQ(doc->Dial().ParametersDefined, 0);
}

// ParametersDefined is still 0 after NewDocument, and that alone makes Save refuse. The refusal
// must come before the target is touched, which is checked both for a path that doesn't exist and
// for a file already there.
TEST_F(ProjectDocumentTest, SavingAnUncomputedDialIsRefusedAndWritesNothing) {
    auto doc = MakeDocument();
    doc->NewDocument();
    const auto file = tmp / "new.qdl";
    auto r = doc->Save(file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Definire prima i parametri dell'orologio !");
    EXPECT_EQ(r.caption, "Errore");
    EXPECT_FALSE(std::filesystem::exists(file));

    const auto existing = ProjectFile(DefaultParameters(), "old.qdl");
    const std::string before = FileBytes(existing);
    EXPECT_FALSE(doc->Save(existing).ok);
    EXPECT_EQ(FileBytes(existing), before);
}

TEST_F(ProjectDocumentTest, SaveThenOpenGivesTheProjectBackComputed) {
    auto doc = MakeDocument();
    doc->NewDocument();
    doc->Dial().DialType = DialKind::SingleThread;  // single-thread projects reopen
    doc->Dial().PlaceName = "Torino";
    doc->Dial().ImageFile = "/pictures/wall.jpg";
    doc->Dial().ActivateImage = 1;
    doc->Dial().BuildingPoints = 4;
    doc->Dial().Building[3] = {4, 5, 6};
    // The counting callback leaves the dial as it is, so the flag is raised by hand; without it
    // Save would refuse the dial.
    doc->Dial().ParametersDefined = 1;
    const auto file = tmp / "saved.qdl";
    ASSERT_TRUE(doc->Save(file).ok);
    // An empty project takes 903 bytes, in which each empty text is a single length byte.
    // \"Torino\" adds 6 and the picture's path 18, giving 927.
    EXPECT_EQ(std::filesystem::file_size(file), 903u + 6 + 18);
    const std::string saved = Params(doc->Dial());

    auto other = MakeDocument();
    other->NewDocument();
    const auto r = other->Open(file);
    ASSERT_TRUE(r.ok) << r.message << " " << r.detail;
    // The callback only counts, so it is Open itself that marks the dial as defined.
    EXPECT_EQ(other->Dial().ParametersDefined, 1);
    // The first document was never computed, so the single run counted here belongs to the
    // opening.
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(other->Dial().ImageFile, "/pictures/wall.jpg");
    EXPECT_EQ(other->Dial().ActivateImage, 1);
    EXPECT_EQ(other->Dial().Building[3].Y, 5);
    // LongitudeError is not in the file; the computation sets it.
    other->Dial().LongitudeError = doc->Dial().LongitudeError;
    EXPECT_EQ(Params(other->Dial()), saved);
}

struct BadOpen {
    const char* what;
    // A captureless lambda converts to this pointer, and the bytes are built only when the test
    // calls it.
    std::string (*bytes)();
    const char* message;
};

// The fixture is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProjectDocumentBadFile : public ProjectDocumentTest,
                               public ::testing::WithParamInterface<BadOpen> {};

// Opening must be all or nothing. A good project with recognisable values is opened first; after
// the bad one the parameters, the defined flag and the computation count must all be as they were,
// so a partly read file may not reach the dial.
TEST_P(ProjectDocumentBadFile, FailsAndKeepsThePreviousProject) {
    auto doc = MakeDocument();
    doc->NewDocument();
    DialParameters previous = DefaultParameters();
    previous.PlaceName = "Previous";
    previous.Latitude = 12;
    ASSERT_TRUE(doc->Open(ProjectFile(previous, "previous.qdl")).ok);
    // Fixes the baseline: the good file was computed once, and the same count after the bad file
    // proves that no computation ran for it.
    ASSERT_EQ(computed, 1);
    const std::string before = Params(doc->Dial());

    const auto file = tmp / "bad.qdl";
    WriteBytes(file, GetParam().bytes());
    const auto r = doc->Open(file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(Params(doc->Dial()), before);
    EXPECT_EQ(doc->Dial().ParametersDefined, 1);
    EXPECT_EQ(computed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Open, ProjectDocumentBadFile,
    ::testing::Values(
        BadOpen{"empty", [] { return std::string(); }, "Formato file inatteso."},
        BadOpen{"truncated",
                [] { return qdl::EncodeProject(DefaultParameters()).substr(0, 500); },
                "Formato file inatteso."},
        BadOpen{"inside the version", [] {
                    // The first group takes 148 bytes and the version two more, so 149 cuts the
                    // version in half. A cut at exactly 148 would pass as an old file without a
                    // version.
                    return qdl::EncodeProject(DefaultParameters()).substr(0, 149);
                }, "Formato file inatteso."},
        BadOpen{"out of range", [] {
                    DialParameters p = DefaultParameters();
                    p.Latitude = 91;
                    return qdl::EncodeProject(p);
                }, "Error while reading file"},
        BadOpen{"roof count", [] {
                    DialParameters p = DefaultParameters();
                    // The stream has room for five roof points whatever the count says, so the
                    // layout stays readable and the refusal is about the value, not the format.
                    p.RoofPoints = 1000;
                    return qdl::EncodeProject(p);
                }, "Error while reading file"}));

TEST_F(ProjectDocumentTest, MissingFileCannotBeOpened) {
    auto doc = MakeDocument();
    doc->NewDocument();
    const std::string before = Params(doc->Dial());
    const auto r = doc->Open(tmp / "missing.qdl");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Impossibile aprire il documento.");
    // The system's error number is passed on beside the translated reason, so both are checked.
    EXPECT_EQ(r.errorNumber, ENOENT);
    EXPECT_EQ(r.reason, "il file o la cartella non esiste");
    EXPECT_EQ(Params(doc->Dial()), before);
}

// Covers three targets in turn: a folder that doesn't exist, a directory in the file's place, and
// an existing project. The first two must fail without a trace, while the third must be replaced
// completely.
TEST_F(ProjectDocumentTest, FailedSaveLeavesThePreviousFile) {
    auto doc = MakeDocument();
    doc->NewDocument();
    doc->Dial().ParametersDefined = 1;
    // The target's folder is gone: nothing can be written, and nothing is left behind.
    const auto r = doc->Save(tmp / "gone" / "x.qdl");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.detail.empty());
    // A file that cannot be replaced keeps its content.
    std::filesystem::create_directory(tmp / "dir.qdl");
    // A regular file cannot take the place of a directory, so the final step of the save fails
    // here even though the surrounding folder is writable.
    EXPECT_FALSE(doc->Save(tmp / "dir.qdl").ok);
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "dir.qdl"));
    // Saving over an existing project replaces it whole.
    const auto file = ProjectFile(DefaultParameters(), "p.qdl");
    doc->Dial().PlaceName = "New";
    ASSERT_TRUE(doc->Save(file).ok);
    // The three letters of the new place name on top of the 903 bytes of an empty project.
    EXPECT_EQ(std::filesystem::file_size(file), 906u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tmp.Path())) ++entries;
    // Holds only while the document is open: closing it writes the settings and so adds the config
    // folder to these entries.
    EXPECT_EQ(entries, 2);  // p.qdl and dir.qdl; no temporary file
}

// Czech texts (letters Windows-1252 lacks) come back whole from the project file and from the
// parameters kept between runs; a project whose texts Windows-1252 holds is saved again byte
// for byte, every byte of the code page included.
TEST_F(ProjectDocumentTest, CzechTextsComeBackWholeAndSingleByteTextsKeepTheirBytes) {
    // The literal is split because a hex escape takes in every hex digit after it: without the
    // break, the e and c of \"ech\" would become part of \\x8C.
    const std::string place = "Plze\xC5\x88 \xC4\x8C" "ech";
    {
        auto doc = MakeDocument();
        doc->NewDocument();
        doc->Dial().PlaceName = place;
        doc->Dial().DataSheetText[0] = "slune\xC4\x8Dn\xC3\xAD hodiny";
        doc->Dial().DataSheetText[4] = "- letn\xC3\xAD \xC4\x8D" "as: p\xC5\x99i\xC4\x8Dt\xC4\x9Bte 1 hodinu";
        doc->Dial().BuildingImageFile = "/obr\xC3\xA1zky/ze\xC4\x8F.png";
        doc->Dial().ParametersDefined = 1;
        ASSERT_TRUE(doc->Save(tmp / "cz.qdl").ok);
        auto other = MakeDocument();
        ASSERT_TRUE(other->Open(tmp / "cz.qdl").ok);
        EXPECT_EQ(Params(other->Dial()), Params(doc->Dial()));
        EXPECT_EQ(other->Dial().PlaceName, place);
    }  // closing keeps the parameters in the settings file
    // Both documents of the block have closed by now, the later one first. They held the same
    // texts, so the order in which they wrote the settings doesn't matter.
    auto next = MakeDocument();
    ASSERT_TRUE(next->NewDocument());
    EXPECT_EQ(next->Dial().PlaceName, place);

    ProjectBytes b;
    // Offset 403 is the length byte of the empty PlaceName, replaced here by a longer prefix. A
    // length of 255 cannot stand in one byte, because 0xFF announces the 16-bit length that
    // follows.
    b.Chars(qdl::EncodeProject(DefaultParameters()).substr(0, 403)).U8(0xFF).U16(255);
    for (int c = 1; c < 256; ++c) b.U8(static_cast<std::uint8_t>(c));
    b.Chars(qdl::EncodeProject(DefaultParameters()).substr(404));
    WriteBytes(tmp / "every-byte.qdl", b.bytes);
    auto doc = MakeDocument();
    ASSERT_TRUE(doc->Open(tmp / "every-byte.qdl").ok);
    EXPECT_EQ(doc->Dial().PlaceName.substr(0, 4), "\x01\x02\x03\x04");
    // The last three stored bytes, FD FE FF, are ý, þ and ÿ, which take two bytes each in UTF-8.
    EXPECT_EQ(doc->Dial().PlaceName.substr(doc->Dial().PlaceName.size() - 6), "\xC3\xBD\xC3\xBE\xC3\xBF");
    ASSERT_TRUE(doc->Save(tmp / "again.qdl").ok);
    // Equality to the byte means that even the five values Windows-1252 leaves unassigned must
    // survive the way into UTF-8 and back.
    EXPECT_EQ(FileBytes(tmp / "again.qdl"), b.bytes);
}

// Replacing a file by renaming a new one over it would turn a link into a regular file and leave
// its target stale. The test checks both halves: the links are still links, and the new content is
// in the files they point to.
TEST_F(ProjectDocumentTest, SavingThroughSymbolicLinksUpdatesTheirTargets) {
    // The project and the settings file are links into a folder kept elsewhere.
    std::filesystem::create_directories(tmp / "kept");
    std::filesystem::create_directories(tmp / "config");
    const auto project = ProjectFile(DefaultParameters(), "kept/a.qdl");
    std::filesystem::create_symlink(project, tmp / "link.qdl");
    // The target doesn't exist yet, so closing the document has to create it through a dangling
    // link.
    std::filesystem::create_symlink(tmp / "kept" / "registry.ini", settings);
    {
        auto doc = MakeDocument();
        doc->NewDocument();
        doc->Dial().PlaceName = "Through the link";
        doc->Dial().ParametersDefined = 1;
        ASSERT_TRUE(doc->Save(tmp / "link.qdl").ok);
    }  // closing keeps the parameters in the settings file
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.qdl"));
    EXPECT_TRUE(std::filesystem::is_symlink(settings));
    auto other = MakeDocument();
    ASSERT_TRUE(other->Open(project).ok);
    EXPECT_EQ(other->Dial().PlaceName, "Through the link");
    qreg::Store store(tmp / "kept" / "registry.ini");
    std::string place;
    ASSERT_TRUE(store.OpenKey(qreg::kParametersKey));
    EXPECT_TRUE(store.OpenKey(qreg::kParametersKey)->ReadText("PlaceName", place, 50));
    EXPECT_EQ(place, "Through the link");
}

// Opening a FIFO normally blocks until the other end is opened, which would freeze the program on
// a mistaken choice. Open and Save must both recognise it and return.
TEST_F(ProjectDocumentTest, AFifoIsRefusedAtOnce) {
    const auto fifo = tmp / "fifo.qdl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto doc = MakeDocument();
    doc->NewDocument();
    const auto start = std::chrono::steady_clock::now();
    const auto r = doc->Open(fifo);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Impossibile aprire il documento.");
    doc->Dial().ParametersDefined = 1;
    EXPECT_FALSE(doc->Save(fifo).ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The refused save must not have put a regular file in the FIFO's place.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST_F(ProjectDocumentTest, WithoutASettingsFileNothingIsKept) {
    // A null callback will do here because NewDocument computes nothing.
    ProjectDocument doc({}, nullptr);
    doc.NewDocument();
    EXPECT_FALSE(doc.SaveParametersToRegistry());
    EXPECT_EQ(Params(doc.Dial()), DumpParameters(DefaultParameters()));
}

}  // namespace

namespace {

TEST_F(ProjectDocumentTest, TextsTheReaderWouldRefuseAreNotWritten) {
    auto doc = MakeDocument();
    doc->NewDocument();
    doc->Dial().ParametersDefined = 1;
    // One character over the limit; plain ASCII is stored as one byte each, so the length in
    // memory equals the stored length.
    doc->Dial().PlaceName = std::string(qdl::kMaxPlaceNameLength + 1, 'x');
    const auto file = tmp / "long.qdl";
    const auto r = doc->Save(file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.detail, "PlaceName: text too long");
    EXPECT_FALSE(std::filesystem::exists(file));
    // At the limit it is written and reads back.
    doc->Dial().PlaceName.pop_back();
    ASSERT_TRUE(doc->Save(file).ok);
    auto other = MakeDocument();
    other->NewDocument();
    ASSERT_TRUE(other->Open(file).ok);
    EXPECT_EQ(other->Dial().PlaceName, doc->Dial().PlaceName);
}

// Growing the file leaves a valid project at its start, and the decoder ignores bytes after the
// last field, so only the file's size can be the ground for the refusal.
TEST_F(ProjectDocumentTest, HugeFileIsNotAProject) {
    const auto file = tmp / "huge.qdl";
    WriteBytes(file, qdl::EncodeProject(DefaultParameters()));
    std::filesystem::resize_file(file, 64u * 1024u * 1024u);  // sparse
    auto doc = MakeDocument();
    doc->NewDocument();
    const auto r = doc->Open(file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Formato file inatteso.");
}

// What the document saves, it opens again: every field the reader checks, on each of its limits,
// is saved and read back unchanged; just outside them the save refuses (no file is written) and
// a file that holds the value anyway is refused by the reader, naming the field.
TEST_F(ProjectDocumentTest, EveryLimitRoundTripsAndJustOutsideIsRefusedByBothSides) {
    using Set = void (*)(DialParameters&, double);
    struct Case {
        const char* field;
        Set set;
        std::vector<double> held;     // on the limits
        std::vector<double> refused;  // just outside them
    };
    // tiny is the smallest positive double, so a style length of tiny being held and 0 being
    // refused pins that limit as strictly positive.
    const double tiny = std::numeric_limits<double>::denorm_min(), huge = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Steps to the neighbouring double, the closest value on the wrong side of a limit. below(0)
    // is the negative number nearest to zero.
    const auto below = [inf](double v) { return std::nextafter(v, -inf); };
    const auto above = [inf](double v) { return std::nextafter(v, inf); };
    // The window's bounds are checked against their partner, here 0.
    const std::vector<Case> cases = {
        {"DialType", [](DialParameters& p, double v) { p.DialType = DialKindOf(static_cast<int>(v)); }, {0, 14}, {-1, 15}},
        {"Declination", [](DialParameters& p, double v) { p.Declination = v; }, {-180, 180},
         {below(-180), above(180), nan}},
        {"Latitude", [](DialParameters& p, double v) { p.Latitude = v; }, {-90, 90}, {below(-90), above(90), 4500, nan}},
        {"Longitude", [](DialParameters& p, double v) { p.Longitude = v; }, {-180, 180}, {below(-180), above(180), nan}},
        {"Inclination", [](DialParameters& p, double v) { p.Inclination = v; }, {0, 180}, {below(0), above(180), nan}},
        {"OrthoStileLength", [](DialParameters& p, double v) { p.OrthoStileLength = v; }, {tiny, huge},
         {0, -25, inf, nan}},
        {"EllipseRadius", [](DialParameters& p, double v) { p.EllipseRadius = v; }, {-1e9, 1e9},
         {below(-1e9), above(1e9), nan}},
        {"StyleLimitAngle", [](DialParameters& p, double v) { p.StyleLimitAngle = v; }, {-huge, 0.1, 28, huge},
         {-inf, inf, nan}},
        {"TwilightAngle", [](DialParameters& p, double v) { p.TwilightAngle = v; }, {-huge, -18, -6, huge},
         {-inf, inf, nan}},
        {"SubstileDistance", [](DialParameters& p, double v) { p.SubstileDistance = v; }, {above(-360), below(360)},
         {-360, 360, nan}},
        {"SubstileHeight", [](DialParameters& p, double v) { p.SubstileHeight = v; }, {above(-360), below(360)},
         {-360, 360, nan}},
        {"ReferenceTime", [](DialParameters& p, double v) { p.ReferenceTime = static_cast<int>(v); }, {-11, 12, 99},
         {-12, 13, 98, 100}},
        {"LReferenceTime", [](DialParameters& p, double v) { p.LReferenceTime = static_cast<int>(v); }, {-11, 12, 99},
         {-12, 13, 98, 100}},
        {"LemniscataHour", [](DialParameters& p, double v) { p.LemniscataHour = static_cast<int>(v); }, {0, 24},
         {-1, 25}},
        {"XMin", [](DialParameters& p, double v) { p.XMin = v, p.XMax = 0; }, {-1e9, -0.001},
         {below(-1e9), -0.0009, 0.0005, 7, nan}},
        {"XMax", [](DialParameters& p, double v) { p.XMin = 0, p.XMax = v; }, {0.001, 1e9},
         {0.0009, -0.0005, -7, above(1e9), nan}},
        {"YMin", [](DialParameters& p, double v) { p.YMin = v, p.YMax = 0; }, {-1e9, -0.001},
         {below(-1e9), -0.0009, 0.0005, 7, nan}},
        {"YMax", [](DialParameters& p, double v) { p.YMin = 0, p.YMax = v; }, {0.001, 1e9},
         {0.0009, -0.0005, -7, above(1e9), nan}},
        {"AdditionalDay", [](DialParameters& p, double v) { p.AdditionalDay = static_cast<int>(v); }, {0, 31}, {-1, 32}},
        {"AdditionalMonth", [](DialParameters& p, double v) { p.AdditionalMonth = static_cast<int>(v); }, {0, 12},
         {-1, 13}},
        {"RoofPoints", [](DialParameters& p, double v) { p.RoofPoints = static_cast<int>(v); }, {0, 5}, {-1, 6}},
        {"BuildingPoints", [](DialParameters& p, double v) { p.BuildingPoints = static_cast<int>(v); }, {0, 10},
         {-1, 11}},
    };
    // Every field the reader checks is in the table.
    std::set<std::string> checked, tabled;
    // Comparing the names with the program's own list makes the test fail when a limit is added
    // there without cases here, or the other way round.
    for (const ParameterLimit& limit : ParameterLimits()) checked.insert(limit.field);
    for (const Case& c : cases) tabled.insert(c.field);
    EXPECT_EQ(tabled, checked);

    // The line "Field=value" of a dump.
    const auto line = [](const DialParameters& p, const std::string& field) {
        // The added newline lets the first line match too, and searching from a newline keeps
        // \"ReferenceTime=\" from matching inside \"LReferenceTime=\".
        const std::string dump = "\n" + DumpParameters(p);
        const std::size_t at = dump.find("\n" + field + "=");
        return at == std::string::npos ? std::string() : dump.substr(at + 1, dump.find('\n', at + 1) - at - 1);
    };
    // One document serves all cases: each round overwrites its parameters with the defaults plus
    // one changed field, so nothing carries over.
    auto doc = MakeDocument();
    int n = 0;
    for (const Case& c : cases) {
        for (const double v : c.held) {
            // Seventeen significant digits tell any two doubles apart, so a value next to a limit
            // isn't shown as the limit itself.
            const std::string what = std::string(c.field) + " " + qtext::Format("%.17g", v);
            DialParameters p = DefaultParameters();
            c.set(p, v);
            SetParameters(p, doc->Dial());
            doc->Dial().ParametersDefined = 1;
            // The running number gives each case a path not used before, on which the check that
            // no file was written depends.
            const auto file = tmp / ("held" + std::to_string(n++) + ".qdl");
            const ProjectDocument::Result saved = doc->Save(file);
            ASSERT_TRUE(saved.ok) << what << ": " << saved.detail;
            auto reader = MakeDocument();
            const ProjectDocument::Result opened = reader->Open(file);
            ASSERT_TRUE(opened.ok) << what << ": " << opened.message << " " << opened.detail;
            DialParameters back;
            GetParameters(reader->Dial(), back);
            EXPECT_EQ(line(back, c.field), line(p, c.field)) << what;
        }
        for (const double v : c.refused) {
            const std::string what = std::string(c.field) + " " + qtext::Format("%.17g", v);
            DialParameters p = DefaultParameters();
            c.set(p, v);
            SetParameters(p, doc->Dial());
            // Needed so that the refusal comes from the value and not from an undefined dial,
            // which has a message of its own.
            doc->Dial().ParametersDefined = 1;
            const auto file = tmp / ("refused" + std::to_string(n++) + ".qdl");
            const ProjectDocument::Result saved = doc->Save(file);
            EXPECT_FALSE(saved.ok) << what;
            EXPECT_EQ(saved.message, kCannotSaveMessage) << what;
            // A window's side too short is named by its lower bound (here 0) and said to be
            // short, from bound to bound, or, its bounds the wrong way round, the upper one is
            // said to be the one to exceed the lower one; a bound that is no length, by itself.
            const std::string field = c.field;
            const bool bound = field == "XMin" || field == "XMax" || field == "YMin" || field == "YMax";
            // True when the bound is an acceptable number by itself and only its distance from the
            // partner is wrong: -0.0009 and 7 qualify, NaN and values beyond 1e9 don't.
            const bool shortSide = bound && std::isfinite(v) && std::fabs(v) <= 1e9;
            const std::string named = shortSide && field == "XMax"   ? "XMin"
                                      : shortSide && field == "YMax" ? "YMin"
                                                                     : c.field;
            const double shown = named == c.field ? v : 0.0;
            const bool low = field.ends_with("Min");
            // The partner is 0, so a lower bound above it or an upper bound below it means the
            // window is turned round. XMin = 7 gives \"XMax (0) deve essere maggiore di XMin
            // (7)\", while XMin = -0.0009 is in order but too short.
            const bool reversed = low ? v > 0 : v < 0;
            // Built for every field but compared only when shortSide holds, so its content is of
            // no concern for fields that are not window bounds.
            const std::string side =
                reversed ? qtext::Format("%cMax (%.15g) deve essere maggiore di %cMin (%.15g)", field[0], low ? 0.0 : v,
                                         field[0], low ? v : 0.0)
                         : qtext::Format("il lato da %cMin (%.15g) a %cMax (%.15g) è troppo corto: il minimo è 0.001",
                                         field[0], low ? v : 0.0, field[0], low ? 0.0 : v);
            EXPECT_EQ(saved.reason, shortSide ? side
                                              : "il valore di " + named + " (" + qtext::Format("%.15g", shown) +
                                                    ") è fuori dai limiti")
                << what;
            EXPECT_EQ(saved.detail, named + ": out of range") << what;
            EXPECT_FALSE(std::filesystem::exists(file)) << what;
            // The same values written anyway: the reader refuses them by name.
            DialParameters read = DefaultParameters();
            // Encoding bypasses the checks of Save and so yields the file that Save refused to
            // write. The reader must blame the same field as the save did.
            const qdl::ReadResult r = qdl::DecodeProject(qdl::EncodeProject(p), read);
            EXPECT_EQ(r.status, qdl::ReadStatus::OutOfRange) << what;
            EXPECT_EQ(r.badField, named) << what;
        }
    }
}

}  // namespace
