#pragma once
// The view's pictures of the dial: the gnomon construction and the illumination charts' windows,
// the raster files and clipboard bitmaps of the dial and of the charts, the simulation's
// snapshot, and the update handlers that enable them. The group keeps the snapshots' folder.
#include <string>

#include "render/ExportDrawing.h"

class ViewCommandHost;
class wxEvtHandler;
class wxImage;

class PictureCommands {
public:
    explicit PictureCommands(ViewCommandHost& view) : view_(view) {}
    // Binds the commands and their update handlers on `handler` (the view).
    void Bind(wxEvtHandler& handler);
    // "Progetto dello stilo".
    void StyleDesign();
    // "grafico cartesiano", "grafico polare": the illumination chart's window.
    void ChartWindow(bool cartesian);
    // The picture of one of the eight picture commands (`command`, its id), on the clipboard
    // or in a raster file.
    void MakePicture(int command);
    // Saves the simulation's stamped JPEG of the visible area for the instant given; the path
    // written, or empty when nothing was written.
    std::string SaveSnapshot(int hour, int minute, int second, int day, int month, int year);

    // Folder of the simulation snapshots.
    std::string SnapshotFolder;

private:
    // The dial drawn into a bitmap of `size`: the drawing window, or the visible area with the
    // background picture. An empty image when it cannot be made.
    wxImage DrawPicture(bool withBackground, qrender::PixelSize size);
    wxImage DrawChart(bool cartesian, qrender::PixelSize size);

    ViewCommandHost& view_;
};
