/*
 * Decodes, measures, cuts, composes and converts UTF-8 text. DecodeUtf8 decides what counts as a
 * character: it returns the length of the well-formed sequence at the front, or 0, and the other
 * readers advance by that length. Each of them settles what a 0 means: a refusal, a character of
 * one byte, a byte copied unchanged or a '?'. AppendUtf8 works the other way and serves the
 * conversion from UTF-16.
 */
#include "platform/text/Utf8.h"

#include <glib.h>

namespace qtext {

namespace {

// Bytes of one character: a well-formed sequence, or one byte that begins none.
std::size_t CharacterBytes(std::string_view s) {
    char32_t cp = 0;
    const std::size_t n = DecodeUtf8(s, cp);
    // Never 0, so the loops that step by it always advance, even over malformed bytes.
    return n == 0 ? 1 : n;
}

}  // namespace

// Returns 0 for an empty text as well as for a malformed or cut-off sequence, and then leaves `cp`
// unchanged.
std::size_t DecodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    const unsigned char b = static_cast<unsigned char>(s[0]);
    std::size_t extra = 0;
    char32_t value = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    // The lead byte gives the length and the top bits. For E2 82 AC, `extra` is 2 and `value`
    // starts at 0x2; the loop shifts in 0x02 and 0x2C, six bits each, which makes 0x20AC.
    if ((b & 0xE0) == 0xC0) {
        value = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        value = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        value = b & 0x07;
        extra = 3;
    } else {
        return 0;
    }
    // `extra` leaves out the lead byte, so a size equal to it is one byte short; the reads of s[k]
    // rely on this.
    if (s.size() <= extra) return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[k]);
        if ((c & 0xC0) != 0x80) return 0;
        value = (value << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    if ((extra == 1 && value < 0x80) || (extra == 2 && value < 0x800) ||
        (extra == 3 && (value < 0x10000 || value > 0x10FFFF)) || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    cp = value;
    return extra + 1;
}

bool IsWellFormedUtf8(std::string_view s) {
    for (char32_t cp = 0; !s.empty(); ) {
        const std::size_t n = DecodeUtf8(s, cp);
        if (n == 0) return false;
        s.remove_prefix(n);
    }
    return true;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += CharacterBytes(s.substr(i))) ++count;
    return count;
}

// The result is a view into the bytes of `s`, cut between characters; a text shorter than `chars`
// comes back whole.
std::string_view Utf8Prefix(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < chars && i < s.size(); ++k) i += CharacterBytes(s.substr(i));
    return s.substr(0, i);
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        // Tested before the three-byte case, which would otherwise write surrogates as sequences
        // that DecodeUtf8 refuses.
        out.push_back('?');
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string ComposedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        std::size_t run = 0;
        for (char32_t cp = 0; run < utf8.size();) {
            const std::size_t n = DecodeUtf8(utf8.substr(run), cp);
            // A zero byte decodes as a valid character of length 1, so it needs its own test to
            // end the stretch.
            if (n == 0 || cp == 0) break;
            run += n;
        }
        if (run == 0) {
            out.push_back(utf8.front());
            utf8.remove_prefix(1);
            continue;
        }
        // GLib's normaliser stops at a zero byte and refuses malformed UTF-8: the stretch holds neither.
        gchar* nfc = g_utf8_normalize(utf8.data(), static_cast<gssize>(run), G_NORMALIZE_NFC);
        // GLib allocates the result, so it is copied into `out` before being freed; if there is
        // none, the stretch goes in uncomposed.
        out += nfc ? std::string_view(nfc) : utf8.substr(0, run);
        g_free(nfc);
        utf8.remove_prefix(run);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char32_t u = utf16[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra ++i steps over the second half.
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);  // a lone surrogate becomes '?'
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t cp = 0;
        const std::size_t n = DecodeUtf8(utf8, cp);
        if (n == 0) {
            // One '?' for each refused byte: a text ending in the cut-off E2 82 gives two.
            out.push_back(u'?');
            utf8.remove_prefix(1);
            continue;
        }
        // No surrogate can arrive here, as DecodeUtf8 refuses them, so one unit is enough below
        // 0x10000.
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        }
        utf8.remove_prefix(n);
    }
    return out;
}

}  // namespace qtext
