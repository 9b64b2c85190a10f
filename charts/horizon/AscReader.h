#pragma once
// The reader of elevation grids in ArcInfo ASCII form (.asc).
//
// A file is a header of "keyword value" lines (ncols, nrows, xllcorner or xllcenter, yllcorner
// or yllcenter, cellsize and the optional NODATA_value, keywords in any case and order, a UTF-8
// byte-order mark before them skipped) and then ncols × nrows numbers, row by row from the
// north, each row from the west. The reader streams the file in blocks: nothing holds the whole
// file, nor a whole row unless the sink takes every column. Every header value is checked
// before anything is allocated (a grid wider than 360° or taller than 180° is no place's), and
// the number of values is compared with the header at the end, so a sink that fills a private
// copy and merges it only on success never shows a half-read grid.
//
// Value k of the data goes to row k / ncols and column k mod ncols: line ends (LF, CRLF, CR),
// blanks and tabs are all separators, however many of them follow each other and however the
// rows are wrapped. A value is a decimal number in the C locale ("-12", "12.5", "1e3"); "-" is
// only its leading sign; "nan", "inf", numbers beyond the range of a float (the values' type)
// and anything else that is not a finite number refuse the file with the line where it stands.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace qhorizon {

struct AscHeader {
    long long ncols = 0;
    long long nrows = 0;
    double xllcornerDeg = 0;  // west edge of the grid, east positive (xllcenter less half a cell)
    double yllcornerDeg = 0;  // south edge of the grid
    double cellsizeDeg = 0;
    double NoDataValue = -9999;  // the value that marks a cell without data
    long long ValueCount() const { return ncols * nrows; }
};

// Pulls up to `size` bytes into `buffer`; returns how many (0 at the end), or -1 on a read error.
using AscByteSource = std::function<long long(char* buffer, std::size_t size)>;

// The columns a sink takes from each row: `count` columns from column `first` on, carried on
// round the grid's east end to its west end when the run passes it (a grid all round the
// Earth). A count below 0 takes every column.
struct AscColumns {
    long long first = 0;
    long long count = -1;
};

// What the reader hands on. `Header` comes once, after every header value was checked, and may
// refuse the grid (the coverage test) by returning false with a message; it chooses the columns
// the sink takes, so that only they are held. `Values` comes for every value of those columns,
// row by row from the north, in runs of consecutive wanted columns (at most a few thousand
// values a run): `values[i]` belongs to wanted column `offset + i` (0 is column `first`) of
// row `row`. `Progress` comes with the rows read so far, at most a few hundred times a file.
struct AscSink {
    std::function<bool(const AscHeader& header, AscColumns& columns, std::string& message)> Header;
    std::function<void(long long row, long long offset, const float* values, long long count)> Values;
    std::function<void(long long rowsRead, long long nrows)> Progress;
};

enum class AscStatus { Read, Refused, Cancelled };

struct AscResult {
    AscStatus status = AscStatus::Refused;
    std::string message;  // why the file was refused, in the user's words (Italian)
    AscHeader header;
};

// Reads a grid from `source`, which holds `totalBytes` bytes (used to check the header's size
// before anything is allocated). `cancel`, when set, is polled between blocks.
AscResult ReadAsc(const AscByteSource& source, std::uintmax_t totalBytes, const AscSink& sink,
                  const std::atomic<bool>* cancel = nullptr);

// The same for a file; a file that cannot be opened or read is refused with its reason.
AscResult ReadAscFile(const std::filesystem::path& file, const AscSink& sink,
                      const std::atomic<bool>* cancel = nullptr);

}  // namespace qhorizon
