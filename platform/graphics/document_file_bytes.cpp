/*
 * Encodes and decodes the basic values of the format. Reads pass through Need before they touch
 * the bytes and move the offset only afterwards, so a failed read leaves the offset where it was.
 * Blob and Count add limits of their own and report a fault where the length or count begins.
 */
#include "platform/graphics/document_file_bytes.h"

#include <QtEndian>

#include "platform/classes/exceptions.h"

void ByteWriter::U32(uint32_t value) {
  char little[4];
  qToLittleEndian(value, little);
  bytes_.append(little, 4);
}

void ByteWriter::Blob(QByteArrayView bytes) {
  U32(uint32_t(bytes.size()));
  Bytes(bytes);
}

void ByteReader::Fail(const std::string& message, int64_t offset) const {
  throw EReadError("Document file: " + message + " at offset " + std::to_string(offset));
}

void ByteReader::Need(int64_t count) {
  if (count > Left())
    Fail(std::to_string(count) + " bytes expected, " + std::to_string(Left()) + " left");
}

uint8_t ByteReader::U8() {
  Need(1);
  return uint8_t(bytes_[offset_++]);
}

uint32_t ByteReader::U32() {
  Need(4);
  const uint32_t value = qFromLittleEndian<uint32_t>(bytes_.data() + offset_);
  offset_ += 4;
  return value;
}

// Returns a view into the input, not a copy, so the result is valid only as long as the input
// bytes are.
QByteArrayView ByteReader::Bytes(int64_t count) {
  Need(count);
  const QByteArrayView part = bytes_.sliced(offset_, count);
  offset_ += count;
  return part;
}

QByteArrayView ByteReader::Blob(int64_t maxLength, const char* what) {
  const int64_t at = offset_;
  const uint32_t length = U32();
  if (length > maxLength)
    Fail(std::string(what) + " of " + std::to_string(length) + " bytes (at most " +
             std::to_string(maxLength) + ")",
         at);
  // Bytes would catch this too, but would name neither the item nor the place of its length.
  if (length > Left())
    Fail(std::string(what) + " of " + std::to_string(length) + " bytes, " + std::to_string(Left()) +
             " left",
         at);
  return Bytes(length);
}

uint32_t ByteReader::Count(int64_t minBytes, int64_t maxCount, const char* what) {
  const int64_t at = offset_;
  const uint32_t count = U32();
  if (count > maxCount)
    Fail(std::to_string(count) + " " + what + " (at most " + std::to_string(maxCount) + ")", at);
  // Multiplied in 64 bits, because a large u32 count times minBytes can exceed 32 bits. With 30
  // bytes left and items of at least 20, a count of 2 needs 40 and is refused.
  if (int64_t(count) * minBytes > Left())
    Fail(std::to_string(count) + " " + what + " cannot fit in the " + std::to_string(Left()) +
             " bytes left",
         at);
  return count;
}
