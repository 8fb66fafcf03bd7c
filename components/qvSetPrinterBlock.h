// Access to a device-mode block (a global-memory block holding a DEVMODEA and
// the driver's private data): scoped locks, and the one field edit shared by
// several operations. Every lock the component takes is released by one of
// these guards when its scope ends, also on an exception.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/printing/devmode.h"
#include "platform/printing/global_memory.h"

// Locks the block and returns it with its size. Raises EPrinter, leaving it
// unlocked, when there is no block or it is too small to hold a DEVMODEA.
DEVMODEA* LockDevModeBlock(HGLOBAL handle, size_t& size);

// Locks the block (as LockDevModeBlock) for the scope and points target at it.
class DevModeLock {
 public:
  DevModeLock(HGLOBAL handle, DEVMODEA*& target);
  ~DevModeLock();
  DevModeLock(const DevModeLock&) = delete;
  DevModeLock& operator=(const DevModeLock&) = delete;

  // Size of the whole memory block in bytes.
  size_t Size() const { return size_; }

 private:
  HGLOBAL handle_;
  size_t size_ = 0;
};

// Releases, when its scope ends, a lock that was taken before it.
class DevModeUnlockAtExit {
 public:
  explicit DevModeUnlockAtExit(HGLOBAL handle) : handle_(handle) {}
  ~DevModeUnlockAtExit() { GlobalUnlock(handle_); }
  DevModeUnlockAtExit(const DevModeUnlockAtExit&) = delete;
  DevModeUnlockAtExit& operator=(const DevModeUnlockAtExit&) = delete;

 private:
  HGLOBAL handle_;
};

// Sets dmOrientation for 0 (portrait) or 1 (landscape); other values leave it.
void ApplyOrientation(DEVMODEA& devMode, uint8_t orientation);
