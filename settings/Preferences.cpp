/*
 * Converts line-style settings between stored hundredths of a millimetre and the pixel widths the
 * pages edit, and checks typed texts before they reach the model. Fill, CopyBack and Restore walk
 * kLineRows through member pointers, so one row index ties a label to its width and colour. Fill
 * comes first: it sets the resolutions and remembers each stored width beside the pixels shown for
 * it, which lets CopyBack return untouched widths exactly. TakeLinePage replaces the edited values
 * in between, and Restore drops that memory for its page.
 */
#include "settings/Preferences.h"

#include <cctype>
#include <limits>

namespace qsettings {

namespace {

using S = LineStyleSettings;

// One inch is 25.4 mm, hence 2540 hundredths of a millimetre.
constexpr std::int64_t kHimetricPerInch = 2540;

// Rows 1 to 18 in the order the page exchanges and checks its widths.
constexpr std::array<int, kWidthRows> kExchangeOrder = {0, 1, 2, 14, 15, 16, 17, 3, 4,
                                                        5, 6, 7, 8,  9,  10, 11, 12, 13};

// value * num / den rounded half away from zero, clamped to the 32-bit range. |value| < 2^31
// and num, den below 2^31 keep the product inside 64 bits.
std::int32_t ScaleSize(std::int32_t value, std::int64_t num, std::int64_t den) {
    // DeviceToLogical passes the resolution as den; a zero or negative one returns the value
    // unscaled instead of dividing by zero.
    if (den <= 0) return value;
    const std::int64_t product = static_cast<std::int64_t>(value) * num;
    // Rounding works on the magnitude so that both signs round alike: 26 at 96 ppi gives (2496 +
    // 1270) / 2540 = 1, and -26 gives -1.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + den / 2) / den;
    const std::int64_t result = product < 0 ? -magnitude : magnitude;
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(result < lo ? lo : result > hi ? hi : result);
}

// All three sets are built on the first call and shared afterwards. An index other than the
// printer's or the clipboard's yields the screen's set, so Restore rejects bad pages before
// calling.
const LineStyleSettings& FactorySet(int page) {
    static const LineStyleSettings display = DefaultDisplaySettings();
    static const LineStyleSettings printer = DefaultPrinterSettings();
    static const LineStyleSettings clipboard = DefaultClipboardSettings();
    return page == kPrinterPage ? printer : page == kClipboardPage ? clipboard : display;
}

}  // namespace

// The position here is the row index used for widths, colours and refusals. Rows with a width must
// stay in front, because that index also addresses arrays of kWidthRows entries. kExchangeOrder
// must name each of them once, or TakeLinePage would leave the omitted width at 0. Control ids do
// not follow the row order: 1135 sits at index 16.
const std::array<LineRow, kRowCount> kLineRows = {{
    {"linea dello stilo", 1125, &S::GnomonWidth, &S::GnomonColor},
    {"linea dell'ombra", 1127, &S::ShadowWidth, &S::ShadowColor},
    {"linee diurne", 1128, &S::DayLinesWidth, &S::DayLinesColor},
    {"linee orarie francesi", 1129, &S::FrenchHoursWidth, &S::FrenchHoursColor},
    {"1/2 linee orarie francesi", 1130, &S::FrenchHalfHoursWidth, &S::FrenchHalfHoursColor},
    {"linee orarie italiche", 1131, &S::ItalicHoursWidth, &S::ItalicHoursColor},
    {"1/2 linee orarie italiche", 1132, &S::ItalicHalfHoursWidth, &S::ItalicHalfHoursColor},
    {"l.o. babilonesi, azimut", 1133, &S::BabilonicHoursWidth, &S::BabilonicHoursColor},
    {"1/2 l.o. babilonesi, azimut", 1134, &S::BabilonicHalfHoursWidth, &S::BabilonicHalfHoursColor},
    {"l.o. temporali, ascendenti", 1137, &S::TemporalHoursWidth, &S::TemporalHoursColor},
    {"1/2 l.o. temporali, ascendenti", 1138, &S::TemporalHalfHoursWidth, &S::TemporalHalfHoursColor},
    {"l.o. crepuscolari, eclittiche", 1139, &S::TwilightHoursWidth, &S::TwilightHoursColor},
    {"1/2 l.o. crepuscolari, eclittiche", 1140, &S::TwilightHalfHoursWidth, &S::TwilightHalfHoursColor},
    {"punti misurati e meridiana", 1141, &S::BellWidth, &S::BellColor},
    {"separatore pagine 1:1", 1142, &S::PagesWidth, &S::PagesColor},
    {"separatore pagine 1:1 selez.", 1143, &S::SelectedPagesWidth, &S::SelectedPagesColor},
    {"linee orarie estese", 1135, &S::ExtendedHoursWidth, &S::ExtendedHoursColor},
    {"1/2 linee orarie estese", 1144, &S::ExtendedHalfHoursWidth, &S::ExtendedHalfHoursColor},
    {"ombra", 1145, nullptr, &S::ShadowBrushColor},
    {"sfondo della finestra", 1146, nullptr, &S::DialBrushColor},
}};

const std::array<const char*, kPageCount> kPageTitles = {"Schermo", "Stampante", "Clipboard e files",
                                                         "Opzioni generali"};
const std::array<const char*, 3> kRoofShadowItems = {"chiara", "media", "scura"};

std::string HelpTopic(int page) {
    if (page < 0 || page >= kPageCount) return {};
    // Pages count from 0 but the anchors from 1: page 2 gives "#pagina3".
    return "html\\Preferenze.htm#pagina" + std::to_string(page + 1);
}

// At 96 ppi, 100 hundredths are 3.78 and become 4 px; DeviceToLogical turns 4 px into 106, so the
// two do not round-trip.
std::int32_t LogicalToDevice(std::int32_t logical, int ppi) { return ScaleSize(logical, ppi, kHimetricPerInch); }

std::int32_t DeviceToLogical(std::int32_t device, int ppi) { return ScaleSize(device, kHimetricPerInch, ppi); }

// Trims the ends, takes at most one sign, then accepts digits only. Blank text and a lone sign
// give nullopt, and so does "1 2", at its inner space.
std::optional<std::int32_t> ReadInteger(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values other than EOF.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit is 2^31, one above the positive maximum, so the digits of -2147483648 still
        // pass. Stopping here also keeps a long run of digits from overflowing 64 bits.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    // Tells the signs apart: 2147483648 without a minus gets through the loop and is refused here.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void PreferencesModel::Fill(const UserSettings& settings, int screenPpi, int printerPpi) {
    // The clipboard page has no resolution of its own and takes the screen's.
    PagePpi = {screenPpi, printerPpi, screenPpi};
    RestorePpi = screenPpi;
    const LineStyleSettings* sets[3] = {&settings.DisplaySettings, &settings.PrinterSettings,
                                        &settings.ClipboardSettings};
    for (int p = 0; p < 3; ++p) {
        const LineStyleSettings& s = *sets[p];
        LinePage& page = Lines[static_cast<std::size_t>(p)];
        FilledWidths& filled = Filled[static_cast<std::size_t>(p)];
        for (int r = 0; r < kRowCount; ++r) {
            const LineRow& row = kLineRows[static_cast<std::size_t>(r)];
            page.Colors[static_cast<std::size_t>(r)] = s.*row.color;
            if (!row.width) continue;
            std::int32_t device = LogicalToDevice(s.*row.width, PagePpi[static_cast<std::size_t>(p)]);
            // A thin line stays visible; the gnomon's 0 hides the gnomon and stays 0.
            if (r > 0 && device < 1) device = 1;
            page.Widths[static_cast<std::size_t>(r)] = device;
            filled.Stored[static_cast<std::size_t>(r)] = s.*row.width;
            filled.Shown[static_cast<std::size_t>(r)] = device;
        }
        filled.Known = true;
        page.RoofShadow = s.RoofShadow;
        page.FontPercentage = s.FontPercentage;
    }
    const ::GeneralSettings& g = settings.GeneralSettings;
    General = {g.LatitudeAngleType, g.LongitudeAngleType, g.InclinationAngleType, g.DeclinationAngleType,
               g.ShowCoordParam};
}

void PreferencesModel::CopyBack(UserSettings& settings) const {
    LineStyleSettings* sets[3] = {&settings.DisplaySettings, &settings.PrinterSettings, &settings.ClipboardSettings};
    for (int p = 0; p < 3; ++p) {
        LineStyleSettings& s = *sets[p];
        const LinePage& page = Lines[static_cast<std::size_t>(p)];
        const FilledWidths& filled = Filled[static_cast<std::size_t>(p)];
        for (int r = 0; r < kRowCount; ++r) {
            const LineRow& row = kLineRows[static_cast<std::size_t>(r)];
            // Copied before the width test, since the last two rows have a colour but no width.
            s.*row.color = page.Colors[static_cast<std::size_t>(r)];
            if (!row.width) continue;
            const std::size_t i = static_cast<std::size_t>(r);
            // Without the stored value, 35 hundredths shown as 1 px at 96 ppi would come back as
            // 26. A width retyped to the number shown counts as unchanged. After Restore, Known is
            // false and the page's widths are all converted.
            s.*row.width = filled.Known && page.Widths[i] == filled.Shown[i]
                               ? filled.Stored[i]
                               : DeviceToLogical(page.Widths[i], PagePpi[static_cast<std::size_t>(p)]);
        }
        s.RoofShadow = page.RoofShadow;
        s.FontPercentage = page.FontPercentage;
    }
    ::GeneralSettings& g = settings.GeneralSettings;
    g.LatitudeAngleType = General.LatitudeAngleType;
    g.LongitudeAngleType = General.LongitudeAngleType;
    g.InclinationAngleType = General.InclinationAngleType;
    g.DeclinationAngleType = General.DeclinationAngleType;
    g.ShowCoordParam = General.ShowCoordParam;
}

bool PreferencesModel::Restore(int page) {
    // Handled ahead of the line pages because Lines and Filled have only three entries. The
    // restored state is GeneralPage's zeros, the first button of each group.
    if (page == kGeneralPage) {
        General = GeneralPage{};
        return true;
    }
    if (page < 0 || page >= kPageCount) return false;
    // Colours, roof shadow and character height are the page's factory values; the widths
    // are the screen's factory widths on every page, through the view's resolution.
    const LineStyleSettings& factory = FactorySet(page);
    const LineStyleSettings& widths = FactorySet(kScreenPage);
    LinePage& p = Lines[static_cast<std::size_t>(page)];
    // Otherwise a restored width that happened to equal the old Shown value would go back as the
    // old stored width, not the factory one.
    Filled[static_cast<std::size_t>(page)].Known = false;
    for (int r = 0; r < kRowCount; ++r) {
        const LineRow& row = kLineRows[static_cast<std::size_t>(r)];
        p.Colors[static_cast<std::size_t>(r)] = factory.*row.color;
        if (!row.width) continue;
        // CopyBack converts these pixels with the page's own resolution, not RestorePpi: 4 px on a
        // 600 ppi printer page are stored as 17 hundredths.
        std::int32_t device = LogicalToDevice(widths.*row.width, RestorePpi);
        // Unlike Fill, this lifts row 0 as well, so a restored gnomon line is at least 1 px wide.
        if (device < 1) device = 1;
        p.Widths[static_cast<std::size_t>(r)] = device;
    }
    p.RoofShadow = factory.RoofShadow;
    p.FontPercentage = factory.FontPercentage;
    return true;
}

// Reads into a local array and touches the page only after the last check, so a refusal leaves the
// model as it was. The first bad text in exchange order is the one reported: if rows 3 and 14 both
// fail, 14 is named. nullopt means accepted, but it is also the answer for a page outside 0..2,
// where nothing is taken.
std::optional<Refusal> PreferencesModel::TakeLinePage(int page, const LinePageTexts& texts, int roofShadow) {
    if (page < 0 || page >= 3) return std::nullopt;
    std::array<std::int32_t, kWidthRows> widths{};
    for (int r : kExchangeOrder) {
        const auto value = ReadInteger(texts.Widths[static_cast<std::size_t>(r)]);
        if (!value) return Refusal{kNotAnInteger, r};
        widths[static_cast<std::size_t>(r)] = *value;
    }
    const auto font = ReadInteger(texts.FontPercentage);
    if (!font) return Refusal{kNotAnInteger, Refusal::kFontField};
    if (*font < kFontMin || *font > kFontMax) return Refusal{kFontOutOfRange, Refusal::kFontField};
    LinePage& p = Lines[static_cast<std::size_t>(page)];
    p.Widths = widths;
    p.FontPercentage = *font;
    p.RoofShadow = roofShadow;
    return std::nullopt;
}

// An edit spanning 100..140 across and 10..30 down has width 40, so its swatch spans 160..200 and
// 12..28.
PixelRect SwatchRect(const PixelRect& edit) {
    const int w = edit.Width();
    const int left = edit.right + w / 2;
    return PixelRect{left, edit.top + 2, left + w, edit.bottom - 2};
}

// The sides come from the swatch but the top and bottom from the edit: for that same edit, x from
// 161 to 199 and y from 11 to 29 hit.
bool SwatchHit(const PixelRect& edit, int x, int y) {
    const PixelRect s = SwatchRect(edit);
    return s.left < x && x < s.right && edit.top < y && y < edit.bottom;
}

}  // namespace qsettings
