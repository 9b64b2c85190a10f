#pragma once
// Page "Opzioni" of the parameters sheet without its window: the drawing options of the dial.
#include "params/PageEnabling.h"

#include <array>

struct DialData;

namespace qparams {

namespace options {
inline constexpr int kDialogId = 238;
inline constexpr const char* kCaption = "Opzioni";
inline constexpr int kMezzore = 1017;
inline constexpr int kCampana = 1022;
inline constexpr int kExtendLines = 1028;
inline constexpr int kOrizzonte = 1025;
inline constexpr int kReverseItalic = 1266;
inline constexpr int kDrawXyAxes = 1026;
inline constexpr int kDrawSubstyle = 1027;
inline constexpr int kDrawTriangle = 1092;
inline constexpr int kDrawReverseData = 1093;
inline constexpr int kAmHoursOnly = 1278;
inline constexpr int kPmHoursOnly = 1279;

// The check boxes in dialog order; `kGroupEnds` are the indices where each of the three
// unlabelled groups ends.
extern const std::array<ControlText, 11> kCheckBoxes;
inline constexpr std::array<int, 3> kGroupEnds = {5, 9, 11};

extern const EnablingTable kEnabling;
}  // namespace options

struct PageOptions {
    DialKind DialType = DialKind::Vertical;  // passed on by page "Tipo"
    int Mezzore = 0, Campana = 0, Orizzonte = 0, DrawXyAxes = 0, DrawSubstyle = 0,
        DrawTriangle = 0, ExtendLines = 0, DrawReverseData = 0, ReverseItalic = 0,
        AmHoursOnly = 0, PmHoursOnly = 0;

    ControlStates States;

    int* CheckOf(int id);

    void Fill(const DialData& dial);
    // Each showing: enabling (and for some types unchecking) by dial type. False for a type out
    // of range (show kDialTypeError; nothing changed).
    bool Show();
    // A check box was clicked; its member already holds the new state.
    void Clicked(int id);
    // OK: the options into the record; "solo linee illuminate" is stored as 0 for a horizontal
    // dial. The record's DialType must already be written.
    void WriteBack(DialData& dial) const;
};

}  // namespace qparams
