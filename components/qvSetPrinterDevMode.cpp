// The device-mode lifecycle of TqvSetPrinter: capture, commit, restore and the
// lock an edit starts with.
#include <cstring>

#include "components/qvSetPrinter.h"
#include "components/qvSetPrinterBlock.h"
#include "platform/classes/exceptions.h"
#include "platform/forms/application.h"
#include "platform/printing/printer.h"
#include "platform/printing/winspool.h"

namespace {

// A spooler printer handle, closed at the end of its scope when it was opened.
class OpenedPrinter {
 public:
  explicit OpenedPrinter(const char* name) {
    // After a failed open the handle is null, which the destructor and CommitDevMode both test.
    if (!OpenPrinterA(name, &handle_, nullptr)) handle_ = nullptr;
  }
  ~OpenedPrinter() {
    if (handle_) ClosePrinter(handle_);
  }
  OpenedPrinter(const OpenedPrinter&) = delete;
  OpenedPrinter& operator=(const OpenedPrinter&) = delete;
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

}  // namespace

// The new copy is complete before the old one is replaced, so a failed allocation leaves FDevData
// and FDevDataSize as they were.
void TqvSetPrinter::CopyLockedBlock(size_t size) {
  auto copy = std::make_unique<uint8_t[]>(size);
  std::memcpy(copy.get(), FDevMode, size);
  FDevData = std::move(copy);
  FDevDataSize = int32_t(size);
}

void TqvSetPrinter::CaptureDevMode() {
  if (FPrinterCount == 0) return;
  Printer()->GetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  // CommitDevMode gets here while its caller still holds a lock. GlobalLock counts its locks, so
  // this one nests and its release leaves the caller's in place.
  DevModeLock lock(FDevModeHandle, FDevMode);
  CopyLockedBlock(lock.Size());
  FLandscape = FDevMode->dmOrientation != DMORIENT_PORTRAIT ? 1 : 0;
  FPaperSize = FDevMode->dmPaperSize;
  FDefaultSource = FDevMode->dmDefaultSource;
}

void TqvSetPrinter::CommitDevMode(DEVMODEA* devMode) {
  // A printer that does not open, or a driver that refuses the merge, leaves
  // the block as it is.
  OpenedPrinter printer(FDevice);
  if (printer.Handle())
    DocumentPropertiesA(Application()->Handle(), printer.Handle(), FDevice, devMode, devMode,
                        DM_IN_BUFFER | DM_OUT_BUFFER);
  // Runs even when the merge was skipped, so the component's copy still follows edits made
  // directly in the block.
  CaptureDevMode();
}

bool TqvSetPrinter::RestoreDevMode() {
  if (FPrinterCount == 0) return true;
  const bool result = FAppliedPrinterName == FPrinterName && WriteBackStoredCopy();
  if (!result) ApplyRememberedValues();
  // Whichever half ran, the copy now comes from this printer's block, so the next call can try to
  // write it back whole.
  FAppliedPrinterName = FPrinterName;
  return result;
}

bool TqvSetPrinter::WriteBackStoredCopy() {
  Printer()->GetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  // Saved because FDevDataSize is about to take the live block's size. With a 1200-byte copy and a
  // 1400-byte block the sizes differ, nothing is copied, and RestoreDevMode turns to
  // ApplyRememberedValues.
  const int32_t storedSize = FDevDataSize;
  bool usable = true;
  {
    DevModeLock lock(FDevModeHandle, FDevMode);
    FDevDataSize = int32_t(lock.Size());
    // Without a copy the block stays usable as it is: it is committed and captured, which gives
    // the component its first copy.
    if (FDevData) {
      if (FDevDataSize == storedSize)
        std::memcpy(FDevMode, FDevData.get(), size_t(storedSize));
      else
        usable = false;
    }
    if (usable) {
      try {
        CommitDevMode(FDevMode);
      } catch (const Exception&) {
        // A failed commit counts as an unusable copy, so the caller falls back to the remembered
        // values instead of seeing the exception.
        usable = false;
      }
    }
  }
  Printer()->SetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  return usable;
}

void TqvSetPrinter::ApplyRememberedValues() {
  FDevData.reset();
  Printer()->GetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  {
    DevModeLock lock(FDevModeHandle, FDevMode);
    // Taken up front because a driver that does not report DM_PAPERSIZE skips the edits below, and
    // with them the capture in CommitDevMode.
    CopyLockedBlock(lock.Size());
    const uint32_t fields = FDevMode->dmFields;
    if (fields & DM_PAPERSIZE) {
      if (fields & DM_ORIENTATION) ApplyOrientation(*FDevMode, FLandscape);
      FDevMode->dmPaperSize = int16_t(FPaperSize);
      if (fields & DM_DEFAULTSOURCE) FDevMode->dmDefaultSource = int16_t(FDefaultSource);
      CommitDevMode(FDevMode);
    }
  }
  Printer()->SetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
}

void TqvSetPrinter::LockDevMode() {
  if (FPrinterCount == 0) return;
  if (CurrentPrinterName() != FPrinterName) SelectPrinter();
  RestoreDevMode();
  // Fetched again because RestoreDevMode has handed the block to the printer object, which may now
  // hold a different one.
  Printer()->GetPrinter(FDevice, FDriver, FPort, FDevModeHandle);
  size_t size = 0;
  FDevMode = LockDevModeBlock(FDevModeHandle, size);
}
