// Movable global memory blocks, reached through handles.
//
// A block is allocated with a size, locked to get its address and unlocked
// again; the handle stays valid until GlobalFree. A handle is a number that
// is never handed out twice, looked up in a registry of live blocks, so a
// stale or foreign handle is refused (null, 0 or the handle itself, as each
// function states) instead of being followed. The device mode
// of the printer object lives in such a block.
#pragma once

#include <cstddef>

using HGLOBAL = struct GlobalBlock*;

constexpr unsigned GMEM_FIXED = 0x0;
constexpr unsigned GMEM_MOVEABLE = 0x2;
constexpr unsigned GMEM_ZEROINIT = 0x40;
constexpr unsigned GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// The largest block GlobalAlloc makes.
constexpr size_t kGlobalBlockLimit = size_t(256) << 20;

// A new block of Bytes bytes (zeroed with GMEM_ZEROINIT), or null when memory
// cannot be had or Bytes is above kGlobalBlockLimit.
HGLOBAL GlobalAlloc(unsigned flags, size_t bytes);
// Adds a lock and returns the block's address; null for a handle that is not a
// live block or for a block of 0 bytes.
void* GlobalLock(HGLOBAL block);
// Releases one lock. Returns non-zero while locks remain, 0 when the last one
// went or there was none to release (or the handle is not a live block).
int GlobalUnlock(HGLOBAL block);
// The size the block was allocated with; 0 for a handle that is not a live block.
size_t GlobalSize(HGLOBAL block);
// Frees the block. Returns null on success and the handle itself when it is
// not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
// Locks not yet released; 0 for a handle that is not a live block.
int GlobalLockCount(HGLOBAL block);
