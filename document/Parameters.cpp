#include "document/Parameters.h"

#include <cmath>
#include <memory>

#include "platform/text/Cp1252.h"
#include "platform/text/Format.h"

void GetParameters(const DialData& dial, DialParameters& p) {
#define QUADRELIO_COPY_FIELD(name) p.name = dial.name;
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_COPY_FIELD)
#undef QUADRELIO_COPY_FIELD
}

void SetParameters(const DialParameters& p, DialData& dial) {
#define QUADRELIO_COPY_FIELD(name) dial.name = p.name;
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_COPY_FIELD)
#undef QUADRELIO_COPY_FIELD
}

DialParameters DefaultParameters() {
    // The record's own defaults, taken from a record so that they are defined in one place.
    // Only the header is read: the allocation's computed part stays untouched.
    static const DialParameters defaults = [] {
        auto dial = std::make_unique<DialData>();
        SetNewProjectDefaults(*dial);
        dial->LReferenceTimeUsed = 0;
        dial->AmHoursOnly = 0;
        dial->PmHoursOnly = 0;
        dial->C = {0, 0};
        dial->BuildingC = {0, 0};
        DialParameters p;
        GetParameters(*dial, p);
        return p;
    }();
    return defaults;
}

void ResetPictureAndObstacles(DialParameters& p) { ResetPictureAndObstacleFields(p); }

bool DialTypeInRange(int type) { return type >= 0 && type <= 14; }
bool DeclinationInRange(double v) { return v >= -180 && v <= 180; }
bool LatitudeInRange(double v) { return v >= -90 && v <= 90; }
bool LongitudeInRange(double v) { return v >= -180 && v <= 180; }
bool StyleLengthInRange(double v) { return v > 0; }
bool SubstileAngleInRange(double v) { return v > -360 && v < 360; }
bool ReferenceTimeInRange(int v) { return (v >= -11 && v <= 12) || v == 99; }
bool RoofPointsInRange(int v) { return v >= 0 && v <= 5; }
bool BuildingPointsInRange(int v) { return v >= 0 && v <= 10; }

std::string FirstBadParameter(const DialParameters& p) {
    if (!DialTypeInRange(p.DialType)) return "DialType";
    if (!DeclinationInRange(p.Declination)) return "Declination";
    if (!LatitudeInRange(p.Latitude)) return "Latitude";
    if (!LongitudeInRange(p.Longitude)) return "Longitude";
    if (!StyleLengthInRange(p.OrthoStileLength)) return "OrthoStileLength";
    if (!SubstileAngleInRange(p.SubstileDistance)) return "SubstileDistance";
    if (!SubstileAngleInRange(p.SubstileHeight)) return "SubstileHeight";
    if (!ReferenceTimeInRange(p.ReferenceTime)) return "ReferenceTime";
    if (!(p.XMin < p.XMax)) return "XMin";
    if (!(p.YMin < p.YMax)) return "YMin";
    if (!RoofPointsInRange(p.RoofPoints)) return "RoofPoints";
    if (!BuildingPointsInRange(p.BuildingPoints)) return "BuildingPoints";
    return std::string();
}

namespace {

void Line(std::string& out, const std::string& name, const std::string& value) {
    out += name;
    out += '=';
    out += value;
    out += '\n';
}

std::string Value(int v) { return qtext::Format("%d", v); }
std::string Value(std::uint32_t v) { return qtext::Format("%u", v); }
std::string Value(double v) { return qtext::Format("%.17g", v); }
std::string Value(const std::string& text) {
    std::string printable;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || c == '\\')
            printable += qtext::Format("\\x%02X", static_cast<unsigned>(c));
        else
            printable += static_cast<char>(c);
    }
    return qtext::Cp1252ToUtf8(printable);
}

void Dump(std::string& out, const std::string& name, int v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, std::uint32_t v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, double v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, const std::string& v) {
    Line(out, name, Value(v));
}
void Dump(std::string& out, const std::string& name, const PixelPoint& v) {
    Line(out, name + ".x", Value(v.x));
    Line(out, name + ".y", Value(v.y));
}
void Dump(std::string& out, const std::string& name, const SpacePoint& v) {
    Line(out, name + ".X", Value(v.X));
    Line(out, name + ".Y", Value(v.Y));
    Line(out, name + ".Z", Value(v.Z));
}
template <class T, std::size_t N>
void Dump(std::string& out, const std::string& name, const std::array<T, N>& v) {
    for (std::size_t i = 0; i < N; ++i)
        Dump(out, name + "[" + qtext::Format("%d", static_cast<int>(i)) + "]", v[i]);
}

}  // namespace

std::string DumpParameters(const DialParameters& p) {
    std::string out;
#define QUADRELIO_DUMP_FIELD(name) Dump(out, #name, p.name);
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_DUMP_FIELD)
#undef QUADRELIO_DUMP_FIELD
    return out;
}
