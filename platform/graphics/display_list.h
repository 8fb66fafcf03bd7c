// A display list: the records of one recording, in drawing order. Appending a
// record costs sizeof(MetaRecord) plus what its text, nested picture or bitmap
// holds (those share their data). A finished list is never changed again; it
// is held as shared_ptr<const DisplayList>, which makes copies of a metafile
// cheap and independent of later recordings.
#pragma once

#include <vector>

#include "platform/graphics/metafile_records.h"

class DisplayList {
 public:
  void Append(MetaRecord record) { records_.push_back(std::move(record)); }
  const std::vector<MetaRecord>& Records() const { return records_; }
  bool Empty() const { return records_.empty(); }

 private:
  std::vector<MetaRecord> records_;
};
