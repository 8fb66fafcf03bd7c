/*
 * Turns a global-memory handle into a DEVMODEA pointer, checking that the block exists and is
 * large enough before handing it out.
 */
#include "components/qvSetPrinterBlock.h"

#include "platform/classes/exceptions.h"

DEVMODEA* LockDevModeBlock(HGLOBAL handle, size_t& size) {
  void* block = handle ? GlobalLock(handle) : nullptr;
  if (!block) throw EPrinter("The printer has no device mode");
  size = GlobalSize(handle);
  if (size < sizeof(DEVMODEA)) {
    // Unlocked by hand because a DevModeLock whose constructor throws never runs its destructor.
    GlobalUnlock(handle);
    throw EPrinter("The device-mode block is too small");
  }
  return static_cast<DEVMODEA*>(block);
}

DevModeLock::DevModeLock(HGLOBAL handle, DEVMODEA*& target) : handle_(handle) {
  target = LockDevModeBlock(handle, size_);
}

DevModeLock::~DevModeLock() { GlobalUnlock(handle_); }

void ApplyOrientation(DEVMODEA& devMode, uint8_t orientation) {
  if (orientation == 0) devMode.dmOrientation = DMORIENT_PORTRAIT;
  if (orientation == 1) devMode.dmOrientation = DMORIENT_LANDSCAPE;
}
