#pragma once
// CPropSheet: the dial parameters sheet, a property sheet with seven pages over a
// qparams::SheetModel. The pages show and edit the model's members; leaving a page runs its
// checks and a failing check keeps the page (and the sheet) open with its message.
#include "params/SheetModel.h"

#include <string>

#include <wx/panel.h>

#include "widgets/gui/PageSheet.h"

// One page of the sheet.
class CSheetPage : public wxPanel {
public:
    CSheetPage(wxWindow* parent, qparams::SheetModel& model);
    // Model -> controls.
    virtual void Load() = 0;
    // Controls -> model; empty, or the message of a field that does not read.
    virtual std::string Save() = 0;
    // The page becomes the active one (enabling and labels by type, clipboard).
    virtual void Activate() { Load(); }
    // The page is left: Save and the page's checks; empty when it may be left.
    virtual std::string Leave() { return Save(); }

protected:
    qparams::SheetModel& model_;
};

class CPropSheet : public CPageSheet {
public:
    enum { ID_HELP_BUTTON = 101 };
    CPropSheet(wxWindow* parent, qparams::SheetModel& model);

    CSheetPage* Page(int index) const;
    // The "?" button's help topic for the active page.
    std::string HelpTopic() const;

private:
    bool LeavePage(int index) override;
    void EnterPage(int index) override;
    void OnHelpButton(wxCommandEvent& event);

    qparams::SheetModel& model_;
};
