#pragma once
// The six texts of a dial's technical data sheet: title, place, coordinates and gnomon data,
// the time the dial shows, the corrections to civil time, and a signature line. Lines end with
// CR LF; numbers go through qtext::Format. Words come from the program's string table in the
// interface language (qtext::Translated). Texts are UTF-8, like every text of the project.
#include <array>
#include <string>

#include "dial/DialKinds.h"

// String-table ids of the sheet's words.
enum TechnicalSheetString {
    kSheetTitle = 40106,          // "orologio solare - scheda tecnica"
    kSheetLatitude = 40102,       // "Latitudine"
    kSheetLongitude = 40103,      // "Longitudine"
    kSheetDeclination = 40104,    // "Declinazione"
    kSheetInclination = 40057,    // "Inclinazione"
    kSheetOrthoStyle = 40009,     // "Ortostilo AD"
    kSheetPolarStyle = 40010,     // "Assostilo BD"
    kSheetSubstyleDistance = 40011,
    kSheetSubstyleHeight = 40013,
    kSheetDegrees = 40012,
    kSheetNorth = 40035,
    kSheetSouth = 40036,
    kSheetEast = 40001,
    kSheetWest = 40002,
    kSheetLocalSolarTime = 40107,
    kSheetZoneSolarTime = 40108,
    kSheetCorrections = 40109,
    kSheetLongitudeAdd = 40110,
    kSheetLongitudeIncluded = 40111,
    kSheetEquationOfTime = 40112,
    kSheetSummerTime = 40113,
    kSheetDesign = 40114,
    kSheetMaking = 40115,
    kSheetMinutes = 40116,
};

// The built-in Italian text of an id (Windows-1252); empty for an id the sheet does not use.
std::string ItalianSheetString(int id);

// The word of an id in the interface language (qtext::Translated).
std::string SheetString(int id);

// What the sheet reads of the dial record.
struct TechnicalSheetInput {
    std::string PlaceName;
    double Latitude = 0;
    double Longitude = 0;
    DialKind DialType = DialKind::Vertical;
    double Declination = 0;
    double Inclination = 0;
    double OrthoStileLength = 0;
    double AssoStileLength = 0;
    // The gnomon's angles as its construction writes them (ConstructionAngles), not the
    // record's: a southern wall's substyle distance from the vertical its picture marks, the
    // style height as a size.
    double SubstileDistance = 0;
    double SubstileHeight = 0;
    int ReferenceTime = 99;
};

// The inclination of the dial's plane over the horizontal that the sheet prints, by dial type
// (90 = vertical, above 90 the face looks downwards).
double SheetInclination(DialKind dialType, double latitude, double inclination);
// The declination of the face the dial is on that the sheet prints (west positive): for the
// polar and equatorial dials the face's, fixed by the latitude, and 0 for the dials on a
// horizontal plane (the record's declination, left from an earlier wall, plays no part in them);
// the dial's own otherwise. With the inclination
// above, an inclined dial on that face draws the dial's lines.
double SheetDeclination(DialKind dialType, double latitude, double declination);

std::array<std::string, 6> BuildTechnicalSheetTexts(const TechnicalSheetInput& input);
