#pragma once
// The procedures every vector drawing of a dial is made of, as functions of a point span (the
// points of one record in the order they are walked), a clip window and a rules record:
//  - the curve pass, which turns a record into runs of segments, two vertices per segment;
//  - the extended copy of an hour line across the window;
//  - the interval labels (Roman numerals between two lines), the sign and date marks;
//  - the date lines, the lemniscates and the noon line.
// What differs between dial types (the point test, what an absent point does, the window, the
// jump test of the shepherd's and single-thread dials) is in the rules, not in copies of the
// procedures. Everything is in dial coordinates (y down); nothing here knows the output.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/Angles.h"
#include "dial/DialData.h"
#include "dial/LitTest.h"
#include "export/VectorSink.h"

namespace qexport {

// The vector outputs; what each draws its own way is its OutputPolicy.
enum class Target { Dxf, Pdf };

// One point of a span: a DialPoint's coordinates and sun, and the Defined flag of an
// elevation point (1 for every other point).
struct SpanPoint {
    double X = 0;
    double Y = 0;
    double Azimuth = 0;
    double Altitude = 0;
    int Defined = 1;
};
using Span = std::vector<SpanPoint>;

// Degrees to radians, as every drawing works it out.
inline constexpr auto Rad = qastro::DegTimesPiOver180;
// Radians to degrees, as every drawing works it out.
inline constexpr auto Deg = qastro::RadTimes180OverPi;
inline Vec2 At(const SpanPoint& p) { return {p.X, p.Y}; }
inline bool IsAbsent(const SpanPoint& p) { return IsAbsentCoordinate(p.X, p.Y); }

SpanPoint FromDialPoint(const DialPoint& p);
// Points `from` to `to` inclusive, walked downwards when from > to.
Span PointSpan(const DialPoint* points, int from, int to);
Span ElevationSpan(const ElevationPoint* points, int from, int to);
// The day-by-day points of an hour line from day `first` to day `last` inclusive; a negative
// day d is day d + 365.
Span DaySpan(const HourLineRecord& record, int first, int last);

// A clip window; strict bounds unless `inclusive`.
struct ClipWindow {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    bool inclusive = false;
    // The lower y at which Cut ends a line, where it lies above yMin: a window that takes in
    // the points a hair beyond the horizon line still ends the lines that cross it there.
    double cutYMin = -HUGE_VAL;
    // The page's clip in y, where it lies within yMin..yMax: Cut ends every line there, also a
    // segment whose ends are both inside the window, and the extended copies stop there.
    double clipYMin = -HUGE_VAL;
    double clipYMax = HUGE_VAL;
    bool Inside(double x, double y) const;
    bool Inside(const SpanPoint& p) const { return Inside(p.X, p.Y); }
    bool Inside(Vec2 p) const { return Inside(p.x, p.y); }
    // Cuts a-b to its part inside the window, edges included (a line that crosses the edge is
    // drawn up to it, as the page, which clips its lines at its frame, shows it); false when no
    // part of it, or only a point, is inside, or when an end is not a finite number.
    bool Cut(Vec2& a, Vec2& b) const;
    // A length far below what an output shows (1e-9 of the window's size): a line's end this
    // close to the window is taken as on its edge.
    double Hair() const;
    // Whether a point lies on an edge of the window as Cut takes it, within a hair.
    bool OnEdge(Vec2 p) const;
    // The lowest and highest y that Cut keeps (the cut and the page's clip within the window).
    double LowerY() const { return std::max({yMin, cutYMin, clipYMin}); }
    double UpperY() const { return std::min(yMax, clipYMax); }
    // Whether the page's clip ends lines inside the window.
    bool CutsInside() const { return clipYMin > yMin || clipYMax < yMax; }
    // The window cut to the page's clip, with no cut of its own.
    ClipWindow Clipped() const;
};
ClipWindow PlainWindow(const DialData& dial);
// The plain window, cut just below the x axis (the horizon line of the vertical faces) when
// the horizon switch is on; a line crossing it is cut at the axis.
ClipWindow WindowAboveAxis(const DialData& dial);
// The window of the vertical faces: the window above the axis, clipped at the axis as the page
// clips them (the hair below it keeps the horizon line's points for the tests only).
ClipWindow WallWindow(const DialData& dial);
// The plain window, cut at the end of the sunrise line (temporal record 0, point 94) when the
// horizon switch is on: it keeps what lies below that point (greater y) when `keepBelow`, above
// it otherwise. The face of a dial lies on one side of its horizon line, which the page's
// drawing of its type keeps: the polar dial's side follows the hemisphere, the inclined
// dial's is below at every latitude.
ClipWindow WindowCutAtSunrise(const DialData& dial, bool keepBelow);
// `window` clipped in y where `clip` ends lines (a window of a family's own on a face whose page
// clips every line at the horizon).
ClipWindow ClippedAs(ClipWindow window, const ClipWindow& clip);

// Whether the sun lights a point of a span: the lit test every drawing of a dial shares.
using qdial::LitTest;
inline bool Passes(const LitTest& test, const SpanPoint& p) {
    return test.Lit(p.X, p.Y, p.Azimuth, p.Altitude, p.Defined);
}

// What a point with |X| or |Y| of 1e10 or more does in a pass.
enum class AbsentRule {
    Ignored,  // skipped: the previous point, its flag and the open run stay
    EndsRun,  // ends the open run; the previous point and its flag stay, so the next usable
              // point is joined to the one before the gap by a new run
    Unusable, // as a point that fails the test
    Untested, // not looked at: only the point test decides
};


enum class JumpRule {
    None,
    AcrossWidth,  // a step in x of more than jumpLimit from the point read before (absent
                  // ones included) clears the flag and ends the run, before any other test
    Step,         // a step of more than jumpLimit in x or y from the point read before, or a
                  // coordinate that is not finite, ends the run and restarts it at the point
};

struct PassRules {
    LitTest usable;
    std::optional<LitTest> firstUsable;  // the test of the span's first point, when it has one of its own
    ClipWindow window;
    AbsentRule absent = AbsentRule::Ignored;
    JumpRule jump = JumpRule::None;
    double jumpLimit = 0;
    double jumpStartX = 1e10;     // AcrossWidth: the x "read before" the first point
    bool firstPointPresent = false;  // the first point is never taken as absent
    bool failKeepsPrevious = false;  // a point that fails the test only ends the open run
    bool keepPieces = false;         // the drawn part keeps its pieces (DrawnPart::pieces)
};

// A run's pen: opened on the first segment, closed when the pass asks.
class Pen {
public:
    Pen(VectorSink& sink, Stroke stroke) : sink_(sink), stroke_(stroke) {}
    void Draw(const SpanPoint& from, const SpanPoint& to) { Draw(At(from), At(to)); }
    void Draw(Vec2 from, Vec2 to);
    void Up();
    VectorSink& Sink() { return sink_; }

private:
    VectorSink& sink_;
    Stroke stroke_;
    bool down_ = false;
};

struct PassHooks {
    // After a drawn segment, with its end; may lift the pen.
    std::function<void(const SpanPoint& end, Pen& pen)> segmentDrawn;
    // A usable point after an unusable one, except the span's first point.
    std::function<void()> runStarted;
    // Every point that passes the test, in the order walked.
    std::function<void(const SpanPoint&)> pointPassed;
    // Every piece of a segment drawn that shows (DrawnPart), cut at the window's edge where it
    // crosses it, in the order walked.
    std::function<void(Vec2 from, Vec2 to)> pieceDrawn;
};

// What a pass drew of a line inside the window, for its label: whether it drew anything, and the
// end of the last piece longer than a hair (a line that is a single point, as the zenith's
// elevation line, is drawn but shows no piece; a segment grazing the window's corner is cut to a
// hair).
using Pieces = std::vector<std::vector<Vec2>>;  // polylines
struct DrawnPart {
    bool any = false;
    Pieces pieces;  // the pieces that show, joined where one starts at the end of the one before
                    // (kept on request only)
    std::optional<Vec2> lastShown;
    std::optional<Vec2> firstShown;  // the start of the first such piece
};

// The curve pass. Walk may be called more than once to continue a line from the state the
// previous span left.
class CurvePass {
public:
    CurvePass(VectorSink& sink, const PassRules& rules, Stroke stroke, PassHooks hooks = {});
    void Walk(const Span& span);
    // Ends an open run.
    void Finish() { pen_.Up(); }

    bool valid = false;          // the previous-valid flag
    bool hasPrevious = false;
    SpanPoint previous;
    bool hasLast = false;
    SpanPoint last;              // the last point read, whatever its tests
    std::vector<SpanPoint> ends; // the end of every drawn segment, in order
    DrawnPart drawn;

private:
    // `cut`: the segment was cut at the window's edge.
    void DrawPiece(Vec2 from, Vec2 to, bool cut);
    // Draws the part of a segment inside the window; a run that leaves it ends there, one that
    // enters starts there. `crossing`: the segment crosses the window's edge.
    void DrawCut(Vec2 from, Vec2 to, bool crossing);

    const PassRules& rules_;
    PassHooks hooks_;
    Pen pen_;
    double lastX_;
    SpanPoint jumpRef_;
    bool started_ = false;
};

// One whole pass over a span (Walk then Finish).
struct PassResult {
    bool valid = false;
    bool hasLast = false;
    SpanPoint last;
    bool hasPrevious = false;
    SpanPoint previous;
    std::vector<SpanPoint> ends;
    DrawnPart drawn;
};
PassResult RunPass(VectorSink& sink, const Span& span, const PassRules& rules, Stroke stroke,
                   PassHooks hooks = {});

// The chord pass of the PDF page, for the straight hour lines: a record becomes straight strokes
// from an anchor (the first usable point inside the anchor window and the clip window, or the
// point where the line enters the clip window) to the farthest usable point reached inside
// the clip window, or to where the line leaves it. A point that turns back along the run's line
// or leaves it ends the chord there, and the next chord starts from its end. A point that fails
// the test ends the run and clears the anchor; a segment that leaves the window ends the run and
// keeps the anchor (unless `leavingPassedOver`). Absent points are skipped, or end the run and
// keep the anchor with `absentEndsRun`. The result's flag and last point are those the labels
// of a curve pass use.
struct ChordRules {
    bool on = false;
    bool absentEndsRun = false;
    bool ownAnchorWindow = false;  // the anchor must lie inside `anchorWindow`, not the pass's
    ClipWindow anchorWindow;
    bool leavingPassedOver = false;
};
PassResult RunChords(VectorSink& sink, const Span& span, const PassRules& rules, const ChordRules& chords,
                     Stroke stroke);

// The extended copy of a straight hour line: the line through the first two present points
// of `scan` that pass `usable`, in the direction from the first to the second, between its two
// crossings with the window's edges (or from the window's lower to its upper y when it is
// vertical). Nothing without two such points or two crossings.
void ExtendedCopy(VectorSink& sink, const Span& scan, const LitTest& usable, const ClipWindow& window,
                  Stroke stroke);

// Where a line's number stands: at `end` (the point the dial type labels, its line's end) when
// `endCounts` (the type's rules take that end as lit), the end lies inside `window` and the pass
// drew something; otherwise at the end of the last piece of the line drawn inside the window
// (where the line leaves the window, or its last lit point), so that every line drawn in the
// window carries its number there. None when nothing of the line shows.
std::optional<Vec2> LabelAnchor(const SpanPoint& end, bool endCounts, const DrawnPart& drawn, const ClipWindow& window);
// The same, and whether the number stands at `end` itself (its own place) rather than where the
// drawn part ends.
struct LabelPlace {
    Vec2 at;
    bool own = false;
};
std::optional<LabelPlace> PlaceOfLabel(const SpanPoint& end, bool endCounts, const DrawnPart& drawn,
                                       const ClipWindow& window);
// A line's own place is its end on the summer solstice of the dial's hemisphere: north of the
// equator (and on it) the end that the walk of its points reaches last, south of it the mirror
// of that end, the one the walk starts from; where that is not lit or not in the window the
// number stands where the drawn part inside the window ends nearest it (`drawn` seen from that
// end: its first piece's start in place of its last piece's end).
bool OwnPlaceFirstWalked(const DialData& dial);
DrawnPart SeenFromStart(DrawnPart drawn);

// Where a text written at `at`, hung from the point `from` (inside `frame`), stands so that its
// box as `sink` draws it lies inside `frame`: shifted along each axis as little as it takes (to
// the frame's first edge where it is larger than the frame), no farther than keeps `from`
// inside the frame. A text whose box lies inside stays at `at`, bit for bit.
Vec2 KeptInside(const VectorSink& sink, const ClipWindow& frame, Vec2 from, Vec2 at, const std::string& text,
                double height, TextAnchor anchor);
// A sink that draws nothing and measures its texts as `measure` does: a pass walked for its
// marks.
class NoDrawing : public VectorSink {
public:
    explicit NoDrawing(const VectorSink& measure) : measure_(measure) {}
    void SetLayer(const std::string&) override {}
    void BeginRun(Stroke) override {}
    void Segment(Vec2, Vec2) override {}
    void PathTo(Vec2) override {}
    void EndRun() override {}
    void Text(Vec2, const std::string&, double, TextAnchor) override {}
    void SymbolText(Vec2, const std::string&, double) override {}
    void Circle(Vec2, double) override {}
    double ChosenTextSize() const override { return measure_.ChosenTextSize(); }
    TextBox BoxOf(Vec2 at, const std::string& text, double height, TextAnchor anchor) const override {
        return measure_.BoxOf(at, text, height, anchor);
    }

private:
    const VectorSink& measure_;
};

// A sink that draws on `sink` and keeps boxes of what it draws inside `window`, for a drawing's
// numbers to keep clear of (Drawn: a style and its foot, DrawingNumbers::KeepOff): each solid
// stroke in stretches a quarter of `height` (a number's height) long and each circle whole.
class KeepingClear : public PassingSink {
public:
    KeepingClear(VectorSink& sink, const ClipWindow& window, double height)
        : PassingSink(sink), window_(window), step_(height / 4) {}
    void BeginRun(Stroke stroke) override;
    void Segment(Vec2 from, Vec2 to) override;
    void PathTo(Vec2 point) override;
    void Circle(Vec2 centre, double radius) override;
    const std::vector<TextBox>& Drawn() const { return drawn_; }

private:
    void Cover(Vec2 a, Vec2 b);

    ClipWindow window_;
    double step_;
    std::optional<Vec2> last_;  // the run's last vertex
    bool kept_ = true;          // the run is kept clear of
    std::vector<TextBox> drawn_;
};

// Whether the dial of type `kind` south of the equator is its northern twin turned upside down:
// the dials on the ground (the horizontal ones) and on the polar plane.
bool SouthTurnedOver(DialKind kind);

// The numbers of one drawing, whatever their family, each asked for while its line is drawn and
// written after the lines (Write), so that no number covers another text of the drawing. Those
// that stand readable at their own place (the text's box there whole inside the frame, covering
// no caption nor any number kept so before it) keep it, in the order asked; each of the others
// then takes the nearest clear place hung from its line's drawn pieces within three text heights
// of them (qcanvas::PlaceByLine), or is left out where there is none: first those whose drawn
// pieces lie wholly within that reach of their point, then the rest.
class DrawingNumbers {
public:
    // A caption written in the drawing: the numbers keep clear of it.
    void Stand(const TextBox& box) { taken_.push_back(box); }
    void Stand(const std::vector<TextBox>& boxes) { taken_.insert(taken_.end(), boxes.begin(), boxes.end()); }
    // The drawn style and its foot (KeepingClear::Drawn) of a dial of type `kind`: a number keeps
    // clear of them as of a caption. Where the dial of the other hemisphere is this one turned
    // upside down (the ground, the polar plane: SouthTurnedOver), its numbers hung from their
    // points as here or on the mirrored side, a number keeps clear of them where they stand and
    // where they would stand to its box turned over about the height of its point, so that the
    // twin of every number this one moves is moved the mirrored way. (Elsewhere the other
    // hemisphere's dial is this one turned left for right, its numbers hung as here.)
    void KeepOff(const std::vector<TextBox>& boxes, DialKind kind) {
        style_.insert(style_.end(), boxes.begin(), boxes.end());
        styleTurned_ = SouthTurnedOver(kind);
    }
    // `text` hung from `from` (its line's label place) at `at`, on `layer`, inside `frame`, its box
    // as `sink` draws it; `drawn`: its line's pieces drawn inside the window (none: the number
    // moves about `from` only). `byPoint`: a numeral between two lines, which stands at its point
    // however far that lies from `drawn` and goes along `drawn` only where it cannot stand there.
    void Ask(const VectorSink& sink, const std::string& layer, const ClipWindow& frame, Vec2 from, Vec2 at,
             const std::string& text, double height, TextAnchor anchor, Pieces drawn = {}, bool byPoint = false);
    // Places the numbers asked for since the last Write and writes them, each on its layer.
    void Write(VectorSink& sink);

private:
    struct Asked {
        std::string layer;
        ClipWindow frame;
        Vec2 from;
        Vec2 at;
        TextBox box;  // at `at`
        std::string text;
        double height;
        TextAnchor anchor;
        Pieces drawn;
        bool byPoint;
    };
    std::vector<Asked> asked_;
    std::vector<TextBox> taken_;  // the captions and the numbers written or kept
    std::vector<TextBox> style_;  // the style and its foot
    bool styleTurned_ = false;
};

// "%2d" (or another integer format) of a value truncated toward zero.
std::string IntegerText(const char* format, double value);

// The Roman numerals between consecutive lines of the temporal and ecliptic families: after
// each record, the numeral kept from the record before is written at the midpoint of the two
// records' label anchors (LabelAnchor); then the record's own numeral is kept.
class IntervalLabels {
public:
    struct Placement {
        Vec2 offset;                // added to the anchor
        bool atEnd = false;         // the anchor is this record's end point, not the midpoint
        bool requireXDiffers = true;  // no label when both ends have the same x
        TextAnchor anchor = TextAnchor::TopCenter;
    };
    // `anchor`: the record's label place, none when the record has none (as Break); `write`:
    // whether the family writes its numerals at all. A numeral is asked of `numbers` on `layer`,
    // inside `frame`, about the point it hangs from; moved, it hangs from `drawn`, the drawn part
    // of the record's line, which closes its interval.
    void After(const VectorSink& sink, const std::optional<LabelPlace>& anchor, bool whole, double hour,
               const ClipWindow& window, const ClipWindow& frame, bool write, const Placement& placement,
               double height, DrawingNumbers& numbers, const std::string& layer, Pieces drawn = {});
    // A record with no place in the window (beyond it, in shade, or absent) bounds the hours on
    // both its sides: no numeral stands for them between the records placed before and after it.
    void Break() { kept_.reset(); }

private:
    std::optional<LabelPlace> kept_;
    std::string numeral_;
};

// The zodiac glyph of an ascendant record (even records 0..24; "%c " for Aries), empty for
// the others.
std::string SignMark(int record);

// The anchor of an ascendant record's sign: the end of the n-th of the segment ends that
// `counted` accepts; false when there are fewer.
bool NthCountedEnd(const std::vector<SpanPoint>& ends, int n, const std::function<bool(const SpanPoint&)>& counted,
                   SpanPoint& anchor);

// The glyphs of a date line's mark: the solstices' signs on slots 0 and 6, the equinoxes' on
// slot 3, none on the others.
std::string DateMark(int slot);

struct DateLineRules {
    PassRules pass;
    int counterStart = 99;      // a line usable from its first point never reaches the mark
    bool countInsidePlainOnly = false;  // count only segments ending inside the plain window
    Vec2 markOffset;
    // The mark is placed walking the line from its last point back (drawn as ever from the
    // first): a wall facing east marked as its mirror image, the wall facing west.
    bool markFromEnd = false;
};
// One date line with its mark after the third counted segment of a run (symbol text at that
// segment's end); gives the mark's box where the sink draws symbols.
std::optional<TextBox> DrawDateLine(VectorSink& sink, const DialData& dial, int slot, const DateLineRules& rules,
                                    double height);
// The date lines of a face lit while the sun stands above it (`lit`, a test of the elevation
// over the face above 0): a run starts where the sun is above the face and goes on while it
// stands more than 0.1 degree above it; absent points are unusable.
DateLineRules FaceDateRules(const LitTest& lit, const ClipWindow& window);
// The day lines layer: every date line the switches draw, in slot order; gives the boxes of the
// marks the sink draws, which the drawing's numbers keep clear of.
std::vector<TextBox> DrawDateLines(VectorSink& sink, const DialData& dial, const DateLineRules& rules, double height);
// The horizon of the plane dials: temporal records 0 and 24, points 0..94 (94..0 when
// `backward`), solid.
void DrawHorizonLines(VectorSink& sink, const DialData& dial, const PassRules& rules, bool backward = false);
// The same over the drawing window of a dial face, only when `Orizzonte` is set: lit where
// `usable` says, an absent point ends a run.
void DrawFaceHorizon(VectorSink& sink, const DialData& dial, const LitTest& usable, bool backward = false);

struct LemniscateRules {
    PassRules pass;              // its `absent` is not used: the days are not tested for it
    ClipWindow labelWindow;
    // The label stands at the June solstice's day point when `labelLit` holds on the record's
    // crossing with date line 6 (or on the point of `labelLitDay` when it is not -1) and that
    // point lies inside `labelWindow`; otherwise at the drawn day point nearest that day.
    LitTest labelLit;
    int labelLitDay = -1;
    Vec2 labelOffset;
    std::function<Vec2(int record)> labelOffsetOf;  // when set, in place of labelOffset
    bool labelRecordZero = true;
    std::function<bool(int record)> recordDrawn;    // all records when empty
    // South of the equator the label's day is 21 December (OwnPlaceFirstWalked); the equatorial
    // faces and the shepherd's dials keep their day.
    bool ownPlaceByHemisphere = true;
};
// The rules most dials draw their lemniscates with: one test of light for the days and the
// label's date point, one window for both.
LemniscateRules LemniscatesLitIn(const LitTest& lit, const ClipWindow& window, Vec2 labelOffset);
// The lemniscates (records and days by the lemniscate switches) with their hour labels.
// Their labels are asked of `numbers` and written at the end.
void DrawLemniscates(VectorSink& sink, const DialData& dial, const LemniscateRules& rules, double height,
                     DrawingNumbers& numbers);

// The noon line of the bell where the noon shadow falls: the lit run of temporal record 12
// (qdial::NoonShadowOf, with `lit`) in the stroke `dashes`, its part inside `window`, and the
// bell glyph at that part's end on the bell's side + `bellOffset`, kept inside the window.
// Skipped (line and bell) when no noon point is lit, or when no part of the line lies inside
// the window.
void DrawNoonLine(VectorSink& sink, const DialData& dial, const LitTest& lit, const ClipWindow& window, Stroke dashes,
                  Vec2 bellOffset, double height);

// Where a glyph `width` wide and `height` high whose top centre stands at `topCentre` (y down)
// lies inside `window`: moved as little as it takes (centred where the window is too small).
Vec2 KeptInside(const ClipWindow& window, Vec2 topCentre, double width, double height);

// The sizes every drawing takes from the window.
struct DrawingSizes {
    double labelHeight = 0;  // 0.02 x (YMax - YMin)
    double labelDrop = 0;    // 0.0005 x 1.1 x (XMax - XMin)
    double crossX = 0;       // 0.02 x (XMax - XMin)
    double crossY = 0;       // 0.02 x (YMax - YMin)
    double circle = 0;       // 0.005 x (YMax - YMin)
    double pageWidth = 0;    // W = 1.1 x (XMax - XMin)
};
DrawingSizes SizesOf(const DialData& dial);

// A clip window cut at the dial's horizon line (the end of the sunrise line) with the cut moved
// out by a hair, so that the points lying on that line count as inside it: the lines that run
// along the horizon (the hours 0 and 24 of the Italian, Babylonian and temporal families) are
// computed apart from the sunrise line and lie a few units in the last place on either side of
// its y, and a strict test against it kept every other piece of them. A bound that is not the
// horizon's stays as it is.
ClipWindow KeepingHorizonLine(ClipWindow window, const DialData& dial);

// The dotted marks of the gnomon (crosses, folded triangle, noon line) are drawn in a stroke of
// the dial type's: the PDF page keeps the colour in force for some types and greys them on the
// others (Stroke::DashedInForce or Stroke::Dotted), the DXF file dots them all.

// A small cross of two runs in `dashes` at c: the horizontal arm first, then the vertical one
// from c.y + firstDy to c.y - firstDy.
void Cross(VectorSink& sink, Stroke dashes, Vec2 c, double dx, double firstDy);
// The gnomon of a plane dial as seen on the plane. When the style meets the plane: the segment
// from the origin (the orthogonal style's foot) to the polar style's foot, each end marked by a
// circle and a cross; otherwise the nearly parallel style from p to q and the origin marked.
void DrawPlaneGnomon(VectorSink& sink, const DrawingSizes& sizes, Stroke dashes, bool meets, Vec2 foot, Vec2 p,
                     Vec2 q);
// The outline of a nearly parallel style folded onto the plane: p, p + k1 n, q + k2 n, q.
void FoldedOutline(VectorSink& sink, Stroke dashes, Vec2 p, Vec2 q, Vec2 n, double k1, double k2);
// A run of straight segments through `points` (one vertex each).
void Path(VectorSink& sink, Stroke stroke, std::initializer_list<Vec2> points);

}  // namespace qexport
