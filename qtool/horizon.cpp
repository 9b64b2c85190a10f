// qtool asc-read, asc-make, horizon: the elevation grid reader, a grid generator for tests and
// benchmarks, and the local horizon profile from a grid to its .ele file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "charts/horizon/HorizonProfile.h"
#include "charts/horizon/ProfileFile.h"
#include "qtool/Command.h"

namespace {

// Collects the cells through the reader's callbacks, then makes a second pass for the statistics,
// because the no-data value has to be known before a cell can be counted. Wrong usage gives 2, a
// grid that cannot be read gives 1.
int AscRead(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fputs("usage: qtool asc-read GRID.asc\n", stderr);
        return 2;
    }
    // The whole grid as float32, as a raster reader would keep it; it grows with the values
    // read, never to what a header alone promises.
    std::vector<float> raster;
    qhorizon::AscHeader header;
    qhorizon::AscSink sink;
    sink.Header = [&](const qhorizon::AscHeader& h, qhorizon::AscColumns&, std::string&) {
        // Copied out because the no-data test and the printed header need it after the reader has
        // returned.
        header = h;
        return true;
    };
    sink.Values = [&](long long, long long, const float* values, long long count) {
        raster.insert(raster.end(), values, values + count);
    };
    const qhorizon::AscResult result = qhorizon::ReadAscFile(args[0], sink);
    if (result.status != qhorizon::AscStatus::Read) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    // Narrowed to float because the cells are floats: a marker such as -9999.1 rounds differently
    // in the two types, and comparing a cell with the double would miss every one of them.
    const float nodata = static_cast<float>(header.NoDataValue);
    long long values = 0, nodataCells = 0;
    // Starting from plus and minus infinity lets the first real value replace both, whatever its
    // sign.
    double minimum = std::numeric_limits<double>::infinity(), maximum = -minimum, sum = 0;
    for (float v : raster) {
        if (v == nodata) {
            ++nodataCells;
            continue;
        }
        ++values;
        minimum = std::min(minimum, static_cast<double>(v));
        maximum = std::max(maximum, static_cast<double>(v));
        sum += v;
    }
    std::printf("ncols %lld\nnrows %lld\n", header.ncols, header.nrows);
    const struct {
        const char* name;
        double value;
    } reals[] = {{"xllcorner", header.xllcornerDeg}, {"yllcorner", header.yllcornerDeg},
                 {"cellsize", header.cellsizeDeg},   {"nodata", header.NoDataValue}};
    for (const auto& r : reals) std::printf("%s %s\n", r.name, qtool::FullDouble(r.value).c_str());
    std::printf("values %lld\nnodatacells %lld\n", values, nodataCells);
    // Without a single value the limits are still infinite, so a dash is printed for each; the sum
    // is then 0.
    std::printf("min %s\nmax %s\nsum %s\n", values ? qtool::FullDouble(minimum).c_str() : "-",
                values ? qtool::FullDouble(maximum).c_str() : "-", qtool::FullDouble(sum).c_str());
    return 0;
}

// A landscape in whole metres around the grid's centre: rolling hills, an east-west ridge
// 0.1° south of the centre, a peak to the north-east, a lake to the west (below −20 m) and a
// patch without data in the north-west corner.
int AscMake(const std::vector<std::string>& args) {
    const char* usage = "usage: qtool asc-make OUT.asc NCOLS NROWS XLLCORNER YLLCORNER CELLSIZE [crlf]\n";
    int ncols = 0, nrows = 0;
    double xll = 0, yll = 0, cell = 0;
    // The count is tested before any args[n] is read. Writing !(cell > 0) rather than cell <= 0
    // also refuses NaN.
    if ((args.size() != 6 && args.size() != 7) || !qtool::ParseInt(args[1], ncols) ||
        !qtool::ParseInt(args[2], nrows) || !qtool::ParseDouble(args[3], xll) ||
        !qtool::ParseDouble(args[4], yll) || !qtool::ParseDouble(args[5], cell) || ncols < 1 ||
        nrows < 1 || !(cell > 0) || (args.size() == 7 && args[6] != "crlf")) {
        std::fputs(usage, stderr);
        return 2;
    }
    const char* eol = args.size() == 7 ? "\r\n" : "\n";
    // Even the largest double takes about 320 characters in these formats, so three of them with
    // the labels stay well inside the buffer.
    char header[2048];
    std::snprintf(header, sizeof header, "ncols %d%snrows %d%sxllcorner %.9f%syllcorner %.9f%scellsize %.12f%s"
                                         "NODATA_value -9999%s", ncols, eol, nrows, eol, xll, eol, yll, eol, cell, eol, eol);
    std::string grid = header;
    const double lonC = xll + ncols * cell / 2, latC = yll + nrows * cell / 2;
    const double halfW = ncols * cell / 2, halfH = nrows * cell / 2;
    for (int r = 0; r < nrows; ++r) {
        // Rows run from north to south, and v is the cell centre's offset from the grid's centre.
        // With YLLCORNER 40, 4 rows and a cell of 0.5, latC is 41, row 0 gives 0.75 and row 3
        // gives -0.75.
        const double v = yll + (nrows - r - 0.5) * cell - latC;
        for (int c = 0; c < ncols; ++c) {
            const double u = xll + (c + 0.5) * cell - lonC;
            long h;
            // This patch scales with the grid, a tenth of its width by a tenth of its height,
            // while the shapes below are fixed in degrees. Tested first, it wins where it meets
            // the lake; its value must stay the NODATA_value of the header.
            if (u < -0.8 * halfW && v > 0.8 * halfH) {
                h = -9999;
            } else if ((u + 0.15) * (u + 0.15) + v * v < 0.0025) {
                // The lake is a circle of radius 0.05° (0.05 squared is 0.0025) centred 0.15°
                // west, so a grid reaching less than 0.1° west of its centre has none.
                h = -30;
            } else {
                const double hills = 300 + 150 * std::sin(u * 40) * std::cos(v * 30);
                // 1500 m on the crest at v = -0.1, falling to 1500/e, about 552 m, at 0.01° to
                // either side; cells much larger than that can step over the ridge.
                const double ridge = 1500 * std::exp(-std::pow((v + 0.1) / 0.01, 2));
                const double peak =
                    2500 * std::exp(-((u - 0.2) * (u - 0.2) + (v - 0.15) * (v - 0.15)) / 0.0005);
                h = std::lround(hills + ridge + peak);
            }
            // Hills give 150 to 450 and the ridge and peak add at most 4000, so a space, the
            // number and the terminator fit easily.
            char buffer[16];
            // The space goes before each value except the row's first, which leaves none at the
            // end of a line.
            const int n = std::snprintf(buffer, sizeof buffer, c ? " %ld" : "%ld", h);
            grid.append(buffer, static_cast<std::size_t>(n));
        }
        grid += eol;
    }
    return qtool::WriteOutputFile("asc-make", args[0], grid);
}

// Works in strict order: check the arguments, set the window on the site, load the grid into it,
// ask whether a profile is possible, compute, write. A failure at any step returns before the
// later ones, so OUT.ele is not touched until a profile exists.
int Horizon(const std::vector<std::string>& args) {
    const char* usage =
        "usage: qtool horizon GRID.asc LATITUDE LONGITUDE OBSERVER_HEIGHT OUT.ele [IGNORED_RADIUS]\n"
        "  LONGITUDE west positive (degrees); OBSERVER_HEIGHT 0..10000 m; IGNORED_RADIUS 0..2000 m\n"
        "  (180 when left out)\n";
    double latitude = 0, longitude = 0, observer = 0, radius = 180;
    if ((args.size() != 5 && args.size() != 6) || !qtool::ParseDouble(args[1], latitude) ||
        !qtool::ParseDouble(args[2], longitude) || !qtool::ParseDouble(args[3], observer) ||
        (args.size() == 6 && !qtool::ParseDouble(args[5], radius))) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Stated as what must hold and then negated, because NaN fails every comparison and is refused
    // here; testing for values outside the limits would let it through.
    if (!(std::fabs(latitude) <= 90 && std::fabs(longitude) <= 360 && observer >= 0 &&
          observer <= 10000 && radius >= 0 && radius <= 2000)) {
        std::fputs("qtool: a value is out of range\n", stderr);
        std::fputs(usage, stderr);
        return 2;
    }
    qhorizon::HeightWindow window;
    window.Reset(latitude, longitude);
    const qhorizon::LoadResult load = qhorizon::LoadGridIntoWindow(args[0], window);
    if (load.outcome != qhorizon::LoadOutcome::Loaded) {
        std::fprintf(stderr, "%s\n", load.message.c_str());
        return 1;
    }
    // A grid can load and still not allow a profile; every reason is printed, one a line, not just
    // the first.
    if (const std::vector<const char*> why = qhorizon::WhyNoProfile(window, load); !why.empty()) {
        for (const char* text : why) std::fprintf(stderr, "%s\n", text);
        return 1;
    }
    qhorizon::ProfileInput input;
    input.observerHeightM = observer;
    input.ignoredRadiusM = radius;
    qhorizon::HorizonProfile profile;
    qhorizon::ComputeHorizonProfile(window, input, profile);
    std::string error;
    if (!qhorizon::WriteProfileFile(args[4], latitude, longitude, profile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// Each macro defines a constant named after its source line and registers the command during
// static initialisation, so two of them cannot share a line.
QTOOL_COMMAND("asc-read", "GRID.asc",
              "reads an elevation grid whole and prints its header and the statistics of its values",
              AscRead);
QTOOL_COMMAND("asc-make", "OUT.asc NCOLS NROWS XLLCORNER YLLCORNER CELLSIZE [crlf]",
              "writes a generated elevation grid (hills, a ridge, a peak, a lake, a patch without data)",
              AscMake);
QTOOL_COMMAND("horizon", "GRID.asc LATITUDE LONGITUDE OBSERVER_HEIGHT OUT.ele [IGNORED_RADIUS]",
              "computes the local horizon profile from an elevation grid and writes its .ele file",
              Horizon);
