#include "charts/horizon/HeightWindow.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The grid's west edge moved by whole turns to the place's side of the Earth (east positive),
// so that a grid across the ±180° meridian is read alike whichever sign its file gives the edge
// and whichever the place's longitude has.
double WestEdgeNear(const AscHeader& h, double longitudeEastDeg) {
    const double w = static_cast<double>(h.ncols) * h.cellsizeDeg;
    return h.xllcornerDeg + 360 * std::round((longitudeEastDeg - (h.xllcornerDeg + w / 2)) / 360);
}

// Whether the grid goes all round the Earth (to within half a cell), its columns carrying on
// from its east end to its west end.
bool GoesAllRound(const AscHeader& h) {
    return std::fabs(static_cast<double>(h.ncols) * h.cellsizeDeg - 360) <= h.cellsizeDeg / 2;
}

// The first c in [low, high] for which `holds` is true (high + 1 when none), for a condition
// that once true stays true as c grows.
template <class Condition>
long long FirstWhere(long long low, long long high, const Condition& holds) {
    ++high;
    while (low < high) {
        const long long mid = low + (high - low) / 2;
        if (holds(mid)) high = mid;
        else low = mid + 1;
    }
    return low;
}

}  // namespace

bool GridCoversPlace(const AscHeader& header, double latitudeDeg, double longitudeWestDeg, int margin) {
    const double lambda = -longitudeWestDeg;
    const double west = WestEdgeNear(header, lambda);
    const double w = static_cast<double>(header.ncols) * header.cellsizeDeg;
    const double h = static_cast<double>(header.nrows) * header.cellsizeDeg;
    const double mw = margin ? w / margin : 0, mh = margin ? h / margin : 0;
    return west - mw <= lambda && lambda <= west + w + mw &&
           header.yllcornerDeg - mh <= latitudeDeg && latitudeDeg <= header.yllcornerDeg + h + mh;
}

namespace {

// Reads with `read` into a copy of the window and keeps the copy when the whole grid was read.
LoadResult Load(const std::function<AscResult(const AscSink&)>& read, HeightWindow& window,
                const std::function<void(long long, long long)>& progress) {
    HeightWindow copy;
    AscHeader header;
    double west = 0;
    // The grid columns that land in the window, counted from the grid's west edge (beyond its
    // ends for a grid all round the Earth).
    long long firstColumn = 0;
    float nodata = 0;
    bool missesPlace = false;
    // Whether a grid column and a grid row land on the place's column and row, whether the
    // place's cell got a value and whether that value was marked as missing.
    bool placeColumn = false, placeRow = false, placeMissing = false;
    // The window column of a grid column, by the west edge of the grid cell.
    const auto windowColumnOf = [&](long long c) {
        return RoundHalfAway((west + static_cast<double>(c) * header.cellsizeDeg + window.WindowWest) / CellSize);
    };
    AscSink sink;
    sink.Header = [&](const AscHeader& h, AscColumns& columns, std::string& message) {
        if (!GridCoversPlace(h, window.latitudeDeg, window.longitudeDeg)) {
            missesPlace = true;
            message = kGridMissesPlace;
            return false;
        }
        header = h;
        west = WestEdgeNear(h, -window.longitudeDeg);
        nodata = static_cast<float>(h.NoDataValue);
        // Only a run of grid columns lands inside the window, and only it is held.
        const double cell = h.cellsizeDeg;
        long long low = static_cast<long long>(std::floor((-window.WindowWest - west - CellSize) / cell)) - 1;
        long long high =
            static_cast<long long>(std::ceil((WindowSize * CellSize - window.WindowWest - west) / cell)) + 1;
        if (!GoesAllRound(h)) {
            low = std::max(low, 0LL);
            high = std::min(high, h.ncols - 1);
        }
        firstColumn = FirstWhere(low, high, [&](long long c) { return windowColumnOf(c) >= 0; });
        const long long end = FirstWhere(low, high, [&](long long c) { return windowColumnOf(c) >= WindowSize; });
        const long long place = FirstWhere(low, high, [&](long long c) { return windowColumnOf(c) >= kPlaceCell; });
        placeColumn = place <= high && windowColumnOf(place) == kPlaceCell;
        columns.first = firstColumn;
        columns.count = std::max(0LL, end - firstColumn);
        copy = window;
        return true;
    };
    sink.Values = [&](long long r, long long offset, const float* values, long long count) {
        // The row's window row, by the north edge of the grid cell.
        const int j = WindowSize -
                      RoundHalfAway((header.yllcornerDeg +
                                     static_cast<double>(header.nrows - r) * header.cellsizeDeg -
                                     copy.WindowSouth) /
                                    CellSize);
        if (j < 0 || j >= WindowSize) return;
        placeRow = placeRow || j == kPlaceCell;
        for (long long i = 0; i < count; ++i) {
            const int n = windowColumnOf(firstColumn + offset + i);
            const float v = values[i];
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
