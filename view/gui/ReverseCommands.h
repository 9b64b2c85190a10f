#pragma once
// The view's reverse design: the dialog over copies of the drawing's measured data, gnomon foot
// and vertical distortion and of the group's hold-fixed boxes and search ranges, which OK brings
// back; only the dialog's "Inserisci nel progetto" changes the project.
#include <array>
#include <functional>

class CReverseDesignDlg;
class ViewCommandHost;
class wxEvtHandler;

class ReverseCommands {
public:
    explicit ReverseCommands(ViewCommandHost& view) : view_(view) {}
    // Binds the command and its update handler on `handler` (the view).
    void Bind(wxEvtHandler& handler);
    // "Progetto inverso...".
    void Run();

    // Parameters kept fixed between runs and the search ranges (minimum, maximum, step of
    // latitude, longitude, declination and inclination).
    std::array<int, 10> HoldFixed{};
    std::array<double, 12> SearchRanges{-90, 90, 15, -180, 180, 60, -180, 180, 15, 0, 180, 45};
    // Runs the prepared dialog in place of ShowModal (tests).
    std::function<int(CReverseDesignDlg&)> RunDialog;

private:
    ViewCommandHost& view_;
};
