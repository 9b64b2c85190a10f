#pragma once
// The application tests' fixture with a project opened in the main view.
#include "AppFixture.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "view/gui/ScioteraView.h"

class ViewAppTest : public AppTest {
protected:
    // Starts the program on a computed vertical dial; nullptr when it could not.
    CScioteraView* OpenedView() {
        if (!Start({WriteProject("meridiana.qdl").string()})) return nullptr;
        CScioteraDoc* doc = App().Document();
        if (!doc || !doc->Dial().ParametersDefined) return nullptr;
        return MainViewOf(*doc);
    }
};
