#pragma once
// The part of a straight segment inside an axis-aligned box (Liang-Barsky), for the device
// coordinates of the wx canvas.

namespace qcanvas {

struct SegmentBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The part of a-b inside the box, as the parameters t0 <= t1 in [0, 1] of a + t (b - a);
// false when no part is inside.
inline bool ClipSegmentToBox(double ax, double ay, double bx, double by, const SegmentBox& box, double& t0,
                             double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    return true;
}

}  // namespace qcanvas
