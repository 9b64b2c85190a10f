#pragma once
// The gnomon construction: what the gnomon window writes for a computed dial (a column of
// labelled lengths, angles and points) and which explanatory picture stands beside it. No wx.
//
// What flows in and out
// ---------------------
// BuildStyleDesign reads the dial record and gives the text lines in order, each with its gap
// below the line before (in line units u; the first line's gap is counted from the top of the
// text column), the character-width divisor of the layout and the picture's id. The window
// (view/gui/StyleDesignDlg) only places the lines and copies the picture; the pictures
// themselves are drawn by render/StylePictures. A new dial type gets one case in the switch of
// BuildStyleDesign and, if it needs one, a painter in StylePictures.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DialData;

namespace qrender {

struct StyleDesignLine {
    double gapU = 2;   // distance from the previous line, in line units (trunc(gapU * u) pixels)
    std::string text;  // UTF-8
};

struct StyleDesignText {
    std::vector<StyleDesignLine> lines;
    // The character width is the client width / this (120, or 135 in the long plate layouts).
    int widthDivisor = 120;
    int picture = 0;  // id of the explanatory picture
};

// The words of the window in the interface language ("Ortostilo AD", "gradi", "21-dic", ...):
// given the Italian text, its translation (UTF-8). The default keeps the Italian.
using StyleWords = std::function<std::string(const char* italian)>;

// The construction of `dial`; nothing for a dial type outside 0..14.
std::optional<StyleDesignText> BuildStyleDesign(const DialData& dial, const StyleWords& words = {});

// The foot B of the inclined dial's (type 11) polar style, where its hour lines meet, in the
// dial's coordinates. A style parallel to the plane meets it at infinity along the substyle, its
// hour lines parallel: B is then written as the vertical dial's, |AB| = |AD / tan alpha| from A.
struct StyleFoot {
    double x, y;
};
StyleFoot InclinedStyleFoot(const DialData& dial);

// A part of a unit direction (the polar axis, a sun's) no larger than this is zero but for
// rounding: sines and cosines of degrees are exact to some 1e-16 (the cosine of 90 degrees is
// 6e-17), the turns into a plane's frame add a few such, and an angle the dial stored through
// its degree factor may lie 1e-13 degrees off (the substyle's 90 at the equator, whose cosine
// is -1.5e-15). A line of such a direction that is parallel to a plane but for that part meets
// it beyond 1e14 times AD from A.
inline bool ZeroButForRounding(double unitPart) { return std::fabs(unitPart) <= 1e-14; }

// The coordinate `length` along a unit direction whose part along the coordinate's axis is
// `unitPart`: a part that is zero but for rounding gives 0 (with the sign the product has), also
// at a huge or infinite length (a style parallel to the plane meets it at infinity along the
// substyle, and keeps the coordinate across it at 0).
inline double AlongUnit(double length, double unitPart) {
    if (!ZeroButForRounding(unitPart)) return length * unitPart;
    return std::signbit(length) != std::signbit(unitPart) ? -0.0 : 0.0;
}

// The side the earth's axis leans to down the inclined dial's plane (its y), where the plane
// lies level facing due east or west: there the axis's part down the plane, -cos D cos phi, is
// a product of roundings (the cosine of 90 degrees), and takes the side it has on the planes
// tilted a hair from the level, -sin I sin phi as sin I grows from 0. Its sign decides which
// side of A the foot B lies on across the substyle, and which way the equinoctial line, along
// the plane's slope, leans. Nothing on any other plane, and at the equator, where the part is
// rounding's on the tilted planes too.
std::optional<double> LevelPlaneAxisSlopeSide(const DialData& dial);

// The x of the vertical dial's (type 0) B at a pole: -AD tan D, where the polar style meets the
// wall at every other latitude. At a pole the style stands parallel to the wall and meets it at
// infinity straight above or below that point; the substyle's length times the sine of its
// angle is there infinity times a zero that rounding made (in the southern hemisphere, an angle
// of 180 less a part lost to rounding), and gives no x. Off the poles (the latitude's cosine not
// zero but for rounding), nothing; nothing on a wall facing due south or north either, whose B
// lies straight above or below A at every latitude, its x the substyle's zero with the side
// that the substyle's signs give it beside the pole (where -AD tan D gave the declination's
// rounding, and the picture showed B in the other corner).
std::optional<double> VerticalStyleFootXAtPole(const DialData& dial);

// The foot B of the horizontal dial's (type 1) polar style, on the substyle across A from the
// equinoctial line: to the south (y positive) in the northern hemisphere, where the style
// rises to the north, and to the north in the southern.
StyleFoot HorizontalStyleFoot(const DialData& dial);

// The plate of the plate layout, which holds a style nearly parallel to the plane: its edge EF
// through A along the substyle, |AD| either side of A, and the uprights EG at E and FH at F
// that carry the style through D. The style falls towards its foot B, so the upright on B's
// side is the shorter, |AD| (1 - tan |alpha|). The vertical, horizontal and polar dials put E
// on B's side when alpha >= 0 (EG = |AD| (1 - tan alpha)), the inclined dial E away from B.
struct Plate {
    StyleFoot e, f;
    double eg, fh;
    bool eTowardsB;
};
Plate PlateOf(const DialData& dial);

// The explanatory picture of a triangle or plate construction on a plane that shows B in the
// corner where `b` lies from A (y grows downwards); a plate's picture names the point on B's
// side E or F as `eTowardsB` says.
int PlanePicture(StyleFoot b, bool plate, bool eTowardsB);

}  // namespace qrender
