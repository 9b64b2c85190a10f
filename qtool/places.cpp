// qtool places-dump FILE: the lines of a places file as the places dialogs see them.
// qtool kml-parse FILE: the placemark that a KML text gives to the place page.
#include "platform/files/AtomicFile.h"
#include "qtool/Command.h"
#include "params/Kml.h"
#include "params/Places.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

int RunPlacesDump(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    // The file is read as the places dialogs read the user's copy: a FIFO or a device is
    // refused at once, a file too large to be a list of places is not loaded.
    qparams::PlacesList list;
    const qparams::PlacesReadResult read = qparams::ReadPlaces(qparams::PlacesLocation{args[0], {}}, list);
    if (!read.Found) {
        const std::string why = read.Error.empty() ? "'" + args[0] + "': " + qfile::ReasonText(ENOENT) : read.Error;
        std::fprintf(stderr, "qtool: %s\n", why.c_str());
        return 1;
    }
    for (const std::string& line : list.Lines()) {
        std::string lat, lon, latDms, lonDms;
        bool south = false, east = false;
        std::string name = qtext::Cp1252ToUtf8(qparams::PlaceNameOf(line));
        if (!qparams::PlaceAnglesOf(line, lat, lon)) {
            std::printf("%s\t(no place)\n", qtext::Cp1252ToUtf8(line).c_str());
            continue;
        }
        bool latOk = qparams::SplitPlaceAngle(lat, true, latDms, south);
        bool lonOk = qparams::SplitPlaceAngle(lon, false, lonDms, east);
        std::printf("%s\t%s\t%s\n", name.c_str(),
                    latOk ? (latDms + (south ? " sud" : " nord")).c_str() : "(latitudine errata)",
                    lonOk ? (lonDms + (east ? " est" : " ovest")).c_str() : "(longitudine errata)");
    }
    std::printf("%zu lines\n", list.Lines().size());
    return 0;
}

int RunKmlParse(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    std::string bytes;
    int errorNumber = 0;
    if (!qfile::ReadWhole(args[0], bytes, nullptr, qfile::kMaxTextFileBytes, &errorNumber)) {
        std::fprintf(stderr, "qtool: '%s': %s\n", args[0].c_str(), qfile::ReasonText(errorNumber).c_str());
        return 1;
    }
    qparams::KmlPlacemark p;
    if (!qparams::ParseKmlPlacemark(bytes, p)) {
        std::printf("no placemark\n");
        return 1;
    }
    std::printf("%s\n", qtext::Format("name %s\nlatitude %.6f\nlongitude (west positive) %.6f\n"
                                      "altitude %.3f",
                                      p.KmlName, p.KmlLatitude, p.KmlLongitude,
                                      p.KmlAltitude)
                            .c_str());
    return 0;
}

}  // namespace

QTOOL_COMMAND("places-dump", "FILE", "list the places of a places.txt file", RunPlacesDump);
QTOOL_COMMAND("kml-parse", "FILE", "read the placemark of a KML text as the place page does",
              RunKmlParse);
