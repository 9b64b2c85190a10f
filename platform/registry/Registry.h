#pragma once
// The settings store: the program keeps its settings and last parameters as registry-like keys
// and values ("Software\Vellanor\sciotera\Settings\Display", value "GnomonWidth") in one file
// of its own, $XDG_CONFIG_HOME/quadrelio/registry.ini (~/.config/quadrelio/registry.ini when
// XDG_CONFIG_HOME is not set).
//
// Values have the registry's kinds and data: a DWORD holds 4 bytes, a text (REG_SZ) holds its
// single-byte characters and the terminating zero, and a double is kept as two DWORDs named
// "<name>1" (low-order 32 bits) and "<name>2" (high-order 32 bits). Readers take only the data,
// as the registry does: a value whose data do not fit the reader's buffer fails like a missing
// one. Names and texts round-trip byte for byte (they are escaped in the file).
//
// The file is an INI text: "[Software/Vellanor/sciotera/Parameters]" starts a key, and
// "GnomonWidth=dword:00000064" is a value. It is read as bytes, line by line (LF, CR LF or CR
// ends a line): every line the store does not understand (a comment, a stray byte, a line
// copied from elsewhere) is kept where it stands and written back unchanged, so one bad line
// never costs the values around it.
//
// A Store works on an in-memory copy read when it is made; Commit() writes the whole file
// through a temporary file and a rename, so the file on disk is always either the old or the
// new one. Make a Store for one operation (load the settings, save the parameters, ...) and
// commit it at once: two Stores kept open on one file would overwrite each other's changes.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qreg {

class Store;

// An open key: reads and writes its values. Valid while its Store lives.
class Key {
public:
    const std::string& Path() const { return path_; }

    // DWORD data into `value`. Data shorter than 4 bytes replace only the low-order bytes.
    bool ReadDword(std::string_view name, std::uint32_t& value) const;
    bool ReadInt(std::string_view name, std::int32_t& value) const;
    // The two halves "<name>1" and "<name>2"; `value` changes only when both were read.
    bool ReadDouble(std::string_view name, double& value) const;
    // A text of at most bufferSize - 1 characters and its zero; longer data fail.
    bool ReadText(std::string_view name, std::string& value, std::size_t bufferSize) const;
    // The raw data of a value and whether it exists.
    bool ReadData(std::string_view name, std::string& data) const;

    bool WriteDword(std::string_view name, std::uint32_t value);
    bool WriteInt(std::string_view name, std::int32_t value);
    // "<name>1" first, then "<name>2"; false at the first half that cannot be written.
    bool WriteDouble(std::string_view name, double value);
    // The text's bytes up to its first zero byte, then the terminating zero.
    bool WriteText(std::string_view name, std::string_view value);

    bool DeleteValue(std::string_view name);
    // Value names in the order they stand in the key.
    std::vector<std::string> ValueNames() const;

private:
    friend class Store;
    Key(Store* store, std::string path) : store_(store), path_(std::move(path)) {}
    Store* store_;
    std::string path_;
};

class Store {
public:
    // $XDG_CONFIG_HOME/quadrelio/registry.ini, or $HOME/.config/quadrelio/registry.ini; the
    // variables come from `environment` (a table in tests, which never change their own).
    using Environment = std::function<const char*(const char* name)>;
    static std::filesystem::path DefaultPath();
    static std::filesystem::path DefaultPath(const Environment& environment);

    // Reads `file` when it exists; a missing file is an empty store. A file that cannot be
    // read whole (no access, not a regular file, too large) also starts empty (LoadError()
    // tells why) and is never overwritten: Commit fails.
    explicit Store(std::filesystem::path file = DefaultPath());
    // A store over the given text, tied to no file (Commit fails): for tests and fuzzing.
    static std::unique_ptr<Store> FromText(std::string_view text);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    const std::filesystem::path& FilePath() const { return file_; }
    const std::string& LoadError() const { return loadError_; }

    // An existing key, or nothing. Key paths are backslash separated, without a leading one.
    std::optional<Key> OpenKey(std::string_view path);
    // The key, made when missing.
    std::optional<Key> CreateKey(std::string_view path);
    bool KeyExists(std::string_view path) const;
    bool DeleteKey(std::string_view path);

    // Writes the file when something changed; false (and the message, in the interface
    // language) when it could not be written, in which case the file on disk is untouched.
    bool Commit(std::string* error = nullptr);
    bool Modified() const { return modified_; }
    // The whole file as Commit writes it.
    std::string Text() const;

    // Fault injection for tests: every write after `count` more successful ones fails.
    void FailWritesAfter(int count) { writesLeft_ = count; }

    // Escaping used in the file (exposed for tests).
    static std::string EscapeName(std::string_view name);
    static std::string EncodeText(std::string_view bytes);

private:
    friend class Key;
    // One line of the file: its bytes as read (without the line end) and what it says.
    struct Line {
        enum Kind { Other, Section, Entry };
        Kind kind = Other;
        std::string text;
        std::string group;  // the section's group path ("/Software/..."); "" before any section
        std::string name;   // an entry's name as written (escaped)
        std::string value;  // an entry's stored value
    };

    void Parse(std::string_view text);
    static bool InGroup(const Line& line, std::string_view group);
    bool GroupExists(std::string_view group) const;
    void AppendSection(const std::string& group);
    const Line* FindEntry(std::string_view group, std::string_view escapedName) const;
    std::string GroupPath(std::string_view keyPath) const;
    bool Get(const std::string& group, std::string_view name, std::string& data) const;
    bool Put(const std::string& group, std::string_view name, int kind, std::string_view data);
    bool Erase(const std::string& group, std::string_view name);
    std::vector<std::string> Names(const std::string& group) const;

    std::filesystem::path file_;
    std::vector<Line> lines_;
    std::string loadError_;
    bool modified_ = false;
    int writesLeft_ = -1;
};

// Key paths the program uses.
inline constexpr std::string_view kDisplayKey = "Software\\Vellanor\\sciotera\\Settings\\Display";
inline constexpr std::string_view kPrinterKey = "Software\\Vellanor\\sciotera\\Settings\\Printer";
inline constexpr std::string_view kClipboardKey = "Software\\Vellanor\\sciotera\\Settings\\Clipboard";
inline constexpr std::string_view kGeneralKey = "Software\\Vellanor\\sciotera\\Settings\\General";
inline constexpr std::string_view kParametersKey = "Software\\Vellanor\\sciotera\\Parameters";

}  // namespace qreg
