#pragma once
// The project Noctilux shows, read leniently over the project file reader: it never refuses a
// project. A header value out of range gives the default dial over the header and the drawing
// switches (the rest as read); a chosen date, an ellipse radius or an outline count out of range
// gives no date, 3 × the style's length and no outline; a file that cannot be opened, ends early
// or is not a project gives the whole default dial. The record always ends computed. No wx.
#include <string>

#include "dial/DialData.h"
#include "document/Parameters.h"

namespace qsaver {

// Writes the default dial (a vertical dial at 45.3825 N, 7.7133 E, declination 30) over the
// header and the drawing switches of `p`.
void ApplyDefaultDial(DialParameters& p);

// The header checks of the lenient reader, the project reader's limits on these fields: type
// 0..14, declination and longitude -180..180, latitude -90..90, style length finite and > 0,
// substyle angles inside -360..360, zone -11..12 or 99, window bounds finite with XMin < XMax
// and YMin < YMax.
bool HeaderInRange(const DialParameters& p);

enum class LoadOutcome {
    Read,          // the file's values
    DefaultOverBadHeader,  // a header value out of range: the default dial over it
    FileError,     // missing, unreadable, truncated or not a project: the default dial
};

// Reads the file at `path` into `dial`, sets ParametersDefined and computes it.
LoadOutcome LoadProjectForDisplay(const std::string& path, DialData& dial);
// The same from the file's bytes.
LoadOutcome LoadProjectBytes(const std::string& bytes, DialData& dial);

}  // namespace qsaver
