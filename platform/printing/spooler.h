// The spooler: the set of installed printers behind one back end.
//
// A back end (virtual printers from a file, CUPS, the built-in PDF printer)
// builds one driver per printer, in its enumeration order, and names the
// system's default printer. Everything the winspool functions and the printer
// object answer comes from here; the components never know which back end it
// is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printing/printer_driver.h"

class Spooler {
 public:
  Spooler(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter);
  virtual ~Spooler() = default;

  // A short name of the back end, such as "virtual", "cups" or "builtin".
  virtual std::string Kind() const = 0;

  // FIXME: job submission (a finished job's PDF handed to the back end) comes
  // with the printer object's print job.

  // The printers in enumeration order, hidden ones included.
  const std::vector<std::unique_ptr<PrinterDriver>>& Drivers() const { return drivers_; }
  // The driver of the printer with exactly this name; null when none.
  const PrinterDriver* Find(const std::string& name) const;
  // The default printer's name; empty when no printer is installed.
  const std::string& DefaultPrinter() const { return defaultPrinter_; }

 private:
  std::vector<std::unique_ptr<PrinterDriver>> drivers_;
  std::string defaultPrinter_;
};
