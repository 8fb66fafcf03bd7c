// Encoding of the values of a binary component stream.
//
// A ValueWriter appends tags and payloads at the stream's position. Integers
// take the smallest tag that holds them (vaInt8, vaInt16, vaInt32, vaInt64).
// Strings follow two rules:
//  - WriteString, the rule of a component writing its own values: vaUTF8String
//    when the text holds any character outside ASCII, otherwise vaString up to
//    255 bytes and vaLString beyond;
//  - WriteUnicodeString, the rule of the published-property writer, which sees
//    the text as UTF-16: when the UTF-8 form is shorter than twice the number
//    of UTF-16 units, the WriteString rule, otherwise vaWString (UTF-16LE).
// TWriter and the text converter both write through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/classes/extended_float.h"
#include "platform/classes/stream.h"
#include "platform/classes/value_type.h"

class ValueWriter {
 public:
  explicit ValueWriter(TStream& stream) : stream_(stream) {}

  TStream& Stream() { return stream_; }

  void WriteSignature();
  void WriteValue(TValueType tag);
  void WriteInteger(int64_t value);
  void WriteIntegerAs(TValueType tag, int64_t value);  // vaInt8 .. vaInt64 as given
  void WriteBoolean(bool value);
  void WriteString(const std::string& text);
  void WriteUnicodeString(const std::string& text);
  void WriteStringAs(TValueType tag,
                     const std::string& bytes);  // vaString, vaLString, vaUTF8String
  void WriteWideString(const std::u16string& text);
  // True, False, nil and Null (any letter case) become vaTrue, vaFalse, vaNil, vaNull.
  void WriteIdent(const std::string& ident);
  void WriteFloat(double value);  // vaExtended
  void WriteExtended(const Extended80& bytes);
  void WriteBinary(const std::vector<uint8_t>& bytes);
  void WriteSet(const std::vector<std::string>& names);
  // A short string without a tag; raises EWriteError beyond 255 bytes.
  void WriteStr(const std::string& text);
  void WriteLittleEndian(uint64_t value, int bytes);

 private:
  TStream& stream_;
};

// The tag WriteInteger chooses for a value.
TValueType SmallestIntegerTag(int64_t value);
// The tag WriteString chooses for a text.
TValueType AnsiStringTag(const std::string& text);
