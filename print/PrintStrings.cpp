/*
 * Looks up the Italian wording of a printed text by its numeric id and hands it to the translator
 * for the interface language. The table is constant and nothing is cached here, so each call
 * searches and translates again. An id without an entry comes out as an empty string from both
 * functions, with no error raised.
 */
#include "print/PrintStrings.h"

#include <utility>

#include "platform/text/Translate.h"

namespace qprint {

namespace {

struct Text {
    int id;
    const char* text;
};

// The entries stand in no id order, so a search can't bisect or stop early at a larger id. The
// first-of-month dates are split: 40310 to 40315 hold January to June and July starts at 40320, so
// 40310 + 6 gives "Acquario-Sagittario", not "1-lug".
constexpr Text kTexts[] = {
    {kStrFrench, "Francese"}, {kStrWinter, "Inverno"},   {kStrEquinoxes, "Equinozi"},
    {kStrSummer, "Estate"},   {kStrHour, "ora"},         {kStrAngle, "angolo"},
    {kStrDistance, "distanza"}, {kStrX, "x"},            {kStrY, "y"},
    {kStrIntercept, "Intercetto"}, {40310, "1-gen"},     {40311, "1-feb"},
    {40312, "1-mar"},         {40313, "1-apr"},          {40314, "1-mag"},
    {40315, "1-giu"},         {kStrAzimuth, "azimut"},   {kStrElevation, "elev."},
    {kStrEast, "est"}, {kStrWest, "ovest"}, {kStrLemniscate, "Lemniscata"},
    {kStrOrthoStyle, "Ortostilo AD"}, {kStrPolarStyle, "Assostilo BD"},
    {kStrSubstyleDistance, "Distanza sustilare beta"}, {kStrDegrees, "gradi"},
    {kStrSubstyleHeight, "Altezza sustilare alfa"}, {kStrSubstyleAB, "Sustilare AB"},
    {40015, "21-dic"}, {40016, "21-gen/21-nov"}, {40017, "21-feb/21-ott"}, {40018, "21-mar/21-set"},
    {40019, "21-apr/21-ago"}, {40020, "21-mag/21-lug"}, {40021, "21-giu"},
    {kStrInclination, "Inclinazione"}, {kStrHorizon, "Orizzonte"},
    {40063, "gennaio"}, {40064, "febbraio"}, {40065, "marzo"}, {40066, "aprile"},
    {40067, "maggio"}, {40068, "giugno"}, {40069, "luglio"}, {40070, "agosto"},
    {40071, "settembre"}, {40072, "ottobre"}, {40073, "novembre"}, {40074, "dicembre"},
    {kStrNoon, "Mezzod\xC3\xAC"}, {kStrDeclination, "Declinazione"}, {kStrFrenchHour, "ora fr."},
    {kStrTemporal, "Temporale"}, {kStrEquinoctial, "Equinoziale"}, {kStrSubstyle, "Sustilare"},
    {kStrItalian, "Italica"}, {kStrBabylonian, "Babilonese"}, {kStrBellTower, "Campanile"},
    {40243, "capric."}, {40244, "acquar."}, {40245, "pesci"}, {40246, "ariete"}, {40247, "toro"},
    {40248, "gemelli"}, {40249, "cancro"}, {40250, "leone"}, {40251, "vergine"}, {40252, "bilanc."},
    {40253, "scorp."}, {40254, "sagitt."},
    {40316, "Acquario-Sagittario"}, {40317, "Pesci-Scorpione"}, {40318, "Toro-Vergine"},
    {40319, "Gemelli-Leone"},
    {40320, "1-lug"}, {40321, "1-ago"}, {40322, "1-set"}, {40323, "1-ott"}, {40324, "1-nov"},
    {40325, "1-dic"}, {40326, "31-dic"},
    {kStrFrenchHour2, "ora fr."}, {kStrTemporalShort, "Temp."}, {kStrTwilight, "Crepuscolare"},
    {kStrTwilightShort, "Crep."}, {kStrLines, "linee"}, {kStrElevationLong, "elevazione"},
    {kStrAzimuthAxis, "AZIMUT"}, {kStrElevationAxis, "ELEVAZIONE"},
    {kStrBellTowerShort, "Camp."}, {kStrBabylonianShort, "Babil."}, {kStrAscendant, "ascendenti"},
    {40335, "21/12"}, {40336, "21/1"}, {40337, "21/2"}, {40338, "21/3"}, {40339, "21/4"},
    {40340, "21/5"}, {40341, "21/6"}, {40342, "21/7"}, {40343, "21/8"}, {40344, "21/9"},
    {40345, "21/10"}, {40346, "21/11"},
    {kStrEcliptic, "eclittiche"}, {kStrEquationOfTime, "Equazione del Tempo"},
};

}  // namespace

std::string ItalianPrintString(int id) {
    // The first match wins, so a second entry under the same id would have no effect.
    for (const Text& t : kTexts)
        if (t.id == id) return t.text;
    return {};
}

std::string PrintString(int id) {
    const std::string italian = ItalianPrintString(id);
    // The Italian text itself, not the id, goes to the translator, so rewording an entry in the
    // table also changes what gets looked up. An unknown id returns before that call.
    return italian.empty() ? italian : qtext::Translated(italian.c_str());
}

}  // namespace qprint
