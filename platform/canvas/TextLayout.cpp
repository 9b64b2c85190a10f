/*
 * Works out where the lines of a text stand in a box, without drawing. LayoutText splits the text
 * at its line breaks, wraps the pieces at blanks if asked, then places each line from its measured
 * width and the flags. Widths come from the caller's measure function, which must use the same
 * font as the given lineHeight. Arithmetic on the box is done in 64 bits and cut back to int when
 * a position is stored.
 */
#include "platform/canvas/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qcanvas {

std::vector<std::string> SplitTextLines(std::string_view text, unsigned flags) {
    std::vector<std::string> lines;
    // Breaks are dropped without a blank in their place: "a\r\nb" becomes "ab".
    if (flags & kTextSingleLine) {
        std::string one;
        for (char c : text)
            if (c != '\r' && c != '\n') one += c;
        lines.push_back(one);
        return lines;
    }
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // CR LF counts as one break, while LF CR counts as two and leaves an empty line
            // between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // Pushed even when empty, so a text ending in a break has an empty last line and the result
    // always holds at least one line.
    lines.push_back(current);
    return lines;
}

namespace {

// A box may reach the ends of the int range (a point far beyond a window stops there), where
// its width, its middle or a line's offset does not fit an int: they are worked out in 64 bits
// and a position stops at the range's ends.
using Wide = std::int64_t;
int Saturated(Wide v) { return static_cast<int>(std::clamp<Wide>(v, INT_MIN, INT_MAX)); }

// One line cut at blanks into lines no wider than `width` (a longer word stays whole).
void AppendWrapped(const std::string& line, int width, const std::function<int(std::string_view)>& measure,
                   std::vector<std::string>& out) {
    std::string current;
    // Tells "no word yet" from an empty first word, which a leading blank produces; that blank is
    // then kept.
    bool started = false;
    std::size_t start = 0;
    for (;;) {
        // At 50 units per character and a width of 150, "a b c" first takes "a b" (150, fits),
        // then "a b c" (250) is too wide, so "c" starts a new line.
        const std::size_t blank = line.find(' ', start);
        const std::string word = line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        if (!started) {
            current = word;
            started = true;
        } else if (measure(current + ' ' + word) <= width) {
            current += ' ' + word;
        } else {
            out.push_back(current);
            current = word;
        }
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    out.push_back(current);
}

}  // namespace

Rect LaidOutBounds(const TextLayoutResult& layout) {
    if (layout.lines.empty()) return Rect{};
    const Point first = layout.lines.front().topLeft;
    // Lines go down in y, so the bottom is the last line's top less one line height: tops 1000 and
    // 885 with height 115 give 770.
    Rect r{first.x, first.y, first.x, layout.lines.back().topLeft.y - layout.lineHeight};
    for (const TextLine& line : layout.lines) {
        r.left = std::min(r.left, line.topLeft.x);
        r.right = std::max(r.right, line.topLeft.x + line.width);
    }
    return r;
}

TextLayoutResult LayoutText(std::string_view text, const Rect& box, unsigned flags, int lineHeight,
                            const std::function<int(std::string_view)>& measure) {
    TextLayoutResult result;
    result.lineHeight = lineHeight;
    result.clip = (flags & kTextNoClip) == 0;
    // Line height and clip are already set, so an empty text still reports them, with no lines.
    if (text.empty()) return result;
    std::vector<std::string> lines = SplitTextLines(text, flags);
    const bool single = (flags & kTextSingleLine) != 0;
    const Wide width = Wide{box.right} - box.left;
    if (!single && (flags & kTextWordBreak)) {
        std::vector<std::string> wrapped;
        for (const std::string& line : lines) AppendWrapped(line, Saturated(width), measure, wrapped);
        lines = std::move(wrapped);
    }
    // Top of the first line (y up: lines go toward smaller y).
    Wide top = box.top;
    // Box 1000 to 600 with a line of 100: the top is 1000 - 300 / 2 = 850, leaving 150 above and
    // below. Centring wins if both flags are set; bottom alignment would give 700.
    if (single && (flags & kTextVCenter))
        top = box.top - (Wide{box.top} - box.bottom - lineHeight) / 2;
    else if (single && (flags & kTextBottom))
        top = Wide{box.bottom} + lineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        line.text = lines[i];
        line.width = measure(line.text);
        Wide x = box.left;
        // Centring also wins over right alignment. A line of 1200 in a width of 1000 starts 100
        // left of the box, overhanging evenly.
        if (flags & kTextCenter)
            x = box.left + (width - line.width) / 2;
        else if (flags & kTextRight)
            x = Wide{box.right} - line.width;
        line.topLeft = Point{Saturated(x), Saturated(top - static_cast<Wide>(i) * lineHeight)};
        result.lines.push_back(std::move(line));
    }
    return result;
}

// Names follow the fixed order of the calls below, and a bit not listed there leaves no trace.
// LEFT appears only when no name was added.
std::string TextFlagsName(unsigned flags) {
    std::string s;
    auto add = [&](unsigned f, const char* name) {
        if (flags & f) {
            if (!s.empty()) s += '|';
            s += name;
        }
    };
    add(kTextCenter, "CENTER");
    add(kTextRight, "RIGHT");
    add(kTextVCenter, "VCENTER");
    add(kTextBottom, "BOTTOM");
    add(kTextSingleLine, "SINGLELINE");
    add(kTextNoClip, "NOCLIP");
    add(kTextWordBreak, "WORDBREAK");
    return s.empty() ? std::string("LEFT") : s;
}

}  // namespace qcanvas
