/*
 * Decodes tagged values from the stream's current position. A typed read consumes the tag, checks
 * it, then hands over to a payload method that expects the position just behind the tag. Callers
 * that have read the tag themselves can call the payload methods directly. Errors carry the offset
 * where the value or length began, which is why the offset is taken before reading.
 */
#include "platform/classes/value_reader.h"

#include <bit>
#include <cstring>

#include "platform/classes/exceptions.h"
#include "platform/classes/utf16.h"

void ValueReader::Fail(const std::string& message, int64_t offset) {
  throw EReadError(message + " at offset " + std::to_string(offset));
}

void ValueReader::Unexpected(const std::string& what, uint8_t tag, int64_t offset) {
  Fail(what + " expected, but found " + ValueTypeName(tag), offset);
}

// Assembles the bytes in an unsigned 64-bit value, lowest byte first, so the result does not
// depend on the host's byte order. The final cast to a signed T restores the sign: the byte FF
// read as int8_t gives -1.
template <class T>
T ValueReader::ReadLittleEndian() {
  uint8_t bytes[sizeof(T)];
  stream_.ReadBuffer(bytes, sizeof(T));
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= uint64_t(bytes[i]) << (8 * i);
  return T(value);
}

void ValueReader::ReadSignature() {
  const int64_t offset = Position();
  char signature[4] = {};
  if (stream_.Read(signature, 4) != 4 || std::memcmp(signature, kFilerSignature, 4) != 0)
    Fail("Invalid stream format: the signature \"TPF0\" is missing", offset);
}

TValueType ValueReader::ReadValue() {
  const int64_t offset = Position();
  uint8_t tag;
  // Reads through Read and checks the count, so that the end of the stream gets a message of its
  // own with the offset.
  if (stream_.Read(&tag, 1) != 1) Fail("Unexpected end of the stream: a value expected", offset);
  return TValueType(tag);
}

// Peeks by stepping back over the byte just read, so the stream must support seeking. It raises at
// the end of the stream as ReadValue does.
TValueType ValueReader::NextValue() {
  const TValueType tag = ReadValue();
  stream_.Seek(-1, soCurrent);
  return tag;
}

void ValueReader::CheckValue(TValueType expected) {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  if (tag != expected) Unexpected(ValueTypeName(expected), tag, offset);
}

int64_t ValueReader::ReadIntegerPayload(TValueType tag) {
  switch (tag) {
    case vaInt8:
      return ReadLittleEndian<int8_t>();
    case vaInt16:
      return ReadLittleEndian<int16_t>();
    case vaInt32:
      return ReadLittleEndian<int32_t>();
    case vaInt64:
      return ReadLittleEndian<int64_t>();
    default:
      // No payload has been read yet, so the tag lies one byte back.
      Unexpected("An integer", tag, Position() - 1);
  }
}

int32_t ValueReader::ReadInteger() {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  // vaInt64 is refused here, which keeps the narrowing to int32_t below free of loss.
  if (tag != vaInt8 && tag != vaInt16 && tag != vaInt32) Unexpected("An integer", tag, offset);
  return int32_t(ReadIntegerPayload(tag));
}

int64_t ValueReader::ReadInt64() {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  // Relies on the enum order: vaInt8 to vaInt32 are the adjacent tags 2 to 4, while vaInt64 stands
  // apart as 19.
  if (tag < vaInt8 || (tag > vaInt32 && tag != vaInt64)) Unexpected("An integer", tag, offset);
  return ReadIntegerPayload(tag);
}

bool ValueReader::ReadBoolean() {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  if (tag != vaFalse && tag != vaTrue) Unexpected("A boolean", tag, offset);
  return tag == vaTrue;
}

// Reads a four-byte count of units. The product is formed in 64 bits, so a count such as
// 0xFFFFFFFF with two-byte units cannot wrap around and pass the check.
uint32_t ValueReader::ReadLength(int64_t unitSize) {
  const int64_t offset = Position();
  const uint32_t length = ReadLittleEndian<uint32_t>();
  if (int64_t(length) * unitSize > stream_.Remaining())
    Fail("Length " + std::to_string(length) + " runs past the end of the stream", offset);
  return length;
}

std::vector<uint8_t> ValueReader::ReadBytes(uint32_t count) {
  std::vector<uint8_t> bytes(count);
  stream_.ReadBuffer(bytes.data(), count);
  return bytes;
}

std::u16string ValueReader::ReadWidePayload() {
  const uint32_t units = ReadLength(2);
  const std::vector<uint8_t> bytes = ReadBytes(units * 2);
  std::u16string text(units, u'\0');
  for (uint32_t i = 0; i < units; ++i) text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return text;
}

std::string ValueReader::ReadStringPayload(TValueType tag) {
  switch (tag) {
    case vaString: {
      // This form has a one-byte length, so at most 255 bytes are allocated and no check through
      // ReadLength is needed.
      uint8_t length;
      stream_.ReadBuffer(&length, 1);
      const std::vector<uint8_t> bytes = ReadBytes(length);
      return std::string(bytes.begin(), bytes.end());
    }
    // Both tags share one layout, and the bytes are returned as stored, without conversion.
    case vaLString:
    case vaUTF8String: {
      const std::vector<uint8_t> bytes = ReadBytes(ReadLength(1));
      return std::string(bytes.begin(), bytes.end());
    }
    case vaWString:
      return Utf16ToUtf8(ReadWidePayload());
    default:
      Unexpected("A string", tag, Position() - 1);
  }
}

std::string ValueReader::ReadString() { return ReadStringPayload(ReadValue()); }

std::string ValueReader::ReadIdent() {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  switch (tag) {
    case vaIdent:
      return ReadStr();
    case vaFalse:
      return "False";
    case vaTrue:
      return "True";
    case vaNil:
      return "nil";
    case vaNull:
      return "Null";
    default:
      Unexpected("An identifier", tag, offset);
  }
}

Extended80 ValueReader::ReadExtendedPayload() {
  Extended80 bytes;
  stream_.ReadBuffer(bytes.data(), int64_t(bytes.size()));
  return bytes;
}

double ValueReader::ReadFloat() {
  const int64_t offset = Position();
  const TValueType tag = ReadValue();
  switch (tag) {
    case vaExtended:
      return ExtendedToDouble(ReadExtendedPayload());
    case vaDouble:
      return std::bit_cast<double>(ReadLittleEndian<uint64_t>());
    // The float widens to double without loss.
    case vaSingle:
      return std::bit_cast<float>(ReadLittleEndian<uint32_t>());
    // Integers are accepted for a float too; a vaInt64 beyond 2^53 in magnitude may be rounded.
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      return double(ReadIntegerPayload(tag));
    default:
      Unexpected("A floating-point number", tag, offset);
  }
}

std::vector<uint8_t> ValueReader::ReadBinaryPayload() { return ReadBytes(ReadLength(1)); }

std::vector<uint8_t> ValueReader::ReadBinary() {
  CheckValue(vaBinary);
  return ReadBinaryPayload();
}

// An empty name, which is a single zero length byte, ends the set, so it cannot also be a member.
std::vector<std::string> ValueReader::ReadSetPayload() {
  std::vector<std::string> names;
  for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) names.push_back(name);
  return names;
}

std::vector<std::string> ValueReader::ReadSet() {
  CheckValue(vaSet);
  return ReadSetPayload();
}

std::string ValueReader::ReadStr() {
  uint8_t length;
  stream_.ReadBuffer(&length, 1);
  const std::vector<uint8_t> bytes = ReadBytes(length);
  return std::string(bytes.begin(), bytes.end());
}

// Consumes a value of unknown kind by recursing into lists and collections. The limit falls by one
// per level and bounds the recursion on corrupt input: with a limit of 1 an empty list passes, but
// a list with an element raises.
void ValueReader::SkipValue(int depthLimit) {
  const int64_t offset = Position();
  if (depthLimit <= 0) Fail("Values nested too deeply", offset);
  const TValueType tag = ReadValue();
  switch (tag) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
      return;
    // The terminating vaNull is only peeked at in the loop condition, so it must be consumed
    // afterwards.
    case vaList:
      while (NextValue() != vaNull) SkipValue(depthLimit - 1);
      ReadValue();
      return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64:
      ReadIntegerPayload(tag);
      return;
    case vaExtended:
      ReadExtendedPayload();
      return;
    case vaSingle:
      ReadBytes(4);
      return;
    case vaDouble:
    // Skipped as eight raw bytes; ReadFloat does not accept vaCurrency or vaDate.
    case vaCurrency:
    case vaDate:
      ReadBytes(8);
      return;
    case vaString:
    case vaLString:
    case vaUTF8String:
    case vaWString:
      ReadStringPayload(tag);
      return;
    case vaIdent:
      ReadStr();
      return;
    case vaBinary:
      ReadBinaryPayload();
      return;
    case vaSet:
      ReadSetPayload();
      return;
    case vaCollection:
      while (NextValue() != vaNull) {
        // An item may carry an integer in front of its property list; it is read and dropped.
        if (NextValue() != vaList) ReadInt64();
        CheckValue(vaList);
        // Here the peeked byte is the length of the next property name, not a tag. A length of 0
        // equals vaNull and so ends the item, which means a property name cannot be empty.
        while (NextValue() != vaNull) {
          ReadStr();
          SkipValue(depthLimit - 1);
        }
        ReadValue();
      }
      ReadValue();
      return;
  }
  // Reached for a byte that matches no tag, since the cases above all return.
  Unexpected("A value", tag, offset);
}
