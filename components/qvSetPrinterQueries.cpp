// The questions TqvSetPrinter answers about its printer (paper, orientation,
// source, their driver names, device metrics) and the orientation switch.
#include <cstring>
#include <iterator>

#include "components/qvSetPrinter.h"
#include "components/qvSetPrinterBlock.h"
#include "platform/forms/printer_setup_dialog.h"
#include "platform/graphics/device_context.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"

// Returns the fields by value, so no lock outlasts the call and callers need not unlock anything.
DEVMODEA TqvSetPrinter::CurrentDevModeFields() {
  DEVMODEA fields{};
  // GlobalSize gives 0 for a handle whose block has been freed, which sends the query to the
  // component's own copy. If that is missing or too short, the lock below raises EPrinter.
  if (GlobalSize(FDevModeHandle) < sizeof(DEVMODEA) && FDevData &&
      HeldDevDataSize() >= int32_t(sizeof(DEVMODEA))) {
    std::memcpy(&fields, FDevData.get(), sizeof fields);
    return fields;
  }
  DevModeLock lock(FDevModeHandle, FDevMode);
  std::memcpy(&fields, FDevMode, sizeof fields);
  return fields;
}

int TqvSetPrinter::GetPaperSize() {
  if (FPrinterCount == 0) return 0;
  return CurrentDevModeFields().dmPaperSize;
}

bool TqvSetPrinter::IsLandscape() {
  if (FPrinterCount == 0) return false;
  return CurrentDevModeFields().dmOrientation != DMORIENT_PORTRAIT;
}

int TqvSetPrinter::GetDefaultSource() {
  if (FPrinterCount == 0) return 0;
  return CurrentDevModeFields().dmDefaultSource;
}

// Asks about the device and port last filled in by GetPrinter; the first entry with the code wins.
std::string TqvSetPrinter::CapabilityName(int code, uint16_t namesQuery, uint16_t codesQuery,
                                          size_t nameSize) {
  const auto entries = ReadDeviceCapabilityList(FDevice, FPort, namesQuery, codesQuery, nameSize);
  for (const DeviceCapabilityEntry& entry : entries)
    if (entry.code == code) return entry.name;
  return {};
}

std::string TqvSetPrinter::GetPaperName() {
  if (FPrinterCount == 0) return {};
  const int paper = GetPaperSize();
  // The code is a sign-extended 16-bit value, so one with its top bit set arrives negative and is
  // not looked up.
  if (paper < 0) return {};
  return CapabilityName(paper, DC_PAPERNAMES, DC_PAPERS, kPaperNameBytes);
}

std::string TqvSetPrinter::GetBinName() {
  if (FPrinterCount == 0) return {};
  return CapabilityName(GetDefaultSource(), DC_BINNAMES, DC_BINS, kBinNameBytes);
}

int TqvSetPrinter::GetDeviceValue(uint32_t kind) {
  // Each kind is one metric, or the sum of two (an offset and an extent).
  struct Metric {
    int index;
    int addedIndex;
  };
  // Kind n uses entry n - 1, and an addedIndex of 0 means nothing is added. For kind 8, a top
  // offset of 100 and a printable height of 6800 give a bottom edge of 6900.
  static constexpr Metric kMetrics[] = {
      {LOGPIXELSX, 0},      {LOGPIXELSY, 0},
      {PHYSICALWIDTH, 0},   {PHYSICALHEIGHT, 0},
      {HORZRES, 0},         {VERTRES, 0},
      {PHYSICALOFFSETY, 0}, {PHYSICALOFFSETY, VERTRES},
      {PHYSICALOFFSETX, 0}, {PHYSICALOFFSETX, HORZRES},
  };
  if (FPrinterCount == 0) return 0;
  // Zero is refused before the subtraction below, which would wrap round in unsigned arithmetic.
  if (kind == 0 || kind > std::size(kMetrics)) return 0;
  const Metric& metric = kMetrics[kind - 1];
  // The context belongs to the printer object, so it is not released here.
  HDC dc = Printer()->Handle();
  const int value = GetDeviceCaps(dc, metric.index);
  return metric.addedIndex ? value + GetDeviceCaps(dc, metric.addedIndex) : value;
}

void TqvSetPrinter::SetOrientation(uint8_t orientation) {
  if (FPrinterCount == 0) return;
  {
    // Restores the component's printer and settings first, so the new orientation is laid over
    // them and not over whatever was current.
    LockDevMode();
    DevModeUnlockAtExit unlock(FDevModeHandle);
    if (FDevMode->dmFields & DM_ORIENTATION) {
      ApplyOrientation(*FDevMode, orientation);
      CommitDevMode(FDevMode);
    }
  }
  // Runs once the guard has unlocked the block, and hands the edited settings back to the printer
  // object.
  Printer()->SetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
}
