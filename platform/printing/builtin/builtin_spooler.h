// The built-in PDF printer, the back end when no CUPS scheduler answers: one
// printer, "Zelkova PDF", at 600 dpi with the common ISO, JIS and US sheets,
// no unprintable margins, and an automatic and a manual bin.
#pragma once

#include "platform/printing/spooler.h"

class BuiltinSpooler : public Spooler {
 public:
  BuiltinSpooler();
  std::string Kind() const override { return "builtin"; }
};

// The name of the built-in printer.
inline constexpr const char* kBuiltinPrinterName = "Zelkova PDF";
