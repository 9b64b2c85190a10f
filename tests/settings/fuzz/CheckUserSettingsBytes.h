#pragma once
// What must hold for any bytes given to the settings store as its file when the program's
// settings are read from it: the reading returns, and every value the preferences sheet limits
// is within those limits whatever the file holds (a character height of 0xFF000000 stopped
// the drawing of labels).
#include <cstdlib>
#include <string_view>

#include "platform/registry/Registry.h"
#include "settings/Preferences.h"
#include "settings/UserSettings.h"

inline void CheckUserSettingsBytes(std::string_view bytes) {
    auto store = qreg::Store::FromText(bytes);
    UserSettings s;
    s.SetDefaultSettings();
    s.LoadSettings(*store);
    for (const LineStyleSettings* set : {&s.DisplaySettings, &s.PrinterSettings, &s.ClipboardSettings}) {
        if (set->FontPercentage < qsettings::kFontMin || set->FontPercentage > qsettings::kFontMax) std::abort();
        if (set->RoofShadow < 0 || set->RoofShadow > 2) std::abort();
    }
    const GeneralSettings& g = s.GeneralSettings;
    for (std::int32_t choice :
         {g.LatitudeAngleType, g.LongitudeAngleType, g.DeclinationAngleType, g.InclinationAngleType, g.ShowCoordParam})
        if (choice != 0 && choice != 1) std::abort();
}
