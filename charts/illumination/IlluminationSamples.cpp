/*
 * Turns a computed dial's points into chart samples and walks them into drawing events. The dial
 * type's group, read from its traits, decides whether a wall's declination is added to the
 * azimuths and which lit test applies. The path functions give the samples of one date line or
 * hour curve in order, and the walk turns them, under the caller's rule, into moves, lines, marks
 * and hour numbers. The walk keeps nothing between calls, so one set of samples can be walked
 * again under another rule.
 */
#include "charts/illumination/IlluminationSamples.h"

#include <algorithm>
#include <cmath>

#include "astro/Angles.h"
#include "dial/DialKinds.h"
#include "dial/SunDirection.h"

namespace qcharts {

namespace {

constexpr auto Rad = qastro::DegTimesPiTimesOneOver180;

// The shepherd's dial by days traces its hour lines through a common year, a point a day from
// 1 January; the solstices are its days 171 and 354. Its date lines are the first days of the
// months, so its charts walk the sun of the seven date lines themselves.
constexpr std::size_t kDaysOfYear = 365, kJuneSolsticeDay = 171, kDecemberSolsticeDay = 354;
bool ByDay(const DialData& dial) { return dial.DialType == DialKind::ShepherdByDay; }

}  // namespace

Group GroupOf(DialKind dialType) {
    const DialKindTraits* t = TraitsOf(dialType);
    if (!t) return Group::None;
    // Tested before the table groups, so a type that counts azimuth from the wall's normal is a
    // wall whatever its tables.
    if (t->azimuth == AzimuthOrigin::WallNormal) return Group::Wall;
    switch (t->tables) {
        case DialTableGroup::Polar: return Group::Polar;
        case DialTableGroup::NorthEquatorial: return Group::NorthEquatorial;
        case DialTableGroup::SouthEquatorial: return Group::SouthEquatorial;
        case DialTableGroup::Shepherd: return Group::Shepherd;
        default: break;
    }
    return t->plane == DialPlane::Inclined ? Group::Inclined : Group::Horizontal;
}

Sample SampleOf(const DialPoint& point, Group group, double declination) {
    const double a = group == Group::Wall ? point.Azimuth + declination : point.Azimuth;
    return Sample{WrapDegrees(a), point.Altitude};
}

qdial::LitTest LitTestOf(const DialData& dial, bool planeAsAngle, bool inPlaneLit) {
    using qdial::LitTest;
    using Form = qdial::PlaneFacing::Form;
    // Only the tilted planes built here heed the two flags; walls, horizontal types and the
    // shepherd's group ignore them.
    const auto plane = [&](double inclination, double declination, Form sine, Form angle) {
        const LitTest t = LitTest::Elevation(qdial::PlaneFacing(inclination, declination, planeAsAngle ? angle : sine,
                                                                qdial::AngleTurn::PiTimesOneOver180));
        return inPlaneLit ? t.OrAtLimit() : t;
    };
    switch (GroupOf(dial.DialType)) {
        case Group::Wall: return LitTest::FrontOfWall(dial.Declination).UnlessShadedBy(dial);
        case Group::Horizontal: return LitTest{}.UnlessShadedBy(dial);
        case Group::Polar: return plane(dial.Latitude, 0, Form::TiltSine, Form::TiltSineAsin);
        // The two equatorial planes lie a quarter turn either side of the polar one: at latitude
        // 45 they are -45 and 135, half a turn apart, hence opposite faces.
        case Group::NorthEquatorial: return plane(dial.Latitude - 90, 0, Form::TiltSine, Form::TiltSineAsin);
        case Group::SouthEquatorial: return plane(dial.Latitude + 90, 0, Form::TiltSine, Form::TiltSineAsin);
        case Group::Inclined:
            return plane(dial.Inclination, dial.Declination, Form::OffsetSine, Form::OffsetAtan);
        case Group::Shepherd: return LitTest::Altitude().OrAtLimit();
        case Group::None: break;
    }
    return LitTest::Nothing();
}

std::vector<PathEvent> WalkPath(std::span<const Sample> samples, const WalkRule& rule) {
    std::vector<PathEvent> events;
    bool penDown = false;
    std::vector<bool> drawn(samples.size());  // each sample, whether it passed
    int counter = 0;
    Sample previous{};
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const Sample s = samples[n];
        bool pass = rule.valid.Holds(s.altitude);
        // Keeps a path that wraps round from being joined straight across the chart. With a limit
        // of 90, azimuths 178, 179, -179, -178 fail at -179 (a step of 358), and -178 starts again
        // with a move. This works because the failed sample still becomes `previous`; otherwise
        // -178 would be compared with 179 and fail too. Sample 0 has no neighbour and skips the
        // test.
        if (pass && n > 0 && rule.azimuthJump > 0)
            pass = std::fabs(s.azimuth - previous.azimuth) < rule.azimuthJump &&
                   std::fabs(s.altitude - previous.altitude) < 45;
        if (pass && rule.lit) pass = IsLit(*rule.lit, s);
        previous = s;
        if (!pass) {
            penDown = false;
            if (rule.marks == MarkCounter::Cartesian || (rule.marks == MarkCounter::Polar && n > 0)) counter = 0;
            // From 99 the count only climbs away from 10, so a run going on from the first sample
            // gets no mark. If sample 1 fails as well, the line above sets 0 and later runs can be
            // marked.
            if (rule.marks == MarkCounter::Polar && n == 0) counter = 99;
            continue;
        }
        drawn[n] = true;
        // The move itself is not counted: a cartesian run wholly at or above the horizon gets its
        // mark at its eleventh sample, after ten lines.
        if (!penDown) {
            events.push_back({PathEvent::Move, s});
            penDown = true;
            if (rule.marks == MarkCounter::Polar && n == 0) counter = 99;
            continue;
        }
        events.push_back({PathEvent::Line, s});
        if (rule.marks == MarkCounter::Cartesian) {
            if (s.altitude >= 0) ++counter;
        } else if (rule.marks == MarkCounter::Polar) {
            // The bounds form a square, not the horizon circle. At altitude -10 the radius is 100:
            // azimuth 90 gives an offset of -100 and is not counted, while azimuth 45 gives about
            // -70.7 on both axes and is.
            const double r = 90 - s.altitude;
            const double ox = -std::sin(Rad(s.azimuth)) * r, oy = -std::cos(Rad(s.azimuth)) * r;
            if (ox > -90 && ox < 90 && oy > -90 && oy < 90) ++counter;
        }
        if (rule.marks != MarkCounter::None && counter == 10) events.push_back({PathEvent::Mark, s});
    }
    if (rule.hourNumber && !samples.empty()) {
        // The empty check comes first because size() - 1 would wrap round on an empty path. A
        // numbered sample past the end falls back to the last, and no number is placed where the
        // walk drew nothing.
        const std::size_t n = std::min(rule.numberedSample.value_or(samples.size() - 1), samples.size() - 1);
        if (drawn[n]) events.push_back({PathEvent::HourNumber, samples[n]});
    }
    return events;
}

std::vector<Sample> DatePathSamples(const DialData& dial, Group group, int slot) {
    std::vector<Sample> out;
    out.reserve(241);
    if (ByDay(dial)) {
        // The day of date line slot + 1 as the dial computes its date lines: every tenth of an
        // hour from 0 h to 24 h.
        const SunObserver observer = MakeSunObserver(dial.Latitude);
        const SunDeclination date = MakeSunDeclination(observer, DateLineDeclination(slot + 1));
        double T = 0;
        // The integer n ends the loop, not T, whose repeated additions of 0.1 are inexact; the
        // path thus has 241 points whatever the rounding.
        for (int n = 0; n < 241; ++n, T += 0.1) {
            const SunHour hour = MakeSunHour(T, dial.LongitudeError);
            DialPoint p{};
            p.Azimuth = SunAzimuthAt(observer, date, hour);
            p.Altitude = SunAltitudeAt(date, hour);
            out.push_back(SampleOf(p, group, dial.Declination));
        }
        return out;
    }
    for (const DialPoint& p : dial.DateLines[static_cast<std::size_t>(slot)].Points)
        out.push_back(SampleOf(p, group, dial.Declination));
    return out;
}

std::vector<Sample> HourPathSamples(const DialData& dial, Group group, int k) {
    const std::size_t count = ByDay(dial) ? kDaysOfYear : 95;
    std::vector<Sample> out;
    out.reserve(count);
    const auto& points = dial.FrenchCurves[static_cast<std::size_t>(k)].Points;
    for (std::size_t n = 0; n < count; ++n) out.push_back(SampleOf(points[n], group, dial.Declination));
    return out;
}

std::size_t HourNumberSample(const DialData& dial) {
    const bool south = dial.Latitude < 0;
    if (ByDay(dial)) return south ? kDecemberSolsticeDay : kJuneSolsticeDay;
    return south ? 0 : 94;
}

std::string DateMark(int slot, bool spaced) {
    // The slots with a mark are those PrincipalDate accepts. Slot 3 has two signs because the sun
    // passes declination 0 twice a year, and only there does `spaced` matter.
    switch (slot) {
        case 0: return "\x67";
        case 3: return spaced ? "\x5E \x64" : "\x5E\x64";
        case 6: return "\x61";
        default: return {};
    }
}

}  // namespace qcharts
