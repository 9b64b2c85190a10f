/*
 * Runs the whole program in the test process and checks what start-up, opening, saving, printing
 * verbs and exit leave behind. Project files are written into the test folder and settings into
 * the registry store first, then Start or OnInit brings the program up with its command line.
 * After that the tests look at the document, the main frame and the recorded message boxes, whose
 * reply is set beforehand in `answer`. What is saved at exit is read through a new store after
 * ShutDown, so the order store, start, shut down, read matters.
 */
#include <filesystem>
#include <fstream>

#include <wx/dnd.h>
#include <wx/gtk/print.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "AppFixture.h"
#include "app/gui/MainFrame.h"
#include "app/gui/Splash.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "document/RegistryParameters.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/registry/Registry.h"
#include "resources/CommandIds.h"
#include "settings/UserSettings.h"
#include "view/gui/ScioteraView.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDisplayKey = "Software\\Vellanor\\sciotera\\Settings\\Display";

TEST_F(AppTest, StartWithoutArgumentsMakesAnUncomputedNewProject) {
    ASSERT_TRUE(Start());
    ASSERT_NE(App().MainFrame(), nullptr);
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->DialComputed());
    EXPECT_EQ(doc->GetTitle(), "SenzaNome");
    EXPECT_EQ(App().MainFrame()->GetTitle(), "SenzaNome - Quadrelio");
    // The view is the document's one view, inside the main frame.
    ASSERT_NE(MainViewOf(*doc), nullptr);
    EXPECT_EQ(MainViewOf(*doc)->Canvas()->GetParent(), App().MainFrame());
    EXPECT_TRUE(App().MainFrame()->IsShown());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(App().HelpFile, "QuadrelioHelp.chm");
    EXPECT_EQ(App().MainFrame()->Language, 0);
}

// The program draws with cairo alone: opening the display loads no OpenGL (Mesa's software
// renderer alone maps some 50 MB).
TEST_F(AppTest, TheDisplayIsOpenedWithoutOpenGl) {
    ASSERT_TRUE(Start());
    // The maps file of the process lists each library mapped at this moment, those loaded at run
    // time included, so it is read only after the display has been opened.
    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.is_open());
    std::string line;
    while (std::getline(maps, line))
        for (const char* library : {"libGLX", "libLLVM", "_dri.so"})
            EXPECT_EQ(line.find(library), std::string::npos) << line;
}

TEST_F(AppTest, SplashShowsForTwoSecondsThenTheMainWindow) {
    // The clock starts before OnInit, so the measured time cannot be shorter than the time the
    // splash was up.
    const wxLongLong start = wxGetLocalTimeMillis();
    ASSERT_TRUE(App().OnInit());
    ASSERT_NE(App().Splash(), nullptr);
    EXPECT_TRUE(App().Splash()->IsShown());
    // OnInit returns with the splash alone; the main window is made later, from the events handled
    // in the loop below.
    EXPECT_EQ(App().MainFrame(), nullptr);
    // The ten-second bound turns a start that never finishes into a failed check instead of a test
    // that hangs.
    while (!App().MainFrame() && wxGetLocalTimeMillis() - start < 10000) {
        Yield();
        wxMilliSleep(20);
    }
    const wxLongLong elapsed = wxGetLocalTimeMillis() - start;
    ASSERT_NE(App().MainFrame(), nullptr);
    EXPECT_GE(elapsed, 2000);
    EXPECT_EQ(App().Splash(), nullptr);
    EXPECT_TRUE(App().MainFrame()->IsShown());
    ASSERT_NE(App().Document(), nullptr);
    EXPECT_FALSE(App().Document()->DialComputed());
}

TEST_F(AppTest, StartWithProjectOnCommandLineComputesTheDial) {
    const fs::path project = WriteProject("meridiana.qdl");
    ASSERT_TRUE(Start({project.string()}));
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front().text;
    EXPECT_TRUE(doc->DialComputed());
    EXPECT_EQ(doc->Dial().ParametersDefined, 1);
    // ComputeDial ran: the vertical dial's style length and the French noon line exist.
    EXPECT_GT(doc->Dial().AssoStileLength, 0.0);
    EXPECT_EQ(fs::path(doc->GetFilename().utf8_string()), project);
    EXPECT_EQ(App().DocManager()->GetFileHistory()->GetCount(), 1u);
}

TEST_F(AppTest, PrintVerbsOpenTheProjectAndPrintIt) {
    // The print verbs open the project, hand it to the print job (here a recorder instead of
    // the job's dialogs) and end.
    const fs::path project = WriteProject("stampa.qdl");
    std::vector<std::string> printed;
    App().SetCommandLinePrinter([&](CScioteraDoc& doc, const std::string& printer) {
        EXPECT_TRUE(doc.DialComputed());
        printed.push_back(printer);
    });
    // Start gives false because the program is to end after printing. The verb /p carries no
    // printer name, so the recorder gets an empty string.
    EXPECT_FALSE(Start({"/p", project.string()}));
    App().SetCommandLinePrinter(nullptr);
    EXPECT_EQ(printed, std::vector<std::string>{""});
}

TEST_F(AppTest, PrintVerbsPrintWithTheLoadedSettingsAndEndWhenPrintingIsThere) {
    const fs::path project = WriteProject("stampa.qdl", 1);
    {
        // The block ends the store's life before the program starts and reads the settings.
        qreg::Store store;
        auto key = store.CreateKey(kDisplayKey);
        ASSERT_TRUE(key->WriteInt("GnomonWidth", 55));
        ASSERT_TRUE(store.Commit());
    }
    std::vector<std::string> printed;
    App().SetCommandLinePrinter([&](CScioteraDoc& doc, const std::string& printer) {
        EXPECT_TRUE(doc.DialComputed());
        // The settings are in place before anything is drawn.
        EXPECT_EQ(App().DisplaySettings.GnomonWidth, 55);
        // Only the display key was written, so the printer's width keeps its default of 13 while
        // the display's becomes 55.
        EXPECT_EQ(App().PrinterSettings.GnomonWidth, 13);
        printed.push_back(printer);
    });
    // Of the three words after the path only the first, the printer's name, reaches the print job.
    EXPECT_FALSE(Start({"/pt", project.string(), "Laser", "drv", "lp0"}));
    App().SetCommandLinePrinter(nullptr);
    EXPECT_EQ(printed, std::vector<std::string>{"Laser"});
    EXPECT_EQ(App().MainFrame(), nullptr);
}

// Started from the desktop's print verb, the program shows its main window maximised, and the
// splash is gone, before the print job asks or says anything.
TEST_F(AppTest, PrintVerbsPrintOverTheMaximisedMainWindowWithTheSplashGone) {
    const fs::path project = WriteProject("stampa.qdl");
    // The state is copied while the print job runs, because the main frame no longer exists when
    // the checks are made.
    struct Seen {
        bool shown, splash;
        wxRect rect;
    };
    std::vector<Seen> seen;
    App().SetCommandLinePrinter([&](CScioteraDoc&, const std::string&) {
        CMainFrame* frame = App().MainFrame();
        seen.push_back({frame->IsShown(), App().Splash() != nullptr, frame->GetRect()});
    });
    // wx takes the arguments as writable char pointers, hence strings and not literals. The
    // closing null is not part of the count of 3.
    std::string program = "quadrelio", verb = "/p", file = project.string();
    char* args[] = {program.data(), verb.data(), file.data(), nullptr};
    App().argv.Init(3, args);
    App().argc = 3;
    const wxLongLong start = wxGetLocalTimeMillis();
    // OnInit is called directly here to go through the splash; printing comes later, from the
    // events handled in the loop.
    ASSERT_TRUE(App().OnInit());
    ASSERT_NE(App().Splash(), nullptr);
    while (seen.empty() && wxGetLocalTimeMillis() - start < 10000) {
        Yield();
        wxMilliSleep(20);
    }
    App().SetCommandLinePrinter(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].shown);
    // Maximised: without a window manager (Xvfb) only its size shows it, the screen's.
    EXPECT_EQ(seen[0].rect, wxGetClientDisplayRect());
    EXPECT_FALSE(seen[0].splash);
    EXPECT_EQ(App().Splash(), nullptr);
    EXPECT_EQ(App().MainFrame(), nullptr) << "the program ends after printing";
}

TEST_F(AppTest, TruncatedProjectOnCommandLineIsReportedAndANewProjectFollows) {
    const std::string good = GoodProjectBytes();
    // The first 100 bytes of a valid project: the file exists and can be read, but it ends too
    // early.
    const fs::path project = WriteBytes("troncato.qdl", good.substr(0, 100));
    // Start succeeds although the project was refused: a damaged file leads to a new project,
    // while a missing one ends start-up, as the next test shows.
    ASSERT_TRUE(Start({project.string()}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Formato file inatteso.");
    CScioteraDoc* doc = App().Document();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->DialComputed());
    EXPECT_EQ(doc->GetTitle(), "SenzaNome");
    EXPECT_TRUE(App().MainFrame()->IsShown());
}

TEST_F(AppTest, MissingProjectOnCommandLineEndsStartUpAfterTheMessage) {
    EXPECT_FALSE(Start({(dir / "manca.qdl").string()}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Impossibile aprire il documento.\n" +
                                    wxString::FromUTF8((dir / "manca.qdl").string()) +
                                    ": il file o la cartella non esiste.");
    EXPECT_EQ(App().MainFrame(), nullptr);
}

TEST_F(AppTest, UnreadableProjectsAtStartUpKeepTheStoredParameters) {
    {
        DialParameters stored = DefaultParameters();
        // A latitude stored beforehand shows whether a failed opening overwrites the stored
        // parameters, either at once or when they are saved at exit.
        stored.Latitude = 12.5;
        qreg::Store store;
        ASSERT_TRUE(SaveParametersToRegistry(stored, store));
        ASSERT_TRUE(store.Commit());
    }
    const fs::path truncated = WriteBytes("corto.qdl", GoodProjectBytes().substr(0, 60));
    // Two starts in one test: the missing file ends the first, and the truncated one lets the
    // second go on with a new project that holds the stored latitude.
    EXPECT_FALSE(Start({(dir / "manca.qdl").string()}));
    ASSERT_TRUE(Start({truncated.string()}));
    EXPECT_EQ(App().Document()->Dial().Latitude, 12.5);
    App().ShutDown();
    // Reading starts from the defaults and a new store, so 12.5 can come only from what was
    // stored, not from the running document.
    DialParameters read = DefaultParameters();
    qreg::Store store;
    LoadParametersFromRegistry(read, store);
    EXPECT_EQ(read.Latitude, 12.5);
}

TEST_F(AppTest, BadFileKeepsThePreviousProject) {
    // The second argument chooses the kind of dial: 1 is read back as Horizontal, 0 as Vertical.
    // The tests use it to tell which project is open.
    const fs::path good = WriteProject("buono.qdl", 1);
    DialParameters badParameters = DefaultParameters();
    // Just past the limit of 90 degrees. The file is complete and well formed, so it is refused
    // for its value, with another message than a truncated one gets.
    badParameters.Latitude = 90.000001;
    const fs::path bad = WriteBytes("latitudine.qdl", qdl::EncodeProject(badParameters));
    ASSERT_TRUE(Start({good.string()}));
    CScioteraDoc* doc = App().Document();
    ASSERT_TRUE(doc->DialComputed());
    EXPECT_FALSE(App().OpenProject(wxString::FromUTF8(bad.string())));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Error while reading file");
    // The document object itself stays the same and keeps its dial and file name; the bad file
    // must not leave half of its data in it.
    EXPECT_EQ(App().Document(), doc);
    EXPECT_TRUE(doc->DialComputed());
    EXPECT_EQ(doc->Dial().DialType, DialKind::Horizontal);
    EXPECT_EQ(fs::path(doc->GetFilename().utf8_string()), good);
}

TEST_F(AppTest, BadFileAfterANewProjectKeepsTheNewProject) {
    ASSERT_TRUE(Start());
    // Thirty bytes are too few for a project, and the new project has no file to fall back on, so
    // it must stay uncomputed and keep its default title.
    const fs::path bad = WriteBytes("rotto.qdl", GoodProjectBytes().substr(0, 30));
    EXPECT_FALSE(App().OpenProject(wxString::FromUTF8(bad.string())));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Formato file inatteso.");
    EXPECT_FALSE(App().Document()->DialComputed());
    EXPECT_EQ(App().Document()->GetTitle(), "SenzaNome");
}

TEST_F(AppTest, OpenFromMenuPathAndRecentFilesComputeTheDial) {
    const fs::path first = WriteProject("primo.qdl", 1);
    const fs::path second = WriteProject("secondo.qdl", 0);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(first.string())));
    EXPECT_TRUE(App().Document()->DialComputed());
    ASSERT_TRUE(App().OpenProject(wxString::FromUTF8(second.string())));
    EXPECT_EQ(App().Document()->Dial().DialType, DialKind::Vertical);
    // The recent-file list holds both, newest first; its second entry reopens the first.
    wxFileHistory* history = App().DocManager()->GetFileHistory();
    ASSERT_EQ(history->GetCount(), 2u);
    EXPECT_EQ(history->GetHistoryFile(0).utf8_string(), second.string());
    // The ids of the recent entries follow one another: 57616 is the newest, secondo.qdl, and
    // 57616 + 1 is primo.qdl, whose dial is horizontal.
    wxCommandEvent recent(wxEVT_MENU, qres::WxId(57616) + 1);
    App().ProcessEvent(recent);
    EXPECT_EQ(App().Document()->Dial().DialType, DialKind::Horizontal);
    EXPECT_TRUE(App().Document()->DialComputed());
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppTest, FileDroppedOnTheMainWindowOpens) {
    const fs::path project = WriteProject("trascinato.qdl", 1);
    ASSERT_TRUE(Start());
    auto* target = dynamic_cast<wxFileDropTarget*>(App().MainFrame()->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add(wxString::FromUTF8(project.string()));
    EXPECT_TRUE(target->OnDropFiles(10, 10, files));
    // Pending events are handled before the document is checked, so the test also holds if the
    // drop opens the file only after the handler has returned.
    Yield();
    EXPECT_TRUE(App().Document()->DialComputed());
    EXPECT_EQ(App().Document()->Dial().DialType, DialKind::Horizontal);
    EXPECT_EQ(fs::path(App().Document()->GetFilename().utf8_string()), project);
}

TEST_F(AppTest, EmptyProjectRefusesToSave) {
    ASSERT_TRUE(Start());
    const fs::path target = dir / "vuoto.qdl";
    // The refusal must come before the file is created, so that no empty file stays behind at the
    // target; the last check looks for it.
    EXPECT_FALSE(App().Document()->OnSaveDocument(wxString::FromUTF8(target.string())));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Definire prima i parametri dell'orologio !");
    EXPECT_EQ(messages[0].caption, "Errore");
    EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(AppTest, ComputedProjectSavesAndReopens) {
    const fs::path project = WriteProject("orig.qdl", 1);
    ASSERT_TRUE(Start({project.string()}));
    const fs::path copy = dir / "copia.qdl";
    ASSERT_TRUE(App().Document()->OnSaveDocument(wxString::FromUTF8(copy.string())));
    // Equal sizes show that nothing was dropped or added on the way through the document; opening
    // the copy then shows that it can be read.
    EXPECT_EQ(fs::file_size(copy), fs::file_size(project));
    EXPECT_TRUE(App().OpenProject(wxString::FromUTF8(copy.string())));
    EXPECT_TRUE(messages.empty());
}

TEST_F(AppTest, ModifiedProjectAsksBeforeOpeningAnother) {
    const fs::path project = WriteProject("uno.qdl", 1);
    const fs::path other = WriteProject("due.qdl", 0);
    ASSERT_TRUE(Start({project.string()}));
    // Setting the flag is enough to bring up the question; the dial itself is not changed.
    App().Document()->Modify(true);
    // The reply to the next message box. Cancel stops the opening, so OpenProject gives false and
    // the horizontal dial stays.
    answer = wxCANCEL;
    EXPECT_FALSE(App().OpenProject(wxString::FromUTF8(other.string())));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Salvare le modifiche a uno.qdl?");
    EXPECT_EQ(App().Document()->Dial().DialType, DialKind::Horizontal);
}

TEST_F(AppTest, StoredSettingsAreLoadedAtStartAndSavedAtExit) {
    {
        qreg::Store store;
        auto key = store.CreateKey(kDisplayKey);
        ASSERT_TRUE(key.has_value());
        ASSERT_TRUE(key->WriteInt("GnomonWidth", 77));
        ASSERT_TRUE(store.Commit());
    }
    ASSERT_TRUE(Start());
    EXPECT_TRUE(App().SettingsSet);
    EXPECT_EQ(App().DisplaySettings.GnomonWidth, 77);
    EXPECT_EQ(App().PrinterSettings.GnomonWidth, 13);
    // Zero is a value of its own here and must not be taken for "not set" when the settings are
    // saved.
    App().ClipboardSettings.GnomonWidth = 0;  // the preferences accept 0
    App().ShutDown();
    qreg::Store store;
    auto key = store.OpenKey("Software\\Vellanor\\sciotera\\Settings\\Clipboard");
    ASSERT_TRUE(key.has_value());
    // Starts at -1, so a read that leaves the variable alone cannot pass for the stored 0.
    std::int32_t width = -1;
    ASSERT_TRUE(key->ReadInt("GnomonWidth", width));
    EXPECT_EQ(width, 0);
}

TEST_F(AppTest, ExitBeforeSettingsWereSetWritesNoSettings) {
    // ShutDown runs without a start before it, so no settings were loaded. Writing them now would
    // store values nobody chose, and the display key must not appear.
    App().SettingsSet = false;
    App().ShutDown();
    qreg::Store store;
    EXPECT_FALSE(store.KeyExists(kDisplayKey));
}

TEST_F(AppTest, ThePrinterSetUpIsOneGtksPrintDialogsCanUse) {
    // GTK's print and page set-up dialogs take the set-up's native data for their own kind; a
    // set-up made with the application object, before the toolkit's printing started, held the
    // generic kind and both dialogs crashed the program.
    ASSERT_TRUE(Start());
    const wxPrintNativeDataBase* native = App().PrintSetup().GetNativeData();
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(native->IsKindOf(wxCLASSINFO(wxGtkPrintNativeData)));
}

}  // namespace
