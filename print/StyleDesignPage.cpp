#include "print/StyleDesignPage.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "astro/Angles.h"
#include "astro/AstroMath.h"
#include "dial/InclinedPlane.h"
#include "dial/TechnicalSheet.h"
#include "platform/text/Format.h"
#include "print/PrintStrings.h"
#include "render/Mapping.h"
#include "render/StyleDesign.h"
#include "render/StylePictures.h"

namespace qprint {

namespace {

using qtext::Format;

using qastro::kPi;
constexpr auto Rad = qastro::DegTimesPiOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;
double SinD(double deg) { return std::sin(Rad(deg)); }
double CosD(double deg) { return std::cos(Rad(deg)); }
double TanD(double deg) { return std::tan(Rad(deg)); }

bool Large(double v) { return std::fabs(v) >= 10000; }

struct Point2 {
    double x, y;
};

// A sun direction: azimuth and elevation, degrees.
struct Direction {
    double a, e;
};

// The row and column lines of the page.
struct Grid {
    int r[15];
    int c[11];
};

Grid GridOf(PageSize page, bool portraitPrint) {
    const qrender::AxisRect rect{0, 0, page.width, -page.height};
    const auto X = [&](double v) { return qrender::MapToRectX(v, rect, 0, 10); };
    const auto Y = [&](double v) { return qrender::MapAxisValue(v, rect, 0, 10); };
    Grid g;
    const int step = Y(0.2);
    g.r[0] = portraitPrint ? Y(0.6) : Y(0.5);
    for (int i = 1; i < 15; ++i) g.r[i] = g.r[i - 1] + step;
    const double portrait[11] = {0.5, 2, 2.5, 10.0 / 3, 4, 5, 6, 20.0 / 3, 7.5, 8, 9.95};
    const double other[11] = {2.5, 3.5, 3.75, 25.0 / 6, 4.5, 5, 5.5, 35.0 / 6, 6.25, 6.5, 7.5};
    for (int i = 0; i < 11; ++i) g.c[i] = X(portraitPrint ? portrait[i] : other[i]);
    return g;
}

class Page {
public:
    explicit Page(const Grid& g) : g_(g) {}
    void H(int row, int from = 0, int to = 10) { out.rules.push_back({{g_.c[from], g_.r[row]}, {g_.c[to], g_.r[row]}}); }
    void V(int column, int fromRow, int toRow) {
        out.rules.push_back({{g_.c[column], g_.r[fromRow]}, {g_.c[column], g_.r[toRow]}});
    }
    // Without the sign of a coordinate that rounds to zero, as the gnomon window writes it.
    void Cell(int row, int from, int to, std::string text) {
        out.cells.push_back(
            {{g_.c[from], g_.r[row], g_.c[to], g_.r[row + 1]}, qtext::WithoutNegativeZeros(std::move(text))});
    }
    StyleDesignLayout out;

private:
    const Grid& g_;
};

std::string S(int id) { return PrintString(id); }

std::string DmsText(double angle) {
    int d = 0, m = 0, s = 0;
    DegreesToDms(std::fabs(angle), &d, &m, &s);
    return Format("%02d:%02d:%02d", d, m, s);
}

// The declination and inclination of the plane the dial lies on, as the technical sheet writes
// them: a horizontal dial's is not the wall's left in the record from an earlier dial.
std::string DeclinationText(const DialData& d) {
    const double declination = SheetDeclination(d.DialType, d.Latitude, d.Declination);
    return Format("%s = %s %s", S(kStrDeclination), DmsText(declination), S(declination > 0 ? kStrWest : kStrEast));
}

std::string InclinationText(const DialData& d) {
    return Format("%s = %s", S(kStrInclination), DmsText(SheetInclination(d.DialType, d.Latitude, d.Inclination)));
}

// "B = (x ; y)" in two steps, each coordinate in "%.2lf" or, from 10000 on, "%.E".
std::string TwoStepPoint(const char* name, Point2 p) {
    const std::string x = Format(Large(p.x) ? "%s = (%.E ; " : "%s = (%.2lf ; ", name, p.x);
    return Format(Large(p.y) ? "%s%.E)" : "%s%.2lf)", x, p.y);
}

// "E = (x ; y)" in one step: both in "%.E" when either is large.
std::string OneStepPoint(const char* name, Point2 p) {
    return Format(Large(p.x) || Large(p.y) ? "%s = (%.E ; %.E)" : "%s = (%.2lf ; %.2lf)", name, p.x, p.y);
}

std::string Unknown(const char* name) { return Format("%s = (.... ; ....)", name); }

// The gnomon window's text for an infinite coordinate or distance (its "%.E" of one), without
// the side that rounding gives a point at infinity.
std::string Infinite() { return Format("%.E", std::numeric_limits<double>::infinity()); }

// A coordinate from 1e15 on is a point at infinity that rounding kept finite (a tangent of 90
// degrees, a division by a slope that is 0 but for rounding): it is written as an infinite one.
bool AtInfinity(double v) { return std::fabs(v) >= 1e15; }

// A coordinate in "%.2lf", one at infinity as the window writes an infinite distance.
std::string Coordinate(double v) { return AtInfinity(v) ? Infinite() : Format("%.2lf", v); }

// num / den, but 0 for 0 / 0: a direction in the plane (elevation 0) runs off to infinity along
// the axis of its other coordinate and keeps this one at 0.
double Ratio(double num, double den) { return num == 0 && den == 0 ? 0.0 : num / den; }

// length * component, but 0 for a component that is 0 but for rounding: a point at an infinite
// distance along one axis (the polar style in a horizontal dial's plane at the equator, or in a
// wall's facing due east or west there) keeps the other coordinate at 0.
double Along(double length, double component) { return qrender::AlongUnit(length, component) + 0.0; }

// The projections of a sun direction through the tip of the orthogonal style.
Point2 HorizontalProjection(double L, Direction d) {
    return {Ratio(L * SinD(d.a), TanD(d.e)), Ratio(-L * CosD(d.a), TanD(d.e))};
}

Point2 VerticalProjection(double L, double D, Direction d) {
    return {L * TanD(d.a - D), L * TanD(d.e) / CosD(d.a - D)};
}

// A sun direction in a plane's frame: its parts along the plane's x and y axes (their signs
// aside) and along the orthogonal style.
struct InPlane {
    double x, y, normal;
};

InPlane WallFrame(double D, Direction d) {
    return {CosD(d.e) * SinD(d.a - D), SinD(d.e), CosD(d.e) * CosD(d.a - D)};
}

InPlane InclinedFrame(double D, double I, Direction d) {
    const double X = -CosD(d.e) * SinD(d.a), Y = CosD(d.e) * CosD(d.a), Z = SinD(d.e);
    const double g = CosD(D) * X + SinD(D) * Y;
    const double k = CosD(D) * Y - SinD(D) * X;
    return {g, CosD(I) * k - SinD(I) * Z, CosD(I) * Z + SinD(I) * k};
}

Point2 InclinedProjection(double L, double D, double I, Direction d) {
    const InPlane s = InclinedFrame(D, I, d);
    const Direction plane{Deg(std::atan2(-s.x, s.y)), Deg(std::atan(s.normal / std::sqrt(s.y * s.y + s.x * s.x)))};
    return HorizontalProjection(L, plane);
}

// Where the line through B along `s`, a direction parallel to the plane but for rounding, runs
// off to infinity: every coordinate is infinite but one along whose axis `s` has no part, which
// the line keeps from B all along. Nothing when `s` leaves the plane.
std::optional<Point2> AtInfinityThrough(Point2 B, InPlane s) {
    if (!qrender::ZeroButForRounding(s.normal)) return std::nullopt;
    const double infinite = std::numeric_limits<double>::infinity();
    return Point2{qrender::ZeroButForRounding(s.x) ? B.x : infinite, qrender::ZeroButForRounding(s.y) ? B.y : infinite};
}

// The direction of the hour angle Hs at the equinox.
Direction FromHourAngle(double Hs, double phi) {
    return {Deg(std::atan2(SinD(Hs), CosD(Hs) * SinD(phi))), Deg(std::asin(CosD(Hs) * CosD(phi)))};
}

// A direction from atan2 and asin: an azimuth (for the wall: azimuth - D) that is undefined or
// beyond 1e40 becomes 180, such an elevation 0.
Direction Guarded(Direction d, double wallDeclination) {
    const auto bad = [](double v) { return std::isnan(v) || std::fabs(v) > 1e40; };
    if (bad(d.a - wallDeclination)) d.a = 180 + wallDeclination;
    if (bad(d.e)) d.e = 0;
    return d;
}

std::string HorizonCell(Point2 p) {
    const std::string labels = S(kStrEquinoctial) + " / " + S(kStrHorizon);
    std::string text;
    if (AtInfinity(p.x))
        text = Format("%s = (%s ;", labels, Infinite());
    else
        text = Format(Large(p.x) ? "%s = (%.2E ;" : "%s = (%.2lf ;", labels, p.x);
    if (AtInfinity(p.y)) return text + " " + Infinite() + ")";
    return Format(Large(p.y) ? "%s %.2E)" : "%s %.2lf)", text, p.y);
}

void AnalemmaticTable(Page& p, const DialData& d) {
    p.H(4), p.H(5);
    for (int c : {0, 5, 10}) p.V(c, 4, 5);
    for (int r : {6, 7, 8, 9}) p.H(r);
    for (int c : {0, 3, 7, 10}) p.V(c, 6, 9);
    p.Cell(4, 0, 5, DeclinationText(d));
    p.Cell(4, 5, 10, InclinationText(d));
    constexpr int kCells[7][3] = {{6, 0, 3}, {6, 3, 7}, {6, 7, 10}, {7, 0, 3}, {7, 3, 7}, {7, 7, 10}, {8, 3, 7}};
    for (int i = 0; i < 7; ++i)
        p.Cell(kCells[i][0], kCells[i][1], kCells[i][2],
               Format("%s = (%.2lf , %.2lf)", S(kStrScaleDate + i), d.AnalemmaticScale[i].X, d.AnalemmaticScale[i].Y));
    p.out.picture = d.DialType == DialKind::HorizontalAnalemmatic ? 210 : 223;
}

void ConstructionTable(Page& p, const DialData& d) {
    const DialKind type = d.DialType;
    const bool shepherd = IsShepherd(type);
    // The plane the type draws on: a horizontal or polar dial's declination and inclination are
    // its plane's, not the wall's the record still holds from an earlier dial.
    const double phi = d.Latitude, L = d.OrthoStileLength;
    const double D = SheetDeclination(type, phi, d.Declination), I = SheetInclination(type, phi, d.Inclination);
    const double BD = d.AssoStileLength, beta = d.SubstileDistance, alpha = d.SubstileHeight;

    p.H(4), p.H(5);
    for (int c : {0, 5, 10}) p.V(c, 4, 5);
    for (int r : {6, 7, 8, 9, 10}) p.H(r);
    p.V(0, 6, 10), p.V(10, 6, 10);
    p.V(3, 6, 7), p.V(7, 6, 7);
    p.V(5, 7, 8);
    for (int c : {1, 4, 6, 9}) p.V(c, 8, 9);
    for (int c : {2, 5, 8}) p.V(c, 9, 10);
    for (int r : {11, 12, 13}) p.H(r);
    p.V(0, 11, 13), p.V(10, 11, 13);
    p.V(3, 11, 12), p.V(7, 11, 12);
    p.V(5, 12, 13);

    double v = 0;
    switch (type) {
        case DialKind::Vertical: v = std::fabs(std::sqrt(SinD(phi) * SinD(phi) + CosD(phi) * CosD(phi) * SinD(D) * SinD(D)) * BD); break;
        case DialKind::Horizontal: v = std::fabs(CosD(phi) * BD); break;
        case DialKind::Polar: v = 1e40; break;
        case DialKind::Inclined: v = std::fabs(L / TanD(alpha)); break;
        default: break;
    }

    const std::string dots = "%s = ....";
    p.Cell(4, 0, 5, shepherd ? Format(dots, S(kStrDeclination)) : DeclinationText(d));
    p.Cell(4, 5, 10, shepherd ? Format(dots, S(kStrInclination)) : InclinationText(d));
    p.Cell(6, 0, 3, shepherd ? Format(dots, S(kStrPolarStyle))
                             : Format(Large(BD) ? "%s = %.E" : "%s = %.2lf", S(kStrPolarStyle), std::fabs(BD)));
    p.Cell(6, 3, 7, Format("%s = %.2lf", S(kStrOrthoStyle), std::fabs(L)));
    p.Cell(6, 7, 10, Format(v >= 10000 ? "%s = %.E" : "%s = %.2lf", S(kStrSubstyleAB), v));
    // The arcsine's ratio is 1 but for rounding on some planes, 0/0 on a plane parallel to the
    // equator: where it is no number, the angle is the window's, 90 or 0. A plane parallel to
    // the equator has no substyle and its angle is 0, as on the planes beside it, also where the
    // two zeros' rounding happens to be the same (a wall at a pole: 30 on a wall of declination
    // 30).
    const double ratio = CosD(phi) * SinD(std::fabs(D)) / CosD(alpha);
    const double substyleDistance = std::isnan(std::asin(ratio)) || IsParallelToEquator(alpha)
                                        ? SubstyleAngleRad(ratio, alpha)
                                        : std::asin(ratio);
    p.Cell(7, 0, 5, Format("%s = %.2lf %s", S(kStrSubstyleDistance), Deg(substyleDistance), S(kStrDegrees)));
    p.Cell(7, 5, 10, Format("%s = %.2lf %s", S(kStrSubstyleHeight), std::fabs(alpha), S(kStrDegrees)));
    p.Cell(8, 0, 1, shepherd ? "A = (.... ; ....)" : "A = (0.00 ; 0.00)");

    const bool ordinary = std::fabs(alpha) >= d.StyleLimitAngle || shepherd;
    // The inclined and horizontal dials' B is where their hour lines meet, as the gnomon window
    // writes it: in the northern hemisphere a wall's B lies above A, at a negative y, but the
    // horizontal plane's y runs to the south and its B lies there, at a positive one.
    Point2 B = alpha >= 0 ? Point2{Along(-v, SinD(beta)), Along(-v, CosD(beta))}
                          : Point2{Along(v, SinD(beta)), Along(v, CosD(beta))};
    if (type == DialKind::Inclined || type == DialKind::Horizontal) {
        const qrender::StyleFoot foot =
            type == DialKind::Inclined ? qrender::InclinedStyleFoot(d) : qrender::HorizontalStyleFoot(d);
        B = {foot.x, foot.y};
    }
    if (type == DialKind::Vertical)
        if (const std::optional<double> x = qrender::VerticalStyleFootXAtPole(d)) B.x = *x;
    // The gnomon window's plate: the style falls from D towards B, so the upright on B's side is
    // the shorter.
    const qrender::Plate plate = qrender::PlateOf(d);
    if (ordinary) {
        p.Cell(8, 1, 4, shepherd ? Unknown("B") : TwoStepPoint("B", B));
        p.Cell(8, 4, 6, shepherd ? Unknown("C") : TwoStepPoint("C", {B.x, 0}));
        p.Cell(8, 6, 9, Unknown("E"));
        p.Cell(8, 9, 10, Unknown("F"));
        p.Cell(9, 0, 2, "AE = AF = ....");
        p.Cell(9, 2, 5, "GD = DH = ....");
        p.Cell(9, 5, 8, "EG = ....");
        p.Cell(9, 8, 10, "FH = ....");
    } else {
        p.Cell(9, 0, 2, Format("AE = AF = %.2lf", std::fabs(L)));
        p.Cell(9, 5, 8, Format("EG = %.2lf", plate.eg));
        p.Cell(9, 8, 10, Format("FH = %.2lf", plate.fh));
        p.Cell(9, 2, 5, Format("GD = DH = %.2lf", std::fabs(L) * std::sqrt(TanD(alpha) * TanD(alpha) + 1)));
        p.Cell(8, 6, 9, OneStepPoint("E", {plate.e.x, plate.e.y}));
        p.Cell(8, 9, 10, OneStepPoint("F", {plate.f.x, plate.f.y}));
        p.Cell(8, 1, 4, TwoStepPoint("B", B));
        p.Cell(8, 4, 6, TwoStepPoint("C", {B.x, 0}));
    }
    // The picture shows B in the corner where the page writes it and, on a plate, the point on
    // B's side named as the page names it. The vertical dial's is the window's, whose B is the
    // page's (on a wall facing due south, at (-0 ; y), left of A as the substyle's signs put it).
    if (type == DialKind::Vertical)
        p.out.picture = qrender::BuildStyleDesign(d)->picture;
    else
        p.out.picture = qrender::PlanePicture({B.x, B.y}, !ordinary, !ordinary && plate.eTowardsB);
    if (type == DialKind::Polar) p.out.picture = 208;
    if (IsEquatorial(type) || IsAzimuthalProjection(type)) p.out.picture = 209;
    if (shepherd) p.out.picture = 258;

    // Where the equinoctial line meets the horizon, noon and substyle lines.
    const std::string equinoctial = S(kStrEquinoctial);
    const Direction horizon{Deg(std::acos((std::sin(0.0) * SinD(phi) - std::sin(0.0)) / (std::cos(0.0) * CosD(phi)))), 0};
    const double wall = type == DialKind::Vertical ? D : 0;
    const Direction noon = Guarded({Deg(std::atan2(0.0, SinD(phi))), Deg(std::asin(CosD(phi)))}, wall);
    Direction substyle = noon;
    if (type == DialKind::Vertical) {
        substyle = Guarded(FromHourAngle(Deg(std::atan2(SinD(D), CosD(D) * SinD(phi))), phi), wall);
    } else if (type == DialKind::Inclined) {
        const double alpha1 = Deg(std::asin(SinD(phi) * SinD(90 - I) - CosD(phi) * CosD(D) * CosD(90 - I)));
        // As the dial takes it: an argument a hair past 1 (a wall of declination 45 at the
        // equator) is 1, where its arcsine, no number, put the sun on the substyle due north.
        const double beta1 = Deg(ClampedAsin(CosD(90 - I) * SinD(std::fabs(D)) / CosD(std::fabs(alpha1))));
        const double phi0 = Deg(std::atan(-TanD(90 - I) / CosD(D)));
        // phi0 divides by cos D, and the comparison turns with its sign: on a plane facing due
        // east or west (D +-90, whose cosine rounding leaves at 6e-17) the side of that cosine,
        // where |D| >= 90 took the other one and put the point off the substyle.
        const double f = (phi0 > phi) == (CosD(D) < 0) ? beta1 : 180 - beta1;
        const double Hs = D >= 0 ? std::fabs(f) + 180 : -std::fabs(f) + 180;
        substyle = Guarded(FromHourAngle(Hs, phi), 0);
    }
    // A plane parallel to the equator has its equinoctial line at infinity: as on the equatorial
    // dials, the line has no point to write.
    const bool onPlane = type == DialKind::Vertical || type == DialKind::Horizontal || type == DialKind::Inclined;
    const bool lineAtInfinity = onPlane && IsParallelToEquator(alpha);
    const bool projected = (onPlane && !lineAtInfinity) || (type == DialKind::Polar && ordinary);
    const bool polarOrigin = type == DialKind::Polar && !ordinary;
    Point2 atHorizon{}, atNoon{}, atSubstyle{};
    switch (type) {
        case DialKind::Vertical:
            atHorizon = VerticalProjection(L, D, horizon);
            atNoon = VerticalProjection(L, D, noon);
            atSubstyle = VerticalProjection(L, D, substyle);
            break;
        case DialKind::Horizontal:
            atHorizon = HorizontalProjection(L, horizon);
            atNoon = HorizontalProjection(L, noon);
            atSubstyle = HorizontalProjection(L, substyle);
            break;
        case DialKind::Inclined:
            atHorizon = InclinedProjection(L, D, I, horizon);
            atNoon = InclinedProjection(L, D, I, noon);
            atSubstyle = InclinedProjection(L, D, I, substyle);
            break;
        case DialKind::Polar: {
            const Direction h{Deg(std::atan2(SinD(90), CosD(phi) * CosD(90) - SinD(phi) * TanD(0))),
                              Deg(std::asin(CosD(phi) * SinD(0) + SinD(phi) * CosD(90)))};
            const Direction n{Deg(std::atan2(CosD(noon.e) * SinD(noon.a),
                                             CosD(phi) * CosD(noon.e) * CosD(noon.a) - SinD(phi) * SinD(noon.e))),
                              Deg(std::asin(CosD(phi) * SinD(noon.e) + SinD(phi) * CosD(noon.e) * CosD(noon.a)))};
            atHorizon = HorizontalProjection(L, h);
            atNoon = HorizontalProjection(L, n);
            atSubstyle = InclinedProjection(L, D, I, noon);
            break;
        }
        default: break;
    }
    if (polarOrigin) atNoon = atSubstyle = {0, 0};
    // The setting sun along an inclined plane but for rounding (a plane facing due south or
    // north): its point runs off along the plane's horizon line, at the height of the point of
    // any other horizontal direction, the north's, where the projection divided rounding by
    // rounding.
    if (type == DialKind::Inclined && qrender::ZeroButForRounding(InclinedFrame(D, I, horizon).normal) &&
        !qrender::ZeroButForRounding(InclinedFrame(D, I, {0, 0}).normal))
        atHorizon = {std::numeric_limits<double>::infinity(), InclinedProjection(L, D, I, {0, 0}).y};
    // The same along a plane facing due east or west but for rounding (a horizontal one, face
    // down): the setting sun has no part across the plane's line of greatest slope, and its
    // point runs off along the line through A, at x 0, where the projection divided rounding by
    // rounding (-25.00 at inclination 180, where the planes tilted a hair from it write 0.00).
    if (type == DialKind::Inclined && qrender::ZeroButForRounding(InclinedFrame(D, I, horizon).normal) &&
        qrender::ZeroButForRounding(InclinedFrame(D, I, horizon).x))
        atHorizon = {0, std::numeric_limits<double>::infinity()};
    // The noon sun parallel to a wall or an inclined plane but for rounding (overhead at the
    // equator, along the horizon at a pole): the noon point lies at infinity on the noon line,
    // which runs through B, where the projection's other coordinate divides rounding by rounding.
    if (type == DialKind::Vertical || type == DialKind::Inclined) {
        const InPlane s = type == DialKind::Vertical ? WallFrame(D, noon) : InclinedFrame(D, I, noon);
        if (const std::optional<Point2> far = AtInfinityThrough(B, s)) atNoon = *far;
    }
    const std::string noonLabels = equinoctial + " / " + S(kStrNoon);
    const std::string substyleLabels = equinoctial + " / " + S(kStrSubstyle);
    p.Cell(11, 0, 3, projected ? HorizonCell(atHorizon) : Unknown((equinoctial + " / " + S(kStrHorizon)).c_str()));
    const bool withPoints = projected || polarOrigin;
    p.Cell(11, 3, 7,
           withPoints ? Format("%s = (%s ; %s)", noonLabels, Coordinate(atNoon.x), Coordinate(atNoon.y))
                      : Unknown(noonLabels.c_str()));
    p.Cell(11, 7, 10,
           withPoints ? Format("%s = (%s ; %s)", substyleLabels, Coordinate(atSubstyle.x), Coordinate(atSubstyle.y))
                      : Unknown(substyleLabels.c_str()));

    // Where the equinoctial line leaves the drawing window. A line that passes above or below
    // the window at both its left and right edges never enters it and has no intercepts, as a
    // line at infinity has none (the clipping below would take such a line to the height of the
    // nearer edge far off to the side, twice, 1e15 away for a line level but for rounding).
    const std::string intercept = equinoctial + " " + S(kStrIntercept);
    bool intercepts = (onPlane && !lineAtInfinity) || type == DialKind::Polar;
    Point2 ends[2];
    if (intercepts) {
        double k = TanD(beta);
        // An equinoctial line along the slope of a level plane facing due east or west: the
        // dial's substyle angle is 90 but for rounding, and its tangent's side, which names the
        // line's ends, is the one the axis's leaning down the plane gives (across it, -sin D),
        // as on the planes tilted a hair from the level.
        if (type == DialKind::Inclined && qrender::ZeroButForRounding(CosD(beta)))
            if (const std::optional<double> side = qrender::LevelPlaneAxisSlopeSide(d))
                k = std::copysign(k, -SinD(D) * *side);
        double edgeY[2];
        if (k == 0 || std::isnan(k)) {
            const double y0 = d.TemporalLines[12].DatePoints[3].Y;
            ends[0] = {d.XMin, y0};
            ends[1] = {d.XMax, y0};
            edgeY[0] = edgeY[1] = y0;
        } else {
            const Point2 s = atSubstyle;
            for (int i = 0; i < 2; ++i) {
                Point2 q{i == 0 ? d.XMin : d.XMax, 0};
                q.y = s.y - k * (q.x - s.x);
                edgeY[i] = q.y;
                if (q.y < d.YMin)
                    q = {s.x + (d.YMin - s.y) / (-k), d.YMin};
                else if (q.y > d.YMax)
                    q = {s.x + (d.YMax - s.y) / (-k), d.YMax};
                ends[i] = q;
            }
        }
        intercepts = !(edgeY[0] < d.YMin && edgeY[1] < d.YMin) && !(edgeY[0] > d.YMax && edgeY[1] > d.YMax);
    }
    for (int i = 0; i < 2; ++i)
        p.Cell(12, i == 0 ? 0 : 5, i == 0 ? 5 : 10,
               intercepts ? Format("%s %d = (%s ; %s)", intercept, i + 1, Coordinate(ends[i].x), Coordinate(ends[i].y))
                          : Format("%s %d = (.... ; ....)", intercept, i + 1));
}

}  // namespace

StyleDesignLayout BuildStyleDesignLayout(const DialData& dial, PageSize page, bool portraitPrint) {
    const Grid g = GridOf(page, portraitPrint);
    Page p(g);
    for (int i = 0; i < 3; ++i) p.out.heading[i] = {g.c[0], g.r[i], g.c[10], g.r[i + 1]};
    const DialKind type = dial.DialType;
    if (type == DialKind::HorizontalAnalemmatic || type == DialKind::VerticalAnalemmatic)
        AnalemmaticTable(p, dial);
    else if (IsDialKind(type) && type != DialKind::SingleThread)
        ConstructionTable(p, dial);
    if (p.out.picture != 0) {
        const qrender::AxisRect rect{0, 0, page.width, -page.height};
        const int left = portraitPrint ? qrender::MapToRectX(0, rect, 0, 10) + 1200 : qrender::MapToRectX(2.5, rect, 0, 10);
        const int top = portraitPrint ? qrender::MapAxisValue(5, rect, 0, 10) : qrender::MapAxisValue(4, rect, 0, 10);
        const int width = static_cast<int>(page.width * (portraitPrint ? 0.9 : 0.5));
        const qrender::StylePictureSize size = qrender::StylePictureSizeOf(p.out.picture);
        const int height = size.width > 0 ? size.height * width / size.width : 0;
        p.out.pictureBox = {left, top, left + width, top - height};
    }
    return p.out;
}

void PrintStyleDesignPage(PageContext& ctx) {
    PageFrame frame(ctx);
    frame.SelectPen(kGridPen);
    qcanvas::Font font;
    font.face = "Arial";
    font.height = 300;
    frame.SelectFont(font);
    if (!frame.BeginDrawingPage()) return;
    const bool portraitPrint = ctx.Printing() && !ctx.landscape;
    const StyleDesignLayout layout = BuildStyleDesignLayout(ctx.dial, frame.Size(), portraitPrint);
    frame.DrawHeadingLines(layout.heading, qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip);
    for (const auto& [from, to] : layout.rules) {
        ctx.canvas.MoveTo(from);
        ctx.canvas.LineTo(to);
    }
    const unsigned flags = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip;
    for (const StyleDesignCell& cell : layout.cells) ctx.canvas.DrawText(cell.text, cell.box, flags);
    if (layout.picture != 0) qrender::DrawStylePictureIn(ctx.canvas, layout.picture, layout.pictureBox);
}

}  // namespace qprint
