// A display list: the records of one recording, in drawing order. Appending a
// record costs sizeof(MetaRecord) (32 bytes) plus the payload of a font, text,
// nested picture or bitmap record (shared by the record's copies). A list
// being recorded starts with room for as many records as the last list that
// this thread finished (within bounds), then grows in steps; Finish trims it
// to its records, which costs nothing when pages are alike. A finished
// list is never changed again; it is held as shared_ptr<const DisplayList>,
// which makes copies of a metafile cheap and independent of later recordings.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/graphics/metafile_records.h"

class DisplayList {
 public:
  void Append(const MetaRecord& record) {
    if (records_.capacity() == 0)
      records_.reserve(std::clamp(lastFinishedSize_, kMinFirstCapacity, kMaxFirstCapacity));
    records_.push_back(record);
  }
  // The last record of a kind (variant index) among the few last records
  // after the last drawing record, or null: a recorder replaces such a
  // record when a later one makes it void.
  MetaRecord* LastSinceDrawing(size_t kind) {
    const size_t first = records_.size() > kStateLookBack ? records_.size() - kStateLookBack : 0;
    for (size_t i = records_.size(); i-- > first;) {
      const size_t index = records_[i].index();
      if (kDraws[index]) return nullptr;
      if (index == kind) return &records_[i];
    }
    return nullptr;
  }
  // Gives back the room the list has grown beyond its records.
  void Finish() {
    lastFinishedSize_ = records_.size();
    records_.shrink_to_fit();
  }
  const std::vector<MetaRecord>& Records() const { return records_; }
  // The records of a list being recorded, for a recorder to adjust.
  std::vector<MetaRecord>& Records() { return records_; }
  bool Empty() const { return records_.empty(); }

 private:
#define ZELKOVA_RECORD_DRAWS(Kind) Kind::kDraws
#define ZELKOVA_RECORD_COMMA() ,
  // Whether a record of each kind (variant index) draws.
  static constexpr bool kDraws[] = {
      ZELKOVA_METAFILE_RECORDS(ZELKOVA_RECORD_DRAWS, ZELKOVA_RECORD_COMMA)};
#undef ZELKOVA_RECORD_COMMA
#undef ZELKOVA_RECORD_DRAWS
  static constexpr size_t kMinFirstCapacity = 8;
  static constexpr size_t kMaxFirstCapacity = 256;
  static inline thread_local size_t lastFinishedSize_ = 32;
  static constexpr size_t kStateLookBack = 16;
  std::vector<MetaRecord> records_;
};
