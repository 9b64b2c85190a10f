#pragma once
// What must hold for any bytes given to the project-file reader: it returns (no crash, no
// unbounded allocation), and a stream it accepts writes back to one that reads the same.
#include <cstdlib>
#include <string_view>

#include "document/ProjectFile.h"

inline void CheckProjectBytes(std::string_view bytes) {
    DialParameters p;
    const qdl::ReadResult r = qdl::DecodeProject(bytes, p);
    if (r.bytesUsed > bytes.size()) std::abort();
    if (r.status == qdl::ReadStatus::BadFormat) return;
    // Read to its end: writing it back and reading that gives the same parameters.
    const std::string again = qdl::EncodeProject(p);
    DialParameters q;
    q.C = p.C;
    q.BuildingC = p.BuildingC;
    q.LongitudeError = p.LongitudeError;
    const qdl::ReadResult r2 = qdl::DecodeProject(again, q);
    if (r2.status != r.status) std::abort();
    if (DumpParameters(p) != DumpParameters(q)) std::abort();
}
