#pragma once
// The gnomon construction window: the column of lengths, angles and points of the dial's
// gnomon (render/StyleDesign) and the explanatory picture beside it (render/StylePictures),
// painted from the dial record at every paint. No controls; F1 opens the help topic.
#include <wx/dialog.h>

struct DialData;

class CStyleDesignDlg : public wxDialog {
public:
    explicit CStyleDesignDlg(wxWindow* parent);

    // The dial to explain; set by the opener before the window runs, not owned.
    const DialData* Dial = nullptr;

private:
    void OnPaint(wxPaintEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnKey(wxKeyEvent& event);
};
