// The view needs no application object: everything it borrows comes from the services it is
// made with (toolkit started bare, as every window test does).
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "platform/canvas/wx/WxHeadless.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"
#include "settings/UserSettings.h"
#include "view/gui/ScioteraView.h"
#include "widgets/gui/AppServices.h"

namespace {

class ViewWithoutApp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qcanvas::StartWxForDrawing()) << "no display";
        settings.SetDefaultSettings();
        services.settings = &settings;
        services.settingsStore = std::filesystem::path();  // nothing kept between runs
        frame = new wxFrame(nullptr, wxID_ANY, "test");
        services.hostFrame = frame;
        services.message = [this](const wxString& text, const wxString& caption, long, wxWindow*) {
            messages.push_back(caption.utf8_string() + ": " + text.utf8_string());
            return wxOK;
        };
        auto* doc = new CScioteraDoc(services);
        view = new CScioteraView(services);
        view->SetDocument(doc);
        ASSERT_TRUE(view->OnCreate(doc, 0));
    }
    void TearDown() override {
        if (view) {
            view->OnClose(true);
            delete view;  // the document goes with its last view
        }
        if (frame) frame->Destroy();
    }
    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, qres::WxId(id));
        view->ProcessEvent(event);
    }

    UserSettings settings;
    qui::AppServices services;
    wxFrame* frame = nullptr;
    CScioteraView* view = nullptr;
    std::vector<std::string> messages;
};

TEST_F(ViewWithoutApp, DrawsInTheServicesFrameAndTellsThroughTheirMessages) {
    ASSERT_NE(wxDynamicCast(wxTheApp, wxApp), nullptr);
    ASSERT_NE(view->Canvas(), nullptr);
    EXPECT_EQ(view->Canvas()->GetParent(), frame);
    EXPECT_EQ(view->GetFrame(), frame);
    ASSERT_NE(view->Dial(), nullptr);
    ASSERT_FALSE(view->Dial()->ParametersDefined);

    // Commands on a dial not yet computed refuse with the program's message, in the services'
    // box and nowhere else.
    const std::string refusal = qres::Str(qres::IDS_ERROR_CAPTION).utf8_string() + ": " +
                                qres::Str(qres::IDS_DEFINE_PARAMETERS).utf8_string();
    Command(qres::ID_STYLE_DESIGN);
    Command(qres::ID_COPY_DIAL_GRAPHIC);
    EXPECT_EQ(messages, (std::vector<std::string>{refusal, refusal}));
}

}  // namespace
