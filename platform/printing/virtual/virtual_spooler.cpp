/*
 * Builds one driver per described printer and delivers each finished job as a PDF with its JSON
 * sidecar, in the folder that JobFolder picks at that moment.
 */
#include "platform/printing/virtual/virtual_spooler.h"

#include <QDir>
#include <cstdlib>

#include "platform/printing/job_files.h"
#include "platform/printing/virtual/job_sidecar.h"

namespace {

std::vector<std::unique_ptr<PrinterDriver>> MakeDrivers(const PrinterFile& file) {
  std::vector<std::unique_ptr<PrinterDriver>> drivers;
  for (const PrinterModel& model : file.printers)
    drivers.push_back(std::make_unique<PrinterDriver>(model));
  return drivers;
}

}  // namespace

// Delegates so that the file is read once and the drivers, the default name and jobDirectory_ come
// from the same PrinterFile.
VirtualSpooler::VirtualSpooler(const std::string& path) : VirtualSpooler(ReadPrinterFile(path)) {}

VirtualSpooler::VirtualSpooler(const PrinterFile& file)
    : Spooler(MakeDrivers(file), file.defaultPrinter), jobDirectory_(file.jobDirectory) {}

std::string VirtualSpooler::JobFolder() const {
  const char* folder = std::getenv("ZELKOVA_JOB_DIR");
  // A variable that is set but empty counts as unset.
  if (folder && *folder) return folder;
  if (!jobDirectory_.empty()) return jobDirectory_;
  return QDir(QDir::tempPath()).filePath("zelkova-jobs").toStdString();
}

void VirtualSpooler::Submit(const FinishedJob& job) {
  const std::string stem = JobFileStem(job.driver.Model().name + " - " + job.title);
  MovePdfIntoFolder(job.pdfPath, JobFolder(), stem,
                    SidecarFile{".json", JobSidecar(job).toStdString()});
}
