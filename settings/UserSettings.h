#pragma once
// The user's settings: one set of line styles for each kind of output (display, printer,
// clipboard and raster files) and the general options. They start from factory values, are read
// from the settings store at start-up and written back at exit.
#include <array>
#include <cstdint>
#include <string_view>

namespace qreg {
class Store;
}

// A colour value laid out as 0x00BBGGRR (red in the lowest byte).
constexpr std::int32_t Rgb(int red, int green, int blue) {
    return static_cast<std::int32_t>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// Widths are pen widths in the drawing's logical units (hundredths of a millimetre).
struct LineStyleSettings {
    std::int32_t GnomonWidth = 0;
    std::int32_t GnomonColor = 0;
    std::int32_t ShadowWidth = 0;
    std::int32_t ShadowColor = 0;
    std::int32_t DayLinesWidth = 0;
    std::int32_t DayLinesColor = 0;
    std::int32_t FrenchHoursWidth = 0;
    std::int32_t FrenchHoursColor = 0;
    std::int32_t FrenchHalfHoursWidth = 0;
    std::int32_t FrenchHalfHoursColor = 0;
    std::int32_t ItalicHoursWidth = 0;
    std::int32_t ItalicHoursColor = 0;
    std::int32_t ItalicHalfHoursWidth = 0;
    std::int32_t ItalicHalfHoursColor = 0;
    std::int32_t BabilonicHoursWidth = 0;  // also the azimuth lines
    std::int32_t BabilonicHoursColor = 0;
    std::int32_t BabilonicHalfHoursWidth = 0;
    std::int32_t BabilonicHalfHoursColor = 0;
    std::int32_t TemporalHoursWidth = 0;  // also the ascendant lines
    std::int32_t TemporalHoursColor = 0;
    std::int32_t TemporalHalfHoursWidth = 0;
    std::int32_t TemporalHalfHoursColor = 0;
    std::int32_t TwilightHoursWidth = 0;  // also the ecliptic lines
    std::int32_t TwilightHoursColor = 0;
    std::int32_t TwilightHalfHoursWidth = 0;
    std::int32_t TwilightHalfHoursColor = 0;
    std::int32_t BellWidth = 0;  // measured points and noon line
    std::int32_t BellColor = 0;
    std::int32_t PagesWidth = 0;  // separators of the 1:X pages
    std::int32_t PagesColor = 0;
    std::int32_t SelectedPagesWidth = 0;
    std::int32_t SelectedPagesColor = 0;
    std::int32_t ExtendedHoursWidth = 0;  // hour lines beyond the date lines
    std::int32_t ExtendedHoursColor = 0;
    std::int32_t ExtendedHalfHoursWidth = 0;
    std::int32_t ExtendedHalfHoursColor = 0;
    std::int32_t ShadowBrushColor = 0;
    std::int32_t DialBrushColor = 0;
    std::int32_t RoofShadow = 0;      // hatch of roof shadows: 0 light, 1 medium, 2 dark
    std::int32_t FontPercentage = 0;  // height of the characters drawn on the dial

    bool operator==(const LineStyleSettings&) const = default;
};

struct LineStyleField {
    std::string_view name;
    std::int32_t LineStyleSettings::*member;
};
// The 40 fields in their fixed order (that of the stored values).
extern const std::array<LineStyleField, 40> kLineStyleFields;

struct GeneralSettings {
    std::int32_t LatitudeAngleType = 0;     // 0 "dd:mm:ss", 1 decimal degrees
    std::int32_t LongitudeAngleType = 0;
    std::int32_t DeclinationAngleType = 0;
    std::int32_t InclinationAngleType = 0;
    std::int32_t ShowCoordParam = 0;  // hour-line tables: 0 coordinates, 1 azimuth and elevation
    std::int32_t DeclMeasMethod = 0;  // last method of the wall-declination wizard
    double DeclMethodStyleLength = 0;  // last rod length of that method

    bool operator==(const GeneralSettings&) const = default;
};

// The four records the application holds. Zero until SetDefaultSettings has run.
struct UserSettings {
    LineStyleSettings DisplaySettings;
    LineStyleSettings PrinterSettings;
    LineStyleSettings ClipboardSettings;
    ::GeneralSettings GeneralSettings;

    // The factory values.
    void SetDefaultSettings();
    // Reads the four records from the store as far as the values are there: the first key or
    // value that cannot be read ends the reading, and that field and every later one keep what
    // they held. A value outside the limits the preferences sheet sets (the character height,
    // the roof shadow, the general page's choices) is not taken: its field keeps what it held.
    // True when everything was read.
    bool LoadSettings(qreg::Store& store);
    // Writes the four records (the caller commits the store). The first value that cannot be
    // written ends the writing. True when everything was written.
    bool SaveSettings(qreg::Store& store) const;
    // Whether the factory values have been set. A flag of its own: every width may be 0 (a
    // gnomon width of 0 hides the gnomon), so no field can tell.
    bool DefaultsSet() const { return defaultsSet_; }

private:
    bool defaultsSet_ = false;
};

LineStyleSettings DefaultDisplaySettings();
LineStyleSettings DefaultPrinterSettings();
LineStyleSettings DefaultClipboardSettings();
GeneralSettings DefaultGeneralSettings();
