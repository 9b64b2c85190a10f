#pragma once
// File > Export > DXF and PDF: the computed dial's drawing written to a file the user names,
// whole or not at all; the PDF page is then opened in the PDF viewer of the services.
class ViewCommandHost;
class wxEvtHandler;

class ExportCommands {
public:
    explicit ExportCommands(ViewCommandHost& view) : view_(view) {}
    // Binds the two commands on `handler` (the view).
    void Bind(wxEvtHandler& handler);
    // Asks for a file and writes the DXF drawing there.
    void ExportDxf();
    // Asks for the scale and a file, writes the page there and opens it.
    void ExportPdf();

private:
    ViewCommandHost& view_;
};
