#include "charts/horizon/HeightWindow.h"

#include <utility>

#include "astro/AstroMath.h"

namespace qhorizon {

void HeightWindow::Reset(double latitude, double longitudeWest) {
    latitudeDeg = latitude;
    longitudeDeg = longitudeWest;
    WindowWest = longitudeWest + WindowSize * CellSize * 0.5;
    WindowSouth = latitude - WindowSize * CellSize * 0.5;
    heights.assign(static_cast<std::size_t>(WindowSize) * WindowSize, kNoHeight);
    GridLoaded = false;
    PlaceCovered = false;
}

bool GridCoversPlace(const AscHeader& header, double latitudeDeg, double longitudeWestDeg, int margin) {
    const double lambda = -longitudeWestDeg;
    const double w = static_cast<double>(header.ncols) * header.cellsizeDeg;
    const double h = static_cast<double>(header.nrows) * header.cellsizeDeg;
    const double mw = margin ? w / margin : 0, mh = margin ? h / margin : 0;
    return header.xllcornerDeg - mw <= lambda && lambda <= header.xllcornerDeg + w + mw &&
           header.yllcornerDeg - mh <= latitudeDeg && latitudeDeg <= header.yllcornerDeg + h + mh;
}

namespace {

// Reads with `read` into a copy of the window and keeps the copy when the whole grid was read.
LoadResult Load(const std::function<AscResult(const AscSink&)>& read, HeightWindow& window,
                const std::function<void(long long, long long)>& progress) {
    HeightWindow copy;
    AscHeader header;
    std::vector<int> windowColumn;
    long long firstColumn = 0, endColumn = 0;
    float nodata = 0;
    bool missesPlace = false;
    // Whether a grid column and a grid row land on the place's column and row, whether the
    // place's cell got a value and whether that value was marked as missing.
    bool placeColumn = false, placeRow = false, placeMissing = false;
    AscSink sink;
    sink.Header = [&](const AscHeader& h, std::string& message) {
        if (!GridCoversPlace(h, window.latitudeDeg, window.longitudeDeg)) {
            missesPlace = true;
            message = kGridMissesPlace;
            return false;
        }
        header = h;
        nodata = static_cast<float>(h.NoDataValue);
        // The window column of every grid column, by the west edge of the grid cell; only a run
        // of grid columns lands inside the window.
        windowColumn.resize(static_cast<std::size_t>(h.ncols));
        firstColumn = h.ncols;
        endColumn = 0;
        for (long long c = 0; c < h.ncols; ++c) {
            const int n = RoundHalfAway(
                (h.xllcornerDeg + static_cast<double>(c) * h.cellsizeDeg + window.WindowWest) /
                CellSize);
            windowColumn[static_cast<std::size_t>(c)] = n;
            placeColumn = placeColumn || n == kPlaceCell;
            if (n >= 0 && n < WindowSize) {
                if (firstColumn == h.ncols) firstColumn = c;
                endColumn = c + 1;
            }
        }
        copy = window;
        return true;
    };
    sink.Row = [&](long long r, const float* values) {
        // The row's window row, by the north edge of the grid cell.
        const int j = WindowSize -
                      RoundHalfAway((header.yllcornerDeg +
                                     static_cast<double>(header.nrows - r) * header.cellsizeDeg -
                                     copy.WindowSouth) /
                                    CellSize);
        if (j < 0 || j >= WindowSize) return;
        placeRow = placeRow || j == kPlaceCell;
        for (long long c = firstColumn; c < endColumn; ++c) {
            const int n = windowColumn[static_cast<std::size_t>(c)];
            const float v = values[c];
            if (n < 0 || n >= WindowSize) continue;
            if (v == nodata) {
                placeMissing = placeMissing || (j == kPlaceCell && n == kPlaceCell);
                continue;
            }
            copy.At(j, n) = v;
            if (j == kPlaceCell && n == kPlaceCell) copy.PlaceCovered = true;
        }
    };
    sink.Progress = progress;
    const AscResult result = read(sink);
    LoadResult out;
    out.message = result.message;
    switch (result.status) {
        case AscStatus::Read:
            if (placeColumn && placeRow)
                out.place = placeMissing ? PlaceReach::MissingData : PlaceReach::Height;
            else if (GridCoversPlace(header, window.latitudeDeg, window.longitudeDeg, 0) &&
                     header.cellsizeDeg > CellSize * (1 + 1.0 / WindowSize))
                out.place = PlaceReach::BetweenCells;  // such a grid leaves gaps in the window
            else
                out.place = PlaceReach::Outside;
            copy.GridLoaded = true;
            window = std::move(copy);
            out.outcome = LoadOutcome::Loaded;
            break;
        case AscStatus::Cancelled: out.outcome = LoadOutcome::Cancelled; break;
        case AscStatus::Refused:
            out.outcome = missesPlace ? LoadOutcome::MissesPlace : LoadOutcome::Refused;
            break;
    }
    return out;
}

}  // namespace

LoadResult LoadGridIntoWindow(const std::filesystem::path& file, HeightWindow& window,
                              const std::function<void(long long, long long)>& progress,
                              const std::atomic<bool>* cancel) {
    return Load([&](const AscSink& sink) { return ReadAscFile(file, sink, cancel); }, window,
                progress);
}

LoadResult LoadGridIntoWindow(const AscByteSource& source, std::uintmax_t totalBytes,
                              HeightWindow& window,
                              const std::function<void(long long, long long)>& progress,
                              const std::atomic<bool>* cancel) {
    return Load([&](const AscSink& sink) { return ReadAsc(source, totalBytes, sink, cancel); },
                window, progress);
}

std::vector<const char*> WhyNoProfile(const HeightWindow& window, const LoadResult& load) {
    if (load.outcome != LoadOutcome::Loaded || window.PlaceCovered) return {};
    switch (load.place) {
        case PlaceReach::MissingData: return {kGridLacksPlace, kPlaceWithoutData};
        case PlaceReach::BetweenCells: return {kGridLacksPlace, kGridTooCoarse};
        case PlaceReach::Outside: return {kGridLacksPlace, kPlaceOutsideGrid};
        case PlaceReach::Height: break;
    }
    return {kGridLacksPlace};
}

const std::array<HeightBand, 22> kHeightBands{{
    {-20, {8, 129, 242}},     {50, {113, 153, 89}},     {100, {117, 170, 101}},
    {200, {149, 190, 113}},   {300, {178, 214, 117}},   {400, {202, 226, 149}},
    {500, {222, 238, 161}},   {600, {242, 238, 161}},   {700, {238, 222, 153}},
    {800, {242, 206, 133}},   {900, {234, 182, 129}},   {1000, {218, 157, 121}},
    {1100, {194, 141, 125}},  {1300, {214, 157, 145}},  {1500, {226, 174, 165}},
    {1700, {222, 186, 182}},  {1900, {238, 198, 210}},  {2200, {255, 206, 226}},
    {2500, {250, 218, 234}},  {3200, {255, 222, 230}},  {4000, {255, 230, 242}},
    {5000, {255, 242, 255}},
}};

Rgb HeightColour(float h) {
    constexpr Rgb kWhite{255, 255, 255};
    if (!HasHeight(h)) return kWhite;
    for (const HeightBand& band : kHeightBands)
        if (h <= band.upToM) return band.colour;
    return kWhite;
}

}  // namespace qhorizon
