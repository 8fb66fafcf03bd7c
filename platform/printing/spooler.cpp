/*
 * Keeps the installed drivers and a default printer name that matches one of them, or is empty
 * when there are none.
 */
#include "platform/printing/spooler.h"

#include <typeinfo>

Spooler::Spooler(std::vector<std::unique_ptr<PrinterDriver>> drivers, std::string defaultPrinter) {
  Install(std::move(drivers), std::move(defaultPrinter));
}

void Spooler::Install(std::vector<std::unique_ptr<PrinterDriver>> drivers,
                      std::string defaultPrinter) {
  drivers_ = std::move(drivers);
  defaultPrinter_ = std::move(defaultPrinter);
  // Find searches drivers_, so the new list must already be in place.
  if (!Find(defaultPrinter_) && !drivers_.empty()) defaultPrinter_ = drivers_.front()->Model().name;
  if (drivers_.empty()) defaultPrinter_.clear();
}

void Spooler::Replace(std::vector<std::unique_ptr<PrinterDriver>> drivers,
                      std::string defaultPrinter) {
  for (auto& driver : drivers) {
    const PrinterDriver& fresh = *driver;
    for (auto& old : drivers_) {
      if (!old) continue;
      const PrinterDriver& kept = *old;
      // Model equality includes the status text, so a printer whose status changed gets a new
      // driver.
      if (typeid(kept) == typeid(fresh) && kept.Model() == fresh.Model()) {
        // This destroys the driver that fresh refers to, so the loop must stop here. The emptied
        // old entry is skipped from then on.
        driver = std::move(old);
        break;
      }
    }
  }
  for (auto& old : drivers_)
    if (old) retired_.push_back(std::move(old));
  Install(std::move(drivers), std::move(defaultPrinter));
}

const PrinterDriver* Spooler::Find(const std::string& name) const {
  for (const auto& driver : drivers_)
    if (driver->Model().name == name) return driver.get();
  return nullptr;
}
