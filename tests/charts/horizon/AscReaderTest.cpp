/*
 * Checks the reader of ESRI ASCII elevation grids: which spellings of header and data it accepts,
 * which it refuses and with what exact Italian message, and which values it hands to its sink.
 * Most tests pass a small text through Read, which gathers the values in the order they arrive and
 * keeps the final result beside them. Tests that need a huge file, a choice of columns or a
 * cancellation build their own sink, and where needed their own byte source. The header callback
 * runs before values arrive, and it can narrow the columns and decides whether reading goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "charts/horizon/AscReader.h"
#include "tests/charts/horizon/GridText.h"

namespace qhorizon {
namespace {

using test::ReadText;

// One run of the reader. After a refusal `values` may hold what came before the fault, so the
// tests look at it only once the status is Read.
struct Grid {
    AscResult result;
    std::vector<float> values;  // row by row
};

// `chunk` caps the bytes handed over per read, so a small one forces tokens to straddle blocks.
// The columns are left at their default, which delivers the whole row.
Grid Read(const std::string& text, std::size_t chunk = 1u << 20) {
    Grid g;
    AscSink sink;
    AscHeader header;
    sink.Header = [&](const AscHeader& h, AscColumns&, std::string&) {
        header = h;
        return true;
    };
    // Row and offset are ignored and runs are appended as they come, so comparing with kValues
    // also checks that values arrive from the first row down and from west to east.
    sink.Values = [&](long long, long long, const float* v, long long n) { g.values.insert(g.values.end(), v, v + n); };
    g.result = ReadText(text, sink, chunk);
    return g;
}

const std::string kHeader = "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\nNODATA_value -9999\n";
const std::vector<float> kValues = {1, -2, 12.5f, 100, 0, 7};

// Every way of ending lines and spacing values reads the same six values.
TEST(AscReader, SeparatorsAndLineEnds) {
    // The header's ncols alone divides the values into rows; line ends are just separators. In the
    // fifth text the first line holds four values, and the fourth opens the second row. In the
    // last, -0 still matches because floating-point -0 equals 0.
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
    // With 1-byte blocks every longer token is split, and CR and LF come in different blocks. A
    // reader that ended a token at the end of a block would turn 12.5 into several values.
    for (std::size_t chunk : {1u, 2u, 3u, 7u}) {
        const Grid g = Read(text, chunk);
        ASSERT_EQ(g.result.status, AscStatus::Read) << chunk;
        EXPECT_EQ(g.values, kValues) << chunk;
    }
}

// A centre becomes a corner by taking off half a cell: 10.25 − 0.5 / 2 = 10 and 45.25 − 0.25 = 45.
// Keywords may come in any order, so this can be done only once the cell size is known.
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

// `text` is a whole file, a header or just the data, depending on the table; `message` must match
// to the letter, line number included.
struct Refusal {
    const char* text;
    const char* message;
};

TEST(AscReader, RefusalsSayWhatAndWhere) {
    const std::string h = "ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n";
    // Lines count from 1, and a missing keyword has no line to name. In the 100000 × 100000 case
    // the data are the 12 bytes of "1 2 3 4 5 6\n", far too few for that many values, so the
    // header is refused on size alone.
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
        {"ncols 3\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\nNODATA_value 1e39\n1 2 3 4 5 6\n",
         "File DEM non valido: il valore di «NODATA_value» alla riga 6 è un numero troppo grande: «1e39»."},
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
        // Beyond the range of a float, a value would become an infinity.
        {"1 2 3\n4 5 1e39\n", "File DEM non valido: «1e39» alla riga 7 è un numero troppo grande."},
        {"1 2 3\n-3.5e38 5 6\n", "File DEM non valido: «-3.5e38» alla riga 7 è un numero troppo grande."},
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

// No place on Earth lies in a grid wider than 360° or taller than 180°: such a header is
// refused before a value is read, also when the file is as long as the header says (a sparse
// file whose data read as zero bytes).
TEST(AscReader, GridsThatNoPlaceOnEarthHasAreRefused) {
    // The spans are 1100000000 × 0.000001 = 1100°, 721 × 0.5 = 360.5° and 361 × 0.5 = 180.5°, the
    // last two a single cell over the limit.
    const Refusal cases[] = {
        {"ncols 1100000000\nnrows 1\nxllcorner 10\nyllcorner 45\ncellsize 0.000001\n",
         "File DEM non valido: 1100000000 colonne di 1e-006 gradi coprono più di 360 gradi di longitudine."},
        {"ncols 721\nnrows 2\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n",
         "File DEM non valido: 721 colonne di 0.5 gradi coprono più di 360 gradi di longitudine."},
        {"ncols 3\nnrows 361\nxllcorner 10\nyllcorner 45\ncellsize 0.5\n",
         "File DEM non valido: 361 righe di 0.5 gradi coprono più di 180 gradi di latitudine."},
    };
    for (const auto& c : cases) {
        const std::string header = c.text;
        // Even at two bytes a value, a digit and a separator, 1.1 billion values take 2.2 billion
        // bytes. The file is long enough for them, so the refusal must come from the span and not
        // from the size.
        const std::uintmax_t total = 3'000'000'000;
        std::uintmax_t offset = 0;
        // Makes the bytes on demand, the header and then zeros, so the 3 GB never exist in memory.
        // At the end n is 0, which tells the reader that the file is over.
        const AscByteSource sparse = [&](char* buffer, std::size_t size) -> long long {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(size, total - offset));
            for (std::size_t i = 0; i < n; ++i)
                buffer[i] = offset + i < header.size() ? header[static_cast<std::size_t>(offset + i)] : '\0';
            offset += n;
            return static_cast<long long>(n);
        };
        bool headerPassed = false;
        AscSink sink;
        // The assignment both records the call and returns true, so the sink itself never causes
        // the refusal.
        sink.Header = [&](const AscHeader&, AscColumns&, std::string&) { return headerPassed = true; };
        const AscResult r = ReadAsc(sparse, total, sink);
        EXPECT_EQ(r.status, AscStatus::Refused) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_FALSE(headerPassed) << c.text;
    }
}

// The largest values a float holds, and grids that span the whole Earth, are read.
TEST(AscReader, GridsAtTheLimits) {
    // The largest float is about 3.4028e38, so 3.4e38 just fits.
    const Grid floats = Read(kHeader + "3.4e38 -3.4e38 0\n1 2 3\n");
    ASSERT_EQ(floats.result.status, AscStatus::Read) << floats.result.message;
    EXPECT_EQ(floats.values[0], 3.4e38f);
    EXPECT_EQ(floats.values[1], -3.4e38f);
    std::string row;
    for (int c = 0; c < 720; ++c) row += "7 ";
    const Grid round = Read("ncols 720\nnrows 1\nxllcorner -180\nyllcorner 0\ncellsize 0.5\n" + row);
    ASSERT_EQ(round.result.status, AscStatus::Read) << round.result.message;
    EXPECT_EQ(round.values.size(), 720u);
    // A cell size rounded in its last digits still makes a grid of 360°.
    std::string global = "ncols 43200\nnrows 1\nxllcorner -180\nyllcorner 0\ncellsize 0.00833333333333334\n";
    // 43200 × 0.00833333333333334 is about 360.0000000000003, so a strict comparison with 360
    // would refuse this grid.
    for (int c = 0; c < 43200; ++c) global += "1 ";
    EXPECT_EQ(Read(global).result.status, AscStatus::Read);
}

// Some editors put a UTF-8 byte-order mark before the first keyword.
TEST(AscReader, ByteOrderMarkBeforeTheHeaderIsSkipped) {
    // Blocks of 1 and 2 bytes split the three-byte mark between reads.
    for (std::size_t chunk : {1u, 2u, 1024u}) {
        const Grid g = Read("\xEF\xBB\xBF" + kHeader + "1 -2 12.5\n100 0 7\n", chunk);
        ASSERT_EQ(g.result.status, AscStatus::Read) << chunk << ": " << g.result.message;
        EXPECT_EQ(g.values, kValues);
    }
    // Two of the mark's three bytes are not a mark, and below, a whole mark after the header is
    // not skipped either. The blank after \xBF there also ends the hex escape, which would
    // otherwise take in the digit 1.
    EXPECT_EQ(Read("\xEF\xBB" + kHeader + "1 -2 12.5\n100 0 7\n").result.status, AscStatus::Refused);
    EXPECT_EQ(Read(kHeader + "\xEF\xBB\xBF 1 -2 12.5\n100 0 7\n").result.status, AscStatus::Refused);
}

// The sink gets only the columns it asked for, and a run past the east end carries on at the
// west end.
TEST(AscReader, HandsOnOnlyTheColumnsAsked) {
    // A count of -1 asks for the whole row, and 0 for nothing, which still reads to the end. The
    // first column wraps modulo ncols: from 5 with 3 columns, 5 mod 3 = 2, so the order is 2, 0, 1
    // and the first row gives 12.5, 1, -2.
    const struct {
        long long first, count;
        std::vector<float> values;  // of both rows, each by wanted column
    } cases[] = {
        {0, -1, kValues},
        {1, 1, {-2, 0}},
        {1, 2, {-2, 12.5f, 0, 7}},
        {2, 2, {12.5f, 1, 7, 100}},
        {0, 0, {}},
        {5, 3, {12.5f, 1, -2, 7, 100, 0}},
    };
    for (const auto& c : cases) {
        // Filled with -1, which is not among the grid's values, so a cell that was never written
        // shows up in the comparison.
        std::vector<float> values(2 * 3, -1);
        long long wanted = 0;
        AscSink sink;
        sink.Header = [&](const AscHeader&, AscColumns& columns, std::string&) {
            columns = {c.first, c.count};
            wanted = c.count < 0 ? 3 : c.count;
            return true;
        };
        // `offset` counts from the first wanted column, not from the grid's west edge. Placing by
        // it keeps the result right when a wrapped row comes in several runs: with two columns
        // wanted, the second row's 7 goes to 1 × 2 + 0 = 2 and its 100 to 3.
        sink.Values = [&](long long row, long long offset, const float* v, long long n) {
            for (long long i = 0; i < n; ++i) values[static_cast<std::size_t>(row * wanted + offset + i)] = v[i];
        };
        ASSERT_EQ(ReadText(kHeader + "1 -2 12.5\n100 0 7\n", sink).status, AscStatus::Read);
        values.resize(static_cast<std::size_t>(2 * wanted));
        EXPECT_EQ(values, c.values) << c.first << " " << c.count;
    }
}

TEST(AscReader, UnreadableFileIsRefused) {
    AscSink sink;
    const AscResult r = ReadAscFile("/nonexistent/grid.asc", sink);
    EXPECT_EQ(r.status, AscStatus::Refused);
    EXPECT_NE(r.message.find("Impossibile aprire il file DEM /nonexistent/grid.asc"), std::string::npos);
    // A directory must be refused as well; its message is left open.
    const AscResult d = ReadAscFile("/tmp", sink);
    EXPECT_EQ(d.status, AscStatus::Refused);
}

TEST(AscReader, CancelStopsBetweenBlocks) {
    // A million values of three bytes make about 3 MB, so blocks of 1 MiB split the text into
    // three and leave reads to be skipped after the cancel.
    std::string text = "ncols 1000\nnrows 1000\nxllcorner 10\nyllcorner 45\ncellsize 0.001\n";
    for (int i = 0; i < 1000 * 1000; ++i) text += "12 ";
    std::atomic<bool> cancel{false};
    long long rows = 0;
    AscSink sink;
    // No Header callback is set, and the reader then goes on with every column. Setting the flag
    // from inside the sink makes the moment of cancelling repeatable without a second thread.
    sink.Values = [&](long long, long long, const float*, long long) {
        if (++rows == 10) cancel = true;
    };
    const AscResult r = ReadText(text, sink, 1u << 20, &cancel);
    EXPECT_EQ(r.status, AscStatus::Cancelled);
    // Rows already in the current block may still arrive after the tenth call, so the bound asks
    // only that the grid was not finished.
    EXPECT_LT(rows, 1000);
}

}  // namespace
}  // namespace qhorizon
