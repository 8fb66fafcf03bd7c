/*
 * Stores font records in one process-wide table and hands out their keys as handles. Each function
 * takes the table's mutex, so handles may be created, read and deleted from different threads.
 */
#include "platform/graphics/font_handles.h"

#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

struct FontTable {
  std::mutex mutex;
  std::unordered_map<uintptr_t, LOGFONTA> fonts;
  // Counting starts at 1 so that no handle equals null, and keys are not reused, so a deleted
  // handle does not come to mean a newer font.
  uintptr_t next = 1;
};

FontTable& Table() {
  static FontTable table;
  return table;
}

}  // namespace

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (!logFont) return nullptr;
  FontTable& table = Table();
  std::lock_guard lock(table.mutex);
  const uintptr_t key = table.next++;
  LOGFONTA copy = *logFont;
  // Ensures the stored name ends within its 32 bytes.
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';
  table.fonts.emplace(key, copy);
  return reinterpret_cast<HFONT>(key);
}

int GetObjectA(HGDIOBJ object, int size, void* buffer) {
  FontTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto found = table.fonts.find(reinterpret_cast<uintptr_t>(object));
  if (found == table.fonts.end()) return 0;
  if (!buffer) return int(sizeof(LOGFONTA));
  if (size <= 0) return 0;
  const size_t bytes = std::min(size_t(size), sizeof(LOGFONTA));
  std::memcpy(buffer, &found->second, bytes);
  return int(bytes);
}

BOOL DeleteObject(HGDIOBJ object) {
  FontTable& table = Table();
  std::lock_guard lock(table.mutex);
  return table.fonts.erase(reinterpret_cast<uintptr_t>(object)) ? 1 : 0;
}
