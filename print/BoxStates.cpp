/*
 * Turns check values and a dial type into the enabled, checked and captioned state of each box,
 * and then follows clicks. OpeningBoxStates maps the type to a group, links each zodiac box to its
 * solstice box, and lays the group's column of the rule table over that. ApplyBoxClick later
 * repeats the linking for the clicked pair only, and the typeOff flag set at opening keeps it from
 * reviving a box. ValuesOf takes the checks back out in the same order.
 */
#include "print/BoxStates.h"

namespace qprint {

namespace {

// What a dial-type group does to a box.
enum class Rule { AsIs, Pair, Off, On, OnBlank, OffBlank, DisableKeep, OnClear };

// The enumerators index BoxRules::rule, so their order must match the five columns of kRules.
enum Group { kDefault, kAnalemmatic, kAzimuthal, kVertical, kSingleThread };

Group GroupOf(DialKind dialType) {
    const DialKindTraits* traits = TraitsOf(dialType);
    if (!traits) return kDefault;
    switch (traits->drawing) {
        case DialDrawing::Analemmatic: return kAnalemmatic;
        case DialDrawing::HorizontalAzimuthal: return kAzimuthal;
        case DialDrawing::VerticalAzimuthal: return kVertical;
        case DialDrawing::SingleThread: return kSingleThread;
        default: return kDefault;
    }
}

struct BoxRules {
    int box;
    Rule rule[5];  // by Group
};

// A box without a row here keeps its given check and whatever enabling the pair loop gave it.
constexpr BoxRules kRules[] = {
    {1032, {Rule::AsIs, Rule::AsIs, Rule::AsIs, Rule::AsIs, Rule::Off}},
    {1040, {Rule::AsIs, Rule::AsIs, Rule::AsIs, Rule::AsIs, Rule::OnBlank}},
    {1034, {Rule::Pair, Rule::Off, Rule::On, Rule::Pair, Rule::OffBlank}},
    {1041, {Rule::On, Rule::Off, Rule::On, Rule::On, Rule::OnBlank}},
    {1043, {Rule::On, Rule::Off, Rule::On, Rule::On, Rule::OnBlank}},
    {1044, {Rule::On, Rule::Off, Rule::On, Rule::On, Rule::OnBlank}},
    {1048, {Rule::On, Rule::Off, Rule::On, Rule::On, Rule::OnBlank}},
    {1035, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1036, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1038, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1039, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1263, {Rule::On, Rule::Off, Rule::AsIs, Rule::On, Rule::OnBlank}},
    {1264, {Rule::On, Rule::Off, Rule::AsIs, Rule::On, Rule::OnBlank}},
    {1265, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1266, {Rule::Pair, Rule::Off, Rule::Pair, Rule::Pair, Rule::OffBlank}},
    {1049, {Rule::AsIs, Rule::Off, Rule::AsIs, Rule::AsIs, Rule::AsIs}},
    {1050, {Rule::AsIs, Rule::Off, Rule::AsIs, Rule::AsIs, Rule::AsIs}},
    {1045, {Rule::On, Rule::Off, Rule::Off, Rule::DisableKeep, Rule::Off}},
    {1280, {Rule::On, Rule::OnClear, Rule::OnClear, Rule::OnClear, Rule::OnClear}},
};

}  // namespace

BoxStates OpeningBoxStates(DialKind dialType, const BoxValues& values) {
    BoxStates states{};
    for (int i = 0; i < kBoxCount; ++i) states[i].checked = values[i];
    const Group group = GroupOf(dialType);
    // Runs before the type's rules, because those may override the result. It reads the checks as
    // given, before a rule clears any.
    if (group != kSingleThread)
        for (const TablePair& p : kTablePairs)
            states[BoxIndex(p.zodiacBox)].enabled = states[BoxIndex(p.solsticeBox)].checked != 0;
    for (const BoxRules& r : kRules) {
        BoxState& s = states[BoxIndex(r.box)];
        switch (r.rule[group]) {
            // Neither rule changes the box, so what the pair loop set for it stands.
            case Rule::AsIs:
            case Rule::Pair: break;
            case Rule::On: s.enabled = true; break;
            case Rule::OnBlank: s.enabled = true, s.blankCaption = true; break;
            case Rule::OnClear: s.enabled = true, s.checked = 0; break;
            case Rule::Off: s = {false, 0, false, true}; break;
            case Rule::OffBlank: s = {false, 0, true, true}; break;
            // Unlike Off, the check survives, so a disabled box can still report a checked value
            // through ValuesOf.
            case Rule::DisableKeep: s.enabled = false, s.typeOff = true; break;
        }
    }
    return states;
}

void ApplyBoxClick(BoxStates& states, DialKind dialType, int clickedBox) {
    if (dialType == DialKind::SingleThread) return;
    for (const TablePair& p : kTablePairs) {
        if (p.solsticeBox != clickedBox) continue;
        BoxState& zodiac = states[BoxIndex(p.zodiacBox)];
        if (zodiac.typeOff) return;
        if (states[BoxIndex(p.solsticeBox)].checked) {
            zodiac.enabled = true;
        } else {
            zodiac.enabled = false;
            // Cleared as well as disabled, so ValuesOf does not return a check the user can no
            // longer change. Switching the solstice box on again does not bring it back.
            zodiac.checked = 0;
        }
    }
}

BoxValues ValuesOf(const BoxStates& states) {
    BoxValues values{};
    for (int i = 0; i < kBoxCount; ++i) values[i] = states[i].checked;
    return values;
}

}  // namespace qprint
