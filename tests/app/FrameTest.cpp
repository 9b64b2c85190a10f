/*
 * Drives the application through its main frame and checks what the user would see: menus,
 * toolbar, status bar, greyed and ticked commands, language changes, help, about box and splash.
 * Whatever start-up reads, such as the language bundles in the test folder or the candidate
 * languages, is prepared before Start(); commands then go in as events or direct calls, and
 * results are read from the frame, the application object or the messages the fixture recorded.
 * Small helpers ask the update handlers for a tick and read button texts from the GTK widgets
 * themselves. The two screenshot tests are skipped unless an environment variable names a target
 * file.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <libintl.h>

#include <gtk/gtk.h>

#include <wx/bitmap.h>
#include <wx/stockitem.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "AppFixture.h"
#include "TestCatalog.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/MainFrame.h"
#include "app/gui/Splash.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PropSheet.h"
#include "resources/CommandIds.h"
#include "tests/params/gui/RunSteps.h"
#include "widgets/CommandState.h"
#include "widgets/gui/Help.h"
#include "TestPaths.h"

using qres::WxId;

namespace fs = std::filesystem;

namespace {

// Asks the frame as wx does before showing a menu: the update event goes through the handlers and
// comes back with their answer. A command whose handler never sets a tick counts as unticked,
// because GetSetChecked stays false.
bool Checked(wxWindow* frame, int id) {
    wxUpdateUIEvent event(WxId(id));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    return event.GetSetChecked() && event.GetChecked();
}

TEST_F(AppTest, FrameHasMenusToolbarAndStatusBarPanes) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = App().MainFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Copia");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Visualizza");
    EXPECT_EQ(bar->GetMenuLabel(4), "Lingua");
    for (int id : {57600, 57601, 57603, 57607, 57664, 32813, 32812, 32815, 32832, 32801, 32831,
                   32778, 32843, 32788, 32845, 32792, 32802, 32829, 32835, 32782})
        EXPECT_NE(bar->FindItem(WxId(id)), nullptr) << id;
    // The label includes the accelerator after the tab, so a changed shortcut fails here as well
    // as a changed text.
    EXPECT_EQ(bar->GetLabel(WxId(57600)), "&Parametri...\tCtrl+N");
    EXPECT_EQ(bar->GetLabel(WxId(32815)), "&Ceco\tCtrl+C");
    wxToolBar* tools = frame->ToolBar;
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetToolsCount(), 11u);
    // The expected buttons from left to right, with -1 for a separator: nine tools and two
    // separators make the 11 positions counted above.
    const int order[] = {57600, 57601, 57603, -1, 57607, 32782, -1, 32813, 32812, 32815, 32832};
    for (int i = 0; i < 11; ++i) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(i);
        // Separators are recognised by kind, as the table holds no id for them.
        if (order[i] < 0) EXPECT_TRUE(tool->IsSeparator()) << i;
        else EXPECT_EQ(tool->GetId(), WxId(order[i])) << i;
    }
    EXPECT_EQ(tools->GetToolShortHelp(WxId(57600)), "Parametri");
    ASSERT_NE(frame->StatusBar, nullptr);
    EXPECT_EQ(frame->StatusBar->GetFieldsCount(), 7);
    // The sample text that sizes the coordinates pane: 11 characters up to the second bracket, 22
    // blanks for each number, the comma and the closing bracket, 57 in all.
    EXPECT_EQ(CMainFrame::PaneSizingText(1), "(x , y) = (" + wxString(' ', 22) + "," + wxString(' ', 22) + ")");
    // The pane for the coordinates must come out wider than the one after it.
    EXPECT_GT(frame->StatusBar->GetStatusWidth(1), frame->StatusBar->GetStatusWidth(2));
}

TEST_F(AppTest, CommandsNeedingADialAreGreyUntilItIsComputed) {
    ASSERT_TRUE(Start());
    // Nothing has been opened yet, so there is no computed dial for these commands to work on.
    for (int id : {57603, 57604, 57607, 57609, 32781, 32778, 32779, 32788, 32801, 32831, 32819, 32820})
        EXPECT_FALSE(Enabled(id)) << id;
    // These work without a dial: starting or opening one, help and the languages among them.
    for (int id : {57600, 57601, 32782, 32813, 32812, 32815, 32832, 32844})
        EXPECT_TRUE(Enabled(id)) << id;

    // Opening a project computes its dial, and the commands refused above become available with no
    // further step.
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("a.qdl", 0).string())));
    for (int id : {57603, 57607, 32778, 32779, 32788, 32801, 32831, 32820})
        EXPECT_TRUE(Enabled(id)) << id;
    // An analemmatic dial keeps only the French tables; the lemniscate goes too.
    App().Document()->Dial().DialType = DialKind::HorizontalAnalemmatic;
    // The type was changed directly in the document with nothing recomputed, so the rules have to
    // read it each time they are asked and cannot rely on a remembered state.
    EXPECT_TRUE(Enabled(32778));
    EXPECT_FALSE(Enabled(32779));
    EXPECT_FALSE(Enabled(32785));
    EXPECT_FALSE(Enabled(32789));
    // A second type gives the opposite answers for 32779 and 32788's group: the rule depends on
    // the particular kind and not merely on its being unusual.
    App().Document()->Dial().DialType = DialKind::HorizontalAstrolabe;
    EXPECT_TRUE(Enabled(32779));
    EXPECT_FALSE(Enabled(32788));
}

// Every command has its window now: none is greyed for want of one.
TEST_F(AppTest, CommandsWithoutTheirWindowAreGrey) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("a.qdl", 0).string())));
    // Checks the list of commands still waiting for a window, apart from whether their own rule
    // enables them.
    for (int id : {32816, 32817, 32830, 32791, 32793, 32800}) EXPECT_FALSE(qui::AwaitsItsWindow(id)) << id;
    // Commands with their window stay as their rules say (preferences, the declination wizard,
    // the simulation and the calculation tools: always).
    for (int id : {57600, 57601, 57603, 32835, 32782, 32778, 32801, 32829, 32791, 32793, 32800})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(AppTest, ScaledPrintCommandsSitInTheirFileSubmenu) {
    ASSERT_TRUE(Start());
    wxMenu* file = App().MainFrame()->GetMenuBar()->GetMenu(0);
    // The submenu is found by its label; if none matches, the pointer stays null and the assertion
    // below stops the test before it is used.
    wxMenu* oneToX = nullptr;
    for (wxMenuItem* item : file->GetMenuItems())
        if (item->IsSubMenu() && item->GetItemLabel() == "Stampa &1:X...") oneToX = item->GetSubMenu();
    ASSERT_NE(oneToX, nullptr);
    for (int id : {32830, 32816, 32817}) {
        // FindItem also looks into nested menus, whereas FindChildItem sees only direct entries.
        // Together they show that the command is in the submenu and is not repeated at the top
        // level of the File menu.
        EXPECT_NE(oneToX->FindItem(WxId(id)), nullptr) << id;
        EXPECT_EQ(file->FindChildItem(WxId(id)), nullptr) << id;
    }
}

// The tools without a toolbar button or accelerator can only be reached from the menu.
TEST_F(AppTest, LocalHorizonAndReverseDesignAreInTheToolsMenu) {
    ASSERT_TRUE(Start());
    wxMenu* tools = App().MainFrame()->GetMenuBar()->GetMenu(3);
    EXPECT_EQ(App().MainFrame()->GetMenuBar()->GetMenuLabel(3), "S&trumenti");
    // Only direct entries of the menu are accepted, so moving a command into a submenu would fail
    // here.
    for (int id : {qres::ID_HORIZON_PROFILE, qres::ID_REVERSE_DESIGN})
        EXPECT_NE(tools->FindChildItem(WxId(id)), nullptr) << id;
}

TEST_F(AppTest, LanguageCommandSwitchesMenuTextsAndHelpFile) {
    // The bundle must exist before the switch that looks for it. It holds only the few texts
    // compared below; its keys are the built-in Italian texts.
    ASSERT_TRUE(qtest::MakeCatalog(dir / "quadrelioENU.mo",
                                   {{"&File", "&File"},
                                    {"&Apri...\tCtrl+A", "&Open...\tCtrl+O"},
                                    {"Apre un progetto esistente\nApri", "Open a project\nOpen"},
                                    {"&Copia", "&Copy"}}));
    ASSERT_TRUE(Start());
    CMainFrame* frame = App().MainFrame();
    EXPECT_TRUE(Checked(frame, 32813));
    // Index 1 selects the ENU bundle made above; the same number then appears as the frame's
    // Language.
    App().SwitchLanguage(1);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(WxId(57601)), "&Open...\tCtrl+O");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(1), "&Copy");
    // The toolbar tip is the part of the translated text after the line break: "Open a
    // project\nOpen" gives "Open".
    EXPECT_EQ(frame->ToolBar->GetToolShortHelp(WxId(57601)), "Open");
    EXPECT_EQ(App().HelpFile, "QuadrelioHelpENU.chm");
    // The help module keeps its own current file, so it is compared separately from the
    // application's.
    EXPECT_EQ(qui::CurrentHelpFile(), "QuadrelioHelpENU.chm");
    EXPECT_EQ(frame->Language, 1);
    // The tick moves with the language: exactly the item for English is now set, and the Italian
    // one is cleared.
    EXPECT_TRUE(Checked(frame, 32812));
    EXPECT_FALSE(Checked(frame, 32813));
    // Czech has no bundle here: the candidates have none either, so Italian comes back.
    App().SwitchLanguage(2);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(WxId(57601)), "&Apri...\tCtrl+A");
    EXPECT_EQ(App().HelpFile, "QuadrelioHelp.chm");
    // The frame records the language really in use, 0, and not the 2 that was asked for.
    EXPECT_EQ(frame->Language, 0);
    // The recent-file list still shows in the new menu.
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(WriteProject("r.qdl").string())));
    // The switch gives the frame new menus, so the recent files have to be attached again; the
    // history itself must keep its single entry.
    App().SwitchLanguage(1);
    EXPECT_EQ(App().DocManager()->GetFileHistory()->GetCount(), 1u);
    EXPECT_EQ(frame->RecentFilesMenu()->GetMenuItemCount(), 1u);
    // 57616 is the id carried by the first entry of the recent-file list.
    EXPECT_NE(frame->RecentFilesMenu()->FindItem(WxId(57616)), nullptr);
}

// wx's and GTK's own texts (the stock buttons of dialogs and message boxes) follow the language.
TEST_F(AppTest, StockLabelsFollowTheInterfaceLanguage) {
    // Without a bundle a switch falls back to Italian, so each language needs one. Its content
    // hardly matters here, as the labels compared come from wx and GTK.
    for (const char* bundle : {"quadrelioENU.mo", "quadrelioCSY.mo", "quadrelioPTB.mo"})
        ASSERT_TRUE(qtest::MakeCatalog(dir / bundle, {{"&Copia", "&Copy"}}));
    ASSERT_TRUE(Start());
    const struct {
        int language;
        const char* wx;   // wx's stock label of Cancel
        const char* gtk;  // GTK's
    } cases[] = {{0, "&Annulla", "A_nnulla"},
                 {1, "&Cancel", "_Cancel"},
                 {2, "&Storno", "_Zrušit"},
                 {3, "&Cancel", "_Cancelar"},  // wx has no Portuguese catalog; GTK has
                 {0, "&Annulla", "A_nnulla"}};
    for (const auto& c : cases) {
        // The first round makes no switch because the frame already starts in Italian, so it
        // checks the start-up state; the last round does switch, back from Portuguese.
        if (c.language != 0 || App().MainFrame()->Language != 0) App().SwitchLanguage(c.language);
        EXPECT_EQ(wxGetStockLabel(wxID_CANCEL), wxString::FromUTF8(c.wx)) << c.language;
        // Asks gettext for the text in GTK's own domain, which shows whether GTK's translations
        // follow without opening a dialog.
        EXPECT_STREQ(dgettext("gtk30", "_Cancel"), c.gtk) << c.language;
    }
}

// Walks the widget tree, appending the text of each label to the string passed through the untyped
// pointer. gtk_container_forall also visits internal children, so a label nested in a button's
// inner boxes is found.
void CollectLabels(GtkWidget* widget, gpointer texts) {
    if (GTK_IS_LABEL(widget)) *static_cast<std::string*>(texts) += gtk_label_get_text(GTK_LABEL(widget));
    if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), CollectLabels, texts);
}

// What a button shows as GTK draws it (a stock button's label is GTK's own).
std::string Shown(wxWindow* button) {
    // One string collects the labels of the whole tree under the button; a button without any
    // label gives an empty string.
    std::string texts;
    CollectLabels(static_cast<GtkWidget*>(button->GetHandle()), &texts);
    return texts;
}

// Each language chosen in the menu, however many came before, gives its stock buttons to the
// dialogs opened after it (here the parameters sheet's). wx, loading its catalog, sets the
// desktop's locale and back, which made gettext forget its translations wherever that locale
// exists: tests/app/CMakeLists.txt runs this test once more on a desktop whose locale the C
// library lacks, where nothing else did.
TEST_F(AppTest, StockButtonsFollowEveryLanguageChosenInTheMenu) {
    for (const char* bundle : {"quadrelioENU.mo", "quadrelioCSY.mo"})
        ASSERT_TRUE(qtest::MakeCatalog(dir / bundle, {{"&Copia", "&Copy"}}));
    ASSERT_TRUE(Start());
    // English and Czech both come back after another language has been chosen, so a translation
    // that works only the first time is caught. Czech is the telling step, since its OK differs
    // too.
    const struct {
        int command;
        const char* cancel;
        const char* ok;
    } steps[] = {{qres::ID_LANGUAGE_ENGLISH, "Cancel", "OK"},
                 {qres::ID_LANGUAGE_CZECH, "Zrušit", "Budiž"},
                 {qres::ID_LANGUAGE_ENGLISH, "Cancel", "OK"},
                 {qres::ID_LANGUAGE_ITALIAN, "Annulla", "OK"},
                 {qres::ID_LANGUAGE_CZECH, "Zrušit", "Budiž"}};
    for (const auto& step : steps) {
        // Goes through the menu command, as a user would, and not through a direct call to
        // SwitchLanguage.
        Command(step.command);
        std::string cancel, ok;
        // Called in place of showing the sheet, while its windows exist. The texts are copied into
        // strings outside the handler because the sheet is gone by the time they are compared.
        qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
            cancel = Shown(sheet.FindWindow(wxID_CANCEL));
            ok = Shown(sheet.FindWindow(wxID_OK));
            return false;
        });
        Command(qres::ID_FILE_NEW);
        // The handler refers to strings that live for one round only, so it is removed before they
        // go out of scope and before the assertions.
        qparams::gui::SetSheetRunner({});
        EXPECT_EQ(cancel, step.cancel) << step.command;
        EXPECT_EQ(ok, step.ok) << step.command;
    }
}

// On a desktop whose language has a bundle, Italian chosen in the menu (Ctrl+I) is Italian: the
// program's own texts, its help file and its stock buttons.
class ItalianChosenOnADesktop : public AppTest, public ::testing::WithParamInterface<const char*> {};

// Starts in the desktop's language, then picks Italian from the menu and checks each place where
// the former language could linger.
TEST_P(ItalianChosenOnADesktop, GivesItalian) {
    // All three bundles translate the menu to the same "&Copy", so one check serves whichever
    // desktop the parameter names.
    for (const char* bundle : {"quadrelioENU.mo", "quadrelioCSY.mo", "quadrelioPTB.mo"})
        ASSERT_TRUE(qtest::MakeCatalog(dir / bundle, {{"&Copia", "&Copy"}}));
    // A named string that lasts for the whole test, so the pointer the lambda hands out stays
    // valid.
    const std::string desktop = GetParam();
    // Only LANG gets an answer and other variables read as unset, so the environment of the
    // machine running the test has no influence. Must be set before Start(), which picks the
    // bundle.
    App().CandidateLanguages = qlang::CandidatesFromEnvironment(
        [&](const char* name) -> const char* { return std::string(name) == "LANG" ? desktop.c_str() : nullptr; });
    ASSERT_TRUE(Start());
    CMainFrame* frame = App().MainFrame();
    // Makes sure that the bundle was really loaded; without this, finding Italian afterwards would
    // prove nothing.
    ASSERT_EQ(frame->GetMenuBar()->GetMenuLabel(1), "&Copy");
    Command(qres::ID_LANGUAGE_ITALIAN);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(1), "&Copia");
    EXPECT_EQ(frame->Language, 0);
    EXPECT_TRUE(Checked(frame, qres::ID_LANGUAGE_ITALIAN));
    EXPECT_EQ(App().HelpFile, "QuadrelioHelp.chm");
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL), "&Annulla");
}

INSTANTIATE_TEST_SUITE_P(Desktops, ItalianChosenOnADesktop,
                         ::testing::Values("en_US.UTF-8", "cs_CZ.UTF-8", "pt_BR.UTF-8"));

TEST_F(AppTest, StartUpLoadsTheBundleOfTheEnvironmentsLanguage) {
    // The text with an accented letter also shows that the bundle is read as UTF-8.
    ASSERT_TRUE(qtest::MakeCatalog(dir / "quadrelioCSY.mo", {{"&Copia", "&Kopírovat"}}));
    App().CandidateLanguages = qlang::CandidatesFromEnvironment(
        [](const char* name) -> const char* { return std::string(name) == "LANG" ? "cs_CZ.UTF-8" : nullptr; });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(App().LanguageLoaded);
    EXPECT_EQ(App().LanguageCode, "CSY");
    EXPECT_EQ(App().HelpFile, "QuadrelioHelpCSY.chm");
    // The language found at start-up gets the same index as when Czech is chosen with
    // SwitchLanguage(2).
    EXPECT_EQ(App().MainFrame()->Language, 2);
    EXPECT_EQ(App().MainFrame()->GetMenuBar()->GetMenuLabel(1), wxString::FromUTF8("&Kopírovat"));
}

TEST_F(AppTest, HelpFileMissingIsReportedAndPresentIsHandedToTheViewer) {
    ASSERT_TRUE(Start());
    std::vector<std::vector<std::string>> launched;
    // Records the command line that would start the viewer and reports success, so no program is
    // launched.
    qui::SetHelpLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    wxCommandEvent help(wxEVT_MENU, WxId(32782));
    App().ProcessEvent(help);
    // No help set exists in the test folder yet, so the first request ends in a message and starts
    // nothing.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text.utf8_string(),
              "cannot find help file\n" + (dir / "QuadrelioHelp.chm").string() + "::/html\\introduzione.htm");
    EXPECT_TRUE(launched.empty());

    // The page of the topic, in the help set beside the program, reaches the viewer as one
    // argument, its name escaped for an address.
    const fs::path pages = dir / "help" / "QuadrelioHelp" / "html";
    fs::create_directories(pages);
    std::ofstream(pages / "introduzione.htm") << "<html></html>";
    App().ProcessEvent(help);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "file://" + (pages / "introduzione.htm").string()}));
    // Still the one message from the first request: the second, with the page in place, added
    // none.
    EXPECT_EQ(messages.size(), 1u);
    // A space becomes %20 while the slashes stay, and the anchor is appended after "#".
    EXPECT_EQ(qui::HelpPageUrl({"/a b/Parametri Orologio.htm", "pagina3"}),
              "file:///a%20b/Parametri%20Orologio.htm#pagina3");
    // Quotes, semicolon, dollar and brackets are escaped too, and an empty anchor adds no "#".
    EXPECT_EQ(qui::HelpPageUrl({"/x/\"';$(y).htm", ""}), "file:///x/%22%27%3B%24%28y%29.htm");
}

// Every topic that the program's help commands and buttons ask for has its page, and its anchor
// on the page, in the help set of every help file, as the build tree holds them.
TEST_F(AppTest, EveryHelpTopicHasItsPageInEveryLanguage) {
    // Points the search for help sets at the build tree; the frame is not started, as only the
    // lookup is tested.
    qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
    // The part after "#" is the anchor: "html\\Preferenze.htm#pagina2" needs the page
    // Preferenze.htm with an element whose id is pagina2.
    const char* topics[] = {
        "html\\introduzione.htm",
        "html\\Parametri Orologio.htm#pagina1", "html\\Parametri Orologio.htm#pagina2",
        "html\\Parametri Orologio.htm#pagina3", "html\\Parametri Orologio.htm#pagina4",
        "html\\Parametri Orologio.htm#pagina5", "html\\Parametri Orologio.htm#pagina6",
        "html\\Parametri Orologio.htm#pagina7",
        "html\\Preferenze.htm#pagina1", "html\\Preferenze.htm#pagina2",
        "html\\Preferenze.htm#pagina3", "html\\Preferenze.htm#pagina4",
        "html\\Visualizza.htm", "html\\Visualizza.htm#francesi", "html\\Visualizza.htm#italiche",
        "html\\Visualizza.htm#babilonesi", "html\\Visualizza.htm#lemniscata",
        "html\\Visualizza.htm#temporali", "html\\Visualizza.htm#crepuscolari",
        "html\\Visualizza.htm#ascendenti", "html\\Visualizza.htm#eclittiche",
        "html\\Visualizza.htm#azimut", "html\\Visualizza.htm#elevazione",
        "html\\DataSheet.htm", "html\\Places.htm", "html\\Localita.htm",
        "html\\OpzioniStampa.htm", "html\\Stampa 1a1.htm", "html\\Risoluzione.htm",
        "html\\Illuminazione.htm", "html\\Srtm.htm",
        "html\\CalcoloDeclinazione.htm#declinazione1", "html\\CalcoloDeclinazione.htm#declinazione2",
        "html\\CalcoloDeclinazione.htm#declinazione3", "html\\CalcoloDeclinazione.htm#declinazione4",
        "html\\ParametriSolari.htm", "html\\Strumenti di calcolo.htm", "html\\ParametriInversi.htm",
        "html\\ParametriLinea.htm", "html\\ParametriPunto.htm"};
    for (const char* helpFile : {"QuadrelioHelp.chm", "QuadrelioHelpENU.chm", "QuadrelioHelpCSY.chm"}) {
        for (const char* topic : topics) {
            const qui::HelpPage page = qui::FindHelpPage(helpFile, topic);
            // An empty path means that no page was found; the test stops here because there would
            // be nothing to read below.
            ASSERT_FALSE(page.path.empty()) << helpFile << " " << topic;
            std::ifstream in(page.path);
            const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A topic without "#" asks for the page alone, so its existence is enough.
            if (!page.anchor.empty()) {
                EXPECT_NE(html.find("id=\"" + page.anchor + "\""), std::string::npos) << helpFile << " " << topic;
            }
        }
    }
}

TEST_F(AppTest, AboutBoxShowsProgramNameVersionAndLegalTexts) {
    ASSERT_TRUE(Start());
    // The dialog is built but not shown: FillAbout sets its text members, and TransferDataToWindow
    // further down copies them to the controls.
    CAboutDlg dlg(App().MainFrame());
    App().FillAbout(dlg);
    EXPECT_EQ(dlg.VersionLine, "\"quadrelio\" versione 23.10");
    EXPECT_EQ(dlg.LegalLine, "Copyright (C) Vellanor - Vellanor www.vellanor.example");
    EXPECT_TRUE(dlg.Disclaimer.EndsWith("riscontrati.\r\n"));
    EXPECT_TRUE(dlg.TransferDataToWindow());
    EXPECT_EQ(CStartupSplash::VersionText(23, 10), "v. 23.10 LE");
    // Version numbers of -1 are printed as they are, with no special text for an unknown version.
    EXPECT_EQ(CStartupSplash::VersionText(-1, -1), "v. -1.-1 LE");
}

TEST_F(AppTest, SplashIsCentredOnTheScreen) {
    // Created on the heap because a top-level wx window is disposed of with Destroy() and not with
    // delete.
    CStartupSplash* splash = new CStartupSplash;
    ASSERT_TRUE(splash->Create(185));
    const wxSize screen = wxGetDisplaySize();
    const wxRect r = splash->GetRect();
    EXPECT_EQ(splash->GetClientSize(), wxSize(536, 418));
    // Two pixels of tolerance allow for the rounding of halved sizes; the same applies vertically.
    EXPECT_NEAR(r.x, (screen.x - r.width) / 2, 2);
    EXPECT_NEAR(r.y, (screen.y - r.height) / 2, 2);
    // Shown, it keeps its place and size.
    splash->Show();
    // Lets the pending show and size events run first, so a late move or resize would be seen by
    // the exact comparisons below.
    Yield();
    EXPECT_EQ(splash->GetClientSize(), wxSize(536, 418));
    EXPECT_EQ(splash->GetRect(), r);
    splash->Destroy();
}

// Returns nothing because ASSERT_TRUE needs a void function; a failure ends this helper only, and
// the caller goes on.
void SaveScreen(const char* target) {
    ASSERT_TRUE(ShootScreen(wxRect(wxPoint(0, 0), wxGetDisplaySize()), target));
}

// Saves a picture of the screen with the main window when QUADRELIO_SCREENSHOT names a file.
TEST_F(AppTest, ScreenshotOfTheMainWindow) {
    const char* target = std::getenv("QUADRELIO_SCREENSHOT");
    if (!target) GTEST_SKIP() << "QUADRELIO_SCREENSHOT not set";
    ASSERT_TRUE(Start({WriteProject("meridiana.qdl").string()}));
    App().MainFrame()->SetStatusText(wxString::FromUTF8("Pronto"), 0);
    // Twenty rounds of 50 ms give the window about a second to be laid out and painted. Yielding
    // in each round matters, since sleeping alone would handle no events.
    for (int i = 0; i < 20; ++i) {
        Yield();
        wxMilliSleep(50);
    }
    SaveScreen(target);
}

// The same with the splash, when QUADRELIO_SPLASH_SCREENSHOT names a file.
TEST_F(AppTest, ScreenshotOfTheSplash) {
    const char* target = std::getenv("QUADRELIO_SPLASH_SCREENSHOT");
    if (!target) GTEST_SKIP() << "QUADRELIO_SPLASH_SCREENSHOT not set";
    CStartupSplash* splash = new CStartupSplash;
    ASSERT_TRUE(splash->Create(185));
    // Set before Show() so that the first painting already has the version.
    splash->VersionMajor = 23;
    splash->VersionMinor = 10;
    splash->Show();
    for (int i = 0; i < 20; ++i) {
        Yield();
        wxMilliSleep(50);
    }
    SaveScreen(target);
    splash->Destroy();
}

}  // namespace
