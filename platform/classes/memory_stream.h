// Streams held in memory.
//
// TMemoryStream keeps its bytes in one growable buffer; writing past the end
// extends it, seeking past the end is allowed and a later write fills the gap
// with zeros. TStringStream is a memory stream made from, and read back as, a
// std::string (for text forms of component streams).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/classes/stream.h"

class TMemoryStream : public TStream {
 public:
  ZELKOVA_CLASS_NAME(TMemoryStream)

  static constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();

  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return int64_t(bytes_.size()); }
  void SetSize(int64_t size) override;

  const uint8_t* Memory() const { return bytes_.data(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  void Clear();

  // Replaces the contents by the rest of source, from its position to its
  // end, or by the whole file at path (EFOpenError when it cannot be opened);
  // the position becomes 0. The bytes are read in chunks until the source
  // ends, whatever size it claims; more than maxSize of them raise EReadError.
  void LoadFromStream(TStream& source, int64_t maxSize = kUnlimited);
  void LoadFromFile(const std::string& path, int64_t maxSize = kUnlimited);
  // Writes the whole contents to target or to a new file at path; a file
  // that cannot be written or closed raises EWriteError.
  void SaveToStream(TStream& target) const;
  void SaveToFile(const std::string& path) const;

 private:
  std::vector<uint8_t> bytes_;
  int64_t position_ = 0;
};

class TStringStream : public TMemoryStream {
 public:
  ZELKOVA_CLASS_NAME(TStringStream)

  explicit TStringStream(const std::string& text = {});
  std::string DataString() const;
};
