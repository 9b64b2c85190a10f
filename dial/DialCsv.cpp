/*
 * Turns a computed dial into CSV rows, gathering text in memory and handing it to the stream in
 * large blocks. WriteDialCsv picks from the dial type which groups of arrays to write and how many
 * points of each record; the group functions walk those arrays through CsvWriter, whose row
 * methods format each number with AppendCsvNumber. Nothing is computed here, so the record must
 * already hold the results for its present DialType. The order of the calls is the order of the
 * rows, and the last rows reach the stream when the writer is destroyed. Record-level numbers such
 * as Hour, Angle and Value have no column.
 */
#include "dial/DialCsv.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/text/Format.h"

namespace {

// True when the decimal expansion of |v| (finite, non-zero) has exactly 18 significant digits:
// only then can rounding it to 17 digits meet an exact tie, which qtext::Format rounds away
// from zero and std::to_chars to even.
bool EndsHalfWayAtDigit17(double v) {
    // Splits |v| into an integer m times 2^e without rounding, since a double has at most 53
    // significant bits. For 0.75 the fraction is 0.75 and e starts at -53; after 51 halvings m = 3
    // and e = -2.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = exponent - 53;
    // A zero would keep the loop below running for ever, as its lowest bit is never 1.
    if (m == 0) return false;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    // An integer ending in 5 is odd: m itself, below 2^53, has at most 16 digits.
    if (e >= 0) return false;
    // |v| = m 5^k / 10^k; m 5^k is odd, so its digits are all significant. 5^26 has 19 digits.
    const int k = -e;
    // From k = 26 on, even m = 1 gives 19 digits or more, so the answer is known. The limit also
    // keeps the product within 128 bits: below 2^53 times 5^25, about 2.7e33.
    if (k > 25) return false;
    using Wide = unsigned __int128;
    Wide digits = m;
    for (int i = 0; i < k; ++i) digits *= 5;
    const Wide low = static_cast<Wide>(100000000000000000ULL);  // 10^17
    // True for 18 digits exactly. 1 + 2^-17 has m = 131073 and k = 17, giving 100000762939453125:
    // 18 digits ending in 5, a tie at digit 17. 0.5 gives just 5 and is no tie.
    return digits >= low && digits < low * 10;
}

}  // namespace

void AppendCsvNumber(std::string& out, double v) {
    // The slow path keeps the output identical where the two formatters may differ: the spelling
    // of infinities and NaN, and the ties. 1 + 2^-17 must end in ...5313 here, while std::to_chars
    // would give ...5312. The finite test comes first because the tie test needs a finite value.
    if (!std::isfinite(v) || EndsHalfWayAtDigit17(v)) {
        out += qtext::Format("%.17g", v);
        return;
    }
    // Ample for a sign, 17 digits, a point, leading zeros and an exponent. std::to_chars adds no
    // terminating zero, so r.ptr is the sole mark of the end.
    char buf[48];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(r.ptr), 'e');
    if (e == r.ptr) {
        out.append(buf, r.ptr);
        return;
    }
    // Exponents have at least three digits.
    out.append(static_cast<const char*>(buf), e + 2);  // mantissa, 'e' and the sign
    // std::to_chars writes at least two exponent digits, so the absent-point value 1e40 arrives as
    // 1e+40 and leaves as 1e+040. A three-digit exponent gets no padding.
    for (std::ptrdiff_t n = r.ptr - (e + 2); n < 3; ++n) out.push_back('0');
    out.append(e + 2, static_cast<const char*>(r.ptr));
}

namespace {

// Every row must have the header's nine fields, hence eight commas, with unused columns left
// empty. The writer keeps a reference to the stream, which must outlive it.
class CsvWriter {
public:
    // Spill tests the size after a whole row, so the buffer can pass kChunk by part of a row; the
    // extra 1024 bytes hold that overrun without a reallocation.
    explicit CsvWriter(std::ostream& out) : out_(out) { buf_.reserve(kChunk + 1024); }
    ~CsvWriter() { Flush(); }

    void Header() { buf_ += "family,record,point,Aux,X,Y,Azimuth,Altitude,Valid\n"; }

    void Point(const char* family, int record, int point, const DialPoint& p) {
        Begin(family, record, point);
        Numbers(p);
        // The comma closes Altitude and leaves Valid empty.
        buf_ += ",\n";
        Spill();
    }

    void Point(const char* family, int record, int point, const ElevationPoint& e) {
        Begin(family, record, point);
        Numbers(e.Point);
        buf_ += ',';
        Integer(e.Valid);
        buf_ += '\n';
        Spill();
    }

    // Aux is left empty before X, and the three commas after Y stand for empty Azimuth, Altitude
    // and Valid. The record index is written as 0, since the scale is a single array.
    void Scale(const char* family, int point, const ScalePoint& s) {
        Begin(family, 0, point);
        buf_ += ',';
        AppendCsvNumber(buf_, s.X);
        buf_ += ',';
        AppendCsvNumber(buf_, s.Y);
        buf_ += ",,,\n";
        Spill();
    }

    // The record count comes from the array, but `used` comes from the caller and must not exceed
    // the length of the inner array, because the indexing is unchecked. The same holds for Curves
    // and Branches.
    template <class Records>
    void DatePoints(const char* family, const Records& records, int used) {
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            for (int j = 0; j < used; ++j) Point(family, k, j, records[k].DatePoints[j]);
    }

    // The element type selects the Point overload, so elevation curves get their Valid column
    // through this same loop.
    template <class Records>
    void Curves(const char* family, const Records& records, int used) {
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            for (int n = 0; n < used; ++n) Point(family, k, n, records[k].Points[n]);
    }

    // Writes branch 0 of every record before branch 1 of the first, so the two branches of one
    // record are not adjacent in the output.
    template <class Records>
    void Branches(const char* branch0, const char* branch1, const Records& records, int used) {
        for (int b = 0; b < 2; ++b)
            for (int k = 0; k < static_cast<int>(records.size()); ++k)
                for (int n = 0; n < used; ++n)
                    Point(b == 0 ? branch0 : branch1, k, n, records[k].Branches[b].Points[n]);
    }

private:
    static constexpr std::size_t kChunk = 1 << 20;

    // Ends with a comma, so the caller goes straight on with the Aux field, or with another comma
    // to leave it empty.
    void Begin(const char* family, int record, int point) {
        buf_ += family;
        buf_ += ',';
        Integer(record);
        buf_ += ',';
        Integer(point);
        buf_ += ',';
    }

    void Numbers(const DialPoint& p) {
        AppendCsvNumber(buf_, p.Aux);
        buf_ += ',';
        AppendCsvNumber(buf_, p.X);
        buf_ += ',';
        AppendCsvNumber(buf_, p.Y);
        buf_ += ',';
        AppendCsvNumber(buf_, p.Azimuth);
        buf_ += ',';
        AppendCsvNumber(buf_, p.Altitude);
    }

    void Integer(int v) {
        char buf[16];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
        buf_.append(buf, r.ptr);
    }

    void Spill() {
        if (buf_.size() >= kChunk) Flush();
    }

    // The stream's state is not examined here; a caller who needs to know about a failed write
    // must check the stream after WriteDialCsv returns.
    void Flush() {
        out_.write(buf_.data(), static_cast<std::streamsize>(buf_.size()));
        buf_.clear();
    }

    std::ostream& out_;
    std::string buf_;
};

// Day and month must both be set; the AdditionalDate switch is not consulted.
bool HasChosenDate(const DialData& d) { return d.AdditionalDay != 0 && d.AdditionalMonth != 0; }

// Date points in use: the seven date lines, or on dial type 14 the first days of the months and
// 1 January again.
int DatePointsUsed(const DialData& d) { return d.DialType == DialKind::ShepherdByDay ? 13 : 7; }

// The French hour records: their date points (not on the single-thread dial), the lemniscates
// and analemmas (the types that compute them) and the curves.
void WriteFrench(CsvWriter& w, const DialData& d, bool datePoints, bool lemniscates,
                 int curvePoints) {
    if (datePoints) w.DatePoints("FrenchLines.DatePoints", d.FrenchLines, DatePointsUsed(d));
    if (lemniscates) {
        for (int k = 0; k < 49; ++k)
            for (int m = 0; m < 37; ++m)
                w.Point("FrenchLines.Lemniscate", k, m, d.FrenchLines[k].Lemniscate[m]);
        for (int k = 0; k < 49; ++k)
            for (int n = 0; n < 365; ++n)
                w.Point("FrenchLines.Analemma", k, n, d.FrenchLines[k].Analemma[n]);
    }
    w.Curves("FrenchCurves", d.FrenchCurves, curvePoints);
}

// The date lines, and the chosen date's slot when the type computes it and a date is chosen.
void WriteDateLines(CsvWriter& w, const DialData& d, bool chosenDate) {
    // The day-by-day shepherd's dial: first days of the months and 31 Dec.
    const int slots = d.DialType == DialKind::ShepherdByDay ? 13 : 7;
    // The chosen date's slot follows directly after the regular lines: 7 after 0..6, or 13, the
    // last of the 14, after 0..12.
    const int chosen = d.DialType == DialKind::ShepherdByDay ? 13 : 7;
    for (int s = 0; s < slots; ++s)
        for (int n = 0; n < 241; ++n) w.Point("DateLines", s, n, d.DateLines[s].Points[n]);
    if (chosenDate && HasChosenDate(d))
        for (int n = 0; n < 241; ++n) w.Point("DateLines", chosen, n, d.DateLines[chosen].Points[n]);
}
void WriteOtherFamilies(CsvWriter& w, const DialData& d, int curvePoints, int elevationPoints) {
    const int n = DatePointsUsed(d);
    w.DatePoints("ItalianLines", d.ItalianLines, n);
    w.Curves("ItalianCurves", d.ItalianCurves, curvePoints);
    w.DatePoints("BabylonianLines", d.BabylonianLines, n);
    w.Curves("BabylonianCurves", d.BabylonianCurves, curvePoints);
    w.DatePoints("TemporalLines", d.TemporalLines, n);
    w.Curves("TemporalCurves", d.TemporalCurves, curvePoints);
    w.DatePoints("TwilightLines", d.TwilightLines, n);
    w.Curves("TwilightCurves", d.TwilightCurves, curvePoints);
    // Ascendant and ecliptic lines use all 13 date points on every type written here, so they do
    // not follow n.
    w.DatePoints("AscendantLines", d.AscendantLines, 13);
    w.Curves("AscendantCurves", d.AscendantCurves, curvePoints);
    w.DatePoints("EclipticLines", d.EclipticLines, 13);
    w.Curves("EclipticCurves", d.EclipticCurves, curvePoints);
    w.DatePoints("AzimuthLines", d.AzimuthLines, n);
    w.Curves("AzimuthCurves", d.AzimuthCurves, curvePoints);
    w.Branches("ElevationLines.Branch0", "ElevationLines.Branch1", d.ElevationLines, n);
    w.Curves("ElevationCurves", d.ElevationCurves, elevationPoints);
}

// The curves and branches alone make (308 + 38) records of 3650 points, 1,262,900 rows, which is
// where the block buffer and the quick number path count most.
void WriteMono(CsvWriter& w, const DialData& d) {
    w.Curves("MonoFrenchCurves", d.MonoFrenchCurves, 3650);
    w.Curves("MonoItalianCurves", d.MonoItalianCurves, 3650);
    w.Curves("MonoBabylonianCurves", d.MonoBabylonianCurves, 3650);
    w.Curves("MonoTemporalCurves", d.MonoTemporalCurves, 3650);
    w.Curves("MonoTwilightCurves", d.MonoTwilightCurves, 3650);
    w.Curves("MonoAscendantCurves", d.MonoAscendantCurves, 3650);
    w.Curves("MonoEclipticCurves", d.MonoEclipticCurves, 3650);
    w.Curves("MonoAzimuthCurves", d.MonoAzimuthCurves, 3650);
    w.Branches("MonoElevationCurves.Branch0", "MonoElevationCurves.Branch1",
               d.MonoElevationCurves, 3650);
    for (int s = 0; s < 13; ++s)
        for (int n = 0; n < 2410; ++n)
            w.Point("MonoDateLines", s, n, d.MonoDateLines[s].Points[n]);
    // The chosen date is in slot 13 here, whereas the ordinary DateLines keep it in slot 7 on this
    // type.
    if (HasChosenDate(d))
        for (int n = 0; n < 2410; ++n) w.Point("MonoDateLines", 13, n, d.MonoDateLines[13].Points[n]);
}

}  // namespace

void WriteDialCsv(const DialData& d, std::ostream& out) {
    CsvWriter w(out);
    w.Header();
    const bool shepherd = IsShepherd(d.DialType);
    const int curvePoints = d.DialType == DialKind::ShepherdByDay ? 365 : 95;
    // Elevation curves need their own count: 361 points on most types, where the other curves use
    // 95.
    const int elevationPoints = shepherd ? 365 : 361;
    switch (d.DialType) {
    case DialKind::HorizontalAnalemmatic:
    case DialKind::VerticalAnalemmatic:
        WriteFrench(w, d, true, false, curvePoints);
        WriteDateLines(w, d, true);
        // Slot 7 of the scale belongs to the chosen date and is written only when there is one.
        for (int s = 0; s < (HasChosenDate(d) ? 8 : 7); ++s)
            w.Scale("AnalemmaticScale", s, d.AnalemmaticScale[s]);
        break;
    case DialKind::HorizontalOrthographic:
    case DialKind::HorizontalAstrolabe:
    case DialKind::VerticalOrthographic:
    case DialKind::VerticalAstrolabe:
        WriteFrench(w, d, true, false, curvePoints);
        WriteDateLines(w, d, true);
        WriteOtherFamilies(w, d, curvePoints, elevationPoints);
        break;
    case DialKind::SingleThread:
        // The single-thread dial: the point gnomon's French curves and date lines 0..6, and its
        // own arrays.
        WriteFrench(w, d, false, false, curvePoints);
        // The false argument holds back slot 7 even if a date is chosen; WriteMono writes that
        // date from its own array.
        WriteDateLines(w, d, false);
        WriteMono(w, d);
        break;
    // Takes every type not named above, the day-by-day shepherd's dial included; a new dial kind
    // lands here, lemniscates and all, unless it gets its own case.
    default:
        WriteFrench(w, d, true, true, curvePoints);
        WriteDateLines(w, d, true);
        WriteOtherFamilies(w, d, curvePoints, elevationPoints);
        break;
    }
}
