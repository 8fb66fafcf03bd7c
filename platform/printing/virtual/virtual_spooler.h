// The virtual back end: printers described by a file (see printer_file.h),
// for tests and demonstrations. A file with an empty list is a system with no
// printer installed.
#pragma once

#include <string>

#include "platform/printing/spooler.h"
#include "platform/printing/virtual/printer_file.h"

class VirtualSpooler : public Spooler {
 public:
  explicit VirtualSpooler(const std::string& path);
  std::string Kind() const override { return "virtual"; }

 private:
  explicit VirtualSpooler(const PrinterFile& file);
};
