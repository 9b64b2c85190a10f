/*
 * Turns the measured lines and points into the bytes of a data file and back. Encoding appends
 * fields one after another and decoding reads them in exactly the same order, so a change to one
 * side needs the same change on the other. Decoding goes in stages: length against the version
 * stamp, raw fields into local records, range checks, coordinates of the points in use, and only
 * then the caller's records. The file functions add reading, atomic writing and the messages of
 * their failures.
 */
#include "tools/reverse/ReverseDataFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Version.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qreverse {
namespace {

// The fields are copied in the machine's own byte order, so a big-endian build would write and
// expect swapped bytes.
static_assert(std::endian::native == std::endian::little, "the data file is little-endian");

// Goes through a 32-bit value so that the field is four bytes wide whatever the size of int.
void PutInt(std::string& out, int v) {
    const std::int32_t w = v;
    char b[4];
    std::memcpy(b, &w, 4);
    out.append(b, 4);
}

void PutDouble(std::string& out, double v) {
    char b[8];
    std::memcpy(b, &v, 8);
    out.append(b, 8);
}

// Takes fields in sequence from the bytes after the two-byte stamp. It does no bounds check, so
// the caller must compare the length with the full layout before the first read. It keeps only a
// view, and the bytes must outlive it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    int Int() {
        std::int32_t v;
        std::memcpy(&v, bytes_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    double Double() {
        double v;
        std::memcpy(&v, bytes_.data() + pos_, 8);
        pos_ += 8;
        return v;
    }
    std::size_t Position() const { return pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 2;
};

bool IsFlag(int v) { return v == 0 || v == 1; }
bool IsHour(int v) { return v >= 0 && v <= 24; }
bool IsCoordinate(double v) { return std::fabs(v) <= kMaxMeasuredCoordinate; }  // false for NaN

// "(x; y)" of a point refused, as the message shows it.
std::string PointText(double x, double y) { return qtext::Format("(%g; %g)", x, y); }

}  // namespace

// The stamp has one byte for each number, so only the low eight bits are kept.
RedVersion ProgramRedVersion() {
    return RedVersion{static_cast<std::uint8_t>(QUADRELIO_VERSION_MAJOR & 0xFF),
                      static_cast<std::uint8_t>(QUADRELIO_VERSION_MINOR & 0xFF)};
}

// 16.1 gives false, while 16.2 and 17.0 give true: the minor number counts only when the major is
// 16.
bool HasHalfHours(RedVersion v) { return v.major > 16 || (v.major == 16 && v.minor >= 2); }

// The size reserved is 2 for the stamp, 10 x 212 for lines, 10 x 28 for points and 20 x 4 for half
// hours, 2482 in all. A line takes 12 bytes of counts plus ten slots of 20.
std::string EncodeReverseData(const MeasuredLines& lines, const MeasuredPoints& points, RedVersion version) {
    std::string out;
    out.reserve(kRedFileSize);
    out.push_back(static_cast<char>(version.major));
    out.push_back(static_cast<char>(version.minor));
    for (const CMeasuredLine& l : lines) {
        PutInt(out, l.PointCount);
        PutInt(out, l.Hour);
        PutInt(out, l.Kind);
        for (int s = 0; s < kMeasuredSlots; ++s) {
            PutInt(out, l.Used[s]);
            PutDouble(out, l.X[s]);
            PutDouble(out, l.Y[s]);
        }
    }
    for (const CMeasuredPoint& q : points) {
        PutInt(out, q.Used);
        PutInt(out, q.Hour);
        PutInt(out, q.Kind);
        PutDouble(out, q.X);
        PutDouble(out, q.Y);
    }
    // The half hours follow all the records instead of sitting inside them, so the fields before
    // them keep the offsets of the older layout.
    for (const CMeasuredLine& l : lines) PutInt(out, l.HalfHour);
    for (const CMeasuredPoint& q : points) PutInt(out, q.HalfHour);
    return out;
}

bool DecodeReverseData(std::string_view bytes, MeasuredLines& lines, MeasuredPoints& points, std::string& message,
                       RedVersion* versionOut) {
    // Both stamp bytes must exist before they are read, since the version decides how long the
    // rest has to be.
    if (bytes.size() < 2) {
        message = qtext::Format(qtext::Translated("File dei dati troppo corto: %d byte"),
                                static_cast<int>(bytes.size()));
        return false;
    }
    const RedVersion version{static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1])};
    const bool halfHours = HasHalfHours(version);
    const std::size_t needed = halfHours ? kRedFileSize : kRedFileSizeBefore16_2;
    // The stamp sets the length: 2402 bytes are enough for a file stamped 16.1 but are refused
    // under 16.2. After this test the unchecked Reader stays inside the bytes.
    if (bytes.size() < needed) {
        message = qtext::Format(qtext::Translated("File dei dati troppo corto: %d byte invece di %d (versione %d.%d)"),
                                static_cast<int>(bytes.size()), static_cast<int>(needed), version.major,
                                version.minor);
        return false;
    }
    // Filled and checked apart from the caller's records, so a refusal halfway leaves those
    // untouched.
    MeasuredLines newLines{};
    MeasuredPoints newPoints{};
    Reader r(bytes);
    for (CMeasuredLine& l : newLines) {
        l.PointCount = r.Int();
        l.Hour = r.Int();
        l.Kind = r.Int();
        for (int s = 0; s < kMeasuredSlots; ++s) {
            l.Used[s] = r.Int();
            l.X[s] = r.Double();
            l.Y[s] = r.Double();
        }
    }
    for (CMeasuredPoint& q : newPoints) {
        q.Used = r.Int();
        q.Hour = r.Int();
        q.Kind = r.Int();
        q.X = r.Double();
        q.Y = r.Double();
    }
    if (halfHours) {
        for (CMeasuredLine& l : newLines) l.HalfHour = r.Int();
        for (CMeasuredPoint& q : newPoints) q.HalfHour = r.Int();
    }

    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredLine& l = newLines[i];
        const char* wrong = nullptr;
        int value = 0;
        // The first field out of range is the one reported, with its value. PointCount has to be
        // checked here because the coordinate loop further down uses it as an array bound.
        if (l.PointCount < 0 || l.PointCount > kMeasuredSlots) wrong = "numero di punti", value = l.PointCount;
        else if (l.Kind < 0 || l.Kind >= kLineKindCount) wrong = "tipo", value = l.Kind;
        else if (!IsHour(l.Hour)) wrong = "ora", value = l.Hour;
        else if (!IsFlag(l.HalfHour)) wrong = "mezz'ora", value = l.HalfHour;
        // Flags are checked in all the slots, also those past PointCount.
        for (int s = 0; !wrong && s < kMeasuredSlots; ++s)
            if (!IsFlag(l.Used[s])) wrong = "punto usato", value = l.Used[s];
        if (wrong) {
            message = qtext::Format(qtext::Translated("File dei dati non valido: linea %d, %s %d fuori dai limiti"),
                                    i + 1, qtext::Translated(wrong), value);
            return false;
        }
    }
    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredPoint& q = newPoints[i];
        const char* wrong = nullptr;
        int value = 0;
        if (!IsFlag(q.Used)) wrong = "punto usato", value = q.Used;
        else if (q.Kind < 0 || q.Kind >= kPointKindCount) wrong = "tipo", value = q.Kind;
        else if (!IsHour(q.Hour)) wrong = "ora", value = q.Hour;
        else if (!IsFlag(q.HalfHour)) wrong = "mezz'ora", value = q.HalfHour;
        if (wrong) {
            message = qtext::Format(qtext::Translated("File dei dati non valido: punto %d, %s %d fuori dai limiti"),
                                    i + 1, qtext::Translated(wrong), value);
            return false;
        }
    }
    // The points in use, which the search takes: an infinite, undefined or huge coordinate
    // would leave it nothing to compute with.
    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredLine& l = newLines[i];
        // Only the first PointCount slots are tested, so leftover values in unused slots do not
        // refuse the file.
        for (int s = 0; s < l.PointCount; ++s)
            if (!IsCoordinate(l.X[s]) || !IsCoordinate(l.Y[s])) {
                message = qtext::Format(
                    qtext::Translated("File dei dati non valido: linea %d, punto %d, coordinate %s fuori dai limiti"),
                    i + 1, s + 1, PointText(l.X[s], l.Y[s]));
                return false;
            }
    }
    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredPoint& q = newPoints[i];
        if (q.Used == 1 && (!IsCoordinate(q.X) || !IsCoordinate(q.Y))) {
            message = qtext::Format(
                qtext::Translated("File dei dati non valido: punto %d, coordinate %s fuori dai limiti"), i + 1,
                PointText(q.X, q.Y));
            return false;
        }
    }
    // Nothing can fail from here on, so lines and points are replaced together.
    lines = newLines;
    points = newPoints;
    if (versionOut) *versionOut = version;
    // Clears any text from an earlier call; a message left after success is then only the note on
    // extra bytes.
    message.clear();
    if (bytes.size() > needed)
        message = qtext::Format(qtext::Translated("Il file dei dati contiene altri %d byte dopo i dati: non sono stati letti"),
                                static_cast<int>(std::min<std::size_t>(bytes.size() - needed, INT32_MAX)));
    return true;
}

bool ReadReverseDataFile(const std::filesystem::path& file, MeasuredLines& lines, MeasuredPoints& points,
                         std::string& message) {
    std::string bytes;
    // A data file is a few kilobytes; anything far larger is not one.
    int errorNumber = 0;
    if (!qfile::ReadWhole(file, bytes, nullptr, 1u << 20, &errorNumber)) {
        message = qfile::CannotReadMessage(file.string(), errorNumber);
        return false;
    }
    return DecodeReverseData(bytes, lines, points, message);
}

bool WriteReverseDataFile(const std::filesystem::path& file, const MeasuredLines& lines,
                          const MeasuredPoints& points, std::string& message) {
    int errorNumber = 0;
    // Without a version argument the stamp is the running program's own.
    if (qfile::WriteAtomically(file, EncodeReverseData(lines, points), nullptr, false, &errorNumber)) return true;
    message = qfile::CannotWriteMessage(file.string(), errorNumber);
    return false;
}

}  // namespace qreverse
