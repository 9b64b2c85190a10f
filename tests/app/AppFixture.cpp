/*
 * Starts the real application inside a test and drives it without a user. SetUp must run before
 * Start, since it gives the temporary folder, the recorder of message boxes and the list of
 * languages that start-up works with. Commands and enabled states go to the main frame as events
 * handled on the spot, so a test can check the effect as soon as the call returns.
 */
#include "AppFixture.h"

#include <fstream>
#include <unistd.h>

#include <wx/app.h>
#include <wx/evtloop.h>

#include "app/gui/MainFrame.h"
#include "document/Parameters.h"
#include "document/ProjectFile.h"
#include "resources/CommandIds.h"
#include "widgets/gui/Help.h"

namespace fs = std::filesystem;

void AppTest::SetUp() {
    // The process id keeps two test runs on one machine (two build folders) apart.
    dir = fs::temp_directory_path() /
          ("quadrelio-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    qui::SetProgramPath((dir / "quadrelio").string());
    qui::SetMessageHandler([this](const qui::MessageRecord& m) {
        messages.push_back(m);
        // A box with yes and no buttons gets the test's choice, any other box is closed with OK.
        return (m.style & wxYES_NO) ? answer : wxOK;
    });
    // Only the neutral entry: no bundle unless a test makes one.
    App().CandidateLanguages = qlang::CandidateList();
    App().CandidateLanguages.AddSystemDefault();
}

void AppTest::TearDown() {
    // Shutting down comes first, so a box raised by it still reaches the recorder, which points to
    // this fixture.
    App().ShutDown();
    qui::SetMessageHandler(nullptr);
    qui::SetHelpLauncher(nullptr);
    fs::remove_all(dir);
}

bool AppTest::Start(const std::vector<std::string>& args) {
    if (!App().StartUpBegin()) return false;
    const bool started = App().StartUpRest(args);
    Yield();
    return started;
}

void AppTest::Yield() {
    // Handling an event may post another, so several rounds are run.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_ALL);
        else wxTheApp->Yield(true);
    }
}

std::string AppTest::GoodProjectBytes(int dialType) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKindOf(dialType);
    return qdl::EncodeProject(p);
}

fs::path AppTest::WriteBytes(const std::string& name, const std::string& bytes) {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

fs::path AppTest::WriteProject(const std::string& name, int dialType) {
    return WriteBytes(name, GoodProjectBytes(dialType));
}

void AppTest::Command(int id) {
    wxCommandEvent event(wxEVT_MENU, qres::WxId(id));
    event.SetEventObject(App().MainFrame());
    App().MainFrame()->ProcessWindowEvent(event);
}

bool AppTest::Enabled(int id) {
    wxUpdateUIEvent event(qres::WxId(id));
    event.SetEventObject(App().MainFrame());
    App().MainFrame()->ProcessWindowEvent(event);
    // When no handler set a state, the command counts as enabled.
    return event.GetSetEnabled() ? event.GetEnabled() : true;
}
