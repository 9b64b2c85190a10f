#pragma once
// What the illumination charts read of a computed dial and how they walk it: the samples (the
// sun's chart azimuth and altitude at the points of the seven date lines and of the 49 hour
// curves), the dial-type groups, the lit test and the walk of one path into moves, lines, date
// marks and hour numbers. Both charts, in their windows, bitmaps and printed pages, walk the
// paths here; each gives its own parameter rows. No wx.
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "astro/Angles.h"
#include "dial/DialData.h"
#include "dial/LitTest.h"

namespace qcharts {

// The dial-type groups of the charts; None for a type outside 0..14 (nothing is walked). Read
// from the type's traits: the walls count the azimuth from their normal, the polar, equatorial
// and day-by-day shepherd's dials have a group each, the inclined planes share one, and every
// other type sees the sun as a horizontal plane does.
enum class Group { None, Wall, Horizontal, Polar, NorthEquatorial, SouthEquatorial, Inclined, Shepherd };
Group GroupOf(DialKind dialType);

using qastro::WrapDegrees;

// The sun's direction at one computed point, in degrees.
struct Sample {
    double azimuth = 0;  // chart azimuth: 0 south, 90 west
    double altitude = 0;
};

// The chart azimuth of a point: the wall group counts the stored azimuth from the wall's
// normal, so it adds the declination; every group wraps the result.
Sample SampleOf(const DialPoint& point, Group group, double declination);

// The group's lit test for one chart and one kind of path, obstacles bound to the dial (which
// must outlive it): the polar, equatorial and inclined planes' value as a sine or (the polar
// chart) as an angle, a value of exactly 0 lit with `inPlaneLit`.
qdial::LitTest LitTestOf(const DialData& dial, bool planeAsAngle, bool inPlaneLit);

// True when the sun of `s` lights the dial face.
inline bool IsLit(const qdial::LitTest& test, Sample s) { return test.Lit(0, 0, s.azimuth, s.altitude); }
using qdial::InFrontOfWall;

// Validity range of altitudes, bounds included.
struct Range {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool Holds(double h) const { return h >= low && h <= high; }
};
inline constexpr Range kNoRange{};

// How a chart counts towards a date path's mark.
enum class MarkCounter {
    None,
    // Starts at 0, back to 0 on a drop; one more after a line to a sample with h >= 0; the
    // mark when it stands at 10 after a line.
    Cartesian,
    // 99 after the first sample, 0 on a later drop; one more after a line when both offsets
    // (-sin(a) (90 - h), -cos(a) (90 - h)) lie in (-90, 90); the mark when it then equals 10.
    Polar,
};

// One pass over one path.
struct WalkRule {
    Range valid;
    double azimuthJump = 0;  // 0: no jump test; otherwise |dA| < it and |dh| < 45 to pass
    const qdial::LitTest* lit = nullptr;  // the lit pass's test, or none (the thin pass)
    MarkCounter marks = MarkCounter::None;
    bool hourNumber = false;  // an hour number after the walk at its numbered sample, when that sample was drawn
    // The numbered sample (the local summer's, HourNumberSample); none: the last.
    std::optional<std::size_t> numberedSample;
};

struct PathEvent {
    enum Kind { Move, Line, Mark, HourNumber };
    Kind kind;
    Sample sample;
    friend bool operator==(const PathEvent& a, const PathEvent& b) {
        return a.kind == b.kind && a.sample.azimuth == b.sample.azimuth && a.sample.altitude == b.sample.altitude;
    }
};

// Walks the samples of one path: a failing sample lifts the pen, a passing one is a move (pen
// up) or a line (pen down); every sample becomes the previous one, drawn or not.
std::vector<PathEvent> WalkPath(std::span<const Sample> samples, const WalkRule& rule);

// The samples of date slot `slot` (0..6, 241 points: the day of the date line of declination
// -23.44, -20, -11.5, 0, 11.5, 20 or 23.44 degrees, whose dates the shepherd's dial by days does
// not keep in those slots) and of hour record `k` (0..48): the hour line traced from 21 December
// to 21 June (95 points), or on the shepherd's dial by days its every day of the year (365
// points, 1 January to 31 December).
std::vector<Sample> DatePathSamples(const DialData& dial, Group group, int slot);
std::vector<Sample> HourPathSamples(const DialData& dial, Group group, int k);

// The sample of an hour path its number stands at: the local summer solstice's. North of the
// equator and on it, 21 June: point 94 (the shepherd's dial by days, day 171); south of it,
// 21 December: point 0 (day 354).
std::size_t HourNumberSample(const DialData& dial);

// The principal paths (solid pens): date slots 0, 3, 6 and the whole hours.
inline bool PrincipalDate(int slot) { return slot == 0 || slot == 3 || slot == 6; }
inline bool PrincipalHour(int k) { return k % 2 == 0; }

// The mark of date slot 0..6 in the "Wingdings" face, empty for slots 1, 2, 4 and 5.
// `spaced`: Aries and Libra as "%c %c" (the window) or "%c%c" (the printed polar page).
std::string DateMark(int slot, bool spaced);

}  // namespace qcharts
