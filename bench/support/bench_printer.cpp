/*
 * Sets up a virtual printer in a temporary folder and times the engine's PDF output on it against
 * QPdfWriter drawing the same pages. BenchPrinter writes the printer description, points the
 * spooler's environment at it and reloads the spooler, so it must exist, with ready set, before
 * anything is printed. The comparison then lets both sides work in turn within each iteration and
 * reports their summed times as ratios.
 */
#include "bench/support/bench_printer.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>

#include "components/qvPrev.h"
#include "platform/printing/printer.h"

namespace {

constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;

constexpr const char* kPrinterFile = R"({"printers": [{"name": "Bench Laser",
  "resolution": {"x": 600, "y": 600}, "fields": "0x00000303",
  "papers": [{"code": 9, "name": "A4", "width": 4960, "height": 7014,
              "margins": [120, 120, 120, 120]}]}]})";

}  // namespace

BenchPrinter::BenchPrinter() {
  QFile file(folder.filePath("printers.json"));
  // On failure ready stays false and the environment is left untouched, so callers test ready
  // first.
  if (!file.open(QIODevice::WriteOnly) || file.write(kPrinterFile) < 0) return;
  file.close();
  jobs = folder.filePath("jobs");
  // Both variables replace values set by the user, and must be in place before ReloadSpooler runs.
  setenv("ZELKOVA_PRINTERS", file.fileName().toUtf8().constData(), 1);
  setenv("ZELKOVA_JOB_DIR", jobs.toUtf8().constData(), 1);
  ReloadSpooler();
  ready = true;
}

BenchPrinter::~BenchPrinter() { ReloadSpooler(); }

qint64 BenchPrinter::TakeJobBytes() {
  qint64 bytes = 0;
  QDirIterator files(jobs, {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) bytes += QFileInfo(files.next()).size();
  // Emptying the folder makes the next call count only the jobs printed since this one.
  QDir(jobs).removeRecursively();
  return bytes;
}

qint64 WriteWithQPdfWriter(const QString& path, int pages,
                           const std::function<void(QPainter&, int)>& drawPage) {
  {
    // The inner block destroys the painter and then the writer, so the PDF is complete before its
    // size is read.
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    painter.setWindow(0, 0, kPageWidth, kPageHeight);
    for (int page = 1; page <= pages; ++page) {
      // The writer opens with its first page started, so one page needs no newPage and three need
      // two.
      if (page > 1) writer.newPage();
      drawPage(painter, page);
    }
  }
  const qint64 bytes = QFileInfo(path).size();
  QFile::remove(path);
  return bytes;
}

void ComparePdfWithQPdfWriter(benchmark::State& state, int pages,
                              const std::function<void(TqvPrev&, int)>& recordPage,
                              const std::function<void(QPainter&, int)>& drawPage,
                              const std::function<void()>& beforeEach) {
  BenchPrinter printer;
  if (!printer.ready) {
    state.SkipWithError("cannot write the printer file");
    return;
  }
  // Declared after printer and so destroyed before it, while the printer's folder still exists.
  TComponent form(nullptr);
  auto* prev = new TqvPrev(&form);
  const QString qtPath = printer.folder.filePath("qt.pdf");
  double engineNs = 0, printNs = 0, qtNs = 0;
  qint64 engineBytes = 0, qtBytes = 0;
  for (auto _ : state) {
    beforeEach();
    QElapsedTimer timer;
    timer.start();
    prev->BeginDoc();
    for (int page = 1; page <= pages; ++page) {
      if (page > 1) prev->NewPage();
      recordPage(*prev, page);
    }
    prev->EndDoc();
    const qint64 recorded = timer.nsecsElapsed();
    prev->Print();
    const qint64 engine = timer.nsecsElapsed();
    engineNs += double(engine);
    // If recording ends at 300 ms and printing at 1000 ms, 1000 counts for the engine and 700 for
    // printing alone.
    printNs += double(engine - recorded);
    // Pausing stops only the benchmark's clock; the QElapsedTimer has already been read and is
    // restarted for Qt's side.
    state.PauseTiming();
    engineBytes = printer.TakeJobBytes();
    state.ResumeTiming();
    timer.restart();
    qtBytes = WriteWithQPdfWriter(qtPath, pages, drawPage);
    qtNs += double(timer.nsecsElapsed());
  }
  state.counters["qt_ms"] = qtNs / 1e6 / double(state.iterations());
  state.counters["ratio"] = engineNs / qtNs;
  state.counters["print_ratio"] = printNs / qtNs;
  state.counters["bytes_ratio"] = qtBytes ? double(engineBytes) / double(qtBytes) : 0;
}
