// The virtual back end: printers described by a file (see printer_file.h),
// for tests and demonstrations. A file with an empty list is a system with no
// printer installed.
//
// Each job becomes "<printer> - <title>.pdf" (job_files.h) with its sidecar
// "<printer> - <title>.json" (job_sidecar.h) in the folder named by
// ZELKOVA_JOB_DIR (read at every job), else by the file's "jobDirectory",
// else "zelkova-jobs" in the system's temporary folder.
#pragma once

#include <string>

#include "platform/printing/spooler.h"
#include "platform/printing/virtual/printer_file.h"

class VirtualSpooler : public Spooler {
 public:
  explicit VirtualSpooler(const std::string& path);
  std::string Kind() const override { return "virtual"; }
  void Submit(const FinishedJob& job) override;

  // The folder the next job goes to.
  std::string JobFolder() const;

 private:
  explicit VirtualSpooler(const PrinterFile& file);

  std::string jobDirectory_;
};
