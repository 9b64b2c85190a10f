#pragma once
// CMaskEdit: a single-line text control that accepts a key only where its mask allows it,
// overwrites instead of inserting, types the separators itself and keeps the numeric fields
// under their maxima (the rules are those of qmask::MaskEditModel). A key that changes the text
// raises wxEVT_TEXT as typing in any edit does; a text put in by the program raises none.
// CAngleEdit is its degrees:minutes:seconds form "000:00:00".
#include "widgets/MaskEditModel.h"

#include <string>

#include <wx/textctrl.h>

class CMaskEdit : public wxTextCtrl {
public:
    CMaskEdit() = default;
    CMaskEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // The control's members (UseMask, Text, Mask, Template, FieldMax1..3, LastValid, ...).
    qmask::MaskEditModel& Model() { return model_; }
    const qmask::MaskEditModel& Model() const { return model_; }

    // Shows x (0..360) as "%03d:%02d:%02d" and keeps it as Text and LastValid.
    void SetAngle(double x);
    // The window text read as "%3d:%2d:%2d"; NaN when it does not hold three numbers.
    double GetAngle();
    // Refreshes Text from the window and returns it with room for `length` characters.
    std::string& GetTextBuffer(std::size_t length);
    void SetFirstFieldMax(int n);
    // Sends a character past the checks.
    void SendChar(int ch);
    // Puts a text in as the program does: window text, Text and LastValid.
    void SetProgramText(const std::string& text);

    // The key handling, also for tests: one character message, one key-down message (true
    // when it was handled here).
    void HandleChar(int ch);
    bool HandleKeyDown(int key);

protected:
    qmask::MaskEditModel model_;

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void PullFromWindow();
    void PushToWindow();
    // Puts back the selection that the window deleted between the key-down and the character.
    void RestoreSelectionDeletedByTheWindow();

    wxString beforeKeyText_;
    long beforeKeyFrom_ = 0;
    long beforeKeyTo_ = 0;
};

class CAngleEdit : public CMaskEdit {
public:
    CAngleEdit();
    CAngleEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);
};
