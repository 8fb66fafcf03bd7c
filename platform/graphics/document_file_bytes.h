// The little-endian encoding of document files. ByteWriter appends values;
// ByteReader takes them back from a byte range and raises EReadError, naming
// the byte offset, for every read past the end, so a length or count is
// never trusted beyond the bytes that are left.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <string>

class ByteWriter {
 public:
  void U8(uint8_t value) { bytes_.append(char(value)); }
  void U32(uint32_t value);
  void I32(int32_t value) { U32(uint32_t(value)); }
  void Bytes(QByteArrayView bytes) { bytes_.append(bytes); }
  // A u32 length, then the bytes.
  void Blob(QByteArrayView bytes);
  const QByteArray& Result() const { return bytes_; }

 private:
  QByteArray bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

  uint8_t U8();
  uint32_t U32();
  int32_t I32() { return int32_t(U32()); }
  // The next count bytes.
  QByteArrayView Bytes(int64_t count);
  // A u32 length of at most maxLength, then that many bytes.
  QByteArrayView Blob(int64_t maxLength, const char* what);
  // A u32 count of items of at least minBytes each: more than the bytes left
  // can hold, or than maxCount, is an error.
  uint32_t Count(int64_t minBytes, int64_t maxCount, const char* what);

  int64_t Offset() const { return offset_; }
  int64_t Left() const { return bytes_.size() - offset_; }
  // EReadError "Document file: <message> at offset <offset>".
  [[noreturn]] void Fail(const std::string& message, int64_t offset) const;
  [[noreturn]] void Fail(const std::string& message) const { Fail(message, offset_); }

 private:
  void Need(int64_t count);

  QByteArrayView bytes_;
  int64_t offset_ = 0;
};
