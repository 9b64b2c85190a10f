#pragma once
// qtool subcommand registry. A subcommand is a source file in this folder that defines
//   static int Run(const std::vector<std::string>& args);   // args exclude the subcommand
//   QTOOL_COMMAND("name", "ARGUMENTS ...", "one-line description", Run);
// It writes its result to standard output and returns the process exit status.
#include <string>
#include <string_view>
#include <vector>

#include "render/RasterExport.h"

class wxImage;

struct DialData;
namespace qrender {
struct DialViewState;
}

namespace qtool {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    CommandFn run;
};

// Registers a command; called from static initialisers through QTOOL_COMMAND.
bool RegisterCommand(const Command& command);

// Helpers shared by subcommands.
// Parses a whole string as a number; false (and an error on stderr) when it is not one.
bool ParseInt(const std::string& text, int& value);
bool ParseDouble(const std::string& text, double& value);
// Writes a double with full precision ("%.17g" in the C locale).
std::string FullDouble(double value);
// Computes the dial, catching the messages the computation reports instead of printing them:
// the last one is stored in message (left as it is when there is none).
void ComputeDialCatchingMessage(DialData& dial, std::string& message);
// Writes every computed point of the dial as CSV on standard output; returns the exit status.
int WriteDialCsvToStdout(const DialData& dial);

// Sets one field of the record from a NAME=VALUE argument (SetDialField). A value that is
// well-formed UTF-8, as a terminal gives it, is stored as given; other bytes are read as
// Windows-1252. False when the argument has no name before '=' (error
// left empty: the caller says what it expected) or the field refuses it (error says why).
bool SetFieldArgument(DialData& dial, const std::string& arg, std::string& error);

// The project file reader's limits on the fields (a latitude beyond 90, an empty drawing window,
// ...): 0 when the dial's fields keep them; otherwise the reader's message and the first field
// outside them on stderr, and the exit status 2. With `anyDialType` a dial type outside 0..14
// passes (the exports show what the program does with one).
int CheckProjectLimits(const char* command, const DialData& dial, bool anyDialType = false);
// Writes `bytes` as the whole file `path` (qfile::WriteAtomically: nothing reaches it
// otherwise); on failure says why on stderr with `command` as its prefix. Returns the exit status.
int WriteOutputFile(const char* command, const std::string& path, std::string_view bytes);
// Writes an exported drawing file whole (nothing reaches `path` otherwise), after saying on
// stderr when the dial type was unknown (the file then holds only the frame, axes and
// substyle). Returns the exit status.
int WriteDrawingFile(const char* command, const std::string& path, const std::string& bytes, bool typeKnown);
// Writes a raster picture whole (qrender::WriteRasterFile); on failure says on stderr, as
// WriteOutputFile does, why it could not. Returns the exit status.
int WriteRasterOutput(const char* command, const wxImage& image, const std::string& path,
                      qrender::RasterFormat format);

// Takes the view's simulation fields (SimulationSunAzimuth, SimulationSunElevation,
// SimulationSunDeclination, SimulationDayOfYear, SimulationMode) out of `args`, wherever they
// stand, into `view`; any of them sets SimulationActive. Returns 0, or the exit status after an
// error printed on stderr with `command` as its prefix.
int TakeSimulationFields(const char* command, std::vector<std::string>& args, qrender::DialViewState& view);

}  // namespace qtool

#define QTOOL_CONCAT2(a, b) a##b
#define QTOOL_CONCAT(a, b) QTOOL_CONCAT2(a, b)
#define QTOOL_COMMAND(name, usage, summary, fn)                                       \
    static const bool QTOOL_CONCAT(qtoolRegistered_, __LINE__) =                      \
        ::qtool::RegisterCommand(::qtool::Command{name, usage, summary, fn})
