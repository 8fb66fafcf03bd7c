// A minimal reader of enhanced metafile bytes for tests: splits a file into
// its records (failing the test on a record that does not fit) and reads
// little-endian fields at byte offsets within a record.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct EmfRecordView {
  uint32_t type = 0;
  QByteArray bytes;  // the whole record, type and size included

  uint32_t U32(int offset) const {
    if (offset + 4 > bytes.size()) {
      ADD_FAILURE() << "field at " << offset << " beyond record of " << bytes.size() << " bytes";
      return 0;
    }
    uint32_t value;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return value;
  }
  int32_t I32(int offset) const { return int32_t(U32(offset)); }
  uint16_t U16(int offset) const { return uint16_t(U32(offset) & 0xFFFF); }
  // NChars UTF-16 units starting at Offset.
  std::u16string Text(int offset, int nChars) const {
    std::u16string text;
    for (int i = 0; i < nChars; ++i) {
      uint16_t unit;
      std::memcpy(&unit, bytes.constData() + offset + 2 * i, 2);
      text += char16_t(unit);
    }
    return text;
  }
};

inline std::vector<EmfRecordView> WalkEmf(const QByteArray& file) {
  std::vector<EmfRecordView> records;
  qsizetype at = 0;
  while (at < file.size()) {
    uint32_t head[2];
    if (at + 8 > file.size()) {
      ADD_FAILURE() << "truncated record at " << at;
      break;
    }
    std::memcpy(head, file.constData() + at, 8);
    if (head[1] < 8 || head[1] % 4 || at + head[1] > file.size()) {
      ADD_FAILURE() << "record of type " << head[0] << " at " << at << " has size " << head[1];
      break;
    }
    records.push_back({head[0], file.mid(at, head[1])});
    at += head[1];
  }
  return records;
}
