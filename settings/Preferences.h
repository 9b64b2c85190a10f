#pragma once
// What the preferences sheet edits, without a window: the three line-style sets (screen,
// printer, clipboard and files) and the general options.
//
// The opener fills a PreferencesModel from the application's UserSettings, with each page's
// resolution; the sheet's pages show and change the model; only a confirmed sheet copies it
// back (CopyBack). Widths on the pages are device pixels: a stored width (hundredths of a
// millimetre) is converted as a size, never as a point, so no scroll offset or origin can
// enter. A page is left (or the sheet confirmed) only when its texts read (TakeLinePage).
//
// To add a row to the line-style pages: one entry in kLineRows (label, control id, the
// settings fields), and the sheet and the copy follow.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/UserSettings.h"

namespace qsettings {

// One row of a line-style page: its label, its width edit and the settings fields it edits.
// Rows 19 and 20 (the shadow and window fills) have a colour only.
struct LineRow {
    const char* label;
    int editId;
    std::int32_t LineStyleSettings::*width;  // nullptr: no width
    std::int32_t LineStyleSettings::*color;
};
constexpr int kRowCount = 20;
constexpr int kWidthRows = 18;  // rows 1 to 18 carry a width
extern const std::array<LineRow, kRowCount> kLineRows;

// Pages of the sheet, in tab order.
enum Page : int { kScreenPage = 0, kPrinterPage = 1, kClipboardPage = 2, kGeneralPage = 3 };
constexpr int kPageCount = 4;
extern const std::array<const char*, kPageCount> kPageTitles;  // "Schermo", ...
// The help topic of a page ("html\Preferenze.htm#pagina1" ...), empty for another index.
std::string HelpTopic(int page);
// Shown by help and restore for a page index outside 0..3.
constexpr const char* kBadPageMessage = "Error in the preferences sheet page number ! !";

// Control ids and texts of the line-style pages beyond the rows.
constexpr int kRoofShadowListId = 1268;
constexpr int kFontEditId = 1269;
extern const std::array<const char*, 3> kRoofShadowItems;  // "chiara", "media", "scura"

// Messages of a text that does not read.
constexpr const char* kNotAnInteger = "Digitare un numero intero.";
constexpr const char* kFontOutOfRange = "Digitare un numero intero compreso tra 1 e 1000.";
constexpr int kFontMin = 1;
constexpr int kFontMax = 1000;

// Logical units (hundredths of a millimetre) to pixels at `ppi` and back, as sizes: the value
// times the one scale, rounded half away from zero, in 64 bits; results beyond the 32-bit
// range stop at its ends.
std::int32_t LogicalToDevice(std::int32_t logical, int ppi);
std::int32_t DeviceToLogical(std::int32_t device, int ppi);

// A width or character-height text as the pages read it: an optional sign and decimal digits,
// spaces around allowed, within the 32-bit range.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// One line-style page: widths in pixels in row order (rows 1 to 18), colours in row order
// (0x00BBGGRR), the roof-shadow choice and the character height.
struct LinePage {
    std::array<std::int32_t, kWidthRows> Widths{};
    std::array<std::int32_t, kRowCount> Colors{};
    std::int32_t RoofShadow = 0;
    std::int32_t FontPercentage = 0;
    bool operator==(const LinePage&) const = default;
};

// The general page: each a radio choice, 0 the group's first button.
struct GeneralPage {
    std::int32_t LatitudeAngleType = 0;
    std::int32_t LongitudeAngleType = 0;
    std::int32_t InclinationAngleType = 0;
    std::int32_t DeclinationAngleType = 0;
    std::int32_t ShowCoordParam = 0;
    bool operator==(const GeneralPage&) const = default;
};

// The texts of a line-style page's edits when it is left.
struct LinePageTexts {
    std::array<std::string, kWidthRows> Widths;
    std::string FontPercentage;
};

// Why a page may not be left: the message and the field to focus (a row index 0..17, or
// kFontField).
struct Refusal {
    static constexpr int kFontField = -1;
    std::string Message;
    int Field = 0;
};

// The widths of a line-style page as Fill found them: stored (hundredths of a millimetre) and
// the pixels shown for them.
struct FilledWidths {
    std::array<std::int32_t, kWidthRows> Stored{};
    std::array<std::int32_t, kWidthRows> Shown{};
    bool Known = false;
};

struct PreferencesModel {
    std::array<LinePage, 3> Lines{};  // screen, printer, clipboard
    GeneralPage General;
    // Resolution of each line-style page's widths, and the one restore converts with (that of
    // the view, on every page).
    std::array<int, 3> PagePpi{96, 96, 96};
    int RestorePpi = 96;
    std::array<FilledWidths, 3> Filled{};

    // From the settings: widths to pixels at each page's resolution, every width but the
    // gnomon's at least one pixel.
    void Fill(const UserSettings& settings, int screenPpi, int printerPpi);
    // Back into the settings: widths to logical units at the same resolutions; the general
    // page's five choices. The wizard's values of GeneralSettings stay. A width still at the
    // pixels Fill showed goes back as it was stored: pixels cannot carry every size (1 and 26
    // hundredths both show as 1 px at 96 ppi), and a sheet confirmed unchanged changes nothing.
    void CopyBack(UserSettings& settings) const;

    // "Ripristina" on page `page`: the factory values of that page only, its widths then
    // converted back as pixels. False (nothing restored) for an index outside 0..3.
    bool Restore(int page);

    // Takes a line-style page's texts and the roof-shadow list's choice (-1: none) into page
    // `page` when every text reads; otherwise changes nothing and says why. Texts are checked
    // in the page's exchange order, the character height last.
    std::optional<Refusal> TakeLinePage(int page, const LinePageTexts& texts, int roofShadow);
};

// The swatch of a row lies beside its edit: the edit's width, half of it further right, 2
// pixels inside its top and bottom. A click takes the swatch only strictly inside that span.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
PixelRect SwatchRect(const PixelRect& edit);
bool SwatchHit(const PixelRect& edit, int x, int y);

}  // namespace qsettings
