#pragma once
// The dial the benchmarks measure: the new-project defaults at latitude 45 on a wall declining
// 20 degrees (an inclination of 60 for the inclined dial), with an additional date.
#include <memory>

#include "dial/DialData.h"

inline std::unique_ptr<DialData> BenchDial(int dialType) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    dial->DialType = dialType;
    dial->Latitude = 45;
    dial->Declination = 20;
    dial->Inclination = dialType == 11 ? 60 : 90;
    dial->AdditionalDay = 15;
    dial->AdditionalMonth = 5;
    return dial;
}
