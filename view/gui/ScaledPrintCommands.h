#pragma once
// The view's 1:X print: the scale dialog, the grid of sheets shown or hidden, and the print of
// the selected sheets on the printer of the print set-up, without a dialog, one page a sheet.
// The scale and the sheets are the drawing's state (the window shows the grid).
class ViewCommandHost;
class wxEvtHandler;

class ScaledPrintCommands {
public:
    explicit ScaledPrintCommands(ViewCommandHost& view) : view_(view) {}
    // Binds the commands and their update handlers on `handler` (the view).
    void Bind(wxEvtHandler& handler);
    // "Fattore di scala...": the scale and the numbering of the sheets.
    void ChooseScale();
    // "Visualizza pagine" (and the P key): shows or hides the grid of sheets.
    void ToggleSheets();
    // "Stampa 1:X": the selected sheets, or the services' 1:X printer in its place.
    void Print();

private:
    ViewCommandHost& view_;
};
