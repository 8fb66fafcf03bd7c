// Cost of a print job: 100 simple pages (a frame and a line of text each)
// rendered by the printer object into a PDF and handed to a virtual 600 dpi
// A4 printer whose jobs go to a temporary folder; and 1,000 test pages
// printed by the engine against QPdfWriter drawing them directly.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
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

void RecordTestDocument(TqvPrev& prev) {
  prev.BeginDoc();
  for (int page = 1; page <= kTestPages; ++page) {
    if (page > 1) prev.NewPage();
    test_page::Record(prev, page);
  }
  prev.EndDoc();
}

// The engine recording and printing 1,000 test pages against QPdfWriter
// drawing them, in the same run: counters "ratio" (engine / Qt time),
// "print_ratio" (printing the recorded document only) and "bytes_ratio".
void Pdf_TestPagesVsQPdfWriter(benchmark::State& state) {
  BenchPrinter printer;
  if (!printer.ready) {
    state.SkipWithError("cannot write the printer file");
    return;
  }
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  const QString qtPath = printer.folder.filePath("qt.pdf");
  double engineNs = 0, printNs = 0, qtNs = 0;
  qint64 engineBytes = 0, qtBytes = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    RecordTestDocument(*prev);
    const qint64 recorded = timer.nsecsElapsed();
    prev->Print();
    const qint64 engine = timer.nsecsElapsed();
    engineNs += double(engine);
    printNs += double(engine - recorded);
    state.PauseTiming();
    engineBytes = printer.TakeJobBytes();
    state.ResumeTiming();
    timer.restart();
    qtBytes = WriteWithQPdfWriter(qtPath, kTestPages, test_page::Draw);
    qtNs += double(timer.nsecsElapsed());
  }
  state.counters["qt_ms"] = qtNs / 1e6 / double(state.iterations());
  state.counters["ratio"] = engineNs / qtNs;
  state.counters["print_ratio"] = printNs / qtNs;
  state.counters["bytes_ratio"] = qtBytes ? double(engineBytes) / double(qtBytes) : 0;
}
BENCHMARK(Pdf_TestPagesVsQPdfWriter)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
