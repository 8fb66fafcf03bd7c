#include "platform/printing/job_document.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>

#include "platform/classes/exceptions.h"
#include "platform/printing/printer_device_context.h"

namespace {

constexpr double kMmPerInch = 25.4;

QPageLayout SheetLayout(const DeviceCaps& caps) {
  const QSizeF size(caps.physicalWidth * kMmPerInch / caps.logPixelsX,
                    caps.physicalHeight * kMmPerInch / caps.logPixelsY);
  return QPageLayout(QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF());
}

}  // namespace

JobDocument::JobDocument(const DeviceCaps& caps, const std::string& title,
                         PrinterDeviceContext& context)
    : caps_(caps), context_(context), folder_(QDir::tempPath() + "/zelkova-job-XXXXXX") {
  if (caps.logPixelsX <= 0 || caps.logPixelsY <= 0 || caps.physicalWidth <= 0 ||
      caps.physicalHeight <= 0)
    throw EPrinter("Printer reports no sheet to print on");
  if (!folder_.isValid())
    throw EPrinter("Cannot make a folder for the print job: " +
                   folder_.errorString().toStdString());
  path_ = folder_.filePath("job.pdf");
  writer_ = std::make_unique<QPdfWriter>(path_);
  writer_->setTitle(QString::fromStdString(title));
  writer_->setCreator("Zelkova");
  writer_->setResolution(caps.logPixelsX);
  writer_->setPageLayout(SheetLayout(caps));
  if (!painter_.begin(writer_.get())) throw EPrinter("Cannot write the print job's PDF");
  // Records set the pens they stroke with; without a pen in between, the PDF
  // gets no stroke state where nothing is stroked.
  painter_.setPen(Qt::NoPen);
  OpenSheet();
}

JobDocument::~JobDocument() {
  context_.CloseSheet();
  if (painter_.isActive()) painter_.end();
}

// Printer pixels become PDF device units (the writer's resolution is the
// horizontal one; a different vertical resolution scales y), moved by the
// unprintable margin so that pixel (0, 0) is the printable area's corner.
void JobDocument::OpenSheet() {
  QTransform base;
  base.scale(1.0, double(caps_.logPixelsX) / caps_.logPixelsY);
  base.translate(caps_.physicalOffsetX, caps_.physicalOffsetY);
  const QRegion printable(base.mapRect(QRect(0, 0, caps_.horzRes, caps_.vertRes)));
  context_.OpenSheet(painter_, base, printable);
  ++sheets_;
}

void JobDocument::NewSheet() {
  context_.CloseSheet();
  if (!writer_->newPage()) throw EPrinter("Cannot add a sheet to the print job's PDF");
  OpenSheet();
}

std::string JobDocument::Finish() {
  context_.CloseSheet();
  if (!painter_.end()) throw EPrinter("Cannot complete the print job's PDF");
  return path_.toStdString();
}
