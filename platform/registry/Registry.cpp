#include "platform/registry/Registry.h"

#include "platform/registry/AtomicFile.h"

#include <cstdlib>
#include <cstring>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace qreg {
namespace {

constexpr int kKindText = 1;    // REG_SZ
constexpr int kKindBinary = 3;  // REG_BINARY
constexpr int kKindDword = 4;   // REG_DWORD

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
        if (i + 2 >= text.size()) return false;
        const int hi = HexDigit(text[i + 1]);
        const int lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void PutEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

wxString ToWx(std::string_view ascii) { return wxString::FromAscii(ascii.data(), ascii.size()); }

std::string FromWx(const wxString& s) {
    const wxScopedCharBuffer b = s.utf8_str();
    return std::string(b.data(), b.length());
}

// The wxFileConfig path of value `name` in the group of a key.
wxString EntryPath(const std::string& group, std::string_view name) {
    return ToWx(group + "/" + Store::EscapeName(name));
}

// The whole settings file as the store would write it.
bool SavedText(wxFileConfig& config, std::string& text) {
    wxMemoryOutputStream out;
    if (!config.Save(out, wxConvUTF8)) return false;
    text.assign(out.GetSize(), '\0');
    if (!text.empty()) out.CopyTo(text.data(), text.size());
    return true;
}

// The stored form of a value: "dword:0000000a", "sz:<escaped text>" or "hex(<kind>):<hex>".
std::string EncodeValue(int kind, std::string_view data) {
    if (kind == kKindDword && data.size() == 4) {
        std::uint32_t v;
        std::memcpy(&v, data.data(), 4);
        std::string out = "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 15];
        return out;
    }
    if (kind == kKindText && !data.empty() && data.find('\0') == data.size() - 1)
        return "sz:" + Store::EncodeText(data.substr(0, data.size() - 1));
    std::string out = "hex(" + std::to_string(kind) + "):";
    for (unsigned char c : data) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

bool DecodeValue(std::string_view stored, std::string& data) {
    data.clear();
    if (stored.starts_with("dword:")) {
        std::string_view digits = stored.substr(6);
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
        data += '\0';
        return true;
    }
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

bool Key::ReadDword(std::string_view name, std::uint32_t& value) const {
    std::string data;
    if (!ReadData(name, data) || data.size() > 4) return false;
    std::memcpy(&value, data.data(), data.size());  // little-endian: the low-order bytes
    return true;
}

bool Key::ReadInt(std::string_view name, std::int32_t& value) const {
    std::uint32_t v = static_cast<std::uint32_t>(value);
    if (!ReadDword(name, v)) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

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

bool Key::ReadText(std::string_view name, std::string& value, std::size_t bufferSize) const {
    std::string data;
    if (!ReadData(name, data) || data.size() > bufferSize) return false;
    const std::size_t zero = data.find('\0');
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

bool Key::WriteDouble(std::string_view name, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    const std::string base(name);
    if (!WriteDword(base + "1", static_cast<std::uint32_t>(bits))) return false;
    return WriteDword(base + "2", static_cast<std::uint32_t>(bits >> 32));
}

bool Key::WriteText(std::string_view name, std::string_view value) {
    std::string data(value.substr(0, value.find('\0')));
    data += '\0';
    return store_->Put(path_, name, kKindText, data);
}

bool Key::DeleteValue(std::string_view name) { return store_->Erase(path_, name); }

std::vector<std::string> Key::ValueNames() const { return store_->Names(path_); }

// ---------------------------------------------------------------------------------------------
// Store

std::filesystem::path Store::DefaultPath() {
    std::filesystem::path folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return folder / "quadrelio" / "registry.ini";
}

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
    wxLogNull quiet;
    std::string bytes;
    std::string error;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec) && !qfile::ReadWhole(file_, bytes, &error))
        loadError_ = error;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    config_ = std::make_unique<wxFileConfig>(in, wxConvUTF8);
    config_->SetExpandEnvVars(false);
    config_->SetRecordDefaults(false);
}

Store::~Store() = default;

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

std::optional<Key> Store::OpenKey(std::string_view path) {
    if (!KeyExists(path)) return std::nullopt;
    return Key(this, GroupPath(path));
}

std::optional<Key> Store::CreateKey(std::string_view path) {
    const std::string group = GroupPath(path);
    if (group.empty()) return std::nullopt;
    if (!config_->HasGroup(ToWx(group))) {
        const wxString old = config_->GetPath();
        config_->SetPath(ToWx(group));  // makes the missing groups
        config_->SetPath(old);
        modified_ = true;
    }
    return Key(this, group);
}

bool Store::KeyExists(std::string_view path) const {
    const std::string group = GroupPath(path);
    return !group.empty() && config_->HasGroup(ToWx(group));
}

bool Store::DeleteKey(std::string_view path) {
    const std::string group = GroupPath(path);
    if (group.empty() || !config_->HasGroup(ToWx(group))) return false;
    modified_ = true;
    return config_->DeleteGroup(ToWx(group));
}

bool Store::Get(const std::string& group, std::string_view name, std::string& data) const {
    if (name.empty()) return false;
    wxString stored;
    if (!config_->Read(EntryPath(group, name), &stored)) return false;
    return DecodeValue(FromWx(stored), data);
}

bool Store::Put(const std::string& group, std::string_view name, int kind, std::string_view data) {
    if (name.empty()) return false;
    if (writesLeft_ == 0) return false;
    if (writesLeft_ > 0) --writesLeft_;
    if (!config_->Write(EntryPath(group, name), ToWx(EncodeValue(kind, data))))
        return false;
    modified_ = true;
    return true;
}

bool Store::Erase(const std::string& group, std::string_view name) {
    if (name.empty()) return false;
    const wxString path = EntryPath(group, name);
    if (!config_->HasEntry(path)) return false;
    modified_ = true;
    return config_->DeleteEntry(path, false);
}

std::vector<std::string> Store::Names(const std::string& group) const {
    // wxFileConfig enumerates entries sorted by name; the order in which they stand in the
    // file (the order of writing) is read back from the file's text.
    std::vector<std::string> names;
    std::string text;
    if (!SavedText(*config_, text)) return names;
    // The section line is the group path without its leading slash, with wx's escaping
    // (our escaped names contain nothing that wx escapes).
    const std::string section = "[" + group.substr(1) + "]";
    bool inside = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[') {
            inside = line == section;
            continue;
        }
        if (!inside) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string escaped = line.substr(0, eq);
        while (!escaped.empty() && escaped.back() == ' ') escaped.pop_back();
        std::string name;
        if (Unescape(escaped, name)) names.push_back(name);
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
    wxLogNull quiet;
    std::string text;
    if (!SavedText(*config_, text)) {
        if (error) *error = "cannot serialise the settings";
        return false;
    }
    if (!qfile::WriteAtomically(file_, text, error, true)) return false;
    modified_ = false;
    return true;
}

}  // namespace qreg
