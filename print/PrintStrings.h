#pragma once
// The texts of the printed pages by string-table id (Windows-1252), reached through a lookup
// that the application points at its translated table; the Italian texts otherwise. No wx.
#include <functional>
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
};

using PrintStringLookup = std::function<std::string(int id)>;

// The Italian text of an id the printed pages use; empty for any other id.
std::string ItalianPrintString(int id);
// Installs the lookup (empty: the Italian texts again).
void SetPrintStringLookup(PrintStringLookup lookup);
// The text of `id` through the installed lookup.
std::string PrintString(int id);

}  // namespace qprint
