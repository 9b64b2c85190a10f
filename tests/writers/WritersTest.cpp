// Every file the programs write, each against the places where a writer can lose a file or fail
// without a word: a read-only file, a folder, a missing folder, symbolic links (to a file, and
// dangling), a hard link, a name with blanks and non-Latin letters, a full disk and a file-size
// limit. A writer either keeps the rules (links written through and kept, any name) or fails
// with the reason in the interface's words, a failure status and the old file as it was.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "charts/horizon/ProfileFile.h"
#include "dial/DialData.h"
#include "document/ProjectDocument.h"
#include "params/Places.h"
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"
#include "tests/platform/files/SmallDisk.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/qtool/QtoolRun.h"
#include "TestPaths.h"

namespace fs = std::filesystem;

namespace {

const std::string kBin = QUADRELIO_BINARY_DIR;

struct Outcome {
    bool written = false;
    std::string message;  // what the writer said: its standard error, or its failure text
};

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs a program of ours; what it says is the message. Started children keep the file-size
// limit and the ignored SIGXFSZ of a child process that runs them.
Outcome Run(std::vector<std::string> words) {
    const qtooltest::ToolRun run = qtooltest::RunProgram(std::move(words), true);
    return {run.status == 0, run.out};
}

Outcome Qtool(std::vector<std::string> args) {
    args.insert(args.begin(), kBin + "/qtool/qtool");
    return Run(std::move(args));
}

// The writers. `variant` 0 writes the old content, 1 a different new one.
Outcome WriteProject(const fs::path& file, int variant) {
    ProjectDocument doc({});
    doc.NewDocument();
    doc.Dial().Latitude = 40 + variant;
    doc.Dial().ParametersDefined = 1;
    const ProjectDocument::Result result = doc.Save(file);
    return {result.ok, result.message + " " + result.reason};
}

Outcome WriteSettings(const fs::path& file, int variant) {
    qreg::Store store(file);
    store.CreateKey("Software\\Vellanor\\sciotera\\Settings")->WriteInt("Test", variant + 1);
    std::string error;
    const bool written = store.Commit(&error);
    return {written, error};
}

Outcome WritePlaces(const fs::path& file, int variant) {
    std::vector<std::string> lines{"Roma|041:54:00 N|012:29:00 E"};
    if (variant) lines.push_back("Pécs|046:04:00 N|018:14:00 E");
    const std::string error = qparams::WritePlaces(qparams::PlacesLocation{file.string(), {}}, qparams::PlacesList(lines));
    return {error.empty(), error};
}

Outcome WriteProfile(const fs::path& file, int variant) {
    qhorizon::HorizonProfile profile{};
    profile.fill(variant ? 2.5 : 1.0);
    std::string error;
    const bool written = qhorizon::WriteProfileFile(file, 45, -10, profile, error);
    return {written, error};
}

Outcome WriteDxf(const fs::path& file, int variant) {
    return Qtool({"export-dxf", "DialType=" + std::to_string(variant), file.string()});
}

Outcome WritePdf(const fs::path& file, int variant) {
    return Qtool({"export-pdf", "DialType=" + std::to_string(variant), file.string()});
}

Outcome WritePrintPdf(const fs::path& file, int variant) {
    return Qtool({"print", "DialType=" + std::to_string(variant), "1", file.string()});
}

Outcome WriteRaster(const fs::path& file, int variant) {
    return Qtool({"export", "DialType=" + std::to_string(variant), file.string(), "1"});
}

Outcome WriteSnapshot(const fs::path& file, int variant) {
    return Run({kBin + "/saver/program/noctilux", "--file", kBin + "/share/noctilux/esempio - Velmora.qdl", "--at",
                "2026-06-21 10:00", "--snapshot", file.string(), "--size", variant ? "200x120" : "160x100"});
}

Outcome WriteReverseData(const fs::path& file, int variant) {
    return Qtool({"red-make", file.string(), variant ? "type=1" : "type=0"});
}

Outcome WriteGrid(const fs::path& file, int variant) {
    return Qtool({"asc-make", file.string(), variant ? "12" : "10", "10", "9", "45", "0.01"});
}

struct Writer {
    const char* name;
    const char* extension;
    bool makesFolders;  // the settings and the places make their folder when it is missing
    Outcome (*write)(const fs::path& file, int variant);
};

const Writer kWriters[] = {
    {"project", ".qdl", false, WriteProject},
    {"settings", ".ini", true, WriteSettings},
    {"places", ".txt", true, WritePlaces},
    {"dxf", ".dxf", false, WriteDxf},
    {"pdf", ".pdf", false, WritePdf},
    {"print_pdf", ".pdf", false, WritePrintPdf},
    {"raster", ".png", false, WriteRaster},
    {"snapshot", ".png", false, WriteSnapshot},
    {"reverse_data", ".red", false, WriteReverseData},
    {"horizon_profile", ".ele", false, WriteProfile},
    {"elevation_grid", ".asc", false, WriteGrid},
};

enum class Where { Here, FullDisk, FileSizeLimit };

// One way to meet a writer. `prepare` lays out the folder `dir` with the old content and gives
// the path the writer is asked to write; `check` says what is wrong with the files afterwards
// (empty: nothing), given whether the writer reported success.
struct Case {
    const char* name;
    int refusal;  // the error number behind the expected refusal; 0: the write succeeds
    Where where;
    fs::path (*prepare)(const fs::path& dir, const std::string& ext, const std::string& old);
    std::string (*check)(const fs::path& dir, const std::string& ext, const std::string& old);
};

std::string Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : " ") + n;
    return all;
}

// The old file is still there as it was, alone in its folder (no temporary file left).
std::string OldKept(const fs::path& dir, const std::string& ext, const std::string& old, const char* others = "") {
    std::string wrong;
    if (FileText(dir / ("old" + ext)) != old) wrong += "the old file changed; ";
    const std::string expected = std::string(others) + (*others ? " " : "") + "old" + ext;
    if (Names(dir) != expected) wrong += "the folder holds " + Names(dir) + "; ";
    return wrong;
}

// A name of NAME_MAX bytes ending in `ext`.
std::string LongestName(const std::string& ext) { return std::string(NAME_MAX - ext.size(), 'n') + ext; }

// A new content, neither empty nor the old one.
bool IsNew(const fs::path& file, const std::string& old) {
    const std::string now = FileText(file);
    return !now.empty() && now != old;
}

const Case kCases[] = {
    {"read-only file", EACCES, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / ("old" + ext), old);
         fs::permissions(dir / ("old" + ext), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return dir / ("old" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) { return OldKept(dir, ext, old); }},
    {"folder", EISDIR, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string&) {
         fs::create_directory(dir / ("old" + ext));
         return dir / ("old" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string&) {
         return fs::is_directory(dir / ("old" + ext)) && Names(dir) == "old" + ext ? std::string()
                                                                                   : "the folder holds " + Names(dir);
     }},
    {"missing folder", ENOENT, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string&) { return dir / "missing" / ("new" + ext); },
     [](const fs::path& dir, const std::string&, const std::string&) {
         return Names(dir).empty() ? std::string() : "the folder holds " + Names(dir);
     }},
    {"symbolic link", 0, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / ("old" + ext), old);
         fs::create_symlink("old" + ext, dir / ("link" + ext));
         return dir / ("link" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         std::string wrong;
         if (!fs::is_symlink(dir / ("link" + ext))) wrong += "the link was replaced; ";
         if (!IsNew(dir / ("old" + ext), old)) wrong += "its target was not written; ";
         if (Names(dir) != "link" + ext + " old" + ext) wrong += "the folder holds " + Names(dir);
         return wrong;
     }},
    {"dangling symbolic link", 0, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string&) {
         fs::create_symlink("made" + ext, dir / ("link" + ext));
         return dir / ("link" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         std::string wrong;
         if (!fs::is_symlink(dir / ("link" + ext))) wrong += "the link was replaced; ";
         if (!IsNew(dir / ("made" + ext), old)) wrong += "its target was not made; ";
         if (Names(dir) != "link" + ext + " made" + ext) wrong += "the folder holds " + Names(dir);
         return wrong;
     }},
    {"hard link", 0, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / ("a" + ext), old);
         fs::create_hard_link(dir / ("a" + ext), dir / ("b" + ext));
         return dir / ("a" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         std::string wrong;
         if (!IsNew(dir / ("a" + ext), old)) wrong += "the file was not written; ";
         if (FileText(dir / ("b" + ext)) != FileText(dir / ("a" + ext)) || fs::hard_link_count(dir / ("a" + ext)) != 2)
             wrong += "the other name lost the link; ";
         if (Names(dir) != "a" + ext + " b" + ext) wrong += "the folder holds " + Names(dir);
         return wrong;
     }},
    {"name with blanks and non-Latin letters", 0, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string&) {
         return dir / ("Meridiana di Pécs, Ελλάδα 日時計" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         const std::string name = "Meridiana di Pécs, Ελλάδα 日時計" + ext;
         return IsNew(dir / name, old) && Names(dir) == name ? std::string() : "the folder holds " + Names(dir);
     }},
    {"the longest name the folder takes, replaced", 0, Where::Here,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / LongestName(ext), old);
         return dir / LongestName(ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         return IsNew(dir / LongestName(ext), old) && Names(dir) == LongestName(ext) ? std::string()
                                                                                     : "the folder holds " + Names(dir);
     }},
    {"full disk", ENOSPC, Where::FullDisk,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / ("old" + ext), old);
         qtest::FillDisk(dir, 0);
         return dir / ("old" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         return OldKept(dir, ext, old, "filler");
     }},
    {"file-size limit", EFBIG, Where::FileSizeLimit,
     [](const fs::path& dir, const std::string& ext, const std::string& old) {
         WriteText(dir / ("old" + ext), old);
         return dir / ("old" + ext);
     },
     [](const fs::path& dir, const std::string& ext, const std::string& old) { return OldKept(dir, ext, old); }},
};

// The file-size limit: below every file the writers make.
constexpr std::size_t kSizeLimit = 16;

// What a writer did in one case, as text, so that it can come back from a child process: its
// outcome, what it said and what is wrong with the files.
struct Verdict {
    bool written = false;
    std::string message;
    std::string wrong;
};

std::string Encode(const Verdict& v) { return std::string(v.written ? "1" : "0") + v.message + '\0' + v.wrong; }

Verdict Decode(const std::string& text) {
    Verdict v;
    v.written = !text.empty() && text[0] == '1';
    const std::size_t split = text.find('\0');
    v.message = text.substr(1, split == std::string::npos ? std::string::npos : split - 1);
    v.wrong = split == std::string::npos ? text : text.substr(split + 1);
    return v;
}

// What is wrong with the files after the writer met the case `c` at `target`.
std::string Check(const Writer& writer, const Case& c, const fs::path& dir, const fs::path& target,
                  const std::string& old) {
    if (c.refusal == ENOENT && writer.makesFolders)
        return IsNew(target, old) ? "" : "the file was not made in its new folder";
    return c.check(dir, writer.extension, old);
}

Verdict Meet(const Writer& writer, const Case& c, const fs::path& dir, const std::string& old) {
    const fs::path target = c.prepare(dir, writer.extension, old);
    if (c.where == Where::FileSizeLimit) {
        // The old file is laid out before the limit, which only the writer meets.
        Verdict v = Decode(qtest::WithFileSizeLimit(kSizeLimit, [&] {
            const Outcome outcome = writer.write(target, 1);
            return Encode(Verdict{outcome.written, outcome.message, {}});
        }));
        v.wrong += Check(writer, c, dir, target, old);
        return v;
    }
    const Outcome outcome = writer.write(target, 1);
    return Verdict{outcome.written, outcome.message, Check(writer, c, dir, target, old)};
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

class Writers : public testing::TestWithParam<Writer> {};

TEST_P(Writers, KeepTheRulesOrFailWithAReasonAndTheOldFileWhole) {
    const Writer& writer = GetParam();
    TempFolder scratch;
    ASSERT_TRUE(writer.write(scratch / (std::string("old") + writer.extension), 0).written);
    const std::string old = FileText(scratch / (std::string("old") + writer.extension));
    ASSERT_FALSE(old.empty());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder tmp;
        const fs::path dir = tmp.Path();
        Verdict v;
        if (c.where != Where::FullDisk) {
            v = Meet(writer, c, dir, old);
        } else {
            // The disk is the child's: the files are checked there.
            const auto answer = qtest::OnSmallDisk(dir, 8u << 20, [&] { return Encode(Meet(writer, c, dir, old)); });
            if (!answer) {
                std::fprintf(stderr, "no small disk can be mounted here: the full disk is left out\n");
                continue;
            }
            v = Decode(*answer);
        }
        EXPECT_EQ(v.wrong, "");
        const bool expectWritten = c.refusal == 0 || (c.refusal == ENOENT && writer.makesFolders);
        EXPECT_EQ(v.written, expectWritten) << v.message;
        if (expectWritten) continue;
        // The reason in the interface's words (Italian here: no catalog), the path named once.
        EXPECT_NE(v.message.find(qfile::ReasonText(c.refusal)), std::string::npos) << v.message;
        EXPECT_LE(Occurrences(v.message, dir.string()), 1) << v.message;
    }
}

// qtool's writers of pictures and drawings say why they could not write as its other writers
// do: one message, in one language, with the reason.
TEST(QtoolWriters, SayWhyInOneMessageAsTheOthers) {
    TempFolder tmp;
    const fs::path dir = tmp.Path();
    const struct {
        const char* command;
        std::vector<std::string> args;
        std::string file;  // the file it fails to write
    } cases[] = {
        {"export-dxf", {"DialType=0", (dir / "a.dxf").string()}, (dir / "a.dxf").string()},
        {"export", {"DialType=0", (dir / "a.png").string(), "1"}, (dir / "a.png").string()},
        {"export", {"DialType=0", (dir / "a.jpg").string(), "1"}, (dir / "a.jpg").string()},
        {"render", {"DialType=0", (dir / "a.png").string()}, (dir / "a.png").string()},
        {"render", {"DialType=0", (dir / "a.txt").string()}, (dir / "a.txt").string()},
        {"snapshot", {"DialType=0", dir.string(), "10", "20", "30", "21", "6", "2026"},
         (dir / "snap-20260621-102030.jpg").string()},
        {"print", {"DialType=0", "1", (dir / "a.png").string(), "--dpi", "30"}, (dir / "a.png").string()},
        {"print", {"DialType=0", "job", (dir / "a.png").string(), "--dpi", "30"}, (dir / "a-1.png").string()},
        {"print", {"DialType=0", "1", (dir / "a.pdf").string()}, (dir / "a.pdf").string()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), c.command);
        const Verdict v = Decode(qtest::WithFileSizeLimit(kSizeLimit, [&] {
            const Outcome outcome = Qtool(args);
            return Encode(Verdict{outcome.written, outcome.message, {}});
        }));
        EXPECT_FALSE(v.written) << c.command << " " << c.file;
        EXPECT_EQ(v.message, "qtool " + std::string(c.command) + ": Impossibile scrivere il file \"" + c.file +
                                 "\": file troppo grande.\n")
            << c.file;
        EXPECT_TRUE(Names(dir).empty()) << Names(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, Writers, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

}  // namespace
