#pragma once
// The printed gnomon construction (print section 2): the heading, a table of the gnomon's
// lengths, angles and construction points (or, on the analemmatic dials, the movable gnomon's
// date scale) ruled on a grid of tenths of the page, and the explanatory picture of the gnomon
// window drawn into a box of the page with the picture's own proportions. The layout is a
// wx-free list of rules, text cells and the picture; the page routine only draws it. No wx.
#include <array>
#include <string>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "print/PageContext.h"
#include "print/PageFrame.h"

namespace qprint {

struct StyleDesignCell {
    qcanvas::Rect box;
    std::string text;  // UTF-8
};

struct StyleDesignLayout {
    std::array<qcanvas::Rect, 3> heading;  // title, place name, coordinates
    std::vector<std::pair<qcanvas::Point, qcanvas::Point>> rules;
    std::vector<StyleDesignCell> cells;  // in drawing order
    int picture = 0;                     // the gnomon window's picture id, 0 none
    qcanvas::Rect pictureBox;            // the picture's place, its height from its proportions
};

// The layout of the page for `dial` on a drawing page of `page` size; `portraitPrint` is a
// printing job in portrait (the narrow column layout).
StyleDesignLayout BuildStyleDesignLayout(const DialData& dial, PageSize page, bool portraitPrint);

void PrintStyleDesignPage(PageContext& ctx);

}  // namespace qprint
