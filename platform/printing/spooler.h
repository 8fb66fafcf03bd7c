// The spooler: the set of installed printers behind one back end.
//
// A back end (virtual printers from a file, CUPS, the built-in PDF printer)
// builds one driver per printer, in its enumeration order, and names the
// system's default printer. Everything the winspool functions and the printer
// object answer comes from here; the components never know which back end it
// is. A finished print job reaches the back end as a PDF (Submit).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printing/printer_driver.h"

// A print job whose pages are complete: its PDF (a temporary file), its name,
// the printer and the public device-mode fields it was printed with.
struct FinishedJob {
  std::string pdfPath;
  std::string title;
  int pages = 0;
  const PrinterDriver& driver;
  DEVMODEA mode;
  // For a back end that writes files: the file to write, replacing one that
  // is there; empty lets the back end choose (TPrinter::SetOutputFile).
  std::string outputFile = {};
};

class Spooler {
 public:
  Spooler(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter);
  virtual ~Spooler() = default;

  // A short name of the back end, such as "virtual", "cups" or "builtin".
  virtual std::string Kind() const = 0;

  // Hands a finished job to the printer. The back end may move the PDF away;
  // what is left of it is removed after the call. Raises EPrinter when the
  // job cannot be delivered.
  virtual void Submit(const FinishedJob& job) = 0;
  // Whether the printers write files the user keeps (the built-in PDF
  // printer), so that the user can choose the file and learn where it went.
  virtual bool WritesFiles() const { return false; }
  // The folder a back end that writes files puts a job's file in.
  virtual std::string OutputFolder() const { return {}; }
  // Submits the job and returns the path of the file it became, for a back
  // end that writes files; empty otherwise.
  virtual std::string Deliver(const FinishedJob& job) {
    Submit(job);
    return {};
  }

  // Reads the printer list again where the back end can (CUPS); the others
  // keep the list they were made with.
  virtual void Refresh() {}

  // The printers in enumeration order, hidden ones included.
  const std::vector<std::unique_ptr<PrinterDriver>>& Drivers() const { return drivers_; }
  // The driver of the printer with exactly this name; null when none.
  const PrinterDriver* Find(const std::string& name) const;
  // The default printer's name; empty when no printer is installed.
  const std::string& DefaultPrinter() const { return defaultPrinter_; }

 protected:
  // Puts a new printer list in place. A driver equal to one of the old list
  // is kept; the others of the old list stay alive until the spooler goes,
  // since the printer object, open handles and a running job may refer to
  // them.
  void Replace(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter);

 private:
  void Install(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter);

  std::vector<std::unique_ptr<PrinterDriver>> drivers_;
  std::vector<std::unique_ptr<PrinterDriver>> retired_;
  std::string defaultPrinter_;
};
