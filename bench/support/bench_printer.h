// The PDF sides of the benchmarks: a virtual 600 dpi A4 printer whose jobs go
// to a temporary folder, and Qt's QPdfWriter writing the same pages directly.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>

class QPainter;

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
