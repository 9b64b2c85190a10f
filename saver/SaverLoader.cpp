/*
 * Fills a dial record from a project file or its bytes and leaves it computed whatever the input
 * was. LoadProjectForDisplay reads the file and hands its bytes to LoadProjectBytes, which decodes
 * them, replaces values out of range and reports which fallback it used. Both build a separate
 * DialParameters first and pass it to Finish, so the dial receives only the repaired values.
 */
#include "saver/SaverLoader.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "document/ProjectFile.h"
#include "platform/files/AtomicFile.h"

namespace qsaver {
namespace {

// Parameters go in before ComputeDial, which works on the record itself.
void Finish(const DialParameters& p, DialData& dial) {
    SetParameters(p, dial);
    dial.ParametersDefined = 1;
    dial.ComputeDial();
}

}  // namespace

// Overwrites only the fields listed, so outline counts and the chosen date keep what the caller
// had in them.
void ApplyDefaultDial(DialParameters& p) {
    p.DialType = DialKind::Vertical;
    p.Latitude = 45.3825;
    p.Longitude = -7.713333333333334;
    p.Declination = 30;
    p.Inclination = 90;
    p.OrthoStileLength = 25;
    p.AssoStileLength = 0;
    p.SubstileDistance = 0;
    p.SubstileHeight = 0;
    p.ReferenceTime = 1;
    p.AdditionalMinutes = 0;
    p.XMin = -5 * 25;
    p.XMax = 5 * 25;
    // The lengths here are multiples of the style length of 25; this one is -37.5, cut towards
    // zero to -37.
    p.YMin = std::trunc(-1.5 * 25);
    p.YMax = 5 * 25;
    p.EllipseRadius = 3 * 25;
    p.StyleLimitAngle = 0.1;
    p.OreFrancesi = 1;
    p.OreItaliche = p.OreBabilonesi = p.OreTemporali = p.OreCampanile = p.OreCrepuscolari = p.Campana = 0;
    p.Mezzore = p.Equinozi = p.Solstizi = p.Altre = 1;
    p.Lemniscata_12 = p.Lemniscata_inv_prim = p.Lemniscata_est_aut = 1;
    p.Lemniscata_tutte = 0;
    p.DrawXyAxes = p.DrawSubstyle = p.DrawTriangle = p.ExtendLines = p.Orizzonte = 0;
    p.ImageFile.clear();
    p.ActivateImage = p.P1def = p.P2def = p.Cdef = 0;
    p.P1P2 = 0.001;
}

bool HeaderInRange(const DialParameters& p) {
    for (const char* field : {"DialType", "Declination", "Latitude", "Longitude", "OrthoStileLength",
                              "SubstileDistance", "SubstileHeight", "ReferenceTime", "XMin", "XMax",
                              "YMin", "YMax"})
        if (!ParameterInRange(field, p)) return false;
    return true;
}

LoadOutcome LoadProjectBytes(const std::string& bytes, DialData& dial) {
    DialParameters p = DefaultParameters();
    const qdl::ReadResult r = qdl::DecodeProject(bytes, p);
    LoadOutcome outcome = LoadOutcome::Read;
    if (r.status == qdl::ReadStatus::BadFormat) {
        // The decoder was given p and may have changed it before failing, so the defaults are set
        // afresh.
        p = DefaultParameters();
        ApplyDefaultDial(p);
        outcome = LoadOutcome::FileError;
    } else if (!HeaderInRange(p)) {
        ApplyDefaultDial(p);
        outcome = LoadOutcome::DefaultOverBadHeader;
    }
    // The outline counts index fixed arrays: a damaged count draws no outline.
    if (!ParameterInRange("RoofPoints", p)) p.RoofPoints = 0;
    if (!ParameterInRange("BuildingPoints", p)) p.BuildingPoints = 0;
    // A damaged chosen date is no chosen date; a damaged radius is the one a new project has.
    if (!ParameterInRange("AdditionalDay", p) || !ParameterInRange("AdditionalMonth", p))
        p.AdditionalDay = p.AdditionalMonth = 0;
    // Runs after the header check, so the style length is already valid: with the default 25 the
    // radius becomes 75.
    if (!ParameterInRange("EllipseRadius", p)) p.EllipseRadius = 3 * p.OrthoStileLength;
    Finish(p, dial);
    return outcome;
}

LoadOutcome LoadProjectForDisplay(const std::string& path, DialData& dial) {
    std::string bytes;
    // Only a regular file is read, and without waiting: a FIFO, a device or a folder is a file error.
    const bool ok = !path.empty() && qfile::ReadWhole(path, bytes, nullptr, qfile::kMaxTextFileBytes);
    // An empty path and a failed read end alike, with the default dial.
    if (!ok) {
        DialParameters p = DefaultParameters();
        ApplyDefaultDial(p);
        Finish(p, dial);
        return LoadOutcome::FileError;
    }
    return LoadProjectBytes(bytes, dial);
}

}  // namespace qsaver
