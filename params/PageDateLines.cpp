/*
 * Carries the date-line settings between the dial record and a page model that has no window. Fill
 * loads the members, Show turns DialType into enabled states, Leave tests the ranges and WriteBack
 * stores the members. Fill does not set DialType, so it must be in place before Show. WriteBack
 * tests nothing and relies on Leave having returned an empty text.
 */
#include "params/PageDateLines.h"

#include "dial/DialData.h"
#include "params/SheetModel.h"
#include "platform/text/FieldText.h"

namespace qparams {

namespace datelines {

const std::array<ControlText, 3> kLineBoxes = {{
    {kEquinozi, "Equinozi"},
    {kSolstizi, "Solstizi"},
    {kAltre, "Altre"},
}};

const std::array<ControlText, 13> kHiddenControls = {{
    {kFromJanuary, "1/1 -> 31/12"},
    {kFromDecember, "31/12 -> 1/1"},
    {kEllipse, "ellisse"},
    {kRectangle, "rettangolo"},
    {kXMinimo, "x minimo"},
    {kYMinimo, "y minimo"},
    {kXMassimo, "x massimo"},
    {kYMassimo, "y massimo"},
    {kCentroX, "centro: x"},
    {kCentroY, "y"},
    {kRotazione, "rotazione"},
    {kSetP1, "= P1"},
    {kSetP2, "= P2"},
}};

namespace {
using A = EnableAct;
using K = DialKind;
}

// The extra date's box and picker are never touched by the dial type.
const EnablingTable kEnabling = {
    {
        {kEquinozi},
        {kSolstizi, kAltre},
        {kFromJanuary, kFromDecember, kEllipse, kRectangle, kXMinimo, kYMinimo, kXMassimo,
         kYMassimo, kCentroX, kCentroY, kRotazione, kSetP1, kSetP2},
    },
    {
        {{K::Vertical, K::Horizontal, K::Polar, K::NorthEquatorial, K::SouthEquatorial,
          K::HorizontalOrthographic, K::HorizontalAstrolabe, K::VerticalOrthographic,
          K::VerticalAstrolabe, K::Inclined}, {A::Enable, A::Enable, A::Disable}},
        {{K::HorizontalAnalemmatic, K::VerticalAnalemmatic}, {A::Enable, A::Disable, A::Disable}},
        {{K::SingleThread}, {A::Disable, A::Disable, A::Enable}},
        {{K::ShepherdByDeclination, K::ShepherdByDay}, {A::Disable, A::Disable, A::Disable}},
    },
};

}  // namespace datelines

using namespace datelines;

CivilDate ExtraDateShown(int day, int month, const CivilDate& today) {
    if (day == 0 || month == 0) return today;
    int year = today.Year;
    // With today in 2025, 29 February passes over 2025, 2026 and 2027 and stops at 2028. In a
    // common year that day does not exist, so WriteBack could not return it to the record.
    if (month == 2 && day == 29)
        while (!IsLeapYear(year)) ++year;
    return NormaliseDate(year, month, day);
}

// The pointer leads into this object. The hidden controls have no case here and give nullptr, so
// callers must test the result.
int* PageDateLines::CheckOf(int id) {
    switch (id) {
        case kEquinozi: return &Equinozi;
        case kSolstizi: return &Solstizi;
        case kAltre: return &Altre;
        case kAdditionalDate: return &AdditionalDate;
        default: return nullptr;
    }
}

void PageDateLines::Fill(const DialData& d, const CivilDate& today) {
    Equinozi = d.Equinozi;
    Solstizi = d.Solstizi;
    Altre = d.Altre;
    AdditionalDate = d.AdditionalDate;
    Date = ExtraDateShown(d.AdditionalDay, d.AdditionalMonth, today);
    Data1A12 = d.Data1A12;
    Ellisse = d.Ellisse;
    Rotazione = d.Rotazione;
    XMinimo = d.XMinimo;
    XMassimo = d.XMassimo;
    YMinimo = d.YMinimo;
    YMassimo = d.YMassimo;
    CentroX = d.CentroX;
    CentroY = d.CentroY;
}

// The table holds just Enable and Disable, so the callback is not reached: a disabled box keeps
// its check, and WriteBack still stores it.
bool PageDateLines::Show() {
    return ApplyEnabling(kEnabling, DialType, States, [this](int id) {
        if (int* check = CheckOf(id)) *check = 0;
    });
}

namespace {
// Both ends count as inside; a NaN fails the comparisons and is refused.
bool Within(double v, double low, double high) { return v >= low && v <= high; }
}  // namespace

// The first failure ends the checks: Rotazione 200 with XMinimo -1 gives the -180 to 180 message
// alone.
std::string PageDateLines::Leave() const {
    // In the order the page exchanges them.
    if (!Within(Rotazione, kRotationLow, kRotationHigh))
        return qtext::PromptRange(kRotationLow, kRotationHigh);
    for (double v : {XMinimo, XMassimo, YMinimo, YMassimo})
        if (!Within(v, kLimitLow, kLimitHigh)) return qtext::PromptRange(kLimitLow, kLimitHigh);
    return {};
}

void PageDateLines::WriteBack(DialData& d) const {
    d.AdditionalDate = AdditionalDate;
    // Stored even when the extra line is off, so a record that held day 0 receives the day and
    // month Fill chose.
    d.AdditionalDay = Date.Day;
    d.AdditionalMonth = Date.Month;
    d.Equinozi = Equinozi;
    d.Solstizi = Solstizi;
    d.Altre = Altre;
    d.Data1A12 = Data1A12;
    d.Ellisse = Ellisse;
    d.Rotazione = Rotazione;
    d.XMinimo = XMinimo;
    d.XMassimo = XMassimo;
    d.YMinimo = YMinimo;
    d.YMassimo = YMassimo;
    d.CentroX = CentroX;
    d.CentroY = CentroY;
}

}  // namespace qparams
