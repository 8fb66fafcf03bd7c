/*
 * Moves a printer's device mode from the printer object through an editable byte buffer and the
 * driver back to the printer object. EditPrinterDeviceMode runs the whole path and calls the other
 * functions in order: select, copy, edit, merge, hand over. Edits touch only the copy, so a driver
 * that refuses them is noticed before the printer object receives a block.
 */
#include "platform/forms/printer_device_mode.h"

#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"

namespace {

constexpr int kNameBufferSize = 512;

DevModeBytes CopyBlock(HGLOBAL handle) {
  const auto* block = static_cast<const uint8_t*>(handle ? GlobalLock(handle) : nullptr);
  if (!block) throw EPrinter("The printer has no device mode");
  // Takes the whole allocation, not just sizeof(DEVMODEA), so the driver's private data behind the
  // public fields comes along.
  DevModeBytes bytes(block, block + GlobalSize(handle));
  GlobalUnlock(handle);
  if (bytes.size() < sizeof(DEVMODEA)) throw EPrinter("The device-mode block is too small");
  return bytes;
}

HGLOBAL NewBlock(const DevModeBytes& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  void* target = block ? GlobalLock(block) : nullptr;
  if (!target) {
    if (block) GlobalFree(block);
    throw EPrinter("Out of memory for the device mode");
  }
  std::memcpy(target, bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

}  // namespace

CurrentPrinterSettings ReadCurrentPrinterSettings() {
  TPrinter* printer = Printer();
  if (printer->Printers().empty()) throw EPrinter("No printer is installed");
  CurrentPrinterSettings settings;
  settings.index = printer->PrinterIndex();
  char device[kNameBufferSize] = {};
  char driver[kNameBufferSize] = {};
  char port[kNameBufferSize] = {};
  HGLOBAL handle = nullptr;
  printer->GetPrinter(device, driver, port, handle);
  settings.device = device;
  settings.driver = driver;
  settings.port = port;
  settings.deviceMode = CopyBlock(handle);
  return settings;
}

void CallPrinterDriver(const std::string& printer, DevModeBytes& bytes, DWORD mode) {
  HANDLE handle = nullptr;
  if (!OpenPrinterA(printer.c_str(), &handle, nullptr))
    throw EPrinter("Cannot open the printer " + printer);
  try {
    // With mode 0 and no buffers the call only returns the byte count the driver needs.
    const LONG needed = DocumentPropertiesA(nullptr, handle, printer.c_str(), nullptr, nullptr, 0);
    if (needed < LONG(sizeof(DEVMODEA)))
      throw EPrinter("The driver of " + printer + " reports no device mode");
    // Grows but never shrinks: an empty buffer becomes full size, a larger block keeps its tail.
    // The pointer is taken afterwards because resizing can move the storage.
    if (bytes.size() < size_t(needed)) bytes.resize(size_t(needed));
    DEVMODEA* devMode = &DevModeFields(bytes);
    const bool merge = (mode & DM_IN_BUFFER) != 0;
    if (DocumentPropertiesA(Application()->Handle(), handle, printer.c_str(), devMode,
                            merge ? devMode : nullptr, mode) < 0)
      throw EPrinter("The driver of " + printer + " refused the settings");
  } catch (...) {
    ClosePrinter(handle);
    throw;
  }
  ClosePrinter(handle);
}

void EditPrinterDeviceMode(int index, const std::function<void(DEVMODEA&)>& edit) {
  TPrinter* printer = Printer();
  // Selection comes first because the read below takes the names and block of the current printer.
  if (index != printer->PrinterIndex()) printer->SetPrinterIndex(index);
  CurrentPrinterSettings settings = ReadCurrentPrinterSettings();
  edit(DevModeFields(settings.deviceMode));
  CallPrinterDriver(settings.device, settings.deviceMode, DM_IN_BUFFER | DM_OUT_BUFFER);
  HGLOBAL block = NewBlock(settings.deviceMode);
  try {
    printer->SetPrinter(settings.device.c_str(), settings.driver.c_str(), settings.port.c_str(),
                        block);
  } catch (...) {
    // The block still belongs to this function when SetPrinter throws; after a normal return it is
    // left to the printer object.
    GlobalFree(block);
    throw;
  }
}
