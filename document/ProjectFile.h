#pragma once
// The project file (.qdl): one little-endian binary stream of a project's parameters. A fixed
// first group is followed by the version of the writing program (major, minor, one byte each)
// and the groups that later versions added; a group is read only from files of the version that
// introduced it, and gets its default otherwise. The computed geometry is never stored.
#include <cstddef>
#include <string>
#include <string_view>

#include "document/Parameters.h"

namespace qdl {

// Messages of a failed reading.
inline constexpr const char* kBadFileMessage = "Error while reading file";
inline constexpr const char* kUnexpectedFormatMessage = "Formato file inatteso.";

// Longest texts the reader accepts, in characters; a longer one makes the file unreadable, and
// the document does not write one (TextTooLong).
inline constexpr std::size_t kMaxPlaceNameLength = 4096;
inline constexpr std::size_t kMaxFileNameLength = 4096;
inline constexpr std::size_t kMaxDataSheetTextLength = 1024 * 1024;

enum class ReadStatus {
    Ok,          // every field read and within its limits
    OutOfRange,  // read to its end, but a value is outside its limits (kBadFileMessage)
    BadFormat,   // empty, ends inside a field, or a text that cannot be (kUnexpectedFormatMessage)
};

struct ReadResult {
    ReadStatus status = ReadStatus::Ok;
    bool hasVersion = false;  // false: the stream ends right after the first group
    int major = 0;            // the version bytes as the reader compares them (signed)
    int minor = 0;
    std::string badField;     // the first field outside its limits, or where the stream failed
    std::size_t bytesUsed = 0;

    bool ok() const { return status == ReadStatus::Ok; }
    const char* message() const {
        return status == ReadStatus::Ok           ? ""
               : status == ReadStatus::OutOfRange ? kBadFileMessage
                                                  : kUnexpectedFormatMessage;
    }
};

// The stream of this program's version (every field).
std::string EncodeProject(const DialParameters& p);
// The stream as the program of version major.minor wrote it: the version bytes and only the
// fields that version had. For tests and tools that need older files.
std::string EncodeProjectAsVersion(const DialParameters& p, int major, int minor);
// The first group alone (148 bytes), as the oldest programs wrote it.
std::string EncodeProjectFirstGroup(const DialParameters& p);

// Reads a stream into `p`. Fields the stream does not hold get their defaults, except C and
// BuildingC, which keep what `p` held. On BadFormat `p` holds whatever was read before the
// failure; on OutOfRange it holds every value read, bad ones included; the caller decides.
ReadResult DecodeProject(std::string_view bytes, DialParameters& p);

// The first text of `p` longer than the reader accepts, or empty.
std::string TextTooLong(const DialParameters& p);

// The version the writer stamps.
int WriterMajor();
int WriterMinor();

}  // namespace qdl
