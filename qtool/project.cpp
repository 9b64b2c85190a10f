// The project arguments the drawing commands share: FILE.qdl, or NAME=VALUE ... over the
// new-project defaults (ProjectArguments.h).
#include <cstdio>
#include <filesystem>

#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "document/Parameters.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Utf8.h"
#include "qtool/Command.h"
#include "qtool/ProjectArguments.h"

namespace qtool {

// Splits at the first '=', so "A=b=c" sets field A to "b=c". Without a name or an '=' it returns
// false and leaves error untouched, which SetFieldArguments uses to tell a malformed argument from
// a refused value. Bytes that are not well-formed UTF-8 are taken as Cp1252 and converted.
bool SetFieldArgument(DialData& dial, const std::string& arg, std::string& error) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    const std::string_view value = std::string_view(arg).substr(eq + 1);
    const std::string stored = qtext::IsWellFormedUtf8(value) ? std::string(value) : qtext::Cp1252ToUtf8(value);
    return SetDialField(dial, std::string_view(arg).substr(0, eq), stored, error);
}

// Works on a copy of the parameters. With anyDialType the copy is given the vertical type, so the
// dial's own type cannot be what is refused, and the dial itself is not changed.
int CheckProjectLimits(const char* command, const DialData& dial, bool anyDialType) {
    DialParameters p;
    GetParameters(dial, p);
    if (anyDialType) p.DialType = DialKind::Vertical;
    const std::string field = FirstBadParameter(p);
    if (field.empty()) return 0;
    std::fprintf(stderr, "qtool %s: %s\n%s\n", command, qdl::kBadFileMessage, field.c_str());
    return 2;
}

// Consumes arguments from first up to the first one without an '='; next then points at that one,
// or equals first if there were no fields. On failure next is not written, though fields before
// the bad one are already set in dial.
int SetFieldArguments(const char* command, DialData& dial, const std::vector<std::string>& args,
                      std::size_t first, std::size_t& next) {
    std::size_t i = first;
    for (; i < args.size() && args[i].find('=') != std::string::npos; ++i) {
        std::string error;
        if (!SetFieldArgument(dial, args[i], error)) {
            if (error.empty()) error = "expected NAME=VALUE, got '" + args[i] + "'";
            std::fprintf(stderr, "qtool %s: %s\n", command, error.c_str());
            return 2;
        }
    }
    next = i;
    return 0;
}

// The callback given to the document captures this and stores the computation's message in
// message_, so the object must stay where it was constructed.
ProjectArguments::ProjectArguments(const char* command, const std::vector<std::string>& args,
                                   ProjectOptions options)
    : command_(command),
      args_(args),
      options_(options),
      doc_({}, [this](DialData& dial) { ComputeDialCatchingMessage(dial, message_); }) {}

// Leaves next_ at the first argument after the project, where the Take methods go on. A
// computation that ends with a message still returns 0; callers learn of it through
// ReportComputeMessage.
int ProjectArguments::Load() {
    DialData& dial = doc_.Dial();
    const std::string first = args_.empty() ? std::string() : args_[0];
    // An '=' rules out a file, so a field whose value ends in ".qdl" is still read as a field.
    if (first.find('=') == std::string::npos && (first.ends_with(".qdl") || first.ends_with(".QDL"))) {
        doc_.NewDocument();
        const ProjectDocument::Result r = doc_.Open(first);
        if (!r.ok) {
            std::fprintf(stderr, "qtool %s: %s\n%s\n", command_, r.message.c_str(), r.detail.c_str());
            return 1;
        }
        fromFile_ = true;
        next_ = 1;
    } else {
        SetNewProjectDefaults(dial);
        if (const int status = SetFieldArguments(command_, dial, args_, 0, next_)) return status;
        // No field was consumed, so the project is missing. Plain defaults are accepted only if
        // the caller's options allow it and there are no arguments at all.
        if (next_ == 0 && !(options_.defaultsWithoutArguments && args_.empty()))
            return Fail("expected FILE.qdl or NAME=VALUE parameters");
        if (const int status = CheckProjectLimits(command_, dial, options_.anyDialType)) return status;
    }
    // Computes only if the dial is not yet marked as defined, and marks it so only when the
    // computation left no message.
    if (!dial.ParametersDefined) {
        ComputeDialCatchingMessage(dial, message_);
        dial.ParametersDefined = message_.empty() ? 1 : 0;
    }
    return 0;
}

std::string ProjectArguments::FileName() const {
    return fromFile_ ? std::filesystem::path(args_[0]).filename().string() : std::string();
}

bool ProjectArguments::ReportComputeMessage() const {
    if (message_.empty()) return false;
    std::fprintf(stderr, "qtool %s: %s\n", command_, message_.c_str());
    return true;
}

// With nothing left, value keeps the caller's default. The argument is consumed only once it has
// parsed and lies within lo and hi, both included; after a failure value may already have changed.
int ProjectArguments::TakeOptionalInt(int& value, int lo, int hi, const char* rangeError) {
    if (Left() == 0) return 0;
    if (!ParseInt(Peek(), value)) return 2;
    if (value < lo || value > hi) return Fail(rangeError);
    ++next_;
    return 0;
}

int ProjectArguments::NoneLeft() const {
    return Left() == 0 ? 0 : Fail("unexpected argument '" + Peek() + "'");
}

int ProjectArguments::Fail(const std::string& text, int status) const {
    std::fprintf(stderr, "qtool %s: %s\n", command_, text.c_str());
    return status;
}

int WriteOutputFile(const char* command, const std::string& path, std::string_view bytes) {
    int errorNumber = 0;
    if (qfile::WriteAtomically(path, bytes, nullptr, false, &errorNumber)) return 0;
    std::fprintf(stderr, "qtool %s: %s\n", command, qfile::CannotWriteMessage(path, errorNumber).c_str());
    return 1;
}

// An unknown dial type only adds a message: the file is still written, and the status tells about
// the writing alone.
int WriteDrawingFile(const char* command, const std::string& path, const std::string& bytes, bool typeKnown) {
    if (!typeKnown) std::fprintf(stderr, "qtool %s: Error in the dial type number !\n", command);
    return WriteOutputFile(command, path, bytes);
}

}  // namespace qtool
