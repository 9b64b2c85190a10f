#pragma once
// The window of heights around the dial's place: 1500 × 1500 cells of 3 arc seconds centred
// on the place, filled from one or more elevation grids (later grids overlay earlier ones).
// Row 0 is the northernmost row and column 0 the westernmost; the place is row 750, column 750.
// A cell stands for the point at its north-west corner: row r at latitude south + (1500 − r) ×
// cell, column c at west-positive longitude west − c × cell. A cell without a height (never
// reached, or marked as missing by its file) holds kNoHeight.
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "charts/horizon/AscReader.h"

namespace qhorizon {

inline constexpr int WindowSize = 1500;  // cells per side
inline constexpr int kPlaceCell = 750;
inline constexpr double CellSize = 1.0 / 1200;  // degrees
inline constexpr float kNoHeight = std::numeric_limits<float>::quiet_NaN();
inline bool HasHeight(float h) { return !std::isnan(h); }

// The warning for a grid that does not reach the place.
inline constexpr char kGridMissesPlace[] =
    "Questo file non copre la zona circostante al quadrante.";
// Why a profile cannot be computed yet: no grid gave the place's own cell a height.
inline constexpr char kGridLacksPlace[] =
    "Nessun file ha dato l'altezza del luogo del quadrante: il profilo non si può calcolare.";
// What the last grid did at the place, when that left it without a height.
inline constexpr char kPlaceWithoutData[] = "Questo file segna come mancante il dato del luogo.";
inline constexpr char kGridTooCoarse[] =
    "Le celle di questo file sono più grandi di 3 secondi d'arco e nessuna cade sul luogo: "
    "serve un file con celle di 3 secondi d'arco o più piccole.";
inline constexpr char kPlaceOutsideGrid[] =
    "Il luogo cade fuori da questo file: caricare anche il file che lo contiene.";

struct HeightWindow {
    double latitudeDeg = 0;       // the place, north positive
    double longitudeDeg = 0;      // the place, west positive
    double WindowWest = 0;        // longitude of column 0, degrees, west positive
    double WindowSouth = 0;       // latitude of the line below the last row, degrees
    std::vector<float> heights;   // row by row, metres
    bool GridLoaded = false;      // a grid has been read to its end
    bool PlaceCovered = false;    // the place's cell has a height

    // An empty window around a place (longitude west positive).
    void Reset(double latitude, double longitudeWest);

    float At(int row, int column) const {
        return heights[static_cast<std::size_t>(row) * WindowSize + static_cast<std::size_t>(column)];
    }
    float& At(int row, int column) {
        return heights[static_cast<std::size_t>(row) * WindowSize + static_cast<std::size_t>(column)];
    }
    double RowLatitudeDeg(int row) const { return WindowSouth + (WindowSize - row) * CellSize; }
    double ColumnLongitudeDeg(int column) const { return WindowWest - column * CellSize; }
};

// Whether a grid, widened by 1/`margin` of its extent on every side (by an eighth, as a load
// accepts it; not at all for a margin of 0; bounds included), holds the place (longitude west
// positive).
bool GridCoversPlace(const AscHeader& header, double latitudeDeg, double longitudeWestDeg, int margin = 8);

enum class LoadOutcome { Loaded, MissesPlace, Refused, Cancelled };

// What a grid read to its end gave the place's own cell: a height, a value marked as missing,
// or nothing, because its cells are too large to land on every cell of the window or because
// it does not reach the place.
enum class PlaceReach { Height, MissingData, BetweenCells, Outside };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Refused;
    std::string message;  // the warning or the refusal, for the user
    PlaceReach place = PlaceReach::Outside;
};

// Why the profile cannot be computed after a grid was read to its end: nothing while the place
// has a height (from this grid or an earlier one), else kGridLacksPlace and the reason that the
// grid gives; Italian texts, each translated on its own.
std::vector<const char*> WhyNoProfile(const HeightWindow& window, const LoadResult& load);

// Reads a grid into the window. The grid's values go to a copy of the window, which replaces
// the window only when the whole file was read, so a refusal or a cancel leaves it as it was.
// A value marked as missing never covers a height that an earlier grid gave.
LoadResult LoadGridIntoWindow(const std::filesystem::path& file, HeightWindow& window,
                              const std::function<void(long long row, long long nrows)>& progress = {},
                              const std::atomic<bool>* cancel = nullptr);

// The same from any byte source (tests and fuzzing).
LoadResult LoadGridIntoWindow(const AscByteSource& source, std::uintmax_t totalBytes,
                              HeightWindow& window,
                              const std::function<void(long long row, long long nrows)>& progress = {},
                              const std::atomic<bool>* cancel = nullptr);

// The map's colour of a height (red, green, blue): white for a cell without a height, then
// the bands from the sea (h ≤ −20) to the summits (h > 5000).
struct Rgb {
    unsigned char red, green, blue;
    bool operator==(const Rgb&) const = default;
};
Rgb HeightColour(float heightM);

// The bands of HeightColour by their upper bounds, from the sea up: a height equal to a bound
// belongs to the band below it; above the last bound the map is white.
struct HeightBand {
    float upToM;
    Rgb colour;
};
extern const std::array<HeightBand, 22> kHeightBands;

}  // namespace qhorizon
