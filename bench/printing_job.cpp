// Cost of a print job: 100 simple pages (a frame and a line of text each)
// rendered by the printer object into a PDF and handed to a virtual 600 dpi
// A4 printer whose jobs go to a temporary folder; and 1,000 test pages
// printed by the engine against QPdfWriter drawing them directly.
#include <benchmark/benchmark.h>

#include <QDir>
#include <string>

#include "bench/support/bench_printer.h"
#include "bench/support/test_page.h"
#include "components/qvPrev.h"
#include "platform/printing/printer.h"

namespace {

constexpr int kPages = 100;
constexpr int kTestPages = 1000;

void PrintJob() {
  TPrinter* printer = Printer();
  printer->SetTitle("Bench");
  printer->BeginDoc();
  for (int page = 1; page <= kPages; ++page) {
    if (page > 1) printer->NewPage();
    TCanvas* canvas = printer->Canvas();
    canvas->Font()->SetHeight(-100);
    canvas->Rectangle(200, 200, 4500, 6500);
    canvas->TextOut(300, 300, "Page " + std::to_string(page));
  }
  printer->EndDoc();
}

void BM_PrintHundredPagesToPdf(benchmark::State& state) {
  BenchPrinter printer;
  if (!printer.ready) {
    state.SkipWithError("cannot write the printer file");
    return;
  }
  for (auto _ : state) {
    PrintJob();
    state.PauseTiming();
    QDir(printer.jobs).removeRecursively();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_PrintHundredPagesToPdf)->Unit(benchmark::kMillisecond);

// The engine recording and printing 1,000 test pages against QPdfWriter
// drawing them, in the same run.
void Pdf_TestPagesVsQPdfWriter(benchmark::State& state) {
  ComparePdfWithQPdfWriter(state, kTestPages, test_page::Record, test_page::Draw);
}
BENCHMARK(Pdf_TestPagesVsQPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
