#pragma once
// Where the lines of a DrawText call go, by the classic Windows rules the drawing routines
// are written against:
//  - lines break at CR LF (a lone CR or LF also breaks), unless kTextSingleLine;
//  - with kTextWordBreak (and without kTextSingleLine) a line also breaks at a blank where the
//    next word would pass the box's right edge; the blank goes, and a word wider than the box
//    stays whole on its own line;
//  - each line is left-aligned at the box's left edge, or centred (kTextCenter), or
//    right-aligned (kTextRight);
//  - the first line's top is the box's top; vertical centring (kTextVCenter) and bottom
//    alignment (kTextBottom) apply only to a single-line call;
//  - without kTextNoClip the text is clipped to the box.
// Works in logical units with y growing upward: a line's top has the larger y.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qcanvas {

struct TextLine {
    std::string text;  // the line's bytes, without line-break characters
    Point topLeft;     // logical position of the line's top-left corner
    int width = 0;     // logical width as measured
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    bool clip = false;  // the caller must clip to the box (kTextNoClip absent)
};

// `measure` gives the logical width of one line of text with the current font.
TextLayoutResult LayoutText(std::string_view text, const Rect& box, unsigned flags, int lineHeight,
                            const std::function<int(std::string_view)>& measure);

// The rectangle the laid-out lines take (y up: `top` above `bottom`); none for no lines.
Rect LaidOutBounds(const TextLayoutResult& layout);

// Splits text into lines by the rules above (kTextSingleLine keeps one line, dropping
// CR and LF).
std::vector<std::string> SplitTextLines(std::string_view text, unsigned flags);

// The flags as text ("CENTER|VCENTER|NOCLIP", "LEFT" for none), for logs and tests.
std::string TextFlagsName(unsigned flags);

}  // namespace qcanvas
