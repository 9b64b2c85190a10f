#include "widgets/PrintSetup.h"

#include <wx/app.h>
#include <wx/cmndata.h>

namespace qui {

namespace {
constexpr int kUnknownPrinterPpi = 600;
}

int PrinterPpi(const wxPrintData& data) {
    // Positive qualities are resolutions; the named ones (high, medium, ...) are negative.
    const int quality = data.GetQuality();
    return quality > 0 ? quality : kUnknownPrinterPpi;
}

int ApplicationPrinterPpi() {
    const auto* holder = dynamic_cast<const PrintSetupHolder*>(wxTheApp);
    return holder ? PrinterPpi(holder->PrintSetup()) : kUnknownPrinterPpi;
}

}  // namespace qui
