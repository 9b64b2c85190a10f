#pragma once
// The vocabulary every dial renderer draws its lines with, and the standard procedure of the
// line families (horizon clip, date lines, horizon curve, Italian, Babylonian, twilight,
// temporal, ascendant, ecliptic, azimuth, elevation and French hours, lemniscates, noon line).
// The dial types that follow this procedure differ only by a `DialRules` value: which points
// are lit, how date lines treat absent points and count to their glyph, which families are
// extended, which way the curves are traced, ... A new type of this kind is a new DialRules and
// a gnomon, not new drawing code. No wx.
//
// Terms:
//  - absent point: |X| >= 1e10 or |Y| >= 1e10;
//  - usable point: present and lit by the renderer's lit test;
//  - polyline drawing: absent points are skipped (the line bridges them); a lit point is drawn
//    to when the pen is down, else moved to with the pen put down; a present unlit point is
//    moved to and lifts the pen; every line starts with the pen up;
//  - whole and half lines alternate; a half line (dashed pen) is drawn only with `Mezzore`;
//  - the end of a line is its last present point in tracing order; it ends lit when the pen
//    is down there.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dial/LitTest.h"
#include "render/DialDrawing.h"

namespace qrender {

using qdial::LitTest;
using qdial::PlaneFacing;

// Families that get extended straight lines when `ExtendLines` is set (the elevation lines'
// extension, their whole curves, is drawn on every type).
enum ExtendedFamily : unsigned {
    kExtendItalian = 1,
    kExtendBabylonian = 2,
    kExtendAscendant = 4,
    kExtendAzimuth = 8,
    kExtendFrench = 16,
    kExtendAll = 31,
};

// The horizon clip with `Orizzonte`: which part of the drawing window stays drawn.
enum class HorizonClip {
    None,
    BelowFoot,         // y from max(YMin, 0) to max(YMax, 0)
    BelowHorizonLine,  // y from max(YMin, H) to max(YMax, 0), H the sunrise line's height
    AboveHorizonLine,  // y from YMin to min(YMax, H), its lower edge 0.4 mm further down
};

// The horizon curve (element 5).
enum class HorizonCurve {
    Lit,       // with `Orizzonte`: the sunrise and sunset curves where lit
    Boundary,  // always: the sunrise and sunset curves through every present point, or the
               // circle of `EllipseRadius` at a latitude of magnitude 66.5 or more
};

struct DateLineRules {
    LitTest first;            // point 0
    LitTest later;            // points 1 to 240
    int glyphCountStart = 99;  // the glyph count until the first break
    int glyphAt = 3;           // the count of segments inside the window that places the glyph
    bool moveToUnusableFirst = true;  // an unusable point 0 is moved to, as later ones are
    // The glyphs are placed walking the lines from their last point back (drawn as ever from
    // the first): a wall facing east marked as its mirror image, the wall facing west.
    bool markFromEnd = false;
};

// Whether a wall faces east: its declination (positive to the west) lies between -180 and 0. It is
// the mirror image of the wall facing west at the opposite declination, its lines walked in
// the opposite order of the day.
bool FacesEast(const DialData& dial);

struct DialRules {
    LitTest lit;                                  // every computed point
    std::optional<LitTest> elevationLit;          // the elevation lines, when they differ
    std::optional<LitTest> ascendantExtendedLit;  // the scan of the extended ascendant lines, when it differs
    DateLineRules dates;
    HorizonClip clip = HorizonClip::BelowFoot;
    HorizonCurve horizon = HorizonCurve::Lit;
    // Seven families (horizon curve, Italian, Babylonian, twilight, temporal, ecliptic and French
    // hours) traced from their last point to their first.
    bool reversed = false;
    unsigned extended = kExtendAll;
    // With `Orizzonte`, what the usable points of the extended Italian and Babylonian lines must
    // also pass.
    std::optional<LitTest> extendedHorizon;
    bool intervalSameColumn = true;  // interval labels skip two ends in the same column
    int frenchLastRecord = 47;       // the last French hour line (48: hour 24)
    bool frenchNumberZero = true;    // the French line of record 0 is numbered
    bool frenchLabelsFromV = false;  // French and lemniscate labels hang from y - 3v, not y - 3u
    bool lemniscates = true;
    bool lemniscateAnchorPresent = false;  // a lemniscate label needs its anchor point present
    // South of the equator a line's number has its own place at the December end of the line
    // (the local summer), where the north has it at the June end. The equatorial faces keep the
    // end their face sees, so that each face at -phi is the mirror image of the other at phi.
    bool southernSummerPlace = true;
    // South of the equator the dial is its northern twin turned upside down (the ground and the
    // polar plane): a number hangs above its place, as the twin's hangs below.
    bool southUpsideDown = false;
    bool noonLine = true;  // the noon line of the bell, with its switch (drawn where `lit` lights it)
    // The hour lines are rays from the gnomon's foot, their numbers' places at their inner ends
    // (the equatorial faces): a number stands on its line carried on past that end towards the
    // foot, where no other line is as near; hung below the end, it stood at the next line's.
    bool numbersTowardFoot = false;

    const LitTest& ElevationLit() const { return elevationLit ? *elevationLit : lit; }
    const LitTest& AscendantExtendedLit() const { return ascendantExtendedLit ? *ascendantExtendedLit : lit; }
    // Whether the lines' local summer, where their numbers have their own places, is at their
    // first point (21 December) rather than their last (21 June).
    bool SummerAtFirstPoint(const DialData& dial) const { return southernSummerPlace && dial.Latitude < 0; }
    // Whether the hour families' numbers (traced from the last point when `reversed`) have their
    // own places at the lines' first point.
    bool HoursNumberedAtFirstPoint(const DialData& dial) const { return SummerAtFirstPoint(dial) != reversed; }
};

inline bool IsAbsent(const DialPoint& p) { return IsAbsentCoordinate(p.X, p.Y); }
// XMin < X < XMax and YMin < Y < YMax.
bool StrictlyInsideWindow(const DialData& dial, const DialPoint& p);

// The pen of one polyline, up at the start: a lit point is joined while the pen is down, else
// moved to with the pen going down; an unlit point is moved to and lifts the pen.
struct PolylinePen {
    bool down = false;
    void Step(qcanvas::Canvas& canvas, qcanvas::Point at, bool lit) {
        if (lit && down) {
            canvas.LineTo(at);
            return;
        }
        canvas.MoveTo(at);
        down = lit;
    }
};

// Keeps the pen and brush in force when an element starts and puts them back at its end; the
// second form also sets the text colour and the font of the element's labels.
class ElementScope {
public:
    explicit ElementScope(DialDrawing& d);
    ElementScope(DialDrawing& d, std::int32_t textColor, const qcanvas::Font& font);
    ~ElementScope();
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;

private:
    DialDrawing& d_;
    qcanvas::Pen pen_;
    qcanvas::Brush brush_;
};

// The window a line's number stands in: the clip the renderer left in force (the drawing
// window, or its horizon clip), the drawing window in print preview, which clips nothing.
qcanvas::Rect LabelWindow(const DialDrawing& d);
// Whether a logical point lies in a window, its edges included.
inline bool InsideWindow(const qcanvas::Rect& window, qcanvas::Point at) {
    return std::min(window.left, window.right) <= at.x && at.x <= std::max(window.left, window.right) &&
           std::min(window.top, window.bottom) <= at.y && at.y <= std::max(window.top, window.bottom);
}
// A segment of a line whose ends both lie in the row (or column) just beyond an edge of the
// window, moved onto that edge; any other as it is. A line computed along the edge (the sunset
// line along the horizon at the equator) has its points some units in the last place on either
// side of it, and where the edge's exact position is a whole number of logical units, truncation
// puts those beyond it into the next row: the line is drawn along the edge all the same (its
// stroke straddles it) and is numbered there.
inline std::pair<qcanvas::Point, qcanvas::Point> OntoWindowEdge(const qcanvas::Rect& window, qcanvas::Point a,
                                                                qcanvas::Point b) {
    const auto onto = [](int& u, int& v, int e1, int e2) {
        const std::int64_t lo = std::min(e1, e2), hi = std::max(e1, e2);
        if (u != v) return;
        if (u == lo - 1) u = v = static_cast<int>(lo);
        else if (u == hi + 1) u = v = static_cast<int>(hi);
    };
    onto(a.x, b.x, window.left, window.right);
    onto(a.y, b.y, window.top, window.bottom);
    return {a, b};
}

// Where a line's number goes. A line has a place of its own for it (most lines: the end of the
// local summer, when lit); where that place is not lit or lies outside the window, the number
// goes to the end of the line's drawn part inside the window nearest that place: the end of the
// last drawn piece before it (where a segment leaves the window, its crossing with the window's
// edge; where the line stops being lit, its last lit point), or, when nothing is drawn inside the
// window before it, the start of the first piece after it. A line drawn nowhere inside the
// window gets none, and neither does a line that only touches the window (a piece whose part
// inside is a single point of its edge).
class LabelAnchor {
public:
    explicit LabelAnchor(const qcanvas::Rect& window)
        : window_(window),
          xMin_(std::min(window.left, window.right)),
          xMax_(std::max(window.left, window.right)),
          yMin_(std::min(window.top, window.bottom)),
          yMax_(std::max(window.top, window.bottom)) {}
    // Each present point in drawing order; `drawn` when a segment was drawn to it from the
    // present point before.
    void Add(qcanvas::Point at, bool drawn) {
        const bool inside = Inside(at);
        if (drawn && havePrevious_) {
            if (previousInside_ && inside) {
                // Most segments lie whole inside: the piece is the segment itself.
                if (OnlyTouches(previous_, at)) {
                } else if (!passed_) before_ = at;
                else if (!after_) after_ = previous_;
            } else {
                AddOutside(previous_, at);
            }
        }
        previous_ = at;
        previousInside_ = inside;
        havePrevious_ = true;
    }
    // The walk goes past the line's own place for its number (without a call, the place is the
    // line's end).
    void PassOwnPlace() { passed_ = true; }
    // `own`: the line's own place when it is lit there. None while no piece of the line is drawn
    // inside the window (a lit point alone draws nothing).
    std::optional<qcanvas::Point> At(const std::optional<qcanvas::Point>& own) const;

private:
    bool Inside(qcanvas::Point at) const { return xMin_ <= at.x && at.x <= xMax_ && yMin_ <= at.y && at.y <= yMax_; }
    // A segment drawn as a point on the window's edge only touches it (where a family's lines
    // meet on the horizon line).
    bool OnlyTouches(qcanvas::Point from, qcanvas::Point to) const {
        return from == to && (to.x == xMin_ || to.x == xMax_ || to.y == yMin_ || to.y == yMax_);
    }
    // A segment drawn from `from` to `to` with an end outside the window.
    void AddOutside(qcanvas::Point from, qcanvas::Point to);
    // A segment drawn from `from` to `to` that runs past the window's edges.
    void AddClipped(qcanvas::Point from, qcanvas::Point to);

    qcanvas::Rect window_;
    int xMin_, xMax_, yMin_, yMax_;  // the window's bounds, the edges included
    bool havePrevious_ = false;
    bool previousInside_ = false;
    qcanvas::Point previous_;
    bool passed_ = false;
    std::optional<qcanvas::Point> before_;  // the end of the last piece before the own place
    std::optional<qcanvas::Point> after_;   // the start of the first piece after it
};

// Where a lemniscate's number goes when the turn is not lit at its summer point or that point
// lies outside the window: the drawn day point inside the window nearest the summer point in
// the order of the days (the earlier of two as near).
class NearestToJune {
public:
    explicit NearestToJune(const qcanvas::Rect& window, int summerDay = 171) : window_(window), summer_(summerDay) {}
    // Each day point of the turn (day -11 for 21 December before the June point), `drawn` when
    // it is present and lit.
    void Add(int day, qcanvas::Point at, bool drawn);
    const std::optional<qcanvas::Point>& At() const { return at_; }

private:
    qcanvas::Rect window_;
    int summer_;
    std::optional<qcanvas::Point> at_;
    int from_ = 0;
};

// Result of drawing one line.
struct LineEnd {
    bool present = false;  // the line has a present point
    bool lit = false;      // the pen is down after the last point
    qcanvas::Point at;     // logical point of the last present point
    std::optional<qcanvas::Point> label;  // where its number goes (LabelAnchor)
    bool labelOwn = false;                // the number stands at the line's own lit place
};

// What shows of a number's text: the whole when centred, else its first `chars` bytes.
inline std::string_view ShownText(std::string_view text, std::size_t chars, bool centred) {
    return centred ? text : text.substr(0, chars);
}

// The box of a number, at its line's own place or where it was moved to (where the line leaves
// the window or its light): shifted, as little as it takes, so that the text drawn in it
// (`shown`, left-aligned or `centred`, from the box's top) lies inside the window, where the
// box would hang over the window's edge, as far as the point `at` it hangs from stays inside the
// window. A text that lies inside keeps its box.
qcanvas::Rect NumberBox(DialDrawing& d, qcanvas::Point at, const qcanvas::Rect& box, std::string_view shown,
                        bool centred);
// The box shifted so that a text of size `text` in it lies inside `window` (as NumberBox).
qcanvas::Rect KeptInWindow(const qcanvas::Rect& window, qcanvas::Point at, const qcanvas::Rect& box,
                           qcanvas::Extent text, bool centred);

// Polyline drawing of points first to last of a line (downwards when first > last). The line's
// number has its own place at its last present point, or at its first with `ownAtStart`.
using PointHook = std::function<void(const DialPoint& p, qcanvas::Point at, bool lit)>;
LineEnd DrawPolyline(DialDrawing& d, const DialPoint* points, int first, int last, const LitTest& lit,
                     const PointHook& hook = {}, bool ownAtStart = false);

// The extended straight line through the first two usable points, across the drawing window.
void DrawExtendedLine(DialDrawing& d, const DialPoint* points, int first, int last,
                      const std::function<bool(const DialPoint&)>& usable);

// Labels. A left label prints the first `chars` bytes of the text left-aligned from the top of
// its box; a centred label prints the whole text centred across its box.
void DrawLeftLabel(DialDrawing& d, const std::string& text, std::size_t chars, const qcanvas::Rect& box);
void DrawCentredLabel(DialDrawing& d, const std::string& text, const qcanvas::Rect& box);
// A centred label that the lines' numbers keep clear of (DialDrawing::numberTexts): a date's
// glyphs, a month.
void DrawStandingLabel(DialDrawing& d, const std::string& text, const qcanvas::Rect& box);
// The drawn style from `from` to `to` (with the gnomon's pen) and a mark at its foot (its box):
// the lines' numbers keep off them as off a standing text (DialDrawing::numberTexts).
void StandingStyle(DialDrawing& d, qcanvas::Point from, qcanvas::Point to);
void StandingMark(DialDrawing& d, const qcanvas::Rect& box);
// The usual box of the labels at a line's end: (x - 2u, y - 3u) to (x + 2u, y - 4v).
qcanvas::Rect EndLabelBox(const DialDrawing& d, qcanvas::Point at);

// The texts of one family as drawn, so that none covers another number of the drawing
// (DialDrawing::numberTexts, of every family). The family is drawn once, on a drawing that keeps
// what is drawn on it, each number asked for where its line is drawn; then its numbers are placed
// and the family is drawn on the canvas it stands for, each number's text where it was asked for.
//
// A number whose text lies whole inside its window in the box it stands in, covering no other
// number of its family that stands so and no number of the families drawn before, and whose own
// point lies by its line's drawn part, is drawn there (readable numbers keep their places). Every other goes to the nearest clear place by its own
// line (qcanvas::PlaceByLine along the line's pieces drawn inside the window, its text within 3
// text heights of them), clear of those and of the numbers placed before it, in the order asked;
// where that leaves out one number whose line only grazes the window, it takes its place first
// and the numbers in its way choose again, where each finds one. Where there is no place a
// number is not drawn. A window too small for the text shifts it along its edge instead.
class FamilyTexts {
public:
    // `offOtherLines`: a number standing within reach of its line where a reader would take it
    // for another line of the family (a line of its colour nearer its text than its own by more
    // than a quarter of the text's height, or two others about as near as its own) stands on its
    // own line carried on past the end it hangs from, or else at its line's other end (hung there
    // as from its own place, kept inside the window), where it reads for its own line; else where
    // it was asked for.
    explicit FamilyTexts(bool offOtherLines = false);
    ~FamilyTexts();
    FamilyTexts(FamilyTexts&&) noexcept;
    FamilyTexts& operator=(FamilyTexts&&) noexcept;

    // Draws the family: `draw(on)` draws it on a drawing of `d` that keeps it (its numbers through
    // Number), then the numbers are placed and everything is drawn on `d`.
    template <class DrawFamily>
    void Draw(DialDrawing& d, DrawFamily draw) {
        draw(Begin(d));
        End();
    }
    // A number to draw, its first `chars` bytes left-aligned (or the whole text `centred`) in
    // `box`: `box` as kept in the window (its text from the box's top); `standing` is the box the
    // number stands in before it is placed (as hung from its line's own place; where it was moved
    // to where its line leaves the window, as kept inside it), the same as `box` unless it had to
    // be shifted. Measured on `d`, the drawing the family is drawn for.
    // `byPoint`: a numeral between two lines, which stands by its point rather than a line.
    void Number(DialDrawing& d, qcanvas::Point at, const qcanvas::Rect& window, const qcanvas::Rect& standing,
                const qcanvas::Rect& box, const std::string& text, std::size_t chars, bool centred,
                bool byPoint = false);

private:
    struct Kept;
    struct Request {
        std::string text;
        std::size_t chars;
        bool centred;
        qcanvas::Rect box;
        qcanvas::Rect window;
        qcanvas::Rect shown;    // what shows of the text (its leading blanks left out), y growing upward
        bool standing = false;  // whole inside the window in the box it stands in
        qcanvas::Point at;      // the point it hangs from
        std::size_t lineFrom, lineTo;  // its line among what is kept
        bool byPoint = false;           // a numeral between two lines
        // Whether its text, where it stands, was found to read for its own line, or no place by
        // its line was (StandOffOtherLines).
        enum class Reading { Unknown, Reads, Nowhere } reading = Reading::Unknown;
        std::string_view Shown() const { return ShownText(text, chars, centred); }
    };
    DialDrawing& Begin(DialDrawing& d);
    void End();
    void StandOffOtherLines();
    // The index among the measured lines (Kept::lines) of the line `r` numbers, where it is read
    // against them: a number by a line, in `window`, the window of the family's first number.
    std::optional<std::size_t> MeasuredLineOf(const Request& r, const qcanvas::Rect& window) const;
    // How far from its line's drawn part a number may stand: 3 text heights.
    static int Reach(const Request& r);
    // The point `r` hangs from: its own, or where that lies farther than Reach from its line's
    // part drawn inside its window, the drawn point nearest it (qcanvas::HangingPoint).
    // `pieces`: the line's pieces drawn inside its window, gathered here where needed.
    using Pieces = std::vector<std::vector<qcanvas::Point>>;
    qcanvas::Point HangingPoint(const Request& r, std::optional<Pieces>& pieces) const;
    std::optional<qcanvas::Rect> ByLine(const Request& r, std::vector<qcanvas::Rect>& drawn) const;
    // A number moved by its line (`movedText`: its text among the drawn) where a reader takes it
    // for another line of the family stands beside its line where it reads for its own, as a
    // standing number does (StandOffOtherLines), clear of the texts drawn; else where it was
    // placed.
    void StandMovedOffOtherLines(std::vector<std::optional<qcanvas::Rect>>& placed,
                                 const std::vector<std::optional<std::size_t>>& movedText);
    // Where one number whose line only grazes the window (qcanvas::DrawnWithinReach) was left
    // out for the numbers moved before it, it takes the place it would have had choosing first,
    // after the readable numbers (the first `standingCount` texts drawn), and the moved numbers
    // in its way choose theirs again after it; kept where each of those finds a place again.
    // `placed`, `movedText` (a moved number's text among the drawn) and `drawnBefore` (how many
    // texts were drawn when a number chose its place) as End holds them.
    void MakeRoomForGrazingLines(std::vector<std::optional<qcanvas::Rect>>& placed,
                                 const std::vector<std::optional<std::size_t>>& movedText,
                                 const std::vector<std::size_t>& drawnBefore, std::size_t standingCount);
    std::optional<qcanvas::Rect> Shifted(const Request& r, std::vector<qcanvas::Rect>& drawn) const;

    DialDrawing* d_ = nullptr;
    std::unique_ptr<Kept> kept_;
    std::vector<Request> requests_;
    bool offOtherLines_ = false;
};

// Roman numerals between the places of the numbers of consecutive lines (temporal and ecliptic
// hours), each kept inside the window as a number is and clear of the numerals before it.
class IntervalLabels {
public:
    explicit IntervalLabels(bool sameColumnRule) : sameColumnRule_(sameColumnRule) {}
    // After each drawn record: its end (the numeral stands between the numbers' places of two
    // lines; a record with none between them leaves the hours on its sides without one), whether
    // it is whole, and its value. Two places in one column get no numeral when the rule says so
    // and both stand at their lines' own places.
    void After(DialDrawing& d, const LineEnd& end, bool whole, double hour, bool draw = true);
    // Draws the family (as FamilyTexts::Draw, each record through After).
    template <class DrawFamily>
    void Draw(DialDrawing& d, DrawFamily draw) {
        kept_ = keptOwn_ = false;
        texts_.Draw(d, draw);
    }

private:
    bool sameColumnRule_;
    bool kept_ = false;
    bool keptOwn_ = false;
    qcanvas::Point at_;
    std::string text_;
    FamilyTexts texts_;
};

// The rows of the drawing window the horizon clip keeps, from `top` to `bottom` in the dial's
// units (its y grows down the window), before they are brought within the window; none where
// `clip` keeps every row. The horizon line is the sunrise line's height at 21 June.
struct ClipRows {
    double top = 0, bottom = 0;
};
std::optional<ClipRows> HorizonClipRows(const DialData& dial, HorizonClip clip);

// Elements shared by every renderer, in drawing order.
void SetHorizonClip(DialDrawing& d, const DialRules& rules);
void DrawDateLines(DialDrawing& d, const DialRules& rules);
void DrawHorizonCurve(DialDrawing& d, const DialRules& rules);
void DrawItalianHours(DialDrawing& d, const DialRules& rules);
void DrawBabylonianHours(DialDrawing& d, const DialRules& rules);
void DrawTwilightHours(DialDrawing& d, const DialRules& rules);
void DrawTemporalHours(DialDrawing& d, const DialRules& rules);
void DrawAscendantLines(DialDrawing& d, const DialRules& rules);
void DrawEclipticLines(DialDrawing& d, const DialRules& rules);
void DrawAzimuthLines(DialDrawing& d, const DialRules& rules);
void DrawElevationLines(DialDrawing& d, const DialRules& rules);
void DrawFrenchHours(DialDrawing& d, const DialRules& rules);
void DrawLemniscates(DialDrawing& d, const DialRules& rules);
void DrawNoonLine(DialDrawing& d, const DialRules& rules);

// Everything after the gnomon: the horizon clip, the date lines, the horizon curve, every line
// family up to the lemniscates, then the noon line, each as the rules say.
void DrawStandardFamilies(DialDrawing& d, const DialRules& rules);

// Wingdings characters of the zodiac signs.
namespace glyph {
constexpr char kAries = '^', kTaurus = '_', kGemini = '`', kCancer = 'a', kLeo = 'b', kVirgo = 'c',
               kLibra = 'd', kScorpio = 'e', kSagittarius = 'f', kCapricorn = 'g', kAquarius = 'h',
               kPisces = 'i', kBell = '%';
}
// The zodiac sign of an ascendant line, record r (0 to 24): the sign the sun enters every
// second record, from Capricorn round to Capricorn.
char AscendantGlyph(int record);

}  // namespace qrender
