// Points the spooler at a virtual printer file, or sets an environment
// variable, for the duration of a test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/printing/printer.h"
#include "tests/support/test_paths.h"

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedPrinters {
 public:
  // File is a path, or a name of the shipped printers/ folder; kBuiltinOnly
  // leaves the built-in PDF printer as the only one (no file, no scheduler).
  explicit ScopedPrinters(const std::string& file) {
    if (file == kBuiltinOnly) {
      unsetenv("ZELKOVA_PRINTERS");
      if (const char* server = std::getenv("CUPS_SERVER")) server_ = server;
      setenv("CUPS_SERVER", "/nonexistent/zelkova-no-scheduler.sock", 1);
    } else {
      const std::string path =
          file.find('/') == std::string::npos ? SourcePath("printers/" + file) : file;
      setenv("ZELKOVA_PRINTERS", path.c_str(), 1);
    }
    ReloadSpooler();
  }
  ~ScopedPrinters() {
    unsetenv("ZELKOVA_PRINTERS");
    if (server_.empty())
      unsetenv("CUPS_SERVER");
    else
      setenv("CUPS_SERVER", server_.c_str(), 1);
    ReloadSpooler();
  }
  static constexpr const char* kBuiltinOnly = "";
  ScopedPrinters(const ScopedPrinters&) = delete;
  ScopedPrinters& operator=(const ScopedPrinters&) = delete;

 private:
  std::string server_;
};

// Writes text to a file of the test's temporary folder; its path.
inline std::string WriteTempFile(const std::string& name, const std::string& text) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}
