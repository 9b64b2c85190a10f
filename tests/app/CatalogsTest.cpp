// The shipped language catalogs: every text the program shows has its translation in English,
// Czech and Portuguese (Brazil), and after a language command no text with a translation is
// left in Italian (menus, toolbar, both sheets and the dialogs built after the command), also in
// the messages the models build with their values.
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <wx/bookctrl.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "AppFixture.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/MainFrame.h"
#include "charts/horizon/AscReader.h"
#include "charts/horizon/ProfileFile.h"
#include "charts/illumination/gui/IlluminationDlg.h"
#include "dial/DialData.h"
#include "dial/TechnicalSheet.h"
#include "document/Parameters.h"
#include "document/gui/ScioteraDoc.h"
#include "params/Kml.h"
#include "params/PageHourLines.h"
#include "params/Places.h"
#include "params/SheetModel.h"
#include "params/gui/ParametersCommand.h"
#include "params/gui/PlacesDialogs.h"
#include "params/gui/PropSheet.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FieldText.h"
#include "platform/text/Translate.h"
#include "platform/text/Utf8.h"
#include "platform/time/LocalClock.h"
#include "print/PrintJob.h"
#include "print/LemniscatePages.h"
#include "print/PrintStrings.h"
#include "print/gui/PdfScaleDlg.h"
#include "print/gui/PrintOptionsDlg.h"
#include "print/gui/ScaleFactorDlg.h"
#include "resources/Catalog.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "resources/Translation.h"
#include "settings/gui/PreferencesSheet.h"
#include "tables/BuildTable.h"
#include "tables/TableCommands.h"
#include "tables/gui/TableCommandUi.h"
#include "tools/DeclinationWizard.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "tools/gui/ToolsDlg.h"
#include "tools/reverse/MeasuredEdit.h"
#include "tools/reverse/ReverseDataFile.h"
#include "tools/reverse/ReverseDesign.h"
#include "tools/reverse/gui/ReverseDialogs.h"
#include "view/ViewInteraction.h"
#include "view/gui/dialogs/KeyboardHelpDlg.h"
#include "view/gui/dialogs/ResolutionDlg.h"
#include "widgets/gui/Help.h"
#include "TestPaths.h"

namespace {

// Italian has no bundle here: the Italian texts are themselves the keys of the three others.
const char* const kBundles[] = {"quadrelioENU.mo", "quadrelioCSY.mo", "quadrelioPTB.mo"};

// A catalog's lookup as the tables take it: the Italian text where the catalog has none.
qtables::Texts TextsOf(const qres::MoCatalog& catalog) {
    // The function returned keeps a reference to the catalog, so the catalog must outlive it. The
    // tests declare the two in the same loop pass, catalog first.
    return [&catalog](const char* italian) {
        const std::string* text = catalog.Find(italian);
        return text ? *text : std::string(italian);
    };
}

// Table windows that are built and then dropped.
class SilentTableUi : public qtables::TableCommandUi {
public:
    void ShowParametersFirst() override {}
    void ShowTable(const std::string&, const std::string&, qtables::Family) override {}
    bool OpenClipboard() override { return false; }
    void PutOnClipboardAndClose(const std::string&) override {}
    // A fixed point keeps the tables independent of the user's own separator.
    std::string DecimalSeparator() override { return "."; }
};

// The status bar of the view's read-outs.
class StatusHost : public qview::InteractionHost {
public:
    void ComputeDial() override {}
    void MarkModified() override {}
    void Repaint() override {}
    // The pane must be 0 to 3, the range of the array below.
    void SetStatusText(int pane, const std::string& text) override { panes[static_cast<std::size_t>(pane)] = text; }
    void SetCursor(qview::ViewCursor) override {}
    double LogicalPerPixel() const override { return 10; }
    std::array<int, 2> CursorPosition() const override { return {}; }
    std::array<std::string, 4> panes;
};

// The simulation over a view that is only its state.
struct SimulatedView {
    SimulatedView() {
        // The view points into this same object, so an instance must stay where it was built: a
        // copy's view would still point to the state of the first one.
        view.state = &state;
        view.redraw = [] {};
        // A fixed rectangle, 900 by 700 at (100, 50), stands for the place of the dial's window on
        // the screen.
        view.clientRectOnScreen = [] { return wxRect(100, 50, 900, 700); };
    }
    qrender::DialViewState state;
    SimulationView view;
    qclock::SystemClock clock;
};

// The fixture sets the program in an empty temporary folder. A test that switches language sets
// this path instead, before Start, because the bundles lie beside it.
std::string ProgramInBuildTree() { return std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio"; }

// Every label of a menu and its submenus.
void Labels(const wxMenu* menu, std::vector<wxString>& out) {
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator()) continue;
        // The label is taken whole, with its "&" and its accelerator after the tab, because the
        // catalog's keys are written that way ("&Apri...\tCtrl+A"). An item with a submenu gives
        // its own label first, then those below it.
        out.push_back(item->GetItemLabel());
        if (item->GetSubMenu()) Labels(item->GetSubMenu(), out);
    }
}

// The texts a window and its children show: labels, list items, page captions.
void Labels(wxWindow* window, std::vector<wxString>& out) {
    // This test stands apart from the next ones: a book's captions belong to no child window, and
    // the book then still goes through the checks below like any other control.
    if (auto* book = dynamic_cast<wxBookCtrlBase*>(window))
        for (size_t i = 0; i < book->GetPageCount(); ++i) out.push_back(book->GetPageText(i));
    // A list or combo box gives its items and not its label. A plain text field gives nothing,
    // since what it holds is data and not a text of the program.
    if (auto* items = dynamic_cast<wxItemContainerImmutable*>(window))
        for (const wxString& item : items->GetStrings()) out.push_back(item);
    else if (dynamic_cast<wxControl*>(window) && !dynamic_cast<wxTextCtrl*>(window))
        out.push_back(window->GetLabel());
    // The descent goes through every child, also those of panels and pages, which have no text of
    // their own to give.
    for (wxWindow* child : window->GetChildren()) Labels(child, out);
}

class CatalogsTest : public AppTest {
protected:
    // The Italian texts the program looks up while it shows its menus, toolbar, string table,
    // parameters sheet (every page), places dialogs and About box.
    std::set<std::string> TextsShown() {
        std::set<std::string> texts;
        // The observer is told the Italian text of each lookup, whatever language is on. It writes
        // into the local set, so it has to be taken away before this method returns.
        qres::SetTextObserver([&](const char* italian) {
            if (*italian) texts.insert(italian);
        });
        // The menus built during Start were looked up before the observer was in place, so they
        // are built once more.
        App().MainFrame()->ReloadMenu();
        // The results are dropped: the lookup alone is what puts each text into the set.
        for (int id : {qres::IDS_DOC_TEMPLATE, qres::IDS_SPLASH_LINE1, qres::IDS_ABOUT_VERSION,
                       qres::IDS_ABOUT_DISCLAIMER, qres::IDS_DEFINE_PARAMETERS, qres::IDS_ERROR_CAPTION,
                       qres::IDS_PREFERENCES, qres::IDS_SAVE_CHANGES, qres::IDS_UNEXPECTED_FORMAT,
                       qres::IDS_CANNOT_OPEN, qres::IDS_CANNOT_SAVE, qres::IDS_ABOUT_TITLE,
                       qres::IDS_RECENT_MISSING, qres::IDS_OPEN_TITLE, qres::IDS_SAVE_TITLE, qres::IDS_RESTORE})
            qres::Str(id);
        // The sheet is opened once for each of these dial types, so that texts depending on the
        // type are met too.
        for (int type : {0, 5, 7, 12, 13}) {
            App().Document()->Dial().DialType = DialKindOf(type);
            // The runner takes the place of the sheet's modal run, which would wait for a user. It
            // turns to every page, so that lookups made on reaching a page happen as well, and
            // then returns false.
            qparams::gui::SetSheetRunner([](CPropSheet& sheet) {
                for (int page = 0; page < sheet.PageCount(); ++page) sheet.GoToPage(page);
                return false;
            });
            wxCommandEvent parameters(wxEVT_MENU, qres::WxId(qres::ID_FILE_NEW));
            App().MainFrame()->ProcessWindowEvent(parameters);
            // An empty runner ends the replacement, so a later command does not use this one.
            qparams::gui::SetSheetRunner({});
        }
        // Every table window, of a dial that has every family.
        App().Document()->Dial().DialType = DialKind::Vertical;
        // The dial is computed after its type is set, and the parameters are marked as defined so
        // that the commands build their tables instead of asking for parameters first.
        App().Document()->Dial().ComputeDial();
        App().Document()->Dial().ParametersDefined = 1;
        SilentTableUi tables;
        for (int f = 0; f < qtables::kFamilyCount; ++f) {
            const auto& info = qtables::InfoOf(static_cast<qtables::Family>(f));
            // The title is looked up by hand because SilentTableUi drops what it is given. The
            // other texts pass through InterfaceText, which calls qres::Tr and so reaches the
            // observer.
            qres::Tr(info.title);
            // Headers may differ with and without the sun's coordinates, so each window is built
            // both ways.
            for (bool sun : {false, true})
                qtables::RunTableCommand({info.family, qtables::Form::Window}, &App().Document()->Dial(), sun, tables,
                                         qtables::gui::InterfaceText);
        }
        // The preferences sheet, every page, and the messages of its pages.
        qsettings::gui::SetSheetRunner([](CPreferences& sheet) {
            for (int page = 0; page < sheet.PageCount(); ++page) sheet.GoToPage(page);
            return false;
        });
        wxCommandEvent preferences(wxEVT_MENU, qres::WxId(qres::ID_PREFERENCES));
        App().MainFrame()->ProcessWindowEvent(preferences);
        qsettings::gui::SetSheetRunner({});
        // These two messages answer a wrong entry, which the walk through the pages never makes,
        // so they are looked up by hand.
        qres::Tr(qsettings::kNotAnInteger);
        qres::Tr(qsettings::kFontOutOfRange);
        { CPlacePickDlg pick(App().MainFrame()); }
        { CPlacesDlg places(App().MainFrame()); }
        { CAboutDlg about(App().MainFrame()); }
        // From here on nothing may write into the set, which goes out of scope with this call.
        qres::SetTextObserver({});
        return texts;
    }
};

TEST_F(CatalogsTest, EveryTextShownHasItsTranslationInEveryLanguage) {
    ASSERT_TRUE(Start());
    const std::set<std::string> texts = TextsShown();
    // A walk that reached nothing would pass the loop below with nothing to check. The minimum
    // size and the three known texts rule that out.
    EXPECT_GT(texts.size(), 150u) << "the walk reached the menus, the sheet and the dialogs";
    EXPECT_TRUE(texts.count("Parametri orologio") && texts.count("Lingua") && texts.count("Lista di luoghi"));
    for (const char* bundle : kBundles) {
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + bundle)) << bundle;
        // Find gives null for a text without an entry. EXPECT goes on after a failure, so one run
        // lists all the gaps of all bundles, while a bundle that cannot be loaded ends the test at
        // once.
        for (const std::string& text : texts) EXPECT_NE(catalog.Find(text), nullptr) << bundle << ": " << text;
    }
}

// The texts of the printed pages, the technical sheet, the reverse design and the reasons of a
// file that could not be read or written come from tables of their own (Windows-1252 or UTF-8)
// and reach the translation only when a page, a search or a failed file needs them: each has its
// entry in each catalog, as have the print options, reverse design, 1:X scale (PDF and print),
// illumination chart, resolution and shortcut dialogs.
TEST_F(CatalogsTest, EveryPageSheetAndReverseDesignTextHasItsTranslationInEveryLanguage) {
    ASSERT_TRUE(Start());
    std::set<std::string> texts;
    // Empty texts are left out, so the tables below can be read through without asking first which
    // entries are filled.
    const auto add = [&](const std::string& text) {
        if (!text.empty()) texts.insert(text);
    };
    // Both tables are read over the same span of ids, 40000 to 40399, and not from a list of known
    // ids. A text added within that span is therefore checked without a change here.
    for (int id = 40000; id < 40400; ++id) {
        add(qprint::ItalianPrintString(id));
        // The sheet's texts are Windows-1252 but the catalog's keys are UTF-8, so they are
        // converted first: the single byte EC for "ì" becomes C3 AC. Unconverted, an accented text
        // would not be found.
        add(qtext::Cp1252ToUtf8(ItalianSheetString(id)));
    }
    for (const auto& section : qprint::kSections) {
        add(section.caption);
        // The group may be null, and a std::string must not be made from a null pointer.
        if (section.group) add(section.group);
    }
    // A kind's name and its entry in the list come from two sources and may be worded differently,
    // so both are added.
    for (int kind = 0; kind < kLineKindCount; ++kind) {
        add(qreverse::LineKindName(kind));
        add(qreverse::kLineKindList[kind]);
    }
    // Points are treated like lines: both wordings of each kind need an entry.
    for (int kind = 0; kind < kPointKindCount; ++kind) {
        add(qreverse::PointKindName(kind));
        add(qreverse::kPointKindList[kind]);
    }
    for (int reason = 0; reason < 7; ++reason) add(qreverse::StopReasonText(reason));
    for (int slot = 0; slot < qreverse::kSlotCount; ++slot) add(qreverse::SlotName(slot));
    for (const char* message : {qreverse::kMsgEmptyStart, qreverse::kMsgNoUnknowns,
                                qreverse::kMsgTooFewEquations, qreverse::kMsgConfirmStop})
        add(message);
    for (const std::string& reason : qfile::ReasonTexts()) add(reason);
    // From here the set also takes what the dialogs look up while they are built. None of them is
    // shown: each is made in a block of its own and destroyed before the next, since its
    // constructor does the lookups.
    qres::SetTextObserver([&](const char* italian) {
        add(italian);
    });
    { CPrintOptionsDlg options(App().MainFrame()); }
    { CLineParamsDlg line(App().MainFrame(), qreverse::LineEdit{}); }
    { CPointParamsDlg point(App().MainFrame(), qreverse::PointEdit{}); }
    { CSearchRangeDlg ranges(App().MainFrame(), std::array<double, 12>{}); }
    { CReverseDesignDlg reverse(App().MainFrame()); }
    { CPdfScaleDlg scale(App().MainFrame()); }
    { CScaleFactorDlg sheets(App().MainFrame()); }
    { CIlluminationCartesianDlg cartesian(App().MainFrame()); }
    { CIlluminationPolarDlg polar(App().MainFrame()); }
    { CResolutionDlg resolution(App().MainFrame()); }
    { CKeyboardHelpDlg keys(App().MainFrame()); }
    { CComputeDeclination wizard(App().MainFrame(), "wizard"); }
    { CToolsDlg tools(App().MainFrame()); }
    {
        // Declared before the dialog, so that it is destroyed after it: the dialog is handed the
        // view and the clock that live in here.
        SimulatedView s;
        CSimulationDlg simulation(App().MainFrame(), s.view, s.clock);
    }
    // The observer refers to the set through the local lambda, so it goes before the checks and
    // before either leaves scope.
    qres::SetTextObserver({});
    EXPECT_GT(texts.size(), 200u);
    // Known texts show that the tables were really read. Accented letters are written as UTF-8
    // bytes, the form they have in the set after conversion.
    EXPECT_TRUE(texts.count("Mezzod\xC3\xAC") && texts.count("Tabella lemniscata") && texts.count("ORA ITALICA") &&
                texts.count("spazio esaurito sul disco"));
    for (const char* bundle : kBundles) {
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + bundle)) << bundle;
        for (const std::string& text : texts) EXPECT_NE(catalog.Find(text), nullptr) << bundle << ": " << text;
    }
}

// Every header of every table window, in every language, fits its cell: the window cuts a text
// to its cell's width ("distance" would read "distanc"). The Italian "distanza" is cut so.
TEST_F(CatalogsTest, EveryTableHeaderFitsItsCellInEveryLanguage) {
    ASSERT_TRUE(Start());
    // This is the document's own dial, taken by reference, so the changes of type below act on the
    // application's data. The fixture shuts the application down after the test.
    DialData& dial = App().Document()->Dial();
    dial.ParametersDefined = 1;
    for (const char* bundle : kBundles) {
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + bundle)) << bundle;
        // These texts refer to the catalog of this pass and must not be kept for the next one.
        const qtables::Texts texts = TextsOf(catalog);
        std::set<std::string> cut;
        // Characters are counted, not bytes: the Czech "čer" takes 4 bytes but 3 characters, and
        // fits a cell of 3. "distance" has 8 and is cut in a cell of 7. A head with a width of 0
        // or less is not checked.
        const auto check = [&](const std::string& text, int width) {
            if (width > 0 && qtext::Utf8Length(text) > static_cast<std::size_t>(width)) cut.insert(text);
        };
        // The dial is computed again after each change of type, before any table is built from it.
        // All types from 0 to 14 are tried, since the tables a dial has depend on its type.
        for (int type = 0; type <= 14; ++type) {
            dial.DialType = DialKindOf(type);
            dial.ComputeDial();
            for (int f = 0; f < qtables::kFamilyCount; ++f)
                for (bool sun : {false, true}) {
                    qtables::TableOptions options;
                    options.sunCoordinates = sun;
                    const auto table = qtables::BuildTableModel(static_cast<qtables::Family>(f), qtables::Form::Window,
                                                                dial, options, texts);
                    // No model comes back for a family that this dial does not have, and there is
                    // then nothing to measure.
                    if (!table) continue;
                    for (const auto& head : table->head1) check(head.window, head.width);
                    for (const auto& head : table->head2) check(head.window, head.width);
                }
        }
        // Texts are gathered in a set and told together, so a header that is too long is named
        // once for each language and not once for every dial type and table that uses it.
        EXPECT_TRUE(cut.empty()) << bundle << ": " << testing::PrintToString(cut);
    }
}

// The lemniscate tables mark their days with the months' short names, in the window and on the
// printed pages: each month has its own in every language (Czech June and July both read "čer"
// when the short name was the first three letters of the month's name).
TEST_F(CatalogsTest, EachMonthMarksTheLemniscatesWithItsOwnShortName) {
    ASSERT_TRUE(Start());
    DialData& dial = App().Document()->Dial();
    dial.DialType = DialKind::Vertical;
    dial.ComputeDial();
    dial.ParametersDefined = 1;
    for (const char* bundle : kBundles) {
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + bundle)) << bundle;
        const qtables::Texts texts = TextsOf(catalog);
        // The catalog is passed to the builder directly, so the application itself stays in
        // Italian throughout.
        const auto table = qtables::BuildTableModel(qtables::Family::Lemniscate, qtables::Form::Window, dial, {}, texts);
        ASSERT_TRUE(table) << bundle;
        std::set<std::string> window;
        // Only headers that begin with "1-", the first day of a month, are taken. The match is at
        // the very start of the text, so a header beginning "11-" or "21-" does not count.
        for (const auto& head : table->head1)
            if (head.window.rfind("1-", 0) == 0) window.insert(head.window);
        // The printed labels take no texts argument and use the shared lookup instead. It is set
        // to this catalog just for the loop and removed right after it, before the catalog it
        // refers to is gone.
        qtext::SetTextLookup(texts);
        std::set<std::string> printed;
        // The labels go by threes, so the indices 0, 3, 6 and so on up to 33 take one label from
        // each month.
        for (int month = 0; month < 12; ++month) printed.insert(qprint::LemniscateDayLabel(3 * month));
        qtext::SetTextLookup(nullptr);
        // A set keeps equal texts once: two months with the same short name would leave 11 instead
        // of 12.
        EXPECT_EQ(window.size(), 12u) << bundle << ": " << testing::PrintToString(window);
        EXPECT_EQ(printed.size(), 12u) << bundle << ": " << testing::PrintToString(printed);
    }
}

// The twilight lines' time of day ("mattino", "sera") shows whole in its box in every language:
// the box is as wide as the Italian needs, and "evening" read "evenin".
TEST_F(CatalogsTest, TheTwilightsTimeOfDayFitsItsBoxInEveryLanguage) {
    // Set before Start, in place of the fixture's temporary folder, so that the language switches
    // below find their bundles.
    qui::SetProgramPath(ProgramInBuildTree());
    ASSERT_TRUE(Start());
    // 0 is Italian, which needs no bundle, then English, Czech and Portuguese.
    for (int language : {0, 1, 2, 3}) {
        // The switch comes before the sheet is opened, so the sheet is built with the new
        // language's texts.
        App().SwitchLanguage(language);
        std::vector<std::string> cut;
        qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
            // As the user sees it: the sheet on the screen, then the page chosen.
            sheet.Show();
            // Pending events are handled here so that the sheet and its page have their real sizes
            // before anything is measured.
            wxTheApp->Yield(true);
            EXPECT_TRUE(sheet.GoToPage(4));
            wxTheApp->Yield(true);
            // The cast gives null both when no control has this id and when it is not a combo box.
            auto* box = dynamic_cast<wxComboBox*>(sheet.Page(4)->FindWindow(qparams::hourlines::kMorningEvening));
            EXPECT_NE(box, nullptr);
            // An ASSERT returns without a value and cannot be used in a lambda that returns bool,
            // so the null is first reported and then left by hand.
            if (!box) return false;
            // The width needed is that of the text plus what the box adds for its border and
            // arrow. With a text of 50 pixels and 30 for the rest, a box 70 wide would cut it, as
            // 80 is more than 70.
            for (const wxString& item : box->GetStrings())
                if (box->GetSizeFromTextSize(box->GetTextExtent(item).x).x > box->GetSize().x)
                    cut.push_back(item.utf8_string());
            return false;
        });
        Command(qres::ID_FILE_NEW);
        // The runner writes into a vector of this loop pass, so it is removed before the pass
        // ends.
        qparams::gui::SetSheetRunner({});
        EXPECT_TRUE(cut.empty()) << language << ": " << testing::PrintToString(cut);
    }
}

TEST_F(CatalogsTest, EachLanguageTranslatesMenusToolbarAndSheetLeavingNoTextInItalian) {
    qui::SetProgramPath(ProgramInBuildTree());
    ASSERT_TRUE(Start());
    CMainFrame* frame = App().MainFrame();
    // Each case pairs the language's number with its bundle, which is loaded a second time below
    // as an independent reference, and with two labels spelled out in full. The accelerator Ctrl+A
    // is the same in every language.
    const struct {
        int language;
        const char* bundle;
        const char* open;      // "&Apri...\tCtrl+A"
        const char* language_; // "Lingua"
    } cases[] = {{1, "quadrelioENU.mo", "&Open...\tCtrl+A", "Language"},
                 {2, "quadrelioCSY.mo", "&Otevřít...\tCtrl+A", "Jazyk"},
                 {3, "quadrelioPTB.mo", "&Abrir...\tCtrl+A", "Idioma"}};
    for (const auto& c : cases) {
        App().SwitchLanguage(c.language);
        // Without its bundle a language would leave the texts in Italian, and every later check
        // would fail for that one reason, so the test stops here.
        ASSERT_TRUE(App().LanguageLoaded) << c.bundle;
        EXPECT_EQ(frame->Language, c.language);
        // The menu bar is asked for anew after each switch and not kept from one language to the
        // next.
        wxMenuBar* bar = frame->GetMenuBar();
        EXPECT_EQ(bar->GetLabel(qres::WxId(qres::ID_FILE_OPEN)), wxString::FromUTF8(c.open));
        EXPECT_EQ(bar->GetMenuLabel(4), wxString::FromUTF8(c.language_));
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + c.bundle));
        // A label still equal to an Italian text that the catalog translates differently was
        // left untranslated.
        std::vector<wxString> labels;
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
            labels.push_back(bar->GetMenuLabel(i));
            Labels(bar->GetMenu(i), labels);
        }
        // The toolbar's texts are its tooltips, which the walk through the windows does not reach,
        // so they are asked for by command id.
        for (int id : {qres::ID_FILE_NEW, qres::ID_FILE_OPEN, qres::ID_FILE_SAVE, qres::ID_FILE_PRINT,
                       qres::ID_HELP_CONTENTS, qres::ID_LANGUAGE_ITALIAN})
            labels.push_back(frame->ToolBar->GetToolShortHelp(qres::WxId(id)));
        // The labels are collected inside the runner, while the sheet exists. Every page is turned
        // to first, so that what it shows on being reached is there to be read.
        qparams::gui::SetSheetRunner([&](CPropSheet& sheet) {
            for (int page = 0; page < sheet.PageCount(); ++page) sheet.GoToPage(page);
            labels.push_back(sheet.GetTitle());
            Labels(&sheet, labels);
            return false;
        });
        wxCommandEvent parameters(wxEVT_MENU, qres::WxId(qres::ID_FILE_NEW));
        frame->ProcessWindowEvent(parameters);
        qparams::gui::SetSheetRunner({});
        qsettings::gui::SetSheetRunner([&](CPreferences& sheet) {
            for (int page = 0; page < sheet.PageCount(); ++page) sheet.GoToPage(page);
            labels.push_back(sheet.GetTitle());
            Labels(&sheet, labels);
            return false;
        });
        wxCommandEvent preferences(wxEVT_MENU, qres::WxId(qres::ID_PREFERENCES));
        frame->ProcessWindowEvent(preferences);
        qsettings::gui::SetSheetRunner({});
        // The parameter takes a temporary, so each dialog below is built, read and destroyed
        // within one statement. Its title is added by hand, since the walk takes labels only from
        // controls.
        const auto dialogLabels = [&](wxDialog&& dialog) {
            labels.push_back(dialog.GetTitle());
            Labels(&dialog, labels);
        };
        dialogLabels(CPrintOptionsDlg(frame));
        dialogLabels(CReverseDesignDlg(frame));
        dialogLabels(CSearchRangeDlg(frame, std::array<double, 12>{}));
        dialogLabels(CPdfScaleDlg(frame));
        dialogLabels(CScaleFactorDlg(frame));
        dialogLabels(CIlluminationPolarDlg(frame));
        dialogLabels(CComputeDeclination(frame, "wizard"));
        dialogLabels(CToolsDlg(frame));
        // Kept as a named object because the dialog built from it uses its view and clock for as
        // long as it lives.
        SimulatedView simulated;
        dialogLabels(CSimulationDlg(frame, simulated.view, simulated.clock));
        // As with the other walks, a minimum count keeps the loop below from passing on an almost
        // empty list.
        EXPECT_GT(labels.size(), 150u);
        for (const wxString& label : labels) {
            const std::string text = label.utf8_string();
            const std::string* translation = catalog.Find(text);
            // A label fails when it is itself a key with a different translation. With the English
            // bundle, "Lingua" left in a menu is found as "Language" and fails. A label that is no
            // key gives null and passes, and so does a word that is the same in both languages.
            EXPECT_TRUE(!translation || *translation == text) << c.bundle << ": " << text;
        }
    }
    // Going back to Italian must undo the last switch in the frame that is already open.
    App().SwitchLanguage(0);
    EXPECT_EQ(frame->GetMenuBar()->GetLabel(qres::WxId(qres::ID_FILE_OPEN)), "&Apri...\tCtrl+A");
}

// The messages the models build with their values (the status bar's size, the reverse design's
// messages and report, the declination wizard's page 4, the sheet's and the places' prompts, the
// data and DEM file faults, a placemark that cannot be pasted) are translated as their format
// before the values go in: each comes out in the language chosen, and every text it looks up is
// in every catalog.
TEST_F(CatalogsTest, MessagesBuiltWithTheirValuesFollowTheLanguage) {
    qui::SetProgramPath(ProgramInBuildTree());
    ASSERT_TRUE(Start());
    // The folder does not exist, so reading from this path and writing to it both fail, and with
    // the same reason.
    const std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "no-such-folder" / "x.asc";
    const std::filesystem::path dem = WriteBytes("unknown-key.asc", "ncols 2\nfoo 3\n");
    // Each message is a function and not a text, because it is built four times: in Italian,
    // English, Czech and Italian again. It must make its own objects each time and give the same
    // result whenever it is called in the same language.
    const struct {
        const char* what;
        std::function<std::string()> message;
        std::string english;
    } cases[] = {
        {"status bar size",
         [] {
             StatusHost host;
             DialData dial;
             dial.ParametersDefined = 1;
             // The dial's sides give the expected size: 10 - (-10) = 20 across and 5 - (-5) = 10
             // high.
             dial.XMin = -10, dial.XMax = 10, dial.YMin = -5, dial.YMax = 5;
             qrender::DialViewState view;
             view.Scale = 1000;
             view.VisibleRect = {-10, 10, -10, 10};
             qview::ViewInteraction(view, dial, host).OnMouseMove(1000, 500);
             return host.panes[3];
         },
         "(W x H) = (20.00 x 10.00)"},
        {"a parameter that is no number",
         [] {
             qreverse::ReverseDesign d;
             d.Texts[qreverse::kLatitude] = "a";
             double v[5];
             std::string message;
             d.InsertionValues(v[0], v[1], v[2], v[3], v[4], message);
             return message;
         },
         "The value of latitude is not a number"},
        {"a search step of zero",
         [] {
             // The numbers go in threes: start, end and step. Latitude comes first, from 30 to 50
             // with a step of 0, which would never get to the end.
             std::string message;
             qreverse::RangesWalkable({30, 50, 0, -10, 10, 1, -90, 90, 5, 90, 90, 1}, &message);
             return message;
         },
         "Latitude: the step must be greater than zero"},
        {"the search report",
         [] {
             qreverse::ReverseDesign d;
             d.ZoneHours = 99;
             d.ApplyOpeningRules();
             d.Points[0] = CMeasuredPoint{1, 1.5, 19, 0, 12, 0};
             d.Points[1] = CMeasuredPoint{1, 0, 0, 0, 12, 0};
             d.Holds = {1, 1, 1, 1, 0, 1, 1};
             d.Texts[qreverse::kGnomon] = "25";
             qreverse::SearchHooks hooks;
             hooks.fit = [](qreverse::ReverseDesign&, double* p, int, int, int, double* info) {
                 p[0] = 1;
                 p[1] = -5;
                 info[1] = 0.25;
                 info[3] = 1.5e-7;
                 info[6] = 2;
                 return 7;
             };
             const std::string report = d.SearchAndFit(false, hooks).report;
             // Only the part before the first "err[" is compared. What follows is left out of the
             // expected text.
             return report.substr(0, report.find("err["));
         },
         "no. of iterations : 7\r\n\r\n"
         "stopped by : last step in the vector of unknowns below the minimum threshold\r\n\r\n"
         "RMS error / gnomon : 0.010000\r\n\r\n"
         "last step in the vector of unknowns : 1.500000e-007\r\n\r\n"},
        {"the wizard's solar values", [] { return qtools::SolarLines(-104.49, 23.44, -48.21, 61.59); },
         "EoT = -104.49 sec\ndeclination = +23.44 degrees\nazimuth = -48.21 degrees\naltitude = +61.59 degrees"},
        {"the wizard's declination", [] { return qtools::DeclinationLine(20.5); }, "20.50  ( 20:30:00)  west"},
        {"a number out of range", [] { return qtext::PromptRange(-90, 90); }, "Type a number between -90 and 90."},
        {"a placemark off the globe",
         [] {
             // KML writes the longitude first, so "200,45,0" is longitude 200, beyond the limit of
             // 180, with a valid latitude of 45.
             qparams::KmlPlacemark placemark;
             std::string refusal;
             qparams::ParseKmlPlacemark(
                 "<name>KmlFile</name><Placemark><name>x</name><coordinates>200,45,0</coordinates>", placemark,
                 &refusal);
             return refusal;
         },
         "Cannot paste the place on the clipboard: the longitude 200 is out of range (-180 to 180)."},
        {"a place name too long", [] { return qparams::CheckPlaceName(std::string(60, 'a')); },
         "Do not type more than 50 characters."},
        {"a window side too short",
         [] {
             DialParameters p = DefaultParameters();
             // Equal ends give a side of 0, below the minimum of 0.001.
             p.XMin = p.XMax = 5;
             return OutOfRangeText(FirstBadParameter(p), p);
         },
         "the side from XMin (5) to XMax (5) is too short: the minimum is 0.001"},
        {"a window side the wrong way round",
         [] {
             DialParameters p = DefaultParameters();
             // Here the side is 5 - 6 = -1. A reversed side has a message of its own, different
             // from that of a side too short.
             p.YMin = 6, p.YMax = 5;
             return OutOfRangeText(FirstBadParameter(p), p);
         },
         "YMax (5) must be greater than YMin (6)"},
        {"the sheet's sides too short",
         [] {
             // Three refusals are joined in one text: a width of 0, then a height of 0.0005 with a
             // good width, then the same height on a shepherd's dial, where the wording changes to
             // the height of the cylinder.
             qparams::PagePlane plane;
             plane.DialType = DialKind::Vertical;
             plane.Width = 0;
             plane.Height = 10;
             std::string refusals = plane.Leave() + "\n";
             plane.Width = 10;
             plane.Height = 0.0005;
             refusals += plane.Leave() + "\n";
             plane.DialType = DialKind::ShepherdByDeclination;
             return refusals + plane.Leave();
         },
         "The horizontal side of the dial is too short: the minimum is 0.001\n"
         "The vertical side of the dial is too short: the minimum is 0.001\n"
         "The height of the cylinder is too small: the minimum is 0.001"},
        {"a data file too short",
         [] {
             MeasuredLines lines{};
             MeasuredPoints points{};
             std::string message;
             // The data is the single byte "x", hence the 1 in the message.
             qreverse::DecodeReverseData("x", lines, points, message);
             return message;
         },
         "Data file too short: 1 bytes"},
        {"a DEM file with an unknown key",
         [&] { return qhorizon::ReadAscFile(dem, qhorizon::AscSink{}).message; },
         "Invalid DEM file: unknown keyword \xC2\xAB" "foo\xC2\xBB on line 2."},
        {"a DEM file that is not there",
         [&] { return qhorizon::ReadAscFile(missing, qhorizon::AscSink{}).message; },
         "Cannot open the DEM file " + missing.string() + ": the file or folder does not exist."},
        {"a measured line in the reverse design's list",
         [] {
             CReverseDesignDlg reverse(nullptr);
             CMeasuredLine& line = reverse.Design.Lines[0];
             line.PointCount = 5;
             line.Kind = 0;
             line.Hour = 10;
             reverse.TransferDataToWindow();
             return reverse.LineSummaryEdit(0)->GetValue().utf8_string();
         },
         "French - hour 10.0 - 5 points"},
        {"a profile that cannot be saved",
         [&] {
             std::string error;
             qhorizon::WriteProfileFile(missing, 45, -7, qhorizon::HorizonProfile{}, error);
             return error;
         },
         "Cannot save the profile in " + missing.string() + ": the file or folder does not exist."},
    };
    std::set<std::string> looked;
    std::vector<std::string> italian;
    // The observer is in place only for the first run, made while the program is still in Italian.
    // That run gives both the reference texts and the list of formats that every bundle must hold.
    qres::SetTextObserver([&](const char* text) {
        if (*text) looked.insert(text);
    });
    // The order of the cases is kept, so italian[i] belongs to cases[i] in the comparisons below.
    for (const auto& c : cases) italian.push_back(c.message());
    qres::SetTextObserver({});
    for (const char* bundle : kBundles) {
        qres::MoCatalog catalog;
        ASSERT_TRUE(catalog.LoadFile(std::string(QUADRELIO_BINARY_DIR) + "/app/" + bundle)) << bundle;
        for (const std::string& text : looked) EXPECT_NE(catalog.Find(text), nullptr) << bundle << ": " << text;
    }
    App().SwitchLanguage(1);
    // English is compared in full, with the values in their places.
    for (const auto& c : cases) EXPECT_EQ(c.message(), c.english) << c.what;
    App().SwitchLanguage(2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string czech = cases[i].message();
        // Czech has no expected text here. It must differ from the Italian, which would mean no
        // translation, and from the English, which would mean a text left over from the language
        // before.
        EXPECT_NE(czech, italian[i]) << cases[i].what;
        EXPECT_NE(czech, cases[i].english) << cases[i].what;
    }
    App().SwitchLanguage(0);
    // Back in Italian each message must equal that of the first run, which shows that nothing of
    // the other languages was kept.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].message(), italian[i]) << cases[i].what;
    // Two messages are also checked word for word, so that the references themselves are known to
    // be Italian. They are picked by position, so a case put in front of them would shift these
    // indices.
    EXPECT_EQ(italian[1], "Il valore di latitudine non \xC3\xA8 un numero");
    EXPECT_EQ(italian[0], "(L x A) = (20.00 x 10.00)");
}

}  // namespace
