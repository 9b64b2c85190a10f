/*
 * Keeps the hour-line settings as plain members, so that the rules linking the check boxes work
 * without a window. Fill loads the record, InitPage and Show set the enabled states, Clicked
 * adjusts related boxes, and WriteBack returns the values. One table ties each check box id to its
 * page member and record field, and serves loading, lookup and storing alike. DialType comes from
 * outside and must be set before Show and Clicked use it. StoreTimeOfDay and Leave come before
 * WriteBack, which reports no bad input.
 */
#include "params/PageHourLines.h"

#include "dial/DialData.h"
#include "params/SheetModel.h"
#include "platform/text/FieldText.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "platform/time/ZoneLists.h"

namespace qparams {

namespace hourlines {

const std::array<ControlText, 17> kCheckBoxes = {{
    {kFrancesi, "francesi"},
    {kBabilonesi, "babilonesi"},
    {kTemporali, "temporali"},
    {kCrepuscolari, "crepuscolari"},
    {kItaliche, "italiche"},
    {kCampanile, "italiche da campanile"},
    {kAscendenti1, "ascendenti 21/12 - 21/6"},
    {kAscendenti2, "ascendenti 21/6 - 21/12"},
    {kEclittiche1, "eclittiche 21/12 - 21/6"},
    {kEclittiche2, "eclittiche 21/6 - 21/12"},
    {kAzimut, "azimut"},
    {kAltezza, "altezza"},
    {kInvernoPrimavera, "inverno/primavera"},
    {kEstateAutunno, "estate/autunno"},
    {kTutteLeOre, "tutte le ore"},
    {kSingleHour, ""},
    {kHalfHour, "+1/2"},
}};

const std::array<const char*, 2> kMorningEveningItems = {"mattino", "sera"};
const std::array<const char*, 3> kTwilightItems = {"-6", "-12", "-18"};

std::vector<std::string> HourItems() {
    std::vector<std::string> items;
    for (int h = 1; h <= 24; ++h) items.push_back(qtext::Format("%d", h));
    return items;
}

namespace {
using A = EnableAct;
using K = DialKind;
}

// "francesi", the hour combo, "+1/2", the zone button and the twilight combos are not touched
// by the dial type.
const EnablingTable kEnabling = {
    {
        {kItaliche, kBabilonesi, kTemporali, kCampanile, kCrepuscolari, kAscendenti1,
         kAscendenti2, kEclittiche1, kEclittiche2, kAzimut, kAltezza},
        {kInvernoPrimavera, kEstateAutunno},
        {kTutteLeOre, kSingleHour},
    },
    {
        {{K::Vertical, K::Horizontal, K::Polar, K::NorthEquatorial, K::SouthEquatorial, K::Inclined},
         {A::Enable, A::Enable, A::Keep}},
        {{K::HorizontalAnalemmatic, K::VerticalAnalemmatic}, {A::Disable, A::Disable, A::Keep}},
        {{K::HorizontalOrthographic, K::HorizontalAstrolabe, K::VerticalOrthographic,
          K::VerticalAstrolabe}, {A::Enable, A::Disable, A::Keep}},
        {{K::SingleThread}, {A::Enable, A::Enable, A::Disable}},
        {{K::ShepherdByDeclination, K::ShepherdByDay}, {A::Enable, A::Enable, A::Enable}},
    },
};

}  // namespace hourlines

using namespace hourlines;

// Zone 99 is tested first because it stands for local true time and has no offset to print,
// whatever the minutes are. The sign comes from the format: zone 5 with 0 minutes gives "GMT+5",
// zone -3 with 30 gives "GMT-3 +30'".
std::string LemniscateZoneLabel(int zone, unsigned minutes) {
    const long long m = minutes;
    if (zone == 99) return kLocalTrueTime;
    if (zone == 0) return m == 0 ? std::string("GMT") : qtext::Format("GMT +%d'", m);
    if (zone == 1) return m == 0 ? std::string("GMT+1(TMEC)") : qtext::Format("GMT+1(TMEC) +%d'", m);
    return m == 0 ? qtext::Format("GMT%+d", zone) : qtext::Format("GMT%+d +%d'", zone, m);
}

namespace {
// Each check box, the member behind it and the record's field it shows.
struct CheckField {
    int id;
    // A pointer to member, so one loop can reach the same field in whichever page object it runs
    // on.
    int PageHourLines::*page;
    int DialData::*dial;
};

// A check box without a row here is neither loaded nor stored, and Clicked ignores it.
const CheckField kCheckFields[] = {
    {kFrancesi, &PageHourLines::OreFrancesi, &DialData::OreFrancesi},
    {kBabilonesi, &PageHourLines::OreBabilonesi, &DialData::OreBabilonesi},
    {kTemporali, &PageHourLines::OreTemporali, &DialData::OreTemporali},
    {kCrepuscolari, &PageHourLines::OreCrepuscolari, &DialData::OreCrepuscolari},
    {kItaliche, &PageHourLines::OreItaliche, &DialData::OreItaliche},
    {kCampanile, &PageHourLines::OreCampanile, &DialData::OreCampanile},
    {kAscendenti1, &PageHourLines::Ascendenti1, &DialData::Ascendenti1},
    {kAscendenti2, &PageHourLines::Ascendenti2, &DialData::Ascendenti2},
    {kEclittiche1, &PageHourLines::Eclittiche1, &DialData::Eclittiche1},
    {kEclittiche2, &PageHourLines::Eclittiche2, &DialData::Eclittiche2},
    {kAzimut, &PageHourLines::LineeAzimut, &DialData::LineeAzimut},
    {kAltezza, &PageHourLines::LineeAltezza, &DialData::LineeAltezza},
    {kInvernoPrimavera, &PageHourLines::Lemniscata_inv_prim, &DialData::Lemniscata_inv_prim},
    {kEstateAutunno, &PageHourLines::Lemniscata_est_aut, &DialData::Lemniscata_est_aut},
    {kTutteLeOre, &PageHourLines::Lemniscata_tutte, &DialData::Lemniscata_tutte},
    {kSingleHour, &PageHourLines::Lemniscata_12, &DialData::Lemniscata_12},
    {kHalfHour, &PageHourLines::LemniscataHalfHour, &DialData::LemniscataHalfHour},
};
}  // namespace

int* PageHourLines::CheckOf(int id) {
    for (const CheckField& f : kCheckFields)
        if (f.id == id) return &(this->*f.page);
    return nullptr;
}

// The cast is sound only as long as the other overload just finds an address and writes nothing.
const int* PageHourLines::CheckOf(int id) const {
    return const_cast<PageHourLines*>(this)->CheckOf(id);
}

void PageHourLines::Fill(const DialData& d) {
    for (const CheckField& f : kCheckFields) this->*f.page = d.*f.dial;
    HourText = qtext::Format("%d", d.LemniscataHour);
    LZone = d.LReferenceTime;
    LMinutes = d.LAdditionalMinutes;
    // Kept only for the zone check in TakeLemniscateZone; WriteBack does not return it.
    RecordLongitude = d.Longitude;
    // An angle other than -12 or -18 shows as "-6", so a stored -15 becomes -6 after WriteBack.
    TwilightText = d.TwilightAngle == -12 ? "-12" : d.TwilightAngle == -18 ? "-18" : "-6";
    MorningEvening = d.MorningEvening;
    MorningEveningSelection = MorningEvening != 0 ? 1 : 0;
}

namespace {
// The zone button and the hour combo are switched only here, as kEnabling does not list them. The
// two check boxes are also in its third column, where Keep preserves the state set here.
void EnableSingleHour(ControlStates& states, bool on) {
    for (int id : {kSingleHour, kTutteLeOre, kZoneButton, kHour}) states.Enable(id, on);
}
}  // namespace

// Needs Fill first, as it reads the lemniscate halves, and belongs before Show: run afterwards, it
// could enable the two boxes that the single-thread row disables.
void PageHourLines::InitPage() {
    EnableSingleHour(States, Lemniscata_inv_prim || Lemniscata_est_aut);
    MorningEveningSelection = MorningEvening != 0 ? 1 : 0;
}

// This table has no unchecking act, so disabling a box here leaves its check, and thus the stored
// value, as it was.
bool PageHourLines::Show() {
    return ApplyEnabling(kEnabling, DialType, States, [this](int id) {
        if (int* check = CheckOf(id)) *check = 0;
    });
}

void PageHourLines::Clicked(int id) {
    int* clicked = CheckOf(id);
    if (!clicked) return;
    const bool on = *clicked != 0;
    switch (id) {
        // These two boxes act as a pair with exactly one set after a click: clearing the single
        // hour checks "tutte le ore", and checking it clears the other.
        case kSingleHour: Lemniscata_tutte = !on; break;
        case kTutteLeOre: Lemniscata_12 = !on; break;
        // Unlike the pair above, this one may be off together: clearing a box leaves its rival
        // alone, and only checking it clears the rival.
        case kItaliche:
            if (on) OreCampanile = 0;
            break;
        case kCampanile:
            if (on) OreItaliche = 0;
            break;
        case kInvernoPrimavera:
        case kEstateAutunno:
            // For these types both halves take the same state and the enabling stays as Show left
            // it. For the others the halves are independent, and the single-hour controls are
            // enabled while at least one half is checked.
            if (DialType == DialKind::SingleThread || IsShepherd(DialType)) {
                *CheckOf(id == kInvernoPrimavera ? kEstateAutunno : kInvernoPrimavera) = on;
            } else {
                EnableSingleHour(States, Lemniscata_inv_prim || Lemniscata_est_aut);
            }
            break;
        case kAscendenti1:
        case kAscendenti2:
        case kEclittiche1:
        case kEclittiche2:
            // A narrower test than for the lemniscate halves: with ShepherdByDeclination the two
            // boxes of a family stay independent.
            if (DialType == DialKind::SingleThread || DialType == DialKind::ShepherdByDay) {
                // The four ids all have rows in kCheckFields, so the lookup of the partner cannot
                // give nullptr.
                int partner = id == kAscendenti1   ? kAscendenti2
                              : id == kAscendenti2 ? kAscendenti1
                              : id == kEclittiche1 ? kEclittiche2
                                                   : kEclittiche1;
                *CheckOf(partner) = on;
            }
            break;
        default: break;
    }
}

TimeZoneDialogModel PageHourLines::ZoneDialog() const {
    TimeZoneDialogModel dialog;
    dialog.ZoneIndex = qclock::ZoneListIndex(LZone);
    // Under zone 99 the dialog opens with "0", even if the record brought other minutes along.
    dialog.MinutesText =
        LZone == 99 ? std::string("0") : qtext::Format("%d", static_cast<long long>(LMinutes));
    return dialog;
}

bool PageHourLines::TakeLemniscateZone(int index, std::string_view minutesText) {
    if (std::optional<int> zone = qclock::ZoneOfListIndex(index)) LZone = *zone;
    // Tests the zone after the update, so a 99 that was kept because the index named no zone also
    // resets the minutes.
    if (LZone == 99) {
        LMinutes = 0;
    } else if (int minutes; qtext::ReadInt(minutesText, minutes) && minutes >= 0) {
        LMinutes = static_cast<unsigned>(minutes);
    }
    // The new zone and minutes are already in place here; a true result does not undo them.
    return ZoneDoesNotFitLongitude(LZone, LMinutes, RecordLongitude);
}

namespace {
// Reads into a local first, so a refused text leaves the caller's hour unchanged: "24" is taken,
// "25" is not.
bool ReadHour(std::string_view text, int& hour) {
    int h;
    if (!qtext::ReadInt(text, h) || h < 0 || h > 24) return false;
    hour = h;
    return true;
}
}  // namespace

void PageHourLines::StoreTimeOfDay(int selection) {
    if (selection >= 0 && selection < static_cast<int>(kMorningEveningItems.size()))
        MorningEvening = selection;
    // Derived again from the index, so that a refused selection such as -1 falls back to the item
    // still in force.
    MorningEveningSelection = MorningEvening != 0 ? 1 : 0;
}

// The twilight text is checked for length only: "-9" passes here and WriteBack then stores -6,
// while "-180" is refused.
std::string PageHourLines::Leave() const {
    if (TwilightText.size() > static_cast<std::size_t>(kTwilightMaxChars))
        return qtext::PromptMaxChars(kTwilightMaxChars);
    if (int hour; !ReadHour(HourText, hour)) return qtext::PromptRange(0, 24);
    return {};
}

void PageHourLines::WriteBack(DialData& d) const {
    for (const CheckField& f : kCheckFields) d.*f.dial = this->*f.page;
    // An hour that does not read as 0..24 keeps the stored one.
    if (int hour; ReadHour(HourText, hour)) d.LemniscataHour = hour;
    // Zone and minutes go back as a pair, since the minutes count on top of the zone.
    d.LReferenceTime = LZone;
    d.LAdditionalMinutes = LMinutes;
    d.TwilightAngle = TwilightText == "-12" ? -12 : TwilightText == "-18" ? -18 : -6;
    d.MorningEvening = MorningEvening;
}

}  // namespace qparams
