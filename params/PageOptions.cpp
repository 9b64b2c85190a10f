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
    int PageOpzioni::*page;
    int DialData::*dial;
};

const CheckField kCheckFields[] = {
    {kMezzore, &PageOpzioni::Mezzore, &DialData::Mezzore},
    {kCampana, &PageOpzioni::Campana, &DialData::Campana},
    {kExtendLines, &PageOpzioni::ExtendLines, &DialData::ExtendLines},
    {kOrizzonte, &PageOpzioni::Orizzonte, &DialData::Orizzonte},
    {kReverseItalic, &PageOpzioni::ReverseItalic, &DialData::ReverseItalic},
    {kDrawXyAxes, &PageOpzioni::DrawXyAxes, &DialData::DrawXyAxes},
    {kDrawSubstyle, &PageOpzioni::DrawSubstyle, &DialData::DrawSubstyle},
    {kDrawTriangle, &PageOpzioni::DrawTriangle, &DialData::DrawTriangle},
    {kDrawReverseData, &PageOpzioni::DrawReverseData, &DialData::DrawReverseData},
    {kAmHoursOnly, &PageOpzioni::AmHoursOnly, &DialData::AmHoursOnly},
    {kPmHoursOnly, &PageOpzioni::PmHoursOnly, &DialData::PmHoursOnly},
};
}  // namespace

int* PageOpzioni::CheckOf(int id) {
    for (const CheckField& f : kCheckFields)
        if (f.id == id) return &(this->*f.page);
    return nullptr;
}

void PageOpzioni::Fill(const DialData& d) {
    for (const CheckField& f : kCheckFields) this->*f.page = d.*f.dial;
}

bool PageOpzioni::Show() {
    return ApplyEnabling(kEnabling, DialType, States, [this](int id) {
        if (int* check = CheckOf(id)) *check = 0;
    });
}

void PageOpzioni::Clicked(int id) {
    if (id == kAmHoursOnly && AmHoursOnly) PmHoursOnly = 0;
    if (id == kPmHoursOnly && PmHoursOnly) AmHoursOnly = 0;
}

void PageOpzioni::WriteBack(DialData& d) const {
    for (const CheckField& f : kCheckFields) d.*f.dial = this->*f.page;
    if (d.DialType == DialKind::Horizontal) d.Orizzonte = 0;
}

}  // namespace qparams
