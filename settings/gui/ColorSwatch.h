#pragma once
// CColorSwatch: a small window that shows one colour of a line-style page, beside its row's
// width edit. A click inside its span opens the colour dialog at its colour; OK there changes
// the colour (in the model the swatch shows) and repaints the swatch, Cancel leaves it.
#include <cstdint>
#include <functional>
#include <optional>

#include <wx/window.h>

class wxTextCtrl;

class CColorSwatch : public wxWindow {
public:
    // Shows and edits `*color` (0x00BBGGRR), which outlives the swatch; sits beside `edit`,
    // a sibling window.
    CColorSwatch(wxWindow* page, std::int32_t* color, wxTextCtrl* edit);

    std::int32_t Color() const { return *color_; }
    // Moves the swatch to its place beside its edit.
    void PlaceBesideEdit();
    // What a left-button release at `point` (the swatch's client coordinates) does: inside the
    // span, the colour dialog. True when the dialog was opened.
    bool Click(const wxPoint& point);

    // Chooses a colour starting from `start`; nothing when cancelled. The default runs
    // wxColourDialog (full, any colour); tests replace it (empty: the dialog again).
    using Chooser = std::function<std::optional<std::int32_t>(wxWindow* parent, std::int32_t start)>;
    static void SetChooser(Chooser chooser);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    std::int32_t* color_;
    wxTextCtrl* edit_;
};
