/*
 * Reads a date from typed text, guided by a strftime form, and decides what a date field holds
 * while and after it is edited. The form is cut into pieces, which are then matched against the
 * text from left to right. Typed offers a date during editing, Value settles one from the text or
 * falls back on an earlier date, and End does the same and closes the edit. Read adds the field's
 * range check for all of them.
 */
#include "widgets/TypedDate.h"

#include "astro/AstroMath.h"

#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qui {

namespace {

// FormPieces uses Day, Month and Year as indexes into its three counters, so they must stay the
// first three.
enum class Part { Day, Month, Year, Literal };

struct Piece {
    Part part;
    char literal = 0;
};

// The pieces of a strftime form: its day, month and year fields and the characters between
// them. Empty for a form with any other field (a month's name, the weekday) or without all three.
std::vector<Piece> FormPieces(const std::string& form) {
    std::vector<Piece> pieces;
    int fields[3] = {0, 0, 0};
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] != '%') {
            pieces.push_back({Part::Literal, form[i]});
            continue;
        }
        ++i;
        // glibc's flags and a width ("%-d", "%_m", "%4Y") change only the padding shown.
        while (i < form.size() && (std::string_view("-_0^#").find(form[i]) != std::string_view::npos ||
                                   std::isdigit(static_cast<unsigned char>(form[i]))))
            ++i;
        if (i == form.size()) return {};
        const char c = form[i];
        const Part part = c == 'd' || c == 'e' ? Part::Day : c == 'm' ? Part::Month : c == 'Y' || c == 'y' ? Part::Year
                                                                                                    : Part::Literal;
        if (part == Part::Literal) return {};
        // Counting catches repeats as well as gaps: "%d/%d/%Y" fails with two days and no month.
        ++fields[static_cast<int>(part)];
        pieces.push_back({part});
    }
    for (int count : fields)
        if (count != 1) return {};
    return pieces;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<TypedDate> ReadTypedDate(const std::string& whole, const std::string& form, DateTyping typing) {
    constexpr std::string_view kAround = " \t\r\n";
    const std::size_t first = whole.find_first_not_of(kAround);
    if (first == std::string::npos) return std::nullopt;
    const std::string_view text = std::string_view(whole).substr(first, whole.find_last_not_of(kAround) + 1 - first);
    // "%d/%m/%Y" gives five pieces, and " 5 / 3 / 2024 " matches them because blanks are skipped
    // after each number and separator.
    const std::vector<Piece> pieces = FormPieces(form);
    if (pieces.empty()) return std::nullopt;
    TypedDate date;
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && IsBlank(text[at])) ++at;
    };
    for (const Piece& piece : pieces) {
        if (piece.part == Part::Literal) {
            if (IsBlank(piece.literal)) continue;  // the blanks around every separator are skipped
            if (at == text.size() || text[at] != piece.literal) return std::nullopt;
            ++at;
            skipBlanks();
            continue;
        }
        // Reading stops after five digits, which keeps value far from overflow yet still shows
        // that a year is too long.
        const std::size_t start = at;
        int value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < 5)
            value = value * 10 + (text[at++] - '0');
        const std::size_t digits = at - start;
        if (piece.part == Part::Year) {
            // "24" becomes 2024 once typing is complete. Before that it may be the start of a
            // four-digit year, so it is refused.
            if (digits == 2 && typing == DateTyping::Complete)
                value += 2000;
            else if (digits != 4 || value == 0)
                return std::nullopt;
            date.year = value;
        } else {
            if (digits < 1 || digits > 2) return std::nullopt;
            (piece.part == Part::Day ? date.day : date.month) = value;
        }
        skipBlanks();
    }
    if (at != text.size()) return std::nullopt;
    // The month is tested first, so MonthLength is not called with a month outside 1 to 12. 31
    // April stops here.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > MonthLength(date.month, date.year))
        return std::nullopt;
    return date;
}

std::optional<TypedDate> DateField::Read(const std::string& text, DateTyping typing) const {
    std::optional<TypedDate> date = ReadTypedDate(text, form_, typing);
    if (date && !range_.Holds(*date)) date.reset();
    return date;
}

std::optional<TypedDate> DateField::Typed(const std::string& text, const Caret& caret, const TypedDate& held) {
    // This comes before the caret test, so it happens even when no date is returned.
    Begin(held);
    // A caret inside the text, or a selection, means the text is still being changed in the
    // middle.
    if (caret.from != caret.to || caret.to != caret.end) return std::nullopt;
    std::optional<TypedDate> date = Read(text, DateTyping::Typing);
    // A date equal to the held one is no news, so the caller gets nothing.
    if (date == held) date.reset();
    return date;
}

TypedDate DateField::Value(const std::string& text, const TypedDate& held) const {
    // An unreadable or out-of-range text gives the date kept from before typing, or held when none
    // is kept.
    return Read(text, DateTyping::Complete).value_or(beforeTyping_.value_or(held));
}

TypedDate DateField::End(const std::string& text, const TypedDate& held) {
    const TypedDate date = Value(text, held);
    // Value still needs the kept date, so it is dropped only afterwards.
    beforeTyping_.reset();
    return date;
}

}  // namespace qui
