/*
 * Holds the process's one spooler, created by the first CurrentSpooler or RefreshSpooler call.
 */
#include "platform/printing/spooler_choice.h"

#include <cstdlib>
#include <memory>

#include "platform/printing/builtin/builtin_spooler.h"
#include "platform/printing/cups/cups_spooler.h"
#include "platform/printing/virtual/virtual_spooler.h"

namespace {

std::unique_ptr<Spooler>& Current() {
  static std::unique_ptr<Spooler> current;
  return current;
}

std::unique_ptr<Spooler> Choose() {
  const char* file = std::getenv("ZELKOVA_PRINTERS");
  // A variable that is set but empty counts as unset.
  if (file && *file) return std::make_unique<VirtualSpooler>(file);
  if (HttpConnection scheduler = ConnectScheduler()) {
    auto cups = std::make_unique<CupsSpooler>(scheduler.get());
    if (!cups->Drivers().empty()) return cups;
  }
  return std::make_unique<BuiltinSpooler>();
}

}  // namespace

Spooler& CurrentSpooler() {
  std::unique_ptr<Spooler>& current = Current();
  // If Choose throws, current stays null and the next call tries again.
  if (!current) current = Choose();
  return *current;
}

void DropSpooler() { Current().reset(); }

void RefreshSpooler() {
  std::unique_ptr<Spooler>& current = Current();
  // A back end chosen here has just built its list, so it needs no second read.
  if (current)
    current->Refresh();
  else
    current = Choose();
}
