/*
 * Pins the rules of moveable global memory blocks. The bytes are reached through GlobalLock, locks
 * are counted, and GlobalFree ends the handle's life. Calls on a handle that is not a live block
 * report failure through their return values.
 */
#include "platform/printing/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GlobalMemory, BlockKeepsItsSizeAndContentAcrossLocks) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 3276);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 3276u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[3275], 0);
  std::memcpy(bytes, "abc", 3);
  EXPECT_EQ(GlobalUnlock(block), 0);
  EXPECT_EQ(std::memcmp(GlobalLock(block), "abc", 3), 0);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, LocksNestAndUnlockReportsWhatRemains) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  void* first = GlobalLock(block);
  EXPECT_EQ(GlobalLock(block), first);
  EXPECT_EQ(GlobalLockCount(block), 2);
  // Non-zero means that a lock remains: the count goes from 2 to 1 here and to 0 on the next line.
  EXPECT_NE(GlobalUnlock(block), 0);
  EXPECT_EQ(GlobalUnlock(block), 0);
  EXPECT_EQ(GlobalLockCount(block), 0);
  // An unlock too many changes nothing.
  EXPECT_EQ(GlobalUnlock(block), 0);
  EXPECT_EQ(GlobalLockCount(block), 0);
  GlobalFree(block);
}

TEST(GlobalMemory, FreedAndForeignHandlesAreRefused) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_EQ(GlobalFree(block), nullptr);
  int notABlock = 0;
  for (HGLOBAL stale : {block, reinterpret_cast<HGLOBAL>(&notABlock)}) {
    EXPECT_EQ(GlobalLock(stale), nullptr);
    EXPECT_EQ(GlobalUnlock(stale), 0);
    EXPECT_EQ(GlobalSize(stale), 0u);
    EXPECT_EQ(GlobalLockCount(stale), 0);
    // GlobalFree returns null on success and the handle itself on failure.
    EXPECT_EQ(GlobalFree(stale), stale);
  }
}

TEST(GlobalMemory, EmptyBlockHasNoAddress) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
  // A null address therefore does not prove the handle invalid: this one is live and still has to
  // be freed.
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, SizesAboveTheLimitAreRefused) {
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX / 2), nullptr);
  // One byte past the limit, the smallest size that must fail.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, kGlobalBlockLimit + 1), nullptr);
}
