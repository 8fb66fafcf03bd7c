/*
 * The functions share one registry, a map from handle to Block, and take its mutex before touching
 * it. The mutex covers the bookkeeping only: reads and writes through an address from GlobalLock
 * are the caller's to coordinate. The bytes stay at one address until the block is freed, and the
 * lock count is kept for GlobalUnlock and GlobalLockCount to report.
 */
#include "platform/printing/global_memory.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

struct Block {
  std::unique_ptr<unsigned char[]> bytes;
  size_t size = 0;
  int locks = 0;
};

struct Registry {
  std::mutex mutex;
  // Only grows, so no handle repeats. The first block raises it to 1 and gets handle 16, the
  // second 32, so null is never a key in the map.
  uintptr_t lastHandle = 0;
  std::unordered_map<HGLOBAL, std::unique_ptr<Block>> live;

  // The block behind Handle when it is live, else null; the caller holds the mutex.
  Block* Find(HGLOBAL handle) {
    auto found = live.find(handle);
    return found == live.end() ? nullptr : found->second.get();
  }
};

// A function-local static is built once, on the first call, even when threads race to it.
Registry& Blocks() {
  static Registry registry;
  return registry;
}

}  // namespace

HGLOBAL GlobalAlloc(unsigned flags, size_t bytes) {
  if (bytes > kGlobalBlockLimit) return nullptr;
  auto block = std::unique_ptr<Block>(new (std::nothrow) Block);
  if (!block) return nullptr;
  if (bytes > 0) {
    block->bytes.reset(new (std::nothrow) unsigned char[bytes]);
    if (!block->bytes) return nullptr;
    if (flags & GMEM_ZEROINIT) std::memset(block->bytes.get(), 0, bytes);
  }
  block->size = bytes;
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  // Handles are multiples of 16, so that they look like (and are never
  // mistaken for) small integers.
  auto handle = reinterpret_cast<HGLOBAL>((++registry.lastHandle) << 4);
  registry.live.emplace(handle, std::move(block));
  return handle;
}

void* GlobalLock(HGLOBAL handle) {
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  Block* block = registry.Find(handle);
  // A null result adds no lock, so no GlobalUnlock is due for it.
  if (!block || block->size == 0) return nullptr;
  ++block->locks;
  return block->bytes.get();
}

int GlobalUnlock(HGLOBAL handle) {
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  Block* block = registry.Find(handle);
  if (!block || block->locks == 0) return 0;
  return --block->locks;
}

size_t GlobalSize(HGLOBAL handle) {
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  Block* block = registry.Find(handle);
  return block ? block->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  // The lock count is not consulted: erasing the entry destroys the bytes, and addresses obtained
  // from GlobalLock end with them.
  return registry.live.erase(handle) ? nullptr : handle;
}

int GlobalLockCount(HGLOBAL handle) {
  Registry& registry = Blocks();
  std::lock_guard guard(registry.mutex);
  Block* block = registry.Find(handle);
  return block ? block->locks : 0;
}
