#pragma once
// Shade tests against the obstacles stored with a project: a roof or balcony jutting out of the
// dial's own wall, and a building standing in front of the dial. Each test asks whether the
// dial's reference point lies inside the quadrilateral that the shadow of one edge of the
// outline covers. Sun azimuth in degrees from the south, west positive; altitude in degrees.
//
// DialData::IsLitByRoof and DialData::IsLitByBuilding pick the test by dial type and call these.

#include "dial/DialData.h"

using ObstacleCorner = SpacePoint;

// 1 when the origin lies inside the quadrilateral v[0..3] (all four edge sides equal, also all
// four 0 for a quadrilateral through the origin), else 0. The corners may run either way round.
int OriginInQuadrilateral(const ObstacleCorner v[4]);

// Roof or balcony on a wall of declination `declination`: points X, Y on the wall (Y downwards),
// Z how far each stands out of the wall. 0 when an edge shades the style's foot, else 1.
int RoofLit(double declination, const ObstacleCorner* roof, int count, double azimuth,
            double altitude);

// Building in front of a vertical wall of declination `declination`: X, Y on the ground plan,
// Z the height of the top; the outline is cut at the wall's line and projected onto the wall,
// measured from `center`. 0 when a face shades `center`, else 1.
int BuildingLitOnWall(double declination, const ObstacleCorner* building, int count,
                      const ObstacleCorner& center, double azimuth, double altitude);

// Building around a horizontal dial: the outline is moved by `center` and its top's shadow is
// cast on the ground. 0 when a face shades the style's foot, else 1.
int BuildingLitOnGround(const ObstacleCorner* building, int count, const ObstacleCorner& center,
                        double azimuth, double altitude);

// The tests as the dial types use them: vertical kinds (0, 9, 10) test the roof and the
// building on the wall, horizontal kinds (1, 7, 8) the building on the ground; everything else
// is lit. Counts outside 0..5 (roof) and 0..10 (building) are clamped.
int RoofLitForDialType(DialKind dialType, double declination, const ObstacleCorner* roof, int count,
                       double azimuth, double altitude);
int BuildingLitForDialType(DialKind dialType, double declination, const ObstacleCorner* building,
                           int count, const ObstacleCorner& center, double azimuth,
                           double altitude);
