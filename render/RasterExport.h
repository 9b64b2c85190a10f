#pragma once
// The rules of the raster pictures of the view: the four sizes offered for a picture, the
// chart rectangles, the file formats and how a typed name chooses one, and the names and
// folder of the simulation snapshots. No wx: render/bitmap writes the files.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "render/ExportDrawing.h"

namespace qrender {

enum class RasterFormat { Jpeg, Gif, Png, Bmp, Tiff, Pcx };

// The save dialog's filter, one entry per format in the order of RasterFormat.
extern const char kRasterFilter[];
// The extension the save dialog appends ("jpg", "gif", ...), by format.
const char* RasterExtension(RasterFormat format);

// The format of an extension, compared without case: jpg, jpeg, gif, png, bmp, tif, tiff, pcx.
std::optional<RasterFormat> RasterFormatOfExtension(std::string_view extension);

// The file a typed path names and its format. A path without an extension takes the chosen
// filter's format and its extension appended; an unknown extension gives nothing (the caller
// says "File format not supported !" and writes nothing).
struct RasterTarget {
    std::string path;
    RasterFormat format = RasterFormat::Jpeg;
};
std::optional<RasterTarget> ResolveRasterTarget(const std::string& path, int filterIndex);

// What a writer says of a picture it could not write to `path` for `reason` (as WriteRasterFile
// gives it): the message of every file that could not be written, "Impossibile scrivere il file
// "PATH": REASON.", in the interface language.
std::string CannotWritePictureMessage(const std::string& path, const std::string& reason);

// The four sizes offered for a base size (k = 1..4 times it) and their labels "%d x %d".
std::array<PixelSize, 4> ResolutionChoices(PixelSize base);
std::string ResolutionLabel(PixelSize size);

// The illumination charts' pictures: base sizes and the rectangle the chart is painted into
// (30 pixels inside the bitmap for the cartesian chart, the whole bitmap for the polar one).
enum class ChartKind { Cartesian, Polar };
PixelSize ChartBaseSize(ChartKind kind);
struct ChartRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};
ChartRect ChartRectangle(ChartKind kind, PixelSize bitmap);

// ---- snapshots ----

struct SnapshotInstant {
    int hour = 0, minute = 0, second = 0, day = 1, month = 1, year = 2000;
};
// 1536 wide, three times the visible area's base height.
PixelSize SnapshotSize(const VisibleRectangle& visible);
// "snap-YYYYMMDD-hhmmss.jpg".
std::string SnapshotFileName(const SnapshotInstant& t);
// "hh:mm:ss DD/MM/YYYY", the stamp written on the picture.
std::string SnapshotStamp(const SnapshotInstant& t);
// The folder of a chosen path, up to and including its last '/' (empty without one).
std::string FolderOfPath(const std::string& path);
// A snapshot is always a JPEG: ".jpg" is appended unless the name already ends in ".jpg" or
// ".jpeg" (any case); an existing file is never replaced: "-2", "-3", ... go before the
// extension until `exists` says no.
std::string SnapshotPath(const std::string& chosen, const std::function<bool(const std::string&)>& exists);

}  // namespace qrender
