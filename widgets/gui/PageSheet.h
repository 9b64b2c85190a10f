#pragma once
// CPageSheet: a property sheet whose pages are checked when they are left. A tab click, a move
// made by the program (GoToPage) and OK all leave the active page first; a page that refuses
// (its own message shown, its field focused) stays, and the sheet with it. Each sheet says how
// its pages are left and entered, and may add buttons of its own beside "?".
#include <initializer_list>

#include <wx/bookctrl.h>
#include <wx/propdlg.h>

class wxButton;

class CPageSheet : public wxPropertySheetDialog {
public:
    int PageCount() const;
    int ActivePage() const;
    // Moves to another page as a tab click does. True when the page changed (or was active).
    bool GoToPage(int index);
    // What OK does before the sheet closes: the active page is left. True when it may close.
    bool Confirm();

protected:
    // The button row ("?" with id `helpId`, then `more`, children of the sheet; OK and Cancel),
    // the sheet's layout, and the watch on its tabs.
    void FinishLayout(wxWindowID helpId, std::initializer_list<wxButton*> more = {});
    // Page `index` is left: false keeps it. Entered: the page shows its values.
    virtual bool LeavePage(int index) = 0;
    virtual void EnterPage(int index) = 0;

private:
    bool Leave(int index);
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

    bool switching_ = false;
};
