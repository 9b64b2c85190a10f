#pragma once
// The local horizon's drawings on a wx device context, shared by the windows and the tests:
// the map of the window of heights (an image built once per load, drawn scaled into its frame)
// with the place's marker, and the plot of the profile.
#include <wx/dc.h>
#include <wx/image.h>

#include "charts/horizon/HorizonProfile.h"

namespace qhorizon::gui {

// The window of heights as a 1500 × 1500 image, north up, in the map's colour bands.
wxImage MapImage(const HeightWindow& window);

// The map in `area` (the part of the dialog left of its fields): a white frame inset by a
// twentieth of the area, the image scaled into it (when `map` is valid) and the red marker of
// the place at its centre.
void PaintMap(wxDC& dc, const wxRect& area, const wxImage& map);

// The plot of a profile filling `client`: azimuth −180 (north, by the east) to 180 (north, by
// the west) across, altitude 0 to 90 up, a dotted grid every 30° and 10°.
void PaintPlot(wxDC& dc, const wxSize& client, const HorizonProfile& profile);

}  // namespace qhorizon::gui
