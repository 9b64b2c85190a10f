#include "widgets/gui/PrintSetup.h"

#include <wx/cmndata.h>
#include <wx/paper.h>

#include <dlfcn.h>

#include <cmath>

namespace qui {

namespace {
constexpr int kUnknownPrinterPpi = 600;
// GTK's default margins, hundredths of a millimetre.
constexpr double kSideMargin = 635.0;         // 0.25 in
constexpr double kLongBottomMargin = 1422.4;  // 0.56 in
}

int PrinterPpi(const wxPrintData& data) {
    // Positive qualities are resolutions; the named ones (high, medium, ...) are negative.
    const int quality = data.GetQuality();
    return quality > 0 ? quality : kUnknownPrinterPpi;
}

namespace {

std::function<bool()>& AvailableAnswer() {
    static std::function<bool()> answer;
    return answer;
}

// GTK's printer enumeration, looked up in the GTK the toolkit already runs on.
using PrinterFunc = int (*)(void* printer, void* data);
using EnumeratePrinters = void (*)(PrinterFunc func, void* data, void (*destroy)(void*), int wait);
using IsVirtual = int (*)(void* printer);

IsVirtual g_isVirtual = nullptr;

int CountRealPrinter(void* printer, void* data) {
    if (!g_isVirtual(printer)) {
        *static_cast<bool*>(data) = true;
        return 1;  // found one: stop
    }
    return 0;
}

bool AskGtk() {
    void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!gtk) return false;
    const auto enumerate = reinterpret_cast<EnumeratePrinters>(dlsym(gtk, "gtk_enumerate_printers"));
    g_isVirtual = reinterpret_cast<IsVirtual>(dlsym(gtk, "gtk_printer_is_virtual"));
    bool found = false;
    if (enumerate && g_isVirtual) enumerate(CountRealPrinter, &found, nullptr, 1);
    dlclose(gtk);
    return found;
}

}  // namespace

bool PrinterAvailable() { return AvailableAnswer() ? AvailableAnswer()() : AskGtk(); }

void SetPrinterAvailable(std::function<bool()> answer) { AvailableAnswer() = std::move(answer); }

namespace {

struct Paper {
    double width, height;  // hundredths of a millimetre, in the job's orientation
    PageMargins margins;
};

Paper PaperOf(const wxPrintData& data) {
    // The paper in tenths of a millimetre, portrait.
    wxSize paper(2100, 2970);
    wxPaperSize id = data.GetPaperId();
    const wxPrintPaperType* type = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(id) : nullptr;
    if (id != wxPAPER_NONE && type)
        paper = type->GetSize();
    else if (data.GetPaperSize().x > 0 && data.GetPaperSize().y > 0)
        paper = data.GetPaperSize() * 10;  // millimetres
    else
        id = wxPAPER_A4;
    const double bottom = id == wxPAPER_A4 || id == wxPAPER_LETTER || id == wxPAPER_LEGAL ? kLongBottomMargin
                                                                                          : kSideMargin;
    double width = paper.x * 10.0, height = paper.y * 10.0;
    const PageMargins upright{kSideMargin, kSideMargin, kSideMargin, bottom};
    if (data.GetOrientation() != wxLANDSCAPE) return Paper{width, height, upright};
    // GTK lays the upright paper on its side with its foot at the page's left (the upright left side
    // at the top).
    std::swap(width, height);
    return Paper{width, height, PageMargins{upright.bottom, upright.left, upright.top, upright.right}};
}

}  // namespace

PageMargins PrintMargins(const wxPrintData& data) { return PaperOf(data).margins; }

qcanvas::Extent PrintableArea(const wxPrintData& data) {
    const Paper p = PaperOf(data);
    const PageMargins& m = p.margins;
    return qcanvas::Extent{static_cast<int>(std::max(0.0, p.width - m.left - m.right)),
                           static_cast<int>(std::max(0.0, p.height - m.top - m.bottom))};
}

}  // namespace qui
