#pragma once
// The project document without its window classes: it owns the project's DialData for its whole
// life, makes the first unnamed project from the defaults and the parameters kept in the
// settings store, opens and saves project files, and keeps the parameters in the store when it
// is destroyed. The application's document class wraps it and shows the messages it returns.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dial/DialData.h"
#include "document/Parameters.h"

inline constexpr const char* kUndefinedDialMessage = "Definire prima i parametri dell'orologio !";
inline constexpr const char* kErrorCaption = "Errore";
inline constexpr const char* kCannotOpenMessage = "Impossibile aprire il documento.";
inline constexpr const char* kCannotSaveMessage = "Impossibile salvare il documento.";

class ProjectDocument {
public:
    // Computes the record's geometry after a good file has been read.
    using ComputeFn = std::function<void(DialData&)>;

    struct Result {
        bool ok = true;
        std::string message;  // for the user when !ok
        std::string caption;  // its box's caption; empty: the program's name, as every box
        std::string detail;   // the system's reason or the field concerned, when known
        // Why a file could not be opened or written, as the user reads it (Italian, or already in
        // the interface language when it names a value; empty when not known) and the system's
        // error number behind it (0 when none).
        std::string reason;
        int errorNumber = 0;
    };

    // `settingsFile` is the settings store's file (qreg::Store::DefaultPath() in the program);
    // an empty path keeps nothing between runs. `compute` runs after a good file has been read;
    // without one, DialData::ComputeDial. The record's parameters are set only by NewDocument
    // or Open.
    explicit ProjectDocument(std::filesystem::path settingsFile, ComputeFn compute = nullptr);
    // Keeps the current parameters in the settings store, whether or not the dial was computed.
    ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    DialData& Dial() { return *dial_; }
    const DialData& Dial() const { return *dial_; }

    // Width and height of the view's logical page in hundredths of a millimetre.
    int LogicalWidth = 30000;
    int LogicalHeight = 20000;

    // A new unnamed project: the defaults, overwritten by the parameters last kept in the store,
    // then without picture and obstacle outlines. Never computed (ParametersDefined 0).
    bool NewDocument();

    // Reads and checks a project file. A good one replaces the project's parameters, is marked
    // defined and computed. An empty, truncated or unreadable file ("Formato file inatteso.") or
    // one whose values are out of range ("Error while reading file") fails the opening and
    // leaves the current project exactly as it was.
    Result Open(const std::filesystem::path& file);

    // Writes the project file through a temporary file beside it, so that a failure leaves the
    // previous file as it was. Refused with "Definire prima i parametri dell'orologio !"
    // (caption "Errore") while the dial is not computed, and refused as a file that could not
    // be saved when a value lies outside the limits the reader checks (FirstBadParameter; the
    // reason names the field and its value) or a text is longer than it reads: what is saved
    // always opens again. Nothing is written then.
    Result Save(const std::filesystem::path& file) const;

    // The parameters kept in the settings store.
    bool SaveParametersToRegistry() const;
    bool LoadParametersFromRegistry();

private:
    std::unique_ptr<DialData> dial_;
    std::filesystem::path settingsFile_;
    ComputeFn compute_;
};
