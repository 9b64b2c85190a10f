/*
 * Sends the menu commands of the table families to one shared routine. Bind attaches two commands
 * for each family, and Run turns the command back into a table and passes it on with the current
 * dial and the single Window.
 */
#include "view/gui/TableCommands.h"

#include <wx/frame.h>

#include "resources/CommandIds.h"
#include "settings/UserSettings.h"
#include "tables/TableCommands.h"
#include "tables/gui/TableCommandUi.h"
#include "view/gui/ViewCommandHost.h"
#include "widgets/gui/Help.h"

void TableCommands::Bind(wxEvtHandler& handler) {
    Window.SetParent(view_.Services().hostFrame);
    Window.SetHelpOpener([this](wxWindow* owner, const std::string& topic) {
        qui::ShowHelpTopic(owner, view_.Services().HelpFile(), topic);
    });
    for (int family = 0; family < qtables::kFamilyCount; ++family) {
        const qtables::FamilyInfo& info = qtables::InfoOf(static_cast<qtables::Family>(family));
        // The lambda captures only this object and takes the command from the event, so it does
        // not depend on the loop's variables.
        for (int id : {info.windowCommand, info.clipboardCommand})
            handler.Bind(wxEVT_MENU, [this](wxCommandEvent& event) { Run(qres::CommandOf(event.GetId())); },
                         qres::WxId(id));
    }
}

void TableCommands::Run(int command) {
    const auto table = qtables::TableCommandOf(command);
    // A command that stands for no table is ignored.
    if (!table) return;
    const UserSettings* settings = view_.Services().settings;
    const bool sunCoordinates = settings && settings->GeneralSettings.ShowCoordParam != 0;
    qtables::gui::CTableCommandUi ui(view_.DrawingWindow(), Window);
    qtables::RunTableCommand(*table, view_.Dial(), sunCoordinates, ui, qtables::gui::InterfaceText);
}
