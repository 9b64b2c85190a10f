#pragma once
// What the main view shows, for the tests that run the program: the view's paint of its whole
// client area, and the measures the tests take of it.
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

#include "view/gui/ScioteraView.h"

inline wxImage PaintView(CScioteraView* view) {
    const wxSize client = view->Canvas()->GetClientSize();
    wxBitmap bitmap(client.x, client.y, 24);
    {
        wxMemoryDC dc(bitmap);
        view->PaintWindow(dc);
    }
    return bitmap.ConvertToImage();
}

inline bool SameImage(const wxImage& a, const wxImage& b) {
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

// Pixels in the colour of the French hours (display styles: 238, 191, 26) or near it.
inline int FrenchPixels(const wxImage& image) {
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            n += image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 150 && image.GetGreen(x, y) < 225 &&
                 image.GetBlue(x, y) < 120;
    return n;
}
