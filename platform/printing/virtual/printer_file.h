// The printer description file of the virtual back end.
//
// A JSON document: {"printers": [ ... ]}, one object per printer in
// enumeration order (printers/README.md gives every member). Reading checks
// everything a driver relies on, so that a file that reads is one the drivers
// can serve; any problem raises EPrinter naming the file and the member.
#pragma once

#include <string>
#include <vector>

#include "platform/printing/printer_model.h"

struct PrinterFile {
  std::vector<PrinterModel> printers;
  // The printer marked "default", or the first one when none is marked.
  std::string defaultPrinter;
  // "jobDirectory": where printed jobs go, relative paths taken from the
  // file's folder; empty when the file names none.
  std::string jobDirectory;
};

PrinterFile ReadPrinterFile(const std::string& path);
