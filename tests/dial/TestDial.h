#pragma once
// The dial a test works on, built in one expression from the new-project defaults:
//   auto d = qtest::TestDial(11).Latitude(45).Wall(30, 60).Gnomon(25).Computed();
// Each setter writes the named fields and nothing else, in the order written; With() writes
// any other. The dial is then taken as it is, computed, or computed and marked defined (as the
// parameters sheet's OK leaves it).
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "dial/DialData.h"

namespace qtest {

class TestDial {
public:
    explicit TestDial(int type = 0) : dial_(std::make_unique<DialData>()) {
        SetNewProjectDefaults(*dial_);
        dial_->DialType = DialKindOf(type);
    }

    TestDial& Latitude(double latitude) {
        dial_->Latitude = latitude;
        return *this;
    }
    TestDial& Longitude(double longitude) {
        dial_->Longitude = longitude;
        return *this;
    }
    // The plane's declination and inclination.
    TestDial& Wall(double declination, double inclination) {
        dial_->Declination = declination;
        dial_->Inclination = inclination;
        return *this;
    }
    // The orthostyle's length AD.
    TestDial& Gnomon(double length) {
        dial_->OrthoStileLength = length;
        return *this;
    }
    // The time reference of the lines and of the lemniscates (99: local true time).
    TestDial& Zone(int zone) {
        dial_->ReferenceTime = zone;
        dial_->LReferenceTime = zone;
        return *this;
    }
    // The minutes added to the zone's time, for the lines and the lemniscates.
    TestDial& ZoneMinutes(std::uint32_t minutes) {
        dial_->AdditionalMinutes = minutes;
        dial_->LAdditionalMinutes = minutes;
        return *this;
    }
    // The chosen date (0, 0: none).
    TestDial& ChosenDate(int day, int month) {
        dial_->AdditionalDay = day;
        dial_->AdditionalMonth = month;
        return *this;
    }
    TestDial& With(const std::function<void(DialData&)>& change) {
        if (change) change(*dial_);
        return *this;
    }

    std::unique_ptr<DialData> Uncomputed() { return std::move(dial_); }
    std::unique_ptr<DialData> Computed() {
        dial_->ComputeDial();
        return std::move(dial_);
    }
    std::unique_ptr<DialData> Defined() {
        dial_->ComputeDial();
        dial_->ParametersDefined = 1;
        return std::move(dial_);
    }

private:
    std::unique_ptr<DialData> dial_;
};

// The families the surveys run by hand go over, each alone and two together: a name and what it
// changes of the new project's (French hours on).
inline std::vector<std::pair<const char*, std::function<void(DialData&)>>> SurveyFamilies() {
    return {
        {"french", [](DialData&) {}},
        {"italian", [](DialData& d) { d.OreFrancesi = 0, d.OreItaliche = 1; }},
        {"babylonian", [](DialData& d) { d.OreFrancesi = 0, d.OreBabilonesi = 1; }},
        {"azimuth", [](DialData& d) { d.OreFrancesi = 0, d.LineeAzimut = 1; }},
        {"temporal", [](DialData& d) { d.OreFrancesi = 0, d.OreTemporali = 1; }},
        {"french+italian", [](DialData& d) { d.OreItaliche = 1; }},
        {"french+azimuth", [](DialData& d) { d.LineeAzimut = 1; }},
    };
}

// The dial types a survey goes over: QUADRELIO_GRID_TYPES=0,1,... chooses them, every type
// without it.
inline std::vector<int> SurveyTypes() {
    const char* chosen = std::getenv("QUADRELIO_GRID_TYPES");
    if (!chosen) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    std::vector<int> types;
    for (const char* p = chosen; *p;) {
        char* end = nullptr;
        types.push_back(static_cast<int>(std::strtol(p, &end, 10)));
        if (end == p) break;
        p = *end ? end + 1 : end;
    }
    return types;
}

}  // namespace qtest
