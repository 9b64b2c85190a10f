#pragma once
// A gettext message catalog (.mo file) read into memory: maps a msgid to its translation.
// No wx: the format is read directly.
#include <string>
#include <string_view>
#include <unordered_map>

namespace qres {

class MoCatalog {
public:
    // Reads a .mo file. False (and an empty catalog) when the file is missing or damaged.
    bool LoadFile(const std::string& path);
    // Reads a .mo image held in memory.
    bool LoadBytes(std::string_view bytes);

    // The translation of `msgid`, or nullptr when the catalog has none (or an empty one).
    const std::string* Find(std::string_view msgid) const;
    std::size_t Size() const { return map_.size(); }
    // The character set the catalog's header names ("UTF-8" when it names none).
    const std::string& Charset() const { return charset_; }

private:
    std::unordered_map<std::string, std::string> map_;
    std::string charset_ = "UTF-8";
};

}  // namespace qres
