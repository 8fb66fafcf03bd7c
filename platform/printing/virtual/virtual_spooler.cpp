#include "platform/printing/virtual/virtual_spooler.h"

#include "platform/printing/virtual/printer_file.h"

namespace {

std::vector<std::unique_ptr<PrinterDriver>> MakeDrivers(const PrinterFile& file) {
  std::vector<std::unique_ptr<PrinterDriver>> drivers;
  for (const PrinterModel& model : file.printers)
    drivers.push_back(std::make_unique<PrinterDriver>(model));
  return drivers;
}

}  // namespace

VirtualSpooler::VirtualSpooler(const std::string& path) : VirtualSpooler(ReadPrinterFile(path)) {}

VirtualSpooler::VirtualSpooler(const PrinterFile& file)
    : Spooler(MakeDrivers(file), file.defaultPrinter) {}
