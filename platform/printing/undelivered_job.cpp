/*
 * Moves the PDF of a failed job into a per-user folder and extends the failure message with the
 * outcome.
 */
#include "platform/printing/undelivered_job.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/classes/exceptions.h"
#include "platform/printing/job_files.h"

std::string KeptJobFolder() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(data).filePath("zelkova/kept-jobs").toStdString();
}

std::string KeepUndeliveredJob(const std::string& pdf, const std::string& name,
                               const std::string& reason) {
  // With no PDF left there is nothing to keep, so the reason is returned unchanged.
  if (!QFileInfo::exists(QString::fromStdString(pdf))) return reason;
  try {
    const std::string kept = MovePdfIntoFolder(pdf, KeptJobFolder(), JobFileStem(name));
    return reason + "; the document is kept as " + kept + ".pdf";
  } catch (const EPrinter& error) {
    // A failed move is reported after the original reason instead of replacing it.
    return reason + "; the document could not be kept either: " + error.Message();
  }
}
