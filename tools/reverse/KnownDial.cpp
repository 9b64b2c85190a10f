#include "tools/reverse/KnownDial.h"

#include "tools/reverse/ReverseDesign.h"

namespace qreverse {

void MeasureKnownDial(const KnownDial& t, MeasuredLines& lines, MeasuredPoints& points) {
    lines = {};
    points = {};
    ReverseDesign model;
    model.DialType = t.type;
    const std::array<double, kSlotCount> v{t.latitude, 0, t.declination, t.gnomon, t.footX, t.footY,
                                           t.inclination, t.distortion};
    // A predicted point through the point residual of a point measured at (0, 0).
    auto predicted = [&](int kind, int hour, double& X, double& Y) {
        CMeasuredPoint probe{1, 0, 0, kind, hour, 0};
        model.PointResidual(probe, v, X, Y);
    };
    const int hours[] = {9, 10, 11, 13, 14, 15};
    int row = 0;
    for (int h : hours) {
        CMeasuredLine& l = lines[row++];
        l.Kind = kLineFrench;
        l.Hour = h;
        // French hour points on the winter solstice, -11.5, the equinox, +11.5, the summer solstice.
        for (int k : {0, 2, 3, 4, 6}) {
            double x, y;
            model.ModelFrenchHourPoint(h, t.latitude, k, t.declination, t.gnomon, t.inclination, x, y);
            l.X[l.PointCount] = x + t.footX;
            l.Y[l.PointCount] = t.distortion * y + t.footY;
            l.Used[l.PointCount++] = 1;
        }
    }
    CMeasuredLine& noon = lines[row];
    noon.Kind = kLineNoon;
    for (int k : {0, 3, 6}) {
        double x, y;
        model.ModelTemporalHourPoint(6, t.latitude, k, t.declination, t.gnomon, t.inclination, x, y);
        noon.X[noon.PointCount] = x + t.footX;
        noon.Y[noon.PointCount] = t.distortion * y + t.footY;
        noon.Used[noon.PointCount++] = 1;
    }
    // French 10 at the equinox, 14 in summer, noon in winter, Italian 21 at the equinox.
    const int kinds[4][2] = {{0, 10}, {1, 14}, {2, 12}, {3, 21}};
    for (int i = 0; i < 4; ++i) {
        CMeasuredPoint& p = points[i];
        p.Used = 1;
        p.Kind = kinds[i][0];
        p.Hour = kinds[i][1];
        predicted(p.Kind, p.Hour, p.X, p.Y);
    }
}

}  // namespace qreverse
