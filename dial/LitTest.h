#pragma once
// Whether the sun lights a point of a computed dial, and which date lines a dial draws: the
// rules the window, the printed dial and the live dial of the screen saver all draw by. A lit
// test is a value (what is measured, where the lit side begins), so a dial type's drawing says
// which test each family takes and the walk of the points stays one. No wx.
#include "dial/DialData.h"

namespace qdial {

// The sun's elevation over a dial plane, from a point's Azimuth and Altitude: the plane is the
// horizon tilted by `inclination` degrees about the horizontal axis across its normal, that
// normal turned by `declination` degrees from the azimuth origin (the record's conventions).
// A tilt of the latitude gives the polar plane, of the latitude -90 or +90 the two faces of the
// equatorial plane.
class PlaneFacing {
public:
    PlaneFacing() = default;
    PlaneFacing(double inclinationDeg, double declinationDeg);
    double ElevationDeg(const DialPoint& p) const;
    // Elevation > 0, or >= 0 with `inPlaneLit`, without the arc sine (and mostly in single
    // precision, always with the same answer).
    bool Lights(const DialPoint& p, bool inPlaneLit) const;

private:
    double Height(const DialPoint& p) const;  // the sine of the elevation

    double sinI_ = 0, cosI_ = 1, sinD_ = 0, cosD_ = 1;
};

// Whether the sun lights a point, as a value: what is measured and where the lit side begins.
struct LitTest {
    enum class By {
        Anything,          // every point is lit
        WallAzimuth,       // lit when the Azimuth, brought into -180..180, lies within +-limit
        StoredAzimuth,     // lit when the Azimuth as stored lies within +-limit
        Altitude,          // lit when the Altitude is above limit
        PlaneElevation,    // lit when the elevation over `plane` is above limit
    };
    By by = By::Anything;
    double limit = 0;          // degrees
    bool limitLit = false;     // a point exactly at the limit is lit
    bool present = false;      // an absent point is not lit
    bool zenithUnlit = false;  // a point with |Altitude| = 90 is not lit
    PlaneFacing plane;

    static LitTest Wall(double limit) { return Make(By::WallAzimuth, limit); }
    // The live dial's wall test: some families store the azimuth a whole turn away, and those
    // points stay unlit there.
    static LitTest StoredWall(double limit) { return Make(By::StoredAzimuth, limit); }
    static LitTest Altitude(double limit = 0) { return Make(By::Altitude, limit); }
    static LitTest Elevation(const PlaneFacing& plane, double limit = 0) {
        LitTest t = Make(By::PlaneElevation, limit);
        t.plane = plane;
        return t;
    }
    LitTest OrAtLimit() const {
        LitTest t = *this;
        t.limitLit = true;
        return t;
    }
    LitTest IfPresent() const {
        LitTest t = *this;
        t.present = true;
        return t;
    }
    LitTest Above(double newLimit) const {
        LitTest t = *this;
        t.limit = newLimit;
        return t;
    }

    bool operator()(const DialPoint& p) const;

private:
    static LitTest Make(By by, double limit) {
        LitTest t;
        t.by = by;
        t.limit = limit;
        return t;
    }
};

// The date lines a dial draws, slots 0 to 7: 0 and 6 (the solstices) with `Solstizi`, 3 (the
// equinoxes) with `Equinozi`, 1, 2, 4 and 5 with `Altre`, 7 with the additional date.
bool DateSlotDrawn(const DialData& dial, int slot);
// Whether any of the three date switches is on (the analemmatic dial on the ground draws its
// every ellipse then).
bool AnyDateSwitch(const DialData& dial);

}  // namespace qdial
