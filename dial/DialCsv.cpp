#include "dial/DialCsv.h"

#include <string>

#include "platform/text/Format.h"

namespace {

std::string Number(double value) { return qtext::Format("%.17g", value); }

class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : out_(out) {}

    void Header() { out_ << "family,record,point,Aux,X,Y,Azimuth,Altitude,Valid\n"; }

    void Point(const char* family, int record, int point, const DialPoint& p) {
        Begin(family, record, point);
        out_ << Number(p.Aux) << ',' << Number(p.X) << ',' << Number(p.Y) << ','
             << Number(p.Azimuth) << ',' << Number(p.Altitude) << ",\n";
    }

    void Point(const char* family, int record, int point, const ElevationPoint& e) {
        const DialPoint& p = e.Point;
        Begin(family, record, point);
        out_ << Number(p.Aux) << ',' << Number(p.X) << ',' << Number(p.Y) << ','
             << Number(p.Azimuth) << ',' << Number(p.Altitude) << ',' << e.Valid << '\n';
    }

    void Scale(const char* family, int point, const ScalePoint& s) {
        Begin(family, 0, point);
        out_ << ',' << Number(s.X) << ',' << Number(s.Y) << ",,,\n";
    }

    template <class Records>
    void DatePoints(const char* family, const Records& records, int used) {
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            for (int j = 0; j < used; ++j) Point(family, k, j, records[k].DatePoints[j]);
    }

    template <class Records>
    void Curves(const char* family, const Records& records, int used) {
        for (int k = 0; k < static_cast<int>(records.size()); ++k)
            for (int n = 0; n < used; ++n) Point(family, k, n, records[k].Points[n]);
    }

    template <class Records>
    void Branches(const char* branch0, const char* branch1, const Records& records, int used) {
        for (int b = 0; b < 2; ++b)
            for (int k = 0; k < static_cast<int>(records.size()); ++k)
                for (int n = 0; n < used; ++n)
                    Point(b == 0 ? branch0 : branch1, k, n, records[k].Branches[b].Points[n]);
    }

private:
    void Begin(const char* family, int record, int point) {
        out_ << family << ',' << record << ',' << point << ',';
    }

    std::ostream& out_;
};

bool HasChosenDate(const DialData& d) { return d.AdditionalDay != 0 && d.AdditionalMonth != 0; }

// Date points in use: the seven date lines, or on dial type 14 the first days of the months and
// 1 January again.
int DatePointsUsed(const DialData& d) { return d.DialType == 14 ? 13 : 7; }

void WriteFrench(CsvWriter& w, const DialData& d, bool lemniscates, int curvePoints) {
    w.DatePoints("FrenchLines.DatePoints", d.FrenchLines, DatePointsUsed(d));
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

void WriteDateLines(CsvWriter& w, const DialData& d) {
    const int slots = d.DialType == 14 ? 13 : 7;  // type 14: first days of the months and 31 Dec
    const int chosen = d.DialType == 14 ? 13 : 7;
    for (int s = 0; s < slots; ++s)
        for (int n = 0; n < 241; ++n) w.Point("DateLines", s, n, d.DateLines[s].Points[n]);
    if (HasChosenDate(d))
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
    w.DatePoints("AscendantLines", d.AscendantLines, 13);
    w.Curves("AscendantCurves", d.AscendantCurves, curvePoints);
    w.DatePoints("EclipticLines", d.EclipticLines, 13);
    w.Curves("EclipticCurves", d.EclipticCurves, curvePoints);
    w.DatePoints("AzimuthLines", d.AzimuthLines, n);
    w.Curves("AzimuthCurves", d.AzimuthCurves, curvePoints);
    w.Branches("ElevationLines.Branch0", "ElevationLines.Branch1", d.ElevationLines, n);
    w.Curves("ElevationCurves", d.ElevationCurves, elevationPoints);
}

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
    if (HasChosenDate(d))
        for (int n = 0; n < 2410; ++n) w.Point("MonoDateLines", 13, n, d.MonoDateLines[13].Points[n]);
}

}  // namespace

void WriteDialCsv(const DialData& d, std::ostream& out) {
    CsvWriter w(out);
    w.Header();
    const bool shepherd = d.DialType == 13 || d.DialType == 14;
    const int curvePoints = d.DialType == 14 ? 365 : 95;
    const int elevationPoints = shepherd ? 365 : 361;
    switch (d.DialType) {
    case 5:
    case 6:
        WriteFrench(w, d, false, curvePoints);
        WriteDateLines(w, d);
        for (int s = 0; s < 8; ++s) w.Scale("AnalemmaticScale", s, d.AnalemmaticScale[s]);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
        WriteFrench(w, d, false, curvePoints);
        WriteDateLines(w, d);
        WriteOtherFamilies(w, d, curvePoints, elevationPoints);
        break;
    case 12:
        WriteFrench(w, d, true, curvePoints);
        WriteDateLines(w, d);
        WriteMono(w, d);
        break;
    default:
        WriteFrench(w, d, true, curvePoints);
        WriteDateLines(w, d);
        WriteOtherFamilies(w, d, curvePoints, elevationPoints);
        break;
    }
}
