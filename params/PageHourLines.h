#pragma once
// Page "Linee orarie" of the parameters sheet without its window: the hour-line families, the
// twilight lines' depression and time of day, the lemniscates and their time zone. The members
// are what the page shows; the window code binds them to its controls and calls the handlers.
#include "params/PageEnabling.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct DialData;

namespace qparams {

// The lemniscates' time-zone dialog ("Fuso orario") without its window: the selection of the
// zone list and the text of the extra-minutes combo (platform/time/ZoneLists holds the lists).
inline constexpr const char* kTimeZoneDialogTitle = "Fuso orario";
inline constexpr int kTimeZoneListId = 1155;
inline constexpr int kTimeZoneMinutesId = 1156;
inline constexpr const char* kTimeZoneHelpTopic = "html\\Parametri Orologio.htm#pagina4";

struct TimeZoneDialogModel {
    int ZoneIndex = -1;       // selection of the zone list, -1 none
    std::string MinutesText;  // the minutes combo's text
};

namespace hourlines {
inline constexpr int kDialogId = 190;
inline constexpr const char* kCaption = "Linee orarie";
inline constexpr int kFrancesi = 1006;
inline constexpr int kBabilonesi = 1012;
inline constexpr int kTemporali = 1016;
inline constexpr int kCrepuscolari = 1019;
inline constexpr int kMorningEvening = 1267;  // combo "mattino", "sera"
inline constexpr int kTwilightAngle = 1266;   // combo "-6", "-12", "-18"
inline constexpr int kItaliche = 1011;
inline constexpr int kCampanile = 1018;
inline constexpr int kAscendenti1 = 1013;
inline constexpr int kAscendenti2 = 1022;
inline constexpr int kEclittiche1 = 1014;
inline constexpr int kEclittiche2 = 1026;
inline constexpr int kAzimut = 1054;
inline constexpr int kAltezza = 1027;
inline constexpr int kInvernoPrimavera = 1020;
inline constexpr int kEstateAutunno = 1021;
inline constexpr int kTutteLeOre = 1023;
inline constexpr int kSingleHour = 1024;  // box without text: the lemniscate of the chosen hour
inline constexpr int kHour = 1158;        // combo "1" .. "24"
inline constexpr int kHalfHour = 1025;
inline constexpr int kZoneButton = 1029;

inline constexpr const char* kGroupLines = "Linee orarie";
inline constexpr const char* kGroupLemniscate = "Lemniscata/EdT";
inline constexpr int kTwilightMaxChars = 3;

// The check boxes in dialog order: the twelve of group "Linee orarie" (the two combos of
// the twilight lines after "crepuscolari"), then the lemniscates' boxes.
extern const std::array<ControlText, 17> kCheckBoxes;
extern const std::array<const char*, 2> kMorningEveningItems;  // "mattino", "sera"
extern const std::array<const char*, 3> kTwilightItems;        // "-6", "-12", "-18"
inline constexpr const char* kZoneButtonText = "fuso orario";
std::vector<std::string> HourItems();  // "1" .. "24"

// Enabling by dial type when the page is shown.
extern const EnablingTable kEnabling;
}  // namespace hourlines

// The label of the lemniscates' zone button: "vera locale", "GMT", "GMT +%d'", "GMT+1(TMEC)",
// "GMT+1(TMEC) +%d'", "GMT%+d" or "GMT%+d +%d'".
std::string LemniscateZoneLabel(int zone, unsigned minutes);

struct PageHourLines {
    DialKind DialType = DialKind::Vertical;              // passed on by page "Tipo"
    int LZone = 0;                 // lemniscates' zone, -11..12 or 99
    unsigned LMinutes = 0;         // and its extra minutes
    double RecordLongitude = 0;    // the record's longitude when the sheet opened
    int MorningEvening = 0;        // time-of-day index: 0 "mattino", 1 "sera"
    int OreFrancesi = 0, OreItaliche = 0, OreBabilonesi = 0, OreTemporali = 0, OreCampanile = 0,
        OreCrepuscolari = 0, Ascendenti1 = 0, Ascendenti2 = 0, Eclittiche1 = 0, Eclittiche2 = 0,
        LineeAzimut = 0, LineeAltezza = 0, Lemniscata_12 = 0, Lemniscata_tutte = 0,
        LemniscataHalfHour = 0, Lemniscata_inv_prim = 0, Lemniscata_est_aut = 0;
    std::string HourText;      // 1158
    std::string TwilightText;  // 1266, at most 3 characters

    // What the window shows besides the members.
    ControlStates States;
    int MorningEveningSelection = 0;  // selection of 1267
    std::string ZoneLabel() const { return LemniscateZoneLabel(LZone, LMinutes); }

    // The check state behind a check box id; nullptr for an id that is no check box here.
    int* CheckOf(int id);
    const int* CheckOf(int id) const;

    // From the record (the values as stored; the twilight angle as "-6", "-12" or "-18").
    void Fill(const DialData& dial);
    // First showing: the single-hour controls by the lemniscate halves, the zone label, the
    // time-of-day selection.
    void InitPage();
    // Each showing: enabling by dial type. False for a type out of range (show kDialTypeError;
    // nothing changed).
    bool Show();
    // A check box was clicked; its member already holds the new state.
    void Clicked(int id);
    // The zone button: the dialog as it opens, and its result after OK (the zone list's index,
    // the minutes text). A list without a selection keeps the zone; minutes that do not read
    // as a whole number of 0 or more keep the minutes. True when the zone does not fit the
    // record's longitude (show the zone warning).
    TimeZoneDialogModel ZoneDialog() const;
    bool TakeLemniscateZone(int index, std::string_view minutesText);
    // Leaving the page, first the time-of-day combo's selection (-1 when its text matches no
    // item, which keeps the index).
    void StoreTimeOfDay(int selection);
    // Then the page's checks: empty, or the message to show (the page stays). The twilight
    // text has at most 3 characters and the hour is a whole number 0..24.
    std::string Leave() const;
    // OK: the hour-line switches, the lemniscates and the twilight lines into the record.
    void WriteBack(DialData& dial) const;
};

}  // namespace qparams
