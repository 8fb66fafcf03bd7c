/*
 * Answers the Windows spooler calls from the drivers of the current back end. A caller lists the
 * printers, opens one by name and passes the handle, or just a device name, to
 * DocumentPropertiesA; DeviceCapabilitiesA takes the name alone. DriverOf turns either into a
 * driver, checking handles against the registry in Opened(), which OpenPrinterA fills and
 * ClosePrinter empties under its mutex. A handle keeps a name and not a driver, so each call looks
 * the printer up afresh in whatever spooler is current.
 */
#include "platform/printing/winspool.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/printing/spooler_choice.h"
#include "platform/printing/standard_papers.h"

namespace {

// An open printer handle: the printer's name, checked against the registry
// before it is followed.
struct OpenedPrinter {
  std::string name;
};

struct OpenedPrinters {
  std::mutex mutex;
  // Holds the handles not yet closed. Lookups compare pointer values, so one that is not in the
  // set is turned away without being followed.
  std::unordered_set<OpenedPrinter*> live;
};

OpenedPrinters& Opened() {
  static OpenedPrinters opened;
  return opened;
}

// A handle takes precedence over the name: if it is not registered the result is null, even when
// deviceName is a known printer.
const PrinterDriver* DriverOf(HANDLE printer, const char* deviceName) {
  if (printer) {
    OpenedPrinters& opened = Opened();
    // Held until the lookup returns, so that ClosePrinter on another thread cannot delete the
    // handle while its name is being read.
    std::lock_guard guard(opened.mutex);
    auto* handle = static_cast<OpenedPrinter*>(printer);
    if (!opened.live.count(handle)) return nullptr;
    return CurrentSpooler().Find(handle->name);
  }
  return deviceName ? CurrentSpooler().Find(deviceName) : nullptr;
}

// Copies Names into fixed elements of Width bytes, zero-padded; a name as
// long as the element (or longer, cut) gets no terminating zero.
template <typename T, typename Name>
int WriteNames(const std::vector<T>& entries, Name name, int width, char* output) {
  if (output) {
    for (const T& entry : entries) {
      const std::string& text = name(entry);
      std::memset(output, 0, width);
      // With a width of 24, a name of 5 bytes is followed by 19 zeros and one of 24 bytes by none.
      std::memcpy(output, text.data(), std::min<size_t>(text.size(), width));
      output += width;
    }
  }
  return int(entries.size());
}

template <typename T>
int WriteCodes(const std::vector<T>& entries, char* output) {
  if (output) {
    for (const T& entry : entries) {
      // Copied as bytes because the caller's char buffer need not be aligned for the code's type.
      std::memcpy(output, &entry.code, sizeof entry.code);
      output += sizeof entry.code;
    }
  }
  return int(entries.size());
}

int WritePaperSizes(const PrinterModel& model, char* output) {
  if (output) {
    for (const PaperModel& paper : model.papers) {
      const int32_t size[2] = {PixelsToTenthsMm(paper.width, model.dpiX),
                               PixelsToTenthsMm(paper.height, model.dpiY)};
      std::memcpy(output, size, sizeof size);
      output += sizeof size;
    }
  }
  return int(model.papers.size());
}

}  // namespace

BOOL EnumPrintersA(DWORD flags, const char* name, DWORD level, uint8_t* buffer, DWORD bufferSize,
                   DWORD* bytesNeeded, DWORD* recordsReturned) {
  if (!bytesNeeded || !recordsReturned) return 0;
  *bytesNeeded = 0;
  *recordsReturned = 0;
  if (level != 4 || (name && *name)) return 0;
  // With neither flag set no printers are asked for, so the call succeeds with zero records.
  if (!(flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS))) return 1;

  const auto& drivers = CurrentSpooler().Drivers();
  size_t needed = drivers.size() * sizeof(PRINTER_INFO_4A);
  // The extra byte is the terminating zero. Where a record takes 24 bytes, two printers with names
  // of 5 and 7 bytes need 48 + 6 + 8 = 62.
  for (const auto& driver : drivers) needed += driver->Model().name.size() + 1;
  if (needed > UINT32_MAX) return 0;
  *bytesNeeded = DWORD(needed);
  // Without printers needed is 0 and even a null buffer is a success. Otherwise the caller can
  // allocate the size just stored and call again.
  if (!buffer || bufferSize < needed) return drivers.empty() ? 1 : 0;

  char* strings = reinterpret_cast<char*>(buffer) + drivers.size() * sizeof(PRINTER_INFO_4A);
  for (size_t i = 0; i < drivers.size(); ++i) {
    const PrinterModel& model = drivers[i]->Model();
    std::memcpy(strings, model.name.c_str(), model.name.size() + 1);
    // The record points at the name inside the caller's own buffer, so it is valid only while that
    // buffer stays in place.
    PRINTER_INFO_4A record{strings, nullptr, PRINTER_ATTRIBUTE_LOCAL};
    if (model.hidden) record.Attributes |= PRINTER_ATTRIBUTE_HIDDEN;
    std::memcpy(buffer + i * sizeof record, &record, sizeof record);
    strings += model.name.size() + 1;
  }
  *recordsReturned = DWORD(drivers.size());
  return 1;
}

BOOL OpenPrinterA(const char* printerName, HANDLE* printer, void*) {
  if (!printer) return 0;
  *printer = nullptr;
  if (!printerName || !CurrentSpooler().Find(printerName)) return 0;
  auto* handle = new OpenedPrinter{printerName};
  OpenedPrinters& opened = Opened();
  std::lock_guard guard(opened.mutex);
  opened.live.insert(handle);
  *printer = handle;
  return 1;
}

BOOL ClosePrinter(HANDLE printer) {
  OpenedPrinters& opened = Opened();
  std::lock_guard guard(opened.mutex);
  auto* handle = static_cast<OpenedPrinter*>(printer);
  // erase finds nothing for a null, unknown or already closed handle, so delete is reached only
  // for a registered one.
  if (!opened.live.erase(handle)) return 0;
  delete handle;
  return 1;
}

LONG DocumentPropertiesA(HWND, HANDLE printer, const char* deviceName, DEVMODEA* output,
                         DEVMODEA* input, DWORD mode) {
  const PrinterDriver* driver = DriverOf(printer, deviceName);
  if (!driver) return -1;
  if (mode == 0) return LONG(driver->BlockSize());
  if (mode & DM_IN_PROMPT) return -1;
  // The result is completed in this separate block before output is touched, which is what lets
  // input and output be the same memory.
  std::vector<uint8_t> block;
  if (mode & DM_IN_BUFFER) {
    if (!input || !driver->AcceptsBlock(*input)) return -1;
    block = driver->Merge(*input);
  } else {
    block = driver->DefaultBlock();
  }
  if (mode & DM_OUT_BUFFER) {
    if (!output) return -1;
    // Writes the whole block, private data included, so output needs the size that mode 0 returns
    // and not just sizeof(DEVMODEA).
    std::memcpy(output, block.data(), block.size());
  }
  return IDOK;
}

int DeviceCapabilitiesA(const char* device, const char*, WORD capability, char* output,
                        const DEVMODEA*) {
  const PrinterDriver* driver = DriverOf(nullptr, device);
  if (!driver) return -1;
  const PrinterModel& model = driver->Model();
  // The explicit return type hands out the model's own string; a deduced one would copy each name.
  auto paperName = [](const PaperModel& paper) -> const std::string& { return paper.name; };
  auto binName = [](const BinModel& bin) -> const std::string& { return bin.name; };
  switch (capability) {
    case DC_FIELDS:
      return int(model.fields);
    case DC_SIZE:
      return int(sizeof(DEVMODEA));
    case DC_EXTRA:
      return model.driverExtra;
    case DC_PAPERS:
      return WriteCodes(model.papers, output);
    case DC_PAPERNAMES:
      return WriteNames(model.papers, paperName, kPaperNameBytes, output);
    case DC_PAPERSIZE:
      return WritePaperSizes(model, output);
    case DC_BINS:
      return WriteCodes(model.bins, output);
    case DC_BINNAMES:
      return WriteNames(model.bins, binName, kBinNameBytes, output);
    default:
      return -1;
  }
}
