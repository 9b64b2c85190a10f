#include "settings/UserSettings.h"

#include <optional>
#include <string_view>
#include <variant>

#include "platform/registry/Registry.h"
#include "settings/Preferences.h"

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

namespace {

// The factory line styles: each field's value on the screen and on the printer.
struct FactoryValue {
    std::int32_t LineStyleSettings::*member;
    std::int32_t display;
    std::int32_t printer;
};
using S = LineStyleSettings;
// clang-format off
const FactoryValue kFactoryValues[] = {
    {&S::GnomonWidth,             100, 13},
    {&S::GnomonColor,             Rgb(0, 0, 0), Rgb(0, 0, 0)},
    {&S::ShadowWidth,             100, 13},
    {&S::ShadowColor,             Rgb(146, 84, 18), Rgb(146, 84, 18)},
    {&S::DayLinesWidth,           1, 4},
    {&S::DayLinesColor,           Rgb(103, 196, 20), Rgb(0, 0, 0)},
    {&S::FrenchHoursWidth,        1, 4},
    {&S::FrenchHoursColor,        Rgb(238, 191, 26), Rgb(255, 0, 0)},
    {&S::FrenchHalfHoursWidth,    1, 4},
    {&S::FrenchHalfHoursColor,    Rgb(238, 191, 26), Rgb(255, 0, 0)},
    {&S::ItalicHoursWidth,        1, 4},
    {&S::ItalicHoursColor,        Rgb(196, 41, 20), Rgb(0, 255, 0)},
    {&S::ItalicHalfHoursWidth,    1, 4},
    {&S::ItalicHalfHoursColor,    Rgb(196, 41, 20), Rgb(0, 255, 0)},
    {&S::BabilonicHoursWidth,     1, 4},
    {&S::BabilonicHoursColor,     Rgb(20, 196, 190), Rgb(0, 255, 255)},
    {&S::BabilonicHalfHoursWidth, 1, 4},
    {&S::BabilonicHalfHoursColor, Rgb(20, 196, 190), Rgb(0, 255, 255)},
    {&S::TemporalHoursWidth,      1, 4},
    {&S::TemporalHoursColor,      Rgb(20, 20, 190), Rgb(0, 0, 255)},
    {&S::TemporalHalfHoursWidth,  1, 4},
    {&S::TemporalHalfHoursColor,  Rgb(20, 20, 190), Rgb(0, 0, 255)},
    {&S::TwilightHoursWidth,      1, 4},
    {&S::TwilightHoursColor,      Rgb(100, 100, 100), Rgb(255, 255, 0)},
    {&S::TwilightHalfHoursWidth,  1, 4},
    {&S::TwilightHalfHoursColor,  Rgb(100, 100, 100), Rgb(255, 255, 0)},
    {&S::BellWidth,               1, 4},
    {&S::BellColor,               Rgb(255, 0, 0), Rgb(255, 0, 0)},
    {&S::PagesWidth,              1, 4},
    {&S::PagesColor,              Rgb(200, 200, 200), Rgb(200, 200, 200)},
    {&S::SelectedPagesWidth,      1, 4},
    {&S::SelectedPagesColor,      Rgb(255, 0, 0), Rgb(255, 0, 0)},
    {&S::ExtendedHoursWidth,      1, 4},
    {&S::ExtendedHoursColor,      Rgb(255, 200, 200), Rgb(255, 200, 200)},
    {&S::ExtendedHalfHoursWidth,  1, 4},
    {&S::ExtendedHalfHoursColor,  Rgb(255, 200, 200), Rgb(255, 200, 200)},
    {&S::ShadowBrushColor,        Rgb(146, 84, 18), Rgb(146, 84, 18)},
    {&S::DialBrushColor,          Rgb(240, 240, 240), Rgb(240, 240, 240)},
    {&S::RoofShadow,              2, 2},
    {&S::FontPercentage,          15, 15},
};
// clang-format on

LineStyleSettings FactoryStyles(std::int32_t FactoryValue::*side) {
    LineStyleSettings s;
    for (const FactoryValue& v : kFactoryValues) s.*v.member = v.*side;
    return s;
}

}  // namespace

LineStyleSettings DefaultDisplaySettings() { return FactoryStyles(&FactoryValue::display); }

LineStyleSettings DefaultClipboardSettings() {
    LineStyleSettings s = DefaultDisplaySettings();
    s.FontPercentage = 20;
    return s;
}

LineStyleSettings DefaultPrinterSettings() { return FactoryStyles(&FactoryValue::printer); }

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

// The three line-style records' keys, in their stored order.
struct StyleRecord {
    std::string_view path;
    LineStyleSettings UserSettings::*member;
};
const StyleRecord kStyleRecords[] = {
    {qreg::kDisplayKey, &UserSettings::DisplaySettings},
    {qreg::kPrinterKey, &UserSettings::PrinterSettings},
    {qreg::kClipboardKey, &UserSettings::ClipboardSettings},
};

// The general options in their stored order; the double is kept as two DWORDs.
struct GeneralField {
    std::string_view name;
    std::variant<std::int32_t GeneralSettings::*, double GeneralSettings::*> member;
};
const GeneralField kGeneralFields[] = {
    {"LatitudeAngleType", &GeneralSettings::LatitudeAngleType},
    {"LongitudeAngleType", &GeneralSettings::LongitudeAngleType},
    {"DeclinationAngleType", &GeneralSettings::DeclinationAngleType},
    {"InclinationAngleType", &GeneralSettings::InclinationAngleType},
    {"DeclMeasMethod", &GeneralSettings::DeclMeasMethod},
    {"DeclMethodStyleLength", &GeneralSettings::DeclMethodStyleLength},
    {"ShowCoordParam", &GeneralSettings::ShowCoordParam},
};

// The stored values the preferences sheet limits, with its limits: the character height is
// typed from 1 to 1000, the roof shadow is one of three list items and the angle forms and the
// tables' coordinates are a choice of two. A damaged store's value outside them is not taken
// (a character height of 0xFF000000 stopped the drawing of labels). Any whole number is a
// width on the sheet.
struct StoredLimit {
    std::string_view name;
    std::int32_t low, high;
};
constexpr StoredLimit kStoredLimits[] = {
    {"FontPercentage", qsettings::kFontMin, qsettings::kFontMax},
    {"RoofShadow", 0, 2},
    {"LatitudeAngleType", 0, 1},
    {"LongitudeAngleType", 0, 1},
    {"DeclinationAngleType", 0, 1},
    {"InclinationAngleType", 0, 1},
    {"ShowCoordParam", 0, 1},
};

bool WithinStoredLimits(std::string_view name, std::int32_t value) {
    for (const StoredLimit& l : kStoredLimits)
        if (l.name == name) return value >= l.low && value <= l.high;
    return true;
}

// The two directions: how a key is opened and how one value moves.
struct Reading {
    qreg::Store& store;
    std::optional<qreg::Key> Key(std::string_view path) const { return store.OpenKey(path); }
    // A value outside its limits is read but not taken: the field keeps what it held.
    static bool Value(const qreg::Key& key, std::string_view name, std::int32_t& value) {
        std::int32_t stored = value;
        if (!key.ReadInt(name, stored)) return false;
        if (WithinStoredLimits(name, stored)) value = stored;
        return true;
    }
    static bool Value(const qreg::Key& key, std::string_view name, double& value) {
        return key.ReadDouble(name, value);
    }
};

struct Writing {
    qreg::Store& store;
    std::optional<qreg::Key> Key(std::string_view path) const { return store.CreateKey(path); }
    static bool Value(qreg::Key& key, std::string_view name, std::int32_t value) { return key.WriteInt(name, value); }
    static bool Value(qreg::Key& key, std::string_view name, double value) { return key.WriteDouble(name, value); }
};

// Walks every key and value in the stored order, moving each through `direction`; the first
// key or value that fails ends the walk. True when every one moved.
template <class Direction, class Settings>
bool Transfer(const Direction& direction, Settings& settings) {
    for (const StyleRecord& record : kStyleRecords) {
        auto key = direction.Key(record.path);
        if (!key) return false;
        for (const LineStyleField& f : kLineStyleFields)
            if (!direction.Value(*key, f.name, (settings.*record.member).*f.member)) return false;
    }
    auto key = direction.Key(qreg::kGeneralKey);
    if (!key) return false;
    for (const GeneralField& f : kGeneralFields) {
        const auto move = [&](auto member) { return direction.Value(*key, f.name, settings.GeneralSettings.*member); };
        if (!std::visit(move, f.member)) return false;
    }
    return true;
}

}  // namespace

bool UserSettings::LoadSettings(qreg::Store& store) { return Transfer(Reading{store}, *this); }

bool UserSettings::SaveSettings(qreg::Store& store) const { return Transfer(Writing{store}, *this); }
