#pragma once
// The parameters of the current project kept in the settings store between runs
// (key "Software\Vellanor\sciotera\Parameters"), so that the next start begins with the
// parameters last used. A text is stored in Windows-1252, as every earlier version stored it, in
// the value of its name ('?' for a letter the code page lacks); a text that value does not give
// back is kept whole beside it, in UTF-8, as "<name>.UTF-8" (which the list of names leaves out).
// Each text is kept as long as a project file holds it (qdl::kMaxPlaceNameLength,
// qdl::kMaxFileNameLength characters), so that the texts of an opened project come back too.
#include <string>
#include <vector>

#include "document/Parameters.h"

namespace qreg {
class Store;
}

// Writes the 197 values in their fixed order (the caller commits the store). The first int or
// double half that cannot be written ends the writing; a text that cannot be written does not.
// True when everything was written.
bool SaveParametersToRegistry(const DialParameters& p, qreg::Store& store);

// Reads the stored values over `p`, in the same order, each as soon as it is read. A missing key
// reads nothing; a missing int or double half ends the reading there, except "LemniscataHour"
// (becomes 12) and "LemniscataHalfHour" (becomes 0), and a missing text, or one longer than it
// may be, which becomes empty.
// A value outside the limits a project file must meet (see FirstBadParameter) is not taken: the
// field keeps what it held. An EllipseRadius not greater than 0 becomes 3 x OrthoStileLength.
// True when every value was there.
bool LoadParametersFromRegistry(DialParameters& p, qreg::Store& store);

// The value names in the order of writing (a double's two halves each).
std::vector<std::string> RegistryParameterNames();
