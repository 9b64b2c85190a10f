#include "render/StyleDesign.h"

#include <cmath>

#include "astro/Angles.h"
#include "dial/DialData.h"
#include "dial/GnomonAngles.h"
#include "platform/text/Format.h"

namespace qrender {

namespace {

using qtext::Format;
using qtext::WithoutNegativeZeros;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;

// Zero counts as positive.
bool SameSign(double a, double b) { return (a >= 0) == (b >= 0); }
bool Large(double v) { return std::fabs(v) >= 10000; }

std::string Num(double v) { return Format(Large(v) ? "%.E" : "%.2lf", v); }

struct Point2 {
    double x, y;
};

// The lines of one construction as they are added, each with its gap.
class Column {
public:
    Column(const StyleWords& words) : words_(words) {}
    std::string Word(const char* italian) const { return words_ ? words_(italian) : std::string(italian); }
    void Add(double gapU, std::string text) { out.lines.push_back({gapU, WithoutNegativeZeros(std::move(text))}); }
    // A label (string table text) `gapU` below the previous line and its value `valueGapU` below it.
    void Pair(double gapU, const char* label, std::string value, double valueGapU = 2) {
        Add(gapU, Word(label));
        Add(valueGapU, std::move(value));
    }
    StyleDesignText out;

private:
    const StyleWords& words_;
};

std::string PointB(const Point2& b) {
    const std::string x = Format(Large(b.x) ? "B(%.E ; " : "B(%.2lf ; ", b.x);
    return Format(Large(b.y) ? "%s%.E)" : "%s%.2lf)", x, b.y);
}

// "A(0.00 ; 0.00)     " followed by E, F and B, each point five blanks after the previous one.
std::string FourPoints(const Point2& e, const Point2& f, const Point2& b) {
    std::string s = "A(0.00 ; 0.00)     ";
    s = Format(Large(e.x) || Large(e.y) ? "%s E(%.E ; %.E)     " : "%s E(%.2lf ; %.2lf)     ", s, e.x, e.y);
    s = Format(Large(f.x) || Large(f.y) ? "%s F(%.E ; %.E)     " : "%s F(%.2lf ; %.2lf)     ", s, f.x, f.y);
    s = Format(Large(b.x) ? "%s B(%.E ; " : "%s B(%.2lf ; ", s, b.x);
    return Format(Large(b.y) ? "%s%.E)" : "%s%.2lf)", s, b.y);
}

// beta and alpha are the record's, which place B; `shown` the angles the picture marks.
struct Quantities {
    double ad = 0, bd = 0, beta = 0, alpha = 0, ab = 0;
    GnomonAngles shown{};
};

// The five standard pairs; `nextGap` is the gap from a value to the next label (5 in the
// triangle layout, 3 in the plate layout).
void FivePairs(Column& c, const Quantities& q, double nextGap) {
    const std::string degrees = c.Word("gradi");
    c.Pair(2, "Ortostilo AD", Format("%.2lf", std::fabs(q.ad)));
    c.Pair(nextGap, "Assostilo BD", Format(Large(q.bd) ? "%.E" : "%.2lf", std::fabs(q.bd)));
    c.Pair(nextGap, "Distanza sustilare beta", Format("%.2lf %s", q.shown.substyleDistanceDeg, degrees));
    c.Pair(nextGap, "Altezza sustilare alfa", Format("%.2lf %s", q.shown.styleHeightDeg, degrees));
    c.Pair(nextGap, "Sustilare AB", Num(q.ab));
}

std::string GdDh(double ad, double alpha) {
    const double t = std::tan(Rad(alpha));
    return Format("GD = DH = %.2lf", std::fabs(ad) * std::sqrt(1 + t * t));
}

// "AE = AF", "EG" and "FH", each 3u below the line before.
void FirstPlateLines(Column& c, double ad, const Plate& p) {
    c.Add(3, Format("AE = AF = %.2lf", std::fabs(ad)));
    c.Add(3, Format("EG = %.2lf", p.eg));
    c.Add(3, Format("FH = %.2lf", p.fh));
}

// The triangle layout: the five pairs, then A and B.
void TriangleLines(Column& c, const Quantities& q, const Point2& b) {
    FivePairs(c, q, 5);
    c.Add(5, "A(0.00 ; 0.00)");
    c.Add(2, PointB(b));
}

// The long plate layout of the vertical and inclined dials up to "GD = DH" (the four-point line
// follows).
void PlateLines(Column& c, const Quantities& q, const Plate& plate) {
    c.out.widthDivisor = 135;
    FivePairs(c, q, 3);
    FirstPlateLines(c, q.ad, plate);
    c.Add(3, GdDh(q.ad, q.alpha));
}

// B of the vertical and inclined triangle and plate layouts.
Point2 SubstylePoint(double beta, double ab, double alpha) {
    Point2 b{AlongUnit(-ab, std::sin(Rad(beta))), AlongUnit(-ab, std::cos(Rad(beta)))};
    if (alpha < 0) b = {-b.x, -b.y};
    return b;
}

void VerticalDial(Column& c, const DialData& d, const Quantities& q) {
    const double phi = d.Latitude;
    Point2 b = SubstylePoint(q.beta, q.ab, q.alpha);
    if (const std::optional<double> x = VerticalStyleFootXAtPole(d)) b.x = *x;
    const bool phiBeta = SameSign(phi, q.beta);
    if (std::fabs(q.alpha) >= d.StyleLimitAngle) {
        TriangleLines(c, q, b);
        c.out.picture = SameSign(phi, q.alpha) ? (phiBeta ? 158 : 161) : (phiBeta ? 159 : 160);
        return;
    }
    const Plate plate = PlateOf(d);
    PlateLines(c, q, plate);
    c.Add(3, FourPoints({plate.e.x, plate.e.y}, {plate.f.x, plate.f.y}, b));
    c.out.picture = PlanePicture({b.x, b.y}, true, plate.eTowardsB);
}

// The picture with B where it lies from A: up-left 0, down-right 1, down-left 2, up-right 3 (y
// grows downwards). A coordinate of -0 counts as negative: the vertical dial's B above A on a
// wall facing due south, -sin 0 times AB, stands up and left as its substyle's signs put it.
int QuadrantOfB(const Point2& b) {
    if (std::signbit(b.x)) return std::signbit(b.y) ? 0 : 2;
    return std::signbit(b.y) ? 3 : 1;
}

void InclinedDial(Column& c, const DialData& d, const Quantities& q) {
    const StyleFoot b = InclinedStyleFoot(d);
    if (std::fabs(q.alpha) >= d.StyleLimitAngle) {
        TriangleLines(c, q, {b.x, b.y});
        c.out.picture = PlanePicture(b, false, false);
        return;
    }
    const Plate plate = PlateOf(d);
    PlateLines(c, q, plate);
    c.Add(3, FourPoints({plate.e.x, plate.e.y}, {plate.f.x, plate.f.y}, {b.x, b.y}));
    c.out.picture = PlanePicture(b, true, plate.eTowardsB);
}

void HorizontalDial(Column& c, const DialData& d, const Quantities& q) {
    const StyleFoot foot = HorizontalStyleFoot(d);
    const Point2 b{foot.x, foot.y};
    if (std::fabs(q.alpha) >= d.StyleLimitAngle) {
        TriangleLines(c, q, b);
        c.out.picture = SameSign(d.Latitude, q.beta) ? 203 : 204;
        return;
    }
    FivePairs(c, q, 3);
    FirstPlateLines(c, q.ad, PlateOf(d));
    std::string line = GdDh(q.ad, q.alpha);
    line = Format(Large(b.x) ? "%s   B(%.E ; " : "%s   B(%.2lf ; ", line, b.x);
    c.Add(3, Format(Large(b.y) ? "%s%.E)" : "%s%.2lf)", line, b.y));
    c.out.picture = SameSign(q.alpha, q.beta) ? 205 : 207;
}

void PolarDial(Column& c, const DialData& d, const Quantities& q) {
    c.Pair(2, "Ortostilo AD", Format("%.2lf", std::fabs(q.ad)));
    FirstPlateLines(c, q.ad, PlateOf(d));
    c.Add(3, GdDh(q.ad, q.alpha));
    c.out.picture = 208;
}

void AnalemmaticDial(Column& c, const DialData& d) {
    static const char* const kDates[7] = {"21-dic",        "21-gen/21-nov", "21-feb/21-ott", "21-mar/21-set",
                                          "21-apr/21-ago", "21-mag/21-lug", "21-giu"};
    for (int i = 0; i < 7; ++i)
        c.Pair(i == 0 ? 2 : 4, kDates[i],
               Format("(%.2lf , %.2lf)", d.AnalemmaticScale[i].X, d.AnalemmaticScale[i].Y), 1.5);
    c.out.picture = d.DialType == DialKind::HorizontalAnalemmatic ? 210 : 223;
}

void SingleThreadDial(Column& c, const DialData& d, const Quantities& q) {
    const std::string degrees = c.Word("gradi");
    const double ab = std::sqrt(d.Style_P2_x * d.Style_P2_x + d.Style_P2_y * d.Style_P2_y);
    c.Pair(2, "P1", Format("(%.2lf , %.2lf , %.2lf)", 0.0, 0.0, d.Style_P1_z));
    c.Pair(4, "P2", Format("(%.2lf , %.2lf , %.2lf)", d.Style_P2_x, d.Style_P2_y, d.Style_P2_z));
    c.Pair(4, "Sustilare AB", Format("%.2lf", ab));
    c.Pair(4, "Distanza sustilare beta", Format("%.2lf %s", q.shown.substyleDistanceDeg, degrees));
    c.Pair(4, "Altezza sustilare alfa", Format("%.2lf %s", q.shown.styleHeightDeg, degrees));
    c.out.picture = 236;
}

void ShepherdsDial(Column& c, const Quantities& q) {
    c.Pair(2, "Ortostilo AD", Format("%.2lf", std::fabs(q.ad)));
    c.Pair(5, "Altezza sustilare alfa", Format("%.2lf %s", q.shown.styleHeightDeg, c.Word("gradi")));
    c.out.picture = 258;
}

}  // namespace

namespace {

// The polar axis in the inclined dial's frame (x along its horizontal line, y down its line of
// greatest slope, the orthostyle AD along its normal): the north celestial pole (up sin phi, to
// the south -cos phi), turned by the declination, then tilted by the inclination.
struct AxisInPlane {
    double across, slope, normal;
};

AxisInPlane InclinedAxis(const DialData& d) {
    const double sinPhi = std::sin(Rad(d.Latitude)), cosPhi = std::cos(Rad(d.Latitude));
    const double sinD = std::sin(Rad(d.Declination)), cosD = std::cos(Rad(d.Declination));
    const double sinI = std::sin(Rad(d.Inclination)), cosI = std::cos(Rad(d.Inclination));
    const double south = -cosD * cosPhi;
    double slope = cosI * south - sinI * sinPhi;
    if (const std::optional<double> side = LevelPlaneAxisSlopeSide(d)) slope = std::copysign(slope, *side);
    return {-sinD * cosPhi, slope, sinI * south + cosI * sinPhi};
}

// The point `distance` from A along the substyle, the axis's part in the plane (a part that is
// 0 but for rounding stays 0, even at an infinite distance). + 0.0: a coordinate that comes out
// as -0 is 0.00.
StyleFoot AlongSubstyle(const AxisInPlane& axis, double distance) {
    const double length = std::hypot(axis.across, axis.slope);
    const auto part = [&](double v) { return ZeroButForRounding(v) ? 0.0 : distance * (v / length) + 0.0; };
    return {part(axis.across), part(axis.slope)};
}

// The signed distance from A to B along the substyle when the style is parallel to the plane:
// the axis's normal part, sin alpha, is 0 but for rounding, and the dial's own alpha (the one
// the window's AB is computed from) gives the length and the side, as on the vertical dial.
// Where the style lies in the plane but for rounding, alpha is rounding's and so is the side: on
// a plane facing due south or north (sin D 0, a roof at latitude 60 sloping 60 degrees to the
// south) the side is the one the style rises to when the plane turns a hair about the vertical,
// whose sin alpha grows by cos phi sin I cos D (1 - cos dD), as on every plane beside it in
// declination.
double DistanceToFarFoot(const DialData& d) {
    double alpha = d.SubstileHeight;
    if (ZeroButForRounding(std::sin(Rad(d.Declination)))) {
        const double lift =
            std::cos(Rad(d.Latitude)) * std::sin(Rad(d.Inclination)) * std::cos(Rad(d.Declination));
        if (!ZeroButForRounding(lift)) alpha = std::copysign(alpha, lift);
    }
    return -d.OrthoStileLength / std::tan(Rad(alpha));
}

// |AB| of the horizontal dial: the polar style BD projected on the plane.
double HorizontalSubstyle(const DialData& d) { return std::fabs(std::cos(Rad(d.Latitude)) * d.AssoStileLength); }

}  // namespace

std::optional<double> LevelPlaneAxisSlopeSide(const DialData& d) {
    const double sinPhi = std::sin(Rad(d.Latitude));
    if (!ZeroButForRounding(std::sin(Rad(d.Inclination))) || !ZeroButForRounding(std::cos(Rad(d.Declination))) ||
        ZeroButForRounding(sinPhi))
        return std::nullopt;
    return -sinPhi;
}

// Where the hour lines of the inclined dial meet: the polar style, the line through the tip D
// parallel to the earth's axis, pierces the plane there; the axis is turned into the plane's
// frame as the dial turns the sun.
StyleFoot InclinedStyleFoot(const DialData& d) {
    const AxisInPlane axis = InclinedAxis(d);
    const double L = d.OrthoStileLength;
    // A wall at a pole (a wall facing due south or north aside): the style stands parallel to it
    // and B is the vertical dial's, at infinity above or below -AD tan D as at the latitudes
    // beside the pole (-AD tan phi / cos D), where the turns into the plane's frame divided the
    // cosines of 90 degrees of the latitude and the inclination by each other.
    if (ZeroButForRounding(std::cos(Rad(d.Inclination))) && !ZeroButForRounding(std::sin(Rad(d.Declination))))
        if (const std::optional<double> x = VerticalStyleFootXAtPole(d))
            return {*x, -L * std::tan(Rad(d.Latitude)) / std::cos(Rad(d.Declination))};
    // + 0.0: a coordinate that comes out as -0 is written 0.00.
    StyleFoot b{-L * axis.across / axis.normal + 0.0, -L * axis.slope / axis.normal + 0.0};
    // The style parallel to the plane but for rounding: B lies at infinity along the substyle,
    // and a coordinate along whose axis the substyle has no part but for rounding is 0, where
    // the ratio gave rounding's by rounding's (-0.98 on a roof at latitude -60 facing due north
    // at 60 degrees, whose twin at 60 N facing due south writes 0.00). That 0 takes the
    // declination's sign, and the picture shows B on that side of A: a plane facing due north
    // at -180 (a wall at a pole, a level plane at the equator) is due north reached from the
    // east, and the planes a hair east of it put B left of A, those at 180 and 0 right.
    if (ZeroButForRounding(axis.normal)) {
        if (ZeroButForRounding(axis.across)) b.x = std::copysign(0.0, d.Declination);
        if (ZeroButForRounding(axis.slope)) b.y = 0;
    }
    if (std::isfinite(b.x) && std::isfinite(b.y)) return b;
    // The style parallel to the plane: the hour lines run parallel to the substyle and meet at
    // infinity along it, x on the declination's side as above.
    StyleFoot far = AlongSubstyle(axis, DistanceToFarFoot(d));
    if (ZeroButForRounding(axis.across)) far.x = std::copysign(0.0, d.Declination);
    return far;
}

std::optional<double> VerticalStyleFootXAtPole(const DialData& d) {
    if (!ZeroButForRounding(std::cos(Rad(d.Latitude))) || ZeroButForRounding(std::sin(Rad(d.Declination))))
        return std::nullopt;
    return -d.OrthoStileLength * std::tan(Rad(d.Declination));
}

StyleFoot HorizontalStyleFoot(const DialData& d) {
    const double y = std::cos(Rad(d.SubstileDistance)) * HorizontalSubstyle(d);
    return {0, d.SubstileHeight < 0 ? -y : y};
}

namespace {

// The edge EF of the inclined dial's plate: along the substyle AB, |AD| either side of A, F
// towards B and E away from it.
struct PlateEdge {
    StyleFoot e, f;
};

PlateEdge InclinedPlateEdge(const DialData& d) {
    const StyleFoot b = InclinedStyleFoot(d);
    const double ad = std::fabs(d.OrthoStileLength);
    const double toEdge = ad / std::hypot(b.x, b.y);
    StyleFoot f{b.x * toEdge + 0.0, b.y * toEdge + 0.0};
    // B at an infinite distance (alpha exactly 0): F takes the substyle's direction alone.
    if (!std::isfinite(f.x) || !std::isfinite(f.y))
        f = AlongSubstyle(InclinedAxis(d), std::copysign(ad, DistanceToFarFoot(d)));
    return {{-f.x + 0.0, -f.y + 0.0}, f};
}

}  // namespace

Plate PlateOf(const DialData& d) {
    const double ad = std::fabs(d.OrthoStileLength), alpha = d.SubstileHeight;
    if (d.DialType == DialKind::Inclined) {
        // E away from B, under the longer upright.
        const PlateEdge edge = InclinedPlateEdge(d);
        const double t = std::tan(Rad(std::fabs(alpha)));
        return {edge.e, edge.f, ad * (1 + t), ad * (1 - t), false};
    }
    Plate p;
    const double beta = Rad(d.SubstileDistance);
    if (d.DialType == DialKind::Horizontal) {
        // The substyle is the y axis; B lies along it on the side of cos beta when alpha >= 0.
        p.e = {0, std::cos(beta) * ad};
    } else {
        const double s = std::sin(beta) * d.OrthoStileLength, co = std::cos(beta) * d.OrthoStileLength;
        p.e = {-s, -co};
    }
    p.f = {-p.e.x, -p.e.y};
    p.eg = ad * (1 - std::tan(Rad(alpha)));
    p.fh = ad * (1 + std::tan(Rad(alpha)));
    p.eTowardsB = alpha >= 0;
    return p;
}

int PlanePicture(StyleFoot b, bool plate, bool eTowardsB) {
    constexpr int kTriangles[4] = {158, 159, 160, 161};
    constexpr int kPlates[4] = {162, 163, 164, 165};        // E on B's side
    constexpr int kTurnedPlates[4] = {275, 276, 277, 278};  // E and F exchanged: F on B's side
    const int corner = QuadrantOfB({b.x, b.y});
    return !plate ? kTriangles[corner] : eTowardsB ? kPlates[corner] : kTurnedPlates[corner];
}

std::optional<StyleDesignText> BuildStyleDesign(const DialData& d, const StyleWords& words) {
    if (!IsDialKind(d.DialType)) return std::nullopt;
    Column c(words);
    Quantities q;
    q.ad = d.OrthoStileLength;
    q.bd = d.AssoStileLength;
    q.alpha = d.SubstileHeight;
    q.beta = d.SubstileDistance;
    q.shown = ConstructionAngles(d);
    switch (d.DialType) {
        case DialKind::Vertical:
            q.ab = std::fabs(q.ad / std::tan(Rad(q.alpha)));
            VerticalDial(c, d, q);
            break;
        case DialKind::Inclined:
            q.ab = std::fabs(q.ad / std::tan(Rad(q.alpha)));
            InclinedDial(c, d, q);
            break;
        case DialKind::Horizontal:
            q.ab = HorizontalSubstyle(d);
            HorizontalDial(c, d, q);
            break;
        case DialKind::Polar: PolarDial(c, d, q); break;
        case DialKind::NorthEquatorial:
        case DialKind::SouthEquatorial:
        case DialKind::HorizontalOrthographic:
        case DialKind::HorizontalAstrolabe:
        case DialKind::VerticalOrthographic:
        case DialKind::VerticalAstrolabe:
            FivePairs(c, q, 5);
            c.out.picture = 209;
            break;
        case DialKind::HorizontalAnalemmatic:
        case DialKind::VerticalAnalemmatic: AnalemmaticDial(c, d); break;
        case DialKind::SingleThread: SingleThreadDial(c, d, q); break;
        default: ShepherdsDial(c, q); break;
    }
    return c.out;
}

}  // namespace qrender
