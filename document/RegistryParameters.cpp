#include "document/RegistryParameters.h"

#include <functional>

#include "document/ProjectFile.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"
#include "platform/text/Utf8.h"

namespace {

// A text is stored in Windows-1252 in the value of its name, as every version stored it ('?' for a
// letter the code page lacks), so that the key keeps its values and their order. When that value
// alone would read back as something else, "<name>.UTF-8" beside it holds the text whole. The
// whole text is taken only while the value still holds its Windows-1252 form, composed or, as
// earlier versions wrote it, not (a version that does not know it may have written the value since) and only when it is well-formed UTF-8
// (else the value's own text is read, which loses nothing the value holds).
std::string WholeTextName(const char* name) { return std::string(name) + ".UTF-8"; }

// What a value alone reads as: its Windows-1252 letters, except bytes that are well-formed UTF-8
// of a letter Windows-1252 lacks. The version before this one stored a text it could not hold
// so, in the value itself and unmarked; such a value reads as UTF-8, so that its names come back.
// A Windows-1252 text whose bytes read so ("KrÄŒ") gets its whole text beside it.
std::string ValueText(const std::string& stored) {
    return qtext::IsWellFormedUtf8(stored) && !qtext::FitsCp1252(stored) ? stored : qtext::Cp1252ToUtf8(stored);
}

// Bytes a text of `chars` characters can take in UTF-8, with its terminating zero.
constexpr std::size_t TextBytes(std::size_t chars) { return 4 * chars + 1; }

// The fixed sequence of values, shared by saving, loading and the list of names. Each step is
// told the value's name and the field; the visitor decides what to do.
template <class V>
void VisitValues(V& v, DialParameters& p) {
    if (!v.Kind("DialType", p.DialType)) return;
    if (!v.Double("Latitude", p.Latitude)) return;
    if (!v.Double("Longitude", p.Longitude)) return;
    if (!v.Double("Declination", p.Declination)) return;
    if (!v.Double("Inclination", p.Inclination)) return;
    if (!v.Double("OrthoStileLength", p.OrthoStileLength)) return;
    if (!v.Double("AssoStileLength", p.AssoStileLength)) return;
    if (!v.Double("SubstileDistance", p.SubstileDistance)) return;
    if (!v.Double("SubstileHeight", p.SubstileHeight)) return;
    if (!v.Int("ReferenceTime", p.ReferenceTime)) return;
    if (!v.UInt("AdditionalMinutes", p.AdditionalMinutes)) return;
    if (!v.Window("XMin", p.XMin, "XMax", p.XMax)) return;
    if (!v.Window("YMin", p.YMin, "YMax", p.YMax)) return;
    if (!v.Double("StyleLimitAngle", p.StyleLimitAngle)) return;
    if (!v.Double("EllipseRadius", p.EllipseRadius)) return;
    v.AfterEllipseRadius(p);
    for (auto [name, field] : {std::pair{"OreFrancesi", &p.OreFrancesi},
                               {"OreItaliche", &p.OreItaliche},
                               {"OreBabilonesi", &p.OreBabilonesi},
                               {"OreTemporali", &p.OreTemporali},
                               {"OreCampanile", &p.OreCampanile},
                               {"OreCrepuscolari", &p.OreCrepuscolari},
                               {"Mezzore", &p.Mezzore},
                               {"Campana", &p.Campana},
                               {"Equinozi", &p.Equinozi},
                               {"Solstizi", &p.Solstizi},
                               {"Altre", &p.Altre},
                               {"Lemniscata_12", &p.Lemniscata_12}})
        if (!v.Int(name, *field)) return;
    if (!v.IntOr("LemniscataHour", p.LemniscataHour, 12)) return;
    if (!v.IntOr("LemniscataHalfHour", p.LemniscataHalfHour, 0)) return;
    for (auto [name, field] : {std::pair{"Lemniscata_inv_prim", &p.Lemniscata_inv_prim},
                               {"Lemniscata_est_aut", &p.Lemniscata_est_aut},
                               {"Lemniscata_tutte", &p.Lemniscata_tutte},
                               {"LReferenceTime", &p.LReferenceTime}})
        if (!v.Int(name, *field)) return;
    if (!v.UInt("LAdditionalMinutes", p.LAdditionalMinutes)) return;
    for (auto [name, field] : {std::pair{"DrawXyAxes", &p.DrawXyAxes},
                               {"DrawSubstyle", &p.DrawSubstyle},
                               {"DrawTriangle", &p.DrawTriangle},
                               {"ExtendLines", &p.ExtendLines},
                               {"DrawReverseData", &p.DrawReverseData},
                               {"Orizzonte", &p.Orizzonte}})
        if (!v.Int(name, *field)) return;
    v.Text("ImageFile", p.ImageFile, qdl::kMaxFileNameLength);
    for (auto [name, field] : {std::pair{"ActivateImage", &p.ActivateImage},
                               {"P1def", &p.P1def},
                               {"P2def", &p.P2def},
                               {"Cdef", &p.Cdef},
                               {"P1.x", &p.P1.x},
                               {"P1.y", &p.P1.y},
                               {"P2.x", &p.P2.x},
                               {"P2.y", &p.P2.y},
                               {"C.x", &p.C.x},
                               {"C.y", &p.C.y}})
        if (!v.Int(name, *field)) return;
    if (!v.Double("P1P2", p.P1P2)) return;
    for (auto [name, field] : {std::pair{"AdditionalDate", &p.AdditionalDate},
                               {"AdditionalDay", &p.AdditionalDay},
                               {"AdditionalMonth", &p.AdditionalMonth}})
        if (!v.Int(name, *field)) return;
    if (!v.Double("LongitudeError", p.LongitudeError)) return;
    for (auto [name, field] : {std::pair{"Style_P1_x", &p.Style_P1_x},
                               {"Style_P1_y", &p.Style_P1_y},
                               {"Style_P1_z", &p.Style_P1_z},
                               {"Style_P2_x", &p.Style_P2_x},
                               {"Style_P2_y", &p.Style_P2_y},
                               {"Style_P2_z", &p.Style_P2_z}})
        if (!v.Double(name, *field)) return;
    if (!v.Int("Data1A12", p.Data1A12)) return;
    if (!v.Int("Ellisse", p.Ellisse)) return;
    for (auto [name, field] : {std::pair{"Rotazione", &p.Rotazione},
                               {"XMinimo", &p.XMinimo},
                               {"XMassimo", &p.XMassimo},
                               {"YMinimo", &p.YMinimo},
                               {"YMassimo", &p.YMassimo},
                               {"CentroX", &p.CentroX},
                               {"CentroY", &p.CentroY}})
        if (!v.Double(name, *field)) return;
    v.Text("PlaceName", p.PlaceName, qdl::kMaxPlaceNameLength);
    for (auto [name, field] : {std::pair{"Ascendenti1", &p.Ascendenti1},
                               {"Ascendenti2", &p.Ascendenti2},
                               {"Eclittiche1", &p.Eclittiche1},
                               {"Eclittiche2", &p.Eclittiche2},
                               {"LineeAzimut", &p.LineeAzimut},
                               {"LineeAltezza", &p.LineeAltezza},
                               {"ShowRoofShadow", &p.ShowRoofShadow}})
        if (!v.Int(name, *field)) return;
    if (!v.Int("RoofPoints", p.RoofPoints)) return;
    for (int i = 0; i < 5; ++i)
        if (!v.Space(qtext::Format("Roof[%d]", i), p.Roof[i])) return;
    if (!v.Double("TwilightAngle", p.TwilightAngle)) return;
    if (!v.Int("ReverseItalic", p.ReverseItalic)) return;
    v.Text("BuildingImageFile", p.BuildingImageFile, qdl::kMaxFileNameLength);
    for (auto [name, field] : {std::pair{"BuildingP1def", &p.BuildingP1def},
                               {"BuildingP2def", &p.BuildingP2def},
                               {"BuildingCdef", &p.BuildingCdef},
                               {"BuildingP1.x", &p.BuildingP1.x},
                               {"BuildingP1.y", &p.BuildingP1.y},
                               {"BuildingP2.x", &p.BuildingP2.x},
                               {"BuildingP2.y", &p.BuildingP2.y},
                               {"BuildingC.x", &p.BuildingC.x},
                               {"BuildingC.y", &p.BuildingC.y}})
        if (!v.Int(name, *field)) return;
    if (!v.Double("BuildingP1P2", p.BuildingP1P2)) return;
    if (!v.Int("ShowBuildingShadow", p.ShowBuildingShadow)) return;
    if (!v.Int("BuildingPoints", p.BuildingPoints)) return;
    // Only the first five building points are kept here.
    for (int i = 0; i < 5; ++i)
        if (!v.Space(qtext::Format("Building[%d]", i), p.Building[i])) return;
    if (!v.Space("BuildingCenter", p.BuildingCenter)) return;
    for (auto [name, field] : {std::pair{"AmHoursOnly", &p.AmHoursOnly},
                               {"PmHoursOnly", &p.PmHoursOnly},
                               {"MorningEvening", &p.MorningEvening}})
        if (!v.Int(name, *field)) return;
    v.Complete();
}

class Saver {
public:
    explicit Saver(qreg::Key& key) : key_(key) {}
    bool complete = false;

    bool Int(const std::string& name, int& f) { return key_.WriteInt(name, f); }
    bool Kind(const std::string& name, DialKind& f) { return key_.WriteInt(name, DialKindIndex(f)); }
    bool UInt(const std::string& name, std::uint32_t& f) { return key_.WriteDword(name, f); }
    bool Double(const std::string& name, double& f) { return key_.WriteDouble(name, f); }
    bool Window(const char* minName, double& min, const char* maxName, double& max) {
        return Double(minName, min) && Double(maxName, max);
    }
    bool Space(const std::string& name, SpacePoint& s) {
        return Double(name + ".X", s.X) && Double(name + ".Y", s.Y) && Double(name + ".Z", s.Z);
    }
    bool IntOr(const char* name, int& f, int) { return Int(name, f); }
    // A text that cannot be written does not end the writing.
    void Text(const char* name, std::string& f, std::size_t) {
        const std::string stored = qtext::Utf8ToCp1252(f);
        if (!key_.WriteText(name, stored)) textFailed_ = true;
        if (ValueText(stored) == f) key_.DeleteValue(WholeTextName(name));  // left by an earlier text
        else if (!key_.WriteText(WholeTextName(name), f)) textFailed_ = true;
    }
    void AfterEllipseRadius(DialParameters&) {}
    void Complete() { complete = !textFailed_; }

private:
    qreg::Key& key_;
    bool textFailed_ = false;
};

// Takes each value read as soon as it is read, unless it fails the limits a project file must
// meet (ParameterLimits): such a value is not taken and the field keeps what it held.
class Loader {
public:
    Loader(const qreg::Key& key, DialParameters& p) : key_(key), p_(p) {}
    bool complete = false;

    bool Int(const std::string& name, int& f) {
        std::int32_t v = f;
        if (!key_.ReadInt(name, v)) return false;
        Take(name, f, v);
        return true;
    }
    // The type is stored as its number.
    bool Kind(const std::string& name, DialKind& f) {
        std::int32_t v = DialKindIndex(f);
        if (!key_.ReadInt(name, v)) return false;
        Take(name, f, DialKindOf(v));
        return true;
    }
    bool UInt(const std::string& name, std::uint32_t& f) { return key_.ReadDword(name, f); }
    bool Double(const std::string& name, double& f) {
        double v = f;
        if (!key_.ReadDouble(name, v)) return false;
        Take(name, f, v);
        return true;
    }
    // A bound of the drawing window; the pair is taken only when it makes a window.
    bool Window(const char* minName, double& min, const char* maxName, double& max) {
        double lo = min;
        double hi = max;
        if (!key_.ReadDouble(minName, lo)) return false;
        if (!key_.ReadDouble(maxName, hi)) {
            Take(minName, min, lo);
            return false;
        }
        const double oldMin = min, oldMax = max;
        min = lo;
        max = hi;
        if (!ParameterInRange(minName, p_) || !ParameterInRange(maxName, p_)) {
            min = oldMin;
            max = oldMax;
        }
        return true;
    }
    bool Space(const std::string& name, SpacePoint& s) {
        return Double(name + ".X", s.X) && Double(name + ".Y", s.Y) && Double(name + ".Z", s.Z);
    }
    bool IntOr(const char* name, int& f, int missing) {
        if (!Int(name, f)) {
            f = missing;
            partial_ = true;
        }
        return true;
    }
    // A missing text, or one longer than its limit, becomes the empty text.
    void Text(const char* name, std::string& f, std::size_t maxChars) {
        f.clear();
        std::string stored;
        if (!key_.ReadText(name, stored, TextBytes(maxChars))) {
            partial_ = true;
            return;
        }
        std::string text = ValueText(stored);
        std::string whole;
        if (key_.ReadText(WholeTextName(name), whole, TextBytes(maxChars)) && qtext::IsWellFormedUtf8(whole) &&
            (qtext::Utf8ToCp1252(whole) == stored || qtext::Utf8ToCp1252Uncomposed(whole) == stored))
            text = std::move(whole);
        if (qtext::Utf8Length(text) > maxChars) partial_ = true;
        else f = std::move(text);
    }
    void AfterEllipseRadius(DialParameters& p) {
        if (!(p.EllipseRadius > 0)) p.EllipseRadius = 3 * p.OrthoStileLength;
    }
    void Complete() { complete = !partial_; }

private:
    template <class T>
    void Take(const std::string& name, T& field, T value) {
        const T old = field;
        field = value;
        if (!ParameterInRange(name, p_)) field = old;
    }

    const qreg::Key& key_;
    DialParameters& p_;
    bool partial_ = false;
};

class Namer {
public:
    std::vector<std::string> names;
    bool Int(const std::string& name, int&) { return Add(name); }
    bool Kind(const std::string& name, DialKind&) { return Add(name); }
    bool UInt(const std::string& name, std::uint32_t&) { return Add(name); }
    bool Double(const std::string& name, double&) {
        return Add(name + "1") && Add(name + "2");
    }
    bool Window(const char* minName, double& min, const char* maxName, double& max) {
        return Double(minName, min) && Double(maxName, max);
    }
    bool Space(const std::string& name, SpacePoint& s) {
        return Double(name + ".X", s.X) && Double(name + ".Y", s.Y) && Double(name + ".Z", s.Z);
    }
    bool IntOr(const char* name, int&, int) { return Add(name); }
    void Text(const char* name, std::string&, std::size_t) { Add(name); }
    void AfterEllipseRadius(DialParameters&) {}
    void Complete() {}

private:
    bool Add(const std::string& name) {
        names.push_back(name);
        return true;
    }
};

}  // namespace

bool SaveParametersToRegistry(const DialParameters& p, qreg::Store& store) {
    auto key = store.CreateKey(qreg::kParametersKey);
    if (!key) return false;
    DialParameters copy = p;
    Saver saver(*key);
    VisitValues(saver, copy);
    return saver.complete;
}

bool LoadParametersFromRegistry(DialParameters& p, qreg::Store& store) {
    auto key = store.OpenKey(qreg::kParametersKey);
    if (!key) return false;
    Loader loader(*key, p);
    VisitValues(loader, p);
    return loader.complete;
}

std::vector<std::string> RegistryParameterNames() {
    DialParameters p;
    Namer namer;
    VisitValues(namer, p);
    return namer.names;
}
