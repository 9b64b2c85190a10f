/*
 * Parses a gettext .mo image into a hash map of owned strings. The header gives the byte order and
 * the places of two parallel tables, one of msgids and one of translations, which are walked
 * together by index. Reads go through a bounds-checked reader, and one bad entry rejects the whole
 * catalog.
 */
#include "resources/Catalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace qres {

namespace {

// Words are first read as little-endian whatever the host. A file starting with bytes DE 12 04 95
// then gives kMagic; a big-endian one starts with 95 04 12 DE and gives kMagicSwapped.
constexpr std::uint32_t kMagic = 0x950412deu;
constexpr std::uint32_t kMagicSwapped = 0xde120495u;

struct Reader {
    std::string_view bytes;
    bool swapped = false;

    bool U32(std::size_t offset, std::uint32_t& out) const {
        // Subtracting only after the first test keeps the unsigned difference from wrapping.
        if (offset > bytes.size() || bytes.size() - offset < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
        if (swapped)
            out = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                  (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
        else
            out = (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) |
                  (std::uint32_t(p[1]) << 8) | std::uint32_t(p[0]);
        return true;
    }

    // String number `i` of the table at `table`: its length and offset, checked.
    bool Entry(std::uint32_t table, std::uint32_t i, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        const std::size_t at = std::size_t(table) + std::size_t(i) * 8;
        if (!U32(at, length) || !U32(at + 4, offset)) return false;
        if (offset > bytes.size() || bytes.size() - offset < std::size_t(length)) return false;
        // A view into `bytes`, not a copy, so it lives only as long as they do.
        out = bytes.substr(offset, length);
        return true;
    }
};

}  // namespace

bool MoCatalog::LoadFile(const std::string& path) {
    map_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return LoadBytes(data);
}

bool MoCatalog::LoadBytes(std::string_view bytes) {
    map_.clear();
    charset_ = "UTF-8";
    Reader r{bytes};
    std::uint32_t magic = 0;
    if (!r.U32(0, magic)) return false;
    if (magic == kMagicSwapped)
        r.swapped = true;
    else if (magic != kMagic)
        return false;
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!r.U32(4, revision) || !r.U32(8, count) || !r.U32(12, originals) ||
        !r.U32(16, translations))
        return false;
    // The upper 16 bits are the major revision: 0 and 1 are read, 0x00020000 is refused.
    if ((revision >> 16) > 1) return false;
    // Filled apart and moved in at the end, so damage found halfway leaves the catalog empty, not
    // half loaded.
    std::unordered_map<std::string, std::string> map;
    std::string charset = "UTF-8";
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view id, text;
        if (!r.Entry(originals, i, id) || !r.Entry(translations, i, text)) return false;
        if (id.empty()) {  // the catalog's header: "Content-Type: text/plain; charset=..."
            const auto at = text.find("charset=");
            if (at != std::string_view::npos) {
                auto value = text.substr(at + 8);
                value = value.substr(0, value.find_first_of(" \n;"));
                if (!value.empty()) charset = std::string(value);
            }
            continue;
        }
        // Plural entries hold "singular\0plural": the singular form is the key and the
        // first translation the text.
        if (auto nul = id.find('\0'); nul != std::string_view::npos) id = id.substr(0, nul);
        if (auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
        // Left out, so Find returns nullptr for an untranslated message.
        if (text.empty()) continue;
        // The first of two equal keys wins.
        map.emplace(std::string(id), std::string(text));
    }
    map_ = std::move(map);
    charset_ = std::move(charset);
    return true;
}

const std::string* MoCatalog::Find(std::string_view msgid) const {
    // The pointer returned holds until the next load.
    auto it = map_.find(std::string(msgid));
    return it == map_.end() ? nullptr : &it->second;
}

}  // namespace qres
