// The records of a display list in a document file (see document_file.h):
// one u8 tag per kind, then the record's values.
#pragma once

#include <memory>

#include "platform/graphics/display_list.h"
#include "platform/graphics/document_file.h"
#include "platform/graphics/document_file_bytes.h"

void WriteRecords(ByteWriter& out, const DisplayList& records);

// What a reading may still take in all: records and bitmap pixels.
struct ReadBudget {
  const DocumentFileLimits& limits;
  int64_t records = 0;
  int64_t pixels = 0;
};

// Nesting counts the pictures around the list (0 for a page).
std::shared_ptr<const DisplayList> ReadRecords(ByteReader& in, ReadBudget& budget, int nesting);
