#include "export/InclinedLight.h"

namespace qexport {

InclinedLight::InclinedLight(double declinationDeg, double inclinationDeg)
    : sinD_(std::sin(Rad(declinationDeg))), cosD_(std::cos(Rad(declinationDeg))),
      sinI_(std::sin(Rad(inclinationDeg))), cosI_(std::cos(Rad(inclinationDeg))) {}

double InclinedLight::SunHeightDeg(double azimuthDeg, double altitudeDeg) const {
    const double a = Rad(azimuthDeg), h = Rad(altitudeDeg);
    const double x = std::cos(h) * std::cos(a), y = -std::cos(h) * std::sin(a);
    const double u = sinD_ * x + cosD_ * y;
    const double xp = cosD_ * x - sinD_ * y;
    const double z = sinI_ * xp + cosI_ * std::sin(h);
    const double w = cosI_ * xp - sinI_ * std::sin(h);
    return Deg(std::atan(z / std::sqrt(w * w + u * u)));
}

void DrawFoldedTriangle(VectorSink& sink, const DialData& d, Stroke dashes, bool toFoot) {
    const double b = Rad(d.SubstileDistance), a = Rad(d.SubstileHeight), l = d.OrthoStileLength;
    const Vec2 o{0, 0}, t{l * std::cos(b), -l * std::sin(b)};
    if (std::fabs(d.SubstileHeight) >= d.StyleLimitAngle) {
        if (!toFoot) {
            Path(sink, dashes, {o, t});
            return;
        }
        const double dist = std::fabs(l / std::tan(a));
        Path(sink, dashes, {o, t, {-dist * std::sin(b), -dist * std::cos(b)}});
        return;
    }
    Path(sink, dashes, {o, t});
    const Vec2 pm{-l * std::sin(b), -l * std::cos(b)}, pp{l * std::sin(b), l * std::cos(b)}, n{std::cos(b), -std::sin(b)};
    const double k1 = l * (1 - std::tan(std::fabs(a))), k2 = l * (1 + std::tan(std::fabs(a)));
    FoldedOutline(sink, dashes, pm, pp, n, k1, k2);
}

}  // namespace qexport
