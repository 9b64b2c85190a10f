#pragma once
// Geometry of the analemmatic dials (types 5 and 6): the hour points on the ellipse and the
// gnomon's place on the date scale. H is the sun's hour angle in degrees, delta a declination,
// D the wall's declination, R the ellipse's radius (EllipseRadius).
#include "dial/DialData.h"

ScalePoint HorizontalAnalemmaticHourPoint(double H, double latitude, double R);
ScalePoint VerticalAnalemmaticHourPoint(double H, double latitude, double D, double R);
ScalePoint HorizontalAnalemmaticScalePoint(double delta, double latitude, double R);
ScalePoint VerticalAnalemmaticScalePoint(double delta, double latitude, double D, double R);
