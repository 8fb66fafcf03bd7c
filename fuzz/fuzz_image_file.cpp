// Fuzz target: arbitrary bytes as a picture file, loaded into a TBitmap and
// into a TIcon (platform/graphics/bitmap.h, icon.h). Each load must succeed
// or raise EReadError; a bitmap that loaded must have pixels, and an icon
// that loaded must report its size and give its image for a small rectangle.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_failure.h"
#include "fuzz/support/qt_fuzzing.h"
#include "platform/classes/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"

namespace {

// The picture file: an anonymous memory file, reached through its
// descriptor's path, so that a run leaves nothing behind.
int file = -1;
std::string path;

void WriteFile(const uint8_t* data, size_t size) {
  if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) != ssize_t(size))
    FuzzFailure("cannot write the picture file");
}

void LoadBitmap() {
  TBitmap bitmap;
  try {
    bitmap.LoadFromFile(path);
  } catch (const EReadError&) {
    return;
  }
  if (bitmap.Empty()) FuzzFailure("a loaded bitmap has no pixels");
}

void LoadIcon() {
  TIcon icon;
  try {
    icon.LoadFromFile(path);
  } catch (const EReadError&) {
    return;
  }
  if (icon.Width() < 0 || icon.Height() < 0) FuzzFailure("an icon has a negative size");
  icon.StretchRecord(TRect(0, 0, 16, 16), 0x00CC0020);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  StartQtForFuzzing((*argv)[0]);
  file = memfd_create("picture", 0);
  if (file < 0) FuzzFailure("cannot make the picture file");
  path = "/proc/self/fd/" + std::to_string(file);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFile(data, size);
  LoadBitmap();
  LoadIcon();
  return 0;
}
