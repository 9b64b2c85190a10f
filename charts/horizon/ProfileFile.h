#pragma once
// The horizon profile as a text file (.ele): five header lines (place, cell size, number of
// elements, step) and the 720 altitudes from the south toward the west, every line ended by
// CR LF, numbers in fixed notation with six decimals whatever the user's locale.
#include <filesystem>
#include <string>

#include "charts/horizon/HorizonProfile.h"

namespace qhorizon {

// The whole file's text.
std::string ProfileFileText(double latitudeDeg, double longitudeWestDeg, const HorizonProfile& profile);

// Writes the file atomically: on failure the target keeps what it held, and `error` says why
// (Italian, with the file's name).
bool WriteProfileFile(const std::filesystem::path& file, double latitudeDeg,
                      double longitudeWestDeg, const HorizonProfile& profile, std::string& error);

}  // namespace qhorizon
