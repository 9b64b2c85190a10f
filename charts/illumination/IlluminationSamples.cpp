#include "charts/illumination/IlluminationSamples.h"

#include <cmath>

#include "astro/Angles.h"
#include "dial/DialKinds.h"

namespace qcharts {

namespace {

constexpr auto Rad = qastro::DegTimesPiTimesOneOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

bool Passes(double value, Compare compare) { return compare == Compare::Greater ? value > 0 : value >= 0; }

}  // namespace

Group GroupOf(DialKind dialType) {
    const DialKindTraits* t = TraitsOf(dialType);
    if (!t) return Group::None;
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

double WrapAzimuth(double azimuth) {
    while (azimuth > 180) azimuth -= 360;
    while (azimuth < -180) azimuth += 360;
    return azimuth;
}

Sample SampleOf(const DialPoint& point, Group group, double declination) {
    const double a = group == Group::Wall ? point.Azimuth + declination : point.Azimuth;
    return Sample{WrapAzimuth(a), point.Altitude};
}

LitTest LitTestOf(const DialData& dial, Compare plane, bool planeAsAngle) {
    LitTest t;
    t.group = GroupOf(dial.DialType);
    t.declination = dial.Declination;
    t.inclination = dial.Inclination;
    t.latitude = dial.Latitude;
    t.testBuilding = dial.ShowBuildingShadow != 0;
    t.testRoof = dial.ShowRoofShadow != 0;
    t.building = [&dial](double a, double h) { return dial.IsLitByBuilding(a, h); };
    t.roof = [&dial](double a, double h) { return dial.IsLitByRoof(a, h); };
    t.plane = plane;
    t.planeAsAngle = planeAsAngle;
    return t;
}

bool InFrontOfWall(double declination, double azimuth) {
    const double lo = WrapAzimuth(declination - 90);
    const double hi = WrapAzimuth(declination + 90);
    if (std::fabs(declination) <= 90) return lo <= azimuth && azimuth <= hi;
    return azimuth >= lo || azimuth <= hi;
}

bool IsLit(const LitTest& t, Sample s) {
    const double a = s.azimuth, h = s.altitude;
    const auto notHidden = [&] {
        if (t.testBuilding && t.building && t.building(a, h) == 0) return false;
        if (t.testRoof && t.roof && t.roof(a, h) == 0) return false;
        return true;
    };
    switch (t.group) {
        case Group::Wall:
            return InFrontOfWall(t.declination, a) && notHidden();
        case Group::Horizontal:
            return notHidden();
        case Group::Polar:
        case Group::NorthEquatorial:
        case Group::SouthEquatorial: {
            const double lat = t.group == Group::Polar            ? t.latitude
                               : t.group == Group::NorthEquatorial ? t.latitude - 90
                                                                   : t.latitude + 90;
            const double sine = std::cos(Rad(lat)) * std::sin(Rad(h)) + std::sin(Rad(lat)) * std::cos(Rad(h)) * std::cos(Rad(a));
            return Passes(t.planeAsAngle ? Deg(std::asin(sine)) : sine, t.plane);
        }
        case Group::Inclined: {
            const double i = Rad(t.inclination), d = Rad(t.declination), hr = Rad(h), ar = Rad(a);
            const double sine = std::sin(i) * std::cos(hr) * std::cos(ar - d) + std::cos(i) * std::sin(hr);
            if (!t.planeAsAngle) return Passes(sine, t.plane);
            const double w = std::cos(i) * std::cos(hr) * std::cos(ar - d) - std::sin(i) * std::sin(hr);
            const double u = std::cos(hr) * std::sin(d - ar);
            return Passes(Deg(std::atan(sine / std::sqrt(w * w + u * u))), t.plane);
        }
        case Group::Shepherd:
            return h >= 0;
        case Group::None:
            return false;
    }
    return false;
}

std::vector<PathEvent> WalkPath(std::span<const Sample> samples, const WalkRule& rule) {
    std::vector<PathEvent> events;
    bool penDown = false;
    int counter = 0;
    Sample previous{};
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const Sample s = samples[n];
        bool pass = rule.valid.Holds(s.altitude);
        if (pass && n > 0 && rule.azimuthJump > 0)
            pass = std::fabs(s.azimuth - previous.azimuth) < rule.azimuthJump &&
                   std::fabs(s.altitude - previous.altitude) < 45;
        if (pass && rule.lit) pass = IsLit(*rule.lit, s);
        previous = s;
        if (!pass) {
            penDown = false;
            if (rule.marks == MarkCounter::Cartesian || (rule.marks == MarkCounter::Polar && n > 0)) counter = 0;
            if (rule.marks == MarkCounter::Polar && n == 0) counter = 99;
            continue;
        }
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
            const double r = 90 - s.altitude;
            const double ox = -std::sin(Rad(s.azimuth)) * r, oy = -std::cos(Rad(s.azimuth)) * r;
            if (ox > -90 && ox < 90 && oy > -90 && oy < 90) ++counter;
        }
        if (rule.marks != MarkCounter::None && counter == 10) events.push_back({PathEvent::Mark, s});
    }
    if (rule.hourNumber && penDown && !samples.empty()) events.push_back({PathEvent::HourNumber, samples.back()});
    return events;
}

std::vector<Sample> DatePathSamples(const DialData& dial, Group group, int slot) {
    std::vector<Sample> out;
    out.reserve(241);
    for (const DialPoint& p : dial.DateLines[static_cast<std::size_t>(slot)].Points)
        out.push_back(SampleOf(p, group, dial.Declination));
    return out;
}

std::vector<Sample> HourPathSamples(const DialData& dial, Group group, int k) {
    std::vector<Sample> out;
    out.reserve(95);
    const auto& points = dial.FrenchCurves[static_cast<std::size_t>(k)].Points;
    for (std::size_t n = 0; n < 95; ++n) out.push_back(SampleOf(points[n], group, dial.Declination));
    return out;
}

std::string DateMark(int slot, bool spaced) {
    switch (slot) {
        case 0: return "\x67";
        case 3: return spaced ? "\x5E \x64" : "\x5E\x64";
        case 6: return "\x61";
        default: return {};
    }
}

}  // namespace qcharts
