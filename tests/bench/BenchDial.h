#pragma once
// The dial the benchmarks measure: the new-project defaults at latitude 45 on a wall declining
// 20 degrees (an inclination of 60 for the inclined dial), with an additional date.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dial/DialData.h"

inline std::unique_ptr<DialData> BenchDial(int dialType) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    dial->DialType = DialKindOf(dialType);
    dial->Latitude = 45;
    dial->Declination = 20;
    dial->Inclination = dialType == 11 ? 60 : 90;
    dial->AdditionalDay = 15;
    dial->AdditionalMonth = 5;
    return dial;
}

// Every line family and date line on, every record of each: what Noctilux draws.
inline void SwitchEveryLineFamilyOn(DialData& d) {
    for (int DialData::*f :
         {&DialData::OreFrancesi, &DialData::OreItaliche, &DialData::OreBabilonesi, &DialData::OreTemporali,
          &DialData::OreCrepuscolari, &DialData::Ascendenti1, &DialData::Ascendenti2, &DialData::Eclittiche1,
          &DialData::Eclittiche2, &DialData::LineeAzimut, &DialData::LineeAltezza, &DialData::Mezzore,
          &DialData::Equinozi, &DialData::Solstizi, &DialData::Altre, &DialData::AdditionalDate, &DialData::Campana,
          &DialData::Lemniscata_tutte, &DialData::Lemniscata_inv_prim, &DialData::Lemniscata_est_aut})
        d.*f = 1;
    // Every record of every family: the shepherd's dials would draw one a family with both of
    // these set.
    d.AmHoursOnly = 0;
    d.PmHoursOnly = 0;
    d.Lemniscata_12 = 0;
}

// The same with the horizon, the extended lines and the folded triangle.
inline void SwitchEveryFamilyOn(DialData& d) {
    SwitchEveryLineFamilyOn(d);
    d.Orizzonte = 1;
    d.ExtendLines = 1;
    d.DrawTriangle = 1;
}

// The new-project dial of `dialType` with every family on, computed; in the window from
// -halfWindow to halfWindow both ways where halfWindow is not 0.
inline std::unique_ptr<DialData> EveryFamilyDial(int dialType, int halfWindow = 0) {
    auto dial = BenchDial(dialType);
    SwitchEveryFamilyOn(*dial);
    if (halfWindow != 0) {
        dial->XMin = dial->YMin = -halfWindow;
        dial->XMax = dial->YMax = halfWindow;
    }
    dial->ComputeDial();
    dial->ParametersDefined = 1;
    return dial;
}

// The cases of the drawing cost: the dial types each output's drawing is measured for, every
// family on (EveryFamilyDial), "type:N" in the type's own window; and the single-thread dial in
// large windows, "type:12/window:W" from -W to W, where its numbers crowd its small lines.
// Each output registers them under "DrawingCost/OUTPUT" (tests/bench/DrawingCost.h);
// scripts/bench-drawing-cost counts their instructions.
struct DrawingCostCase {
    int dialType;
    int halfWindow;
};
inline std::vector<DrawingCostCase> DrawingCostCases() {
    std::vector<DrawingCostCase> cases;
    for (int dialType : {0, 11, 12, 13, 14}) cases.push_back({dialType, 0});
    for (int halfWindow : {500, 1000, 3000}) cases.push_back({12, halfWindow});
    return cases;
}
inline std::string DrawingCostName(const DrawingCostCase& c) {
    std::string name = "type:" + std::to_string(c.dialType);
    if (c.halfWindow != 0) name += "/window:" + std::to_string(c.halfWindow);
    return name;
}

// One drawing of a benchmark's iteration, out of line so that callgrind counts it alone
// (--toggle-collect='DrawnOnce*'): what the iteration sets up around it is not counted.
[[gnu::noinline]] inline void DrawnOnce(const std::function<void()>& draw) { draw(); }
