#pragma once
// The vocabulary every dial renderer draws its lines with, and the standard procedure of the
// line families (date lines, horizon curve, Italian, Babylonian, twilight, temporal, ascendant,
// ecliptic, azimuth, elevation and French hours, lemniscates, noon line). A renderer supplies
// its own rules (which points are lit, how date lines treat absent points, ...) and draws its
// gnomon; the rest is shared. No wx.
//
// Terms:
//  - absent point: |X| >= 1e10 or |Y| >= 1e10;
//  - usable point: present and lit by the renderer's lit test;
//  - polyline drawing: absent points are skipped (the line bridges them); a lit point is drawn
//    to when the pen is down, else moved to with the pen put down; a present unlit point is
//    moved to and lifts the pen; every line starts with the pen up;
//  - whole and half lines alternate; a half line (dashed pen) is drawn only with `Mezzore`;
//  - the end of a line is its last present point; it ends lit when the pen is down there.
#include <functional>
#include <string>

#include "render/DialDrawing.h"

namespace qview {

using PointTest = bool (*)(const DialPoint&);

struct DialRules {
    PointTest lit = nullptr;       // lit test of every computed point
    PointTest dateUsable = nullptr;  // date lines: whether a point is drawn (else it lifts the pen)
    bool intervalSameColumn = true;  // interval labels skip two ends in the same column
    bool extendedItalianAltitude = false;  // with `Orizzonte`, extended Italian/Babylonian lines need Altitude >= 0
    bool noonLine = false;         // draw the noon line (bell) at the end
};

bool IsAbsent(const DialPoint& p);

// Result of drawing one line.
struct LineEnd {
    bool present = false;  // the line has a present point
    bool lit = false;      // the pen is down after the last point
    qcanvas::Point at;     // logical point of the last present point
};

// Polyline drawing of points [first, last] of a line.
using PointHook = std::function<void(const DialPoint& p, qcanvas::Point at, bool lit)>;
LineEnd DrawPolyline(DialDrawing& d, const DialPoint* points, int first, int last, PointTest lit,
                     const PointHook& hook = {});

// The extended straight line through the first two usable points, across the drawing window.
void DrawExtendedLine(DialDrawing& d, const DialPoint* points, int first, int last,
                      const std::function<bool(const DialPoint&)>& usable);

// Labels. A left label prints the first `chars` bytes of the text left-aligned from the top of
// its box; a centred label prints the whole text centred across its box.
void DrawLeftLabel(DialDrawing& d, const std::string& text, std::size_t chars, const qcanvas::Rect& box);
void DrawCentredLabel(DialDrawing& d, const std::string& text, const qcanvas::Rect& box);
// The usual box of the labels at a line's end: (x - 2u, y - 3u) to (x + 2u, y - 4v).
qcanvas::Rect EndLabelBox(const DialDrawing& d, qcanvas::Point at);

// Roman numerals between the ends of consecutive lines (temporal and ecliptic hours).
class IntervalLabels {
public:
    explicit IntervalLabels(bool sameColumnRule) : sameColumnRule_(sameColumnRule) {}
    // After each drawn record: its end, whether it is whole, and its value.
    void After(DialDrawing& d, const LineEnd& end, bool whole, double hour, bool draw = true);

private:
    bool sameColumnRule_;
    bool kept_ = false;
    qcanvas::Point at_;
    std::string text_;
};

// Elements shared by every renderer, in drawing order.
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

// Date lines, horizon curve and every line family up to the lemniscates, then the noon line
// when the rules ask for it.
void DrawStandardFamilies(DialDrawing& d, const DialRules& rules);

// Wingdings characters of the zodiac signs.
namespace glyph {
constexpr char kAries = '^', kTaurus = '_', kGemini = '`', kCancer = 'a', kLeo = 'b', kVirgo = 'c',
               kLibra = 'd', kScorpio = 'e', kSagittarius = 'f', kCapricorn = 'g', kAquarius = 'h',
               kPisces = 'i', kBell = '%';
}

}  // namespace qview
