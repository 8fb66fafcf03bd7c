#include "platform/printing/spooler.h"

Spooler::Spooler(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter)
    : drivers_(std::move(drivers)), defaultPrinter_(std::move(defaultPrinter)) {
  if (!Find(defaultPrinter_) && !drivers_.empty()) defaultPrinter_ = drivers_.front()->Model().name;
  if (drivers_.empty()) defaultPrinter_.clear();
}

const PrinterDriver* Spooler::Find(const std::string& name) const {
  for (const auto& driver : drivers_)
    if (driver->Model().name == name) return driver.get();
  return nullptr;
}
