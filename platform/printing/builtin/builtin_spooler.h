// The built-in PDF printer, the back end when no CUPS scheduler answers: one
// printer, "Zelkova PDF", at 600 dpi with the common ISO, JIS and US sheets,
// no unprintable margins, and an automatic and a manual bin.
//
// Each job becomes "<title>.pdf" (job_files.h) in the folder named by
// ZELKOVA_PDF_DIR, else by XDG_DOCUMENTS_DIR, else ~/ZelkovaPDF; the folder is
// made when missing. The variables are read at every job. A job given an
// output file is written there instead, replacing what the file held. A PDF
// holds one copy of the document, whatever number of copies the device mode
// asks for.
#pragma once

#include "platform/printing/spooler.h"

// The folder the next job goes to.
std::string BuiltinPdfFolder();

class BuiltinSpooler : public Spooler {
 public:
  BuiltinSpooler();
  std::string Kind() const override { return "builtin"; }
  void Submit(const FinishedJob& job) override;
  bool WritesFiles() const override { return true; }
  std::string OutputFolder() const override { return BuiltinPdfFolder(); }
  std::string Deliver(const FinishedJob& job) override;
};

// The name of the built-in printer.
inline constexpr const char* kBuiltinPrinterName = "Zelkova PDF";
