// The vector exports of a computed dial with every family on: the DXF file and the PDF page
// made in memory, for every dial type (the dial computed once, outside the timing). Compare
// with GDAL reading the same files back (`ogrinfo -al -so`, see the README's figures).
#include <benchmark/benchmark.h>

#include <memory>

#include "DrawingCost.h"
#include "export/dxf/DxfExport.h"
#include "export/pdf/PdfExport.h"

namespace {

void ExportDxf(benchmark::State& state, const DialData& dial) {
    std::size_t bytes = 0;
    for (auto _ : state)
        DrawnOnce([&] {
            const qdxf::DxfFile file = qdxf::MakeDxfFile(dial);
            bytes = file.bytes.size();
            benchmark::DoNotOptimize(file.bytes.data());
        });
    state.counters["bytes"] = static_cast<double>(bytes);
}
void BM_ExportDxf(benchmark::State& state) { ExportDxf(state, *EveryFamilyDial(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ExportDxf)->ArgName("type")->DenseRange(0, 14, 1)->Unit(benchmark::kMillisecond);
const bool kDxfCost = RegisterDrawingCost("dxf", ExportDxf);

void ExportPdf(benchmark::State& state, const DialData& dial) {
    std::size_t bytes = 0;
    for (auto _ : state)
        DrawnOnce([&] {
            const qpdf::PdfFile file = qpdf::MakePdfFile(dial, {});
            bytes = file.bytes.size();
            benchmark::DoNotOptimize(file.bytes.data());
        });
    state.counters["bytes"] = static_cast<double>(bytes);
}
void BM_ExportPdf(benchmark::State& state) { ExportPdf(state, *EveryFamilyDial(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_ExportPdf)->ArgName("type")->DenseRange(0, 14, 1)->Unit(benchmark::kMillisecond);
const bool kPdfCost = RegisterDrawingCost("pdf", ExportPdf);

}  // namespace
