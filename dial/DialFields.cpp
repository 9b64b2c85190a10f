/*
 * Turns a field name and a piece of text into an assignment on a DialData. A constant table pairs
 * each name with a typed pointer to member; a lookup finds the entry, and std::visit on its
 * variant picks the Setter overload for the member's type, which parses the text and then writes
 * the record. The table holds no reference to any record, so one table serves them all.
 */
#include "dial/DialFields.h"

#include <array>
#include <limits>

#include "platform/text/Format.h"

namespace {

// One token gives both the text name and the member pointer, so the two cannot drift apart. A name
// DialData lacks, or a member whose type the variant does not hold, fails to compile.
#define DIAL_FIELD(name) DialField{#name, &DialData::name}

// The array's size is deduced from the list, so a new field needs one line here. DialFields()
// hands the entries out in this order.
const std::array kFields = {
    DIAL_FIELD(PlaceName),
    DIAL_FIELD(DialType),
    DIAL_FIELD(Latitude),
    DIAL_FIELD(Longitude),
    DIAL_FIELD(Declination),
    DIAL_FIELD(Inclination),
    DIAL_FIELD(ReferenceTime),
    DIAL_FIELD(AdditionalMinutes),
    DIAL_FIELD(OrthoStileLength),
    DIAL_FIELD(AssoStileLength),
    DIAL_FIELD(SubstileDistance),
    DIAL_FIELD(SubstileHeight),
    DIAL_FIELD(XMin),
    DIAL_FIELD(XMax),
    DIAL_FIELD(YMin),
    DIAL_FIELD(YMax),
    DIAL_FIELD(StyleLimitAngle),
    DIAL_FIELD(EllipseRadius),
    DIAL_FIELD(OreFrancesi),
    DIAL_FIELD(OreItaliche),
    DIAL_FIELD(OreBabilonesi),
    DIAL_FIELD(OreTemporali),
    DIAL_FIELD(OreCampanile),
    DIAL_FIELD(OreCrepuscolari),
    DIAL_FIELD(Ascendenti1),
    DIAL_FIELD(Ascendenti2),
    DIAL_FIELD(Eclittiche1),
    DIAL_FIELD(Eclittiche2),
    DIAL_FIELD(LineeAzimut),
    DIAL_FIELD(LineeAltezza),
    DIAL_FIELD(Mezzore),
    DIAL_FIELD(Equinozi),
    DIAL_FIELD(Solstizi),
    DIAL_FIELD(Altre),
    DIAL_FIELD(Campana),
    DIAL_FIELD(Lemniscata_12),
    DIAL_FIELD(LemniscataHour),
    DIAL_FIELD(LemniscataHalfHour),
    DIAL_FIELD(Lemniscata_inv_prim),
    DIAL_FIELD(Lemniscata_est_aut),
    DIAL_FIELD(Lemniscata_tutte),
    DIAL_FIELD(LReferenceTimeUsed),
    DIAL_FIELD(LReferenceTime),
    DIAL_FIELD(LAdditionalMinutes),
    DIAL_FIELD(Orizzonte),
    DIAL_FIELD(DrawXyAxes),
    DIAL_FIELD(DrawSubstyle),
    DIAL_FIELD(DrawTriangle),
    DIAL_FIELD(ExtendLines),
    DIAL_FIELD(DrawReverseData),
    DIAL_FIELD(ImageFile),
    DIAL_FIELD(ActivateImage),
    DIAL_FIELD(P1def),
    DIAL_FIELD(P2def),
    DIAL_FIELD(Cdef),
    DIAL_FIELD(P1P2),
    DIAL_FIELD(ParametersDefined),
    DIAL_FIELD(AdditionalDate),
    DIAL_FIELD(AdditionalDay),
    DIAL_FIELD(AdditionalMonth),
    DIAL_FIELD(Style_P1_x),
    DIAL_FIELD(Style_P1_y),
    DIAL_FIELD(Style_P1_z),
    DIAL_FIELD(Style_P2_x),
    DIAL_FIELD(Style_P2_y),
    DIAL_FIELD(Style_P2_z),
    DIAL_FIELD(Data1A12),
    DIAL_FIELD(Ellisse),
    DIAL_FIELD(Rotazione),
    DIAL_FIELD(XMinimo),
    DIAL_FIELD(XMassimo),
    DIAL_FIELD(YMinimo),
    DIAL_FIELD(YMassimo),
    DIAL_FIELD(CentroX),
    DIAL_FIELD(CentroY),
    DIAL_FIELD(ShowRoofShadow),
    DIAL_FIELD(RoofPoints),
    DIAL_FIELD(BuildingImageFile),
    DIAL_FIELD(BuildingP1def),
    DIAL_FIELD(BuildingP2def),
    DIAL_FIELD(BuildingCdef),
    DIAL_FIELD(BuildingP1P2),
    DIAL_FIELD(ShowBuildingShadow),
    DIAL_FIELD(BuildingPoints),
    DIAL_FIELD(TwilightAngle),
    DIAL_FIELD(MorningEvening),
    DIAL_FIELD(ReverseItalic),
    DIAL_FIELD(AmHoursOnly),
    DIAL_FIELD(PmHoursOnly),
};

#undef DIAL_FIELD

// Visitor for one assignment, with one overload per alternative of DialField's variant: a new
// alternative needs its own overload or std::visit will not compile. It only refers to the
// caller's objects, so it must not outlive the call.
struct Setter {
    DialData& dial;
    std::string_view text;
    std::string_view name;
    std::string& error;

    bool WholeNumber(int& out) const {
        long long value;
        // The value is read only once parsing has succeeded. The wider type lets the range be
        // tested before narrowing: 2147483648 is refused here instead of being changed by the
        // cast.
        if (!qtext::ParseInt(text, value) || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max()) {
            error = std::string(name) + " needs a whole number, not '" + std::string(text) + "'";
            return false;
        }
        out = static_cast<int>(value);
        return true;
    }
    bool operator()(int DialData::*member) const { return WholeNumber(dial.*member); }
    // The dial type is given by its stored number.
    bool operator()(DialKind DialData::*member) const {
        // Parsed into a local because the member is a DialKind, not an int. The range 0..14 is not
        // tested: "20" is stored as a DialKind that IsDialKind refuses.
        int value = 0;
        if (!WholeNumber(value)) return false;
        dial.*member = DialKindOf(value);
        return true;
    }
    bool operator()(std::uint32_t DialData::*member) const {
        long long value;
        // Testing the sign before the cast keeps -1 from wrapping round to 4294967295.
        if (!qtext::ParseInt(text, value) || value < 0 ||
            value > std::numeric_limits<std::uint32_t>::max()) {
            error = std::string(name) + " needs a whole number from 0 to 4294967295, not '" +
                    std::string(text) + "'";
            return false;
        }
        dial.*member = static_cast<std::uint32_t>(value);
        return true;
    }
    bool operator()(double DialData::*member) const {
        double value;
        if (!qtext::ParseDouble(text, value)) {
            error = std::string(name) + " needs a number, not '" + std::string(text) + "'";
            return false;
        }
        dial.*member = value;
        return true;
    }
    bool operator()(std::string DialData::*member) const {
        // Any text is accepted, so this overload cannot fail; an empty one empties the field.
        dial.*member = std::string(text);
        return true;
    }
};

}  // namespace

std::span<const DialField> DialFields() { return kFields; }

const DialField* FindDialField(std::string_view name) {
    // The match is exact, case included: "latitude" does not find "Latitude". The pointer returned
    // leads into the constant table and stays valid while the program runs.
    for (const DialField& field : kFields)
        if (name == field.Name) return &field;
    return nullptr;
}

bool SetDialField(DialData& dial, std::string_view name, std::string_view text, std::string& error) {
    const DialField* field = FindDialField(name);
    if (!field) {
        error = "unknown field '" + std::string(name) + "'";
        return false;
    }
    // On success `error` keeps whatever it held before, so the result tells success from failure,
    // not the message.
    return std::visit(Setter{dial, text, name, error}, field->Member);
}
