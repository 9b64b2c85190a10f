/*
 * Routes tab clicks, programmed moves and OK through one check, LeavePage on the page being left,
 * and calls EnterPage only once a move has gone ahead. FinishLayout adds the button row and binds
 * the events, so tabs and OK are not checked before it has run.
 */
#include "widgets/gui/PageSheet.h"

#include <wx/sizer.h>

#include "widgets/gui/DialogButtons.h"

int CPageSheet::PageCount() const { return static_cast<int>(GetBookCtrl()->GetPageCount()); }

int CPageSheet::ActivePage() const { return GetBookCtrl()->GetSelection(); }

bool CPageSheet::Leave(int index) {
    // With no page selected the index is -1, and nothing can refuse.
    if (index < 0 || index >= PageCount()) return true;
    return LeavePage(index);
}

bool CPageSheet::GoToPage(int index) {
    if (index == ActivePage()) return true;
    if (!Leave(ActivePage())) return false;
    // While set, both book handlers return at once, so this move cannot leave or enter a page
    // twice.
    switching_ = true;
    GetBookCtrl()->ChangeSelection(static_cast<size_t>(index));
    switching_ = false;
    EnterPage(index);
    return true;
}

bool CPageSheet::Confirm() { return Leave(ActivePage()); }

void CPageSheet::FinishLayout(wxWindowID helpId, std::initializer_list<wxButton*> more) {
    GetInnerSizer()->Add(qui::OkCancelHelpButtons(this, helpId, more), 0, wxEXPAND | wxALL, FromDIP(6));
    LayoutDialog();

    wxBookCtrlBase* book = GetBookCtrl();
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CPageSheet::OnPageChanging, this);
    book->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CPageSheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Confirm()) EndModal(wxID_OK);
    }, wxID_OK);
}

void CPageSheet::OnPageChanging(wxBookCtrlEvent& event) {
    if (switching_) return;
    if (!Leave(event.GetOldSelection())) event.Veto();
}

void CPageSheet::OnPageChanged(wxBookCtrlEvent& event) {
    if (switching_) return;
    const int index = event.GetSelection();
    if (index >= 0 && index < PageCount()) EnterPage(index);
}
