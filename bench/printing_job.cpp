// Cost of a print job: 100 simple pages (a frame and a line of text each)
// rendered by the printer object into a PDF and handed to a virtual 600 dpi
// A4 printer whose jobs go to a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "platform/printing/printer.h"

namespace {

constexpr int kPages = 100;

constexpr const char* kPrinterFile = R"({"printers": [{"name": "Bench Laser",
  "resolution": {"x": 600, "y": 600}, "fields": "0x00000303",
  "papers": [{"code": 9, "name": "A4", "width": 4960, "height": 7014,
              "margins": [120, 120, 120, 120]}]}]})";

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
  QTemporaryDir folder;
  QFile file(folder.filePath("printers.json"));
  if (!file.open(QIODevice::WriteOnly) || file.write(kPrinterFile) < 0) {
    state.SkipWithError("cannot write the printer file");
    return;
  }
  file.close();
  const QString jobs = folder.filePath("jobs");
  setenv("ZELKOVA_PRINTERS", file.fileName().toUtf8().constData(), 1);
  setenv("ZELKOVA_JOB_DIR", jobs.toUtf8().constData(), 1);
  ReloadSpooler();
  for (auto _ : state) {
    PrintJob();
    state.PauseTiming();
    QDir(jobs).removeRecursively();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPages);
  ReloadSpooler();
}
BENCHMARK(BM_PrintHundredPagesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
