// The project arguments the drawing commands share: FILE.qdl, or NAME=VALUE ... over the
// new-project defaults.
#include <cstdio>

#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "document/Parameters.h"
#include "document/ProjectDocument.h"
#include "document/ProjectFile.h"
#include "platform/registry/AtomicFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Utf8.h"
#include "qtool/Command.h"

namespace qtool {

bool SetFieldArgument(DialData& dial, const std::string& arg, std::string& error) {
    const auto eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    const std::string_view value = std::string_view(arg).substr(eq + 1);
    const std::string stored = qtext::IsWellFormedUtf8(value) ? qtext::Utf8ToCp1252(value) : std::string(value);
    return SetDialField(dial, std::string_view(arg).substr(0, eq), stored, error);
}

int CheckProjectLimits(const char* command, const DialData& dial, bool anyDialType) {
    DialParameters p;
    GetParameters(dial, p);
    if (anyDialType) p.DialType = 0;
    const std::string field = FirstBadParameter(p);
    if (field.empty()) return 0;
    std::fprintf(stderr, "qtool %s: %s\n%s\n", command, qdl::kBadFileMessage, field.c_str());
    return 2;
}

int LoadProjectArguments(const char* command, const std::vector<std::string>& args, ProjectDocument& doc,
                         std::size_t& next, std::string& message, bool anyDialType) {
    DialData& dial = doc.Dial();
    std::size_t i = 0;
    if (!args.empty() && (args[0].ends_with(".qdl") || args[0].ends_with(".QDL"))) {
        doc.NewDocument();
        const ProjectDocument::Result r = doc.Open(args[0]);
        if (!r.ok) {
            std::fprintf(stderr, "qtool %s: %s\n%s\n", command, r.message.c_str(), r.detail.c_str());
            return 1;
        }
        i = 1;
    } else {
        SetNewProjectDefaults(dial);
        for (; i < args.size() && args[i].find('=') != std::string::npos; ++i) {
            const std::string& arg = args[i];
            std::string error;
            if (!SetFieldArgument(dial, arg, error)) {
                std::fprintf(stderr, "qtool %s: %s\n", command,
                             error.empty() ? ("bad parameter '" + arg + "'").c_str() : error.c_str());
                return 2;
            }
        }
        if (i == 0) {
            std::fprintf(stderr, "qtool %s: expected FILE.qdl or NAME=VALUE parameters\n", command);
            return 2;
        }
        if (const int status = CheckProjectLimits(command, dial, anyDialType)) return status;
    }
    if (!dial.ParametersDefined) {
        ComputeDialCatchingMessage(dial, message);
        dial.ParametersDefined = message.empty() ? 1 : 0;
    }
    next = i;
    return 0;
}

int WriteOutputFile(const char* command, const std::string& path, std::string_view bytes) {
    int errorNumber = 0;
    if (qfile::WriteAtomically(path, bytes, nullptr, false, &errorNumber)) return 0;
    std::fprintf(stderr, "qtool %s: %s\n", command, qfile::CannotWriteMessage(path, errorNumber).c_str());
    return 1;
}

int WriteDrawingFile(const char* command, const std::string& path, const std::string& bytes, bool typeKnown) {
    if (!typeKnown) std::fprintf(stderr, "qtool %s: Error in the dial type number !\n", command);
    return WriteOutputFile(command, path, bytes);
}

}  // namespace qtool
