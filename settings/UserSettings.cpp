#include "settings/UserSettings.h"

#include <optional>
#include <string_view>
#include <variant>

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

// The two directions: how a key is opened and how one value moves.
struct Reading {
    qreg::Store& store;
    std::optional<qreg::Key> Key(std::string_view path) const { return store.OpenKey(path); }
    static bool Value(const qreg::Key& key, std::string_view name, std::int32_t& value) {
        return key.ReadInt(name, value);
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
