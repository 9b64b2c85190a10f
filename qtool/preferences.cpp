// qtool preferences [SCREEN_PPI [PRINTER_PPI]]: the line styles of the user's settings store as
// the preferences sheet shows them, one row per line of each page: the stored width (hundredths
// of a millimetre), the pixels the page shows, the width that OK gives back unchanged, and the
// colour; then the roof shadow, the character height and the general options. The resolutions
// default to 96 and 600 pixels per inch.
#include "qtool/Command.h"
#include "platform/registry/Registry.h"
#include "platform/text/Format.h"
#include "settings/Preferences.h"

#include <cstdio>

namespace {

int RunPreferences(const std::vector<std::string>& args) {
    if (args.size() > 2) return 2;
    int screenPpi = 96, printerPpi = 600;
    if (args.size() > 0 && !qtool::ParseInt(args[0], screenPpi)) return 2;
    if (args.size() > 1 && !qtool::ParseInt(args[1], printerPpi)) return 2;
    if (screenPpi <= 0 || printerPpi <= 0) {
        std::fprintf(stderr, "qtool preferences: resolutions are positive pixels per inch\n");
        return 2;
    }
    UserSettings settings;
    settings.SetDefaultSettings();
    qreg::Store store;
    settings.LoadSettings(store);

    qsettings::PreferencesModel model;
    model.Fill(settings, screenPpi, printerPpi);
    UserSettings back = settings;
    model.CopyBack(back);

    const LineStyleSettings* stored[3] = {&settings.DisplaySettings, &settings.PrinterSettings,
                                          &settings.ClipboardSettings};
    const LineStyleSettings* confirmed[3] = {&back.DisplaySettings, &back.PrinterSettings, &back.ClipboardSettings};
    std::printf("page\trow\tstored\tpixels\tafter OK\tcolour\n");
    for (int p = 0; p < 3; ++p) {
        const qsettings::LinePage& page = model.Lines[static_cast<std::size_t>(p)];
        const char* title = qsettings::kPageTitles[static_cast<std::size_t>(p)];
        for (int r = 0; r < qsettings::kRowCount; ++r) {
            const qsettings::LineRow& row = qsettings::kLineRows[static_cast<std::size_t>(r)];
            const std::int32_t color = page.Colors[static_cast<std::size_t>(r)];
            const std::string colour = qtext::Format("#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                                                     (color >> 16) & 0xFF);
            if (row.width)
                std::printf("%s\t%s\t%d\t%d\t%d\t%s\n", title, row.label, stored[p]->*row.width,
                            page.Widths[static_cast<std::size_t>(r)], confirmed[p]->*row.width, colour.c_str());
            else
                std::printf("%s\t%s\t-\t-\t-\t%s\n", title, row.label, colour.c_str());
        }
        std::printf("%s\tombra di tetti e balconi\t%d\n", title, page.RoofShadow);
        std::printf("%s\taltezza dei caratteri\t%d\n", title, page.FontPercentage);
    }
    const qsettings::GeneralPage& g = model.General;
    std::printf("Opzioni generali\tlatitudine\t%d\nOpzioni generali\tlongitudine\t%d\n"
                "Opzioni generali\tinclinazione\t%d\nOpzioni generali\tdeclinazione\t%d\n"
                "Opzioni generali\tTabelle delle linee orarie\t%d\n",
                g.LatitudeAngleType, g.LongitudeAngleType, g.InclinationAngleType, g.DeclinationAngleType,
                g.ShowCoordParam);
    return 0;
}

}  // namespace

QTOOL_COMMAND("preferences", "[SCREEN_PPI [PRINTER_PPI]]",
              "the user's line styles as the preferences sheet shows them (pixels) and gives them back",
              RunPreferences);
