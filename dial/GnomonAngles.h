#pragma once
// The gnomon's two angles as its construction writes them, in the gnomon window and on the
// technical sheet: the substyle distance beta, the angle at B between the vertical BC and the
// substyle BA, and the style height alfa, the angle at B between the substyle and the polar
// style BD, both as the construction's picture marks them. The record keeps the dial's own
// values (SubstileDistance, SubstileHeight), which the drawings turn the dial with: there the
// substyle of a wall south of the equator is counted from the other end of the vertical (the
// supplement of the angle at B, 131.28 for 48.72), and the style height carries the side of
// the plane the style rises to (negative on a wall facing north of the east-west line).
struct DialData;

struct GnomonAngles {
    double substyleDistanceDeg;  // beta: a wall declining west positive, east negative
    double styleHeightDeg;       // alfa
};

// The angles of `dial`'s construction. A wall's substyle distance south of the equator is that
// of its northern mirror (the wall of the same declination's sine at the latitude's opposite),
// the angle at B its picture marks, and 0 on a wall parallel to the equator, which has no
// substyle. The inclined dial writes the angle at B from its plane (an arcsine, 0..90). The
// style height is a size, but for the single-thread dial, whose two angles are its thread's
// from P1 to P2. Types whose construction shows no substyle give their record's distance.
GnomonAngles ConstructionAngles(const DialData& dial);
