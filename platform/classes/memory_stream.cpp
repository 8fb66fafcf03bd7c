/*
 * Keeps a byte vector and one position that reads, writes and seeks share. The position may lie
 * past the end: a read there gives nothing, and a write there first grows the buffer. The file
 * forms of loading and saving open a file stream and hand it to the stream forms. The string
 * stream adds only the conversions from and to text.
 */
#include "platform/classes/memory_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/classes/file_stream.h"

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  // Position 15 in a stream of 10 bytes gives -5, which becomes 0 bytes available.
  const int64_t available = std::max<int64_t>(0, Size() - position_);
  const int64_t n = std::clamp<int64_t>(count, 0, available);
  if (n > 0) std::memcpy(buffer, bytes_.data() + position_, size_t(n));
  position_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  const int64_t end = position_ + count;
  if (end > Size()) bytes_.resize(size_t(end));
  std::memcpy(bytes_.data() + position_, buffer, size_t(count));
  position_ = end;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : Size();
  const int64_t target = base + offset;
  if (target < 0) throw EStreamError("Seek before the start of a memory stream");
  position_ = target;
  return position_;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) throw EStreamError("Negative memory stream size");
  bytes_.resize(size_t(size));
  // Unlike Seek, this never leaves the position past the end.
  position_ = std::min(position_, size);
}

void TMemoryStream::Clear() {
  bytes_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source, int64_t maxSize) {
  constexpr int64_t kChunk = 64 * 1024;
  // Gathered apart from bytes_, so that a failed read or too long a source leaves the old contents
  // and position as they were.
  std::vector<uint8_t> bytes;
  int64_t used = 0;
  for (;;) {
    bytes.resize(size_t(used + kChunk));
    const int64_t n = source.Read(bytes.data() + used, kChunk);
    if (n <= 0) break;
    used += n;
    // Checked after each chunk, so up to 64 KiB more than maxSize may have been read before this
    // raises.
    if (used > maxSize)
      throw EReadError("Stream holds more than " + std::to_string(maxSize) + " bytes");
  }
  bytes.resize(size_t(used));
  bytes_ = std::move(bytes);
  position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& path, int64_t maxSize) {
  TFileStream file(path, fmOpenRead);
  LoadFromStream(file, maxSize);
}

void TMemoryStream::SaveToStream(TStream& target) const {
  target.WriteBuffer(bytes_.data(), int64_t(bytes_.size()));
}

void TMemoryStream::SaveToFile(const std::string& path) const {
  TFileStream file(path, fmCreate);
  SaveToStream(file);
  // Closed explicitly because the destructor would drop an error that the system reports only on
  // closing.
  file.Close();
}

TStringStream::TStringStream(const std::string& text)
    : TMemoryStream(std::vector<uint8_t>(text.begin(), text.end())) {}

std::string TStringStream::DataString() const {
  const std::vector<uint8_t>& bytes = Bytes();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
