/*
 * Builds the whole menu bar from Italian source texts, each passed through Tr, with the status-bar
 * help taken from the command prompts by the same id. Menus are made bottom up: items go into a
 * popup, the popup into its parent, and the finished menu onto the bar. wx then owns each attached
 * menu through its parent, so only the bar is left for the caller to own. Labels are fixed when
 * built, and a change of language needs a new bar.
 */
#include "resources/Menus.h"

#include "resources/CommandIds.h"
#include "resources/Strings.h"

namespace qres {

namespace {

// Adds one command. The whole text goes to Tr, with its & mnemonic and the accelerator after the
// tab, so a translated label has to carry its own. A command without a prompt gets an empty help
// text.
void Item(wxMenu* menu, int id, const char* text, wxItemKind kind = wxITEM_NORMAL) {
    menu->Append(WxId(id), Tr(text), CommandHelp(id), kind);
}

// The popup of nine line families, shared by the table-copying and table-showing commands. ids[i]
// is paired with kTexts[i] by position alone, so both must keep the same order. The 9 in the
// parameter is not enforced by the compiler, and a shorter array would be read past its end.
wxMenu* HourFamilies(const int ids[9]) {
    static const char* const kTexts[9] = {"&francesi", "&italiche",   "&babilonesi",
                                          "&temporali", "c&repuscolari", "&ascendenti",
                                          "&eclittiche", "a&zimut",     "e&levazione"};
    auto* menu = new wxMenu;
    for (int i = 0; i < 9; ++i) Item(menu, ids[i], kTexts[i]);
    return menu;
}

}  // namespace

// The caller receives the bar and hands it to a frame, which then owns it.
wxMenuBar* BuildMainMenu(wxMenu** recentFiles) {
    auto* bar = new wxMenuBar;

    // File
    auto* file = new wxMenu;
    Item(file, ID_FILE_NEW, "&Parametri...\tCtrl+N");
    Item(file, ID_FILE_OPEN, "&Apri...\tCtrl+A");
    Item(file, ID_FILE_SAVE, "&Salva\tCtrl+S");
    Item(file, ID_FILE_SAVE_AS, "Salva &con nome...");
    file->AppendSeparator();
    {
        auto* exportMenu = new wxMenu;
        auto* vector = new wxMenu;
        Item(vector, ID_EXPORT_DXF, "...DXF");
        Item(vector, ID_EXPORT_PDF, "...PDF");
        // A submenu entry has only a title here: no command id of ours and no help text.
        exportMenu->AppendSubMenu(vector, Tr("file vettoriale..."));
        auto* raster = new wxMenu;
        Item(raster, ID_EXPORT_DIAL_IMAGE, "quadrante...");
        Item(raster, ID_EXPORT_DIAL_WITH_PICTURE, "quadrante con immagine di sfondo...");
        auto* illumination = new wxMenu;
        Item(illumination, ID_EXPORT_ILLUMINATION_CARTESIAN, "cartesiano");
        Item(illumination, ID_EXPORT_ILLUMINATION_POLAR, "polare");
        raster->AppendSubMenu(illumination, Tr("illuminazione quadrante..."));
        exportMenu->AppendSubMenu(raster, Tr("file raster (JPG, GIF ...)"));
        file->AppendSubMenu(exportMenu, Tr("Esporta &grafico..."));
    }
    file->AppendSeparator();
    Item(file, ID_FILE_PRINT, "&Stampa...\tCtrl+P");
    Item(file, ID_FILE_PRINT_PREVIEW, "Antepri&ma di stampa");
    Item(file, ID_FILE_PRINT_SETUP, "Imposta s&tampante...");
    file->AppendSeparator();
    {
        auto* oneToX = new wxMenu;
        Item(oneToX, ID_SCALE_FACTOR, "Fattore di scala...");
        Item(oneToX, ID_VIEW_PAGES, "Visualizza pagine", wxITEM_CHECK);
        Item(oneToX, ID_PRINT_ONE_TO_X, "Stampa 1:X");
        file->AppendSubMenu(oneToX, Tr("Stampa &1:X..."));
    }
    file->AppendSeparator();
    // Left empty here. The bar owns it through the File menu, so the pointer handed out below is
    // only borrowed and must not be used after the bar is destroyed.
    auto* recent = new wxMenu;
    file->AppendSubMenu(recent, Tr("File &recenti"));
    file->AppendSeparator();
    Item(file, ID_APP_EXIT, "&Esci");
    bar->Append(file, Tr("&File"));
    // Callers with no interest in the recent files pass nullptr.
    if (recentFiles) *recentFiles = recent;

    // Copy
    auto* copy = new wxMenu;
    {
        auto* graphic = new wxMenu;
        Item(graphic, ID_COPY_DIAL_GRAPHIC, "quadrante...");
        Item(graphic, ID_COPY_DIAL_WITH_PICTURE, "quadrante con immagine di sfondo...");
        auto* illumination = new wxMenu;
        Item(illumination, ID_COPY_ILLUMINATION_CARTESIAN, "cartesiano");
        Item(illumination, ID_COPY_ILLUMINATION_POLAR, "polare");
        graphic->AppendSubMenu(illumination, Tr("illuminazione quadrante..."));
        copy->AppendSubMenu(graphic, Tr("Copia &grafico..."));
        // In the order of kTexts in HourFamilies: the first id is for "francesi", the last for
        // "elevazione".
        static const int kCopyIds[9] = {
            ID_COPY_TABLE_FRENCH,   ID_COPY_TABLE_ITALIAN,  ID_COPY_TABLE_BABYLONIAN,
            ID_COPY_TABLE_TEMPORAL, ID_COPY_TABLE_TWILIGHT, ID_COPY_TABLE_ASCENDANT,
            ID_COPY_TABLE_ECLIPTIC, ID_COPY_TABLE_AZIMUTH,  ID_COPY_TABLE_ELEVATION};
        copy->AppendSubMenu(HourFamilies(kCopyIds), Tr("Copia &tabella ore"));
        Item(copy, ID_COPY_LEMNISCATE_TABLE, "Copia tabella &lemniscata");
        Item(copy, ID_COPY_EQUATION_OF_TIME_TABLE, "Copia tabella Equazione del  Tempo");
    }
    bar->Append(copy, Tr("&Copia"));

    // View
    auto* view = new wxMenu;
    {
        static const int kTableIds[9] = {
            ID_HOUR_TABLE_FRENCH,   ID_HOUR_TABLE_ITALIAN,  ID_HOUR_TABLE_BABYLONIAN,
            ID_HOUR_TABLE_TEMPORAL, ID_HOUR_TABLE_TWILIGHT, ID_HOUR_TABLE_ASCENDANT,
            ID_HOUR_TABLE_ECLIPTIC, ID_HOUR_TABLE_AZIMUTH,  ID_HOUR_TABLE_ELEVATION};
        view->AppendSubMenu(HourFamilies(kTableIds), Tr("Tabella Ore"));
        Item(view, ID_LEMNISCATE_TABLE, "Tabella &Lemniscata");
        Item(view, ID_EQUATION_OF_TIME_TABLE, "Tabella Equazione del Tempo");
        auto* illumination = new wxMenu;
        Item(illumination, ID_ILLUMINATION_CARTESIAN, "grafico &cartesiano");
        Item(illumination, ID_ILLUMINATION_POLAR, "grafico &polare");
        view->AppendSubMenu(illumination, Tr("Illuminazione &quadrante"));
        Item(view, ID_STYLE_DESIGN, "&Progetto dello stilo");
        view->AppendSeparator();
        Item(view, ID_ZOOM_ALL, "Zoom tutto il quadrante");
        view->AppendSeparator();
        // Check items start unchecked, and nothing here sets them to match what is shown.
        Item(view, ID_VIEW_TOOLBAR, "&Barra degli strumenti", wxITEM_CHECK);
        Item(view, ID_VIEW_STATUS_BAR, "Barra di &stato", wxITEM_CHECK);
    }
    bar->Append(view, Tr("&Visualizza"));

    // Tools
    auto* tools = new wxMenu;
    Item(tools, ID_COMPUTE_DECLINATION, "&Calcolo declinazione...");
    Item(tools, ID_SIMULATION, "&Simulazione...");
    Item(tools, ID_CALCULATION_TOOLS, "S&trumenti di calcolo...");
    Item(tools, ID_HORIZON_PROFILE, "Orizzonte locale...");
    Item(tools, ID_REVERSE_DESIGN, "Progetto inverso...");
    tools->AppendSeparator();
    Item(tools, ID_PLACES, "Località...");
    Item(tools, ID_PREFERENCES, "Preferenze...");
    bar->Append(tools, Tr("S&trumenti"));

    // Language
    auto* language = new wxMenu;
    // These are check items, not radio items, so wx does not clear the other three when one is
    // checked.
    Item(language, ID_LANGUAGE_ITALIAN, "&Italiano\tCtrl+I", wxITEM_CHECK);
    Item(language, ID_LANGUAGE_ENGLISH, "I&nglese\tCtrl+E", wxITEM_CHECK);
    // Ctrl+C is taken by this item, which is why the copy commands above carry no such shortcut.
    Item(language, ID_LANGUAGE_CZECH, "&Ceco\tCtrl+C", wxITEM_CHECK);
    Item(language, ID_LANGUAGE_PORTUGUESE, "&Portoghese (Brasile)\tCtrl+B", wxITEM_CHECK);
    bar->Append(language, Tr("Lingua"));

    // Help
    auto* help = new wxMenu;
    Item(help, ID_HELP_CONTENTS, "Visualizza il file di &help\tF1");
    Item(help, ID_KEYBOARD_HELP, "&Tastiera e mouse ...");
    help->AppendSeparator();
    Item(help, ID_APP_ABOUT, "Infor&mazioni sul programma ...");
    bar->Append(help, Tr("&?"));

    return bar;
}

}  // namespace qres
