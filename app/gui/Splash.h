#pragma once
// The start-up splash: a picture window without caption, centred on the screen, with the
// product's name, the maker and the version drawn over the picture.
#include <wx/bitmap.h>
#include <wx/frame.h>

class CStartupSplash : public wxFrame {
public:
    CStartupSplash() = default;

    // Creates the window with picture `id` (185, the splash picture), centred on the screen.
    bool Create(int id);

    int VersionMajor = 0;
    int VersionMinor = 0;
    wxBitmap Bitmap;

    // The version line drawn on the picture: "v. %d.%d LE".
    static std::string VersionText(int major, int minor);

    // Shows the window at its place and size (some displays give a window without decorations
    // no size of its own when it is mapped).
    bool Show(bool show = true) override;

private:
    wxRect rect_;
    void OnPaint(wxPaintEvent& event);
};
