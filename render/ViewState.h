#pragma once
// The view's own fields that a drawing of the dial reads and writes (the view object keeps
// them; printing, exports and the screen saver keep their own copy). No wx.
#include <array>

#include "render/Mapping.h"
#include "dial/MeasuredData.h"

namespace qrender {

// The dial-unit rectangle visible at the last drawing.
struct VisibleRectangle {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct DialViewState {
    // The reverse design's measured data (drawn while `DrawReverseData` is set).
    std::array<CMeasuredLine, 10> MeasuredLines{};
    std::array<CMeasuredPoint, 10> MeasuredPoints{};
    // Mapping at zoom 1 and the zoom (written by the fit on screen).
    double Scale = 1.0;
    int OriginX = 0;
    int OriginY = 0;
    double Zoom = 1.0;
    int Zoomed = 0;  // keep Scale, OriginX, OriginY instead of fitting again
    int DeviceOffsetX = 0;
    int DeviceOffsetY = 0;
    // The logical page the drawing is fitted into (30000 x 20000 on screen).
    int LogicalPageWidth = 30000;
    int LogicalPageHeight = 20000;
    VisibleRectangle VisibleRect;
    // Background picture: pixels per dial unit, and the vertical distortion of the reverse design.
    double PictureScale = 1000.0;
    double ReverseDistortion = 1.0;
    double ReverseFootX = 0.0;
    double ReverseFootY = 0.0;
    // 1:X sheets.
    double PrintScaleFactor = 1.0;
    int PrintScaleUnit = 0;  // 0 centimetres, otherwise inches
    int NumberSheets = 1;
    int ShowPages = 0;
    double PageWidth = 0;
    double PageHeight = 0;
    std::array<int, 1000> SelectedPages{};
    // Mouse over an edge of the drawing window: the window is outlined.
    int EdgeHover = 0;
    // The running simulation.
    int SimulationActive = 0;
    int SimulationMode = 0;  // 1 polar style, 2 orthogonal style, 3 triangle
    double SimulationSunAzimuth = 0;
    double SimulationSunElevation = 0;
    double SimulationSunDeclination = 0;
    int SimulationDayOfYear = 0;
    // Mouse and keyboard (ViewInteraction): the button flags, the last position a press or a
    // drag consumed (client pixels), the edge under the mouse (0 XMin, 1 XMax, 2 YMin, 3 YMax)
    // and the origin of the distance read-out (dial units).
    int LeftButtonDown = 0;
    int RightButtonDown = 0;
    std::array<int, 2> LastMousePoint{};
    int HoverEdge = 0;
    struct {
        double x = 0.0;
        double y = 0.0;
    } DistanceOrigin;

    MappingRecord Mapping() const { return MappingRecord{OriginX, OriginY, Scale, Zoom}; }
};

}  // namespace qrender
