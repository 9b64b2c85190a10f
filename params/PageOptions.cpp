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
        {{0, 11},
         {A::Enable, A::Enable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{1, 7, 8},
         {A::DisableUncheck, A::Disable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{2, 9, 10},
         {A::Enable, A::Disable, A::Enable, A::Enable, A::Enable, A::Enable, A::Disable}},
        {{3, 4},
         {A::Enable, A::Disable, A::Enable, A::Disable, A::Enable, A::Enable, A::Disable}},
        {{5},
         {A::EnableUncheck, A::Disable, A::Enable, A::Enable, A::Disable, A::Disable, A::Disable}},
        {{6},
         {A::Enable, A::Disable, A::Enable, A::Enable, A::Disable, A::Disable, A::Disable}},
        {{12},
         {A::Enable, A::Disable, A::Enable, A::Disable, A::Enable, A::Disable, A::Disable}},
        {{13, 14},
         {A::Disable, A::Enable, A::Disable, A::Disable, A::Disable, A::Enable, A::Enable}},
    },
};

}  // namespace options

using namespace options;

int* PageOpzioni::CheckOf(int id) {
    switch (id) {
        case kMezzore: return &Mezzore;
        case kCampana: return &Campana;
        case kExtendLines: return &ExtendLines;
        case kOrizzonte: return &Orizzonte;
        case kReverseItalic: return &ReverseItalic;
        case kDrawXyAxes: return &DrawXyAxes;
        case kDrawSubstyle: return &DrawSubstyle;
        case kDrawTriangle: return &DrawTriangle;
        case kDrawReverseData: return &DrawReverseData;
        case kAmHoursOnly: return &AmHoursOnly;
        case kPmHoursOnly: return &PmHoursOnly;
        default: return nullptr;
    }
}

void PageOpzioni::Fill(const DialData& d) {
    Mezzore = d.Mezzore;
    Campana = d.Campana;
    Orizzonte = d.Orizzonte;
    DrawXyAxes = d.DrawXyAxes;
    DrawSubstyle = d.DrawSubstyle;
    DrawTriangle = d.DrawTriangle;
    ExtendLines = d.ExtendLines;
    DrawReverseData = d.DrawReverseData;
    ReverseItalic = d.ReverseItalic;
    AmHoursOnly = d.AmHoursOnly;
    PmHoursOnly = d.PmHoursOnly;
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
    d.Mezzore = Mezzore;
    d.Campana = Campana;
    d.DrawReverseData = DrawReverseData;
    d.DrawSubstyle = DrawSubstyle;
    d.DrawXyAxes = DrawXyAxes;
    d.DrawTriangle = DrawTriangle;
    d.Orizzonte = d.DialType == 1 ? 0 : Orizzonte;
    d.ExtendLines = ExtendLines;
    d.ReverseItalic = ReverseItalic;
    d.AmHoursOnly = AmHoursOnly;
    d.PmHoursOnly = PmHoursOnly;
}

}  // namespace qparams
