// Decoding of the values of a binary component stream.
//
// A ValueReader reads tags and payloads at the stream's position and checks
// every length against the bytes that remain before it allocates anything.
// Each typed read accepts the tags that can hold its kind (an integer from
// vaInt8, vaInt16 or vaInt32, sign-extended; a string from vaString,
// vaLString, vaWString and vaUTF8String, the wide one converted to UTF-8) and
// raises EReadError for any other, naming what was expected, the tag found and
// its offset. TReader and the text converter both read through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/extended_float.h"
#include "platform/classes/stream.h"
#include "platform/classes/value_type.h"

class ValueReader {
 public:
  explicit ValueReader(TStream& stream) : stream_(stream) {}

  TStream& Stream() { return stream_; }
  int64_t Position() { return stream_.Position(); }

  // Raises EReadError unless the next four bytes are "TPF0".
  void ReadSignature();
  // The next tag, consumed or not; raises at the end of the stream.
  TValueType ReadValue();
  TValueType NextValue();
  // Reads the tag and raises unless it is the expected one.
  void CheckValue(TValueType expected);

  int32_t ReadInteger();
  int64_t ReadInt64();  // also accepts vaInt64
  bool ReadBoolean();
  std::string ReadString();
  std::string ReadIdent();  // vaIdent, and vaFalse/vaTrue/vaNil/vaNull as their names
  double ReadFloat();       // vaExtended, vaDouble, vaSingle or an integer
  std::vector<uint8_t> ReadBinary();
  // The member names of a vaSet value.
  std::vector<std::string> ReadSet();
  // A short string without a tag: property, class and component names.
  std::string ReadStr();

  // Payloads of a tag already read (for callers that switch on the tag).
  int64_t ReadIntegerPayload(TValueType tag);
  std::string ReadStringPayload(TValueType tag);
  std::u16string ReadWidePayload();
  std::vector<uint8_t> ReadBytes(uint32_t count);
  std::vector<uint8_t> ReadBinaryPayload();
  uint32_t ReadLength(int64_t unitSize);
  Extended80 ReadExtendedPayload();
  std::vector<std::string> ReadSetPayload();

  // Skips one whole value (nested lists and collections to depthLimit).
  void SkipValue(int depthLimit = 64);

  // EReadError "what expected, but found <tag> at offset N".
  [[noreturn]] void Unexpected(const std::string& what, uint8_t tag, int64_t offset);
  [[noreturn]] void Fail(const std::string& message, int64_t offset);

 private:
  template <class T>
  T ReadLittleEndian();

  TStream& stream_;
};
