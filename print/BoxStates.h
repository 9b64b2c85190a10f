#pragma once
// The print options dialog's boxes as the dial type leaves them: which are enabled, checked
// and captioned. The type's rules are applied once, when the dialog opens; a click on a
// solstice box then enables its zodiac box (checked) or disables and clears it (clear), except
// on the single-thread dial and for a box the type turned off. Repainting changes nothing.
// No wx.
#include <array>

#include "dial/DialKinds.h"
#include "print/PrintJob.h"

namespace qprint {

struct BoxState {
    bool enabled = true;
    int checked = 0;
    bool blankCaption = false;
    bool typeOff = false;  // disabled by the dial type; no click brings it back
    friend bool operator==(const BoxState&, const BoxState&) = default;
};
using BoxStates = std::array<BoxState, kBoxCount>;  // in kBoxValueOrder

BoxStates OpeningBoxStates(DialKind dialType, const BoxValues& values);
// After the user toggled `clickedBox` (its check already changed in `states`).
void ApplyBoxClick(BoxStates& states, DialKind dialType, int clickedBox);
BoxValues ValuesOf(const BoxStates& states);

}  // namespace qprint
