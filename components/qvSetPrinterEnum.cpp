/*
 * Reads the spooler's printer list into entries that own their names, so callers can keep the
 * result after the raw buffer is gone.
 */
#include "components/qvSetPrinterEnum.h"

#include <algorithm>
#include <cstring>

#include "platform/printing/winspool.h"

std::optional<std::vector<PrinterListEntry>> EnumerateInstalledPrinters() {
  constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  constexpr DWORD kLevel = 4;
  DWORD needed = 0;
  DWORD returned = 0;
  // Expected to fail for want of a buffer; its purpose is to fill in needed.
  EnumPrintersA(kFlags, nullptr, kLevel, nullptr, 0, &needed, &returned);
  if (needed == 0) return std::nullopt;

  std::vector<uint8_t> buffer(needed);
  returned = 0;
  if (!EnumPrintersA(kFlags, nullptr, kLevel, buffer.data(), needed, &needed, &returned))
    return std::nullopt;

  // Limits the reported count to the whole records that fit in the buffer.
  const size_t count = std::min<size_t>(returned, buffer.size() / sizeof(PRINTER_INFO_4A));
  std::vector<PrinterListEntry> printers(count);
  for (size_t i = 0; i < count; ++i) {
    PRINTER_INFO_4A record;
    std::memcpy(&record, buffer.data() + i * sizeof record, sizeof record);
    // The name pointer leads into the buffer, so the text is copied out here.
    if (record.pPrinterName) printers[i].name = record.pPrinterName;
    printers[i].hidden = (record.Attributes & PRINTER_ATTRIBUTE_HIDDEN) != 0;
  }
  return printers;
}
