#pragma once
// The arguments of a qtool command that takes a project: (FILE.qdl | NAME=VALUE ...), then the
// command's own arguments, read in order. The project is a project file opened as the program
// opens it (which computes it), or the new-project defaults with the named fields changed,
// checked against the file reader's limits, computed and marked defined. A first argument is
// the project file when it ends in .qdl (or .QDL) and names no field. Every error is said on
// stderr as "qtool COMMAND: ..." and gives the exit status the command returns.
#include <cstddef>
#include <string>
#include <vector>

#include "document/ProjectDocument.h"

namespace qtool {

struct ProjectOptions {
    // A dial type outside 0..14 passes (the exports show what the program does with one).
    bool anyDialType = false;
    // No argument at all is the new-project defaults, not an error.
    bool defaultsWithoutArguments = false;
};

class ProjectArguments {
public:
    ProjectArguments(const char* command, const std::vector<std::string>& args, ProjectOptions options = {});
    ProjectArguments(const ProjectArguments&) = delete;
    ProjectArguments& operator=(const ProjectArguments&) = delete;

    // Reads the project: 0, or the exit status after an error.
    int Load();

    ProjectDocument& Document() { return doc_; }
    DialData& Dial() { return doc_.Dial(); }
    // The project file's name without its folder; empty when the project came from fields.
    std::string FileName() const;

    // What the computation reported (its last message), empty when nothing.
    const std::string& ComputeMessage() const { return message_; }
    // Says the computation's message, when there is one; true then.
    bool ReportComputeMessage() const;

    // The arguments after the project.
    std::size_t Left() const { return args_.size() - next_; }
    const std::string& Peek(std::size_t k = 0) const { return args_[next_ + k]; }
    const std::string& Take() { return args_[next_++]; }
    // An optional whole number: none left keeps `value`; one outside lo..hi is refused with
    // `rangeError`. 0, or the exit status after an error.
    int TakeOptionalInt(int& value, int lo, int hi, const char* rangeError);
    // 0 when every argument has been taken, otherwise the exit status after naming the first
    // one left.
    int NoneLeft() const;

    // Says "qtool COMMAND: text" and returns `status`.
    int Fail(const std::string& text, int status = 2) const;

private:
    const char* command_;
    std::vector<std::string> args_;
    ProjectOptions options_;
    std::string message_;
    ProjectDocument doc_;
    std::size_t next_ = 0;
    bool fromFile_ = false;
};

// Sets the NAME=VALUE fields args[first..] on `dial` (SetFieldArgument); stops at the first
// argument without '=' and returns its index in `next`. 0, or the exit status after an error.
int SetFieldArguments(const char* command, DialData& dial, const std::vector<std::string>& args,
                      std::size_t first, std::size_t& next);

}  // namespace qtool
