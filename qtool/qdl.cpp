// qtool qdl-write-default / qdl-dump: the project file from the command line.
#include <cstdio>
#include <memory>

#include "dial/DialFields.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"

namespace {

// Everything is checked before the output is touched, so a refused field leaves an existing FILE
// as it was. Wrong arguments and refused values give 2, a failed write 1.
int WriteDefault(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fprintf(stderr, "usage: qtool qdl-write-default FILE [NAME=VALUE ...]\n");
        return 2;
    }
    DialParameters p = DefaultParameters();
    if (args.size() > 1) {
        // Field arguments can be applied only to a DialData, so a dial with the new-project
        // defaults takes them and GetParameters carries the result back into p. Without fields
        // this detour is skipped.
        auto dial = std::make_unique<DialData>();
        SetNewProjectDefaults(*dial);
        std::size_t next = 1;
        // Starts at 1 because args[0] is the output path, which may therefore contain an '='
        // itself.
        if (const int status = qtool::SetFieldArguments("qdl-write-default", *dial, args, 1, next)) return status;
        // The scan stops at the first argument without an '='; here nothing may follow the fields,
        // so that argument is an error.
        if (next < args.size()) {
            std::fprintf(stderr, "qtool qdl-write-default: expected NAME=VALUE, got '%s'\n", args[next].c_str());
            return 2;
        }
        GetParameters(*dial, p);
    }
    // A file the reader would refuse is not written: the field is named as a refused save names it.
    const std::string tooLong = qdl::TextTooLong(p);
    if (!tooLong.empty()) {
        std::fprintf(stderr, "qtool qdl-write-default: %s: text too long\n", tooLong.c_str());
        return 2;
    }
    const std::string outOfRange = FirstBadParameter(p);
    if (!outOfRange.empty()) {
        std::fprintf(stderr, "qtool qdl-write-default: %s\n", OutOfRangeText(outOfRange, p).c_str());
        return 2;
    }
    return qtool::WriteOutputFile("qdl-write-default", args[0], qdl::EncodeProject(p));
}

// Nothing goes to stdout until the whole file has been read and decoded, so a failed dump prints
// no partial list of fields.
int Dump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: qtool qdl-dump FILE\n");
        return 2;
    }
    std::string bytes;
    std::string error;
    if (!qfile::ReadWhole(args[0], bytes, &error)) {
        std::fprintf(stderr, "Impossibile aprire il documento.\n%s\n", error.c_str());
        return 1;
    }
    DialParameters p = DefaultParameters();
    const qdl::ReadResult r = qdl::DecodeProject(bytes, p);
    if (!r.ok()) {
        // The second line names the field where decoding stopped: "unreadable at" for a bad
        // format, "out of range" for the other failures.
        std::fprintf(stderr, "%s\n%s: %s\n", r.message(),
                     r.status == qdl::ReadStatus::BadFormat ? "unreadable at" : "out of range",
                     r.badField.c_str());
        return 1;
    }
    const std::string version =
        r.hasVersion ? qtext::Format("%d.%d", r.major, r.minor) : std::string("none");
    // Writing by length instead of through a format sends the text out byte for byte, including
    // any '%' or zero byte in a field; 8 is the length of "Version=".
    std::fwrite("Version=", 1, 8, stdout);
    std::fwrite(version.data(), 1, version.size(), stdout);
    std::fputc('\n', stdout);
    const std::string dump = DumpParameters(p);
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    return 0;
}

}  // namespace

QTOOL_COMMAND("qdl-write-default", "FILE [NAME=VALUE ...]",
              "writes a new project's default parameters, with the named fields changed, as a project file (.qdl); "
              "a field outside the project's limits is refused (status 2)",
              WriteDefault);
QTOOL_COMMAND("qdl-dump", "FILE",
              "reads a project file and prints every field as Name=value (or the error, status 1)",
              Dump);
