#pragma once
// The printer set-up the application keeps ("Imposta stampante..."), for the windows that
// need the printer's resolution before anything is printed.
class wxPrintData;

namespace qui {

class PrintSetupHolder {
public:
    virtual ~PrintSetupHolder() = default;
    virtual const wxPrintData& PrintSetup() const = 0;
};

// The resolution of the printer that `data` names, in pixels per inch: its print quality when
// that is a resolution, 600 when none is known.
int PrinterPpi(const wxPrintData& data);
// The same for the running application's set-up (600 without one).
int ApplicationPrinterPpi();

}  // namespace qui
