#pragma once
// What the printer set-up ("Imposta stampante...") tells the windows that need the printer's
// resolution, margins or printable area before anything is printed.
#include <functional>

#include "platform/canvas/Canvas.h"

class wxPrintData;

namespace qui {

// The resolution of the printer that `data` names, in pixels per inch: its print quality when
// that is a resolution, 600 when none is known.
int PrinterPpi(const wxPrintData& data);

// Whether GTK knows a real printer (not a virtual one such as "Print to File"), asked of GTK's
// print back ends, waiting for them; false when GTK's printing is not there. A job without a
// dialog must not be handed to the toolkit without one.
bool PrinterAvailable();
// Replaces the answer (tests); an empty function asks GTK again.
void SetPrinterAvailable(std::function<bool()> answer);

// The margins GTK gives the paper of a print job on `data`, in hundredths of a millimetre, on the
// paper in its orientation: a quarter of an inch at the sides and the top of the upright paper;
// 0.56 in at its foot on A4, Letter and Legal (A4 when no paper is named). In landscape that
// foot is the page's left side. The printed pages start at the printable area's corner (left,
// top). No printer is asked: its own hardware margins are not known.
struct PageMargins {
    double left = 0, top = 0, right = 0, bottom = 0;
};
PageMargins PrintMargins(const wxPrintData& data);

// The printable area of the page a print job on `data` gets, in hundredths of a millimetre: the
// paper in its orientation less the margins above. The 1:X grid shows the same sheets with or
// without a printer.
qcanvas::Extent PrintableArea(const wxPrintData& data);
}  // namespace qui
