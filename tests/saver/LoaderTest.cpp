/*
 * Checks what dial the loader leaves behind for whole, older, damaged and unreadable projects.
 * Most tests encode a parameter record, spoil or age it, and pass the bytes through one helper
 * that decodes them over a record of new-project defaults. The outcome and the resulting fields
 * are then compared. Three results are told apart: the project as stored, a default header over
 * the stored switches, and the default dial with nothing kept. The path tests call the file-level
 * loader instead, including on a FIFO that nobody writes to.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "document/ProjectFile.h"
#include "saver/SaverLoader.h"

namespace qsaver {
namespace {

// The record holds the new-project defaults before the bytes are read, and the dial is returned
// whatever the outcome, so failed loads can be inspected too.
std::unique_ptr<DialData> Load(const std::string& bytes, LoadOutcome* outcome) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    *outcome = LoadProjectBytes(bytes, *dial);
    return dial;
}

// The type, latitude, longitude and Italian hours differ from what ExpectDefaultHeader expects, so
// a stored header cannot pass for the default one. LineeAzimut shows whether stored switches
// survived.
DialParameters Project() {
    DialParameters p = DefaultParameters();
    p.DialType = DialKind::Horizontal;
    p.Latitude = 41.9;
    p.Longitude = -12.5;
    p.LineeAzimut = 1;
    p.OreItaliche = 1;
    p.Ascendenti1 = 1;
    return p;
}

// Doubles are compared exactly, so the header must be set to these values, not computed to
// something near them.
void ExpectDefaultHeader(const DialData& d) {
    EXPECT_EQ(d.DialType, DialKind::Vertical);
    EXPECT_EQ(d.Latitude, 45.3825);
    EXPECT_EQ(d.Longitude, -7.713333333333334);
    EXPECT_EQ(d.Declination, 30);
    EXPECT_EQ(d.XMin, -125);
    EXPECT_EQ(d.XMax, 125);
    EXPECT_EQ(d.YMin, -37);
    EXPECT_EQ(d.YMax, 125);
    EXPECT_EQ(d.OreFrancesi, 1);
    EXPECT_EQ(d.OreItaliche, 0);
    EXPECT_EQ(d.ParametersDefined, 1);
}

TEST(SaverLoader, ReadsAProjectOfThisVersion) {
    LoadOutcome o;
    auto d = Load(qdl::EncodeProject(Project()), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(d->DialType, DialKind::Horizontal);
    EXPECT_EQ(d->Latitude, 41.9);
    EXPECT_EQ(d->ParametersDefined, 1);
}

// Each field is set away from its default, so a default in the result proves the field was not
// read. The angle 12 comes back as 28 from the first group alone, but as 12 from 16.5.
TEST(SaverLoader, OlderVersionsTakeTheirDefaults) {
    LoadOutcome o;
    DialParameters p = Project();
    p.StyleLimitAngle = 12;
    p.AdditionalMinutes = 7;
    auto first = Load(qdl::EncodeProjectFirstGroup(p), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(first->StyleLimitAngle, 28);
    EXPECT_EQ(first->OreCampanile, 0);
    auto v165 = Load(qdl::EncodeProjectAsVersion(p, 16, 5), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(v165->StyleLimitAngle, 12);
    EXPECT_EQ(v165->AdditionalMinutes, 0);  // a 16.13 field
    EXPECT_EQ(v165->LineeAzimut, 0);        // a 20.1 field
    auto v2310 = Load(qdl::EncodeProjectAsVersion(p, 23, 10), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(v2310->LineeAzimut, 1);
}

TEST(SaverLoader, BadHeaderGivesTheDefaultDialOverTheRest) {
    // Each case spoils one thing in an otherwise good project. The last has XMin 0 below XMax
    // 5e-324, so testing the order of the edges alone would accept it.
    const struct {
        const char* what;
        void (*change)(DialParameters&);
    } cases[] = {
        {"latitude 95", [](DialParameters& p) { p.Latitude = 95; }},
        {"XMin = XMax", [](DialParameters& p) { p.XMin = p.XMax; }},
        {"type 15", [](DialParameters& p) { p.DialType = DialKindOf(15); }},
        {"zone 13", [](DialParameters& p) { p.ReferenceTime = 13; }},
        {"window 1e308 high", [](DialParameters& p) { p.YMax = 1e308; }},
        {"window a denormal wide", [](DialParameters& p) { p.XMin = 0, p.XMax = 5e-324; }},
    };
    for (const auto& c : cases) {
        DialParameters p = Project();
        c.change(p);
        LoadOutcome o;
        auto d = Load(qdl::EncodeProject(p), &o);
        EXPECT_EQ(o, LoadOutcome::DefaultOverBadHeader) << c.what;
        ExpectDefaultHeader(*d);
        // The switches the default dial does not name stay as stored.
        EXPECT_EQ(d->LineeAzimut, 1) << c.what;
        EXPECT_EQ(d->Ascendenti1, 1) << c.what;
    }
}

TEST(SaverLoader, SingleThreadDialIsShown) {
    DialParameters p = Project();
    p.DialType = DialKind::SingleThread;
    LoadOutcome o;
    auto d = Load(qdl::EncodeProject(p), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(d->DialType, DialKind::SingleThread);
}

TEST(SaverLoader, UnreadableFilesGiveTheDefaultDial) {
    const std::string whole = qdl::EncodeProject(Project());
    // Nothing at all, a cut after 40 bytes, and an end 3 bytes short: even the nearly whole file
    // must count as unreadable.
    for (const std::string& bytes : {std::string(), whole.substr(0, 40), whole.substr(0, whole.size() - 3)}) {
        LoadOutcome o;
        auto d = Load(bytes, &o);
        EXPECT_EQ(o, LoadOutcome::FileError) << bytes.size();
        ExpectDefaultHeader(*d);
        // Unlike a bad header, a file error keeps none of the stored switches: the project had 1
        // here.
        EXPECT_EQ(d->LineeAzimut, 0);
    }
    auto dial = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectForDisplay("/nonexistent/dir/x.qdl", *dial), LoadOutcome::FileError);
    ExpectDefaultHeader(*dial);
    EXPECT_EQ(LoadProjectForDisplay("", *dial), LoadOutcome::FileError);
}

// A stored path that names a FIFO (or any other file that is not a regular one) gives the default
// dial at once: opening it must not wait for a writer that never comes.
TEST(SaverLoader, AFifoIsNotWaitedFor) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("noctilux-fifo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path fifo = dir / "x.qdl";
    // Asserted before the thread starts, because returning early with an unjoined thread would end
    // the whole test program.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto dial = std::make_unique<DialData>();
    std::promise<LoadOutcome> done;
    std::future<LoadOutcome> outcome = done.get_future();
    std::thread reader([&] { done.set_value(LoadProjectForDisplay(fifo.string(), *dial)); });
    const bool waited = outcome.wait_for(std::chrono::seconds(5)) == std::future_status::timeout;
    if (waited) {  // a writer lets a reader stuck in opening the FIFO go
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    // Joining comes before the checks, so the thread has finished writing the dial when it is read
    // here.
    reader.join();
    EXPECT_FALSE(waited);
    EXPECT_EQ(outcome.get(), LoadOutcome::FileError);
    ExpectDefaultHeader(*dial);
    std::filesystem::remove_all(dir);
}

// An hour of 30 is not a header fault: the project still counts as read and the value is not
// replaced.
TEST(SaverLoader, LemniscateHourOutOfRangeIsKept) {
    DialParameters p = Project();
    p.Lemniscata_12 = 1;
    p.LemniscataHour = 30;
    LoadOutcome o;
    auto d = Load(qdl::EncodeProject(p), &o);
    EXPECT_EQ(o, LoadOutcome::Read);
    EXPECT_EQ(d->LemniscataHour, 30);  // the painter draws no lemniscate for it
}

}  // namespace
}  // namespace qsaver
