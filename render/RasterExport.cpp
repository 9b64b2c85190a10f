/*
 * Settles where an exported picture goes, in which raster format and at what size. One format
 * table serves both directions: from a format to its extension, and from a typed extension or a
 * filter index back to a format. The size helpers work out bitmap sizes and the chart's rectangle
 * inside them. The snapshot helpers turn an instant into a file name and a stamp, and find a path
 * not yet taken.
 */
#include "render/RasterExport.h"

#include <cctype>

#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qrender {

namespace {

struct FormatEntry {
    RasterFormat format;
    const char* extension;  // appended by the save dialog
    const char* alias;      // another accepted spelling, or nullptr
};

// The order matters: RasterExtension indexes this table by the enum's value and
// ResolveRasterTarget by the filter index, so the entries must stay in step with RasterFormat and
// kRasterFilter.
constexpr FormatEntry kFormats[] = {
    {RasterFormat::Jpeg, "jpg", "jpeg"}, {RasterFormat::Gif, "gif", nullptr},  {RasterFormat::Png, "png", nullptr},
    {RasterFormat::Bmp, "bmp", nullptr}, {RasterFormat::Tiff, "tif", "tiff"}, {RasterFormat::Pcx, "pcx", nullptr},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The extension of the last path component (without the dot), or nothing.
std::optional<std::string> ExtensionOf(const std::string& path, std::size_t* dot = nullptr) {
    // A dot before the last slash belongs to a folder: "out.d/dial" has no extension, while
    // "dial." has an empty one.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t d = path.find_last_of('.');
    if (d == std::string::npos || (slash != std::string::npos && d < slash)) return std::nullopt;
    if (dot) *dot = d;
    return path.substr(d + 1);
}

}  // namespace

const char kRasterFilter[] =
    "JPEG Compliant (*.jpg)|*.jpg|"
    "CompuServe Graphics Interchange (*.gif)|*.gif|"
    "Portable Network Graphics (*.png)|*.png|"
    "Windows Bitmap (*.bmp)|*.bmp|"
    "Tagged Image File Format (*.tif)|*.tif|"
    "Zsoft Paintbrush (*.pcx)|*.pcx"
    "||";

const char* RasterExtension(RasterFormat format) { return kFormats[static_cast<int>(format)].extension; }

std::optional<RasterFormat> RasterFormatOfExtension(std::string_view extension) {
    for (const FormatEntry& f : kFormats)
        if (EqualNoCase(extension, f.extension) || (f.alias && EqualNoCase(extension, f.alias))) return f.format;
    return std::nullopt;
}

// A typed extension wins over the filter. An unknown one gives nothing rather than a second
// extension, so "dial.v2" is refused, while "dial" with filter index 2 becomes "dial.png".
std::optional<RasterTarget> ResolveRasterTarget(const std::string& path, int filterIndex) {
    if (const auto extension = ExtensionOf(path)) {
        const auto format = RasterFormatOfExtension(*extension);
        if (!format) return std::nullopt;
        return RasterTarget{path, *format};
    }
    // An index outside the table falls back to its first entry, JPEG.
    if (filterIndex < 0 || filterIndex >= static_cast<int>(std::size(kFormats))) filterIndex = 0;
    const FormatEntry& f = kFormats[filterIndex];
    return RasterTarget{path + "." + f.extension, f.format};
}

std::string CannotWritePictureMessage(const std::string& path, const std::string& reason) {
    return qfile::CannotWriteMessage(path, qtext::Translated(reason.c_str()));
}

std::array<PixelSize, 4> ResolutionChoices(PixelSize base) {
    std::array<PixelSize, 4> sizes;
    for (int k = 1; k <= 4; ++k) sizes[k - 1] = PixelSize{k * base.width, k * base.height};
    return sizes;
}

std::string ResolutionLabel(PixelSize size) { return qtext::Format("%d x %d", size.width, size.height); }

PixelSize ChartBaseSize(ChartKind kind) { return kind == ChartKind::Cartesian ? PixelSize{512, 256} : PixelSize{512, 512}; }

ChartRect ChartRectangle(ChartKind kind, PixelSize bitmap) {
    // The inset is in pixels and does not grow with the bitmap: 512 x 256 gives 30, 30, 482, 226.
    const int inset = kind == ChartKind::Cartesian ? 30 : 0;
    return ChartRect{inset, inset, bitmap.width - inset, bitmap.height - inset};
}

PixelSize SnapshotSize(const VisibleRectangle& visible) {
    return PixelSize{1536, 3 * VisibleAreaExportBaseSize(visible).height};
}

std::string SnapshotFileName(const SnapshotInstant& t) {
    return qtext::Format("snap-%04d%02d%02d-%02d%02d%02d.jpg", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string SnapshotStamp(const SnapshotInstant& t) {
    return qtext::Format("%02d:%02d:%02d %02d/%02d/%04d", t.hour, t.minute, t.second, t.day, t.month, t.year);
}

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept, so a file name can be appended directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SnapshotPath(const std::string& chosen, const std::function<bool(const std::string&)>& exists) {
    std::string stem = chosen, extension = ".jpg";
    std::size_t dot = 0;
    // Only a JPEG extension is split off, in its typed spelling; "a.png" becomes "a.png.jpg".
    if (const auto e = ExtensionOf(chosen, &dot); e && (EqualNoCase(*e, "jpg") || EqualNoCase(*e, "jpeg"))) {
        stem = chosen.substr(0, dot);
        extension = chosen.substr(dot);
    }
    std::string path = stem + extension;
    // Numbering starts at 2: if "a.jpg" is taken, "a-2.jpg" is tried next. An empty `exists` skips
    // the search.
    for (int n = 2; exists && exists(path); ++n) path = stem + "-" + std::to_string(n) + extension;
    return path;
}

}  // namespace qrender
