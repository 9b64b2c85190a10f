#include <gtest/gtest.h>

#include <vector>

#include "charts/horizon/AscReader.h"
#include "tests/charts/horizon/GridText.h"

namespace qhorizon {
namespace {

using test::ReadText;

struct Grid {
    AscResult result;
    std::vector<float> values;  // row by row
};

Grid Read(const std::string& text, std::size_t chunk = 1u << 20) {
    Grid g;
    AscSink sink;
    AscHeader header;
    sink.Header = [&](const AscHeader& h, std::string&) {
        header = h;
        return true;
    };
    sink.Row = [&](long long, const float* v) { g.values.insert(g.values.end(), v, v + header.ncols); };
    g.result = ReadText(text, sink, chunk);
    return g;
}

const std::string kHeader = "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\nNODATA_value -9999\n";
const std::vector<float> kValues = {1, -2, 12.5f, 100, 0, 7};

// Every way of ending lines and spacing values reads the same six values.
TEST(AscReader, SeparatorsAndLineEnds) {
    const char* data[] = {
        "1 -2 12.5\n100 0 7\n",           // LF
        "1 -2 12.5 \r\n100 0 7 \r\n",     // CR LF, trailing blanks (the usual export)
        "1 -2 12.5\r100 0 7",             // CR only, no final line end
        "1\n-2\n12.5\n100\n0\n7\n",       // one value a line
        "1  -2\t12.5 100\n\n 0   7\t\n",  // runs of blanks and tabs, an empty line, rows wrapped
        "1e0 -2.0 1.25e1 1E2 -0 7.",      // decimals and exponents
    };
    for (const char* d : data) {
        const Grid g = Read(kHeader + d);
        ASSERT_EQ(g.result.status, AscStatus::Read) << d << g.result.message;
        EXPECT_EQ(g.values, kValues) << d;
    }
}

TEST(AscReader, TokensAcrossBlocksAreWhole) {
    const std::string text = kHeader + "1 -2 12.5\r\n100 0 7\r\n";
    for (std::size_t chunk : {1u, 2u, 3u, 7u}) {
        const Grid g = Read(text, chunk);
        ASSERT_EQ(g.result.status, AscStatus::Read) << chunk;
        EXPECT_EQ(g.values, kValues) << chunk;
    }
}

TEST(AscReader, HeaderKeywordsInAnyCaseAndOrderAndCentres) {
    const Grid g = Read("CELLSIZE 0.5\r\nNRows 2\r\nxllcenter 10.25\r\nNCOLS 3\r\nYLLCENTER 45.25\r\n"
                        "1 2 3 4 5 6\r\n");
    ASSERT_EQ(g.result.status, AscStatus::Read) << g.result.message;
    EXPECT_EQ(g.result.header.ncols, 3);
    EXPECT_EQ(g.result.header.nrows, 2);
    EXPECT_DOUBLE_EQ(g.result.header.xllcornerDeg, 10);
    EXPECT_DOUBLE_EQ(g.result.header.yllcornerDeg, 45);
    EXPECT_EQ(g.result.header.NoDataValue, -9999);  // no NODATA_value line
}

struct Refusal {
    const char* text;
    const char* message;
};

TEST(AscReader, RefusalsSayWhatAndWhere) {
    const std::string h = "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n";
    const Refusal cases[] = {
        {"ncols 3\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: manca «nrows» nell'intestazione."},
        {"ncols 0\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2\n",
         "File DEM non valido: «ncols» deve essere un numero intero positivo (riga 1)."},
        {"ncols 3\nnrows 2.5\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: «nrows» deve essere un numero intero positivo (riga 2)."},
        {"ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0\n1 2 3 4 5 6\n",
         "File DEM non valido: «cellsize» deve essere maggiore di 0 e non oltre 1 (riga 5)."},
        {"ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 1.5\n1 2 3 4 5 6\n",
         "File DEM non valido: «cellsize» deve essere maggiore di 0 e non oltre 1 (riga 5)."},
        {"ncols 3\nnrows 2\nxllcorner 360.5\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: «xllcorner» deve essere compreso tra -360 e 360 (riga 3)."},
        {"ncols 3\nnrows 2\nxllcorner 10\nyllcorner -90.5\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: «yllcorner» deve essere compreso tra -90 e 90 (riga 4)."},
        {"ncols nan\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: il valore di «ncols» alla riga 1 non è un numero: «nan»."},
        {"ncols 3\nnrows 2\nxllcorner 10 20\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: testo inatteso «20» dopo il valore di «xllcorner» alla riga 3."},
        {"ncols 3\nnrows 2\nncols 3\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: «ncols» ripetuto alla riga 3."},
        {"ncols 3\nnrows 2\ndx 0.5\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: parola chiave sconosciuta «dx» alla riga 3."},
        {"ncols 100000\nnrows 100000\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n1 2 3 4 5 6\n",
         "File DEM non valido: 100000 × 100000 valori non stanno nei 12 byte dei dati."},
    };
    for (const auto& c : cases) {
        const Grid g = Read(c.text);
        EXPECT_EQ(g.result.status, AscStatus::Refused) << c.text;
        EXPECT_EQ(g.result.message, c.message) << c.text;
    }
    const Refusal data[] = {
        {"1 2 3\n4 nan 6\n", "File DEM non valido: «nan» alla riga 7 non è un numero."},
        {"1 2 3\n4 5 inf\n", "File DEM non valido: «inf» alla riga 7 non è un numero."},
        {"1 2 3\r\n4 12-3 6\r\n", "File DEM non valido: «12-3» alla riga 7 non è un numero."},
        {"1 2 3\r4 5 6\r--7\r", "File DEM non valido: «--7» alla riga 8 non è un numero."},
        {"1 2 3\n4 5 1e999\n", "File DEM non valido: «1e999» alla riga 7 non è un numero."},
        {"1 2 3\n4 5,5 6\n", "File DEM non valido: «5,5» alla riga 7 non è un numero."},
        {"1 2 3\n4  5\n", "File DEM non valido: il file contiene 5 valori invece di 6."},
        {"1 2 3\n4 5 6 7\n", "File DEM non valido: il file contiene 7 valori invece di 6."},
    };
    for (const auto& c : data) {
        const Grid g = Read(h + c.text);
        EXPECT_EQ(g.result.status, AscStatus::Refused) << c.text;
        EXPECT_EQ(g.result.message, c.message) << c.text;
    }
}

TEST(AscReader, UnreadableFileIsRefused) {
    AscSink sink;
    const AscResult r = ReadAscFile("/nonexistent/grid.asc", sink);
    EXPECT_EQ(r.status, AscStatus::Refused);
    EXPECT_NE(r.message.find("Impossibile aprire il file DEM /nonexistent/grid.asc"), std::string::npos);
    const AscResult d = ReadAscFile("/tmp", sink);
    EXPECT_EQ(d.status, AscStatus::Refused);
}

TEST(AscReader, CancelStopsBetweenBlocks) {
    std::string text = "ncols 1000\nnrows 1000\nxllcorner 10\nyllcorner 45\ncellsize 0.001\n";
    for (int i = 0; i < 1000 * 1000; ++i) text += "12 ";
    std::atomic<bool> cancel{false};
    long long rows = 0;
    AscSink sink;
    sink.Row = [&](long long, const float*) {
        if (++rows == 10) cancel = true;
    };
    const AscResult r = ReadText(text, sink, 1u << 20, &cancel);
    EXPECT_EQ(r.status, AscStatus::Cancelled);
    EXPECT_LT(rows, 1000);
}

}  // namespace
}  // namespace qhorizon
