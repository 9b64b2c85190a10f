// The gnomon's construction, on the printed page and in the gnomon window, at the planes where
// its formulas meet a tangent of 90 degrees, a cosine of 0 or a sign that rounding chooses: the
// latitudes 0 and +-90, the declinations 0, +-90 and +-180, the inclinations 0, 90 and 180, and
// the planes that hold the polar style. Every number there is the one its neighbours close in
// on, at the precision it is written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "PrintFixture.h"
#include "dial/InclinedPlane.h"
#include "print/StyleDesignPage.h"
#include "render/StyleDesign.h"
#include "tests/dial/TestDial.h"

namespace {

struct Plane {
    double latitude, declination, inclination;
};

// One written number: a value, a point at infinity (INF, or 1e15 on, which rounding kept
// finite), or one the construction does not give ("....").
struct Number {
    enum Kind { Value, Infinite, Unknown } kind;
    double value;
};

// The texts of a construction, each with its numbers taken out: its shape (the text with "#"
// for each number) and the numbers in order.
struct Text {
    std::string shape;
    std::vector<Number> numbers;
    bool substyleDistance = false;  // the substyle's angle from the vertical
};

Text Parse(const std::string& text) {
    static const std::regex number(R"(INF|\.\.\.\.|-?[0-9]+(\.[0-9]+)?(E[+-][0-9]+)?)");
    Text t;
    std::size_t from = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        const std::string s = it->str();
        t.shape += text.substr(from, it->position() - from) + "#";
        from = it->position() + it->length();
        if (s == "INF") {
            t.numbers.push_back({Number::Infinite, 0});
        } else if (s == "....") {
            t.numbers.push_back({Number::Unknown, 0});
        } else {
            const double v = std::strtod(s.c_str(), nullptr);
            t.numbers.push_back({std::fabs(v) >= 1e15 ? Number::Infinite : Number::Value, v});
        }
    }
    t.shape += text.substr(from);
    return t;
}

// The page's cells and the window's lines of `type` on `p`, and the two pictures. The plane's
// declination and inclination, which the page writes as given, are left out.
struct Construction {
    std::vector<Text> texts;
    int pagePicture = 0, windowPicture = 0;
    bool parallelToEquator = false;  // no substyle
    bool footOnA = false;            // B at A: its picture shows it in no corner
    bool styleInPlaneByRounding = false;  // B's side of A (E's and F's, the picture) rounding's
};

Construction Build(int type, const Plane& p) {
    const std::unique_ptr<DialData> d =
        qtest::TestDial(type).Latitude(p.latitude).Wall(p.declination, p.inclination).Defined();
    Construction c;
    const qprint::StyleDesignLayout page = qprint::BuildStyleDesignLayout(*d, {19000, 28000}, true);
    const std::string distance = "Distanza sustilare beta";
    for (const auto& cell : page.cells) {
        if (cell.text.rfind("Declinazione", 0) == 0 || cell.text.rfind("Inclinazione", 0) == 0) continue;
        c.texts.push_back(Parse(cell.text));
        c.texts.back().substyleDistance = cell.text.rfind(distance, 0) == 0;
        c.footOnA = c.footOnA || cell.text == "B = (0.00 ; 0.00)";
    }
    c.pagePicture = page.picture;
    if (const auto window = qrender::BuildStyleDesign(*d)) {
        for (const auto& line : window->lines) {
            const bool value = !c.texts.empty() && c.texts.back().shape == distance;
            c.texts.push_back(Parse(line.text));
            c.texts.back().substyleDistance = value;
        }
        c.windowPicture = window->picture;
    }
    c.parallelToEquator = IsParallelToEquator(d->SubstileHeight);
    c.styleInPlaneByRounding = std::fabs(d->SubstileHeight) <= 1e-12;
    return c;
}

// The construction of a plane built once: the planes at declination 180 and -180 share their
// neighbours.
const Construction& Cached(int type, const Plane& p) {
    static std::map<std::tuple<int, double, double, double>, Construction> built;
    const auto key = std::make_tuple(type, p.latitude, p.declination, p.inclination);
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, Build(type, p)).first;
    return it->second;
}

// How far two written values may lie apart and still be the same limit: a unit in the second
// decimal each and the step of 0.001 degree, or the one figure of "%.E".
double Tolerance(double a, double b) { return 0.03 + 2e-3 * std::max(std::fabs(a), std::fabs(b)); }

bool Large(const Number& n) { return n.kind == Number::Infinite || (n.kind == Number::Value && std::fabs(n.value) >= 1e4); }

// Whether the numbers of the near planes close in on one limit, and whether `x`, the number at
// the plane they are near, is that limit. A line at infinity has no point written ("....")
// where its neighbours' run off to infinity.
enum class Limit { None, Met, Missed };
Limit Check(const std::vector<const Number*>& near, const Number& x) {
    const auto all = [&](auto test) { return std::all_of(near.begin(), near.end(), [&](const Number* n) { return test(*n); }); };
    if (all([](const Number& n) { return n.kind == Number::Unknown; }))
        return x.kind == Number::Unknown ? Limit::Met : Limit::Missed;
    if (!all([](const Number& n) { return n.kind != Number::Unknown; })) return Limit::None;
    const auto close = [](const Number& a, const Number& b) {
        return a.kind == Number::Value && b.kind == Number::Value && std::fabs(a.value - b.value) <= Tolerance(a.value, b.value);
    };
    const Number& first = *near.front();
    if (all([&](const Number& n) { return close(n, first); })) {
        if (all([&](const Number& n) { return close(n, x); })) return Limit::Met;
        // Large values of one sign in "%.E": the limit may be infinite.
        return Large(first) && x.kind == Number::Infinite ? Limit::Met : Limit::Missed;
    }
    // All off to infinity, with no sign or the same one.
    const bool plus = all([](const Number& n) { return n.kind == Number::Infinite || n.value > 0; });
    const bool minus = all([](const Number& n) { return n.kind == Number::Infinite || n.value < 0; });
    if (all([](const Number& n) { return Large(n); }) && (plus || minus))
        return Large(x) || x.kind == Number::Unknown ? Limit::Met : Limit::Missed;
    return Limit::None;
}

std::string Describe(const Text& t) {
    std::string s;
    std::size_t n = 0;
    for (const char ch : t.shape) {
        if (ch != '#') {
            s += ch;
            continue;
        }
        const Number& v = t.numbers[n++];
        char buf[40];
        if (v.kind == Number::Unknown)
            s += "....";
        else if (v.kind == Number::Infinite)
            s += "INF";
        else
            std::snprintf(buf, sizeof buf, "%g", v.value), s += buf;
    }
    return s;
}

std::string Name(int type, const Plane& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "type %d at %g %g %g", type, p.latitude, p.declination, p.inclination);
    return buf;
}

// A group of planes near the one compared, each group from one way of drawing near it.
struct Group {
    std::vector<Construction> near;
    std::string names;
    bool sideless = false;  // gives no side for B
};

// The texts that name the plate's points by B's side: E and F.
bool OnBsSide(const Text& t) {
    return t.shape.rfind("E = ", 0) == 0 || t.shape.rfind("F = ", 0) == 0 || t.shape.rfind("A(", 0) == 0;
}

bool SameLayout(const Construction& a, const Construction& b) {
    if (a.texts.size() != b.texts.size()) return false;
    for (std::size_t i = 0; i < a.texts.size(); ++i)
        if (a.texts[i].shape != b.texts[i].shape) return false;
    return true;
}

// A point left unwritten ("....": a line at infinity has none).
bool Unwritten(const Text& t) {
    return std::all_of(t.numbers.begin(), t.numbers.end(), [](const Number& n) { return n.kind == Number::Unknown; });
}
bool RunsOff(const Text& t) { return std::any_of(t.numbers.begin(), t.numbers.end(), Large); }

// The failures at `at` against the groups of planes near it: each group whose constructions
// agree on a number gives its limit; where the groups that give one do not contradict each
// other, the number at `at` must be it. Empty when every such number is.
std::vector<std::string> Compare(int type, const Plane& at, const std::vector<std::vector<Plane>>& groups) {
    const Construction x = Cached(type, at);
    std::vector<Group> built;
    for (const std::vector<Plane>& planes : groups) {
        Group g;
        for (const Plane& p : planes) {
            g.near.push_back(Cached(type, p));
            const std::string name = Name(type, p);
            g.names += " " + name.substr(name.find(" at ") + 4) + ",";
        }
        // Walls facing due east or west hold the style at every latitude, and their B lies at
        // infinity on the side that rounding chooses (the cosine of 90 degrees of the
        // declination against that of the inclination): a line of them close in on no side,
        // where the plane compared is one of them too (a wall at a pole facing due east).
        g.sideless = x.styleInPlaneByRounding && std::all_of(g.near.begin(), g.near.end(), [](const Construction& n) {
                         return n.styleInPlaneByRounding;
                     });
        // A group across which the layout changes gives no limit.
        if (std::all_of(g.near.begin(), g.near.end(), [&](const Construction& n) { return SameLayout(n, g.near.front()); }) &&
            (built.empty() || SameLayout(g.near.front(), built.front().near.front())))
            built.push_back(std::move(g));
    }
    std::vector<std::string> out;
    if (built.empty()) return out;
    const Construction& a = built.front().near.front();
    if (!SameLayout(x, a)) return {Name(type, at) + ": another layout"};
    // The pictures: where every group that agrees on one agrees with the others.
    const auto picture = [&](int Construction::* id, const char* what) {
        std::vector<int> limits;
        for (const Group& g : built) {
            if (g.sideless) continue;
            const int p = g.near.front().*id;
            if (std::all_of(g.near.begin(), g.near.end(), [&](const Construction& n) { return n.*id == p; }))
                limits.push_back(p);
        }
        if (!limits.empty() && std::count(limits.begin(), limits.end(), limits.front()) == std::ssize(limits) &&
            x.*id != limits.front())
            out.push_back(Name(type, at) + ": " + what + " " + std::to_string(x.*id) + " for " +
                          std::to_string(limits.front()));
    };
    if (!x.footOnA) {
        picture(&Construction::pagePicture, "page picture");
        picture(&Construction::windowPicture, "window picture");
    }
    // A plane parallel to the equator has no substyle, and its angle is 0, where the planes
    // beside it have one.
    const bool substyleless = x.parallelToEquator && std::any_of(built.begin(), built.end(), [](const Group& g) {
        return std::any_of(g.near.begin(), g.near.end(), [](const Construction& n) { return !n.parallelToEquator; });
    });
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        if (substyleless && x.texts[i].substyleDistance) continue;
        // A point left unwritten where every near one runs off to infinity.
        if (Unwritten(x.texts[i]) && std::all_of(built.begin(), built.end(), [&](const Group& g) {
                return std::all_of(g.near.begin(), g.near.end(), [&](const Construction& n) { return RunsOff(n.texts[i]); });
            }))
            continue;
        for (std::size_t k = 0; k < a.texts[i].numbers.size(); ++k) {
            int met = 0;
            std::string missed;
            // The values of each group that closes in on a limit.
            std::vector<std::vector<const Number*>> limits;
            for (const Group& g : built) {
                std::vector<const Number*> values;
                for (const Construction& n : g.near) values.push_back(&n.texts[i].numbers[k]);
                const Limit l = Check(values, x.texts[i].numbers[k]);
                if (l != Limit::None) limits.push_back(values);
                if (g.sideless && OnBsSide(x.texts[i])) continue;
                if (l == Limit::Met) ++met;
                if (l != Limit::Missed) continue;
                missed += " near" + g.names;
                for (const Construction& n : g.near) missed += " \"" + Describe(n.texts[i]) + "\"";
            }
            // Groups that close in on different limits (B off to infinity at another height
            // along each angle) leave the number at the plane without one.
            const bool contradict = std::any_of(limits.begin(), limits.end(), [&](const auto& one) {
                return std::any_of(limits.begin(), limits.end(),
                                   [&](const auto& other) { return Check(one, *other.front()) == Limit::Missed; });
            });
            if (!missed.empty() && met == 0 && !contradict) {
                out.push_back(Name(type, at) + ": \"" + Describe(x.texts[i]) + "\" for" + missed);
                break;
            }
        }
    }
    return out;
}

constexpr double kStep = 0.001;

// The two values near `v` that a plane near it takes: a step either side where the angle can
// go either way, one step and two at the end of its range; declination +-180 is one direction.
std::array<double, 2> Near(double v, double low, double high, bool wraps) {
    if (wraps && std::fabs(v) == high) return {std::copysign(high - kStep, v), -std::copysign(high - kStep, v)};
    if (v <= low) return {v + kStep, v + 2 * kStep};
    if (v >= high) return {v - kStep, v - 2 * kStep};
    return {v - kStep, v + kStep};
}

bool OneOf(double v, std::initializer_list<double> values) {
    return std::find(values.begin(), values.end(), v) != values.end();
}

bool Special(const Plane& p) {
    return OneOf(p.latitude, {-90, 0, 90}) || OneOf(p.declination, {-180, -90, 0, 90, 180}) ||
           OneOf(p.inclination, {0, 90, 180});
}

// The planes each type is drawn on (the vertical types' walls at any declination, the inclined
// dial's planes at any declination and inclination, the other types' planes by the latitude
// alone) at the special values and the planes that hold the polar style. Each is compared with
// the planes a step off along each angle alone (where these lie off every special value, and
// along each angle it is special in, the others kept as they are: a plane special in two angles
// is the limit along each) and with the corners round it, a step off along every angle at once.
// The inclined dial's planes, many more than the other types', are taken one latitude at a
// time and the roofs that hold the polar style apart (slices 0 to 5), so that each part runs
// in seconds; the other types whole (slice -1).
struct Slice {
    int type, slice;
};
constexpr double kLatitudes[] = {-90, -30, 0, 45, 90};
constexpr int kRoofs = std::size(kLatitudes);

std::vector<Slice> Slices() {
    std::vector<Slice> slices;
    for (int type = 0; type < kDialKindCount; ++type) {
        if (DialKindOf(type) != DialKind::Inclined) {
            slices.push_back({type, -1});
            continue;
        }
        for (int slice = 0; slice <= kRoofs; ++slice) slices.push_back({type, slice});
    }
    return slices;
}

class EveryDialType : public ::testing::TestWithParam<Slice> {};

TEST_P(EveryDialType, EveryNumberIsItsNeighboursLimit) {
    std::vector<std::string> failures;
    {
        const int type = GetParam().type, slice = GetParam().slice;
        const DialPlane plane = TraitsOf(DialKindOf(type))->plane;
        // The single-thread dial's construction is its thread's, whatever the plane.
        const bool thread = DialKindOf(type) == DialKind::SingleThread;
        const bool declines = (plane == DialPlane::Vertical || plane == DialPlane::Inclined) && !thread;
        const bool inclines = plane == DialPlane::Inclined && !thread;
        const std::vector<double> latitudes = thread ? std::vector<double>{0} : std::vector<double>(std::begin(kLatitudes), std::end(kLatitudes));
        const std::vector<double> declinations =
            declines ? std::vector<double>{-180, -90, 0, 30, 90, 180} : std::vector<double>{0};
        const std::vector<double> inclinations = inclines ? std::vector<double>{0, 60, 90, 180} : std::vector<double>{90};
        std::vector<Plane> planes;
        for (const double latitude : latitudes)
            for (const double declination : declinations)
                for (const double inclination : inclinations)
                    if (OneOf(latitude, {-90, 0, 90}) || (declines && OneOf(declination, {-180, -90, 0, 90, 180})) ||
                        (inclines && OneOf(inclination, {0, 90, 180})))
                        planes.push_back({latitude, declination, inclination});
        // Roofs that hold the polar style, facing the equator or the pole.
        const std::size_t grid = planes.size();
        if (inclines)
            planes.insert(planes.end(), {{60, 0, 60}, {-60, 180, 60}, {-30, 0, 150}, {30, 180, 150}, {-45, 180, 45}});
        for (std::size_t i = 0; i < planes.size(); ++i) {
            const Plane& p = planes[i];
            if (slice >= 0 && (slice == kRoofs ? i < grid : i >= grid || p.latitude != latitudes[slice])) continue;
            // Special along an angle: at its special value, or holding the polar style (which
            // every angle moves off).
            const auto special = [&](double Plane::* angle) {
                if (i >= grid) return true;
                if (angle == &Plane::latitude) return OneOf(p.latitude, {-90, 0, 90});
                if (angle == &Plane::declination) return OneOf(p.declination, {-180, -90, 0, 90, 180});
                return OneOf(p.inclination, {0, 90, 180});
            };
            const auto near = [&](double Plane::* angle) {
                if (angle == &Plane::declination && !declines) return std::array{p.declination, p.declination};
                if (angle == &Plane::inclination && !inclines) return std::array{p.inclination, p.inclination};
                if (angle == &Plane::latitude) return Near(p.latitude, -90, 90, false);
                return angle == &Plane::declination ? Near(p.declination, -180, 180, true) : Near(p.inclination, 0, 180, false);
            };
            std::vector<std::vector<Plane>> groups;
            for (double Plane::* angle : {&Plane::latitude, &Plane::declination, &Plane::inclination}) {
                std::vector<Plane> axis;
                for (const double v : near(angle)) {
                    Plane q = p;
                    q.*angle = v;
                    if ((!Special(q) || special(angle)) && q.*angle != p.*angle) axis.push_back(q);
                }
                if (axis.size() == 2) groups.push_back(axis);
            }
            std::vector<Plane> corners;
            for (const double latitude : near(&Plane::latitude))
                for (const double declination : near(&Plane::declination))
                    for (const double inclination : near(&Plane::inclination))
                        if (std::none_of(corners.begin(), corners.end(), [&](const Plane& m) {
                                return m.latitude == latitude && m.declination == declination && m.inclination == inclination;
                            }))
                            corners.push_back({latitude, declination, inclination});
            groups.push_back(corners);
            for (const std::string& f : Compare(type, p, groups)) failures.push_back(f);
        }
    }
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(StyleDesignLimits, EveryDialType, ::testing::ValuesIn(Slices()),
                         [](const ::testing::TestParamInfo<Slice>& info) {
                             const Slice& s = info.param;
                             if (s.slice < 0) return "Type" + std::to_string(s.type);
                             if (s.slice == kRoofs) return "Type" + std::to_string(s.type) + "Roofs";
                             const double latitude = kLatitudes[s.slice];
                             return "Type" + std::to_string(s.type) + "Latitude" +
                                    std::to_string(static_cast<int>(std::fabs(latitude))) +
                                    (latitude < 0 ? "S" : latitude > 0 ? "N" : "");
                         });

// The cases behind the rule above, each a number that the planes beside it close in on: roofs
// facing due east or west, whose substyle point left the substyle; roofs facing due south or
// north, whose setting sun's point left the plane's horizon line; the vertical orthographic
// dial at a pole, which wrote the wall's declination as the substyle's angle; the roofs that
// hold the polar style, whose plate named E and F the other way round; a wall of the inclined
// dial at a pole, whose B stood at (93.30 ; 3E+018) where the vertical dial's on the same wall
// is at x -14.43.
TEST(StyleDesignLimits, PlanesFacingDueEastWestSouthOrNorth) {
    struct Case {
        int type;
        Plane plane;
        bool window;       // the gnomon window's lines, else the page's cells
        const char* text;  // a text among them
    } cases[] = {
        {11, {45, 90, 60}, false, "Equinoziale / Sustilare = (-7.14 ; -6.19)"},
        {11, {45, 89.999, 60}, false, "Equinoziale / Sustilare = (-7.14 ; -6.19)"},
        {11, {45, -90, 60}, false, "Equinoziale / Sustilare = (7.14 ; -6.19)"},
        {11, {-30, 90, 60}, false, "Equinoziale / Sustilare = (5.77 ; -2.89)"},
        {11, {0, 90, 60}, false, "Equinoziale / Sustilare = (0.00 ; 0.00)"},
        {11, {45, 0, 60}, false, "Equinoziale / Orizzonte = (INF ; -14.43)"},
        {11, {45, 180, 90}, false, "Equinoziale / Orizzonte = (INF ; 0.00)"},
        {11, {30, 180, 150}, false, "Equinoziale / Orizzonte = (INF ; 43.30)"},
        {9, {90, 30, 90}, false, "Distanza sustilare beta = 0.00 gradi"},
        {0, {0, 180, 90}, false, "Distanza sustilare beta = 0.00 gradi"},
        {11, {60, 0, 60}, false, "E = (0.00 ; -25.00)"},
        {11, {60, 0.001, 60}, false, "E = (0.00 ; -25.00)"},
        {11, {60, 0, 60}, false, "F = (0.00 ; 25.00)"},
        {11, {-45, 180, 45}, false, "E = (0.00 ; -25.00)"},
        {11, {90, 30, 90}, true, "A(0.00 ; 0.00)      E(0.00 ; 25.00)      F(0.00 ; -25.00)      B(-14.43 ; -5E+017)"},
        {11, {89.999, 30, 90}, true, "A(0.00 ; 0.00)      E(0.00 ; 25.00)      F(0.00 ; -25.00)      B(-14.43 ; -2E+006)"},
        {0, {90, 30, 90}, true, "A(0.00 ; 0.00)      E(0.00 ; -25.00)      F(0.00 ; 25.00)      B(-14.43 ; -2E+016)"},
        // Planes special in two ways, whose neighbours along each angle close in on a B or C
        // across the substyle at 0 (a roof at 60 S facing due north at 60 degrees holds the
        // polar style as its twin at 60 N facing due south does; a face-down plane at the
        // equator; a wall at the equator facing due east or west), and a face-down plane facing
        // due east or west, whose setting sun's point runs off along the line through A.
        {11, {-60, 180, 60}, false, "B = (0.00 ; 2E+016)"},
        {11, {-60, 180, 60}, false, "C = (0.00 ; 0.00)"},
        {11, {-60, 180, 60}, true, "A(0.00 ; 0.00)      E(0.00 ; -25.00)      F(0.00 ; 25.00)      B(0.00 ; 2E+016)"},
        {11, {0, 180, 180}, false, "C = (0.00 ; 0.00)"},
        {11, {0, -180, 180}, false, "C = (0.00 ; 0.00)"},
        {0, {0, 90, 90}, false, "B = (-2E+016 ; 0.00)"},
        {0, {0, -90, 90}, false, "B = (2E+016 ; 0.00)"},
        {0, {0, 90, 90}, true, "A(0.00 ; 0.00)      E(-25.00 ; 0.00)      F(25.00 ; 0.00)      B(-2E+016 ; 0.00)"},
        {11, {45, 90, 180}, false, "Equinoziale / Orizzonte = (0.00 ; INF)"},
        {11, {45, -90, 180}, false, "Equinoziale / Orizzonte = (0.00 ; INF)"},
        {11, {-30, -90, 180}, false, "Equinoziale / Orizzonte = (0.00 ; INF)"},
        {11, {-90, -120, 90}, false, "B = (-43.30 ; -8E+017)"},
        {11, {-89.999, -120, 90}, false, "B = (-43.30 ; -3E+006)"},
        // Level planes facing due east or west, whose equinoctial line runs along the slope:
        // its ends named in the order of the planes tilted a hair from the level.
        {11, {45, -90, 0}, false, "Equinoziale Intercetto 1 = (25.00 ; -37.00)"},
        {11, {45, 90, 0}, false, "Equinoziale Intercetto 1 = (-25.00 ; 125.00)"},
        {11, {-30, -90, 180}, false, "Equinoziale Intercetto 1 = (14.43 ; 125.00)"},
        {11, {-30, 90, 180}, false, "Equinoziale Intercetto 2 = (-14.43 ; 125.00)"},
    };
    for (const Case& c : cases) {
        const auto d =
            qtest::TestDial(c.type).Latitude(c.plane.latitude).Wall(c.plane.declination, c.plane.inclination).Defined();
        std::vector<std::string> texts;
        if (c.window) {
            const auto window = qrender::BuildStyleDesign(*d);
            for (const auto& line : window->lines) texts.push_back(line.text);
        } else {
            for (const auto& cell : qprint::BuildStyleDesignLayout(*d, {19000, 28000}, true).cells) texts.push_back(cell.text);
        }
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end()) << Name(c.type, c.plane) << ": " << c.text;
    }
    // The pictures, which show B in the corner its neighbours put it in where it lies on an axis
    // through A: level planes facing due east or west (B beside A, above or below as on the
    // planes tilted a hair), walls at a pole facing due south or north, and planes facing due
    // north at -180, a hair east of north.
    const struct {
        int type;
        Plane plane;
        int picture;
    } pictures[] = {
        {11, {-30, -90, 0}, 159}, {11, {-30, 90, 0}, 160},   {0, {-90, 0, 90}, 163},    {0, {-90, -180, 90}, 278},
        {0, {-90, 180, 90}, 275}, {11, {-90, -180, 90}, 275}, {11, {90, -180, 90}, 277}, {11, {0, -180, 0}, 275},
        {11, {0, -180, 180}, 277},
    };
    for (const auto& c : pictures) {
        const auto d =
            qtest::TestDial(c.type).Latitude(c.plane.latitude).Wall(c.plane.declination, c.plane.inclination).Defined();
        EXPECT_EQ(qrender::BuildStyleDesign(*d)->picture, c.picture) << Name(c.type, c.plane);
        EXPECT_EQ(qprint::BuildStyleDesignLayout(*d, {19000, 28000}, true).picture, c.picture) << Name(c.type, c.plane);
    }
}

}  // namespace
