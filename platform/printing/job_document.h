// The PDF a print job renders into: one page per sheet, each page the
// physical sheet of the printer (its size from the device caps at the job's
// start, landscape sheets lying on their side), at the printer's horizontal
// resolution. The file lives in a temporary folder of its own that is removed
// with the document, together with whatever a back end did not move away.
#pragma once

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/graphics/device_context.h"

class PrinterDeviceContext;

class JobDocument {
 public:
  // Starts the PDF with its first sheet open on Context. Raises EPrinter when
  // the temporary file cannot be written.
  JobDocument(const DeviceCaps& caps, const std::string& title, PrinterDeviceContext& context);
  ~JobDocument();
  JobDocument(const JobDocument&) = delete;
  JobDocument& operator=(const JobDocument&) = delete;

  // Closes the sheet and opens the next one on the context.
  void NewSheet();
  int Sheets() const { return sheets_; }

  // Closes the last sheet and completes the PDF; returns its path.
  std::string Finish();

 private:
  void OpenSheet();

  DeviceCaps caps_;
  PrinterDeviceContext& context_;
  QTemporaryDir folder_;
  QString path_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  int sheets_ = 0;
};
