#include "widgets/gui/MaskEdit.h"

#include <wx/utils.h>

CMaskEdit::CMaskEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     long style) {
    Create(parent, id, pos, size, style);
}

bool CMaskEdit::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style) {
    if (!wxTextCtrl::Create(parent, id, wxString(), pos, size, style)) return false;
    Bind(wxEVT_CHAR, &CMaskEdit::OnChar, this);
    Bind(wxEVT_KEY_DOWN, &CMaskEdit::OnKeyDown, this);
    return true;
}

void CMaskEdit::PullFromWindow() {
    const std::string text = GetValue().ToStdString(wxConvUTF8);
    long from = 0, to = 0;
    GetSelection(&from, &to);
    if (text != model_.WindowText()) {
        // Pasted or program-set text: take it as it is (it is checked when it is read).
        const std::string keep = model_.Text;
        model_.SetWindowText(text);
        model_.Text = keep;
    }
    model_.SetSel(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

void CMaskEdit::PushToWindow() {
    const wxString text = wxString::FromUTF8(model_.WindowText());
    if (GetValue() != text) ChangeValue(text);
    long from = static_cast<long>(model_.SelStart()), to = static_cast<long>(model_.SelEnd());
    if (from == to)
        SetInsertionPoint(from);
    else
        SetSelection(from, to);
}

void CMaskEdit::HandleChar(int ch) {
    PullFromWindow();
    const std::string before = model_.WindowText();
    const int beeps = model_.Beeps();
    model_.OnChar(ch);
    PushToWindow();
    if (model_.Beeps() != beeps) wxBell();
    // The window text is written with ChangeValue, which tells nobody: a key that changed it
    // is a change by the user, which the dialogs listening for text changes must hear of.
    if (model_.WindowText() != before) {
        wxCommandEvent changed(wxEVT_TEXT, GetId());
        changed.SetEventObject(this);
        changed.SetString(GetValue());
        ProcessWindowEvent(changed);
    }
}

bool CMaskEdit::HandleKeyDown(int key) {
    if (model_.UseMask != 0 && (key == qmask::KeyInsert || key == qmask::KeyDelete)) return true;
    return false;
}

void CMaskEdit::RestoreSelectionDeletedByTheWindow() {
    const long from = beforeKeyFrom_, to = beforeKeyTo_;
    beforeKeyFrom_ = beforeKeyTo_ = 0;
    if (from >= to || static_cast<std::size_t>(to) > beforeKeyText_.size()) return;
    wxString deleted = beforeKeyText_;
    deleted.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    if (GetValue() != deleted) return;
    ChangeValue(beforeKeyText_);
    SetSelection(from, to);
}

void CMaskEdit::OnChar(wxKeyEvent& event) {
    if (model_.UseMask == 0 || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    RestoreSelectionDeletedByTheWindow();
    const int code = event.GetKeyCode();
    if (code == WXK_BACK) {
        HandleChar(qmask::KeyBackspace);
        return;
    }
    const wxChar uc = event.GetUnicodeKey();
    if (uc != WXK_NONE && uc >= 32 && uc <= 126) {
        HandleChar(static_cast<int>(uc));
        return;
    }
    // Tab, return, caret keys and characters beyond plain ASCII go to the control unchanged.
    event.Skip();
}

void CMaskEdit::OnKeyDown(wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    int key = 0;
    if (code == WXK_INSERT || code == WXK_NUMPAD_INSERT) key = qmask::KeyInsert;
    if (code == WXK_DELETE || code == WXK_NUMPAD_DELETE) key = qmask::KeyDelete;
    if (key != 0 && HandleKeyDown(key)) return;
    // GTK's input method deletes a selection before the typed character reaches OnChar: keep
    // what the window holds, so that the mask decides what the key does.
    beforeKeyText_ = GetValue();
    GetSelection(&beforeKeyFrom_, &beforeKeyTo_);
    event.Skip();
}

void CMaskEdit::SetAngle(double x) {
    model_.SetAngle(x);
    PushToWindow();
}

double CMaskEdit::GetAngle() {
    PullFromWindow();
    return model_.GetAngle();
}

std::string& CMaskEdit::GetTextBuffer(std::size_t length) {
    PullFromWindow();
    return model_.GetTextBuffer(length);
}

void CMaskEdit::SetFirstFieldMax(int n) { model_.SetFirstFieldMax(n); }

void CMaskEdit::SendChar(int ch) {
    PullFromWindow();
    model_.SendChar(ch);
    PushToWindow();
}

void CMaskEdit::SetProgramText(const std::string& text) {
    model_.SetProgramText(text);
    PushToWindow();
}

CAngleEdit::CAngleEdit() { model_ = qmask::MaskEditModel::Angle(); }

CAngleEdit::CAngleEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style) {
    model_ = qmask::MaskEditModel::Angle();
    Create(parent, id, pos, size, style);
}
