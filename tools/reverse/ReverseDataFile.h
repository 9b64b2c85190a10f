#pragma once
// The reverse design's data file (.red): the ten measured lines and ten measured points, flat
// little-endian records after a two-byte version stamp.
//
//   0      major, minor version of the program that wrote it (bytes)
//   2      10 lines of 212 bytes: PointCount, Hour, Kind (i32), ten slots Used (i32), X, Y (f64)
//   2122   10 points of 28 bytes: Used, Hour, Kind (i32), X, Y (f64)
//   2402   HalfHour of the ten lines, then of the ten points (i32); only from version 16.2
//
// Reading checks the whole file before anything is taken: its length, counts, kinds, hours,
// flags and the coordinates of the points in use. No wx.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dial/MeasuredData.h"

namespace qreverse {

inline constexpr std::size_t kRedFileSize = 2482;
inline constexpr std::size_t kRedFileSizeBefore16_2 = 2402;
inline constexpr std::size_t kRedLineRecordSize = 212;
inline constexpr std::size_t kRedPointRecordSize = 28;
// The largest coordinate of a measured point, in either direction: beyond any wall, and far
// from what would overflow the search's sums of squares.
inline constexpr double kMaxMeasuredCoordinate = 1e9;

struct RedVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
};
// The stamp this program writes: its own version.
RedVersion ProgramRedVersion();
// True for a stamp of 16.2 or later (the bytes compared as unsigned numbers).
bool HasHalfHours(RedVersion version);

// The file's bytes for the records as they stand (lines and points out of use included).
std::string EncodeReverseData(const MeasuredLines& lines, const MeasuredPoints& points,
                              RedVersion version = ProgramRedVersion());

// Reads the records of `bytes`. On success replaces `lines` and `points` (a file older than
// 16.2 gives every HalfHour 0) and returns true, with a note in `message` when bytes follow the
// data (they are not read; otherwise `message` is empty); otherwise leaves them as they are,
// puts the reason into `message` (line and point named: a coordinate of a point in use that is
// not a number, infinite or beyond kMaxMeasuredCoordinate refuses the file) and returns false.
// Messages are in the interface language.
bool DecodeReverseData(std::string_view bytes, MeasuredLines& lines, MeasuredPoints& points, std::string& message,
                       RedVersion* version = nullptr);

// The same through a file; writing is atomic (the file is whole or unchanged).
bool ReadReverseDataFile(const std::filesystem::path& file, MeasuredLines& lines, MeasuredPoints& points,
                         std::string& message);
bool WriteReverseDataFile(const std::filesystem::path& file, const MeasuredLines& lines,
                          const MeasuredPoints& points, std::string& message);

}  // namespace qreverse
