#include "settings/UserSettings.h"

#include <string_view>
#include <type_traits>

#include "platform/registry/Registry.h"

#define Q_FIELD(name) LineStyleField{#name, &LineStyleSettings::name}

const std::array<LineStyleField, 40> kLineStyleFields = {{
    Q_FIELD(GnomonWidth),           Q_FIELD(GnomonColor),
    Q_FIELD(ShadowWidth),           Q_FIELD(ShadowColor),
    Q_FIELD(DayLinesWidth),         Q_FIELD(DayLinesColor),
    Q_FIELD(FrenchHoursWidth),      Q_FIELD(FrenchHoursColor),
    Q_FIELD(FrenchHalfHoursWidth),  Q_FIELD(FrenchHalfHoursColor),
    Q_FIELD(ItalicHoursWidth),      Q_FIELD(ItalicHoursColor),
    Q_FIELD(ItalicHalfHoursWidth),  Q_FIELD(ItalicHalfHoursColor),
    Q_FIELD(BabilonicHoursWidth),   Q_FIELD(BabilonicHoursColor),
    Q_FIELD(BabilonicHalfHoursWidth), Q_FIELD(BabilonicHalfHoursColor),
    Q_FIELD(TemporalHoursWidth),    Q_FIELD(TemporalHoursColor),
    Q_FIELD(TemporalHalfHoursWidth), Q_FIELD(TemporalHalfHoursColor),
    Q_FIELD(TwilightHoursWidth),    Q_FIELD(TwilightHoursColor),
    Q_FIELD(TwilightHalfHoursWidth), Q_FIELD(TwilightHalfHoursColor),
    Q_FIELD(BellWidth),             Q_FIELD(BellColor),
    Q_FIELD(PagesWidth),            Q_FIELD(PagesColor),
    Q_FIELD(SelectedPagesWidth),    Q_FIELD(SelectedPagesColor),
    Q_FIELD(ExtendedHoursWidth),    Q_FIELD(ExtendedHoursColor),
    Q_FIELD(ExtendedHalfHoursWidth), Q_FIELD(ExtendedHalfHoursColor),
    Q_FIELD(ShadowBrushColor),      Q_FIELD(DialBrushColor),
    Q_FIELD(RoofShadow),            Q_FIELD(FontPercentage),
}};

#undef Q_FIELD

LineStyleSettings DefaultDisplaySettings() {
    LineStyleSettings s;
    s.GnomonWidth = 100;
    s.GnomonColor = Rgb(0, 0, 0);
    s.ShadowWidth = 100;
    s.ShadowColor = Rgb(146, 84, 18);
    s.DayLinesWidth = 1;
    s.DayLinesColor = Rgb(103, 196, 20);
    s.FrenchHoursWidth = 1;
    s.FrenchHoursColor = Rgb(238, 191, 26);
    s.FrenchHalfHoursWidth = 1;
    s.FrenchHalfHoursColor = Rgb(238, 191, 26);
    s.ItalicHoursWidth = 1;
    s.ItalicHoursColor = Rgb(196, 41, 20);
    s.ItalicHalfHoursWidth = 1;
    s.ItalicHalfHoursColor = Rgb(196, 41, 20);
    s.BabilonicHoursWidth = 1;
    s.BabilonicHoursColor = Rgb(20, 196, 190);
    s.BabilonicHalfHoursWidth = 1;
    s.BabilonicHalfHoursColor = Rgb(20, 196, 190);
    s.TemporalHoursWidth = 1;
    s.TemporalHoursColor = Rgb(20, 20, 190);
    s.TemporalHalfHoursWidth = 1;
    s.TemporalHalfHoursColor = Rgb(20, 20, 190);
    s.TwilightHoursWidth = 1;
    s.TwilightHoursColor = Rgb(100, 100, 100);
    s.TwilightHalfHoursWidth = 1;
    s.TwilightHalfHoursColor = Rgb(100, 100, 100);
    s.BellWidth = 1;
    s.BellColor = Rgb(255, 0, 0);
    s.PagesWidth = 1;
    s.PagesColor = Rgb(200, 200, 200);
    s.SelectedPagesWidth = 1;
    s.SelectedPagesColor = Rgb(255, 0, 0);
    s.ExtendedHoursWidth = 1;
    s.ExtendedHoursColor = Rgb(255, 200, 200);
    s.ExtendedHalfHoursWidth = 1;
    s.ExtendedHalfHoursColor = Rgb(255, 200, 200);
    s.ShadowBrushColor = Rgb(146, 84, 18);
    s.DialBrushColor = Rgb(240, 240, 240);
    s.RoofShadow = 2;
    s.FontPercentage = 15;
    return s;
}

LineStyleSettings DefaultClipboardSettings() {
    LineStyleSettings s = DefaultDisplaySettings();
    s.FontPercentage = 20;
    return s;
}

LineStyleSettings DefaultPrinterSettings() {
    LineStyleSettings s;
    s.GnomonWidth = 13;
    s.GnomonColor = Rgb(0, 0, 0);
    s.ShadowWidth = 13;
    s.ShadowColor = Rgb(146, 84, 18);
    s.DayLinesWidth = 4;
    s.DayLinesColor = Rgb(0, 0, 0);
    s.FrenchHoursWidth = 4;
    s.FrenchHoursColor = Rgb(255, 0, 0);
    s.FrenchHalfHoursWidth = 4;
    s.FrenchHalfHoursColor = Rgb(255, 0, 0);
    s.ItalicHoursWidth = 4;
    s.ItalicHoursColor = Rgb(0, 255, 0);
    s.ItalicHalfHoursWidth = 4;
    s.ItalicHalfHoursColor = Rgb(0, 255, 0);
    s.BabilonicHoursWidth = 4;
    s.BabilonicHoursColor = Rgb(0, 255, 255);
    s.BabilonicHalfHoursWidth = 4;
    s.BabilonicHalfHoursColor = Rgb(0, 255, 255);
    s.TemporalHoursWidth = 4;
    s.TemporalHoursColor = Rgb(0, 0, 255);
    s.TemporalHalfHoursWidth = 4;
    s.TemporalHalfHoursColor = Rgb(0, 0, 255);
    s.TwilightHoursWidth = 4;
    s.TwilightHoursColor = Rgb(255, 255, 0);
    s.TwilightHalfHoursWidth = 4;
    s.TwilightHalfHoursColor = Rgb(255, 255, 0);
    s.BellWidth = 4;
    s.BellColor = Rgb(255, 0, 0);
    s.PagesWidth = 4;
    s.PagesColor = Rgb(200, 200, 200);
    s.SelectedPagesWidth = 4;
    s.SelectedPagesColor = Rgb(255, 0, 0);
    s.ExtendedHoursWidth = 4;
    s.ExtendedHoursColor = Rgb(255, 200, 200);
    s.ExtendedHalfHoursWidth = 4;
    s.ExtendedHalfHoursColor = Rgb(255, 200, 200);
    s.ShadowBrushColor = Rgb(146, 84, 18);
    s.DialBrushColor = Rgb(240, 240, 240);
    s.RoofShadow = 2;
    s.FontPercentage = 15;
    return s;
}

GeneralSettings DefaultGeneralSettings() {
    GeneralSettings g;
    g.DeclMethodStyleLength = 10.0;
    return g;
}

void UserSettings::SetDefaultSettings() {
    DisplaySettings = DefaultDisplaySettings();
    PrinterSettings = DefaultPrinterSettings();
    ClipboardSettings = DefaultClipboardSettings();
    GeneralSettings = DefaultGeneralSettings();
    defaultsSet_ = true;
}

namespace {

bool ReadLineStyles(qreg::Store& store, std::string_view path, LineStyleSettings& s) {
    auto key = store.OpenKey(path);
    if (!key) return false;
    for (const LineStyleField& f : kLineStyleFields)
        if (!key->ReadInt(f.name, s.*f.member)) return false;
    return true;
}

bool WriteLineStyles(qreg::Store& store, std::string_view path, const LineStyleSettings& s) {
    auto key = store.CreateKey(path);
    if (!key) return false;
    for (const LineStyleField& f : kLineStyleFields)
        if (!key->WriteInt(f.name, s.*f.member)) return false;
    return true;
}

// Calls field(name, value) for the general options in their stored order while it returns true;
// true when every call did.
template <class General, class Field>
bool ForEachGeneralField(General& g, Field field) {
    return field("LatitudeAngleType", g.LatitudeAngleType) &&
           field("LongitudeAngleType", g.LongitudeAngleType) &&
           field("DeclinationAngleType", g.DeclinationAngleType) &&
           field("InclinationAngleType", g.InclinationAngleType) &&
           field("DeclMeasMethod", g.DeclMeasMethod) &&
           field("DeclMethodStyleLength", g.DeclMethodStyleLength) &&
           field("ShowCoordParam", g.ShowCoordParam);
}

}  // namespace

bool UserSettings::LoadSettings(qreg::Store& store) {
    if (!ReadLineStyles(store, qreg::kDisplayKey, DisplaySettings)) return false;
    if (!ReadLineStyles(store, qreg::kPrinterKey, PrinterSettings)) return false;
    if (!ReadLineStyles(store, qreg::kClipboardKey, ClipboardSettings)) return false;
    auto key = store.OpenKey(qreg::kGeneralKey);
    if (!key) return false;
    return ForEachGeneralField(GeneralSettings, [&](std::string_view name, auto& value) {
        if constexpr (std::is_same_v<decltype(value), double&>)
            return key->ReadDouble(name, value);
        else
            return key->ReadInt(name, value);
    });
}

bool UserSettings::SaveSettings(qreg::Store& store) const {
    if (!WriteLineStyles(store, qreg::kDisplayKey, DisplaySettings)) return false;
    if (!WriteLineStyles(store, qreg::kPrinterKey, PrinterSettings)) return false;
    if (!WriteLineStyles(store, qreg::kClipboardKey, ClipboardSettings)) return false;
    auto key = store.CreateKey(qreg::kGeneralKey);
    if (!key) return false;
    return ForEachGeneralField(GeneralSettings, [&](std::string_view name, const auto& value) {
        if constexpr (std::is_same_v<decltype(value), const double&>)
            return key->WriteDouble(name, value);
        else
            return key->WriteInt(name, value);
    });
}
