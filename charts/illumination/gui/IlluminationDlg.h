#pragma once
// The illumination charts' windows: "Illuminazione del quadrante", resizable, painting their
// chart for the dial at every paint (double-buffered, the client area less 25 pixels a side)
// and again at once on every resize; F1 (and the polar window's "?") open the charts' help.
// The painters here are also those of the view's clipboard and raster-file commands.
#include <wx/dialog.h>

#include "charts/illumination/IlluminationCharts.h"

class wxDC;

// The base of both windows.
class CIlluminationChartDlg : public wxDialog {
public:
    // The dial to chart; set by the opener before the window runs, not owned.
    const DialData* Dial = nullptr;

    enum : int { kHelpId = 1052 };
    static constexpr const char* kHelpTopic = "html\\Illuminazione.htm";

protected:
    // `dialogUnits`: the window's size in dialog units.
    CIlluminationChartDlg(wxWindow* parent, wxSize dialogUnits);
    // Paints the chart on a canvas of one unit per pixel into `area` (pixels, y down).
    virtual void Paint(qcanvas::Canvas& canvas, qcharts::ChartRect area) = 0;
    // The client area the chart takes (the whole client by default).
    virtual wxRect ChartArea() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnHelp();
};

class CIlluminationCartesianDlg : public CIlluminationChartDlg {
public:
    explicit CIlluminationCartesianDlg(wxWindow* parent = nullptr);
    // Paints the chart of `dial` into `dc` with `chart` the plotting area, 30 pixels beyond it.
    static void DrawChart(wxDC& dc, const DialData& dial, const wxRect& chart);

private:
    void Paint(qcanvas::Canvas& canvas, qcharts::ChartRect area) override;
};

class CIlluminationPolarDlg : public CIlluminationChartDlg {
public:
    explicit CIlluminationPolarDlg(wxWindow* parent = nullptr);
    // Paints the chart of `dial` into `dc` in the square made from `chart`.
    static void DrawChart(wxDC& dc, const DialData& dial, const wxRect& chart);

private:
    void Paint(qcanvas::Canvas& canvas, qcharts::ChartRect area) override;
    wxRect ChartArea() const override;
    wxWindow* buttons_ = nullptr;
};
