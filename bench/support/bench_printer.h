// The PDF sides of the benchmarks: a virtual 600 dpi A4 printer whose jobs go
// to a temporary folder, and Qt's QPdfWriter writing the same pages directly.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>

class QPainter;
class TqvPrev;

struct BenchPrinter {
  QTemporaryDir folder;
  QString jobs;
  bool ready = false;

  BenchPrinter();
  ~BenchPrinter();

  // Bytes of the PDF files in the job folder, which is emptied.
  qint64 TakeJobBytes();
};

// Writes Pages pages of a 600 dpi A4 PDF at Path with QPdfWriter, each drawn
// by DrawPage(painter, page) in page units of 0.1 mm, removes the file and
// returns its size.
qint64 WriteWithQPdfWriter(const QString& path, int pages,
                           const std::function<void(QPainter&, int)>& drawPage);

// Per iteration of State: the engine records a document of Pages pages, each
// by RecordPage(prev, page), and prints it on the bench printer; then
// QPdfWriter draws the same pages with DrawPage. BeforeEach runs first in
// each iteration. Counters: "qt_ms", "ratio" (engine / Qt time, recording
// plus printing), "print_ratio" (printing only) and "bytes_ratio".
void ComparePdfWithQPdfWriter(
    benchmark::State& state, int pages, const std::function<void(TqvPrev&, int)>& recordPage,
    const std::function<void(QPainter&, int)>& drawPage,
    const std::function<void()>& beforeEach = [] {});
