#pragma once
// The texts of the printed pages and of the illumination charts by string-table id (UTF-8), in
// the interface language (the Italian text through qtext::Translated). No wx.
#include <string>

namespace qprint {

enum PrintStringId : int {
    kStrFrench = 40149,        // "Francese"
    kStrWinter = 40301,        // "Inverno"
    kStrEquinoxes = 40302,     // "Equinozi"
    kStrSummer = 40303,        // "Estate"
    kStrHour = 40304,          // "ora"
    kStrAngle = 40305,         // "angolo"
    kStrDistance = 40306,      // "distanza"
    kStrX = 40307,             // "x"
    kStrY = 40308,             // "y"
    kStrIntercept = 40309,     // "Intercetto"
    kStrFirstMonth = 40310,    // "1-gen" .. 40315 "1-giu"
    kStrAzimuth = 40348,       // "azimut"
    kStrElevation = 40350,     // "elev."
    // The line tables, the lemniscate pages and the gnomon page.
    kStrEast = 40001,          // "est"
    kStrWest = 40002,          // "ovest"
    kStrLemniscate = 40006,    // "Lemniscata"
    kStrOrthoStyle = 40009,    // "Ortostilo AD"
    kStrPolarStyle = 40010,    // "Assostilo BD"
    kStrSubstyleDistance = 40011,  // "Distanza sustilare beta"
    kStrDegrees = 40012,       // "gradi"
    kStrSubstyleHeight = 40013,    // "Altezza sustilare alfa"
    kStrSubstyleAB = 40014,    // "Sustilare AB"
    kStrScaleDate = 40015,     // "21-dic" .. 40021 "21-giu"
    kStrInclination = 40057,   // "Inclinazione"
    kStrHorizon = 40060,       // "Orizzonte"
    kStrJanuary = 40063,       // "gennaio" .. 40074 "dicembre"
    kStrNoon = 40100,          // "Mezzodì"
    kStrDeclination = 40104,   // "Declinazione"
    kStrFrenchHour = 40105,    // "ora fr."
    kStrTemporal = 40152,      // "Temporale"
    kStrEquinoctial = 40155,   // "Equinoziale"
    kStrSubstyle = 40156,      // "Sustilare"
    kStrFirstZodiac = 40316,   // "Acquario-Sagittario" .. 40319 "Gemelli-Leone"
    kStrFirstJuly = 40320,     // "1-lug" .. 40326 "31-dic"
    kStrFrenchHour2 = 40327,   // "ora fr."
    kStrTemporalShort = 40330, // "Temp."
    kStrTwilight = 40331,      // "Crepuscolare"
    kStrTwilightShort = 40332, // "Crep."
    kStrLines = 40333,         // "linee"
    kStrElevationLong = 40349, // "elevazione"
    // The illumination charts' axis captions.
    kStrAzimuthAxis = 40124,   // "AZIMUT"
    kStrElevationAxis = 40125, // "ELEVAZIONE"
    kStrItalian = 40150,       // "Italica"
    kStrBabylonian = 40151,    // "Babilonese"
    kStrBellTower = 40222,     // "Campanile"
    kStrFirstSign = 40243,     // "capric." .. 40254 "sagitt."
    kStrBellTowerShort = 40328,  // "Camp."
    kStrBabylonianShort = 40329,  // "Babil."
    kStrAscendant = 40334,     // "ascendenti"
    kStrFirstSignDate = 40335,  // "21/12", "21/1" .. 40346 "21/11"
    kStrEcliptic = 40347,      // "eclittiche"
    kStrEquationOfTime = 40362,  // "Equazione del Tempo"
};

// The Italian text of an id the printed pages use; empty for any other id.
std::string ItalianPrintString(int id);
// The text of `id` in the interface language (qtext::Translated).
std::string PrintString(int id);

}  // namespace qprint
