#include "platform/graphics/text_layout_cache.h"

#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Enough for every line of a document of a hundred full pages, so that
// printing it after the preview lays out nothing again; a layout with its
// shaped glyphs holds about 4 to 6 KB, so the cache stays under 50 MB.
constexpr size_t kCapacity = 8192;

// The font record's bytes, the prefix flag and the text, in a buffer of the
// calling thread so that a hit allocates nothing.
const std::string& Key(const LOGFONTA& logFont, std::string_view utf8, bool prefix) {
  thread_local std::string key;
  key.assign(reinterpret_cast<const char*>(&logFont), sizeof logFont);
  key += prefix ? '1' : '0';
  key += utf8;
  return key;
}

struct LayoutCache {
  using Entry = std::pair<std::string, std::shared_ptr<const LineLayout>>;
  std::mutex mutex;
  std::list<Entry> recent;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index;
};

LayoutCache& Cache() {
  static LayoutCache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const LineLayout> SharedLineLayout(const LOGFONTA& logFont, std::string_view utf8,
                                                   bool prefix) {
  const std::string& key = Key(logFont, utf8, prefix);
  LayoutCache& cache = Cache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto found = cache.index.find(key); found != cache.index.end()) {
      cache.recent.splice(cache.recent.begin(), cache.recent, found->second);
      return found->second->second;
    }
  }
  // Shaped outside the lock; a concurrent miss for the same key shapes twice.
  auto layout = std::make_shared<const LineLayout>(logFont, utf8, prefix);
  std::lock_guard lock(cache.mutex);
  cache.recent.emplace_front(key, layout);
  if (auto [found, added] = cache.index.emplace(cache.recent.front().first, cache.recent.begin());
      !added) {
    cache.recent.pop_front();
    return found->second->second;
  }
  if (cache.recent.size() > kCapacity) {
    cache.index.erase(cache.recent.back().first);
    cache.recent.pop_back();
  }
  return layout;
}
