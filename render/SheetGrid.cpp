#include "render/SheetGrid.h"

#include <cmath>

#include "dial/DialData.h"

namespace qview {

int ForEachSheet(const DialData& dial, double PW, double PH, const std::function<bool(int, double, double)>& visit) {
    if (!(PW > 0) || !(PH > 0) || !std::isfinite(PW) || !std::isfinite(PH)) return 1;
    int n = 1;
    for (double y = dial.YMin; y < dial.YMax && n < 1000; y += PH)
        for (double x = dial.XMin; x < dial.XMax && n < 1000; x += PW, ++n)
            if (!visit(n, x, y)) return n + 1;
    return n;
}

int SheetNumberAt(const DialData& dial, double PW, double PH, double px, double py) {
    int found = 0;
    ForEachSheet(dial, PW, PH, [&](int n, double x, double y) {
        if (x + PW >= px && y + PH >= py) {
            found = n;
            return false;
        }
        return true;
    });
    return found;
}

}  // namespace qview
