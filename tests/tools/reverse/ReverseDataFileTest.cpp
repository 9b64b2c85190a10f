// The reverse design's data file: its bytes, round trips, older files and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "tools/reverse/ReverseDataFile.h"

namespace qreverse {
namespace {

// Bytes placed by the offsets of the layout, independently of the writer.
struct Bytes {
    // The whole file image. Bytes that no test sets stay zero, which reads as an empty row.
    std::string data;
    // The size must be at least 2, since both version bytes are written at once.
    explicit Bytes(std::size_t size, std::uint8_t major, std::uint8_t minor) : data(size, '\0') {
        data[0] = static_cast<char>(major);
        data[1] = static_cast<char>(minor);
    }
    // memcpy is needed because the fields are not aligned: the first line starts at byte 2. The
    // caller keeps the offset and the value's width inside the image.
    void Int(std::size_t at, std::int32_t v) { std::memcpy(&data[at], &v, 4); }
    void Real(std::size_t at, double v) { std::memcpy(&data[at], &v, 8); }
    // A line takes 212 bytes: count, hour and kind as 4-byte integers, then ten slots of 20. Ten
    // lines end at 2 + 2120 = 2122, where the points begin.
    static std::size_t Line(int row) { return 2 + 212 * row; }
    // A slot is a 4-byte flag followed by X and Y as doubles. Slot(2, 1) is 426 + 12 + 20 = 458,
    // so its X is at 462 and its Y at 470.
    static std::size_t Slot(int row, int slot) { return Line(row) + 12 + 20 * slot; }
    // A point is its flag, hour and kind, then X at 12 and Y at 20. Ten points end at 2402, where
    // the lines' half hours start; the points' half hours follow at 2442 and end at 2482.
    static std::size_t Point(int row) { return 2122 + 28 * row; }
};

// Line 3 (row index 2): kind 1, hour 16, half hour, 3 points; point 5: kind 17, hour 20.
Bytes Sample(std::uint8_t major = 23, std::uint8_t minor = 10, std::size_t size = kRedFileSize) {
    Bytes b(size, major, minor);
    b.Int(Bytes::Line(2), 3);
    b.Int(Bytes::Line(2) + 4, 16);
    b.Int(Bytes::Line(2) + 8, 1);
    for (int s = 0; s < 3; ++s) {
        b.Int(Bytes::Slot(2, s), 1);
        b.Real(Bytes::Slot(2, s) + 4, 1.5 * s);
        // For slot 0 this gives -0.0, whose sign bit is part of the expected bytes and shows as
        // "-0" in a message below.
        b.Real(Bytes::Slot(2, s) + 12, -2.25 * s);
    }
    b.Real(Bytes::Slot(2, 7) + 4, 99.5);  // a coordinate beyond the count
    b.Int(Bytes::Point(4), 1);
    b.Int(Bytes::Point(4) + 4, 20);
    b.Int(Bytes::Point(4) + 8, 17);
    b.Real(Bytes::Point(4) + 12, 3.125);
    b.Real(Bytes::Point(4) + 20, -7.5);
    // An image of 2402 bytes ends where the half-hour blocks would begin, so writing them would
    // run past its end.
    if (size >= kRedFileSize) {
        b.Int(2402 + 4 * 2, 1);
        b.Int(2442 + 4 * 4, 1);
    }
    return b;
}

TEST(ReverseDataFile, WritesTheLayoutByteForByte) {
    MeasuredLines lines{};
    MeasuredPoints points{};
    CMeasuredLine& l = lines[2];
    l.PointCount = 3;
    l.Hour = 16;
    l.Kind = 1;
    l.HalfHour = 1;
    for (int s = 0; s < 3; ++s) {
        l.Used[s] = 1;
        l.X[s] = 1.5 * s;
        l.Y[s] = -2.25 * s;
    }
    // Out of use, yet it must reach the file: the writer may not blank the slots beyond the count.
    l.X[7] = 99.5;
    // The struct's order is used, X, Y, kind, hour, half hour, while the file puts the hour and
    // kind before the coordinates.
    points[4] = CMeasuredPoint{1, 3.125, -7.5, 17, 20, 1};
    const std::string bytes = EncodeReverseData(lines, points);
    ASSERT_EQ(bytes.size(), 2482u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 23);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 10);
    EXPECT_EQ(bytes, Sample().data);
}

TEST(ReverseDataFile, RoundTripKeepsEveryField) {
    MeasuredLines lines{};
    MeasuredPoints points{};
    for (int r = 0; r < 10; ++r) {
        CMeasuredLine& l = lines[r];
        // Rows 3 and 7 are empty and row 9 is full, which covers both ends of the count.
        l.PointCount = r % 4 == 3 ? 0 : r % 10 + 1;
        for (int s = 0; s < 10; ++s) {
            l.Used[s] = s < l.PointCount;
            // The numbers name their row and slot, so a swap would show: row 2, slot 3 holds 203.1
            // and -203.000000001. The small fractions would be lost in single precision.
            l.X[s] = r * 100 + s + 0.1;
            l.Y[s] = -(r * 100 + s) - 1e-9;
        }
        // These reach the highest values accepted: kind 7 and hour 24 for lines, and kind 20 for
        // points below.
        l.Kind = r % 8;
        l.Hour = 24 - r;
        l.HalfHour = r % 2;
        points[r] = CMeasuredPoint{r % 3 != 0, r * 1.25, -r * 3.5, 20 - r, r, (r + 1) % 2};
    }
    const std::string bytes = EncodeReverseData(lines, points);
    MeasuredLines readLines{};
    MeasuredPoints readPoints{};
    std::string message;
    ASSERT_TRUE(DecodeReverseData(bytes, readLines, readPoints, message)) << message;
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(readLines[r].PointCount, lines[r].PointCount);
        EXPECT_EQ(readLines[r].Used, lines[r].Used);
        // Whole arrays are compared, so coordinates out of use must survive as well.
        EXPECT_EQ(readLines[r].X, lines[r].X);
        EXPECT_EQ(readLines[r].Y, lines[r].Y);
        EXPECT_EQ(readLines[r].Kind, lines[r].Kind);
        EXPECT_EQ(readLines[r].Hour, lines[r].Hour);
        EXPECT_EQ(readLines[r].HalfHour, lines[r].HalfHour);
        EXPECT_EQ(readPoints[r].Used, points[r].Used);
        EXPECT_EQ(readPoints[r].X, points[r].X);
        EXPECT_EQ(readPoints[r].Y, points[r].Y);
        EXPECT_EQ(readPoints[r].Kind, points[r].Kind);
        EXPECT_EQ(readPoints[r].Hour, points[r].Hour);
        EXPECT_EQ(readPoints[r].HalfHour, points[r].HalfHour);
    }
}

// Half hours count from version 16.2 on, with the major number compared first: 15.200 is older
// than 16.2 despite its larger minor number. Below that version they read as 0, even if the blocks
// are present.
TEST(ReverseDataFile, VersionDecidesTheHalfHours) {
    struct Case {
        std::uint8_t major, minor;
        std::size_t size;
        int halfHour;  // of line 3 after reading
    } cases[] = {
        {16, 1, 2402, 0},    // older file without the half-hour blocks
        {16, 1, 2482, 0},    // older stamp: the blocks are ignored
        {16, 2, 2482, 1},
        {23, 10, 2482, 1},
        {200, 0, 2482, 1},   // a stamp above 127 is newer, not negative
        {15, 200, 2402, 0},
    };
    for (const Case& c : cases) {
        MeasuredLines lines{};
        MeasuredPoints points{};
        std::string message;
        ASSERT_TRUE(DecodeReverseData(Sample(c.major, c.minor, c.size).data, lines, points, message))
            << int(c.major) << "." << int(c.minor) << " " << message;
        EXPECT_EQ(lines[2].HalfHour, c.halfHour) << int(c.major) << "." << int(c.minor);
        EXPECT_EQ(points[4].HalfHour, c.halfHour);
        EXPECT_EQ(lines[2].PointCount, 3);
        // The coordinate beyond the count is read back whatever the version.
        EXPECT_EQ(lines[2].X[7], 99.5);
        EXPECT_EQ(points[4].Kind, 17);
    }
}

TEST(ReverseDataFile, DamagedFilesAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        // Offset 0 means that no field is changed and only the length is at fault; it can serve as
        // the mark because the version byte there is never a target.
        std::size_t at;
        std::int32_t value;
        std::size_t size;
        std::uint8_t major;
    } cases[] = {
        {"line count 50", Bytes::Line(0), 50, 2482, 23},
        {"line count -1", Bytes::Line(9), -1, 2482, 23},
        {"line kind 8", Bytes::Line(1) + 8, 8, 2482, 23},
        {"line hour 25", Bytes::Line(1) + 4, 25, 2482, 23},
        {"line slot flag 2", Bytes::Slot(3, 4), 2, 2482, 23},
        {"line half hour 3", 2402 + 4 * 5, 3, 2482, 23},
        {"point kind 21", Bytes::Point(0) + 8, 21, 2482, 23},
        {"point hour -1", Bytes::Point(9) + 4, -1, 2482, 23},
        {"point used 7", Bytes::Point(2), 7, 2482, 23},
        {"point half hour -1", 2442 + 4 * 9, -1, 2482, 23},
        {"short new file", 0, 0, 2481, 23},
        {"short old file", 0, 0, 2401, 16},
        {"version only", 0, 0, 2, 23},
    };
    for (const Case& c : cases) {
        // The image is built at full length and cut afterwards, so that every field can be written
        // before the cut.
        Bytes b = Sample(c.major, 10, std::max<std::size_t>(c.size, 2482));
        if (c.at) b.Int(c.at, c.value);
        b.data.resize(c.size);
        // Marks set before the call: the reader must check the whole file before it stores
        // anything, or a fault in a late row would leave them overwritten.
        MeasuredLines lines{};
        lines[0].PointCount = 2;
        lines[0].X[1] = 42;
        MeasuredPoints points{};
        points[0].Used = 1;
        std::string message;
        EXPECT_FALSE(DecodeReverseData(b.data, lines, points, message)) << c.what;
        EXPECT_FALSE(message.empty()) << c.what;
        EXPECT_EQ(lines[0].PointCount, 2) << c.what;
        EXPECT_EQ(lines[0].X[1], 42) << c.what;
        EXPECT_EQ(points[0].Used, 1) << c.what;
    }
    MeasuredLines lines{};
    MeasuredPoints points{};
    std::string message;
    EXPECT_FALSE(DecodeReverseData("", lines, points, message));
    // One byte, 0x17 = 23, holds the major version without the minor.
    EXPECT_FALSE(DecodeReverseData("\x17", lines, points, message));
}

TEST(ReverseDataFile, LongerFilesAreReadUpToTheirLayout) {
    Bytes b = Sample();
    b.data += "trailing bytes";
    MeasuredLines lines{};
    MeasuredPoints points{};
    std::string message;
    EXPECT_TRUE(DecodeReverseData(b.data, lines, points, message)) << message;
    EXPECT_EQ(lines[2].HalfHour, 1);
    // The reader says so; a file of its layout's length has nothing to say.
    EXPECT_EQ(message, "Il file dei dati contiene altri 14 byte dopo i dati: non sono stati letti");
    // The same string still holds the previous notice, so a plain success has to clear it.
    EXPECT_TRUE(DecodeReverseData(Sample().data, lines, points, message));
    EXPECT_EQ(message, "");
    // Version 16.1 ends at 2402 bytes, so the two half-hour blocks of 40 bytes each count as the
    // 80 left over.
    EXPECT_TRUE(DecodeReverseData(Sample(16, 1).data, lines, points, message));
    EXPECT_EQ(message, "Il file dei dati contiene altri 80 byte dopo i dati: non sono stati letti");
}

// A point in use whose coordinate is not a number, infinite or beyond any wall is refused with
// its line and point named; the search would have nothing to compute with. Points out of use
// keep whatever they hold.
TEST(ReverseDataFile, CoordinatesOfPointsInUseMustBeFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::size_t at;
        double value;
        const char* message;  // empty: read
    } cases[] = {
        {Bytes::Slot(2, 1) + 4, nan, "File dei dati non valido: linea 3, punto 2, coordinate (nan; -2.25) fuori dai limiti"},
        {Bytes::Slot(2, 2) + 12, inf, "File dei dati non valido: linea 3, punto 3, coordinate (3; inf) fuori dai limiti"},
        {Bytes::Slot(2, 0) + 4, -inf, "File dei dati non valido: linea 3, punto 1, coordinate (-inf; -0) fuori dai limiti"},
        {Bytes::Slot(2, 0) + 12, 1e308, "File dei dati non valido: linea 3, punto 1, coordinate (0; 1e+308) fuori dai limiti"},
        {Bytes::Point(4) + 12, -1.5e9, "File dei dati non valido: punto 5, coordinate (-1.5e+009; -7.5) fuori dai limiti"},
        {Bytes::Point(4) + 20, nan, "File dei dati non valido: punto 5, coordinate (3.125; nan) fuori dai limiti"},
        {Bytes::Slot(2, 1) + 4, 1e9, ""},
        {Bytes::Point(4) + 20, -1e9, ""},
        {Bytes::Slot(2, 7) + 4, nan, ""},  // beyond the line's three points
        {Bytes::Point(3) + 12, inf, ""},   // a point out of use
    };
    for (const auto& c : cases) {
        Bytes b = Sample();
        b.Real(c.at, c.value);
        MeasuredLines lines{};
        lines[0].PointCount = 2;
        MeasuredPoints points{};
        std::string message;
        // Reading must succeed exactly when the case expects no message.
        EXPECT_EQ(DecodeReverseData(b.data, lines, points, message), !*c.message) << c.at << " " << c.value;
        EXPECT_EQ(message, c.message);
        // A refusal keeps the 2 set above, while a successful read replaces it with the sample's
        // empty first line.
        EXPECT_EQ(lines[0].PointCount, *c.message ? 2 : 0) << c.at;
    }
}

TEST(ReverseDataFile, FilesOnDisk) {
    const auto dir = std::filesystem::temp_directory_path() / "qreverse-red-test";
    // Clears what an interrupted run may have left behind.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    MeasuredLines lines{};
    MeasuredPoints points{};
    lines[0].PointCount = 2;
    lines[0].Used = {1, 1};
    lines[0].X[1] = 3;
    std::string message;
    ASSERT_TRUE(WriteReverseDataFile(dir / "a.red", lines, points, message)) << message;
    // The exact size also shows a binary write: the minor version byte is 10, the newline code,
    // which text mode on Windows would expand to two bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / "a.red"), 2482u);
    MeasuredLines back{};
    MeasuredPoints backPoints{};
    ASSERT_TRUE(ReadReverseDataFile(dir / "a.red", back, backPoints, message)) << message;
    EXPECT_EQ(back[0].X[1], 3);
    EXPECT_FALSE(ReadReverseDataFile(dir / "missing.red", back, backPoints, message));
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(WriteReverseDataFile(dir / "no-folder" / "b.red", lines, points, message));
    // A failed write must not create the folder it lacked.
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qreverse
