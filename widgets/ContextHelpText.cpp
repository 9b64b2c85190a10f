/*
 * A help request passes through two lookups here: a control id gives a context id from a dialog's
 * pair table, and that id gives a text parsed out of the help file. Parse makes one pass over the
 * file, gathering lines in a buffer that is stored when the next topic line or the end of the file
 * closes it. A miss gives 0 in the first lookup and an empty string in the second.
 */
#include "widgets/ContextHelpText.h"

#include <charconv>

namespace qui {

int ContextIdFor(const ContextHelpPairs& pairs, int controlId) {
    if (controlId <= 0) return 0;
    for (const ContextHelpPair& pair : pairs) {
        if (pair.controlId == 0 && pair.contextId == 0) break;
        if (pair.controlId == controlId) return pair.contextId;
    }
    return 0;
}

namespace {

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The number after ".topic", or 0 when the line holds no positive number.
int TopicNumber(std::string_view rest) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    int id = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // from_chars reports a value too large for int through ec, and text left after the number
    // refuses the line: "12 a" gives 0, not 12.
    if (ec != std::errc() || id <= 0 || !TrimRight(std::string_view(end, rest.data() + rest.size() - end)).empty())
        return 0;
    return id;
}

}  // namespace

ContextHelpTexts ContextHelpTexts::Parse(std::string_view fileText) {
    ContextHelpTexts result;
    if (fileText.substr(0, 3) == "\xEF\xBB\xBF") fileText.remove_prefix(3);
    int current = -1;  // -1 before the first topic, 0 inside a skipped one
    std::string text;
    const auto close = [&] {
        const auto first = text.find_first_not_of('\n');
        // A topic holding nothing but blank lines is not stored, so its number is missing from Ids
        // as well.
        if (current > 0 && first != std::string::npos) {
            text.erase(0, first);
            text.erase(text.find_last_not_of('\n') + 1);
            result.texts_.emplace(current, text);  // a number given twice keeps its first text
        }
        text.clear();
    };
    std::size_t start = 0;
    while (start <= fileText.size()) {
        std::size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos) end = fileText.size();
        const std::string_view line = TrimRight(fileText.substr(start, end - start));
        start = end + 1;
        // A blank or the line's end must follow the word, so ".topics" stays ordinary text.
        if (line.substr(0, 6) == ".topic" && (line.size() == 6 || line[6] == ' ' || line[6] == '\t')) {
            close();
            current = TopicNumber(line.substr(6));
            continue;
        }
        if (current <= 0 || (!line.empty() && line.front() == ';')) continue;
        text.append(line);
        text += '\n';
    }
    close();
    return result;
}

std::string ContextHelpTexts::Text(int contextId) const {
    const auto it = texts_.find(contextId);
    return it == texts_.end() ? std::string() : it->second;
}

std::vector<int> ContextHelpTexts::Ids() const {
    std::vector<int> ids;
    for (const auto& [id, text] : texts_) ids.push_back(id);
    return ids;
}

}  // namespace qui
