/*
 * Holds the drawing options as plain members, one for each check box, and moves them between the
 * record and the page. A single table links ids, members and record fields for Fill, CheckOf and
 * WriteBack. Show applies the dial type's row and, for some types, also clears a member, so
 * showing the page can change what is stored later. DialType must therefore be right before Show
 * runs.
 */
#include "params/PageOptions.h"

#include "dial/DialData.h"

namespace qparams {

namespace options {

const std::array<ControlText, 11> kCheckBoxes = {{
    {kMezzore, "traccia le mezz'ore"},
    {kCampana, "mezzogiorno locale"},
    {kExtendLines, "estendi le linee orarie"},
    {kOrizzonte, "solo linee illuminate"},
    {kReverseItalic, "ore residue per italiche e crepuscolari"},
    {kDrawXyAxes, "assi x/y"},
    {kDrawSubstyle, "sustilare"},
    {kDrawTriangle, "triangolo ribaltato"},
    {kDrawReverseData, "punti misurati"},
    {kAmHoursOnly, "solo ore mattutine"},
    {kPmHoursOnly, "solo ore pomeridiane"},
}};

namespace {
using A = EnableAct;
using K = DialKind;
}

// "traccia le mezz'ore", "punti misurati" and the reversed numbering are never touched.
const EnablingTable kEnabling = {
    {
        {kOrizzonte},
        {kCampana},
        {kDrawXyAxes},
        {kDrawSubstyle},
        {kDrawTriangle},
        {kExtendLines},
        {kAmHoursOnly, kPmHoursOnly},
    },
    {
        {{K::Vertical, K::Inclined},
         {A::Enable, A::Enable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{K::Horizontal, K::HorizontalOrthographic, K::HorizontalAstrolabe},
         {A::DisableUncheck, A::Disable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{K::Polar, K::VerticalOrthographic, K::VerticalAstrolabe},
         {A::Enable, A::Disable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{K::NorthEquatorial, K::SouthEquatorial},
         {A::Enable, A::Disable, A::Enable, A::Disable, A::Enable, A::Enable, A::Disable}},
        {{K::HorizontalAnalemmatic},
         {A::EnableUncheck, A::Disable, A::Enable, A::Enable, A::Disable, A::Disable, A::Disable}},
        {{K::VerticalAnalemmatic},
         {A::Enable, A::Disable, A::Enable, A::Enable, A::Disable, A::Disable, A::Disable}},
        {{K::SingleThread},
         {A::Enable, A::Disable, A::Enable, A::Disable, A::Enable, A::Disable, A::Disable}},
        {{K::ShepherdByDeclination, K::ShepherdByDay},
         {A::Disable, A::Enable, A::Disable, A::Disable, A::Disable, A::Enable, A::Enable}},
    },
};

}  // namespace options

using namespace options;

namespace {
// Each check box, the member behind it and the record's field it shows.
struct CheckField {
    int id;
    // Combined with a page object to reach the member, so that the loops need no code for a
    // particular box.
    int PageOptions::*page;
    int DialData::*dial;
};

// A new option needs a row here as well as its member; without it the value is neither read from
// the record nor written to it.
const CheckField kCheckFields[] = {
    {kMezzore, &PageOptions::Mezzore, &DialData::Mezzore},
    {kCampana, &PageOptions::Campana, &DialData::Campana},
    {kExtendLines, &PageOptions::ExtendLines, &DialData::ExtendLines},
    {kOrizzonte, &PageOptions::Orizzonte, &DialData::Orizzonte},
    {kReverseItalic, &PageOptions::ReverseItalic, &DialData::ReverseItalic},
    {kDrawXyAxes, &PageOptions::DrawXyAxes, &DialData::DrawXyAxes},
    {kDrawSubstyle, &PageOptions::DrawSubstyle, &DialData::DrawSubstyle},
    {kDrawTriangle, &PageOptions::DrawTriangle, &DialData::DrawTriangle},
    {kDrawReverseData, &PageOptions::DrawReverseData, &DialData::DrawReverseData},
    {kAmHoursOnly, &PageOptions::AmHoursOnly, &DialData::AmHoursOnly},
    {kPmHoursOnly, &PageOptions::PmHoursOnly, &DialData::PmHoursOnly},
};
}  // namespace

// Gives nullptr for an id without a row, which Show's callback tests before it writes.
int* PageOptions::CheckOf(int id) {
    for (const CheckField& f : kCheckFields)
        if (f.id == id) return &(this->*f.page);
    return nullptr;
}

void PageOptions::Fill(const DialData& d) {
    for (const CheckField& f : kCheckFields) this->*f.page = d.*f.dial;
}

// The callback does run here: kOrizzonte is cleared for the Horizontal, HorizontalOrthographic,
// HorizontalAstrolabe and HorizontalAnalemmatic types. This happens at each showing, and going
// back to another type does not restore the check. With HorizontalAnalemmatic the box stays
// enabled, so it can be checked again until the next showing.
bool PageOptions::Show() {
    return ApplyEnabling(kEnabling, DialType, States, [this](int id) {
        if (int* check = CheckOf(id)) *check = 0;
    });
}

// Checking one box clears the other, so a click cannot leave both set; clearing one changes
// nothing else, so both may be off. The member must already hold the new state when this is
// called.
void PageOptions::Clicked(int id) {
    if (id == kAmHoursOnly && AmHoursOnly) PmHoursOnly = 0;
    if (id == kPmHoursOnly && PmHoursOnly) AmHoursOnly = 0;
}

void PageOptions::WriteBack(DialData& d) const {
    for (const CheckField& f : kCheckFields) d.*f.dial = this->*f.page;
    // The record's own type decides here, not the page's DialType, so the record must already hold
    // its final type. This also covers a page that was filled but not shown, where Show had no
    // chance to clear the member.
    if (d.DialType == DialKind::Horizontal) d.Orizzonte = 0;
}

}  // namespace qparams
