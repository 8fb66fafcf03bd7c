// A minimal reader of enhanced metafile bytes for tests: splits a file into
// its records (failing the test on a record that does not fit) and reads
// little-endian fields at byte offsets within a record.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/emf_records.h"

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

// Every selected handle was created and is not deleted while selected; a
// handle is created only when free.
inline void ExpectObjectDiscipline(const std::vector<EmfRecordView>& records) {
  std::map<uint32_t, uint32_t> live;      // handle -> kind of create record
  std::map<uint32_t, uint32_t> selected;  // kind -> handle
  const uint32_t handles = records.front().U16(56);
  for (const EmfRecordView& r : records) {
    if (r.type == emf::EMR_CREATEPEN || r.type == emf::EMR_CREATEBRUSHINDIRECT ||
        r.type == emf::EMR_EXTCREATEFONTINDIRECTW) {
      const uint32_t handle = r.U32(8);
      EXPECT_TRUE(handle > 0 && handle < handles) << handle;
      EXPECT_EQ(live.count(handle), 0u) << "handle " << handle << " created twice";
      live[handle] = r.type;
    } else if (r.type == emf::EMR_SELECTOBJECT) {
      const uint32_t handle = r.U32(8);
      if (handle & 0x80000000u) {
        selected[handle == emf::NULL_PEN ? emf::EMR_CREATEPEN : emf::EMR_CREATEBRUSHINDIRECT] = 0;
        continue;
      }
      ASSERT_EQ(live.count(handle), 1u) << "selects handle " << handle << " not created";
      selected[live[handle]] = handle;
    } else if (r.type == emf::EMR_DELETEOBJECT) {
      const uint32_t handle = r.U32(8);
      ASSERT_EQ(live.count(handle), 1u) << "deletes handle " << handle << " not created";
      EXPECT_NE(selected[live[handle]], handle) << "deletes selected handle " << handle;
      live.erase(handle);
    }
  }
}
