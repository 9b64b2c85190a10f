/*
 * Turns a dial's parameters into the bytes of a project file and back. Writer and Reader answer to
 * the same calls, so FirstGroup and Row, templates over either one, state the order of the fields
 * once for both directions. Encode sends the first group, the version bytes and the rows that
 * version has; DecodeProject walks the same path and lets RowDefault fill a row the version lacks.
 * HasRow makes that choice on both sides, which keeps them in step. A failed read stays recorded
 * in the Reader and ends as BadFormat; a stream read to its end is then checked against the
 * parameter limits.
 */
#include "document/ProjectFile.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "Version.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Utf8.h"

// Numbers are copied between memory and stream byte for byte, with no swapping, so the host's byte
// order becomes the file's.
static_assert(std::endian::native == std::endian::little, "the project file is little-endian");
// Major and minor are stamped as one byte each; a larger number would be cut without notice by the
// casts in Encode.
static_assert(QUADRELIO_VERSION_MAJOR >= 0 && QUADRELIO_VERSION_MAJOR <= 255);
static_assert(QUADRELIO_VERSION_MINOR >= 0 && QUADRELIO_VERSION_MINOR <= 255);

namespace qdl {
namespace {

// The groups after OreCampanile and the version that introduced each.
struct Gate {
    int major;
    int minor;
};
// The last row number. A new row needs its gate at the end of kGates, a case in Row and a case in
// RowDefault; without the latter two the switches do nothing for it.
constexpr int kRows = 23;
// Indexed by row number, hence the filler at 0. The order is the order of the rows in the stream,
// so inserting or swapping entries would make existing files unreadable.
constexpr Gate kGates[kRows + 1] = {
    {0, 0},                                     // (unused)
    {6, 6},   {7, 1},   {7, 2},   {12, 0},  {13, 0},  {13, 3},  {14, 1},  {14, 11},
    {15, 3},  {16, 5},  {16, 13}, {17, 7},  {17, 19}, {18, 5},  {19, 2},  {19, 4},
    {20, 1},  {21, 1},  {21, 5},  {21, 11}, {22, 0},  {23, 0},  {23, 9},
};

// For version 13.2, row 5 (13.0) is present, while row 6 (13.3) is not, because the majors are
// equal and 2 < 3.
bool HasRow(int row, int major, int minor) {
    const Gate& g = kGates[row];
    // Minors arrive as signed bytes, so a stamped 200 compares as -56. This test ignores the
    // minor, and such a file still has the row; the general test below would deny it.
    if (g.minor == 0) return major >= g.major;  // any minor of that major
    return major > g.major || (major == g.major && minor >= g.minor);
}

// ---- Writing -------------------------------------------------------------------------------

class Writer {
public:
    std::string out;

    void Bytes(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
    void Byte(std::uint8_t v) { Bytes(&v, 1); }
    // Goes through a 32-bit copy so that the stream holds four bytes whatever the width of int.
    void Int(const int& v) { const std::int32_t t = v; Bytes(&t, 4); }
    void Kind(const DialKind& v) { Int(DialKindIndex(v)); }
    void UInt(const std::uint32_t& v) { Bytes(&v, 4); }
    void Double(const double& v) { Bytes(&v, 8); }
    void Point(const PixelPoint& p) { Int(p.x); Int(p.y); }
    void Space(const SpacePoint& p) { Double(p.X); Double(p.Y); Double(p.Z); }
    // A text the code page holds is written single-byte, as it always was; another in the wide
    // form: FF FE FF, then the length in UTF-16 characters, then the characters.
    void Text(const std::string& s, std::size_t /*cap*/, const char* /*name*/) {
        // The limit is not applied here: the unused parameters only match Reader::Text. A caller
        // that must not produce an unreadable file asks TextTooLong first.
        if (qtext::FitsCp1252(s)) {
            const std::string bytes = qtext::Utf8ToCp1252(s);
            Length(bytes.size());
            Bytes(bytes.data(), bytes.size());
            return;
        }
        // Stored low byte first, 0xFFFE gives FE FF after this FF. Length then adds a prefix of
        // its own, so a wide text of three units is FF FE FF 03 and six bytes.
        Byte(0xFF);
        const std::uint16_t wide = 0xFFFE;
        Bytes(&wide, 2);
        const std::u16string units = qtext::Utf8ToUtf16(s);
        Length(units.size());
        for (const char16_t u : units) {
            const std::uint16_t w = u;
            Bytes(&w, 2);
        }
    }
    // Nothing to record, since writing has no failure to report; it exists so that the shared
    // templates compile for both classes.
    void Field(const char*) {}

private:
    // Examples: 254 gives FE; 255 gives FF FF 00; 65533 gives FF FD FF; 65534 gives FF FF FF FE FF
    // 00 00. The two-byte form stops before 0xFFFE because the reader takes that value as the mark
    // of the wide form.
    void Length(std::size_t n) {
        if (n < 255) {
            Byte(static_cast<std::uint8_t>(n));
        } else if (n < 0xFFFE) {
            Byte(0xFF);
            const std::uint16_t w = static_cast<std::uint16_t>(n);
            Bytes(&w, 2);
        } else {
            Byte(0xFF);
            const std::uint16_t w = 0xFFFF;
            Bytes(&w, 2);
            const std::uint32_t d = static_cast<std::uint32_t>(n);
            Bytes(&d, 4);
        }
    }
};

// ---- Reading -------------------------------------------------------------------------------

// Reads with a sticky failure: after the first read that cannot be done every later one does
// nothing, and the caller reports the stream as unreadable.
class Reader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit Reader(std::string_view data) : data_(data) {}

    bool failed = false;
    // The label in force at the first failure. Fields read under one label share it, so a stream
    // that ends inside P2 reports "P1".
    std::string failedField;

    std::size_t Left() const { return data_.size() - pos_; }
    std::size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    // Keeps the pointer only; the names passed in are string literals, which live as long as the
    // program.
    void Field(const char* name) { current_ = name; }

    // All or nothing: when fewer than n bytes are left, neither the target nor the position
    // changes. The typed reads below rely on this to leave their field as it was.
    bool Bytes(void* p, std::size_t n) {
        if (failed) return false;
        if (Left() < n) return Fail();
        std::memcpy(p, data_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool Byte(std::uint8_t& v) { return Bytes(&v, 1); }
    void Int(int& v) {
        std::int32_t t;
        if (Bytes(&t, 4)) v = t;
    }
    void Kind(DialKind& v) {
        std::int32_t t;
        if (Bytes(&t, 4)) v = DialKindOf(t);
    }
    void UInt(std::uint32_t& v) {
        std::uint32_t t;
        if (Bytes(&t, 4)) v = t;
    }
    void Double(double& v) {
        double t;
        if (Bytes(&t, 8)) v = t;
    }
    void Point(PixelPoint& p) {
        // Works on a copy so that a stream ending between x and y does not leave a point with one
        // new and one old coordinate.
        PixelPoint t = p;
        Int(t.x);
        Int(t.y);
        if (!failed) p = t;
    }
    void Space(SpacePoint& p) {
        SpacePoint t = p;
        Double(t.X);
        Double(t.Y);
        Double(t.Z);
        if (!failed) p = t;
    }

    // A length-prefixed text: one byte below 255; 0xFF and two bytes below 0xFFFF; 0xFF,
    // 0xFFFF and four bytes. The prefix FF FE FF announces the wide form (UTF-16 characters).
    // Both are kept whole, in UTF-8.
    void Text(std::string& s, std::size_t cap, const char* name) {
        // Sets its own label, which is why the calls in Row that read a text have no Field line
        // before them.
        Field(name);
        if (failed) return;
        bool wide = false;
        std::uint64_t n = 0;
        if (!Length(n, wide)) return;
        const std::size_t unit = wide ? 2 : 1;
        // The limit counts characters and the remainder counts bytes: 3000 wide characters pass a
        // limit of 4096 but need 6000 bytes. With n in 64 bits the product cannot overflow. On
        // failure the text keeps its old value.
        if (n > cap || n * unit > Left()) {
            Fail();
            return;
        }
        const std::string_view raw = data_.substr(pos_, static_cast<std::size_t>(n) * unit);
        pos_ += raw.size();
        s = wide ? WideToUtf8(raw) : qtext::Cp1252ToUtf8(raw);
    }

private:
    // Returns false so that a caller can fail and return in one statement. A later call does not
    // replace the first field's name.
    bool Fail() {
        if (!failed) failedField = current_;
        failed = true;
        return false;
    }

    bool Length(std::uint64_t& n, bool& wide) {
        std::uint8_t b;
        if (!Byte(b)) return false;
        if (b < 0xFF) {
            n = b;
            return true;
        }
        std::uint16_t w;
        if (!Bytes(&w, 2)) return false;
        // The mark is followed by an ordinary length, read by calling itself once. With wide
        // already set, a second 0xFFFE is taken as the plain number 65534, so the recursion cannot
        // go deeper.
        if (w == 0xFFFE && !wide) {
            wide = true;
            return Length(n, wide);
        }
        if (w < 0xFFFF) {
            n = w;
            return true;
        }
        std::uint32_t d;
        if (!Bytes(&d, 4)) return false;
        if (d == 0xFFFFFFFFu) return Fail();  // an 8-byte length: beyond any text we accept
        n = d;
        return true;
    }

    // Puts each unit together from two bytes, low one first, because the view may start at an odd
    // address. The casts to unsigned char keep a byte such as 0xE9 from turning negative and
    // filling the high bits.
    static std::string WideToUtf8(std::string_view raw) {
        std::u16string units(raw.size() / 2, u'\0');
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(raw[2 * i]) |
                                             (static_cast<unsigned char>(raw[2 * i + 1]) << 8));
        return qtext::Utf16ToUtf8(units);
    }

    std::string_view data_;
    // Moves only after Bytes or Text has compared with Left(), so it never passes the end and the
    // subtraction in Left() cannot wrap.
    std::size_t pos_ = 0;
    const char* current_ = "";
};

// ---- The stream, shared by writer and reader -------------------------------------------------

template <class IO, class P>
void FirstGroup(IO& io, P& p) {
    // The order and widths here are the file format: the type and ReferenceTime take 4 bytes each,
    // eleven doubles 88 and thirteen flags 52, together 148.
    io.Field("DialType");
    io.Kind(p.DialType);
    io.Field("Declination");
    io.Double(p.Declination);
    io.Field("Latitude");
    io.Double(p.Latitude);
    io.Field("Longitude");
    io.Double(p.Longitude);
    io.Field("OrthoStileLength");
    io.Double(p.OrthoStileLength);
    io.Field("AssoStileLength");
    io.Double(p.AssoStileLength);
    io.Field("SubstileDistance");
    io.Double(p.SubstileDistance);
    io.Field("SubstileHeight");
    io.Double(p.SubstileHeight);
    io.Field("ReferenceTime");
    io.Int(p.ReferenceTime);
    io.Field("XMin");
    io.Double(p.XMin);
    io.Field("XMax");
    io.Double(p.XMax);
    io.Field("YMin");
    io.Double(p.YMin);
    io.Field("YMax");
    io.Double(p.YMax);
    io.Field("OreFrancesi");
    for (auto* flag : {&p.OreFrancesi, &p.OreItaliche, &p.OreBabilonesi, &p.OreTemporali,
                       &p.Mezzore, &p.Equinozi, &p.Solstizi, &p.Altre, &p.Lemniscata_12,
                       &p.Lemniscata_inv_prim, &p.Lemniscata_est_aut, &p.Lemniscata_tutte,
                       &p.Orizzonte})
        io.Int(*flag);
}

template <class IO, class P>
void Row(IO& io, int row, P& p) {
    switch (row) {
    case 1:
        io.Field("OreCrepuscolari");
        io.Int(p.OreCrepuscolari);
        break;
    case 2:
        io.Field("Campana");
        io.Int(p.Campana);
        break;
    case 3:
        io.Field("EllipseRadius");
        io.Double(p.EllipseRadius);
        break;
    case 4:
        io.Field("Inclination");
        io.Double(p.Inclination);
        break;
    case 5:
        io.Field("DrawXyAxes");
        io.Int(p.DrawXyAxes);
        io.Int(p.DrawSubstyle);
        io.Int(p.DrawTriangle);
        break;
    case 6:
        io.Field("ExtendLines");
        io.Int(p.ExtendLines);
        break;
    case 7:
        io.Text(p.ImageFile, kMaxFileNameLength, "ImageFile");
        io.Field("ActivateImage");
        io.Int(p.ActivateImage);
        io.Field("P1");
        io.Point(p.P1);
        io.Point(p.P2);
        io.Point(p.C);
        io.Field("P1def");
        io.Int(p.P1def);
        io.Int(p.P2def);
        io.Int(p.Cdef);
        io.Field("P1P2");
        io.Double(p.P1P2);
        break;
    case 8:
        io.Field("StyleLimitAngle");
        io.Double(p.StyleLimitAngle);
        break;
    case 9:
        io.Field("DrawReverseData");
        io.Int(p.DrawReverseData);
        break;
    case 10:
        io.Field("AdditionalDate");
        io.Int(p.AdditionalDate);
        io.Int(p.AdditionalDay);
        io.Int(p.AdditionalMonth);
        break;
    case 11:
        io.Field("AdditionalMinutes");
        io.UInt(p.AdditionalMinutes);
        break;
    case 12:
        io.Field("LReferenceTimeUsed");
        io.Int(p.LReferenceTimeUsed);
        io.Int(p.LReferenceTime);
        io.UInt(p.LAdditionalMinutes);
        break;
    case 13:
        io.Field("Style_P1_x");
        for (auto* d : {&p.Style_P1_x, &p.Style_P1_y, &p.Style_P1_z, &p.Style_P2_x,
                        &p.Style_P2_y, &p.Style_P2_z})
            io.Double(*d);
        io.Field("Data1A12");
        io.Int(p.Data1A12);
        io.Int(p.Ellisse);
        io.Field("Rotazione");
        for (auto* d : {&p.Rotazione, &p.XMinimo, &p.XMassimo, &p.YMinimo, &p.YMassimo,
                        &p.CentroX, &p.CentroY})
            io.Double(*d);
        break;
    case 14:
        io.Field("LemniscataHour");
        io.Int(p.LemniscataHour);
        io.Int(p.LemniscataHalfHour);
        break;
    case 15:
        io.Text(p.PlaceName, kMaxPlaceNameLength, "PlaceName");
        break;
    case 16:
        io.Field("Ascendenti1");
        io.Int(p.Ascendenti1);
        io.Int(p.Ascendenti2);
        io.Int(p.Eclittiche1);
        io.Int(p.Eclittiche2);
        break;
    case 17:
        io.Field("LineeAzimut");
        io.Int(p.LineeAzimut);
        io.Int(p.LineeAltezza);
        break;
    case 18:
        io.Field("ShowRoofShadow");
        io.Int(p.ShowRoofShadow);
        io.Int(p.RoofPoints);
        io.Field("Roof");
        // Every element of the array is in the stream, whatever RoofPoints says; the count does
        // not shorten the row. The same holds for Building in row 21.
        for (auto& r : p.Roof) io.Space(r);
        break;
    case 19:
        io.Field("TwilightAngle");
        io.Double(p.TwilightAngle);
        io.Int(p.ReverseItalic);
        break;
    case 20:
        // Each text has its own length prefix, so an empty one still takes one byte.
        for (auto& text : p.DataSheetText) io.Text(text, kMaxDataSheetTextLength, "DataSheetText");
        break;
    case 21:
        io.Text(p.BuildingImageFile, kMaxFileNameLength, "BuildingImageFile");
        io.Field("BuildingP1");
        io.Point(p.BuildingP1);
        io.Point(p.BuildingP2);
        io.Point(p.BuildingC);
        io.Field("BuildingP1def");
        io.Int(p.BuildingP1def);
        io.Int(p.BuildingP2def);
        io.Int(p.BuildingCdef);
        io.Field("BuildingP1P2");
        io.Double(p.BuildingP1P2);
        io.Field("ShowBuildingShadow");
        io.Int(p.ShowBuildingShadow);
        io.Int(p.BuildingPoints);
        io.Field("Building");
        for (auto& b : p.Building) io.Space(b);
        io.Field("BuildingCenter");
        io.Space(p.BuildingCenter);
        break;
    case 22:
        io.Field("AmHoursOnly");
        io.Int(p.AmHoursOnly);
        io.Int(p.PmHoursOnly);
        break;
    case 23:
        io.Field("MorningEvening");
        io.Int(p.MorningEvening);
        break;
    }
}

// The value of a row's fields in a file that predates it.
void RowDefault(int row, DialParameters& p) {
    switch (row) {
    case 1: p.OreCrepuscolari = 0; break;
    case 2: p.Campana = 0; break;
    // Derived from the first group, which is read before any row: a length of 100 gives a radius
    // of 300.
    case 3: p.EllipseRadius = 3 * p.OrthoStileLength; break;
    case 4: p.Inclination = 90; break;
    case 5: p.DrawXyAxes = p.DrawSubstyle = p.DrawTriangle = 0; break;
    case 6: p.ExtendLines = 0; break;
    case 7:
        // The reference points get the new-project values; C keeps what it held.
        ResetPictureReference(p);
        break;
    case 8: p.StyleLimitAngle = 28; break;
    case 9: p.DrawReverseData = 0; break;
    case 10: p.AdditionalDate = p.AdditionalDay = p.AdditionalMonth = 0; break;
    case 11: p.AdditionalMinutes = 0; break;
    case 12:
        // Uses AdditionalMinutes from row 11, so that row must be read or defaulted first. With
        // ReferenceTime 1 and 30 additional minutes, the L fields become used, 1 and 30.
        if (p.ReferenceTime == 99) {
            p.LReferenceTimeUsed = 0;
            p.LReferenceTime = 0;
            p.LAdditionalMinutes = 0;
        } else {
            p.LReferenceTimeUsed = 1;
            p.LReferenceTime = p.ReferenceTime;
            p.LAdditionalMinutes = p.AdditionalMinutes;
        }
        break;
    case 13:
        // The style runs from the origin to OrthoStileLength along z. DecodeProject swaps the two
        // z values for a stream without version bytes.
        p.Style_P1_x = p.Style_P1_y = p.Style_P1_z = 0;
        p.Style_P2_x = p.Style_P2_y = 0;
        p.Style_P2_z = p.OrthoStileLength;
        p.Data1A12 = 1;
        p.Ellisse = 1;
        p.Rotazione = 0;
        p.XMinimo = 10;
        p.XMassimo = 100;
        p.YMinimo = 10;
        p.YMassimo = 100;
        p.CentroX = p.CentroY = 0;
        break;
    case 14:
        p.LemniscataHour = 12;
        p.LemniscataHalfHour = 0;
        break;
    case 15: p.PlaceName.clear(); break;
    case 16: p.Ascendenti1 = p.Ascendenti2 = p.Eclittiche1 = p.Eclittiche2 = 0; break;
    case 17: p.LineeAzimut = p.LineeAltezza = 0; break;
    case 18: ResetRoofOutline(p); break;
    case 19:
        p.TwilightAngle = -6;
        p.ReverseItalic = 0;
        break;
    case 20:
        for (auto& text : p.DataSheetText) text.clear();
        break;
    case 21:
        // BuildingC keeps what it held.
        ResetBuildingOutline(p);
        break;
    case 22: p.AmHoursOnly = p.PmHoursOnly = 0; break;
    case 23: p.MorningEvening = 1; break;
    }
}

std::string Encode(const DialParameters& source, int major, int minor, bool withVersion) {
    DialParameters p = source;
    Writer w;
    FirstGroup(w, p);
    // Without a version the stream is the first group alone, and major and minor go unused.
    if (!withVersion) return w.out;
    w.Byte(static_cast<std::uint8_t>(major));
    w.Byte(static_cast<std::uint8_t>(minor));
    // Has no gate: it follows the version bytes in any stream that has them, before the first row.
    w.Int(p.OreCampanile);
    // Narrowed to signed bytes just as DecodeProject does, so that both choose the same rows for
    // the same stamp. A major of 200 counts as -56 and selects none.
    const int smajor = static_cast<std::int8_t>(major);
    const int sminor = static_cast<std::int8_t>(minor);
    for (int row = 1; row <= kRows; ++row)
        if (HasRow(row, smajor, sminor)) Row(w, row, p);
    return w.out;
}

// The characters the file's length prefix counts: single bytes, or UTF-16 characters.
std::size_t StoredLength(const std::string& text) {
    // Makes the same choice of form as Writer::Text. In the wide form a character outside the
    // basic plane counts as two units, so 2049 emoji make 4098 and exceed a limit of 4096.
    return qtext::FitsCp1252(text) ? qtext::Utf8Length(text) : qtext::Utf8ToUtf16(text).size();
}

}  // namespace

// Compares with the same limits that Row hands to Reader::Text; a limit changed in one place only
// would let a file be written that cannot be read back.
std::string TextTooLong(const DialParameters& p) {
    if (StoredLength(p.PlaceName) > kMaxPlaceNameLength) return "PlaceName";
    if (StoredLength(p.ImageFile) > kMaxFileNameLength) return "ImageFile";
    if (StoredLength(p.BuildingImageFile) > kMaxFileNameLength) return "BuildingImageFile";
    for (const std::string& text : p.DataSheetText)
        if (StoredLength(text) > kMaxDataSheetTextLength) return "DataSheetText";
    return std::string();
}

int WriterMajor() { return QUADRELIO_VERSION_MAJOR; }
int WriterMinor() { return QUADRELIO_VERSION_MINOR; }

std::string EncodeProject(const DialParameters& p) {
    // The writer stamps its own version and always writes every field.
    std::string out = Encode(p, WriterMajor(), WriterMinor(), true);
    return out;
}

std::string EncodeProjectAsVersion(const DialParameters& p, int major, int minor) {
    return Encode(p, major, minor, true);
}

std::string EncodeProjectFirstGroup(const DialParameters& p) { return Encode(p, 0, 0, false); }

ReadResult DecodeProject(std::string_view bytes, DialParameters& p) {
    ReadResult result;
    Reader r(bytes);
    FirstGroup(r, p);
    // Only the length tells the oldest form apart: 148 bytes end here, while a single byte more is
    // taken as the start of a version and then fails under "version".
    if (!r.failed && r.AtEnd()) {
        // The oldest files end here: the later fields take their defaults.
        p.OreCampanile = 0;
        // Ascending order matters, as the default of row 12 reads what row 11 has just set.
        for (int row = 1; row <= kRows; ++row) RowDefault(row, p);
        // Overrides row 13's default, so these two lines must come after the loop.
        p.Style_P1_z = p.OrthoStileLength;
        p.Style_P2_z = 0;
    } else if (!r.failed) {
        std::uint8_t major = 0;
        std::uint8_t minor = 0;
        r.Field("version");
        r.Byte(major);
        r.Byte(minor);
        r.Field("OreCampanile");
        r.Int(p.OreCampanile);
        result.hasVersion = true;
        result.major = static_cast<std::int8_t>(major);
        result.minor = static_cast<std::int8_t>(minor);
        // Stops at the first failure; the rows after it are neither read nor defaulted and keep
        // what p held.
        for (int row = 1; row <= kRows && !r.failed; ++row) {
            if (HasRow(row, result.major, result.minor)) {
                Row(r, row, p);
                // Without a file name there is no picture to activate, so a flag stored as set is
                // cleared.
                if (row == 7 && p.ImageFile.empty()) p.ActivateImage = 0;
            } else {
                RowDefault(row, p);
            }
        }
    }
    // Bytes left after the last known row are no error; a caller can notice them by comparing this
    // with the size of the input.
    result.bytesUsed = r.Position();
    if (r.failed) {
        result.status = ReadStatus::BadFormat;
        result.badField = r.failedField;
        return result;
    }
    // Reached only after a complete read, so the limits are not tested on a half-filled p. An
    // empty name means that no value was found bad, and the status stays Ok.
    result.badField = FirstBadParameter(p);
    if (!result.badField.empty()) result.status = ReadStatus::OutOfRange;
    return result;
}

}  // namespace qdl
