/*
 * Keeps a registry-like tree as a flat list of text lines, each carrying the bytes it was read
 * with and what they mean. Parse fills the list, lookups scan it from the top, and changes
 * replace, insert or remove whole lines, so Text can rebuild the file by joining them. A Key holds
 * a Store pointer and an escaped group path, and passes its reads and writes on to Store's Get,
 * Put, Erase and Names. Changes stay in memory and set modified_; Commit writes the file when that
 * flag is set.
 */
#include "platform/registry/Registry.h"

#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qreg {
namespace {

constexpr int kKindText = 1;    // REG_SZ
constexpr int kKindDword = 4;   // REG_DWORD


// Output digits are lower case; HexDigit takes both cases, so hand-edited values still read.
const char kHex[] = "0123456789abcdef";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent escapes back to bytes; false on a malformed escape.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be inside the text: "%41" passes with i + 2 = 2 and size 3, while "%4"
        // fails with 2 >= 2.
        if (i + 2 >= text.size()) return false;
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        // Skips the two digits; the loop's own step then passes the rest of the escape.
        i += 2;
    }
    return true;
}

// The parameter is unsigned so that bytes from 0x80 up give an index of 8 to 15 here; a negative
// char would index before kHex.
void PutEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    return t;
}

// Bytes outside A to Z pass unchanged whatever the locale, so accented characters of a single-byte
// text compare exactly.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Key and value names compare as the registry compares them: ignoring ASCII case.
bool SameName(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal reads as many bytes from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// The stored form of a value: "dword:0000000a", "sz:<escaped text>" or "hex(<kind>):<hex>".
std::string EncodeValue(int kind, std::string_view data) {
    // DWORD data of another length falls through to the hex form below, which keeps its exact
    // size.
    if (kind == kKindDword && data.size() == 4) {
        std::uint32_t v;
        std::memcpy(&v, data.data(), 4);
        std::string out = "dword:";
        // Highest digit first: 300 is written as "dword:0000012c".
        for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 15];
        return out;
    }
    // The short form drops the terminating zero, so it is used only when that zero is the last
    // byte and the only one. Text without a zero, or with one in the middle, is stored as
    // "hex(1):..." and comes back with the same length.
    if (kind == kKindText && !data.empty() && data.find('\0') == data.size() - 1)
        return "sz:" + Store::EncodeText(data.substr(0, data.size() - 1));
    std::string out = "hex(" + std::to_string(kind) + "):";
    for (unsigned char c : data) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// The inverse of EncodeValue. The kind is not reported, and data may hold a partly decoded value
// when the result is false, so callers use it only on success.
bool DecodeValue(std::string_view stored, std::string& data) {
    data.clear();
    if (stored.starts_with("dword:")) {
        std::string_view digits = stored.substr(6);
        // Exactly eight digits fill 32 bits, so the sum below cannot overflow.
        if (digits.size() != 8) return false;
        std::uint32_t v = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        data.assign(reinterpret_cast<const char*>(&v), 4);
        return true;
    }
    if (stored.starts_with("sz:")) {
        if (!Unescape(stored.substr(3), data)) return false;
        // Puts back the zero that EncodeValue left out of the "sz:" form.
        data += '\0';
        return true;
    }
    // The kind between the parentheses is skipped unchecked: "hex(3):0aff" gives the bytes 0A FF,
    // and "hex(3):" is a valid value with no data.
    if (stored.starts_with("hex(")) {
        const std::size_t close = stored.find("):");
        if (close == std::string_view::npos) return false;
        std::string_view digits = stored.substr(close + 2);
        if (digits.size() % 2 != 0) return false;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int hi = HexDigit(digits[i]);
            const int lo = HexDigit(digits[i + 1]);
            if (hi < 0 || lo < 0) return false;
            data += static_cast<char>(hi * 16 + lo);
        }
        return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Key

bool Key::ReadData(std::string_view name, std::string& data) const {
    return store_->Get(path_, name, data);
}

// A missing value, a malformed one and data over 4 bytes all return false with value untouched.
// One byte FF read into 0x11223344 gives 0x112233ff; empty data succeed and change nothing.
bool Key::ReadDword(std::string_view name, std::uint32_t& value) const {
    std::string data;
    if (!ReadData(name, data) || data.size() > 4) return false;
    std::memcpy(&value, data.data(), data.size());  // little-endian: the low-order bytes
    return true;
}

bool Key::ReadInt(std::string_view name, std::int32_t& value) const {
    // Starts from the caller's number, so that data shorter than 4 bytes keep its high-order bytes
    // as in ReadDword.
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (!ReadDword(name, v)) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// Both halves are read into locals that start from the current value, which is assigned only at
// the end. A missing second half therefore cannot leave a mix of old and new bits.
bool Key::ReadDouble(std::string_view name, double& value) const {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    std::uint32_t low = static_cast<std::uint32_t>(bits);
    std::uint32_t high = static_cast<std::uint32_t>(bits >> 32);
    const std::string base(name);
    if (!ReadDword(base + "1", low)) return false;
    if (!ReadDword(base + "2", high)) return false;
    bits = (static_cast<std::uint64_t>(high) << 32) | low;
    std::memcpy(&value, &bits, 8);
    return true;
}

// The limit counts the stored zero too: "abc" is 4 bytes of data and needs a bufferSize of at
// least 4.
bool Key::ReadText(std::string_view name, std::string& value, std::size_t bufferSize) const {
    std::string data;
    if (!ReadData(name, data) || data.size() > bufferSize) return false;
    const std::size_t zero = data.find('\0');
    // Without a zero the position is npos, and substr then takes the data whole.
    value = data.substr(0, zero);
    return true;
}

bool Key::WriteDword(std::string_view name, std::uint32_t value) {
    return store_->Put(path_, name, kKindDword,
                       std::string_view(reinterpret_cast<const char*>(&value), 4));
}

bool Key::WriteInt(std::string_view name, std::int32_t value) {
    return WriteDword(name, static_cast<std::uint32_t>(value));
}

// Each half is a Put of its own, so one double uses two of the writes that FailWritesAfter allows.
bool Key::WriteDouble(std::string_view name, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    const std::string base(name);
    if (!WriteDword(base + "1", static_cast<std::uint32_t>(bits))) return false;
    return WriteDword(base + "2", static_cast<std::uint32_t>(bits >> 32));
}

bool Key::WriteText(std::string_view name, std::string_view value) {
    // Cutting at the first zero leaves the added one as the only zero, which is what EncodeValue
    // needs for the "sz:" form. An empty text is stored as "sz:" alone.
    std::string data(value.substr(0, value.find('\0')));
    data += '\0';
    return store_->Put(path_, name, kKindText, data);
}

bool Key::DeleteValue(std::string_view name) { return store_->Erase(path_, name); }

std::vector<std::string> Key::ValueNames() const { return store_->Names(path_); }

// ---------------------------------------------------------------------------------------------
// Store

std::filesystem::path Store::DefaultPath() {
    return DefaultPath([](const char* name) { return std::getenv(name); });
}

std::filesystem::path Store::DefaultPath(const Environment& environment) {
    std::filesystem::path folder;
    const char* xdg = environment("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is ignored. Without a HOME either, the folder is
    // ".config" under the current directory.
    if (xdg && *xdg == '/') {
        folder = xdg;
    } else {
        const char* home = environment("HOME");
        folder = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return folder / "quadrelio" / "registry.ini";
}

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    std::string bytes;
    int errorNumber = 0;
    if (!qfile::ReadWhole(file_, bytes, nullptr, qfile::kMaxTextFileBytes, &errorNumber)) {
        // A missing file is an empty store; anything else is kept safe from Commit.
        if (errorNumber != ENOENT) loadError_ = qfile::CannotReadMessage(file_.string(), errorNumber);
        return;
    }
    // Loading does not set modified_, so a Commit with no change after it leaves the file alone.
    Parse(bytes);
}

std::unique_ptr<Store> Store::FromText(std::string_view text) {
    auto store = std::unique_ptr<Store>(new Store(std::filesystem::path()));
    store->Parse(text);
    return store;
}

// Sorts each line into Section, Entry or Other. The group of the last valid section carries
// forward: after "[A/B]", the line "x=1" becomes an entry named "x" in group "/A/B".
void Store::Parse(std::string_view text) {
    lines_.clear();
    std::string group;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        Line line;
        line.text = std::string(text.substr(pos, end - pos));
        pos = end;
        // CR LF counts as one line end. With a single character left, compare sees just that one
        // and does not match, so it steps by 1. Text that finishes with a line end gives no extra
        // empty line.
        if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        const std::string_view t = Trim(line.text);
        if (t.empty() || t.front() == '#' || t.front() == ';') {
            // a blank line or a comment
        } else if (t.front() == '[') {
            // EscapeName escapes "]", so the first one closes the path. A header without it, or
            // with an empty path, stays Other, and the lines below keep the previous group.
            const std::size_t close = t.find(']');
            std::string_view path = close == std::string_view::npos ? std::string_view()
                                                                    : t.substr(1, close - 1);
            while (!path.empty() && path.front() == '/') path.remove_prefix(1);
            if (!path.empty()) {
                line.kind = Line::Section;
                // The leading slash gives the same form as GroupPath, so the two compare directly;
                // AppendSection takes it off again when writing.
                group = "/" + std::string(path);
            }
        } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
            // Splits at the first "=", since names have theirs escaped while a text may contain
            // it. The value is not decoded here: a malformed one keeps its line and fails only
            // when read.
            const std::string_view name = Trim(t.substr(0, eq));
            if (!name.empty()) {
                line.kind = Line::Entry;
                line.name = std::string(name);
                line.value = std::string(Trim(t.substr(eq + 1)));
            }
        }
        // Comments and blank lines get the group too, so that DeleteKey removes them together with
        // their key.
        line.group = group;
        lines_.push_back(std::move(line));
    }
}

std::string Store::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        // Whatever line end was read, LF is written, also after the last line.
        text += '\n';
    }
    return text;
}

Store::~Store() = default;

// Escapes whatever could be taken for syntax in a section or entry line, such as "/", "]", "=",
// "%" and blanks: "Line width" becomes "Line%20width".
std::string Store::EscapeName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_' || c == '-')
            out += static_cast<char>(c);
        else
            PutEscaped(out, c);
    }
    return out;
}

// Escaping blanks and control bytes keeps Trim from shortening a text and Parse from splitting it.
// "%" is escaped as well so that Unescape can reverse it: "5% x" becomes "5%25%20x".
std::string Store::EncodeText(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c <= 0x20 || c >= 0x7F || c == '%' || c == '\\' || c == '"' || c == '\'' || c == '$' ||
            c == '#' || c == ';')
            PutEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

// Turns "A\B c" into "/A/B%20c". An empty part, from a leading, trailing or doubled backslash,
// makes the whole result empty, which callers take as an invalid path. A "/" inside a part becomes
// "%2f" and does not split it.
std::string Store::GroupPath(std::string_view keyPath) const {
    if (keyPath.empty()) return std::string();
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = keyPath.find('\\', start);
        const std::string_view part = keyPath.substr(start, end == std::string_view::npos
                                                                ? std::string_view::npos
                                                                : end - start);
        if (part.empty()) return std::string();
        out += '/';
        out += EscapeName(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

bool Store::InGroup(const Line& line, std::string_view group) {
    return SameName(line.group, group);
}

bool Store::GroupExists(std::string_view group) const {
    // A key exists when it has a section of its own or one of its subkeys has.
    for (const Line& line : lines_) {
        // Entries do not count, so a key whose values were all erased still exists. The slash test
        // below accepts "/A/B" as a subkey of "/A" but not "/AB".
        if (line.kind != Line::Section) continue;
        const std::string_view g = line.group;
        if (SameName(g, group) ||
            (g.size() > group.size() && g[group.size()] == '/' &&
             SameName(g.substr(0, group.size()), group)))
            return true;
    }
    return false;
}

// The first match wins, which decides between duplicates. The name must already be escaped, and
// the pointer is good only until lines_ next changes.
const Store::Line* Store::FindEntry(std::string_view group, std::string_view escapedName) const {
    for (const Line& line : lines_)
        if (line.kind == Line::Entry && InGroup(line, group) && SameName(line.name, escapedName))
            return &line;
    return nullptr;
}

// The group must not be empty, or substr(1) throws; Keys are made only with non-empty groups.
// Setting modified_ is left to the callers.
void Store::AppendSection(const std::string& group) {
    Line section;
    section.kind = Line::Section;
    section.text = "[" + group.substr(1) + "]";
    section.group = group;
    lines_.push_back(std::move(section));
}

std::optional<Key> Store::OpenKey(std::string_view path) {
    if (!KeyExists(path)) return std::nullopt;
    return Key(this, GroupPath(path));
}

std::optional<Key> Store::CreateKey(std::string_view path) {
    const std::string group = GroupPath(path);
    if (group.empty()) return std::nullopt;
    if (!GroupExists(group)) {
        // Only a new section marks the store as changed; opening an existing key leaves nothing to
        // commit.
        AppendSection(group);
        modified_ = true;
    }
    return Key(this, group);
}

bool Store::KeyExists(std::string_view path) const {
    const std::string group = GroupPath(path);
    return !group.empty() && GroupExists(group);
}

bool Store::DeleteKey(std::string_view path) {
    const std::string group = GroupPath(path);
    if (group.empty() || !GroupExists(group)) return false;
    // The key's sections and its subkeys' go, each with every line it holds.
    const std::string prefix = group + "/";
    // The slash at the end of the prefix makes deleting "/A" take "/A/B" but leave "/AB".
    std::erase_if(lines_, [&](const Line& line) {
        return SameName(line.group, group) ||
               (line.group.size() > prefix.size() &&
                SameName(std::string_view(line.group).substr(0, prefix.size()), prefix));
    });
    modified_ = true;
    return true;
}

bool Store::Get(const std::string& group, std::string_view name, std::string& data) const {
    if (name.empty()) return false;
    const Line* line = FindEntry(group, EscapeName(name));
    return line && DecodeValue(line->value, data);
}

bool Store::Put(const std::string& group, std::string_view name, int kind, std::string_view data) {
    if (name.empty()) return false;
    // A negative count, the initial state, means no limit; at 0 each write fails before anything
    // changes.
    if (writesLeft_ == 0) return false;
    if (writesLeft_ > 0) --writesLeft_;
    const std::string escaped = EscapeName(name);
    Line entry;
    entry.kind = Line::Entry;
    entry.group = group;
    entry.name = escaped;
    entry.value = EncodeValue(kind, data);
    entry.text = entry.name + "=" + entry.value;
    modified_ = true;
    // Replaces the first match, the one Get reads, and leaves its place in the file. The cast is
    // sound because lines_ belongs to this non-const store.
    if (Line* line = const_cast<Line*>(FindEntry(group, escaped))) {
        *line = std::move(entry);
        return true;
    }
    // A new value goes after the last value of its key (or after the key's section line);
    // a key without a section gets one at the end of the file.
    std::ptrdiff_t at = -1;
    // Lines of kind Other are passed over, so blank lines that close a key stay below the new
    // value: with a section, one entry and a blank line at 0, 1 and 2, the entry goes in at 2.
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (InGroup(lines_[i], group) && lines_[i].kind != Line::Other)
            at = static_cast<std::ptrdiff_t>(i) + 1;
    // Happens when the key has only subkeys, or was deleted while this Key was still open.
    if (at < 0) {
        AppendSection(group);
        at = static_cast<std::ptrdiff_t>(lines_.size());
    }
    lines_.insert(lines_.begin() + at, std::move(entry));
    return true;
}

bool Store::Erase(const std::string& group, std::string_view name) {
    if (name.empty()) return false;
    const std::string escaped = EscapeName(name);
    const std::size_t before = lines_.size();
    // Removes duplicates as well; otherwise a later one would become the value that is read. The
    // section line stays.
    std::erase_if(lines_, [&](const Line& line) {
        return line.kind == Line::Entry && InGroup(line, group) && SameName(line.name, escaped);
    });
    if (lines_.size() == before) return false;
    modified_ = true;
    return true;
}

std::vector<std::string> Store::Names(const std::string& group) const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (line.kind != Line::Entry || !InGroup(line, group)) continue;
        // A value written twice counts once, where it first stands (the first is the one read).
        if (FindEntry(group, line.name) != &line) continue;
        std::string name;
        // A name with a malformed escape is left out, since no lookup through EscapeName could
        // produce it.
        if (Unescape(line.name, name)) names.push_back(name);
    }
    return names;
}

bool Store::Commit(std::string* error) {
    if (!modified_) return true;
    if (!loadError_.empty()) {
        // The file is there but could not be read: writing now would lose what it holds.
        if (error) *error = loadError_;
        return false;
    }
    if (file_.empty()) {
        if (error) *error = "the settings are tied to no file";
        return false;
    }
    int errorNumber = 0;
    if (!qfile::WriteAtomically(file_, Text(), nullptr, true, &errorNumber)) {
        if (error) *error = qfile::CannotWriteMessage(file_.string(), errorNumber);
        return false;
    }
    // Cleared only after a successful write, so a failed Commit can be tried again.
    modified_ = false;
    return true;
}

}  // namespace qreg
