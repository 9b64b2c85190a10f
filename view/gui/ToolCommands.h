#pragma once
// The view's analysis tools (the Strumenti menu): the declination wizard, the simulation over the
// drawing, the calculation tools and the local horizon, whose window of heights and profile is
// kept for the view's life.
#include <functional>

#include "charts/horizon/gui/HorizonDlg.h"

class ViewCommandHost;
class wxEvtHandler;
class wxWindow;

class ToolCommands {
public:
    // The simulation's "SNAPSHOT": the picture of the visible area at the simulated instant.
    using Snapshot = std::function<void(int hour, int minute, int second, int day, int month, int year)>;
    ToolCommands(ViewCommandHost& view, Snapshot snapshot) : view_(view), snapshot_(std::move(snapshot)) {}
    // Binds the four commands on `handler` (the view).
    void Bind(wxEvtHandler& handler);
    // "Calcolo declinazione...": on OK the dial is computed again and the project modified.
    void ComputeDeclination();
    // "Simulazione...": the simulation's dialog driving the drawing's shadow.
    void Simulate();
    // "Strumenti di calcolo...".
    void CalculationTools();
    // "Orizzonte locale...": the tool around the dial's place, ignoring 180 m around it.
    void HorizonProfile();

    // The simulation's dialog while it runs (its caption says whether the simulated sun lights
    // the dial); null otherwise.
    wxWindow* SimulationDlg = nullptr;
    CHorizonDlg HorizonDlg;

private:
    ViewCommandHost& view_;
    Snapshot snapshot_;
};
